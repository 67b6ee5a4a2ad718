#pragma once
#include <vector>
#include "2d/Node.h"
#include "View/GameScene/Cards/CardSprite.h"

// A fanned row of card pictures, in one line or, past its line length, two: the opponents'
// played cards, an opponent's open hand and the rows of the wildcard chooser.
class CardsGroup : public eng::Node {
public:
    static CardsGroup* create(std::vector<PokerObject*>* cards, card_size size, bool landlord);
    // A chooser row: 12 cards per line.
    static CardsGroup* create(std::vector<PokerObject*>* cards, card_size size, float heightMarginRatio,
                              bool chooserRow);
    // One picture, centred on the position, tagged with its card byte, face shown.
    static CardSprite* createPoker(PokerObject* card, card_size size, eng::Vec2 position, bool unused);

    using eng::Node::init;
    bool init(std::vector<PokerObject*>* cards, card_size size, bool landlord);
    bool initWithCardsArr(std::vector<PokerObject*>* cards, card_size size, bool landlord);

    // The size of one picture as drawn (a medium picture is scaled by 0.47).
    eng::Size getCardContentSize() const;

    virtual bool getIsLandLord() const { return m_isLandLord; }
    virtual void setIsLandLord(bool v) { m_isLandLord = v; }
    virtual bool getIsRascalChoose() const { return m_isRascalChoose; }
    virtual void setIsRascalChoose(bool v) { m_isRascalChoose = v; }
    virtual float getHeightMarginRatio() const { return m_heightMarginRatio; }
    virtual void setHeightMarginRatio(float v) { m_heightMarginRatio = v; }

    card_size getCardSizeType() const { return m_sizeType; }
    const eng::Size& getCardSize() const { return m_cardSize; }
    const eng::Size& getGroupSize() const { return m_groupSize; }

private:
    card_size m_sizeType = CARD_SIZE_BIG;
    eng::Size m_cardSize;
    eng::Size m_groupSize;
    bool m_isLandLord = false;
    bool m_isRascalChoose = false;
    float m_heightMarginRatio = 1.0f;
};
