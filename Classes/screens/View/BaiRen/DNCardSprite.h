#pragma once
#include "2d/Node.h"
#include "View/BaiRen/DNPokerObject.h"
#include "base/Ref.h"

namespace eng {
class Event;
class Touch;
}  // namespace eng

// Card size codes: 10 full size, 11 0.8, 12 0.5, 13 0.6 (the table's hands).
enum dn_card_size { kCardSize10 = 10, kCardSize11 = 11, kCardSize12 = 12, kCardSize13 = 13 };

// Selection states of a card: normal, raised, fixed (never hit by a touch), being selected (greyed).
enum dn_card_state { kCardNormal = 1, kCardRaised = 2, kCardFixed = 3, kCardSelecting = 4 };

// One card picture of the hundred-player table: the face (tag 100, with the ranks 103 and 104 and
// the suit 105) and the back (tag 101), both hidden until dealt or turned.
class DNCardSprite : public eng::Node {
public:
    enum { kFaceTag = 100, kBackTag = 101, kRankTag = 103, kRankTurnedTag = 104, kSuitTag = 105 };

    static DNCardSprite* create(DNPokerObject* card, dn_card_size size);
    static DNCardSprite* create(DNPokerObject* card) { return create(card, kCardSize10); }
    bool init(DNPokerObject* card, dn_card_size size);

    // Face up: at once for 0, else the back turns away and the face in.
    void startTurnCard(float duration);
    eng::Size getCardSize() const { return m_cardSize; }
    dn_card_size getCardSizeCode() const { return m_sizeCode; }
    // Builds the pictures again at another size; a card face up stays face up.
    void setCardSize(dn_card_size size);
    void setAnchorPoint(const eng::Vec2& p) override;
    void showBack();
    // Whether a touch falls on the face; a fixed card is never hit.
    bool isContainsTouch(eng::Touch* touch, eng::Event* event) const;
    // Ends the selecting state: the state before it comes back, and the face its own colour.
    void cancelSelecting();

    virtual dn_card_state getCardState() const { return m_state; }
    virtual void setCardState(dn_card_state request);
    virtual bool getIsLastCard() const { return m_last; }
    virtual void setIsLastCard(bool last) { m_last = last; }
    virtual DNPokerObject* getPoker() const { return m_poker.get(); }
    virtual void setPoker(DNPokerObject* card) { m_poker = card; }
    virtual bool getCardIsUp() const { return m_up; }
    virtual void setCardIsUp(bool up) { m_up = up; }
    virtual float getCardSpc() const { return m_spc; }
    virtual void setCardSpc(float spc) { m_spc = spc; }
    virtual dn_card_state getLastCardState() const { return m_lastState; }
    virtual void setLastCardState(dn_card_state state) { m_lastState = state; }

private:
    bool buildPictures();
    void raise(bool up);
    void tint(const eng::Color3B& colour);

    eng::RefPtr<DNPokerObject> m_poker;
    dn_card_size m_sizeCode = kCardSize10;
    eng::Size m_cardSize;
    dn_card_state m_state = kCardNormal;
    dn_card_state m_lastState = kCardNormal;
    float m_spc = 0;
    bool m_last = false;
    bool m_up = false;
};
