#pragma once
#include "2d/Node.h"
#include "View/GameScene/Cards/PokerObject.h"

namespace eng {
class Event;
class Sprite;
class Touch;
}  // namespace eng

// Size kinds of a card picture.
enum card_size {
    CARD_SIZE_BIG = 10,     // the own hand: face and back at scale 1
    CARD_SIZE_MIDDLE = 11,  // played cards and chooser rows: the whole node at 0.47
    CARD_SIZE_SMALL = 12,   // bottom cards and the wildcard card: face and back at 0.24
};

// Selection states of a card picture.
enum card_state {
    CARD_STATE_DOWN = 1,       // in the hand line
    CARD_STATE_UP = 2,         // raised (selected)
    CARD_STATE_LOCK = 3,       // never hit by a touch
    CARD_STATE_SELECTING = 4,  // a request only: start greying
    CARD_STATE_GREY_DOWN = 5,  // greyed by a swipe, was lowered
    CARD_STATE_GREY_UP = 6,    // greyed by a swipe, was raised
};

// The picture of one card: a face composed of sheet frames and a back, with the landlord corner
// mark and the selection state machine of the own hand. It owns a copy of its card.
class CardSprite : public eng::Node {
public:
    static constexpr int kTagFace = 100;
    static constexpr int kTagBack = 101;
    static constexpr int kTagJoker = 102;
    static constexpr int kTagRank = 103;
    static constexpr int kTagSmallSuit = 104;
    static constexpr int kTagBigSuit = 106;
    static constexpr int kTagLord = 107;

    static CardSprite* create(PokerObject* card);
    static CardSprite* create(PokerObject* card, card_size size, bool wildcardArt);

    CardSprite();
    using eng::Node::init;
    bool init(PokerObject* card, card_size size, bool wildcardArt);
    // Builds face, glyphs and back for the card now held.
    bool initWithSize(card_size size, bool wildcardArt);
    // Builds the picture again, with wildcard art allowed (after the card changed).
    void setCardSize(card_size size);
    card_size getCardSizeType() const { return m_sizeType; }
    const eng::Size& getCardSize() const { return m_cardSize; }

    // Shows the face: at once for 0 seconds, otherwise a flip from the back.
    void startTurnCard(float seconds);
    bool isContainsTouch(eng::Touch* touch, eng::Event* event);
    // White is the untinted look, the engine's grey the greyed one.
    void setCardColor(const eng::Color3B& color);
    void cancelSelecting();
    void addLordSign();
    void removeLordSign();

    void setAnchorPoint(const eng::Vec2& p) override;

    virtual card_state getLastCardState() const { return m_lastCardState; }
    virtual void setLastCardState(card_state s) { m_lastCardState = s; }
    virtual card_state getCardState() const { return m_cardState; }
    virtual void setCardState(card_state request);
    virtual bool getIsLastCard() const { return m_isLastCard; }
    virtual void setIsLastCard(bool v) { m_isLastCard = v; }
    virtual bool getIsOutCard() const { return m_isOutCard; }
    virtual void setIsOutCard(bool v) { m_isOutCard = v; }
    virtual bool getIsTipsUp() const { return m_isTipsUp; }
    virtual void setIsTipsUp(bool v) { m_isTipsUp = v; }

    PokerObject* getPoker() { return &poker; }
    eng::Sprite* getFace() const;
    eng::Sprite* getBack() const;

    // The card shown. The own hand may give it another card's identity (a wildcard standing in).
    PokerObject poker;

    // The played-card flight, driven by the owner's per-frame step: 0 one stage, 1 two stages.
    int flyMode = 0;
    eng::Vec2 flyStartPos;
    float flyStartTime = 0;
    eng::Vec2 flyTargetPos;
    float flyArriveTime = 0;
    eng::Vec2 flySecondPos;
    float flyEndRotation = 0;
    float flySecondArriveTime = 0;

private:
    void buildRankCard(eng::Sprite* face, bool wildcardArt);
    void buildJoker(eng::Sprite* face);
    void moveBy(float dy);
    void logState();

    eng::Size m_cardSize;
    card_size m_sizeType = CARD_SIZE_BIG;
    card_state m_lastCardState = CARD_STATE_DOWN;
    card_state m_cardState = CARD_STATE_DOWN;
    bool m_isLastCard = false;
    bool m_isOutCard = false;
    bool m_isTipsUp = false;
};
