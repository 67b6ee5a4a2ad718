#pragma once
#include <string>
#include "Control/Net/SocketClient.h"
#include "Control/Net/ZQNetWorkManager.h"

// Reads of the frame being dispatched (recvFrame) that the table's readers share.
namespace tableframe {

// A text field; a text the frame does not hold reads as empty.
inline std::string readText(SocketClient& s) {
    const char* t = s.ReadString();
    return t ? std::string(t) : std::string();
}

// A byte field as it stands (card strings, card lists); empty when the frame does not hold it.
inline std::string readBytes(SocketClient& s) {
    long length = 0;
    const char* data = s.ReadData(length);
    return data && length > 0 ? std::string(data, size_t(length)) : std::string();
}

}  // namespace tableframe
