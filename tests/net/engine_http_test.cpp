/*
 * Runs HttpClient against a local HttpTestServer and checks on which thread, at which moment and
 * with which result an answer is delivered. A test hands the client a request whose callback
 * records what it saw, then either polls without stepping or steps the director until something
 * can be observed. The two ways of waiting matter because the transfer runs on a worker, while the
 * callback runs only inside a step. Reference counts and static counters of live objects show when
 * the client has let go. Callbacks write to locals of the test by reference, so those locals must
 * outlive the last step that may deliver.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include "network/HttpClient.h"
#include "support/EngineFixture.h"
#include "support/HttpTestServer.h"

using namespace eng;

namespace {

// Generous bounds for waiting on the worker; reaching one fails the test, it measures nothing.
constexpr long kPollBound = 200000000;
// Each turn of this loop also runs a whole step, so the bound is a hundredth of the polling one.
constexpr long kStepBound = 2000000;

// The latest delivery as the callback saw it. The other fields mean something only once calls is
// above 0, and a count of 2 would show an answer delivered twice.
struct Answer {
    int calls = 0;
    std::thread::id thread;
    HttpClient* client = nullptr;
    bool succeed = false;
    long code = 0;
    std::string body;
    std::string tag;
    std::string error;
};

// Counts its living instances, so a test that has given up its own reference can still see the
// request being destroyed without touching the pointer.
struct CountedRequest : HttpRequest {
    static int alive;
    CountedRequest() { ++alive; }
    ~CountedRequest() override { --alive; }
};
int CountedRequest::alive = 0;

struct Target : Ref {};

struct Window : Ref {
    static int alive;
    Window() { ++alive; }
    ~Window() override { --alive; }
};
int Window::alive = 0;

class HttpTest : public test::EngineFixture {
protected:
    // The assertion is fatal: if the server does not start, the test body is not run.
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(server.start());
    }
    // The server stops last, when the joined worker can no longer be talking to it.
    void TearDown() override {
        EngineFixture::TearDown();  // joins the worker before the director goes
        server.stop();
    }
    HttpClient* client() { return HttpClient::getInstance(); }

    // The caller owns the one reference that new gives and must release it. The answer is captured
    // by reference, not copied.
    HttpRequest* makeRequest(const std::string& url, const std::string& tag, Answer& answer) {
        auto* r = new HttpRequest();
        r->setUrl(url);
        r->setTag(tag);
        r->setResponseCallback([&answer](HttpClient* c, HttpResponse* resp) {
            ++answer.calls;
            answer.thread = std::this_thread::get_id();
            answer.client = c;
            answer.succeed = resp->isSucceed();
            answer.code = resp->getResponseCode();
            answer.body = resp->getResponseDataString();
            answer.tag = resp->getTag();
            answer.error = resp->getErrorBuffer();
        });
        return r;
    }
    // Waits without stepping until the worker has finished n transfers.
    bool waitFinished(size_t n) {
        for (long i = 0; i < kPollBound; ++i) {
            if (client()->getFinishedCount() >= n) return true;
            std::this_thread::yield();
        }
        return false;
    }
    template <class Cond>
    bool stepUntil(Cond cond) {
        // The condition is tested before each step, so one that already holds costs no step.
        for (long i = 0; i < kStepBound; ++i) {
            if (cond()) return true;
            step();
            std::this_thread::yield();
        }
        return false;
    }

    test::HttpTestServer server;
};

TEST_F(HttpTest, AnswerArrivesOnTheMainThreadOnlyWhenTheDirectorSteps) {
    // The response is registered by path alone: the request below adds "?x=1" and still gets it,
    // while the server's record keeps the query.
    server.setResponse("/hello", {200, "hi there", "text/plain", false});
    Answer answer;
    HttpRequest* request = makeRequest(server.url("/hello?x=1"), "greeting", answer);
    client()->send(request);
    // One reference from new and one taken by send().
    EXPECT_EQ(request->getReferenceCount(), 2u);  // the client holds it
    EXPECT_EQ(answer.calls, 0);

    ASSERT_TRUE(waitFinished(1));
    EXPECT_EQ(answer.calls, 0);  // finished, but not delivered until a step
    step();
    ASSERT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.thread, std::this_thread::get_id());
    EXPECT_EQ(answer.client, client());
    EXPECT_TRUE(answer.succeed);
    EXPECT_EQ(answer.code, 200);
    EXPECT_EQ(answer.body, "hi there");
    EXPECT_EQ(answer.tag, "greeting");
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/hello?x=1"}));
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(server.lastRequestHead().rfind("GET /hello?x=1 HTTP/1.1", 0), 0u);
    EXPECT_EQ(request->getReferenceCount(), 1u) << "the client let go of the request";
    // Further steps must not deliver the same answer again.
    step(3);
    EXPECT_EQ(answer.calls, 1);
    request->release();
}

TEST_F(HttpTest, ClearedCallbackDropsTheAnswerAndReleasesRequestAndTarget) {
    server.setResponse("/slow", {200, "late", "text/plain", true});
    auto* target = new Target();
    Answer answer;
    auto* request = new CountedRequest();
    request->setUrl(server.url("/slow"));
    request->setResponseCallback(target, [&answer](HttpClient*, HttpResponse*) { ++answer.calls; });
    // One reference from new, one taken by the request along with the callback.
    EXPECT_EQ(target->getReferenceCount(), 2u);
    client()->send(request);
    request->release();  // the window lets go; the client still holds the request
    EXPECT_EQ(CountedRequest::alive, 1);

    // Waits until the request has reached the server, so the callback is cleared during the
    // transfer and not before it. The assertion below catches a loop that ran out.
    for (long i = 0; i < kPollBound && server.requestCount() == 0; ++i) std::this_thread::yield();
    ASSERT_EQ(server.requestCount(), 1u);
    // The pointer is still valid only because the client holds the request, which it does while
    // the server keeps back its answer. Clearing the callback also gives up the target, from 2
    // references to 1.
    request->setResponseCallback(nullptr);  // the window leaves while the transfer runs
    EXPECT_EQ(target->getReferenceCount(), 1u);
    server.release();

    ASSERT_TRUE(stepUntil([&] { return CountedRequest::alive == 0; })) << "the client let go of the request";
    step(2);
    EXPECT_EQ(answer.calls, 0);
    target->release();
}

TEST_F(HttpTest, CallbackMayReleaseItsTargetWhileRunning) {
    server.setResponse("/ok", {200, "ok", "text/plain", false});
    auto* window = new Window();
    bool stillAlive = false;
    auto* request = new CountedRequest();
    request->setUrl(server.url("/ok"));
    request->setResponseCallback(window, [&](HttpClient*, HttpResponse*) {
        // Drops the test's reference; the one held by the request keeps the window alive until the
        // callback has returned, and it dies with the request.
        window->release();  // closes itself from its own answer
        stillAlive = Window::alive == 1;
    });
    client()->send(request);
    request->release();
    ASSERT_TRUE(stepUntil([&] { return CountedRequest::alive == 0; })) << "the client let go of the request";
    EXPECT_TRUE(stillAlive);
    EXPECT_EQ(Window::alive, 0);
}

// Port 0 in the zeroed address lets the system pick a free port, getsockname reads which one, and
// closing the socket leaves nothing listening there. The result is in host byte order, ready for a
// URL.
int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

TEST_F(HttpTest, FailuresAreReportedThroughTheCallbackAtTheNextStep) {
    // One byte over the limit fails, exactly the limit succeeds: the bound is inclusive.
    const std::string big(HttpClient::kMaxBodyBytes + 1, 'x');
    const std::string limit(HttpClient::kMaxBodyBytes, 'y');
    server.setResponse("/big", {200, big, "application/octet-stream", false});
    server.setResponse("/limit", {200, limit, "application/octet-stream", false});
    server.setResponse("/error", {500, "broken", "text/plain", false});
    server.setResponse("/stream", {200, big, "application/octet-stream", false, true});
    server.setResponse("/stream-limit", {200, limit, "application/octet-stream", false, true});
    // A code of -1 means no HTTP status arrived. An oversized body keeps its status 200 but fails
    // with no data, while a 404 or 500 fails and still delivers its body, such as the 6 bytes of
    // "broken".
    struct Case {
        std::string url;
        HttpRequest::Type type;
        bool succeed;
        long code;
        size_t bodySize;
        bool refusedAtOnce;
    };
    const Case cases[] = {
        {server.url("/limit"), HttpRequest::Type::GET, true, 200, limit.size(), false},
        {server.url("/big"), HttpRequest::Type::GET, false, 200, 0, false},
        {server.url("/stream-limit"), HttpRequest::Type::GET, true, 200, limit.size(), false},
        {server.url("/stream"), HttpRequest::Type::GET, false, 200, 0, false},
        {server.url("/missing"), HttpRequest::Type::GET, false, 404, 9, false},
        {server.url("/error"), HttpRequest::Type::GET, false, 500, 6, false},
        {"http://127.0.0.1:" + std::to_string(closedPort()) + "/", HttpRequest::Type::GET, false, -1, 0, false},
        {"ftp://127.0.0.1/file", HttpRequest::Type::GET, false, -1, 0, true},
        {"file://localhost/x", HttpRequest::Type::GET, false, -1, 0, true},
        {"", HttpRequest::Type::GET, false, -1, 0, true},
        {server.url("/limit"), HttpRequest::Type::POST, false, -1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        Answer answer;
        HttpRequest* request = makeRequest(c.url, "t", answer);
        request->setRequestType(c.type);
        // The server counts over all cases, so a refused request is checked against the count just
        // before it.
        size_t served = server.requestCount();
        clearConsole();
        client()->send(request);
        // A refused request is finished as soon as send() returns, yet its callback waits for a
        // step like the others.
        if (c.refusedAtOnce) {
            EXPECT_EQ(client()->getFinishedCount(), 1u);
        }
        EXPECT_EQ(answer.calls, 0);
        ASSERT_TRUE(stepUntil([&] { return answer.calls > 0; }));
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.succeed, c.succeed);
        EXPECT_EQ(answer.code, c.code);
        EXPECT_EQ(answer.body.size(), c.bodySize);
        if (!c.succeed) {
            EXPECT_FALSE(answer.error.empty());
        }
        // A failure writes one console line, a success none.
        EXPECT_EQ(consoleLines().size(), c.succeed ? 0u : 1u);
        if (c.refusedAtOnce) {
            EXPECT_EQ(server.requestCount(), served);
        }
        request->release();
    }
}

TEST_F(HttpTest, QuitAbortsTheTransferAndDropsEveryAnswer) {
    server.setResponse("/slow", {200, "late", "text/plain", true});
    server.setResponse("/next", {200, "next", "text/plain", false});
    Answer first, second;
    auto* a = makeRequest(server.url("/slow"), "a", first);
    auto* b = makeRequest(server.url("/next"), "b", second);
    client()->send(a);
    client()->send(b);
    for (long i = 0; i < kPollBound && server.requestCount() == 0; ++i) std::this_thread::yield();
    // The first answer is held back, so at the quit one transfer is running and the other has not
    // reached the server.
    ASSERT_EQ(server.requestCount(), 1u);
    // Returns although the server still holds its answer, so the running transfer is aborted, not
    // waited for.
    client()->waitForQuit();
    EXPECT_EQ(a->getReferenceCount(), 1u) << "the client let go of every request";
    EXPECT_EQ(b->getReferenceCount(), 1u);
    // Letting the held answer out and stepping gives a late delivery its chance to show up.
    server.release();
    step(3);
    EXPECT_EQ(first.calls + second.calls, 0);
    a->release();
    b->release();

    // The client works again after a quit.
    Answer third;
    auto* c = makeRequest(server.url("/next"), "c", third);
    client()->send(c);
    ASSERT_TRUE(stepUntil([&] { return third.calls > 0; }));
    EXPECT_EQ(third.body, "next");
    c->release();
}

}  // namespace
