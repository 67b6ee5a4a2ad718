#include "LineInput.h"
#include <cerrno>
#include <poll.h>
#include <unistd.h>

LineInput::LineInput(int fd) : m_fd(fd) {}

std::vector<std::string> LineInput::poll() {
    std::vector<std::string> lines;
    // Reading stops at the first complete line: a pipe that never runs dry (`yes hint |`) would
    // otherwise hold the frame loop here, and what is not read waits in the pipe, not in memory.
    while (!m_ended && m_pending.find('\n') == std::string::npos) {
        struct pollfd p {};
        p.fd = m_fd;
        p.events = POLLIN;
        const int ready = ::poll(&p, 1, 0);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buffer[4096];
        const ssize_t n = read(m_fd, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) {
            m_ended = true;
            break;
        }
        m_pending.append(buffer, size_t(n));
    }
    size_t start = 0;
    for (size_t nl; (nl = m_pending.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(m_pending.substr(start, nl - start));
    m_pending.erase(0, start);
    if (m_ended && !m_pending.empty()) {
        lines.push_back(m_pending);
        m_pending.clear();
    }
    return lines;
}
