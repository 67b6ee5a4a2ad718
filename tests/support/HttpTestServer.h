#pragma once
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

// A tiny HTTP/1.1 server on 127.0.0.1, port chosen by the system. One connection at a time;
// every answer closes its connection. Paths not scripted answer 404.
class HttpTestServer {
public:
    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        // The answer waits until release() (or stop()) once the request has been read.
        bool hold = false;
        // No Content-Length: the body ends when the connection closes.
        bool closeDelimited = false;
    };

    HttpTestServer() = default;
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    bool start();
    void stop();
    int port() const { return m_port; }
    // "http://127.0.0.1:<port>" + path
    std::string url(const std::string& path) const;

    void setResponse(const std::string& path, const Response& response);
    // Lets held answers go.
    void release();

    // Request targets read so far, in order (path with query).
    std::vector<std::string> requests() const;
    size_t requestCount() const;
    // The head (request line and headers) of the last request.
    std::string lastRequestHead() const;

private:
    void run();
    void serve(int fd);
    bool waitReadable(int fd);

    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_releaseAll = false;
    bool m_stopping = false;
    std::map<std::string, Response> m_responses;
    std::vector<std::string> m_requests;
    std::string m_lastHead;
};

}  // namespace test
