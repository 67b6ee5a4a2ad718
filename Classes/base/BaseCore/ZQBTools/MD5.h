#pragma once
#include <cstdint>
#include <string>

// The RFC 1321 message digest.
struct md5_context {
    uint32_t total[2];
    uint32_t state[4];
    unsigned char buffer[64];
};

class MD5 {
public:
    MD5();
    // A digest from its 32 hex digits; an empty text gives the zero digest.
    explicit MD5(const std::string& hex);
    virtual ~MD5() = default;

    // Digests the bytes and keeps the 16-byte result.
    void GenerateMD5(const unsigned char* bytes, int length);
    // 32 lower-case hex digits.
    std::string ToString() const;

    bool operator==(const MD5& other) const;
    // Byte-wise exclusive or of two digests.
    MD5 operator+(const MD5& other) const;

    const unsigned char* digest() const { return m_data; }

    static void md5_starts(md5_context* ctx);
    static void md5_update(md5_context* ctx, const unsigned char* input, uint32_t length);
    static void md5_finish(md5_context* ctx, unsigned char digest[16]);

private:
    static void md5_process(md5_context* ctx, const unsigned char data[64]);
    // Reads the hex digits 0-9 and a-f after an optional "0X", up to the first other character.
    static int _httoi(const char* value);

    unsigned char m_data[16];
};
