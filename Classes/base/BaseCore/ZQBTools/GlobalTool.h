#pragma once
#include <string>

// Short gold texts for the narrow labels of the hundred-player table.
class GlobalTool {
public:
    virtual ~GlobalTool() = default;
    // At most four significant digits, cut and never rounded, then 万 or 亿: 15678 -> "1.567万",
    // 123456789 -> "1.234亿", 9999 -> "9999"; a negative amount keeps its "-" in front.
    static std::string formatGoldNum(long long amount);
};
