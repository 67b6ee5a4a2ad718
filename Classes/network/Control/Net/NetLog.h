#pragma once
#include <functional>
#include <string>

// The log lines of the connection: frame dumps at the network level and the unlevelled lines, all
// written through the log writer. The log-on and the re-connection handshake, which carry the
// password, leave no dump; other frames that carry a secret (a token, a verification code, a
// private-room password, a payment order or pay report, an e-mail address) are dumped with their
// header only, where a whole dump would show it.
class NetLog {
public:
    // Sees every line handed to the log writer (tag, text); tests use it to check what is written.
    using Observer = std::function<void(const std::string& tag, const std::string& text)>;
    static void setObserver(Observer observer);

    // Whether a line would go anywhere (an observer, or the log writer on): a caller with several
    // lines per frame asks once.
    static bool isActive();

    // Unlevelled line (tag "non").
    static void plain(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // Network-level line.
    static void net(const char* tag, const std::string& text);

    // "m_RecvIndex" line after a receive; held back before log-on (the profile reply carries the
    // password).
    static void recvCount(long fill);
    // A request frame from offset 0 of the send buffer.
    static void dumpSend(const unsigned char* frame, long length);
    // A handshake frame from its length field.
    static void dumpHandshake(const unsigned char* frame, long length);
    // A received frame (header included), written when it is taken for dispatch rather than as the
    // bytes arrive: a receive can hold several frames, and only a frame's type tells whether it
    // carries a secret to mask.
    static void dumpRecvFrame(const unsigned char* frame, long length, long headerSize);

    static bool isSecretRequest(const unsigned char* frame, long length);
    static bool isSecretReply(const unsigned char* frame, long length, long headerSize);

    static std::string hex(const unsigned char* bytes, long count);
    // A few bytes in hex joined by single colons, for a line that names them ("FD:7F:01").
    static std::string shortHex(const unsigned char* bytes, long count);
    // The first `shown` bytes in hex, then a mark for the rest.
    static std::string masked(const unsigned char* bytes, long count, long shown);
};
