/*
 * Turns an opponent's played or remaining cards into pictures on the table. The static creators
 * lead to one of two paths. In buildFlight each card gets a child picture and a Flight record, and
 * AnimationSchedule then moves the pictures through place. In showLeftGroup a ready CardsGroup is
 * passed to the seat found by seatOf, and the layer takes itself off its parent afterwards. Both
 * sides share this code through a left flag.
 */
#include "View/GameScene/Seats/OutCardLayer.h"
#include <algorithm>
#include <cmath>
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQUiKit.h"
#include "View/GameScene/Cards/CardSprite.h"
#include "View/GameScene/Cards/CardsGroup.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "View/GameScene/Seats/SeatRules.h"
#include "base/Director.h"

namespace {

float visibleWidth() { return eng::Director::getInstance()->getVisibleSize().width; }
float visibleHeight() { return eng::Director::getInstance()->getVisibleSize().height; }
// Must stay equal to 1 - 0.53, the scale that fly in place reaches at the end of its phase;
// otherwise a card jumps in size as it lands.
constexpr float kPlayedScale = 0.47f;

NpcPlayer* seatOf(bool left) {
    GamePlayerLayer* own = GameLogicManager::getInstance()->getpUIGamePlayerLayer();
    if (!own) return nullptr;
    return left ? own->getnpcLeft() : own->getnpcRight();
}

}  // namespace

// The result is autoreleased, so the caller has to add it to a parent or retain it before the pool
// is drained. A layer whose init fails never reached the pool and is deleted directly.
OutCardLayer* OutCardLayer::showOutCardOther(PlayerSite site, std::vector<PokerObject*>* cards, int handType, bool isLandlord,
                                             bool lastPlay, eng::CallFunc* onEnd) {
    OutCardLayer* layer = new OutCardLayer();
    if (layer->init() && layer->initViewAsOtherOutCard(site, cards, handType, isLandlord, lastPlay, onEnd)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

OutCardLayer* OutCardLayer::showLeftCardOther(PlayerSite site, std::vector<PokerObject*>* cards, bool isLandlord,
                                              eng::CallFunc* onEnd) {
    OutCardLayer* layer = new OutCardLayer();
    if (layer->init() && layer->initViewAsOtherLeftCard(site, cards, isLandlord, onEnd)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

OutCardLayer::~OutCardLayer() = default;

void OutCardLayer::onEnter() {
    eng::Node::onEnter();
    // The clock restarts when the layer enters the scene, so time between building and showing it
    // is not taken from the flight.
    m_elapsed = 0;
}

void OutCardLayer::onExit() {
    unscheduleAllCallbacks();
    eng::Node::onExit();
}

bool OutCardLayer::initViewAsOtherOutCard(int site, std::vector<PokerObject*>* cards, int handType, bool isLandlord,
                                          bool lastPlay, eng::CallFunc* onEnd) {
    const size_t n = cards ? cards->size() : 0;
    // A last play of 10 cards still flies in, one of 11 becomes a group. A null list counts as 0
    // cards and takes the flight path, which leaves the layer empty.
    if (lastPlay && n > 10)
        site == 2 ? showLeftLeftCards(cards, isLandlord, onEnd) : showRightLeftCards(cards, isLandlord, onEnd);
    else
        site == 2 ? intLeftOutCardsAndRunAnim(cards, handType, isLandlord, onEnd)
                  : intRightOutCardsAndRunAnim(cards, handType, isLandlord, onEnd);
    return true;
}

bool OutCardLayer::initViewAsOtherLeftCard(int site, std::vector<PokerObject*>* cards, bool isLandlord,
                                           eng::CallFunc* onEnd) {
    site == 2 ? showLeftLeftCards(cards, isLandlord, onEnd) : showRightLeftCards(cards, isLandlord, onEnd);
    return true;
}

void OutCardLayer::intLeftOutCardsAndRunAnim(std::vector<PokerObject*>* cards, int handType, bool isLandlord,
                                             eng::CallFunc*) {
    buildFlight(cards, handType, isLandlord, true);
}

void OutCardLayer::intRightOutCardsAndRunAnim(std::vector<PokerObject*>* cards, int handType, bool isLandlord,
                                              eng::CallFunc*) {
    buildFlight(cards, handType, isLandlord, false);
}

void OutCardLayer::buildFlight(std::vector<PokerObject*>* cards, int handType, bool isLandlord, bool left) {
    m_elapsed = 0;
    schedule(&OutCardLayer::AnimationSchedule);
    if (!cards) return;
    const int n = int(cards->size());
    using SeatRules::OutLayout;
    const OutLayout layout = SeatRules::outLayoutFor(handType, n);
    const float step = D(48);
    float A = 0;
    if (left) {
        if (layout == OutLayout::Spread)
            A = D(452) + D(16);
        else if (layout == OutLayout::Fan)
            A = D(452) + D(48);
        else
            A = D(452) - D(24);
    } else {
        // The right hand is placed from its far end: J moves left one step per card, up to the ten
        // of a full row. Five cards give visibleWidth - D(452) - 5 * D(48), and fourteen give the
        // same J as ten.
        const float J = visibleWidth() - D(452) - step * float(std::min(n, 10));
        if (layout == OutLayout::Spread) {
            A = handType == HandType::Three ? J + D(48) : J - D(48);
        } else if (layout == OutLayout::Fan) {
            const float d = (handType == HandType::FourWithTwo)
                                ? -D(48)
                                : (handType == HandType::FourWithTwoPairs ? -D(96) : D(48));
            // With d added, FourWithTwo starts at J, FourWithTwoPairs at J - D(48) and other fans
            // at J + 2 * D(48).
            A = J + D(48) + d;
        } else {
            A = J - D(24);
        }
    }
    const float y = D(650);
    const float low = D(650) - D(10);
    const eng::Vec2 start = left ? eng::Vec2(D(471), D(784)) : eng::Vec2(visibleWidth() - D(471), D(784));
    for (int k = 0; k < n; ++k) {
        PokerObject* card = (*cards)[size_t(k)];
        // A skipped entry still uses up its k, so its slot stays empty and later cards do not move
        // up.
        if (!card) continue;
        CardSprite* picture = CardsGroup::createPoker(card, CARD_SIZE_MIDDLE, start, isLandlord);
        if (!picture) continue;
        picture->setAnchorPoint(eng::Vec2(0, 0));
        Flight f;
        f.card = picture;
        f.start = picture->getPosition();
        bool mark = false;
        const bool lastCard = k == n - 1;
        if (layout == OutLayout::Fan) {
            static const float kDx[] = {-30, -17, 0, 15}, kDy[] = {-22, -10, 0, 5}, kRot[] = {-25, -12, 0, 16};
            if (k <= 3) {
                f.end1 = eng::Vec2(A, y);
                // The third card has no offset and no turn, so one phase is enough; the other
                // three land on the same point and then open out around it.
                f.kind = k == 2 ? 0 : 1;
                f.end2 = eng::Vec2(A + D(kDx[k]), y + D(kDy[k]));
                f.rotation = kRot[k];
                mark = k == 3 && isLandlord;
            } else {
                f.end1 = eng::Vec2(A + step * float(k), low);
                mark = lastCard && isLandlord;
            }
        } else if (layout == OutLayout::Spread) {
            if (k <= 2) {
                f.end1 = eng::Vec2(A, y);
                // Kind 0 keeps the middle card upright at end1: place does not read the end2 and
                // rotation set for it below.
                f.kind = k == 1 ? 0 : 1;
                f.end2 = k == 0 ? eng::Vec2(A + D(11), y - D(14)) : eng::Vec2(A + D(4), y + D(14));
                f.rotation = k == 0 ? -30.f : 24.f;
                mark = k == 2 && isLandlord;
            } else {
                // Using k + 1 leaves one slot free after the three: the fourth card, k = 3, lands
                // at A + 4 * D(48).
                f.end1 = eng::Vec2(A + step * float(k + 1), low);
                mark = lastCard && isLandlord;
            }
        } else {
            // Row cards leave 0.06 s apart and fly for 0.2 s each. Card k = 12 leaves at 0.72,
            // lands at 0.92 and takes the third slot of the second row, A + 2 * D(48).
            f.startTime = 0.06f * float(k);
            f.endTime1 = 0.2f + 0.06f * float(k);
            if (k <= 9) {
                f.end1 = eng::Vec2(A + step * float(k), y);
                mark = (k == 9 || lastCard) && isLandlord;
            } else {
                f.end1 = eng::Vec2(A + step * float(k - 10), y - D(71));
                mark = lastCard && isLandlord;
            }
        }
        if (mark) picture->addLordSign();
        addChild(picture);
        // The record holds a plain pointer and the picture lives as this layer's child, so code
        // that removes a child must drop its record too.
        m_flights.push_back(f);
    }
}

void OutCardLayer::place(const Flight& f, float t) {
    CardSprite* c = f.card;
    auto fly = [c, t](const eng::Vec2& from, const eng::Vec2& to, float s, float e) {
        if (e - s <= 0) return;
        const float frac = (t - s) / (e - s);
        c->setScale(1 - 0.53f * frac);
        // The move slows towards its end: 75% of the way at half time, but only 1 - 2^-4 = 93.75%
        // at frac 1. The branches that set the end point outright close the rest.
        const float k = 1 - std::pow(2.f, -4 * frac);
        c->setPosition(from + (to - from) * k);
    };
    if (f.kind == 0) {
        if (f.endTime1 <= t) {
            c->setScale(kPlayedScale);
            c->setPosition(f.end1);
        } else {
            fly(f.start, f.end1, f.startTime, f.endTime1);
        }
    } else if (f.kind == 1) {
        if (f.endTime2 <= t) {
            c->setScale(kPlayedScale);
            c->setRotation(f.rotation);
            c->setPosition(f.end2);
        } else if (t < f.endTime1) {
            fly(f.start, f.end1, f.startTime, f.endTime1);
        } else if (f.endTime2 - f.endTime1 > 0) {
            // g goes from 0 to 1 over the second phase. The turn is linear while the slide eases,
            // so at g = 0.5 the card has turned half but moved three quarters.
            const float g = (t - f.endTime1) / (f.endTime2 - f.endTime1);
            c->setScale(kPlayedScale);
            c->setPosition(f.end1 + (f.end2 - f.end1) * (1 - std::pow(2.f, -4 * g)));
            c->setRotation(g * f.rotation);
        }
    }
}

void OutCardLayer::AnimationSchedule(float dt) {
    m_elapsed += dt;
    for (const Flight& f : m_flights) place(f, m_elapsed);
}

void OutCardLayer::showLeftLeftCards(std::vector<PokerObject*>* cards, bool isLandlord, eng::CallFunc*) {
    showLeftGroup(cards, isLandlord, true);
}

void OutCardLayer::showRightLeftCards(std::vector<PokerObject*>* cards, bool isLandlord, eng::CallFunc*) {
    showLeftGroup(cards, isLandlord, false);
}

void OutCardLayer::showLeftGroup(std::vector<PokerObject*>* cards, bool isLandlord, bool left) {
    CardsGroup* group = CardsGroup::create(cards, CARD_SIZE_MIDDLE, isLandlord);
    if (!group) return;
    const int n = cards ? int(cards->size()) : 0;
    if (left) {
        group->setAnchorPoint(eng::Vec2(0, 0));
        group->setPosition(D(492), visibleHeight() - D(181));
    } else {
        // The right group also shifts by at most ten steps: seventeen cards start at visibleWidth
        // - D(350) - 10 * D(48).
        group->setPosition(visibleWidth() - D(350) - D(48) * float(std::min(n, 10)), visibleHeight() - D(181));
    }
    if (NpcPlayer* seat = seatOf(left)) seat->saveLeftCard(group);
    // The step holds the layer, so it may run after the caller has let the layer go.
    eng::RefPtr<OutCardLayer> self(this);
    group->runAction(eng::Sequence::create(eng::CallFunc::create([self] { self->onActionEnd(); })));
}

void OutCardLayer::onActionEnd() {
    if (getParent()) removeFromParentAndCleanup(true);
}
