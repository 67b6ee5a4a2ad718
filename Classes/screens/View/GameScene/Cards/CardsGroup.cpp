/*
 * Lays copies of the given cards out in one or two overlapping lines and shows their faces at
 * once. The line length depends on the chooser flag, which must be set before init runs. The sizes
 * measured during layout serve callers that place the group.
 */
#include "View/GameScene/Cards/CardsGroup.h"

#include "BaseCore/VisibleRect.h"

namespace {

float design(float v) { return VisibleRect::getSinglePointByDesign(v); }

}  // namespace

CardsGroup* CardsGroup::create(std::vector<PokerObject*>* cards, card_size size, bool landlord) {
    return eng::createAutoreleased<CardsGroup>(cards, size, landlord);
}

CardsGroup* CardsGroup::create(std::vector<PokerObject*>* cards, card_size size, float heightMarginRatio,
                               bool chooserRow) {
    CardsGroup* group = new CardsGroup();
    // Both settings precede init because the layout reads the chooser flag to pick 12 cards per
    // line over 10.
    group->setHeightMarginRatio(heightMarginRatio);
    group->setIsRascalChoose(chooserRow);
    if (!group->init(cards, size, false)) {
        group->release();
        return nullptr;
    }
    group->autorelease();
    return group;
}

CardSprite* CardsGroup::createPoker(PokerObject* card, card_size size, eng::Vec2 position, bool unused) {
    (void)unused;
    CardSprite* picture = CardSprite::create(card, size, true);
    if (!picture) return nullptr;
    picture->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    picture->setPosition(position);
    picture->setTag(card->getPokerValue());
    picture->startTurnCard(0);
    return picture;
}

bool CardsGroup::init(std::vector<PokerObject*>* cards, card_size size, bool landlord) {
    if (!eng::Node::init()) return false;
    return initWithCardsArr(cards, size, landlord);
}

bool CardsGroup::initWithCardsArr(std::vector<PokerObject*>* cards, card_size size, bool landlord) {
    if (!cards || cards->empty()) return false;
    m_sizeType = size;
    m_isLandLord = landlord;
    setCascadeOpacityEnabled(true);
    const int line = m_isRascalChoose ? 12 : 10;
    int total = 0;
    for (PokerObject* card : *cards)
        if (card) ++total;

    int i = 0;
    for (PokerObject* card : *cards) {
        if (!card) continue;
        CardSprite* picture = CardSprite::create(card, size, true);
        if (!picture) {
            // A card whose picture fails still uses up its place, so the others keep their
            // spacing.
            ++i;
            continue;
        }
        picture->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        picture->setTag(card->getPokerValue());
        m_cardSize = picture->getCardSize();
        if (i < line)
            picture->setPosition(design(48) * i, 0);
        else
            picture->setPosition(design(48) * (i - line), -design(71));
        // A landlord's two-line group carries two marks: with 14 cards and lines of 10, on index 9
        // and on index 13.
        const bool last = i == total - 1;
        if (landlord && (last || (total > line && i == line - 1))) picture->addLordSign();
        picture->startTurnCard(0);
        addChild(picture);
        ++i;
    }

    // The first card counts in full and each further one adds 48 design units. A second line adds
    // 71 to the height and leaves the width at a full line.
    if (total <= line)
        m_groupSize = eng::Size(m_cardSize.width + design(48) * (total - 1), m_cardSize.height);
    else
        m_groupSize = eng::Size(m_cardSize.width + design(48) * (line - 1), m_cardSize.height + design(71));
    return total > 0;
}

eng::Size CardsGroup::getCardContentSize() const {
    if (m_sizeType == CARD_SIZE_MIDDLE) return eng::Size(m_cardSize.width * 0.47f, m_cardSize.height * 0.47f);
    return m_cardSize;
}
