#include "Benchmarks/Child.h"

#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace benchmarks {
namespace {

/// Long enough for the slowest setup on a very busy machine. Only a failing child is waited for so long.
constexpr auto patience = std::chrono::minutes(3);

void writeAll(int file, std::string_view text) {
    while (!text.empty()) {
        const auto written = ::write(file, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw std::runtime_error(std::string("Write to a pipe failed: ") + std::strerror(errno));
        text.remove_prefix(std::size_t(written));
    }
}

std::string ending(int status) {
    if (WIFSIGNALED(status)) {
        return "killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ')';
    }
    return "with status " + std::to_string(WEXITSTATUS(status));
}

} // namespace

Child::Child(const std::vector<std::string>& arguments) {
    for (const auto& argument : arguments) name_ += (name_.empty() ? "" : " ") + argument;
    // A child that has died fails the write, not the whole program.
    std::signal(SIGPIPE, SIG_IGN);

    std::array<int, 2> orders{}, answers{};
    if (::pipe2(orders.data(), O_CLOEXEC) != 0 || ::pipe2(answers.data(), O_CLOEXEC) != 0) fail("No pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, orders[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, answers[1], STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> argv{const_cast<char*>("/proc/self/exe")};
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int error = posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(orders[0]);
    ::close(answers[1]);
    orders_ = orders[1];
    answers_ = answers[0];
    if (error != 0) {
        pid_ = -1;
        fail(std::string("Could not start: ") + std::strerror(error));
    }
}

Child::~Child() {
    if (orders_ >= 0) ::close(orders_);
    if (answers_ >= 0) ::close(answers_);
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

bool Child::readSome() {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{.fd = answers_, .events = POLLIN, .revents = 0};
        const int polled = ::poll(&ready, 1, int(std::max(left.count(), 0L)));
        if (polled < 0 && errno == EINTR) continue;
        if (polled == 0) fail("No answer in " + std::to_string(patience.count()) + " minutes");
        std::array<char, 4096> buffer{};
        const auto got = ::read(answers_, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) fail(std::string("Reading failed: ") + std::strerror(errno));
        unread_.append(buffer.data(), std::size_t(got));
        return got > 0;
    }
}

std::string Child::readLine() {
    auto end = unread_.find('\n');
    for (; end == std::string::npos; end = unread_.find('\n')) {
        if (!readSome()) fail("Ended before it answered, " + ending(waitForEnd()));
    }
    auto line = unread_.substr(0, end);
    unread_.erase(0, end + 1);
    return line;
}

std::string Child::ask(std::string_view order) {
    try {
        writeAll(orders_, std::string(order) + '\n');
    } catch (const std::runtime_error& error) {
        fail(error.what() + (", " + ending(waitForEnd())));
    }
    return readLine();
}

void Child::finish() {
    ::close(std::exchange(orders_, -1));
    while (readSome()) {
    }
    if (!unread_.empty()) fail("Wrote \"" + unread_ + "\" unasked");
    if (const int status = waitForEnd(); status != 0) fail("Ended " + ending(status));
}

int Child::waitForEnd() {
    int status = 0;
    if (::waitpid(std::exchange(pid_, -1), &status, 0) < 0) fail(std::string("Lost: ") + std::strerror(errno));
    return status;
}

void Child::fail(const std::string& what) {
    throw std::runtime_error(name_ + ": " + what);
}

Orders::Orders()
    : answers_(::dup(STDOUT_FILENO)) {
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
}

std::optional<std::string> Orders::next() {
    std::string line;
    if (!std::getline(std::cin, line)) return std::nullopt;
    return line;
}

void Orders::answer(std::string_view line) {
    writeAll(answers_, std::string(line) + '\n');
}

} // namespace benchmarks
