#include "View/BaiRen/PokerHands.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "View/BaiRen/BullIconer.h"
#include "View/BaiRen/DNCardSprite.h"
#include "View/BaiRen/DNPokerObject.h"

PokerHands* PokerHands::create(const unsigned char* bytes, int count, unsigned short type, int size,
                               const float* spacing, bool turned) {
    if (count <= 0 || !bytes) return nullptr;
    return eng::createAutoreleasedWith<PokerHands>(
        [&](PokerHands* hand) { return hand->init(bytes, count, type, size, spacing, turned); });
}

bool PokerHands::init(const unsigned char* bytes, int count, unsigned short type, int size, const float* spacing,
                      bool turned) {
    float s = 0;
    for (int i = 0; i < count && i < kMaxCards; ++i) {
        DNCardSprite* card = DNCardSprite::create(DNPokerObject::create(bytes[i]), size);
        if (!card) continue;
        card->setTag(i);
        s += spacing ? spacing[i] : 0;
        card->setCardSpc(s);
        card->setPosition(eng::Vec2(float(int(s * card->getCardSize().width)), 0));
        if (turned) card->startTurnCard(0);
        addChild(card);
        m_cards.push_back(card);
    }
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    m_type = type;
    return !m_cards.empty();
}

eng::Rect PokerHands::getCardRect() const {
    if (m_cards.empty()) return eng::Rect();
    const DNCardSprite* first = m_cards.front();
    const DNCardSprite* last = m_cards.back();
    const eng::Size c = first->getCardSize();
    return eng::Rect(first->getPositionX(), first->getPositionY() + c.height,
                     last->getPositionX() + last->getCardSize().width - first->getPositionX(), c.height);
}

void PokerHands::showPokers() {
    if (!m_turnable) return;
    m_turnable = false;
    for (DNCardSprite* card : m_cards) {
        card->startTurnCard(0.5f);
        eng::Vector<eng::FiniteTimeAction*> steps;
        steps.pushBack(eng::DelayTime::create(0.5f));
        steps.pushBack(eng::MoveBy::create(0.3f, eng::Vec2(5, 0)));
        if (card == m_cards.back()) steps.pushBack(eng::CallFunc::create([this] { showBadge(); }));
        card->runAction(eng::Sequence::create(steps));
    }
}

void PokerHands::showBadge() {
    if (m_badge) return;
    const eng::Rect r = getCardRect();
    // The badge stands on the cards' bottom edge, centred.
    m_badge = BullIconer::create(eng::Vec2(r.getMidX(), r.origin.y - r.size.height), m_type, m_showTime, 1, m_fast,
                                 m_double >= 0);
    if (!m_badge) return;
    m_badge->setScale(1.0f);
    m_badge->setAnchorPoint(eng::Vec2(0.5f, 0));
    addChild(m_badge, 10);
    m_badge->showAnimation(true);
}
