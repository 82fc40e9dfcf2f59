#pragma once

#include "Platform/Foundation/Url.h"

#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::test {

/// An HTTP server on a free port of this machine, with a thread of its own. A path that it was not given is a 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// Each of these returns the address of `path`, which starts with a slash.
    Url url(const std::string& path) const;
    Url serve(const std::string& path, const std::string& contentType, const std::string& body);
    Url redirect(const std::string& path, const std::string& location);
    /// Sends just these bytes, which may be none, and leaves the connection open.
    Url stall(const std::string& path, const std::string& bytes = {});

    int requestCount(const std::string& path) const;

private:
    struct Answer {
        std::string bytes;
        bool isComplete = true;
    };

    Url add(const std::string& path, Answer answer);
    void run(const std::stop_token& stop);
    /// Tells whether the connection is done with.
    bool receive(int connection, std::string& request);

    int listener_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<std::string> requestedPaths_;
    std::jthread thread_;
};

} // namespace platform::test
