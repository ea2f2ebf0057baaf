// LoopbackServer: a small HTTP/1.1 server on 127.0.0.1 for the tests. One
// thread accepts connections one at a time, records each request line and
// answers with the configured status and body, or never answers at all.
#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();  // stops the thread and closes every socket
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    void respond(int status, std::string body);
    void neverAnswer();  // accepts and reads, then holds the connection open

    // Request targets ("/path?query") seen so far.
    std::vector<std::string> targets() const;
    // Waits (bounded) until `count` requests have arrived.
    bool waitForRequests(std::size_t count, int timeoutMs = 5000) const;

    // A port on loopback nobody listens on.
    static int closedPort();

private:
    void run();
    void serve(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::vector<std::string> targets_;
    int status_ = 200;
    std::string body_ = "ok";
    bool silent_ = false;
    std::vector<int> heldOpen_;
    std::thread thread_;
};
