// The engine's HTTP client against a real server on loopback: results on the
// main thread, errors, limits, the queue bound and the kept-alive target.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "LoopbackServer.h"
#include "services/HttpClient.h"
#include "services/MainQueue.h"
#include "services/Trace.h"

using eng::HttpClient;
using eng::HttpRequest;
using eng::HttpResponse;

namespace {

// Sends requests through the one shared HttpClient, mostly to a LoopbackServer, and checks what
// each completion reported. get() hands the client a request whose callback copies the response
// into an Outcome, and nothing reaches that Outcome until the test drains MainQueue, usually by
// way of drainUntil(). The client, the queue and the trace sink outlive a test, so the fixture
// clears the queue before each one and afterwards stops the client, runs what is left and puts
// back the default limits.
struct Outcome {
    bool done = false;
    // Starts at -1 because 0 is a real result: a request that never got an HTTP status reports 0.
    long code = -1;
    bool succeed = false;
    std::string error, body, tag;
    std::thread::id thread;
};

// Counts its own destruction, to see how long a request keeps it.
class Target : public eng::Ref {
public:
    explicit Target(bool& destroyed) : destroyed_(destroyed) {}
    ~Target() override { destroyed_ = true; }

private:
    // Refers to a flag of the test, which can still be read once this object is gone.
    bool& destroyed_;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::MainQueue::instance().clear();
        HttpClient::instance().setLimits(limits);
        // Keeps the details of "http" events only, so a test can compare the whole list without
        // other kinds of event in between.
        eng::trace::setSink([this](const std::string& kind, const std::string& details) {
            if (kind == "http") trace.push_back(details);
        });
    }
    void TearDown() override {
        // Shutdown goes before the drain because it queues the completions of unfinished requests
        // on MainQueue. The sink is cleared as well, since it captures this fixture.
        HttpClient::instance().shutdown();
        eng::MainQueue::instance().drain();
        eng::AutoreleasePool::drain();
        HttpClient::instance().setLimits(HttpClient::Limits{});
        eng::trace::setSink({});
    }
    void setLimits(HttpClient::Limits l) {
        limits = l;
        HttpClient::instance().setLimits(l);
    }
    // Sends a GET whose completion fills `out`.
    bool get(const std::string& url, Outcome& out, eng::Ref* target = nullptr) {
        HttpRequest* request = HttpRequest::create();
        request->setUrl(url);
        request->setTag("t");
        // `out` is captured by reference, so it has to live until the completion has run.
        request->setResponseCallback(target, [&out](HttpRequest* sender, HttpResponse* response) {
            out.done = true;
            out.code = response->getResponseCode();
            out.succeed = response->isSucceed();
            out.error = response->getErrorBuffer();
            out.body = response->getResponseData();
            out.tag = sender->getTag();
            out.thread = std::this_thread::get_id();
        });
        // False means the request was refused. The callback still runs later, with the error, so a
        // caller may wait on `out` either way.
        return HttpClient::instance().send(request);
    }
    // The main thread's loop, as the director runs it: queued work, then the
    // autorelease pool; until `done` or a bound.
    int drainUntil(const std::function<bool()>& done, int boundMs = 10000) {
        // Counts full turns and stays 0 if `done` holds at the start. Reaching the bound is not
        // reported, so callers check their Outcome afterwards.
        int turns = 0;
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
        while (!done() && std::chrono::steady_clock::now() < end) {
            eng::MainQueue::instance().drain();
            eng::AutoreleasePool::drain();
            ++turns;
            // Gives the worker time without spinning. A wait of 300 ms still makes far more than
            // ten turns.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return turns;
    }
    HttpClient::Limits limits;
    std::vector<std::string> trace;
};

}  // namespace

TEST_F(HttpClientTest, CompletionRunsOnTheMainThreadWithStatusAndBody) {
    LoopbackServer server;
    server.respond(200, "hello");
    Outcome out;
    ASSERT_TRUE(get(server.url() + "/collect?a=1&b=two", out));
    EXPECT_FALSE(out.done);  // never inside send
    drainUntil([&] { return out.done; });
    ASSERT_TRUE(out.done);
    EXPECT_EQ(out.thread, std::this_thread::get_id());
    EXPECT_EQ(out.code, 200);
    EXPECT_TRUE(out.succeed);
    EXPECT_EQ(out.body, "hello");
    EXPECT_EQ(out.tag, "t");
    EXPECT_EQ(server.targets(), std::vector<std::string>{"/collect?a=1&b=two"});
    // A finished request leaves two trace lines, one for the start with the full URL and one for
    // the end with status and success.
    EXPECT_EQ(trace, (std::vector<std::string>{"GET " + server.url() + "/collect?a=1&b=two", "done 200 ok=1"}));
}

TEST_F(HttpClientTest, FailuresCarryAStatusAndAnErrorText) {
    LoopbackServer server;
    server.respond(500, "broken");
    Outcome serverError;
    get(server.url() + "/x", serverError);
    Outcome refused;
    get("http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/x", refused);
    Outcome otherScheme;
    get("file:///etc/passwd", otherScheme);
    // All three are sent before the first drain, and the loop waits for the last of them, in
    // whatever order they end.
    drainUntil([&] { return serverError.done && refused.done && otherScheme.done; });

    EXPECT_EQ(serverError.code, 500);
    EXPECT_FALSE(serverError.succeed);
    EXPECT_EQ(serverError.error, "HTTP status 500");
    // The server did send "broken", but a failed response hands no body to the callback.
    EXPECT_TRUE(serverError.body.empty());

    EXPECT_EQ(refused.code, 0);
    EXPECT_FALSE(refused.succeed);
    EXPECT_FALSE(refused.error.empty());

    EXPECT_FALSE(otherScheme.succeed);
    // The text has to name the refused scheme, so the log shows why the request went nowhere.
    EXPECT_NE(otherScheme.error.find("file"), std::string::npos) << otherScheme.error;
}

TEST_F(HttpClientTest, ASilentServerTimesOutWhileTheMainThreadRuns) {
    LoopbackServer server;
    server.neverAnswer();
    HttpClient::Limits l;
    l.totalTimeoutMs = 300;
    setLimits(l);
    Outcome out;
    get(server.url() + "/slow", out);
    int turns = drainUntil([&] { return out.done; });
    ASSERT_TRUE(out.done);
    EXPECT_GT(turns, 10);  // the main loop kept turning while the request waited
    EXPECT_FALSE(out.succeed);
    EXPECT_NE(out.error.find("timed out"), std::string::npos) << out.error;
    EXPECT_EQ(trace.back(), "done 0 ok=0");
}

TEST_F(HttpClientTest, BodyIsCappedNotGrownWithoutBound) {
    LoopbackServer server;
    const std::string megabyte(1 << 20, 'm');
    server.respond(200, megabyte);

    Outcome whole;
    get(server.url() + "/big", whole);
    drainUntil([&] { return whole.done; });
    EXPECT_TRUE(whole.succeed);
    // With the default limits 1 << 20 = 1048576 bytes arrive whole, which shows that the failure
    // below comes from the lowered cap.
    EXPECT_EQ(whole.body.size(), megabyte.size());

    HttpClient::Limits l;
    // 64 * 1024 = 65536, the number in the error text below and a sixteenth of the body the server
    // sends.
    l.maxBodyBytes = 64 * 1024;
    setLimits(l);
    Outcome capped;
    get(server.url() + "/big", capped);
    drainUntil([&] { return capped.done; });
    EXPECT_FALSE(capped.succeed);
    // The status came with the head, before the body went over the cap, so it stays 200 although
    // the request failed.
    EXPECT_EQ(capped.code, 200);
    EXPECT_EQ(capped.error, "response body larger than 65536 bytes");
    EXPECT_TRUE(capped.body.empty());
}

TEST_F(HttpClientTest, FullQueueRefusesWithAnErrorOnTheMainThread) {
    LoopbackServer server;
    server.neverAnswer();
    HttpClient::Limits l;
    // The bound counts waiting requests, not the one being transferred: /1 is with the worker, /2
    // takes the only place and /3 is refused.
    l.maxQueued = 1;
    setLimits(l);
    Outcome inFlight, queued, refused;
    ASSERT_TRUE(get(server.url() + "/1", inFlight));
    ASSERT_TRUE(server.waitForRequests(1));  // the worker is busy with the first
    ASSERT_TRUE(get(server.url() + "/2", queued));
    EXPECT_FALSE(get(server.url() + "/3", refused));
    EXPECT_FALSE(refused.done);  // reported through the main thread, not inside send
    // One drain is enough, because the refusal is already on the queue when send returns.
    eng::MainQueue::instance().drain();
    EXPECT_TRUE(refused.done);
    EXPECT_EQ(refused.error, "request queue full");

    // Shutting down ends the transfer in flight and the queued one with an error.
    HttpClient::instance().shutdown();
    // shutdown() has queued both completions by the time it returns, so a single drain delivers
    // them.
    eng::MainQueue::instance().drain();
    EXPECT_TRUE(inFlight.done);
    EXPECT_EQ(inFlight.error, "client stopped");
    EXPECT_TRUE(queued.done);
    EXPECT_EQ(queued.error, "client stopped");
}

TEST_F(HttpClientTest, RequestKeepsItsTargetAliveUntilTheCompletionHasRun) {
    LoopbackServer server;
    bool destroyed = false;
    auto* target = new Target(destroyed);
    Outcome out;
    server.neverAnswer();
    HttpClient::Limits l;
    l.totalTimeoutMs = 300;
    setLimits(l);
    get(server.url() + "/t", out, target);
    target->release();  // the request now holds the only reference
    ASSERT_TRUE(server.waitForRequests(1));
    // Empties the pool while the server is silent, so whatever only the pool kept alive would be
    // destroyed here.
    eng::AutoreleasePool::drain();
    EXPECT_FALSE(destroyed);
    drainUntil([&] { return out.done; });
    EXPECT_TRUE(out.done);
    // drainUntil() tests `done` only after the pool was drained in the same turn, so the request's
    // hold on the target has ended by now.
    EXPECT_TRUE(destroyed);
}

TEST_F(HttpClientTest, ClientStartsAgainAfterShutdown) {
    LoopbackServer server;
    // Stops the client before this test has sent anything, so the send below has to start it
    // again. TearDown stops it too, so tests later in the same process rely on this restart.
    HttpClient::instance().shutdown();
    Outcome out;
    get(server.url() + "/again", out);
    drainUntil([&] { return out.done; });
    EXPECT_TRUE(out.succeed);
}
