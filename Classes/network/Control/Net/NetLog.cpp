/*
 * Writes text lines and hex dumps of network frames to LogUtil and to one optional observer. The
 * dump methods first check that somebody listens, then ask Msg::carriesSecret whether the payload
 * must be masked. A sent frame has its type at bytes 4 to 6, while a received one has it right
 * after a header whose size the caller gives.
 */
#include "Control/Net/NetLog.h"
#include <cstdarg>
#include <cstdio>
#include <vector>
#include "BaseCore/ZQBTools/LogUtil.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/ZQNetWorkManager.h"

namespace {
NetLog::Observer g_observer;

// Formats in two passes, since a va_list cannot be read twice: the copy measures, the original
// prints. For "%d" with 1234, n is 4 and the buffer 5, the extra byte being the terminator. Empty
// output or a format error gives an empty string.
std::string vformat(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return std::string();
    std::vector<char> out(size_t(n) + 1);
    vsnprintf(out.data(), out.size(), format, args);
    return std::string(out.data(), size_t(n));
}

// Whether a line would go anywhere: the frame dumps are costly to format.
bool active() { return g_observer || LogUtil::getInstance()->isEnable(); }

// Without a manager there is no log-on state to ask, and the answer is true.
bool loggedIn() {
    ZQNetWorkManager* m = ZQNetWorkManager::peekInstance();
    return !m || !m->getIsNotLogin();
}
}  // namespace

void NetLog::setObserver(Observer observer) { g_observer = std::move(observer); }

bool NetLog::isActive() { return active(); }

void NetLog::plain(const char* format, ...) {
    if (!active()) return;
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    if (g_observer) g_observer("non", text);
    // The text goes in as an argument, so a percent sign in it is not read as a format again.
    LogUtil::getInstance()->writeLog("%s", text.c_str());
}

void NetLog::net(const char* tag, const std::string& text) {
    if (!active()) return;
    if (g_observer) g_observer(tag, text);
    LogUtil::getInstance()->writeLog(LEVEL_TYPE(5), tag, "%s", text.c_str());
}

std::string NetLog::hex(const unsigned char* bytes, long count) {
    return StringTool::charArrayToString(reinterpret_cast<const char*>(bytes), int(count));
}

std::string NetLog::shortHex(const unsigned char* bytes, long count) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (long i = 0; bytes && i < count; ++i) {
        if (i > 0) out += ':';
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 15];
    }
    return out;
}

// Leaves the first shown bytes readable and tells how many follow: 20 bytes with shown 7 end in
// "::<13 bytes masked>". The clamp keeps hex from reading past a shorter frame.
std::string NetLog::masked(const unsigned char* bytes, long count, long shown) {
    if (shown > count) shown = count;
    std::string out = hex(bytes, shown);
    if (count > shown) out += "::<" + std::to_string(count - shown) + " bytes masked>";
    return out;
}

void NetLog::recvCount(long fill) {
    if (!active() || !loggedIn()) return;
    net("----recv msg----m_RecvIndex", "m_RecvIndex = " + std::to_string(fill));
}

bool NetLog::isSecretRequest(const unsigned char* f, long n) {
    // Four bytes before the type and three of the type; a 10-byte frame thus has a 3-byte payload.
    if (n < 7) return false;
    return Msg::carriesSecret(Msg::make(f[4], f[5], f[6]), Msg::Way::Sent, f + 7, n - 7);
}

bool NetLog::isSecretReply(const unsigned char* f, long n, long hdr) {
    if (n < hdr + 3) return false;
    return Msg::carriesSecret(Msg::make(f[hdr], f[hdr + 1], f[hdr + 2]), Msg::Way::Received, f + hdr + 3,
                              n - hdr - 3);
}

void NetLog::dumpSend(const unsigned char* frame, long length) {
    if (!active()) return;
    // The log-on carries the password: it leaves no dump at all.
    if (length >= 7 && Msg::make(frame[4], frame[5], frame[6]) == Msg::Logon) return;
    // The other frames with a secret would be dumped whole: their header tells that they were sent.
    if (isSecretRequest(frame, length))
        net("----send msg----", masked(frame, length, 7));
    else
        net("----send msg----", hex(frame, length));
}

void NetLog::dumpHandshake(const unsigned char* frame, long length) {
    if (!active()) return;
    // The re-connection handshake carries the password after its flag byte: it leaves no dump.
    if (length > 9 && frame[9] != 0) return;
    net("----send msg----", hex(frame, length));
}

// Unlike sent frames, received ones are skipped until log-on is done. Masking keeps the header and
// the three type bytes.
void NetLog::dumpRecvFrame(const unsigned char* frame, long length, long headerSize) {
    if (!active() || !loggedIn()) return;
    if (isSecretReply(frame, length, headerSize))
        net("----recv msg----", masked(frame, length, headerSize + 3));
    else
        net("----recv msg----", hex(frame, length));
}
