/*
 * Gives one place on the table its hand for a round: builds it from the card bytes, flies the
 * dealt cards in along a curve and turns the hand over some time after the last card lands.
 * initPokerHands() has to come first, since dealing and revealing return at once while no hand is
 * set. The hand is a child of this node's parent, so clear() must take it off explicitly.
 */
#include "View/BaiRen/BaiRenBasePokers.h"
#include "2d/ActionEase.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "BaseCore/ZQUiKit.h"
#include "View/BaiRen/BaiRenKit.h"
#include "View/BaiRen/DNCardSprite.h"
#include "View/BaiRen/PokerHands.h"

BaiRenBasePokers::~BaiRenBasePokers() {
    if (m_hand) m_hand->release();
}

void BaiRenBasePokers::initPokerHands(const unsigned char* bytes, int count, unsigned short type, int score,
                                      int multiple, const float* spacing) {
    clear();
    PokerHands* hand = PokerHands::create(bytes, count, type, kCardSize13, spacing, false);
    if (!hand) return;
    // This reference keeps m_hand valid even without a parent to hold it; clear() or the
    // destructor gives it back.
    hand->retain();
    m_hand = hand;
    hand->setScore(score);
    hand->setPokerDouble(multiple);
    if (getParent()) getParent()->addChild(hand, 3);
}

void BaiRenBasePokers::clear() {
    if (!m_hand) return;
    // Ends a reveal still waiting on this node, which would otherwise turn over the next round's
    // hand too early.
    stopAllActions();
    m_hand->removeFromParentAndCleanup(true);
    m_hand->release();
    m_hand = nullptr;
}

void BaiRenBasePokers::runDistributeCardAction(const eng::Vec2& from, int index) {
    if (!m_hand || index < 0 || index >= int(m_hand->getPokerHands().size())) return;
    DNCardSprite* last = m_hand->getPokerHands().back();
    DNCardSprite* card = m_hand->getPokerHands()[size_t(index)];
    const float width = card->getCardSize().width;
    const float span = last->getCardSpc() * last->getCardSize().width;
    // Centres the row on m_pokerPoint. With a width of 100 and spacings 0, 0.5 and 1, span is 100
    // and the cards land 50 to the left, on the point and 50 to the right.
    const eng::Vec2 target(m_pokerPoint.x + width * card->getCardSpc() - span / 2, m_pokerPoint.y);
    card->showBack();
    card->setPosition(from);
    card->setOpacity(180);
    card->setScale(0.681818f);
    eng::BezierConfig path;
    path.controlPoint_1 = from;
    path.controlPoint_2 = eng::Vec2((from.x + target.x) / 2, (from.y + target.y) / 2 + D(200));
    path.endPosition = target;
    card->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::EaseSineOut::create(eng::BezierTo::create(0.6f, path)),
                           eng::EaseSineIn::create(eng::ScaleTo::create(0.6f, 1.0f)), eng::FadeTo::create(0.6f, 255)),
        eng::CallFuncN::create([this, index](eng::Node* c) { affterAction(c, index); })));
}

void BaiRenBasePokers::affterAction(eng::Node* node, int index) {
    auto* card = dynamic_cast<DNCardSprite*>(node);
    if (!card || !m_hand) return;
    card->setOpacity(255);
    card->setVisible(true);
    card->setScale(1.0f);
    if (index == 0) bairenkit::playGameSound("res/Audio/bairen/deal.mp3");
    if (index == int(m_hand->getPokerHands().size()) - 1) {
        card->setIsLastCard(true);
        // Staggers the places: seat 0 waits 1 s, seat 1 waits 1.5 s and seat 4 waits 3 s.
        runAction(eng::Sequence::create(eng::DelayTime::create(float(m_seatIndex + 2) * 0.5f),
                                        eng::CallFuncN::create(this, &BaiRenBasePokers::showPokersForAll)));
    }
}

void BaiRenBasePokers::showPokersForAll(eng::Node* node) {
    if (!m_hand) return;
    m_hand->setLocalZOrder(1);
    m_hand->showPokers();
    showPokersAffter(node);
}
