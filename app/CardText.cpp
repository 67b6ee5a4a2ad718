/*
 * Converts between rank numbers, typed names and printed card text through one table, so what
 * rankName prints for ranks 1 to 15 rankOfName reads back. The list functions build on cardName,
 * which adds the wildcard star.
 */
#include "CardText.h"
#include <cctype>
#include "View/GameScene/Cards/CardSprite.h"
#include "View/GameScene/Cards/PokerObject.h"

namespace cardtext {

namespace {

const char* const kRanks[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2", "jb", "jr"};

}  // namespace

// The table starts at 0 and ranks at 1: rank 8 reads entry 7, "10".
std::string rankName(int rank) { return rank >= 1 && rank <= 15 ? kRanks[rank - 1] : "?"; }

int rankOfName(const std::string& text) {
    std::string t;
    for (char c : text) t += char(std::tolower(static_cast<unsigned char>(c)));
    // Only one star is dropped: "10*" gives 8, while "*" alone leaves an empty text that matches
    // no rank and gives 0.
    if (!t.empty() && t.back() == '*') t.pop_back();
    for (int r = 1; r <= 15; ++r) {
        std::string name;
        for (const char* p = kRanks[r - 1]; *p; ++p) name += char(std::tolower(static_cast<unsigned char>(*p)));
        if (t == name) return r;
    }
    return 0;
}

bool showsWildcard(const PokerObject& card) {
    // Bit 8 of the suit value counts only while the wildcard number is not 0.
    return card.getLaiziStatue() || (getLaiziNumber() != 0 && (card.getPokerColor() & 8));
}

std::string cardName(const PokerObject& card) { return rankName(card.getPokerNum()) + (showsWildcard(card) ? "*" : ""); }

std::string suitSymbol(const PokerObject& card) {
    // The low three bits hold the suit without the wildcard bit: 11 is 8 + 3 and still shows a
    // heart.
    switch (card.getPokerColor() & 7) {
        case 1:
            return "\u2666";
        case 2:
            return "\u2663";
        case 3:
            return "\u2665";
        case 4:
            return "\u2660";
        default:
            return "";
    }
}

std::string names(const std::vector<const PokerObject*>& cards) {
    std::string out;
    for (const PokerObject* c : cards) {
        if (!c) continue;
        if (!out.empty()) out += ' ';
        out += cardName(*c);
    }
    return out;
}

// Null sprites are dropped here, null cards in the overload above.
std::string names(const std::vector<CardSprite*>& cards) {
    std::vector<const PokerObject*> pokers;
    for (CardSprite* c : cards)
        if (c) pokers.push_back(c->getPoker());
    return names(pokers);
}

}  // namespace cardtext
