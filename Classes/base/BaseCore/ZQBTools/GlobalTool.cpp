#include "BaseCore/ZQBTools/GlobalTool.h"
#include <cstdio>

std::string GlobalTool::formatGoldNum(long long amount) {
    const bool negative = amount < 0;
    // The magnitude as unsigned, so the most negative amount has one too.
    const unsigned long long b = negative ? 0ull - static_cast<unsigned long long>(amount)
                                          : static_cast<unsigned long long>(amount);
    char buf[64];
    std::string text;
    const char* unit = "";
    if (b < 10000ull) {
        std::snprintf(buf, sizeof buf, "%llu", b);
        text = buf;
    } else {
        const bool wan = b <= 99999999ull;
        unit = wan ? "万" : "亿";
        std::snprintf(buf, sizeof buf, "%.10lf", double(b) / (wan ? 10000.0 : 100000000.0));
        text = buf;
        const size_t dot = text.find('.');
        if (dot == 4)
            text = text.substr(0, 4);
        else if (dot != std::string::npos && dot < 4)
            text = text.substr(0, 5);
        const size_t cut = text.find('.');
        if (cut != std::string::npos && text.size() - cut - 1 <= 3) {
            // Trailing zeros of a short fraction go, and a dot left bare with them.
            while (!text.empty() && text.back() == '0') text.pop_back();
            if (!text.empty() && text.back() == '.') text.pop_back();
        }
    }
    return (negative ? "-" : "") + text + unit;
}
