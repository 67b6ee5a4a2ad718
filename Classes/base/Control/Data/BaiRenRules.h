#pragma once
#include <string>
#include <vector>

// The hundred-player table's arithmetic, free of nodes: what the chip layer, the own bar, the areas,
// the jackpot and the settlement compute before they show anything.
namespace bairen {

constexpr int kChipSlots = 8;
constexpr int kSlotCap = 500;
// Below this much gold a touch on an area asks for the quick-charge menu instead of betting.
constexpr long long kLeastGoldToBet = 700;
// The results history keeps the newest rounds its panel can show; the server sends far fewer.
constexpr int kMaxTrendRows = 64;

// The chips a new pile of `amount` lays into `slot` (0 to 3 the areas, 4 to 7 the own bets), with
// `inSlot` chips already there: for an amount above 0 three times the whole cube root (slots 0 to 3)
// or the whole square root (4 to 7) of amount / 100, at most 80; otherwise -amount times the chips
// already there, at most 500.
int chipCount(long long amount, int slot, int inSlot);
// The chips of a short burst (not kept in a slot).
int burstCount(long long amount);

// The chip buttons against the own gold: which values are affordable, and which one is chosen.
struct ChipChoice {
    int chosen = 0;  // 0 none
    std::vector<bool> enabled;
};
// A refresh of the chip row: a chip is affordable while gold / 7 holds it once; a chosen chip stays
// while affordable, otherwise the first value held 1 to 9 times is chosen, or else the last value.
ChipChoice chooseChip(const std::vector<int>& offered, long long gold, int current);

// The multiple an area keeps after the comparison with the banker: the banker wins ties, and an
// area that loses takes the banker's multiple negated.
int areaMultiple(int bankerScore, int bankerMultiple, int areaScore, int ownMultiple);

// The result line of an area once its hand is turned: "x3  +3.6万", "x2  -2.4万".
std::string areaResultText(long long myBets, int multiple);

// The payout ratio of the jackpot from hundredths of a percent: 1250 -> "12.5%".
std::string getBaifenbi(int value);

// A gold text in the digit atlas of the table: "." as ":", 万 as ";", 亿 as "<".
std::string atlasDigits(const std::string& text);
// The settlement's amount as the glyph strings of its labels: "=1", then "23;" for 1.23万.
std::vector<std::string> settlementGlyphs(long long amount);

// A card byte of the mode, 1 to 54; any other byte is no card.
bool isCardByte(int byte);

// Replaces every occurrence of `pattern` in `text`, never searching the inserted text again; an
// empty pattern changes nothing.
std::string& replaceAll(std::string& text, const std::string& pattern, const std::string& replacement);

}  // namespace bairen
