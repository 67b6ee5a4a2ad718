#pragma once
#include <string>
#include "Control/Net/MsgTypes.h"
#include "Control/Net/SocketClient.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "base/Console.h"

// The one kit of bounded reads of the frame being dispatched (recvFrame), for every reader of every
// subsystem. A read past the frame's end gives zero or empty and marks the frame overrun; a reader
// reads what it needs into a plain record, asks whole() (or countFits() before a list), and acts on
// the record only when the frame was sound. A dropped frame leaves exactly one line in the log,
// "<message> dropped by <reader>: <what>", written here (or by the dispatcher for a reader that
// logged nothing), and nothing read from it is applied.
namespace FrameRead {

inline SocketClient& frame() { return recvFrame(); }

inline int i8() { return frame().ReadChar(); }
inline int u8() { return frame().ReadUnsignedChar(); }
inline bool boolean() { return frame().ReadBoolean(); }
inline int i16() { return frame().ReadShort(); }
inline int u16() { return frame().ReadUnsignedShort(); }
inline int i32() { return frame().ReadInt(); }
inline unsigned u32() { return frame().ReadUnsignedInt(); }
inline long long i64() { return frame().ReadLongLong(); }
inline int i24() { return frame().Read3CharToInt(); }

// A text field; "" when the frame does not hold it.
inline std::string text() { return std::string(frame().ReadString()); }
// A byte field as it stands (card strings, card lists); empty when the frame does not hold it.
inline std::string bytes() {
    long length = 0;
    const char* data = frame().ReadData(length);
    return data && length > 0 ? std::string(data, size_t(length)) : std::string();
}

inline bool overrun() { return frame().IsFrameOverrun(); }
// Unread bytes of the frame: a reader that keeps a short tail as absent fields asks this.
inline long left() { return frame().RemainingInFrame(); }

// The catalogue name of the message being dispatched.
inline const char* message() { return Msg::name(frame().GetFrameType()); }

// Drops the frame being dispatched: marks it overrun and writes its one log line (once per frame).
inline void drop(const char* reader, const char* what) {
    SocketClient& s = frame();
    s.MarkFrameOverrun();
    if (s.IsFrameDropNoted()) return;
    s.NoteFrameDropped();
    eng::log("%s dropped by %s: %s", message(), reader, what);
}

// The frame was read whole; otherwise it is dropped with its line ("<what> is cut short").
inline bool whole(const char* reader, const char* what) {
    if (!overrun()) return true;
    std::string why = std::string(what) + " is cut short";
    drop(reader, why.c_str());
    return false;
}

// A count the rest of the frame can hold, each entry at least minBytes; 0 or less reads as none.
// A larger one drops the frame. A count is never cut to what fits.
inline bool countFits(long long count, long minBytes, const char* reader, const char* what) {
    if (count <= 0) return true;
    if (overrun()) return whole(reader, what);
    if (frame().CheckCount(count, minBytes)) return true;
    std::string why = std::string(what) + " announces " + std::to_string(count) + " entries it does not carry";
    drop(reader, why.c_str());
    return false;
}

}  // namespace FrameRead
