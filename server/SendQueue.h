#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ddzserver {

// What waits to go to one client. It holds only bytes not yet sent: what the socket took is let go
// at once, so the bytes held are the bytes a slow reader still owes, and the limit on them is real.
class SendQueue {
public:
    void append(const std::vector<uint8_t>& bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    const uint8_t* data() const { return m_bytes.data(); }
    size_t size() const { return m_bytes.size(); }
    bool empty() const { return m_bytes.empty(); }
    // The memory it holds, sent or not.
    size_t held() const { return m_bytes.capacity(); }
    // The first `n` bytes were sent.
    void consume(size_t n) {
        if (n >= m_bytes.size()) {
            // A burst's buffer is given back rather than kept for the connection's lifetime.
            if (m_bytes.capacity() > kKeptCapacity) {
                std::vector<uint8_t>().swap(m_bytes);
            } else {
                m_bytes.clear();
            }
            return;
        }
        m_bytes.erase(m_bytes.begin(), m_bytes.begin() + long(n));
    }

private:
    static constexpr size_t kKeptCapacity = 64 * 1024;
    std::vector<uint8_t> m_bytes;
};

}  // namespace ddzserver
