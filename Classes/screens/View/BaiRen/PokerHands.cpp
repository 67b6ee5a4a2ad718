/*
 * Lays out a hand of cards and reveals it, ending with a badge for its type. One path turns over
 * the cards made by init; the other throws them away and lays a new hand already split. Both
 * measure the cards before moving them and hand that rectangle to showBadge, which the last card's
 * action calls once the movement is over. The type, show time and fast flag are read at that
 * moment, so they must be set before then.
 */
#include "View/BaiRen/PokerHands.h"
#include <algorithm>
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "View/BaiRen/BaiRenGameManager.h"
#include "View/BaiRen/BaiRenKinds.h"
#include "View/BaiRen/BullIconer.h"
#include "View/BaiRen/DNCardSprite.h"
#include "View/BaiRen/DNPokerObject.h"
#include "View/BaiRen/DNPokerUtil.h"

PokerHands* PokerHands::create(const unsigned char* bytes, int count, pokerType type, dn_card_size size,
                               const float* spacing, bool turned) {
    if (count <= 0 || !bytes) return nullptr;
    return eng::createAutoreleasedWith<PokerHands>(
        [&](PokerHands* hand) { return hand->init(bytes, count, type, size, spacing, turned); });
}

bool PokerHands::init(const unsigned char* bytes, int count, pokerType type, dn_card_size size,
                      const float* spacing, bool turned) {
    const eng::Vector<DNPokerObject*> cards = DNPokerUtil::getSeverData(bytes, std::min(count, kMaxCards));
    float s = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        // Spacing holds steps, not positions: 0, 0.5, 0.5 puts the cards at 0, 0.5 and 1 card
        // widths. Without it the cards lie on top of one another.
        s += spacing ? spacing[i] : 0;
        addCard(cards.at(i), size, int(i), s, turned);
    }
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    m_type = type;
    // A hand that got no card fails, so create does not return an empty one.
    return !m_cards.empty();
}

DNCardSprite* PokerHands::addCard(DNPokerObject* poker, dn_card_size size, int index, float spc, bool turned) {
    DNCardSprite* card = DNCardSprite::create(poker, size);
    if (!card) return nullptr;
    card->setTag(index);
    card->setCardSpc(spc);
    // The offset in card widths becomes a distance, cut to a whole number.
    card->setPosition(eng::Vec2(float(int(spc * card->getCardSize().width)), 0));
    if (turned) card->startTurnCard(0);
    addChild(card);
    m_cards.push_back(card);
    return card;
}

void PokerHands::putLastPoker(DNCardSprite* card) {
    if (!card) return;
    // A card that already has a parent stays with it; its position is not changed in either case.
    if (!card->getParent()) addChild(card);
    m_cards.push_back(card);
}

eng::Rect PokerHands::getCardRect() const {
    if (m_cards.empty()) return eng::Rect();
    const DNCardSprite* first = m_cards.front();
    const DNCardSprite* last = m_cards.back();
    // A card's position is its centre.
    const eng::Size c = first->getCardSize();
    const float left = first->getPositionX() - c.width / 2;
    // The origin's y is the top edge, not the bottom: a card 100 high at y = 0 gives 50. showBadge
    // subtracts the height to reach the bottom edge at -50, so the two must change together.
    return eng::Rect(left, first->getPositionY() + c.height / 2,
                     last->getPositionX() + last->getCardSize().width / 2 - left, c.height);
}

void PokerHands::showPokers() {
    // Cleared by the first call, so a second one neither turns the cards again nor adds another
    // slide.
    if (!m_turnable) return;
    m_turnable = false;
    // The badge stands below the cards as they lie before they move.
    const eng::Rect rect = getCardRect();
    for (DNCardSprite* card : m_cards) {
        card->startTurnCard(0.5f);
        eng::Vector<eng::FiniteTimeAction*> steps;
        // Waits the same half second that startTurnCard is given, then slides for 0.3 seconds, so
        // the badge comes after 0.8.
        steps.pushBack(eng::DelayTime::create(0.5f));
        steps.pushBack(eng::MoveBy::create(0.3f, eng::Vec2(5, 0)));
        // One card alone carries the callback, and it is the last, so the badge is asked for once.
        if (card == m_cards.back()) steps.pushBack(eng::CallFunc::create([this, rect] { showBadge(rect); }));
        card->runAction(eng::Sequence::create(steps));
    }
}

void PokerHands::showBadge(const eng::Rect& r) {
    // One badge per hand; laying the hand again clears the pointer to allow a new one.
    if (m_badge) return;
    // The badge stands on the cards' bottom edge, centred.
    m_badge = BullIconer::create(eng::Vec2(r.getMidX(), r.origin.y - r.size.height), m_type, m_showTime, 1, m_fast,
                                 m_double >= 0);
    if (!m_badge) return;
    m_badge->setScale(1.0f);
    // Standing on the cards' bottom edge in the hundred-player mode.
    if (BaiRenGameManager::getInstance()->getPlayType() == kWanRenPlayType) m_badge->setAnchorPoint(eng::Vec2(0.5f, 0));
    // Order 10 draws it above the cards, which are added at the default order.
    addChild(m_badge, 10);
    m_badge->showAnimation(true);
}

void PokerHands::showPokers(const eng::Vector<DNPokerObject*>& cards, const eng::Vec2& at, dn_card_size size,
                            float spacing, int type) {
    for (DNCardSprite* card : m_cards) card->removeFromParent();
    m_cards.clear();
    if (m_badge) m_badge->removeFromParent();
    // Needed for the new badge, since showBadge returns at once while the pointer is set.
    m_badge = nullptr;
    // The new cards are already turned, so the other showPokers must do nothing from here on.
    m_turnable = false;
    m_type = type;
    setPosition(at);
    // Here spacing is a single step multiplied by the index, not a list of steps to add up: 0.5
    // gives 0, 0.5, 1, 1.5.
    for (size_t i = 0; i < cards.size() && i < size_t(kMaxCards); ++i)
        addCard(cards.at(i), size, int(i), float(i) * spacing, true);
    const eng::Rect rect = getCardRect();
    // With three cards or fewer there is nothing to split off and no action to wait for.
    if (m_cards.size() <= 3) {
        showBadge(rect);
        return;
    }
    // The three cards that make the hand stand apart from the others by half a card.
    const float gap = m_cards.front()->getCardSize().width / 2;
    // Of five cards, those at index 3 and 4 move right and the first three stay.
    for (size_t i = 3; i < m_cards.size(); ++i) {
        eng::Vector<eng::FiniteTimeAction*> steps;
        steps.pushBack(eng::MoveBy::create(0.3f, eng::Vec2(gap, 0)));
        // The rectangle dates from before the split, so the badge is centred on the unsplit hand.
        if (i + 1 == m_cards.size()) steps.pushBack(eng::CallFunc::create([this, rect] { showBadge(rect); }));
        m_cards[i]->runAction(eng::Sequence::create(steps));
    }
}
