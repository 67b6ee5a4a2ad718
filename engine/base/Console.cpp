#include "base/Console.h"
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>

namespace eng {

namespace {
ConsoleSink g_sink;

// One pass into `out`, reusing its capacity: measuring first with a null buffer costs as much
// as the formatting itself, and most lines fit the room kept from earlier ones.
void vformatInto(std::string& out, const char* format, va_list args) {
    if (out.capacity() < 255) out.reserve(255);
    out.resize(out.capacity());
    va_list copy;
    va_copy(copy, args);
    int n = vsnprintf(&out[0], out.size() + 1, format, copy);
    va_end(copy);
    if (n <= 0) {
        out.clear();
        return;
    }
    if (size_t(n) > out.size()) {
        out.resize(size_t(n));
        vsnprintf(&out[0], out.size() + 1, format, args);
    }
    out.resize(size_t(n));
}

// The conversions console lines use (%d %i %u %x %X %s %c %%, with h, l, ll, z, j or t), written
// into a fixed buffer without the general formatter. False for anything else (flags, widths,
// precisions, floating point) or a line longer than the buffer: vsnprintf then writes it.
class LineWriter {
public:
    // Copies up to the next '%' or the format's end, eight bytes a step while eight remain (the
    // format's length is known, so nothing is read past it): most of a line is its literal text.
    bool literal(const char*& f, const char* end) {
        char* at = m_at;
        for (;;) {
            if (end - f >= 8 && kEnd - at >= 8) {
                uint64_t word;
                std::memcpy(&word, f, 8);
                std::memcpy(at, &word, 8);  // only the bytes before a '%' count
                uint64_t x = word ^ 0x2525252525252525ull;
                uint64_t percent = (x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull;
                if (percent) {
                    // The lowest marked byte is the first '%' (little-endian).
                    unsigned n = unsigned(__builtin_ctzll(percent)) / 8;
                    f += n;
                    at += n;
                    break;
                }
                f += 8;
                at += 8;
                continue;
            }
            if (f == end || *f == '%') break;
            if (at == kEnd) return false;
            *at++ = *f++;
        }
        m_at = at;
        return true;
    }
    bool text(const char* t) {
        char* at = m_at;
        for (; *t; ++t) {
            if (at == kEnd) return false;
            *at++ = *t;
        }
        m_at = at;
        return true;
    }
    bool put(char c) {
        if (m_at == kEnd) return false;
        *m_at++ = c;
        return true;
    }
    template <unsigned Base, class U>
    bool number(U v, bool negative, bool upper) {
        const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
        char buffer[24];
        char* end = buffer + sizeof buffer;
        char* p = end;
        do {
            *--p = digits[v % Base];
            v /= Base;
        } while (v != 0);
        if (negative) *--p = '-';
        if (end - p > kEnd - m_at) return false;
        while (p != end) *m_at++ = *p++;
        return true;
    }
    template <class S>
    bool decimal(S v) {
        using U = typename std::make_unsigned<S>::type;
        return v < 0 ? number<10>(U(0) - U(v), true, false) : number<10>(U(v), false, false);
    }
    template <class U>
    bool unsignedValue(U v, char conversion) {
        if (conversion == 'u') return number<10>(v, false, false);
        return number<16>(v, false, conversion == 'X');
    }
    const char* data() const { return m_buffer; }
    size_t size() const { return size_t(m_at - m_buffer); }

private:
    static constexpr size_t kSize = 1024;
    char m_buffer[kSize];
    char* m_at = m_buffer;
    char* const kEnd = m_buffer + kSize;
};

bool fastFormat(LineWriter& out, const char* f, va_list args) {
    const char* end = f + std::strlen(f);
    for (;;) {
        if (!out.literal(f, end)) return false;
        if (!*f) return true;
        ++f;
        int shorts = 0;  // 1 short, 2 char: passed as int, written narrowed
        while (*f == 'h' && shorts < 3) ++f, ++shorts;
        if (shorts > 2) return false;
        int longs = 0;  // 1 long, 2 long long, 3 size_t, 4 intmax_t, 5 ptrdiff_t
        if (shorts == 0 && *f == 'l') {
            ++f;
            longs = 1;
            if (*f == 'l') {
                ++f;
                longs = 2;
            }
        } else if (shorts == 0 && *f == 'z') {
            ++f;
            longs = 3;
        } else if (shorts == 0 && *f == 'j') {
            ++f;
            longs = 4;
        } else if (shorts == 0 && *f == 't') {
            ++f;
            longs = 5;
        }
        char c = *f++;
        bool ok = true;
        if (shorts && c != 'd' && c != 'i' && c != 'u' && c != 'x' && c != 'X') return false;
        switch (c) {
            case '%':
                ok = !longs && out.put('%');
                break;
            case 'd':
            case 'i':
                switch (longs) {
                    case 0: {
                        int v = va_arg(args, int);
                        ok = out.decimal(shorts == 1 ? int(short(v)) : shorts == 2 ? int((signed char)v) : v);
                        break;
                    }
                    case 1: ok = out.decimal(va_arg(args, long)); break;
                    case 2: ok = out.decimal(va_arg(args, long long)); break;
                    case 3: ok = out.decimal((long long)va_arg(args, size_t)); break;
                    case 4: ok = out.decimal(va_arg(args, intmax_t)); break;
                    default: ok = out.decimal(va_arg(args, ptrdiff_t)); break;
                }
                break;
            case 'u':
            case 'x':
            case 'X':
                switch (longs) {
                    case 0: {
                        unsigned v = va_arg(args, unsigned);
                        if (shorts) v &= shorts == 1 ? 0xFFFFu : 0xFFu;
                        ok = out.unsignedValue(v, c);
                        break;
                    }
                    case 1: ok = out.unsignedValue(va_arg(args, unsigned long), c); break;
                    case 2: ok = out.unsignedValue(va_arg(args, unsigned long long), c); break;
                    case 3: ok = out.unsignedValue(va_arg(args, size_t), c); break;
                    case 4: ok = out.unsignedValue(va_arg(args, uintmax_t), c); break;
                    default: ok = out.unsignedValue((unsigned long long)va_arg(args, ptrdiff_t), c); break;
                }
                break;
            case 's': {
                if (longs) return false;
                const char* text = va_arg(args, const char*);
                ok = out.text(text ? text : "(null)");
                break;
            }
            case 'c':
                ok = !longs && out.put(char(va_arg(args, int)));
                break;
            default:
                return false;
        }
        if (!ok) return false;
    }
}

std::string vformat(const char* format, va_list args) {
    std::string out;
    vformatInto(out, format, args);
    return out;
}

void emit(const std::string& line) {
    if (g_sink)
        g_sink(line);
    else
        fprintf(stderr, "%s\n", line.c_str());
}

// The line being written; a sink that writes a console line itself gets a buffer of its own.
thread_local std::string t_line;
thread_local int t_depth = 0;

void emitFormatted(const char* format, va_list args) {
    if (t_depth > 0) {
        emit(vformat(format, args));
        return;
    }
    ++t_depth;
    LineWriter writer;
    va_list copy;
    va_copy(copy, args);
    bool done = fastFormat(writer, format, copy);
    va_end(copy);
    if (done)
        t_line.assign(writer.data(), writer.size());
    else
        vformatInto(t_line, format, args);
    emit(t_line);
    --t_depth;
}
}  // namespace

void setConsoleSink(ConsoleSink sink) { g_sink = std::move(sink); }

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emitFormatted(format, args);
    va_end(args);
}

void platformLog(LogPriority priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    static const char kLetters[] = "??VDIWE";
    int p = int(priority);
    char letter = (p >= 2 && p <= 6) ? kLetters[p] : '?';
    emit(std::string(1, letter) + "/" + (tag ? tag : "") + ": " + text);
}

std::string stringFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string out = vformat(format, args);
    va_end(args);
    return out;
}

}  // namespace eng
