#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ddzserver {

// What waits to go to one client. What the socket took is dropped once it is half the buffer, so the
// memory held is at most about twice what a slow reader still owes (the limit is on what it owes), and
// a long queue sent in many partial writes is moved once a half, not once a write.
class SendQueue {
public:
    void append(const std::vector<uint8_t>& bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    const uint8_t* data() const { return m_bytes.data() + m_sent; }
    size_t size() const { return m_bytes.size() - m_sent; }
    bool empty() const { return size() == 0; }
    // The memory it holds, sent or not.
    size_t held() const { return m_bytes.capacity(); }
    // The first `n` bytes were sent.
    void consume(size_t n) {
        m_sent += n;
        if (m_sent >= m_bytes.size()) {
            m_sent = 0;
            // A burst's buffer is given back rather than kept for the connection's lifetime.
            if (m_bytes.capacity() > kKeptCapacity) {
                std::vector<uint8_t>().swap(m_bytes);
            } else {
                m_bytes.clear();
            }
            return;
        }
        if (2 * m_sent >= m_bytes.size()) {
            m_bytes.erase(m_bytes.begin(), m_bytes.begin() + long(m_sent));
            m_sent = 0;
        }
    }

private:
    static constexpr size_t kKeptCapacity = 64 * 1024;
    std::vector<uint8_t> m_bytes;
    size_t m_sent = 0;  // at the front, already sent
};

}  // namespace ddzserver
