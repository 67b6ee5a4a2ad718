#pragma once
#include "Control/Net/FrameRead.h"

// Being replaced by FrameRead, the network layer's reading kit.
namespace RoomRead {
using namespace FrameRead;
inline std::string str() { return FrameRead::text(); }
inline int fits(int count, int minBytes) {
    if (count <= 0) return 0;
    long left = recvFrame().GetReadLength();
    long most = minBytes > 0 ? left / minBytes : left;
    return count > most ? int(most) : count;
}
}  // namespace RoomRead
