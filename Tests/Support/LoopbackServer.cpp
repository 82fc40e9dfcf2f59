/*
 * Answers HTTP requests with prepared bytes, on one thread that polls the listener and the open
 * connections. The thread of a test registers answers by path and counts requests; the mutex
 * guards the two containers that both threads use. A connection is closed after its answer, unless
 * that is marked as incomplete.
 */
#include "Tests/Support/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <poll.h>
#include <sstream>
#include <unistd.h>

namespace platform::test {
namespace {

std::string response(const std::string& status, const std::string& header, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\n" + header + "\r\nContent-Length: " + std::to_string(body.size())
        + "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

LoopbackServer::LoopbackServer()
    : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    // The port is still 0, which lets the system choose a free one; getsockname writes the choice
    // back into `address`. The chain stops at the first failure, so `errno` belongs to that call.
    if (bind(listener_, generic, length) || listen(listener_, SOMAXCONN) || getsockname(listener_, generic, &length)) {
        throw std::system_error(errno, std::generic_category(), "LoopbackServer");
    }
    port_ = ntohs(address.sin_port);
    // Comes last, since `run` uses the listener at once.
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

LoopbackServer::~LoopbackServer() {
    thread_.request_stop();
    // The thread must have ended before the listener it polls is closed.
    thread_.join();
    close(listener_);
}

Url LoopbackServer::url(const std::string& path) const {
    return Url::parse("http://127.0.0.1:" + std::to_string(port_) + path).value();
}

Url LoopbackServer::serve(const std::string& path, const std::string& contentType, const std::string& body) {
    return add(path, {response("200 OK", "Content-Type: " + contentType, body)});
}

Url LoopbackServer::redirect(const std::string& path, const std::string& location) {
    return add(path, {response("302 Found", "Location: " + location, "")});
}

Url LoopbackServer::stall(const std::string& path, const std::string& bytes) {
    return add(path, {.bytes = bytes, .isComplete = false});
}

int LoopbackServer::requestCount(const std::string& path) const {
    const std::scoped_lock lock(mutex_);
    return int(std::count(requestedPaths_.begin(), requestedPaths_.end(), path));
}

// Replaces an earlier answer for the same path. `url` takes no lock, so it can be called under
// this one.
Url LoopbackServer::add(const std::string& path, Answer answer) {
    const std::scoped_lock lock(mutex_);
    answers_[path] = std::move(answer);
    return url(path);
}

void LoopbackServer::run(const std::stop_token& stop) {
    // What each connection has sent so far, by descriptor. Only this thread uses it, so it needs
    // no lock.
    std::map<int, std::string> requests;
    while (!stop.stop_requested()) {
        std::vector<pollfd> sockets{{listener_, POLLIN}};
        for (const auto& request : requests) sockets.push_back({request.first, POLLIN});
        // Waits at most 10 ms, so that a request to stop is noticed even when nothing arrives.
        poll(sockets.data(), sockets.size(), 10);

        // Goes over a separate list, so `requests` can gain and lose entries meanwhile.
        for (const auto& socket : sockets) {
            if (!socket.revents) continue;
            if (socket.fd == listener_) {
                requests[accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)];
            } else if (receive(socket.fd, requests[socket.fd])) {
                close(socket.fd);
                requests.erase(socket.fd);
            }
        }
    }
    for (const auto& request : requests) close(request.first);
}

bool LoopbackServer::receive(int connection, std::string& request) {
    char bytes[4096];
    const auto count = recv(connection, bytes, sizeof bytes, 0);
    if (count <= 0) return true;
    // A request may come in pieces; it is answered once the blank line after its headers is there.
    if (request.append(bytes, count).find("\r\n\r\n") == std::string::npos) return false;

    std::string method;
    std::string path;
    std::istringstream(request) >> method >> path;

    std::unique_lock lock(mutex_);
    // Noted before the answer is sent, so a client that has its answer has already been counted.
    requestedPaths_.push_back(path);
    const auto answer = answers_.contains(path)
        ? answers_[path]
        : Answer{response("404 Not Found", "Content-Type: text/plain", "Not found")};
    lock.unlock();
    // Sends from a copy, without the lock. With MSG_NOSIGNAL, a client that has gone causes an
    // error and not a SIGPIPE, which would end the tests.
    send(connection, answer.bytes.data(), answer.bytes.size(), MSG_NOSIGNAL);
    return answer.isComplete;
}

} // namespace platform::test
