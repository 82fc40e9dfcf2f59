#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace benchmarks {

/// This program started again with other arguments, which takes orders on its standard input and answers each on its
/// standard output, a line each. Anything amiss throws: an answer that does not come within minutes, or a child that
/// ends before it is told to. One that is still running at the end is killed.
class Child {
public:
    explicit Child(const std::vector<std::string>& arguments);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    std::string readLine();
    std::string ask(std::string_view order);
    /// Closes its input, and waits for it to end well.
    void finish();

private:
    [[noreturn]] void fail(const std::string& what);
    /// Reads what has come, waiting for something. False at the end.
    bool readSome();
    /// Its status, as `waitpid` gives it.
    int waitForEnd();

    std::string name_;
    pid_t pid_ = -1;
    int orders_ = -1;
    int answers_ = -1;
    std::string unread_;
};

/// The child's side. What else writes to the standard output goes to the standard error, so that it is not taken
/// for an answer.
class Orders {
public:
    Orders();

    /// None once the parent has closed the pipe.
    std::optional<std::string> next();
    void answer(std::string_view line);

private:
    int answers_;
};

} // namespace benchmarks
