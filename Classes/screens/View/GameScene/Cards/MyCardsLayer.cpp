/*
 * Runs the player's own hand: its layout, touch selection, play buttons, the row of cards just
 * played, the three bottom cards and the wildcard reveal. Hand and played pictures share one
 * parent node and are told apart by their out-card flag, while bottom cards and reveal parts hang
 * on the layer itself under fixed tags. A gesture greys cards, its end raises or lowers them, and
 * the buttons read the raised ones to send a play. showPlayCardsResult then moves pictures out of
 * the hand, and a per-frame step flies them. Forced moves wait as actions on the layer, so
 * stopAllActions cancels them.
 */
#include "View/GameScene/Cards/MyCardsLayer.h"

#include <algorithm>
#include <cmath>

#include "2d/ActionEase.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgGameCommonRequest.h"
#include "Control/Net/MsgLordGameRequest.h"
#include "Control/ZQCSound/GameSoundManager.h"
#include "Control/ZQCSound/ZQSoundManager.h"
#include "View/GameScene/Cards/PokerUtil.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/GameTopMenuLayer.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/Touch.h"
#include "base/UserDefault.h"
#include "renderer/TextureCache.h"
#include "Control/Data/GameRoom.h"

namespace {

float design(float v) { return VisibleRect::getSinglePointByDesign(v); }

eng::Size visible() { return eng::Director::getInstance()->getVisibleSize(); }

GameLogicManager* logic() { return GameLogicManager::getInstance(); }

GamePlayerLayer* seat() { return logic()->getpUIGamePlayerLayer(); }

bool gameMusicOn() { return eng::UserDefault::getInstance()->getBoolForKey("game_music_key", true); }

// Hand order, left to right: wildcards, then rank descending, then suit (mark included) descending.
bool leftOf(CardSprite* a, CardSprite* b) {
    const bool wa = a->poker.getLaiziStatue();
    const bool wb = b->poker.getLaiziStatue();
    if (wa != wb) return wa;
    if (a->poker.getPokerNum() != b->poker.getPokerNum()) return a->poker.getPokerNum() > b->poker.getPokerNum();
    return a->poker.getPokerColor() > b->poker.getPokerColor();
}

void removeTagged(eng::Node* parent, int tag) {
    if (eng::Node* child = parent->getChildByTag(tag)) parent->removeChild(child, true);
}

void removeTextures() {
    // Frees textures that nothing else holds any more. It runs on entering and on leaving, to
    // clear out the art of the screen before.
    if (eng::Director* director = eng::Director::peekInstance()) director->getTextureCache()->removeUnusedTextures();
}

}  // namespace

MyCardsLayer::~MyCardsLayer() = default;

bool MyCardsLayer::init() {
    if (!eng::Node::init()) return false;
    const eng::Size vis = visible();
    pSubtitudeTip = eng::Sprite::createWithSpriteFrameName("GameSceneCancellAiTip.png");
    if (pSubtitudeTip) {
        pSubtitudeTip->setPosition(vis.width / 2, design(130));
        pSubtitudeTip->setVisible(false);
        addChild(pSubtitudeTip, 101);
    }
    pNoBiggerTip = eng::Sprite::createWithSpriteFrameName("GameSceneNoBiggerCard.png");
    if (pNoBiggerTip) {
        pNoBiggerTip->setPosition(vis.width / 2, design(130));
        pNoBiggerTip->setVisible(false);
        // Both notices lie at 101, above the card node at 2. They share one place, so setSubtitude
        // hides this one when the other is shown.
        addChild(pNoBiggerTip, 101);
    }
    pCardNode = eng::Node::create();
    addChild(pCardNode, 2);
    return true;
}

void MyCardsLayer::onEnter() {
    eng::Node::onEnter();
    removeTextures();
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); };
    // The controller switches it on when the hand may be touched.
    listener->setEnabled(false);
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    pTouchListener = listener;
    // Flight times stored in the pictures are measured on this clock, which AnimationSchedule
    // advances.
    animTime = 0;
    schedule(&MyCardsLayer::AnimationSchedule);
}

void MyCardsLayer::onExit() {
    unscheduleAllCallbacks();
    stopAllActions();
    if (eng::Director* director = eng::Director::peekInstance())
        director->getEventDispatcher()->removeEventListenersForTarget(this);
    // The dispatcher has just dropped the listener, so the pointer is cleared; setTouchEnabled
    // then does nothing until the next onEnter.
    pTouchListener = nullptr;
    eng::Node::onExit();
    removeTextures();
}

// --- the hand ---

std::vector<CardSprite*> MyCardsLayer::getHandCards() const {
    std::vector<CardSprite*> out;
    if (!pCardNode) return out;
    for (eng::Node* child : pCardNode->getChildren()) {
        CardSprite* card = dynamic_cast<CardSprite*>(child);
        // Played cards stay children of the same node until removeMyOutCards, so this flag alone
        // keeps them out of layout, touch and selection.
        if (card && !card->getIsOutCard()) out.push_back(card);
    }
    return out;
}

std::vector<CardSprite*> MyCardsLayer::getOutCards() const {
    std::vector<CardSprite*> out;
    if (!pCardNode) return out;
    for (eng::Node* child : pCardNode->getChildren()) {
        CardSprite* card = dynamic_cast<CardSprite*>(child);
        if (card && card->getIsOutCard()) out.push_back(card);
    }
    return out;
}

std::vector<PokerObject*> MyCardsLayer::getRaisedCards() const {
    // The result points into the pictures themselves. It must not be kept past the removal of a
    // picture.
    std::vector<PokerObject*> out;
    for (CardSprite* card : getHandCards())
        if (card->getCardState() == CARD_STATE_UP) out.push_back(&card->poker);
    return out;
}

std::vector<PokerObject*> MyCardsLayer::handPokers() const {
    std::vector<PokerObject*> out;
    for (CardSprite* card : getHandCards()) out.push_back(&card->poker);
    return out;
}

CardSprite* MyCardsLayer::handCardWithOrder(int order) const {
    // layoutHand gives each hand card its index from the left as z order, so this finds a card by
    // its place. An order of -1, meaning no card was touched, matches none.
    for (CardSprite* card : getHandCards())
        if (card->getLocalZOrder() == order) return card;
    return nullptr;
}

CardSprite* MyCardsLayer::handCardOf(const PokerObject* poker) const {
    if (!poker) return nullptr;
    for (CardSprite* card : getHandCards())
        if (&card->poker == poker) return card;
    return nullptr;
}

CardSprite* MyCardsLayer::handCardAt(const eng::Vec2& location, eng::Touch* touch, eng::Event* event) const {
    (void)location;
    // The touch strips of neighbours meet without overlapping, so the first hit is the right card.
    for (CardSprite* card : getHandCards())
        if (card->isContainsTouch(touch, event)) return card;
    return nullptr;
}

void MyCardsLayer::addCard(std::vector<PokerObject*>* cards, bool deal) {
    if (!cards || cards->empty()) return;
    for (PokerObject* card : *cards) {
        if (!card) continue;
        CardSprite* picture = CardSprite::create(card);
        if (!picture) continue;
        // Scale and the missing x are provisional, as layoutHand sets both. The height is set here
        // once, and layoutHand leaves it alone so that raised cards stay raised through a new
        // layout.
        picture->setScale(0.5f);
        picture->setPositionY(design(190));
        picture->setVisible(true);
        // The tag carries the card byte, which raiseCards falls back on when it cannot match by
        // address.
        pCardNode->addChild(picture, 0, card->getPokerValue());
    }
    layoutHand(deal);
}

void MyCardsLayer::updateMyCardsPos() { layoutHand(false); }

void MyCardsLayer::layoutHand(bool deal) {
    std::vector<CardSprite*> hand = getHandCards();
    const int n = static_cast<int>(hand.size());
    // An empty hand has no first picture to measure, so nothing below may run.
    if (n == 0) return;
    // The stable sort keeps equal cards in the order they came in, so they do not swap places from
    // one layout to the next.
    std::stable_sort(hand.begin(), hand.end(), leftOf);

    const float w = hand[0]->getContentSize().width;
    const float s = design(86);
    const float visW = visible().width;
    float x0;
    if (deal || n >= 17) {
        // Screen points, not design units: room for a notch on the right.
        const float m = eng::UserDefault::getInstance()->getBoolForKey("has_notch_key", false) ? 80.f : 20.f;
        // Places the last card's right edge at the margin. With 17 cards, a step of 86, a width of
        // 150, a screen of 1600 and a margin of 20, the first centre is at 129, the last at 1505
        // and its right edge at 1580.
        x0 = visW - s * (n - 1) - w / 2 - m;
    } else if (n <= 13) {
        // Up to 13 cards are centred: 13 cards at a step of 86 on a width of 1600 start at 284 and
        // end at 1316.
        x0 = (visW - s * (n - 1)) / 2;
    } else {
        // For 14 to 16 cards the left edge stays 290 design units from the screen edge, and the
        // row grows to the right.
        x0 = design(290) + w / 2;
    }

    const bool sound = deal && gameMusicOn();
    for (int i = 0; i < n; ++i) {
        CardSprite* card = hand[i];
        // The z order doubles as the card's place in the hand. Swipe ranges and handCardWithOrder
        // depend on it, so it has to be renewed whenever the hand changes.
        pCardNode->reorderChild(card, i);
        card->setPositionX(x0 + s * i);
        card->setScale(1);
        card->startTurnCard(0);
        // Which card is last may have changed, so flag and mark are cleared on all cards and given
        // back to the rightmost one after the loop.
        card->setIsLastCard(false);
        card->removeLordSign();
        if (!deal) {
            card->setVisible(true);
            continue;
        }
        card->setVisible(false);
        eng::Vector<eng::FiniteTimeAction*> steps;
        // Cards appear from left to right 0.12 seconds apart; the one at index 16 shows after 1.92
        // seconds.
        steps.pushBack(eng::DelayTime::create(0.12f * i));
        steps.pushBack(eng::Show::create());
        if (sound)
            steps.pushBack(
                eng::CallFunc::create([] { ZQSoundManager::getInstance()->playEffect("res/Audio/bairen/deal.mp3"); }));
        card->runAction(eng::Sequence::create(steps));
    }
    CardSprite* last = hand[n - 1];
    last->setIsLastCard(true);
    if (getIsLord()) last->addLordSign();
    // Puts tint and notice back in line with the automatic play flag, since new or rebuilt
    // pictures come untinted. While the flag is on, this also lowers the cards and cancels pending
    // moves.
    setSubtitude(getIsAutoPlay());
}

// --- bottom cards ---

eng::Vec2 MyCardsLayer::bottomSlot(int index, const eng::Size& pictureSize) const {
    const eng::Size vis = visible();
    // Takes the unscaled size and applies the small scale itself. With a picture 150 wide on a
    // screen of 1600 and 10 points of gap, the slots lie at 771.2, 817.2 and 863.2, a step of 46.
    return eng::Vec2(vis.width / 2 + pictureSize.width * 0.24f * (index - 0.8f) + design(10) * index,
                     vis.height - pictureSize.height * 0.24f / 2 - design(18));
}

void MyCardsLayer::initBackCards() {
    // Backs and turned cards use the same three tags, so whatever stood in a slot is cleared
    // before new backs go in.
    for (int i = 0; i < 3; ++i) removeTagged(this, kTagBottomCard + i);
    const eng::Size vis = visible();
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* back = eng::Sprite::createWithSpriteFrameName("GameScenePokerBack.png");
        if (!back) continue;
        back->setScale(0.47f);
        back->setPosition(vis.width * 0.48f, design(432) + 0.5f * i);
        addChild(back, kTagBottomCard + i, kTagBottomCard + i);
    }
}

void MyCardsLayer::showLandLordCard() {
    initBackCards();
    for (int i = 0; i < 3; ++i) {
        eng::Node* back = getChildByTag(kTagBottomCard + i);
        if (!back) continue;
        back->setPosition(bottomSlot(i, back->getContentSize()));
        back->setScale(0.24f);
    }
}

void MyCardsLayer::showLandLordCardAnim() {
    initBackCards();
    const eng::Size vis = visible();
    for (int i = 0; i < 3; ++i) {
        eng::Node* back = getChildByTag(kTagBottomCard + i);
        if (!back) continue;
        const float h = back->getContentSize().height;
        // All three first gather at the top centre, the first two 15 design units lower than the
        // third, and then spread to their slots.
        const eng::Vec2 top(vis.width / 2, vis.height - h * 0.24f / 2 - (i < 2 ? design(15) : 0.f));
        eng::Vector<eng::FiniteTimeAction*> steps;
        steps.pushBack(eng::Spawn::create(eng::MoveTo::create(0.3f, top), eng::ScaleTo::create(0.24f, 0.24f)));
        steps.pushBack(eng::MoveTo::create(0.5f, bottomSlot(i, back->getContentSize())));
        // The three sequences last equally long, so hooking the call to the last one runs it once,
        // when all cards are in place.
        if (i == 2) steps.pushBack(eng::CallFunc::create([this] { afterFlyCards(); }));
        back->runAction(eng::Sequence::create(steps));
    }
}

void MyCardsLayer::afterFlyCards() {}

void MyCardsLayer::showPerCard(int index, int serverByte) {
    if (GameTopMenuLayer* top = logic()->getpUIGameTopMenuLayer()) top->delectSprietUse();
    // Only until the landlord is decided.
    if (logic()->getGameState() > kGameStateGrabLord) return;
    // A wrong index would hit a tag outside the bottom cards, such as that of another child of the
    // layer.
    if (index < 0 || index > 2) {
        eng::log("MyCardsLayer: bottom card %d does not exist", index);
        return;
    }
    removeTagged(this, kTagBottomCard + index);
    // The mask keeps the low eight bits, so a sign-extended negative value becomes 0 to 255 again
    // before its upper half is tested.
    int byte = serverByte & 0xFF;
    if ((byte >> 4) == 5) {
        const int rank = byte & 0x0F;
        // The jokers' ranks 1 and 2 become 14 and 15, the ranks CardSprite draws as jokers: 0x51
        // turns into 0x5E and 0x52 into 0x5F. Other ranks in this group stay as they are.
        byte = rank == 1 ? 0x5E : rank == 2 ? 0x5F : (0x50 | rank);
    }
    PokerObject card(byte, false);
    CardSprite* picture = CardSprite::create(&card, CARD_SIZE_SMALL, false);
    if (!picture) return;
    picture->startTurnCard(0.5f);
    picture->setPosition(bottomSlot(index, picture->getContentSize()));
    addChild(picture, kTagBottomCard + index, kTagBottomCard + index);
}

void MyCardsLayer::handleLastThreeCards(std::vector<PokerObject*>* cards, bool ownPlayerIsLandlord) {
    if (GameTopMenuLayer* top = logic()->getpUIGameTopMenuLayer()) top->delectSprietUse();
    // The wildcard marks come later with the reveal.
    const int laizi = getLaiziNumber();
    // With the number at 0, suits 9 to 12 are drawn as their natural suit. The saved value goes
    // back at the end, so no path between may return early, or the wildcard of the round would be
    // lost.
    setLaiziNumber(0);
    // Any count other than three leaves the slots and the hand untouched, while the wildcard
    // number is still restored.
    if (cards && cards->size() == 3) {
        removeLandLordCards();
        for (int i = 0; i < 3; ++i) {
            PokerObject* card = (*cards)[i];
            if (!card) continue;
            CardSprite* picture = CardSprite::create(card, CARD_SIZE_SMALL, true);
            if (!picture) continue;
            picture->startTurnCard(0.5f);
            picture->setPosition(bottomSlot(i, picture->getContentSize()));
            addChild(picture, kTagBottomCard + i, kTagBottomCard + i);
        }
        if (ownPlayerIsLandlord) {
            // The flag comes first because layoutHand, reached through addCard, marks the last
            // card only when it is set.
            setIsLord(true);
            addCard(cards, false);
        }
    }
    setLaiziNumber(laizi);
}

void MyCardsLayer::removeLandLordCards() {
    for (int i = 0; i < 3; ++i) removeTagged(this, kTagBottomCard + i);
    removeTagged(this, kTagLaiziCard);
}

// --- the played row ---

void MyCardsLayer::showPlayCardsResult(std::vector<PokerObject*>* naturalCards, std::vector<PokerObject*>* countedCards,
                                       int handType, bool fromServer) {
    // Moves the played cards out of the hand and starts their flight. naturalCards are the cards
    // given up and countedCards what they stand for; the result follows the order of countedCards.
    // Cards played from here reuse the hand's pictures, while those from the server get new ones.
    if (!naturalCards || !countedCards || naturalCards->empty() || countedCards->empty()) return;
    const int n = static_cast<int>(countedCards->size());
    const eng::Size vis = visible();
    // One place per counted card; it stays null when no picture was found, and the loops below
    // skip it.
    std::vector<CardSprite*> pictures(n, nullptr);

    if (!fromServer) {
        // Each natural card and each hand picture is used once; pictures are matched by identity
        // once taken, so a byte seen twice can never take the same picture twice.
        std::vector<CardSprite*> hand = getHandCards();
        std::vector<bool> naturalUsed(naturalCards->size(), false);
        std::vector<bool> pictureUsed(hand.size(), false);
        auto takePicture = [&](int byte) -> CardSprite* {
            for (size_t h = 0; h < hand.size(); ++h) {
                if (!pictureUsed[h] && hand[h]->poker.getPokerValue() == byte) {
                    pictureUsed[h] = true;
                    return hand[h];
                }
            }
            return nullptr;
        };
        auto hasPicture = [&](int byte) {
            for (size_t h = 0; h < hand.size(); ++h)
                if (!pictureUsed[h] && hand[h]->poker.getPokerValue() == byte) return true;
            return false;
        };
        const int laizi = getLaiziNumber();
        // Say rank 7 is the wildcard and two fives and a seven are played as three fives. The
        // first two fives find their own pictures. The third finds no unused natural card with its
        // byte, so the second search takes the seven and turns its picture into that five.
        for (int j = 0; j < n; ++j) {
            PokerObject* c = (*countedCards)[j];
            if (!c) continue;
            // The card itself, given up as it is.
            for (size_t k = 0; k < naturalCards->size() && !pictures[j]; ++k) {
                PokerObject* nat = (*naturalCards)[k];
                if (naturalUsed[k] || !nat || nat->getPokerValue() != c->getPokerValue() ||
                    !hasPicture(nat->getPokerValue()))
                    continue;
                naturalUsed[k] = true;
                pictures[j] = takePicture(nat->getPokerValue());
            }
            if (pictures[j] || laizi == 0) continue;
            // A wildcard standing in for it: its picture takes the card's identity and the mark.
            for (size_t k = 0; k < naturalCards->size() && !pictures[j]; ++k) {
                PokerObject* nat = (*naturalCards)[k];
                if (naturalUsed[k] || !nat || nat->getPokerNum() != laizi || !hasPicture(nat->getPokerValue()))
                    continue;
                naturalUsed[k] = true;
                CardSprite* picture = takePicture(nat->getPokerValue());
                picture->poker = *c;
                // The mark must follow the assignment, which would otherwise overwrite it. The
                // picture itself changes in the next loop, where setCardSize builds it again.
                picture->poker.changColorToLaizi();
                pictures[j] = picture;
            }
        }
    } else {
        for (int j = 0; j < n; ++j) {
            PokerObject* c = (*countedCards)[j];
            if (!c) continue;
            CardSprite* picture = CardSprite::create(c);
            if (!picture) continue;
            // New pictures start at the right screen edge, and the flight below takes this as its
            // starting point.
            picture->setPosition(vis.width, design(190));
            pCardNode->addChild(picture, 50 + j, c->getPokerValue());
            pictures[j] = picture;
        }
    }

    for (int j = 0; j < n; ++j) {
        CardSprite* picture = pictures[j];
        if (!picture) continue;
        pCardNode->reorderChild(picture, 50 + j);
        // From here on the picture no longer counts as part of the hand, so the layout at the end
        // closes the gap it leaves.
        picture->setIsOutCard(true);
        picture->setCardState(CARD_STATE_DOWN);
        picture->setCardColor(eng::Color3B::WHITE);
        picture->setIsLastCard(false);
        picture->removeLordSign();
        // The rebuild picks up a changed identity and hides the picture, so startTurnCard has to
        // follow. Landlord marks are added after it, as they would be lost with the old face.
        picture->setCardSize(picture->getCardSizeType());
        picture->startTurnCard(0);
    }

    // Centres the row: five cards at a step of 48 on a width of 1600 run from 704 to 896, with the
    // third at 800.
    const float x0 = (vis.width - design(48) * (n - 1)) / 2;
    const float y0 = design(450);
    const float t = animTime;
    // The limits on n keep one triple with its extra cards in the piled layout. Longer hands of
    // the same type, such as eight cards with single extras, fall through to the run layout.
    const bool threeBased = handType == HandType::Three || (handType == HandType::ThreeWithOne && n <= 7) ||
                            (handType == HandType::ThreeWithPair && n <= 9);
    const bool fourBased = handType == HandType::Bomb || handType == HandType::SoftBomb ||
                           handType == HandType::WildcardBomb || handType == HandType::FourWithTwo ||
                           handType == HandType::FourWithTwoPairs;
    auto oneStage = [&](CardSprite* p, eng::Vec2 target, float start, float arrive) {
        p->flyMode = 0;
        p->flyStartPos = p->getPosition();
        p->flyStartTime = start;
        p->flyTargetPos = target;
        p->flyArriveTime = arrive;
    };
    auto twoStage = [&](CardSprite* p, eng::Vec2 second, float rotation) {
        // oneStage resets the mode to 0, so it has to come before the mode is set to 1. The
        // picture reaches the row's start at 0.2 seconds and its turned place in the pile at 0.4.
        oneStage(p, eng::Vec2(x0, y0), t, t + 0.2f);
        p->flyMode = 1;
        p->flySecondPos = second;
        p->flyEndRotation = rotation;
        p->flySecondArriveTime = t + 0.4f;
    };
    for (int j = 0; j < n; ++j) {
        CardSprite* p = pictures[j];
        if (!p) continue;
        if (handType == HandType::Single || handType == HandType::Pair || handType == HandType::Rocket) {
            oneStage(p, eng::Vec2(x0 + design(48) * j, y0), t, t + 0.2f);
        } else if (threeBased || fourBased) {
            // Piled cards turn about their lower-left corner.
            p->setAnchorPoint(eng::Vec2(0, 0));
            // The anchor is set after the rebuild above, because a new face starts with a centred
            // one.
            const int pile = threeBased ? 3 : 4;
            if (j >= pile) {
                // The extra cards leave a gap beside the pile: after a triple, index 3 sits four
                // steps from the start and index 4 five steps.
                oneStage(p, eng::Vec2(x0 + design(48) * (4 + j - pile), y0 - design(10)), t, t + 0.2f);
            } else if (threeBased) {
                if (j == 0)
                    twoStage(p, eng::Vec2(x0 + design(11), y0 - design(14)), -30);
                else if (j == 1)
                    oneStage(p, eng::Vec2(x0, y0), t, t + 0.2f);
                else
                    twoStage(p, eng::Vec2(x0 + design(4), y0 + design(14)), 24);
            } else {
                if (j == 0)
                    twoStage(p, eng::Vec2(x0 - design(30), y0 - design(22)), -25);
                else if (j == 1)
                    twoStage(p, eng::Vec2(x0 - design(17), y0 - design(10)), -12);
                else if (j == 2)
                    oneStage(p, eng::Vec2(x0, y0), t, t + 0.2f);
                else
                    twoStage(p, eng::Vec2(x0 + design(15), y0 + design(5)), 16);
            }
        } else {
            // Runs leave from the right end, one after another.
            const float wait = (n - 1 - j) * 0.06f;
            // In a run of five, the rightmost card leaves at once and the leftmost waits 0.24
            // seconds; each flies for 0.2 seconds.
            oneStage(p, eng::Vec2(x0 + design(48) * j, y0), t + wait, t + 0.2f + wait);
        }
    }

    if (getIsLord()) {
        // The mark goes to the last picture that exists, since a place can be null. Piles also
        // mark their top card, and for a bare triple both are the same card, which addLordSign
        // handles.
        for (int j = n - 1; j >= 0; --j) {
            if (pictures[j]) {
                pictures[j]->addLordSign();
                break;
            }
        }
        if (threeBased && n > 2 && pictures[2]) pictures[2]->addLordSign();
        if (fourBased && n > 3 && pictures[3]) pictures[3]->addLordSign();
    }
    updateMyCardsPos();
}

void MyCardsLayer::AnimationSchedule(float dt) {
    animTime += dt;
    const float now = animTime;
    auto firstStage = [now](CardSprite* c) {
        // Reaching the arrival time snaps to the exact target, because the easing below stops
        // short of it.
        if (now >= c->flyArriveTime) {
            c->setScale(0.47f);
            c->setPosition(c->flyTargetPos);
        } else if (now < c->flyStartTime) {
            c->setPosition(c->flyStartPos);
            c->setScale(1);
        } else {
            const float d = c->flyArriveTime - c->flyStartTime;
            if (d > 0) {
                const float u = now - c->flyStartTime;
                // The scale falls evenly from 1 to 0.47, and at half time it is 0.735.
                c->setScale(1 - 0.53f * u / d);
                // Fast start and slow end: half way through the time, 1 - 2^-2 gives 0.75 of the
                // distance. At the end it would be 0.9375, and the arrival case covers the rest.
                const float k = 1 - std::pow(2.f, -4 * u / d);
                c->setPosition(c->flyStartPos + (c->flyTargetPos - c->flyStartPos) * k);
            }
        }
    };
    for (CardSprite* c : getOutCards()) {
        if (c->flyMode != 1) {
            firstStage(c);
            continue;
        }
        // The second arrival is tested first, since by then the first arrival time has passed as
        // well.
        if (now >= c->flySecondArriveTime) {
            c->setScale(0.47f);
            c->setRotation(c->flyEndRotation);
            c->setPosition(c->flySecondPos);
        } else if (now < c->flyArriveTime) {
            firstStage(c);
        } else {
            const float d2 = c->flySecondArriveTime - c->flyArriveTime;
            if (d2 > 0) {
                const float v = now - c->flyArriveTime;
                c->setScale(0.47f);
                const float k = 1 - std::pow(2.f, -4 * v / d2);
                c->setPosition(c->flyTargetPos + (c->flySecondPos - c->flyTargetPos) * k);
                // The turn grows evenly with time: half way through the second stage, a card bound
                // for -30 degrees stands at -15.
                c->setRotation(v / d2 * c->flyEndRotation);
            }
        }
    }
}

void MyCardsLayer::removeMyOutCards() {
    // getOutCards returns a list of its own, so removing children does not disturb this loop.
    for (CardSprite* card : getOutCards()) pCardNode->removeChild(card, true);
}

// --- notices ---

void MyCardsLayer::setSubtitude(bool on) {
    // The flag is set first; from then on setNoBiggerTipsShow leaves the notice and tint alone.
    setIsAutoPlay(on);
    // The server plays the seat now: a forced move still pending would go out a turn too late.
    if (on) stopAllActions();
    if (pSubtitudeTip) pSubtitudeTip->setVisible(on);
    if (on && pNoBiggerTip) pNoBiggerTip->setVisible(false);
    for (CardSprite* card : getHandCards()) {
        if (on) {
            card->setCardState(CARD_STATE_DOWN);
            card->setCardColor(eng::Color3B::GRAY);
        } else {
            card->setCardColor(eng::Color3B::WHITE);
        }
    }
}

void MyCardsLayer::setNoBiggerTipsShow(bool show) {
    if (getIsAutoPlay()) return;
    const bool v = show && checkNoBiggerTips();
    if (pNoBiggerTip) pNoBiggerTip->setVisible(v);
    for (CardSprite* card : getHandCards()) {
        if (v) {
            card->setCardState(CARD_STATE_DOWN);
            card->setCardColor(eng::Color3B::GRAY);
        } else {
            card->setCardColor(eng::Color3B::WHITE);
        }
    }
    // With clicks off, a touch on the greyed hand is read by onTouchEnded as a pass.
    setIsCardClickEnable(!v);
}

bool MyCardsLayer::checkNoBiggerTips() {
    // A player who leads has nothing to beat, so the notice does not apply.
    if (playerLeads()) return false;
    std::vector<PokerObject*> hand = handPokers();
    std::vector<kWeightValue>* candidates = PokerUtil::getFellowTipCardType(&hand, lastHand(), true);
    // No list counts the same as an empty one: nothing in the hand beats the last play.
    const bool none = !candidates || candidates->empty();
    delete candidates;
    return none;
}

void MyCardsLayer::setTouchEnabled(bool enabled) {
    if (pTouchListener) pTouchListener->setEnabled(enabled);
}

void MyCardsLayer::reset() {
    setIsLord(false);
    setIsOutCards(false);
    removeMyOutCards();
    removeLandLordCards();
    // A reveal still running must not mark the next hand.
    removeLaiZiAnim();
    pCardNode->removeAllChildren();
    // Also enables card clicks again, unless automatic play is on, in which case the call returns
    // at once.
    setNoBiggerTipsShow(false);
    stopAllActions();
    tipIndex = -1;
    // The card it pointed to went away with the pictures, so keeping it would leave a dangling
    // pointer.
    pFirstTouchPoker = nullptr;
    isSmartSelect = true;
}

// --- touches ---

bool MyCardsLayer::playerLeads() const {
    // With 0 or -1 there is no other player's hand to beat, so any valid hand may be played and
    // passing is not offered.
    const int last = logic()->getLastOutCardUser();
    return last == 0 || last == -1;
}

kWeightValue MyCardsLayer::lastHand() const { return logic()->GetLastPlayPokers(); }

bool MyCardsLayer::turnClockRunning() const {
    return UserData::getInstance()->getCurTimeOfTimeLine("roomClock").remaining > 0;
}

void MyCardsLayer::endTrusteeByTouch() {
    // Once per gesture: the server answers with the trustee change.
    if (trusteeOffSent) return;
    trusteeOffSent = true;
    MsgGameCommonRequest::sendSubstituteRequest(Trustee::Off, 0);
}

bool MyCardsLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    if (!touch) return false;
    GameBasicScene* scene = logic()->getpUIgameScene();
    if (scene && scene->getChildByTag(151)) return false;
    isTouchMoved = false;
    trusteeOffSent = false;
    // -1 means that no card is being selected. onTouchMoved then ignores the swipe and smartSelect
    // finds no tapped card.
    touchBeginOrder = touchLastOrder = -1;
    GamePlayerLayer* own = seat();
    if (!own) return false;
    CardSprite* card = handCardAt(touch->getLocation(), touch, event);
    // Returning false lets a touch beside the cards pass on to other listeners. Returning true
    // below claims it and brings the move and end calls.
    if (!card) return false;
    own->setIsCardSelecting(true);
    if (getIsAutoPlay() && turnClockRunning()) {
        endTrusteeByTouch();
        return true;
    }
    // Even with clicks off the touch is claimed, because its end may still mean a pass.
    if (getIsCardClickEnable()) {
        touchBeginOrder = touchLastOrder = card->getLocalZOrder();
        card->setCardState(CARD_STATE_SELECTING);
        own->setIsCardSelecting(true);
    }
    return true;
}

void MyCardsLayer::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    if (!touch) return;
    isTouchMoved = true;
    CardSprite* card = handCardAt(touch->getLocation(), touch, event);
    if (!card) return;
    if (getIsAutoPlay() && turnClockRunning()) {
        endTrusteeByTouch();
        return;
    }
    if (!getIsCardClickEnable() || touchBeginOrder < 0 || card->getLocalZOrder() == touchLastOrder) return;
    touchLastOrder = card->getLocalZOrder();
    const int lo = std::min(touchBeginOrder, touchLastOrder);
    const int hi = std::max(touchBeginOrder, touchLastOrder);
    // The whole range is worked out anew at each step, so turning back releases cards: a swipe
    // from 3 to 7 and back to 5 frees 6 and 7, which return to their former state.
    for (CardSprite* c : getHandCards()) {
        const int z = c->getLocalZOrder();
        if (z >= lo && z <= hi)
            c->setCardState(CARD_STATE_SELECTING);
        else
            c->cancelSelecting();
    }
    if (GamePlayerLayer* own = seat()) own->setIsCardSelecting(true);
}

void MyCardsLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
    if (GamePlayerLayer* own = seat()) own->setIsCardSelecting(false);
    // A touch on the greyed hand when nothing beats the last hand passes; a lead cannot be passed.
    if (!getIsCardClickEnable() && !getIsAutoPlay() && logic()->getCurOutCardUser() == 0 &&
        logic()->getGameState() == kGameStatePlaying) {
        if (!playerLeads()) {
            // The pass is made: the forced one pending for this turn would be a second.
            stopAllActions();
            // The stop before it matters because a delayed AutoPassCard would otherwise still
            // fire.
            logic()->requestPass();
        }
        return;
    }
    if (!turnClockRunning()) {
        // Not the own turn: the gesture selects nothing; its cards lose the swipe grey.
        for (CardSprite* c : getHandCards()) c->cancelSelecting();
        return;
    }
    // When a smart rule raised a selection, it has already cleared the swipe grey through
    // lowerAll. Otherwise each touched card toggles: lowered ones rise, raised ones drop.
    const bool selected = isSmartSelect && smartSelect();
    if (!selected) {
        for (CardSprite* c : getHandCards()) {
            if (c->getCardState() == CARD_STATE_GREY_DOWN) {
                c->setCardColor(eng::Color3B::WHITE);
                c->setCardState(CARD_STATE_UP);
            } else if (c->getCardState() == CARD_STATE_GREY_UP) {
                c->setCardColor(eng::Color3B::WHITE);
                c->setCardState(CARD_STATE_DOWN);
            }
        }
    }
    checkPlayCardBtnState();
}

void MyCardsLayer::onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
}

void MyCardsLayer::lowerAll() {
    for (CardSprite* c : getHandCards()) {
        // This must come before the request for down, which a card greyed while lowered ignores.
        c->cancelSelecting();
        c->setCardColor(eng::Color3B::WHITE);
        c->setCardState(CARD_STATE_DOWN);
    }
}

void MyCardsLayer::raise(CardSprite* card) {
    if (!card) return;
    card->setCardColor(eng::Color3B::WHITE);
    card->setCardState(CARD_STATE_UP);
}

void MyCardsLayer::raiseCards(const std::vector<PokerObject*>* cards, size_t limit) {
    if (!cards) return;
    std::vector<CardSprite*> hand = getHandCards();
    const size_t count = std::min(limit, cards->size());
    for (size_t i = 0; i < count; ++i) {
        PokerObject* p = (*cards)[i];
        if (!p) continue;
        CardSprite* card = handCardOf(p);
        if (!card) {
            for (CardSprite* h : hand) {
                // The second match goes by card byte and skips raised pictures, so two cards with
                // the same byte raise two pictures instead of the same one twice.
                if (h->getTag() == p->getPokerValue() && h->getCardState() != CARD_STATE_UP) {
                    card = h;
                    break;
                }
            }
        }
        raise(card);
    }
}

// One smart rule of the gesture that just ended; true when it raised a selection.
bool MyCardsLayer::smartSelect() {
    // Tries to guess a whole selection from one tap or swipe. False leaves the plain toggling to
    // onTouchEnded. Once a rule has been tried, isSmartSelect goes off, and it stays off until
    // ResetSmartOutCard or reset.
    CardSprite* tapped = handCardWithOrder(touchBeginOrder);
    if (!tapped) return false;
    // The remembered card may have left the hand since the first tap; its address is checked
    // before anything reads through it.
    if (pFirstTouchPoker && !handCardOf(pFirstTouchPoker)) pFirstTouchPoker = nullptr;
    const bool tap = touchBeginOrder == touchLastOrder;
    const int lo = std::min(touchBeginOrder, touchLastOrder);
    const int hi = std::max(touchBeginOrder, touchLastOrder);
    const int rank = tapped->poker.getPokerNum();
    std::vector<PokerObject*> hand = handPokers();
    std::vector<PokerObject*> swiped;
    for (CardSprite* c : getHandCards())
        if (c->getLocalZOrder() >= lo && c->getLocalZOrder() <= hi) swiped.push_back(&c->poker);

    auto raiseRun = [&](bool upwards, size_t atLeast, size_t take) {
        std::vector<PokerObject*>* run = PokerUtil::getSelectHandCardShunzi(&hand, pFirstTouchPoker, upwards);
        // The run is tested before anything is lowered, so a failed rule leaves the gesture's grey
        // states for the plain toggling. Only the list is deleted; the cards belong to the
        // pictures.
        const bool ok = run->size() >= atLeast;
        if (ok) {
            lowerAll();
            raiseCards(run, take);
        }
        delete run;
        return ok;
    };

    if (playerLeads()) {
        if (tap) {
            // The first tap is just remembered and toggles its card. If the next tap is one rank
            // higher or lower, as 6 after 5, a run of at least five is looked for in that
            // direction.
            if (!pFirstTouchPoker) {
                pFirstTouchPoker = &tapped->poker;
                return false;
            }
            const int first = pFirstTouchPoker->getPokerNum();
            isSmartSelect = false;
            if (rank == first + 1) return raiseRun(true, 5, hand.size());
            if (rank == first - 1) return raiseRun(false, 5, hand.size());
            return false;
        }
        isSmartSelect = false;
        // The range must span five places: from 2 to 6 passes, as 6 is greater than 5.
        if (hi > lo + 3 && swiped.size() >= 5) {
            std::vector<PokerObject*>* run = PokerUtil::getSelectHandCardMoveShunzi(&swiped);
            const bool ok = run->size() >= 5;
            if (ok) {
                lowerAll();
                raiseCards(run, run->size());
            }
            delete run;
            return ok;
        }
        return false;
    }

    const kWeightValue last = lastHand();
    if (!tap) {
        isSmartSelect = false;
        std::vector<kWeightValue>* candidates = PokerUtil::getFellowTipCardType(&swiped, last, true);
        bool ok = false;
        // The first suggestion counts only when it has the same type as the hand to beat, so a
        // swipe is not turned into a bomb.
        if (candidates && !candidates->empty() && (*candidates)[0].type == last.type) {
            std::vector<PokerObject*>* pick = PokerUtil::getSelectHandCard(&swiped, (*candidates)[0]);
            lowerAll();
            raiseCards(pick, pick->size());
            delete pick;
            ok = true;
        }
        delete candidates;
        return ok;
    }

    int need = 0;
    // For a triple with extra cards only the three equal cards are raised; the player picks the
    // rest.
    if (last.type == HandType::Pair)
        need = 2;
    else if (last.type == HandType::Three ||
             (last.type == HandType::ThreeWithOne && (last.count == 4 || last.count == 5)))
        need = 3;
    if (need) {
        isSmartSelect = false;
        // A rank that does not beat the last hand returns false, so the tap simply toggles its
        // card.
        if (rank <= last.value) return false;
        std::vector<CardSprite*> same;
        for (CardSprite* c : getHandCards())
            if (c->poker.getPokerNum() == rank) same.push_back(c);
        if (static_cast<int>(same.size()) < need) return false;
        lowerAll();
        for (int i = 0; i < need; ++i) raise(same[i]);
        return true;
    }
    if (last.type == HandType::Straight) {
        if (!pFirstTouchPoker) {
            pFirstTouchPoker = &tapped->poker;
            return false;
        }
        const int first = pFirstTouchPoker->getPokerNum();
        const int cnt = last.count;
        const int val = last.value;
        isSmartSelect = false;
        // The value is the top rank of the last run, so the value less the count plus 1 is its
        // lowest. Against five cards up to 9 the lowest is 5, so tapping 6 and then 7 may start a
        // higher run. Going down, the first card must exceed 9.
        if (cnt > 0 && rank == first + 1 && val - cnt + 1 < first)
            return raiseRun(true, static_cast<size_t>(cnt), static_cast<size_t>(cnt));
        if (cnt > 0 && rank == first - 1 && val < first)
            return raiseRun(false, static_cast<size_t>(cnt), static_cast<size_t>(cnt));
        return false;
    }
    return false;
}

// --- buttons ---

void MyCardsLayer::checkPlayCardBtnState() {
    GamePlayerLayer* own = seat();
    if (!own) return;
    const bool leads = playerLeads();
    // Buttons start disabled and are enabled one by one, so an empty or invalid selection ends
    // with the play button off.
    own->setPassBtnEnable(false);
    if (!leads) own->setPassBtnEnable(true);
    own->setOutBtnEnable(false);
    std::vector<PokerObject*> raised = getRaisedCards();
    if (!raised.empty()) {
        if (leads) {
            if (PokerUtil::getPokerType(&raised, true).isValid()) own->setOutBtnEnable(true);
        } else {
            const kWeightValue last = lastHand();
            if (last.isValid() && PokerUtil::CheckIsEnableOutCard(&raised, last, true).isValid())
                own->setOutBtnEnable(true);
        }
    }
    own->setDownBtnEnable(false);
    if (!raised.empty()) own->setDownBtnEnable(true);
}

void MyCardsLayer::takeReading(std::vector<PokerObject*>* raised, const std::vector<kWeightValue>& readings,
                               bool offerChooser) {
    if (readings.empty()) return;
    if (offerChooser && readings.size() >= 2) {
        if (GameBasicScene* scene = logic()->getpUIgameScene()) {
            // The chooser takes a changeable list, so it gets a copy. That copy ends with this
            // block, and LaiziCardsTable stores the readings it needs.
            std::vector<kWeightValue> copy(readings);
            scene->ChooseLaiziCardsToPlay(raised, &copy);
        }
        return;
    }
    const kWeightValue w = readings[0];
    if (!w.isValid()) return;
    // The converted cards belong to this method and are freed as soon as the request has been
    // made.
    std::vector<PokerObject*>* counted = PokerUtil::getReplaceOutCard(raised, w);
    requestPlayCards(raised, counted, w);
    PokerUtil::DeletePokerVectory(&counted);
}

void MyCardsLayer::onOutCardBtnClick() {
    removeMyOutCards();
    std::vector<PokerObject*> raised = getRaisedCards();
    // Switched off before anything is sent, so a second press cannot send the same play again.
    if (GamePlayerLayer* own = seat()) own->setOutBtnEnable(false);
    if (!raised.empty()) {
        if (playerLeads()) {
            std::vector<kWeightValue>* readings =
                PokerUtil::getCanPlayCardType(&raised, PokerUtil::getEmptyWeight(), true);
            if (readings && !readings->empty()) {
                const int room = logic()->getCurRoomType();
                // When leading, the first reading is played without asking if there is no real
                // choice: a single reading, no wildcard raised, or a room without wildcard play.
                // Against another hand, two or more readings open the chooser.
                const bool direct = readings->size() == 1 || room == RoomPlay::Classic ||
                                    PokerUtil::getLaiziCount(&raised, true) == 0 ||
                                    (room == RoomPlay::Private && logic()->getCurInvitePlayType() != RoomPlay::Wildcard);
                takeReading(&raised, *readings, !direct);
            }
            delete readings;
        } else {
            const kWeightValue last = lastHand();
            if (last.isValid() && PokerUtil::CheckIsEnableOutCard(&raised, last, true).isValid()) {
                std::vector<kWeightValue>* readings = PokerUtil::getCanPlayCardType(&raised, last, true);
                if (readings) takeReading(&raised, *readings, true);
                delete readings;
            }
        }
    }
    ResetSmartOutCard();
}

void MyCardsLayer::requestPlayCards(std::vector<PokerObject*>* natural, std::vector<PokerObject*>* counted,
                                    kWeightValue weight) {
    kPokerUint_8* played = PokerUtil::getPokersFromArr(natural);
    kPokerUint_8* counts = PokerUtil::getPokersFromArr(counted);
    if (played && counts) {
        // Both lists are converted in place to the server's form after being packed, so the
        // pictures' own cards stay unchanged.
        PokerUtil::changeDataToSever(*played);
        PokerUtil::changeDataToSever(*counts);
        MsgLordGameRequest::sendTurnOutPoker(reinterpret_cast<const char*>(played->pData),
                                             reinterpret_cast<const char*>(counts->pData), weight.type, weight.value);
    }
    delete played;
    delete counts;
    // A pending automatic move is cancelled by any play.
    stopAllActions();
}

void MyCardsLayer::requestPlayCards(std::vector<PokerObject*>* counted) {
    if (!counted || counted->empty()) return;
    // The natural cards are whatever is raised at the moment of choosing, so the selection has to
    // stay as it was while the chooser is open.
    std::vector<PokerObject*> natural = getRaisedCards();
    const kWeightValue w = PokerUtil::getPokerType(counted, false);
    requestPlayCards(&natural, counted, w);
}

void MyCardsLayer::requestPlayCards(std::vector<PokerObject*>* counted, const kWeightValue& chosen) {
    if (!counted || counted->empty() || !chosen.isValid()) return;
    std::vector<PokerObject*> natural = getRaisedCards();
    requestPlayCards(&natural, counted, chosen);
}

void MyCardsLayer::onTipBtnClick() {
    for (CardSprite* c : getHandCards()) {
        c->setCardColor(eng::Color3B::WHITE);
        c->setCardState(CARD_STATE_DOWN);
    }
    std::vector<PokerObject*> hand = handPokers();
    std::vector<kWeightValue>* candidates = nullptr;
    if (playerLeads()) {
        candidates = PokerUtil::getFirstTipCardType(&hand, true);
    } else {
        candidates = PokerUtil::getFellowTipCardType(&hand, lastHand(), true);
        if (!candidates || candidates->empty()) {
            // This branch returns early and so frees the list itself.
            delete candidates;
            ResetSmartOutCard();
            logic()->requestPass();
            checkPlayCardBtnState();
            return;
        }
    }
    if (candidates && !candidates->empty()) {
        const int count = static_cast<int>(candidates->size());
        // Repeated presses go through the suggestions and start over: with three of them the index
        // runs 0, 1, 2, 0. ResetSmartOutCard sets it back to -1.
        tipIndex = tipIndex < 0 ? 0 : tipIndex + 1;
        if (tipIndex >= count) tipIndex = 0;
        std::vector<PokerObject*>* pick = PokerUtil::getSelectHandCard(&hand, (*candidates)[tipIndex]);
        raiseCards(pick, pick->size());
        delete pick;
    }
    delete candidates;
    checkPlayCardBtnState();
}

void MyCardsLayer::putCardsDown() {
    for (CardSprite* c : getHandCards())
        if (c->getCardState() == CARD_STATE_UP || c->getCardState() == CARD_STATE_GREY_UP)
            c->setCardState(CARD_STATE_DOWN);
    updateMyCardsPos();
    if (GamePlayerLayer* own = seat()) {
        own->setOutBtnEnable(false);
        own->setDownBtnEnable(false);
    }
}

void MyCardsLayer::ResetSmartOutCard() {
    // Forgets the remembered tap and the suggestion index as well as any forced move still
    // waiting.
    stopAllActions();
    pFirstTouchPoker = nullptr;
    tipIndex = -1;
    isSmartSelect = true;
}

void MyCardsLayer::afterDelay(float seconds, void (MyCardsLayer::*call)()) {
    // The delay is an action of the layer, so stopAllActions and leaving the scene both cancel the
    // call.
    runAction(eng::Sequence::create(eng::DelayTime::create(seconds),
                                    eng::CallFunc::create([this, call] { (this->*call)(); })));
}

void MyCardsLayer::AutoPlayCard() {
    // Drops a forced move set earlier, so that no more than one is waiting.
    stopAllActions();
    std::vector<CardSprite*> hand = getHandCards();
    const size_t n = hand.size();
    if (playerLeads()) {
        // With one card left and the lead, there is nothing to choose, so the card is raised and
        // played after two seconds.
        if (n == 1) {
            raise(hand[0]);
            checkPlayCardBtnState();
            afterDelay(2.0f, &MyCardsLayer::onOutCardBtnClick);
        }
        return;
    }
    const kWeightValue last = lastHand();
    // Passes after two seconds where the hand cannot answer: one card against a hand of two or
    // more, or several cards against the rocket. In other cases the choice stays with the player.
    if (n == 1 && last.count >= 2)
        afterDelay(2.0f, &MyCardsLayer::AutoPassCard);
    else if (n != 1 && last.type == HandType::Rocket)
        afterDelay(2.0f, &MyCardsLayer::AutoPassCard);
}

void MyCardsLayer::AutoPassCard() { logic()->requestPass(); }

void MyCardsLayer::onMinPaiBtnClick() {
    std::vector<PokerObject*> hand = handPokers();
    logic()->requestMinPai(&hand);
}

// --- wildcard reveal ---

CardSprite* MyCardsLayer::makeLaiziCard() const {
    // Wildcard number 7 gives the byte 0x87. The local card may go out of scope because the
    // picture copies it.
    PokerObject card(0x80 | getLaiziNumber(), true);
    return CardSprite::create(&card);
}

CardSprite* MyCardsLayer::getLaiziCard() const {
    for (eng::Node* child : getChildren())
        if (child->getTag() == kTagLaiziCard)
            if (CardSprite* card = dynamic_cast<CardSprite*>(child)) return card;
    return nullptr;
}

void MyCardsLayer::removeLaiZiAnim() {
    for (int tag = kTagLaiziCard; tag <= kTagLight; ++tag) removeTagged(this, tag);
}

// The animation parts only; the wildcard card (also tagged 400) stays.
void MyCardsLayer::removeAnimParts() {
    // The loop runs over a copy of the child list, since removing a child changes the original.
    for (eng::Node* child : eng::Vector<eng::Node*>(getChildren()))
        if (child->getTag() == kTagLaiziCard && !dynamic_cast<CardSprite*>(child)) removeChild(child, true);
    for (int tag = kTagBoxOpen; tag <= kTagLight; ++tag) removeTagged(this, tag);
}

void MyCardsLayer::startChooseLaiZi() {
    const int room = logic()->getCurRoomType();
    if (getLaiziNumber() <= 0 || !(room == RoomPlay::Wildcard || (room == RoomPlay::Private && logic()->getCurInvitePlayType() == RoomPlay::Wildcard))) return;
    removeLaiZiAnim();
    // Box and card can both hold this tag, and removal by tag takes one child at a time, so a
    // second pass is needed.
    removeTagged(this, kTagLaiziCard);

    const eng::Size vis = visible();
    eng::Sprite* box = eng::Sprite::create("res/Images/Animation/rascal_box_all.png");
    eng::Sprite* open = eng::Sprite::create("res/Images/Animation/rascal_box.png");
    eng::Sprite* left = eng::Sprite::create("res/Images/Animation/rascal_left.png");
    eng::Sprite* right = eng::Sprite::create("res/Images/Animation/rascal_right.png");
    eng::Sprite* light = eng::Sprite::create("res/Images/Animation/rascal_light.png");
    if (!box || !open || !left || !right || !light) {
        // No animation: the card appears where the box would have opened.
        if (!getChildByTag(kTagLaiziCard)) {
            if (CardSprite* card = makeLaiziCard()) {
                card->startTurnCard(0);
                card->setPosition(vis.width * 0.48f, vis.height / 2 + design(142));
                card->setScale(0.47f);
                card->setVisible(false);
                addChild(card, 1, kTagLaiziCard);
            }
        }
        // Without the animation the flow still goes through the common end, which marks the cards
        // and reports to the controller.
        onChooseLaiZiEnd(nullptr);
        return;
    }
    box->setPosition(vis.width / 2, vis.height + box->getContentSize().height / 2);
    open->setPosition(vis.width / 2, vis.height / 2 + open->getContentSize().height / 2);
    left->setPosition(open->getPositionX() - left->getContentSize().width / 2, open->getPositionY() + design(15));
    right->setPosition(open->getPositionX() + right->getContentSize().width / 2, open->getPositionY() + design(15));
    light->setPosition(vis.width / 2, vis.height);
    // The order fixes the tags, counted up from the first, by which the later steps look the parts
    // up.
    eng::Sprite* parts[] = {box, open, left, right, light};
    for (int i = 0; i < 5; ++i) {
        parts[i]->setVisible(false);
        addChild(parts[i], 1, kTagLaiziCard + i);
    }
    box->setVisible(true);
    // The box drops in 0.3 seconds, shakes for 0.4, and then hands over to onBoxMoveAndShakeEnd.
    box->runAction(eng::Sequence::create(
        {eng::MoveTo::create(0.3f, eng::Vec2(vis.width / 2, vis.height / 2 + design(146))),
         eng::RotateTo::create(0.1f, -20), eng::RotateTo::create(0.1f, 40), eng::RotateTo::create(0.1f, -40),
         eng::RotateTo::create(0.1f, 0), eng::CallFuncN::create(this, &MyCardsLayer::onBoxMoveAndShakeEnd)}));
}

void MyCardsLayer::onBoxMoveAndShakeEnd(eng::Node* node) {
    (void)node;
    eng::Node* box = getChildByTag(kTagLaiziCard);
    eng::Node* open = getChildByTag(kTagBoxOpen);
    eng::Node* left = getChildByTag(kTagLidLeft);
    eng::Node* right = getChildByTag(kTagLidRight);
    eng::Node* light = getChildByTag(kTagLight);
    // A part may have been removed in the meantime, or the tag may now find the card in place of
    // the box. The reveal then skips to its end.
    if (!box || dynamic_cast<CardSprite*>(box) || !open || !left || !right || !light) {
        onChooseLaiZiEnd(nullptr);
        return;
    }
    if (CardSprite* card = makeLaiziCard()) {
        card->startTurnCard(0);
        card->setPosition(open->getPositionX(), open->getPositionY() + design(15));
        card->setScale(0.47f);
        // The card waits unseen in the open box until onChooseLaiZiEnd shows it.
        card->setVisible(false);
        addChild(card, 1, kTagLaiziCard);
    }
    open->setVisible(true);
    left->setVisible(true);
    right->setVisible(true);
    light->setVisible(true);
    const eng::Size vis = visible();
    light->runAction(eng::Sequence::create(
        eng::EaseSineOut::create(eng::MoveTo::create(0.3f, eng::Vec2(vis.width / 2, design(100)))),
        eng::CallFuncN::create(this, &MyCardsLayer::onLightMoveEnd)));
}

void MyCardsLayer::onLightMoveEnd(eng::Node* node) {
    (void)node;
    if (eng::Node* light = getChildByTag(kTagLight)) light->runAction(eng::FadeOut::create(0.2f));
    eng::Node* left = getChildByTag(kTagLidLeft);
    eng::Node* right = getChildByTag(kTagLidRight);
    if (!left || !right) {
        onChooseLaiZiEnd(nullptr);
        return;
    }
    left->runAction(
        eng::Spawn::create(eng::MoveBy::create(1.0f, eng::Vec2(-design(250), -design(250))),
                           eng::Sequence::create(eng::RotateTo::create(0.2f, -30), eng::FadeOut::create(0.2f))));
    // The right lid alone carries the end call, so the end runs once. It comes after 0.4 seconds,
    // and the lids are removed then, before their one-second move is over.
    right->runAction(
        eng::Spawn::create(eng::MoveBy::create(1.0f, eng::Vec2(design(250), -design(250))),
                           eng::Sequence::create(eng::RotateTo::create(0.2f, 30), eng::FadeOut::create(0.2f),
                                                 eng::CallFuncN::create(this, &MyCardsLayer::onChooseLaiZiEnd))));
}

void MyCardsLayer::onChooseLaiZiEnd(eng::Node* node) {
    (void)node;
    // The parts go first; the wildcard card shares a tag with the box and is kept by its type.
    removeAnimParts();
    const eng::Size vis = visible();
    if (CardSprite* card = getLaiziCard()) {
        card->setVisible(true);
        const float h = card->getContentSize().height;
        const eng::Vec2 top(vis.width * 35 / 64, vis.height - h * 0.24f / 2 - design(18));
        card->runAction(eng::Sequence::create(
            eng::Spawn::create(
                eng::EaseOut::create(eng::MoveTo::create(1.0f, top), 1),
                eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.2f), eng::ScaleTo::create(0.9f, 0.24f))),
            eng::CallFuncN::create(this, &MyCardsLayer::onLaiZiFlyToTop)));
        if (gameMusicOn())
            if (GameSoundManager* sounds = GameSoundManager::getInstance()) sounds->playEffectWithKey("laizi");
    }
    const int laizi = getLaiziNumber();
    for (eng::Node* child : eng::Vector<eng::Node*>(pCardNode->getChildren())) {
        CardSprite* card = dynamic_cast<CardSprite*>(child);
        if (!card || card->poker.getPokerNum() != laizi) continue;
        card->poker.changColorToLaizi();
        // Marking changes the card's data only; the rebuild draws the wildcard art and
        // startTurnCard shows it. Played cards are children here too, so they are marked as well.
        card->setCardSize(card->getCardSizeType());
        card->startTurnCard(0);
    }
    for (int i = 0; i < 3; ++i) {
        // A slot may still hold a plain back, which is no CardSprite and is skipped.
        CardSprite* card = dynamic_cast<CardSprite*>(getChildByTag(kTagBottomCard + i));
        if (!card || card->poker.getPokerNum() != laizi) continue;
        card->poker.changColorToLaizi();
        card->setCardSize(card->getCardSizeType());
        card->startTurnCard(0);
    }
    onLaiziComeAndMoveDiPai();
    // Marked cards sort to the left end, so the hand is laid out again. This also restores the
    // landlord mark lost in the rebuild, before the controller is told.
    updateMyCardsPos();
    logic()->onLaiZiAnimEnd();
}

void MyCardsLayer::onLaiZiFlyToTop(eng::Node* node) {
    CardSprite* card = dynamic_cast<CardSprite*>(node);
    if (!card) card = getLaiziCard();
    if (!card) return;
    card->setCardSize(CARD_SIZE_SMALL);
    // The flight left the node at 0.24, and the small size puts 0.24 on the face as well. Without
    // the reset the card would be drawn at about 0.058.
    card->setScale(1);
    card->startTurnCard(0);
}

void MyCardsLayer::onLaiziComeAndMoveDiPai() {
    for (int i = 0; i < 3; ++i)
        if (eng::Node* card = getChildByTag(kTagBottomCard + i))
            card->runAction(eng::MoveBy::create(0.5f, eng::Vec2(-design(20) * (i + 1), 0)));
}

void MyCardsLayer::addLaiziCardToTop() {
    onLaiziComeAndMoveDiPai();
    PokerObject poker(0x80 | getLaiziNumber(), true);
    CardSprite* card = CardSprite::create(&poker, CARD_SIZE_SMALL, true);
    if (!card) return;
    card->startTurnCard(0);
    const eng::Size vis = visible();
    // The same place the animated card flies to, so both ways of showing the wildcard end alike.
    card->setPosition(vis.width * 35 / 64, vis.height - card->getContentSize().height * 0.24f / 2 - design(18));
    addChild(card, 0, kTagLaiziCard);
}
