#pragma once
#include "2d/Node.h"

class PokerHands;

// A place on the table that receives a hand each round (the banker, or one of the four areas): it
// owns the hand, flies each dealt card in and turns the hand over a while after its last card.
class BaiRenBasePokers : public eng::Node {
public:
    ~BaiRenBasePokers() override;
    virtual void showPokersAffter(eng::Node* node) = 0;

    // Replaces the hand by a new one of the card bytes; the hand stands in this node's parent.
    void initPokerHands(const unsigned char* bytes, int count, unsigned short type, int score, int multiple,
                        const float* spacing);
    // Card `index` of the hand flies from `from` (parent coordinates) to its place.
    void runDistributeCardAction(const eng::Vec2& from, int index);
    void clear();
    void showPokersForAll(eng::Node* node);

    virtual PokerHands* getPokerHands() const { return m_hand; }
    virtual eng::Vec2 getPokerPoint() const { return m_pokerPoint; }
    virtual void setPokerPoint(const eng::Vec2& p) { m_pokerPoint = p; }
    virtual int getSeatIndex() const { return m_seatIndex; }
    virtual void setSeatIndex(int seat) { m_seatIndex = seat; }

protected:
    void affterAction(eng::Node* card, int index);

    PokerHands* m_hand = nullptr;  // retained
    int m_seatIndex = 0;
    eng::Vec2 m_pokerPoint;
};
