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

}  // namespace test
