/*
 * Computes the 16-byte MD5 digest of a byte range and converts digests to and from hex text.
 * GenerateMD5 runs three stages on a local context: md5_starts sets the chaining state, md5_update
 * feeds whole 64-byte blocks to md5_process and keeps the remainder in the context's buffer, and
 * md5_finish pads and writes the result. The stages must run in that order, while md5_update may
 * be called repeatedly to digest a message in pieces.
 */
#include "BaseCore/ZQBTools/MD5.h"
#include <cstdio>
#include <cstring>

namespace {

// Assembles the word low byte first by shifts, so the result doesn't depend on the machine's byte
// order: bytes 01 02 00 00 read as 0x0201, or 513.
uint32_t getU32(const unsigned char* b) {
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

void putU32(uint32_t n, unsigned char* b) {
    b[0] = (unsigned char)(n);
    b[1] = (unsigned char)(n >> 8);
    b[2] = (unsigned char)(n >> 16);
    b[3] = (unsigned char)(n >> 24);
}

// n must stay within 1 to 31, since n = 0 would shift right by 32, which is undefined; the amounts
// in S run from 4 to 23.
uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

const unsigned char kPadding[64] = {0x80};

}  // namespace

MD5::MD5() { memset(m_data, 0, sizeof m_data); }

MD5::MD5(const std::string& hex) {
    memset(m_data, 0, sizeof m_data);
    if (hex.empty()) return;
    for (size_t i = 0; i < 16 && 2 * i + 1 < hex.size(); ++i) {
        char pair[3] = {hex[2 * i], hex[2 * i + 1], 0};
        m_data[i] = (unsigned char)_httoi(pair);
    }
}

int MD5::_httoi(const char* value) {
    if (!value) return 0;
    const char* p = value;
    if (p[0] == '0' && (p[1] == 'X' || p[1] == 'x')) p += 2;
    int result = 0;
    for (; *p; ++p) {
        int d;
        if (*p >= '0' && *p <= '9')
            d = *p - '0';
        else if (*p >= 'a' && *p <= 'f')
            d = *p - 'a' + 10;
        else
            break;
        result = result * 16 + d;
    }
    return result;
}

void MD5::md5_starts(md5_context* ctx) {
    ctx->total[0] = ctx->total[1] = 0;
    ctx->state[0] = 0x67452301;
    ctx->state[1] = 0xEFCDAB89;
    ctx->state[2] = 0x98BADCFE;
    ctx->state[3] = 0x10325476;
}

void MD5::md5_process(md5_context* ctx, const unsigned char data[64]) {
    uint32_t X[16];
    for (int i = 0; i < 16; ++i) X[i] = getU32(data + 4 * i);
    uint32_t A = ctx->state[0], B = ctx->state[1], C = ctx->state[2], D = ctx->state[3];

    static const uint32_t K[64] = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
    static const int S[64] = {7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
                              14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
                              4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        if (i < 16) {
            f = (B & C) | (~B & D);
            g = i;
        } else if (i < 32) {
            f = (D & B) | (~D & C);
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = B ^ C ^ D;
            g = (3 * i + 5) % 16;
        } else {
            f = C ^ (B | ~D);
            g = (7 * i) % 16;
        }
        // The order matters: D and C take their neighbours' old values before B changes, and the
        // sum for B still needs the old A, which is why the old D waits in tmp.
        uint32_t tmp = D;
        D = C;
        C = B;
        B = B + rotl(A + f + K[i] + X[g], S[i]);
        A = tmp;
    }
    ctx->state[0] += A;
    ctx->state[1] += B;
    ctx->state[2] += C;
    ctx->state[3] += D;
}

void MD5::md5_update(md5_context* ctx, const unsigned char* input, uint32_t length) {
    if (!length) return;
    uint32_t left = ctx->total[0] & 0x3F;
    uint32_t fill = 64 - left;
    ctx->total[0] += length;
    // An unsigned sum smaller than the addend has wrapped, so the carry goes to the high word of
    // the 64-bit byte count.
    if (ctx->total[0] < length) ctx->total[1]++;
    // With 60 bytes held and 10 arriving, 4 complete the block and the other 6 start the next one;
    // an input too short to complete it is only appended.
    if (left && length >= fill) {
        memcpy(ctx->buffer + left, input, fill);
        md5_process(ctx, ctx->buffer);
        length -= fill;
        input += fill;
        left = 0;
    }
    while (length >= 64) {
        md5_process(ctx, input);
        length -= 64;
        input += 64;
    }
    if (length) memcpy(ctx->buffer + left, input, length);
}

void MD5::md5_finish(md5_context* ctx, unsigned char digest[16]) {
    // The bit length is taken before padding, because the md5_update calls below also advance
    // total.
    uint32_t high = (ctx->total[0] >> 29) | (ctx->total[1] << 3);
    uint32_t low = ctx->total[0] << 3;
    unsigned char msglen[8];
    putU32(low, msglen);
    putU32(high, msglen + 4);
    uint32_t last = ctx->total[0] & 0x3F;
    // Leaves 8 bytes of the last block for the length: 3 held bytes get 53 of padding, while 60
    // get 60 and spill into another block, 120 + 8 = 128.
    uint32_t padn = last < 56 ? 56 - last : 120 - last;
    md5_update(ctx, kPadding, padn);
    md5_update(ctx, msglen, 8);
    for (int i = 0; i < 4; ++i) putU32(ctx->state[i], digest + 4 * i);
}

void MD5::GenerateMD5(const unsigned char* bytes, int length) {
    md5_context ctx;
    md5_starts(&ctx);
    // Null or non-positive input gives the digest of an empty message, not the zero digest.
    if (bytes && length > 0) md5_update(&ctx, bytes, uint32_t(length));
    md5_finish(&ctx, m_data);
}

std::string MD5::ToString() const {
    char buf[33];
    for (int i = 0; i < 16; ++i) snprintf(buf + 2 * i, 3, "%02x", m_data[i]);
    return std::string(buf, 32);
}

bool MD5::operator==(const MD5& other) const { return memcmp(m_data, other.m_data, 16) == 0; }

MD5 MD5::operator+(const MD5& other) const {
    MD5 out;
    for (int i = 0; i < 16; ++i) out.m_data[i] = m_data[i] ^ other.m_data[i];
    return out;
}
