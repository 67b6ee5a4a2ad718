/*
 * Runs GET requests through libcurl on one background thread and answers them on the main thread.
 * send retains the request, queues its URL under a new id and posts a poll to the director; the
 * worker performs the transfers one after another and files each result under its id. The poll
 * reposts itself until that result is there, then deliver runs the callback. One mutex guards the
 * queue, the results and the quit flag, while the held requests are touched by the main thread
 * alone.
 */
#include "network/HttpClient.h"
#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <curl/curl.h>
#include <deque>
#include <mutex>
#include <vector>
#include "base/Console.h"
#include "base/Director.h"

namespace eng {

struct HttpClient::Result {
    // The defaults describe a failure, with -1 for no HTTP status, so a result that was never
    // filled in reads as failed.
    bool succeed = false;
    long code = -1;
    std::vector<char> body;
    std::string error;
};

// State shared by the main thread and the worker. The worker never touches requests, responses
// or the director: it takes URLs from `queue` and leaves results in `finished`; the main thread
// polls for them once per step.
struct HttpClient::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::pair<uint64_t, std::string>> queue;
    std::map<uint64_t, Result> finished;
    bool quit = false;
    // Atomic because the progress callback reads it in the middle of a transfer without taking the
    // mutex.
    std::atomic<bool> abort{false};
    std::string noProxy;          // read from the environment on the main thread
    HttpClient* owner = nullptr;  // main thread only; null once the client is gone
};

namespace {

HttpClient* g_client = nullptr;    // the real client
HttpClient* g_override = nullptr;  // a fake installed by tests
std::once_flag g_curlInit;

bool hasHttpScheme(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return head.compare(0, 7, "http://") == 0 || head.compare(0, 8, "https://") == 0;
}

// Handed to both libcurl callbacks. It lives on perform's stack, which is enough because the
// transfer blocks there until it ends.
struct Transfer {
    std::vector<char>* body;
    bool tooLarge = false;
    std::atomic<bool>* abort;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // Checked before the insert, so the stored body never exceeds the limit.
    if (t->body->size() + n > HttpClient::kMaxBodyBytes) {
        t->tooLarge = true;
        return 0;  // makes libcurl stop with a write error
    }
    t->body->insert(t->body->end(), data, data + n);
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // A non-zero return makes libcurl stop, so shutdown need not sit out the whole timeout.
    return t->abort->load() ? 1 : 0;
}

// Loopback is never sent through a proxy; other hosts keep the environment's proxy settings.
std::string noProxyList() {
    std::string list = "localhost,127.0.0.1,::1";
    const char* env = std::getenv("no_proxy");
    // The lower-case variable wins; an empty one counts as unset.
    if (!env || !*env) env = std::getenv("NO_PROXY");
    if (env && *env) list = std::string(env) + "," + list;
    return list;
}

}  // namespace

HttpClient* HttpClient::getInstance() {
    if (g_override) return g_override;
    if (!g_client) g_client = new HttpClient();
    return g_client;
}

void HttpClient::destroyInstance() {
    delete g_client;
    g_client = nullptr;
}

// The override is not owned: destroyInstance deletes only the real client, and null brings the
// real one back.
void HttpClient::setInstance(HttpClient* client) { g_override = client; }

HttpClient::HttpClient() : m_shared(std::make_shared<Shared>()) {
    m_shared->owner = this;
    m_shared->noProxy = noProxyList();
    // Clients can be created again after destroyInstance, but libcurl's global setup should run
    // once, and here it runs before this client has a worker.
    std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpClient::~HttpClient() {
    // The worker must be joined before the owner is cleared. Polls still queued in the director
    // hold the shared state and find a null owner.
    waitForQuit();
    m_shared->owner = nullptr;
    if (g_override == this) g_override = nullptr;
}

void HttpClient::startWorker() {
    // The worker returns only after quit, and waitForQuit then joins it, so a joinable thread is
    // one still serving the queue.
    if (m_worker.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->quit = false;
        m_shared->abort = false;
    }
    m_worker = std::thread(workerLoop, m_shared);
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    // Balanced by the release in deliver, or in waitForQuit if the answer is never delivered.
    request->retain();
    uint64_t id = m_nextId++;
    m_held[id] = request;

    std::string error;
    if (request->getRequestType() != HttpRequest::Type::GET)
        error = "only GET requests are supported";
    else if (!hasHttpScheme(request->getUrl()))
        error = "only http and https URLs are supported";
    // A refused request takes the same route as a finished transfer, so its callback also comes
    // from a later poll and not from inside send.
    if (!error.empty()) {
        Result r;
        r.error = error;
        {
            std::lock_guard<std::mutex> lock(m_shared->mutex);
            m_shared->finished[id] = std::move(r);
        }
        postDelivery(id);
        return;
    }
    startWorker();
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        // The worker gets its own copy of the URL and need not touch the request.
        m_shared->queue.emplace_back(id, request->getUrl());
    }
    m_shared->wake.notify_one();
    postDelivery(id);
}

size_t HttpClient::getFinishedCount() const {
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    return m_shared->finished.size();
}

// Runs at the start of every step until the transfer has finished, then delivers the answer.
void HttpClient::postDelivery(uint64_t id) {
    std::shared_ptr<Shared> shared = m_shared;
    // Captures the shared state instead of this, because the posted call may outlive the client.
    Director::getInstance()->runOnMainThread([shared, id] {
        HttpClient* client = shared->owner;
        if (!client || !client->m_held.count(id)) return;
        bool ready;
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            ready = shared->finished.count(id) != 0;
        }
        // Decided after the lock is released: deliver takes the same mutex, which is not
        // recursive, and would deadlock under it.
        if (ready)
            client->deliver(id);
        else
            client->postDelivery(id);
    });
}

void HttpClient::deliver(uint64_t id) {
    auto held = m_held.find(id);
    if (held == m_held.end()) return;
    HttpRequest* request = held->second;
    // Taken out before the callback runs, so a waitForQuit called from there cannot release the
    // request a second time. The reference now belongs to this function.
    m_held.erase(held);
    Result result;
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        auto it = m_shared->finished.find(id);
        if (it != m_shared->finished.end()) {
            // Moved out under the lock so that the callback can run without it and may call send.
            result = std::move(it->second);
            m_shared->finished.erase(it);
        }
    }
    if (!result.succeed)
        log("HttpClient: request \"%s\" to \"%s\" failed: %s", request->getTag().c_str(), request->getUrl().c_str(),
            result.error.c_str());
    if (request->getCallback()) {
        auto* response = new HttpResponse(request);
        response->setSucceed(result.succeed);
        response->setResponseCode(result.code);
        response->setResponseData(std::move(result.body));
        response->setErrorBuffer(result.error);
        dispatchResponse(this, request, response);
        response->release();
    }
    request->release();
}

bool HttpClient::dispatchResponse(HttpClient* client, HttpRequest* request, HttpResponse* response) {
    if (!request) return false;
    // These references keep the request, response and target alive even if the callback drops the
    // others.
    RefPtr<HttpRequest> holdRequest(request);
    RefPtr<HttpResponse> holdResponse(response);
    // A copy, so the callback may clear or replace itself while it runs.
    ccHttpRequestCallback callback = request->getCallback();
    if (!callback) return false;
    RefPtr<Ref> holdTarget(request->getTarget());
    callback(client, response);
    return true;
}

void HttpClient::waitForQuit() {
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->quit = true;
        // quit ends the loop between transfers; abort breaks off the one in progress.
        m_shared->abort = true;
        m_shared->queue.clear();
    }
    m_shared->wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
    {
        // Only after the join can results be cleared and the flags reset; a worker still running
        // could miss quit. Once reset, a later send can start a new worker.
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->finished.clear();
        m_shared->quit = false;
        m_shared->abort = false;
    }
    // Answers not delivered are dropped; their queued deliveries find nothing held.
    std::map<uint64_t, HttpRequest*> held;
    // The member is emptied first, so code triggered by a release finds no held requests.
    held.swap(m_held);
    for (auto& kv : held) kv.second->release();
}

void HttpClient::workerLoop(std::shared_ptr<Shared> shared) {
    for (;;) {
        std::pair<uint64_t, std::string> job;
        {
            std::unique_lock<std::mutex> lock(shared->mutex);
            // The predicate covers spurious wake-ups and a notify that came before the wait began.
            shared->wake.wait(lock, [&] { return shared->quit || !shared->queue.empty(); });
            if (shared->quit) return;
            job = std::move(shared->queue.front());
            shared->queue.pop_front();
        }
        // Runs without the lock, so the main thread can queue and poll during a transfer.
        Result result = perform(*shared, job.second);
        std::lock_guard<std::mutex> lock(shared->mutex);
        // Shutdown began during the transfer, so its result is dropped.
        if (shared->quit) return;
        shared->finished[job.first] = std::move(result);
    }
}

HttpClient::Result HttpClient::perform(Shared& shared, const std::string& url) {
    Result result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot create a transfer";
        return result;
    }
    Transfer transfer{&result.body, false, &shared.abort};
    // Zeroed so that an empty first byte later means libcurl wrote no message.
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // Keeps libcurl from using signals for timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed: a 302 ends as a failure with code 302 and "HTTP status 302".
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
    // Stops early when the server announces a larger size; onBody applies the same limit to the
    // bytes that arrive.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(kMaxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_NOPROXY, shared.noProxy.c_str());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "ddz-client");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // libcurl calls the progress function only when this is off, and the abort flag depends on it.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);

    CURLcode rc = curl_easy_perform(curl);
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_cleanup(curl);

    result.code = code > 0 ? code : -1;
    if (rc != CURLE_OK) {
        // Tested first, since stopping in onBody would otherwise show up as a general write error.
        if (transfer.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
            result.error = "response body larger than 4 MiB";
        else if (errorBuffer[0])
            result.error = errorBuffer;
        else
            result.error = curl_easy_strerror(rc);
        // A partial body is not passed on, unlike the complete body of a reply such as 404, which
        // is kept beside its error.
        result.body.clear();
        return result;
    }
    result.succeed = code >= 200 && code < 300;
    if (!result.succeed) result.error = "HTTP status " + std::to_string(code);
    return result;
}

}  // namespace eng
