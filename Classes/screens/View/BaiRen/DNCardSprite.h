#pragma once
#include "2d/Node.h"
#include "base/Ref.h"

class DNPokerObject;

// Card size codes: 10 full size, 11 0.8, 12 0.5, 13 0.6 (the table's hands).
enum dn_card_size { kCardSize10 = 10, kCardSize11 = 11, kCardSize12 = 12, kCardSize13 = 13 };

// One card picture of the hundred-player table: the face (tag 100, with the ranks 103 and 104 and
// the suit 105) and the back (tag 101), both hidden until dealt or turned.
class DNCardSprite : public eng::Node {
public:
    enum { kFaceTag = 100, kBackTag = 101, kRankTag = 103, kRankTurnedTag = 104, kSuitTag = 105 };

    static DNCardSprite* create(DNPokerObject* card, int size = kCardSize10);
    bool init(DNPokerObject* card, int size);

    // Face up: at once for 0, else the back turns away and the face in.
    void startTurnCard(float duration);
    eng::Size getCardSize() const { return m_cardSize; }
    void setAnchorPoint(const eng::Vec2& p) override;

    DNPokerObject* getPoker() const { return m_poker.get(); }
    float getCardSpc() const { return m_spc; }
    void setCardSpc(float spc) { m_spc = spc; }
    bool getIsLastCard() const { return m_last; }
    void setIsLastCard(bool last) { m_last = last; }
    bool getCardIsUp() const { return m_up; }
    void showBack();

private:
    eng::RefPtr<DNPokerObject> m_poker;
    eng::Size m_cardSize;
    float m_spc = 0;
    bool m_last = false;
    bool m_up = false;
};
