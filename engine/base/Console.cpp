#include "base/Console.h"
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace eng {

namespace {
ConsoleSink g_sink;

std::string vformat(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return std::string();
    std::string out(size_t(n) + 1, '\0');
    vsnprintf(&out[0], out.size(), format, args);
    out.resize(size_t(n));
    return out;
}

void emit(const std::string& line) {
    if (g_sink)
        g_sink(line);
    else
        fprintf(stderr, "%s\n", line.c_str());
}
}  // namespace

void setConsoleSink(ConsoleSink sink) { g_sink = std::move(sink); }

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = vformat(format, args);
    va_end(args);
    emit(line);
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
