/*
 * Computes chip counts, chip choice, win multiples and display texts from plain numbers, keeping
 * no state between calls. Amounts are 64-bit and are clamped before they are narrowed or
 * multiplied. A loss travels as a negative multiple from areaMultiple, and areaResultText picks
 * its wording from that sign. The gold texts come from GlobalTool and are recoded here for the
 * digit atlas.
 */
#include "Control/Data/BaiRenRules.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include "BaseCore/ZQBTools/GlobalTool.h"
#include "Control/ZQConstants.h"

namespace bairen {

int chipCount(long long amount, int slot, int inSlot) {
    if (amount > 0) {
        // The integer division drops anything below 100, so amounts 1 to 99 lay no chips. An
        // amount of 5000 gives x = 50: 3 * 3 = 9 chips in slot 0, but 7 in slot 4.
        const double x = double(amount / 100);
        // pow, not cbrt: the truncation of 64^(1/3) to 3 is what the table has always shown.
        const long long n = slot < 4 ? 3 * (long long)std::pow(x, 1.0 / 3) : (long long)std::pow(x, 0.5);
        return int(std::min<long long>(n, 80));
    }
    if (inSlot <= 0) return 0;
    // Copies of a pile: |amount| times what lies there, bounded before it can overflow.
    const long long times = amount == std::numeric_limits<long long>::min() ? kSlotCap : -amount;
    if (times >= kSlotCap) return kSlotCap;
    // Here times is below 500, so the product with an int fits; amount -3 with 20 chips lying
    // there gives 60.
    return int(std::min<long long>(times * inSlot, kSlotCap));
}

int burstCount(long long amount) {
    if (amount <= 0) return 0;
    if (amount <= 9) return int(amount);
    // Amounts 10 to 99 give 20, 2500 gives 5 + 20 = 25, and the most is 60.
    return int(std::min<long long>((long long)std::sqrt(double(amount / 100)), 40)) + 20;
}

ChipChoice chooseChip(const std::vector<int>& offered, long long gold, int current) {
    ChipChoice out;
    const long long unit = gold / 7;
    if (current > 0 && unit / current <= 0) current = 0;
    for (size_t i = 0; i < offered.size(); ++i) {
        const int v = offered[i];
        const long long n = v > 0 ? unit / v : 0;
        // Pushed before the skip below, so enabled keeps one entry per offered value. With gold
        // 5000 and values 10, 100, 1000, unit is 714 and the counts are 71, 7 and 0: 100 is chosen
        // and 1000 is disabled.
        out.enabled.push_back(n > 0);
        if (n <= 0) continue;
        if (current == 0 && (n <= 9 || i + 1 == offered.size())) current = v;
    }
    out.chosen = current;
    return out;
}

int areaMultiple(int bankerScore, int bankerMultiple, int areaScore, int ownMultiple) {
    return bankerScore >= areaScore ? -bankerMultiple : ownMultiple;
}

std::string areaResultText(long long myBets, int multiple) {
    const long long m = std::llabs((long long)multiple);
    // Dividing the limit by m tests for overflow before multiplying; the 1 stands in for a zero
    // multiple, which would otherwise divide by zero.
    const long long won = myBets > std::numeric_limits<long long>::max() / (m ? m : 1) ? std::numeric_limits<long long>::max()
                                                                                       : myBets * m;
    char buf[96];
    std::snprintf(buf, sizeof buf, multiple < 1 ? kBaiRenLostFormat : kBaiRenWonFormat, int(m), GlobalTool::formatGoldNum(won).c_str());
    return buf;
}

std::string getBaifenbi(int value) {
    char buf[32];
    if (value % 100 <= 0)
        std::snprintf(buf, sizeof buf, "%d%%", value / 100);
    else if (value % 10 <= 0)
        std::snprintf(buf, sizeof buf, "%.1f%%", double(float(value) / 100.0f));
    else
        std::snprintf(buf, sizeof buf, "%.2f%%", double(float(value) / 100.0f));
    return buf;
}

std::string atlasDigits(const std::string& text) {
    std::string out = text;
    replaceAll(out, ".", ":");
    replaceAll(out, "万", ";");
    replaceAll(out, "亿", "<");
    return out;
}

std::vector<std::string> settlementGlyphs(long long amount) {
    // Negating as unsigned is defined even for the most negative value. The sign is dropped here,
    // so the glyphs show the magnitude alone.
    const unsigned long long mag = amount < 0 ? 0ull - (unsigned long long)amount : (unsigned long long)amount;
    // The most negative amount has no positive twin: it shows as the largest one.
    const long long shown = mag > (unsigned long long)std::numeric_limits<long long>::max()
                                ? std::numeric_limits<long long>::max()
                                : (long long)mag;
    const std::string glyphs = "=" + atlasDigits(GlobalTool::formatGoldNum(shown));
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = glyphs.find(':', start)) != std::string::npos; start = at + 1)
        parts.push_back(glyphs.substr(start, at - start));
    parts.push_back(glyphs.substr(start));
    return parts;
}

bool isCardByte(int byte) { return byte >= 1 && byte <= 54; }

std::string& replaceAll(std::string& text, const std::string& pattern, const std::string& replacement) {
    if (pattern.empty()) return text;
    // Resuming behind the inserted text keeps a replacement that contains the pattern from looping
    // forever.
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size()))
        text.replace(at, pattern.size(), replacement);
    return text;
}


}  // namespace bairen
