// HttpClient on libcurl: requests wait in a bounded queue for one worker
// thread; results go back to the main thread through MainQueue. Reference
// counts are not atomic, so only the main thread retains or releases a
// request: the worker sees a copy of the URL and an opaque pointer.
#include "services/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "services/MainQueue.h"
#include "services/Trace.h"

namespace eng {

HttpRequest* HttpRequest::create() {
    auto* request = new HttpRequest();
    request->autorelease();
    return request;
}

void HttpRequest::setResponseCallback(Ref* target, Callback callback) {
    target_ = RefPtr<Ref>(target);
    callback_ = std::move(callback);
}

void HttpResponse::setResult(long code, bool succeed, std::string error, std::string body) {
    code_ = code;
    succeed_ = succeed;
    error_ = std::move(error);
    body_ = std::move(body);
}

namespace {

struct Job {
    HttpRequest* request;  // retained by send(); released on the main thread
    std::string url;
    HttpRequest::Method method;
};

struct Result {
    long code = 0;
    bool succeed = false;
    std::string error, body;
};

// Runs on the main thread: traces, calls back, then lets the request (and
// with it the target) go.
void complete(HttpRequest* request, Result result) {
    trace::emit("http", "done " + std::to_string(result.code) + " ok=" + (result.succeed ? "1" : "0"));
    auto* response = new HttpResponse(request);
    response->setResult(result.code, result.succeed, std::move(result.error), std::move(result.body));
    if (const auto& callback = request->getCallback()) callback(request, response);
    response->release();
    request->release();
}

// Never dropped: the completion owns the request, which must go on the main
// thread; one completion a request bounds them.
void postCompletion(HttpRequest* request, Result result) {
    MainQueue::instance().postKept(
        [request, result = std::move(result)]() mutable { complete(request, std::move(result)); });
}

Result errorResult(std::string error) {
    Result r;
    r.error = std::move(error);
    return r;
}

struct Transfer {
    std::string body;
    std::size_t maxBody;
    bool overLimit = false;
    const std::atomic<bool>* stopping;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->body.size() + n > t->maxBody) {
        t->overLimit = true;
        return 0;  // stops the transfer: the body never outgrows the limit
    }
    t->body.append(data, n);
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

}  // namespace

struct HttpClient::Impl {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;  // unfinished dropped to 0
    std::deque<Job> queue;
    std::size_t unfinished = 0;    // queued or in transfer, completion not yet posted
    std::atomic<bool> stopping{false};
    std::thread worker;
    Limits limits;

    void run();
    Result perform(const Job& job, const Limits& limits);
};

Result HttpClient::Impl::perform(const Job& job, const Limits& limits) {
    CURL* curl = curl_easy_init();
    if (!curl) return errorResult("cannot start a transfer");
    Transfer transfer;
    transfer.maxBody = limits.maxBodyBytes;
    transfer.stopping = &stopping;
    char errorBuffer[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    if (job.method == HttpRequest::Method::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, 0L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "");
    }

    CURLcode status = curl_easy_perform(curl);
    Result r;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.code);
    curl_easy_cleanup(curl);

    if (transfer.overLimit) {
        r.error = "response body larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
    } else if (status == CURLE_ABORTED_BY_CALLBACK) {
        r.error = "client stopped";
    } else if (status == CURLE_OPERATION_TIMEDOUT) {
        // libcurl's own text counts the milliseconds that passed, which
        // differ from run to run; the limits do not.
        r.error = "timed out (limits: connect " + std::to_string(limits.connectTimeoutMs) + " ms, total " +
                  std::to_string(limits.totalTimeoutMs) + " ms)";
    } else if (status != CURLE_OK) {
        r.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(status);
    } else if (r.code < 200 || r.code >= 300) {
        r.error = "HTTP status " + std::to_string(r.code);
    } else {
        r.succeed = true;
        r.body = std::move(transfer.body);
    }
    if (!r.succeed) r.body.clear();
    return r;
}

void HttpClient::Impl::run() {
    for (;;) {
        Job job;
        Limits current;
        {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [&] { return stopping.load() || !queue.empty(); });
            if (stopping.load()) return;
            job = std::move(queue.front());
            queue.pop_front();
            current = limits;
        }
        postCompletion(job.request, perform(job, current));
        {
            std::lock_guard<std::mutex> lock(mutex);
            --unfinished;
        }
        idle.notify_all();
    }
}

HttpClient& HttpClient::instance() {
    // The queue outlives the client, so a late completion never posts into a
    // destroyed queue.
    MainQueue::instance();
    static HttpClient client;
    return client;
}

HttpClient::~HttpClient() {
    if (!impl_) return;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->wake.notify_all();
    if (impl_->worker.joinable()) impl_->worker.join();
    // Queued requests are left to the process exit: the main thread that
    // would release them is gone.
    delete impl_;
}

void HttpClient::setLimits(const Limits& limits) {
    limits_ = limits;
    if (impl_) {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        impl_->limits = limits;
    }
}

bool HttpClient::send(HttpRequest* request) {
    if (!request) return false;
    request->retain();
    trace::emit("http", "GET " + request->getUrl());
    if (!impl_) {
        static std::once_flag curlReady;
        std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        impl_ = new Impl;
        impl_->limits = limits_;
        impl_->worker = std::thread([impl = impl_] { impl->run(); });
    }
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        if (impl_->queue.size() < limits_.maxQueued) {
            impl_->queue.push_back({request, request->getUrl(), request->getRequestType()});
            ++impl_->unfinished;
            impl_->wake.notify_one();
            return true;
        }
    }
    postCompletion(request, errorResult("request queue full"));
    return false;
}

void HttpClient::waitForRequests() {
    if (!impl_) return;
    std::unique_lock<std::mutex> lock(impl_->mutex);
    impl_->idle.wait(lock, [this] { return impl_->unfinished == 0 || impl_->stopping.load(); });
}

void HttpClient::shutdown() {
    if (!impl_) return;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->wake.notify_all();
    if (impl_->worker.joinable()) impl_->worker.join();
    for (Job& job : impl_->queue) postCompletion(job.request, errorResult("client stopped"));
    delete impl_;
    impl_ = nullptr;  // a later send starts a new worker
}

}  // namespace eng
