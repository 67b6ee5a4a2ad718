#pragma once

#include <algorithm>

// Rank of the current hand's wildcard card, 0 when the room has none. Written by the table flow
// when a hand starts, resumes or is reset; a value outside 0..15 is refused and clears it.
void setLaiziNumber(int rank);
extern int sg_laiziNum;  // written only by setLaiziNumber
inline int getLaiziNumber() { return sg_laiziNum; }
// The stored rank when wildcards are on, else 0 (then no card counts as a wildcard). Asked by
// every classification, so it is inline.
inline int getLaiziNumberPlus(bool wildcardsOn) { return wildcardsOn ? sg_laiziNum : 0; }

// One card of the landlord table. The byte holds the rank in the low nibble (1..13 for 3..2,
// 14 small joker, 15 big joker) and the suit in the high nibble (1 diamond .. 4 spade, 5 joker).
// A card acting as the wildcard carries bit 3 in its suit; its value byte never does.
class PokerObject {
public:
    PokerObject(int byte, bool markWildcard);
    virtual ~PokerObject();

    int getPokerColor() const { return m_color; }
    int getPokerNum() const { return m_num; }
    int getPokerValue() const { return m_value; }

    void changColorToLaizi() {
        m_color = static_cast<unsigned char>(m_color | 8);
        setKeys();
    }
    bool getLaiziStatue() const;

    // The card's place in the ascending order of the rules: rank, then the higher suit first.
    // The descending order's key is this one with the rank bits flipped (key ^ 0xF0).
    int getOrderKey() const { return m_orderKey; }
    // The same order in a 64-bit mask: four places per rank (rank * 4 + place), the place from the
    // suit alone, so marked and unmarked suits share places. It orders a list only when no two of
    // its cards share a place and no rank holds both marked and unmarked cards; getRankSideBit is
    // bit rank of the unmarked (low 16) or marked (high 16) half, to tell the latter.
    int getMaskPlace() const { return m_maskPlace; }
    unsigned getRankSideBit() const { return m_rankSideBit; }

private:
    void setKeys() {
        const int low = 15 - m_color;
        m_orderKey = static_cast<unsigned char>((m_num << 4) | low);
        // Within either half the place rises with the key's low nibble, so it never reverses two cards.
        const int place = std::min(std::max((low & 7) - 3, 0), 3);
        m_maskPlace = static_cast<unsigned char>(m_num * 4 + place);
        m_rankSideBit = 1u << (m_num + ((m_color & 8) << 1));
    }

    unsigned char m_color;
    unsigned char m_num;
    unsigned char m_value;
    unsigned char m_orderKey;
    unsigned char m_maskPlace;
    unsigned m_rankSideBit;
};
