#pragma once

#include <arpa/inet.h>
#include <cstdint>
#include <netinet/in.h>

namespace test {

// The address of `port` on 127.0.0.1; port 0 asks the system for a free one.
inline sockaddr_in loopback(uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// Waits in real time until nothing is on its way between the TCP sockets of this program: every
// byte, close and reset one end sent has reached the other end's socket, every connect has its
// answer, every accepted connection stands in its listener's queue. On a quiet machine that holds
// at once; on a busy one the kernel may deliver loopback packets milliseconds late, while a test's
// stepped clock would run on by seconds meanwhile. So a test moves its clock only once the sockets
// have settled, and a limit of seconds is met on the stepped clock alone.
//
// What never settles (a connect nobody answers, a connection to another program) is waited for
// once, `mostMs` at the most, and not again. Returns false when it stopped waiting for something.
bool settleLoopback(int mostMs = 3000);

}  // namespace test
