#pragma once

#include <QProcess>

#include <chrono>
#include <string>
#include <vector>

namespace platform::test {

/// Long enough for a machine that is very busy. Only a failing test waits so long.
inline constexpr std::chrono::milliseconds patience = std::chrono::minutes(2);

/// A child process. One that is still running at the end is killed.
class Program {
public:
    struct Outcome {
        /// -1 when it was ended by a signal, or did not end.
        int status;
        std::string output;
        std::string errors;
    };

    Program(const std::string& file, const std::vector<std::string>& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        QStringList list;
        for (const auto& argument : arguments) list << QString::fromStdString(argument);
        process_.setProcessEnvironment(environment);
        process_.start(QString::fromStdString(file), list);
    }

    ~Program() {
        process_.kill();
        process_.waitForFinished();
    }

    Outcome finish() {
        const bool exited = process_.waitForFinished(patience.count()) && process_.exitStatus() == QProcess::NormalExit;
        return {exited ? process_.exitCode() : -1, process_.readAllStandardOutput().toStdString(),
            process_.readAllStandardError().toStdString()};
    }

private:
    QProcess process_;
};

} // namespace platform::test
