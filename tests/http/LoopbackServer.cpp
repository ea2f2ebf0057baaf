// LoopbackServer: blocking sockets, polled so the destructor can stop it.
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {
// Serves one connection at a time on a thread of its own: run() polls the listener and hands each
// client to serve(), which reads the request head, records its target and answers or keeps the
// socket open. The test's thread sets the answer and reads the targets under mutex_, and arrived_
// wakes waitForRequests(). Both polls last at most 20 ms before stop_ is looked at again, which
// lets the destructor join the thread and only then close the sockets.
int listenOnLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the system pick a free port, so servers alive together do not collide;
    // getsockname below tells which one it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

bool sendAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that
        // hung up into an error instead of a SIGPIPE that would end the process.
        ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}
}  // namespace

LoopbackServer::LoopbackServer() {
    // Must come before the thread starts, because run() reads listener_. If it is -1, run()
    // returns at once.
    listener_ = listenOnLoopback(port_);
    thread_ = std::thread([this] { run(); });
}

LoopbackServer::~LoopbackServer() {
    stop_ = true;
    // The thread uses listener_ and heldOpen_ without the lock, so it has to end before they are
    // closed.
    if (thread_.joinable()) thread_.join();
    for (int fd : heldOpen_) ::close(fd);
    if (listener_ >= 0) ::close(listener_);
}

void LoopbackServer::respond(int status, std::string body) {
    std::lock_guard<std::mutex> lock(mutex_);
    status_ = status;
    body_ = std::move(body);
    silent_ = false;
}

void LoopbackServer::neverAnswer() {
    std::lock_guard<std::mutex> lock(mutex_);
    silent_ = true;
}

std::vector<std::string> LoopbackServer::targets() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return targets_;
}

bool LoopbackServer::waitForRequests(std::size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(mutex_);
    // Counts requests since the server was built, so those that arrived before the call count too.
    // Returns false on timeout.
    return arrived_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return targets_.size() >= count; });
}

int LoopbackServer::closedPort() {
    int port = 0;
    int fd = listenOnLoopback(port);
    // The port was free a moment ago and has no listener now, so a connection to it is refused.
    if (fd >= 0) ::close(fd);
    return port;
}

void LoopbackServer::run() {
    while (!stop_ && listener_ >= 0) {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) serve(client);
    }
}

void LoopbackServer::serve(int client) {
    std::string request;
    char buffer[4096];
    // Stops at the blank line that ends the head, or at the size bound; a request body is not
    // waited for.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 && !stop_) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // "GET /target HTTP/1.1"
    std::string line = request.substr(0, request.find("\r\n"));
    std::size_t first = line.find(' '), last = line.rfind(' ');
    // For "GET /x HTTP/1.1" first is 3 and last is 6, so substr(4, 2) gives "/x". A line without
    // two spaces is recorded whole.
    std::string target = first != std::string::npos && last > first ? line.substr(first + 1, last - first - 1) : line;

    int status;
    std::string body;
    bool silent;
    {
        // Copies the answer so that nothing is sent under the lock. The target is stored before
        // the reply, so a client that has its answer finds it in targets().
        std::lock_guard<std::mutex> lock(mutex_);
        targets_.push_back(target);
        status = status_;
        body = body_;
        silent = silent_;
    }
    arrived_.notify_all();
    if (silent) {
        // Closing would end the request early; held open, the client sees neither data nor an end
        // and has to run into its own timeout.
        heldOpen_.push_back(client);
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason(status) +
                       "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
                       "\r\nConnection: close\r\n\r\n";
    if (sendAll(client, head)) sendAll(client, body);
    ::shutdown(client, SHUT_WR);
    ::close(client);
}
