#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include "network/HttpRequest.h"
#include "network/HttpResponse.h"

namespace eng {

// The shared HTTP client. Transfers run with libcurl on one worker thread, one at a time, in
// send order. Answers reach the main thread through Director::runOnMainThread and are handed to
// the request's callback at the start of the first step after the transfer ended, never during
// send(). The client retains each request from send() until its callback has run or, when the
// callback was cleared meanwhile, until the answer was dropped.
//
// Limits (a breach counts as a failure, without a body):
//   - http:// and https:// URLs only, GET only; anything else fails at once (still delivered
//     on the main thread at the next step);
//   - body at most kMaxBodyBytes (4 MiB) after content decoding;
//   - connecting at most kConnectTimeoutSeconds (10 s), the whole transfer kTotalTimeoutSeconds (30 s);
//   - redirects are not followed; certificates are verified.
// A failed request logs one console line when its answer is delivered (or dropped).
//
// waitForQuit() (and destroyInstance()) abort the transfer in progress, join the worker and drop
// every answer not yet delivered, releasing the requests. Call it before the director goes.
// Tests may install a fake client with setInstance() and deliver answers with dispatchResponse().
class HttpClient {
public:
    static constexpr size_t kMaxBodyBytes = 4u * 1024u * 1024u;
    static constexpr long kConnectTimeoutSeconds = 10;
    static constexpr long kTotalTimeoutSeconds = 30;

    static HttpClient* getInstance();
    static void destroyInstance();
    // Installs a client (not owned; nullptr goes back to the real one). For fakes in tests.
    static void setInstance(HttpClient* client);

    virtual ~HttpClient();
    virtual void send(HttpRequest* request);
    void waitForQuit();

    // Transfers finished by the worker whose answers wait for the next step (tests poll this).
    size_t getFinishedCount() const;

    // Runs the request's callback with the response, holding the request, its target and the
    // response for the call. Returns false (and calls nothing) when the callback was cleared.
    static bool dispatchResponse(HttpClient* client, HttpRequest* request, HttpResponse* response);

protected:
    HttpClient();

private:
    struct Shared;
    struct Result;
    void startWorker();
    void postDelivery(uint64_t id);
    void deliver(uint64_t id);
    static void workerLoop(std::shared_ptr<Shared> shared);
    static Result perform(Shared& shared, const std::string& url);

    std::shared_ptr<Shared> m_shared;
    std::thread m_worker;
    std::map<uint64_t, HttpRequest*> m_held;
    uint64_t m_nextId = 1;
};

}  // namespace eng
