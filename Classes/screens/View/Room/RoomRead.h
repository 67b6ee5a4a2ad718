#pragma once
#include <string>
#include "Control/Net/SocketClient.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "base/Console.h"

// Reading the message being dispatched, for the room, match and private-room readers. The typed
// reads stop at the end of the frame (zero or empty, and the frame marked overrun); every reader
// checks overrun() before it acts on what it read.
namespace RoomRead {

inline int i8() { return recvFrame().ReadChar(); }
inline int i16() { return recvFrame().ReadShort(); }
inline int u16() { return recvFrame().ReadUnsignedShort(); }
inline int i32() { return recvFrame().ReadInt(); }
inline std::string str() {
    const char* s = recvFrame().ReadString();
    return s ? std::string(s) : std::string();
}
inline bool overrun() { return recvFrame().IsFrameOverrun(); }
// A count from the wire that can still be honoured by what is left of the frame, each entry taking
// at least `minBytes`; larger counts are cut to what fits, negative ones read as 0.
inline int fits(int count, int minBytes) {
    if (count <= 0) return 0;
    long left = recvFrame().GetReadLength();
    long most = minBytes > 0 ? left / minBytes : left;
    return count > most ? int(most) : count;
}

// The frame was read whole; otherwise one log line naming the reader and what it read.
inline bool whole(const char* reader, const char* what) {
    if (!overrun()) return true;
    eng::log("%s: %s is cut short, dropped", reader, what);
    return false;
}
// A count the rest of the frame can hold, each entry at least minBytes; 0 or less reads nothing.
// A larger one marks the frame overrun, with one log line.
inline bool countFits(int count, long minBytes, const char* reader, const char* what) {
    if (count <= 0 || recvFrame().CheckCount(count, minBytes)) return true;
    eng::log("%s: %s announces %d entries it does not carry, dropped", reader, what, count);
    return false;
}

}  // namespace RoomRead
