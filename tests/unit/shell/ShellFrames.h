#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "Control/Net/ZQNetWorkManager.h"

// The request a shell test expects, built field by field the way the protocol lays them out
// (little-endian numbers, texts as a 16-bit length and the bytes), from the type on.
class ExpectedFrame {
public:
    ExpectedFrame(int major, int minor, int command) { bytes = {uint8_t(major), uint8_t(minor), uint8_t(command)}; }
    ExpectedFrame& i8(int v) {
        bytes.push_back(uint8_t(v));
        return *this;
    }
    ExpectedFrame& i16(int v) { return le(uint64_t(uint16_t(v)), 2); }
    ExpectedFrame& i32(int v) { return le(uint64_t(uint32_t(v)), 4); }
    ExpectedFrame& i64(long long v) { return le(uint64_t(v), 8); }
    ExpectedFrame& str(const std::string& s) {
        i16(int(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    std::vector<uint8_t> bytes;

private:
    ExpectedFrame& le(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) bytes.push_back(uint8_t(v >> (8 * i)));
        return *this;
    }
};

// The last request written into the connection's send buffer, from the type on.
inline std::vector<uint8_t> lastRequest() {
    SocketClient* s = ZQNetWorkManager::getInstance()->getCurSocket();
    if (!s || s->GetSendIndex() < 4) return {};
    return std::vector<uint8_t>(s->GetSendBuffer() + 4, s->GetSendBuffer() + s->GetSendIndex());
}
