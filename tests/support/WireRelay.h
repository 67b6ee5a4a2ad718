#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "support/FrameCodec.h"

namespace test {

// Stands between a client and a server on 127.0.0.1: every connection made to port() is carried on
// to the server's port, byte for byte both ways, and what passes is decoded by the test codec, so a
// test sees what the client sent and what it was sent without the server keeping any of it. It runs
// on the test's thread: nothing moves unless it is pumped. A side that closes closes the other.
class WireRelay {
public:
    explicit WireRelay(uint16_t serverPort);
    ~WireRelay();
    WireRelay(const WireRelay&) = delete;
    WireRelay& operator=(const WireRelay&) = delete;

    uint16_t port() const { return m_port; }
    // Accepts, then carries on what can be carried now; never blocks.
    void pump();

    // Every frame the clients sent (each connection starting with its handshake) and every frame the
    // server sent them, in the order they passed.
    const std::vector<ClientFrame>& requests() const { return m_requests; }
    const std::vector<ServerFrame>& answers() const { return m_answers; }

private:
    struct Link;
    bool carry(int from, int to, Bytes& pending, bool toServer, Link& link);

    uint16_t m_serverPort = 0;
    uint16_t m_port = 0;
    int m_listenFd = -1;
    std::vector<std::unique_ptr<Link>> m_links;
    std::vector<ClientFrame> m_requests;
    std::vector<ServerFrame> m_answers;
};

}  // namespace test
