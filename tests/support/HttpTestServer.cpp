/*
 * Answers HTTP requests on the loopback address from one background thread, using answers the test
 * scripts by path. start() opens a wake pipe and a listening socket and launches run(), which
 * accepts a connection, lets serve() read and answer it, and closes it before taking the next.
 * While the thread runs, scripted answers, recorded requests and flags are shared with the test's
 * thread under m_mutex. stop() wakes the thread both from a held answer and from its poll, then
 * joins it.
 */
#include "support/HttpTestServer.h"
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {

namespace {

const char* reasonOf(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// send() may take only part of the data, so the loop advances by what was taken. MSG_NOSIGNAL
// turns a client that has hung up into an error return; by default SIGPIPE would end the test
// process.
bool sendAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

}  // namespace

HttpTestServer::~HttpTestServer() { stop(); }

bool HttpTestServer::start() {
    if (m_thread.joinable()) return true;
    if (::pipe2(m_wake, O_CLOEXEC) != 0) return false;
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0) return false;
    int one = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname() reads back below.
    addr.sin_port = 0;
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_listen, 8) != 0)
        return false;
    socklen_t len = sizeof addr;
    if (::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return false;
    m_port = ntohs(addr.sin_port);
    m_stopping = false;
    m_thread = std::thread([this] { run(); });
    return true;
}

void HttpTestServer::stop() {
    if (m_thread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Set under the mutex so that serve() cannot find the flag unset, miss the
            // notification and then sleep on.
            m_stopping = true;
        }
        m_released.notify_all();
        // The byte is never read, so the pipe stays readable and later waitReadable() calls return
        // false too.
        char c = 'q';
        (void)!::write(m_wake[1], &c, 1);
        m_thread.join();
    }
    // Closed only after the join, since the thread polls these descriptors; the -1 values make a
    // second stop() close nothing.
    if (m_listen >= 0) ::close(m_listen);
    if (m_wake[0] >= 0) ::close(m_wake[0]);
    if (m_wake[1] >= 0) ::close(m_wake[1]);
    m_listen = m_wake[0] = m_wake[1] = -1;
}

std::string HttpTestServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void HttpTestServer::setResponse(const std::string& path, const Response& response) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_responses[path] = response;
}

void HttpTestServer::release() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Stays set, so answers held later go out at once as well.
        m_releaseAll = true;
    }
    m_released.notify_all();
}

std::vector<std::string> HttpTestServer::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

size_t HttpTestServer::requestCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.size();
}

std::string HttpTestServer::lastRequestHead() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastHead;
}

// Waits for data on fd or for stop(); false on stop.
bool HttpTestServer::waitReadable(int fd) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    for (;;) {
        int n = ::poll(fds, 2, -1);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || (fds[1].revents & POLLIN)) return false;
        // Hang-ups and errors also count as ready, so the accept or recv that follows reports
        // them.
        if (fds[0].revents) return true;
    }
}

void HttpTestServer::run() {
    for (;;) {
        if (!waitReadable(m_listen)) return;
        int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        serve(fd);
        ::close(fd);
    }
}

void HttpTestServer::serve(int fd) {
    std::string head;
    char buf[4096];
    // The head may arrive in pieces. A client that closes early, or sends over 65536 bytes without
    // a blank line, gets no answer and is not recorded.
    while (head.find("\r\n\r\n") == std::string::npos) {
        if (head.size() > 65536 || !waitReadable(fd)) return;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        head.append(buf, size_t(n));
    }
    head.resize(head.find("\r\n\r\n"));
    // "GET /path HTTP/1.1"
    std::string line = head.substr(0, head.find("\r\n"));
    // For "GET /a?x=1 HTTP/1.1" a is 3 and b is 10, so target is the 6 characters "/a?x=1" and
    // path is "/a".
    size_t a = line.find(' ');
    size_t b = a == std::string::npos ? std::string::npos : line.find(' ', a + 1);
    std::string target =
        (a == std::string::npos || b == std::string::npos) ? std::string() : line.substr(a + 1, b - a - 1);
    std::string path = target.substr(0, target.find('?'));

    Response response;
    bool found;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Recorded before the hold, so a test can see the request arrive and then call release().
        m_requests.push_back(target);
        m_lastHead = head;
        auto it = m_responses.find(path);
        found = it != m_responses.end();
        if (found) response = it->second;
        if (found && response.hold) {
            // The wait gives up the mutex, so the test can still read requests or script answers
            // meanwhile.
            m_released.wait(lock, [this] { return m_releaseAll || m_stopping; });
            if (m_stopping) return;
        }
    }
    if (!found) {
        response.status = 404;
        response.body = "not found";
    }
    std::string out =
        "HTTP/1.1 " + std::to_string(response.status) + " " + reasonOf(response.status) + "\r\n" +
        "Content-Type: " + response.contentType + "\r\n" +
        (response.closeDelimited ? std::string() : "Content-Length: " + std::to_string(response.body.size()) + "\r\n") +
        "Connection: close\r\n\r\n";
    if (sendAll(fd, out.data(), out.size())) sendAll(fd, response.body.data(), response.body.size());
}

}  // namespace test
