#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/socket.h>

// The one TCP connection to the game server and the codec of every value on it: a non-blocking
// connect supervised once per frame, a 32 KB receive buffer with a read cursor, a 32 KB send buffer
// with a write position, and one typed reader and writer per wire type (little-endian).
//
// Reads never leave the frame being dispatched: a read past its end returns zero or an empty text,
// marks the frame as overrun and leaves the cursor at the frame's end, so the rest of that message
// reads as nothing and the next frame stays on its boundary.
class SocketClient {
public:
    static constexpr int kBufferSize = 32768;
    static constexpr int kSendHeader = 4;

    // The single connection object, created on first use and reused for every connection.
    static SocketClient* create();
    // Tests start every case with a fresh object.
    static void destroyInstance();
    virtual ~SocketClient();

    // Connection.
    bool ConnectServer(const char* host, int port);
    bool IsOnConnect();
    bool IsConnect() const { return m_socket >= 0; }
    void CloseSocket();
    // Closes the connection, keeping why (GetLastError).
    void CloseSocketFor(const std::string& reason) { failWith(reason); }
    // Whole seconds of the engine's monotonic clock: what the 5 s connect limit is measured on.
    static long long GetSystemTicket();
    // Host names handed to the system resolver so far (literal addresses need none).
    long GetResolveAttempts() const { return m_resolveAttempts; }
    // Why the current connection attempt failed or the connection ended ("" while it stands, and
    // when it was closed by this side without a reason).
    const std::string& GetLastError() const { return m_lastError; }

    // Raw transfer.
    bool SendPack(const char* bytes, long count);
    long RecvPack(char* buffer, long size);

    // Receive buffer.
    long Recv();
    void ClearRecvBuffer();
    // Empties the buffer outright (the connection is being closed): nothing is kept or skipped.
    void ResetRecvBuffer();
    long GetReadLength() const;
    long GetAllReadLength() const { return m_recvIndex; }
    long GetHaveReadLength() const { return m_readIndex; }
    // Bytes that arrived through the last Recv() (0 when none).
    long GetLastReceivedCount() const { return m_lastReceived; }
    // Appends bytes after the unread ones as if the socket had delivered them (fuzzing, benchmarks
    // and codec tests). Returns how many were taken (the rest did not fit).
    long InjectRecvBytes(const void* bytes, long count);

    // Framing of the bytes at the read cursor: 1 a complete frame is waiting (its total size, header
    // included, in *frameSize and its header size in *headerSize), 0 not yet, -1 a length that no
    // frame can have (shorter than the type, or larger than the receive buffer).
    int PeekFrame(long* frameSize, long* headerSize) const;
    static int ParseFrameHeader(const unsigned char* p, long available, long* frameSize, long* headerSize);

    // The frame being dispatched: reads are bounded by its end.
    void BeginFrame(long frameEnd);
    void EndFrame();
    bool IsInFrame() const { return m_frameEnd >= 0; }
    bool IsFrameOverrun() const { return m_frameOverrun; }
    // Marks the frame as malformed (a count or index that cannot be right); further reads give zero.
    void MarkFrameOverrun();
    // True when `count` entries of at least `minBytes` each can still be in the frame. A count above
    // that marks the frame as overrun. Counts of 0 or less are always fine (nothing is read).
    bool CheckCount(long long count, long minBytes);
    // Unread bytes of the frame being dispatched (or of the buffer outside a dispatch).
    long RemainingInFrame() const;
    // The type of the frame being dispatched (set by the dispatcher once its header is read).
    void SetFrameType(int type) { m_frameType = type; }
    int GetFrameType() const { return m_frameType; }
    // Whether a reader has already logged that it dropped the frame being dispatched, so that the
    // dispatcher adds no second line.
    void NoteFrameDropped() { m_frameDropNoted = true; }
    bool IsFrameDropNoted() const { return m_frameDropNoted; }
    void SetReadIndex(long index) { m_readIndex = index; }
    const unsigned char* GetRecvBuffer() const { return m_recvBuffer; }

    // Typed readers.
    signed char ReadChar();
    unsigned char ReadUnsignedChar();
    bool ReadBoolean();
    short ReadShort();
    unsigned short ReadUnsignedShort();
    int ReadInt();
    unsigned int ReadUnsignedInt();
    long long ReadLongLong();
    int Read3CharToInt();
    const char* ReadData(long& length);
    const char* ReadString();

    // Send buffer.
    void ClearSendBuffer() {
        m_sendIndex = kSendHeader;
        m_sendOverflow = false;
    }
    long GetSendLength() const { return m_sendIndex >= 5 ? m_sendIndex - kSendHeader : 0; }
    long GetSendIndex() const { return m_sendIndex; }
    const unsigned char* GetSendBuffer() const { return m_sendBuffer; }
    // True once a writer ran out of room in the send buffer; the frame is then not sent.
    bool IsSendOverflow() const { return m_sendOverflow; }

    // Typed writers.
    void WriteChar(int v);
    void WriteUnsignedChar(unsigned v);
    void WriteBoolean(bool v);
    void WriteShort(int v);
    void WriteUnsignedShort(unsigned v);
    void WriteInt(int v);
    void WriteUnsignedInt(unsigned v);
    void WriteLongLong(long long v);
    void WriteData(const void* bytes, size_t n);
    void WriteString(const char* text);
    void WriteString(const std::string& text) { WriteData(text.data(), text.size()); }

    // Sequence values stamped into the next request header.
    void setM_recvMsg_Id(int v) { m_recvMsgId = v; }
    void setM_sendMsg_Id(int v) { m_sendMsgId = v; }
    int getM_recvMsg_Id() const { return m_recvMsgId; }
    int getM_sendMsg_Id() const { return m_sendMsgId; }
    // Low 16 bits of the server sequence's bit pattern shifted left by (client sequence + 8) mod 32.
    static uint16_t SequenceWord(int lastServerSeq, int clientSeq);
    // The length prefix of a block of n bytes: 2 bytes up to 0xFFFE, else FF FF and 4 bytes.
    static size_t EncodeBlockLength(size_t n, unsigned char out[6]);

    // Frames.
    bool SendCommand();
    bool SendCommandNoRecv();
    bool SendConnect();

    // What a sent request starts above the network layer (the lobby's request-wait indicator); the
    // screens install it at start-up. None: nothing is started.
    using RequestSentHook = void (*)();
    static void setRequestSentHook(RequestSentHook hook);
    // Whether a request may leave now (false while the screens show the reconnect tip: the
    // connection it waits for is not the one the request would go out on); installed by the
    // screens at start-up. None: every request may leave.
    using SendGate = bool (*)();
    static void setSendGate(SendGate gate);

    bool IsConnectPending() const { return m_connectPending; }

protected:
    SocketClient();

private:
    bool ensureSendRoom(size_t n);
    bool takeRead(long width, const unsigned char** out);
    long readLimit() const;
    void finishHeader();
    void resetSkip();
    long consumeSkip(long fromOffset, long count);
    void noteDiscardedTail();
    // Closes the connection, keeping why.
    void failWith(const std::string& reason);

    int m_socket = -1;
    bool m_connectPending = false;
    long long m_connectStart = 0;
    sockaddr_storage m_address{};
    socklen_t m_addressLen = 0;
    double m_lastResolve = -1e9;
    long m_resolveAttempts = 0;
    std::string m_lastError;

    unsigned char m_recvBuffer[kBufferSize];
    long m_recvIndex = 0;  // fill count
    long m_readIndex = 0;  // read cursor
    long m_lastReceived = 0;
    long m_frameEnd = -1;
    bool m_frameOverrun = false;
    int m_frameType = 0;
    bool m_frameDropNoted = false;

    // A frame cut off by ClearRecvBuffer: its remaining bytes are dropped as they arrive.
    unsigned char m_skipHeader[8];
    long m_skipHeaderLen = 0;
    long m_skipRemaining = 0;
    bool m_skipping = false;

    char m_stringBuffer[kBufferSize + 1];

    unsigned char m_sendBuffer[kBufferSize];
    long m_sendIndex = kSendHeader;
    bool m_sendOverflow = false;

    int m_recvMsgId = 0;
    int m_sendMsgId = 0;
};

// The readers and the framing run for every field of every frame: defined here so that they
// inline into the readers of the message types.
namespace socketclient_detail {
inline uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
}  // namespace socketclient_detail

inline long SocketClient::GetReadLength() const {
    if (m_recvIndex > 0 && m_readIndex < m_recvIndex) return m_recvIndex - m_readIndex;
    return 0;
}

inline int SocketClient::ParseFrameHeader(const unsigned char* p, long available, long* frameSize, long* headerSize) {
    using namespace socketclient_detail;
    if (available < 2) return 0;
    long L = le16(p);
    long hdr = 4;
    if (L == 0xFFFF) {
        if (available < 6) return 0;
        L = long(int32_t(le32(p + 2)));
        hdr = 8;
    }
    if (L < 3 || L > kBufferSize - hdr) return -1;
    if (frameSize) *frameSize = hdr + L;
    if (headerSize) *headerSize = hdr;
    return 1;
}

inline int SocketClient::PeekFrame(long* frameSize, long* headerSize) const {
    long avail = GetReadLength();
    long size = 0, hdr = 0;
    int r = ParseFrameHeader(m_recvBuffer + m_readIndex, avail, &size, &hdr);
    if (r <= 0) return r;
    if (size > avail) return 0;
    if (frameSize) *frameSize = size;
    if (headerSize) *headerSize = hdr;
    return 1;
}

inline void SocketClient::BeginFrame(long frameEnd) {
    m_frameEnd = frameEnd;
    m_frameOverrun = false;
    m_frameType = 0;
    m_frameDropNoted = false;
}

inline void SocketClient::EndFrame() { m_frameEnd = -1; }

inline long SocketClient::readLimit() const {
    // A frame never reaches past the bytes received.
    if (m_frameEnd >= 0) return m_frameEnd < m_recvIndex ? m_frameEnd : (m_recvIndex > 0 ? m_recvIndex : 0);
    return m_recvIndex > 0 ? m_recvIndex : 0;
}

inline bool SocketClient::takeRead(long width, const unsigned char** out) {
    long limit = readLimit();
    if (m_frameOverrun || m_readIndex + width > limit) {
        MarkFrameOverrun();
        return false;
    }
    *out = m_recvBuffer + m_readIndex;
    m_readIndex += width;
    return true;
}

inline signed char SocketClient::ReadChar() {
    const unsigned char* p;
    return takeRead(1, &p) ? static_cast<signed char>(p[0]) : 0;
}

inline unsigned char SocketClient::ReadUnsignedChar() {
    const unsigned char* p;
    return takeRead(1, &p) ? p[0] : 0;
}

inline bool SocketClient::ReadBoolean() {
    const unsigned char* p;
    return takeRead(1, &p) ? p[0] != 0 : false;
}

inline short SocketClient::ReadShort() {
    const unsigned char* p;
    return takeRead(2, &p) ? short(int16_t(socketclient_detail::le16(p))) : 0;
}

inline unsigned short SocketClient::ReadUnsignedShort() {
    const unsigned char* p;
    return takeRead(2, &p) ? socketclient_detail::le16(p) : 0;
}

inline int SocketClient::ReadInt() {
    const unsigned char* p;
    return takeRead(4, &p) ? int(int32_t(socketclient_detail::le32(p))) : 0;
}

inline unsigned int SocketClient::ReadUnsignedInt() {
    const unsigned char* p;
    return takeRead(4, &p) ? socketclient_detail::le32(p) : 0;
}

inline long long SocketClient::ReadLongLong() {
    const unsigned char* p;
    if (!takeRead(8, &p)) return 0;
    uint64_t v = uint64_t(socketclient_detail::le32(p)) | (uint64_t(socketclient_detail::le32(p + 4)) << 32);
    return (long long)(int64_t(v));
}

inline int SocketClient::Read3CharToInt() {
    const unsigned char* p;
    if (!takeRead(3, &p)) return 0;
    return int(int8_t(p[0])) * 65536 + int(int8_t(p[1])) * 256 + int(int8_t(p[2]));
}

// Linger on with 0 s, address reuse and no-delay; with `flag` also the non-blocking mode.
void SetSocketLingerOFF(int descriptor, bool flag);
