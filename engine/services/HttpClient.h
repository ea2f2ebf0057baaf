// HttpClient: asynchronous HTTP on one worker thread (libcurl). A request
// keeps its target alive until its completion has run on the main thread
// (through MainQueue). Connect and total timeouts; TLS with certificate checks
// on; a full queue refuses the request with an error instead of growing.
#pragma once
#include <functional>
#include <string>

#include "services/Ref.h"

namespace eng {

class HttpResponse;

class HttpRequest : public Ref {
public:
    enum class Method { Get, Post };
    using Callback = std::function<void(HttpRequest* sender, HttpResponse* response)>;

    static HttpRequest* create();
    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }
    void setRequestType(Method m) { method_ = m; }
    Method getRequestType() const { return method_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }
    // The target is retained with the request; the callback runs on the main thread.
    void setResponseCallback(Ref* target, Callback callback);
    Ref* getTarget() const { return target_.get(); }
    const Callback& getCallback() const { return callback_; }

private:
    HttpRequest() = default;
    std::string url_, tag_;
    Method method_ = Method::Get;
    RefPtr<Ref> target_;
    Callback callback_;
};

class HttpResponse : public Ref {
public:
    HttpRequest* getHttpRequest() const { return request_.get(); }
    long getResponseCode() const { return code_; }
    bool isSucceed() const { return succeed_; }
    const std::string& getErrorBuffer() const { return error_; }
    const std::string& getResponseData() const { return body_; }

    // Filled by the client.
    explicit HttpResponse(HttpRequest* request) : request_(request) {}
    void setResult(long code, bool succeed, std::string error, std::string body);

private:
    RefPtr<HttpRequest> request_;
    long code_ = 0;
    bool succeed_ = false;
    std::string error_, body_;
};

class HttpClient {
public:
    static HttpClient& instance();
    struct Limits {
        long connectTimeoutMs = 5000;   // milliseconds
        long totalTimeoutMs = 15000;    // milliseconds
        std::size_t maxQueued = 32;     // requests waiting for the worker
        std::size_t maxBodyBytes = 4u << 20;  // bytes kept of a response body
    };
    void setLimits(const Limits& limits);
    // Queues the request. False (and the completion runs with an error on the
    // main thread) when the queue is full.
    bool send(HttpRequest* request);
    // Blocks until every request sent so far has its completion queued for
    // the main thread. Each transfer ends by its own connect and total
    // timeouts, so the wait is bounded by them. Headless runs call it so
    // that the virtual clock never passes a request in flight.
    void waitForRequests();
    // Stops the worker; the transfer in flight and queued requests complete
    // with the error "client stopped". Used at exit.
    void shutdown();

private:
    HttpClient() = default;
    ~HttpClient();
    struct Impl;
    Impl* impl_ = nullptr;
    Limits limits_;
};

}  // namespace eng
