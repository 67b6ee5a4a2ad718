#pragma once

// Rank of the current hand's wildcard card, 0 when the room has none. Written by the table flow
// when a hand starts, resumes or is reset; a value outside 0..15 is refused and clears it.
void setLaiziNumber(int rank);
int getLaiziNumber();
// The stored rank when wildcards are on, else 0 (then no card counts as a wildcard).
int getLaiziNumberPlus(bool wildcardsOn);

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
        m_orderKey = orderKeyOf(m_num, m_color);
    }
    bool getLaiziStatue() const;

    // The card's place in the ascending order of the rules: rank, then the higher suit first.
    // The descending order's key is this one with the rank bits flipped (key ^ 0xF0).
    int getOrderKey() const { return m_orderKey; }

private:
    static unsigned char orderKeyOf(int num, int color) {
        return static_cast<unsigned char>((num << 4) | (15 - color));
    }

    unsigned char m_color;
    unsigned char m_num;
    unsigned char m_value;
    unsigned char m_orderKey;
};
