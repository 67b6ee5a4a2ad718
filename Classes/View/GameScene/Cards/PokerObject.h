#pragma once

// The wildcard rank of the hand being played: 0 when the hand has none.
int setLaiziNumber(int rank);
int getLaiziNumber();

// One card of the card table: suit in the high nibble (bit 3 set while the card acts as the
// wildcard), rank in the low nibble, and the byte it was built from.
class PokerObject {
public:
    PokerObject(int byte, bool markWildcard);
    virtual ~PokerObject() = default;

    unsigned char getPokerColor() const { return m_suit; }
    unsigned char getPokerNum() const { return m_rank; }
    unsigned char getPokerValue() const { return m_value; }
    void changColorToLaizi() { m_suit |= 8; }
    bool getLaiziStatue() const { return m_rank == getLaiziNumber(); }

private:
    unsigned char m_suit = 0;
    unsigned char m_rank = 0;
    unsigned char m_value = 0;
};
