/*
 * Finds the parts of the running card table and touches them the way a finger would, through the
 * event dispatcher. Each lookup starts again from the director's running scene, so nothing is
 * cached here and each gives null or an empty list when no table is running. The tap functions
 * choose a point, inject a touch there and report whether they sent one; true says nothing about
 * what the touch led to.
 */
#include "TableView.h"
#include <algorithm>
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "Control/Data/UserData.h"
#include "View/GameScene/Cards/CardSprite.h"
#include "View/GameScene/Cards/MyCardsLayer.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/Touch.h"
#include "ui/Widget.h"

namespace tableview {

// The format call uses up args, so the caller must not read it again and still owes its va_end.
// Flushing after each line lets a reader on a pipe see it at once.
void printLine(FILE* out, const char* format, va_list args) {
    vfprintf(out, format, args);
    fputc('\n', out);
    fflush(out);
}

// One hidden ancestor is enough to hide the node. Null skips the loop and gives false, so callers
// may pass a failed lookup straight in. Position and opacity are not looked at.
bool shownOnScreen(const eng::Node* node) {
    for (const eng::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return node != nullptr;
}

GameBasicScene* table() {
    eng::Director* director = eng::Director::peekInstance();
    return director ? dynamic_cast<GameBasicScene*>(director->getRunningScene()) : nullptr;
}

// The manager is asked for only while the table is the running scene; the seat and hand lookups
// below inherit that condition.
GameLogicManager* logic() { return table() ? GameLogicManager::getInstance() : nullptr; }

GamePlayerLayer* ownSeat() {
    GameLogicManager* l = logic();
    return l ? l->getpUIGamePlayerLayer() : nullptr;
}

MyCardsLayer* ownHand() {
    GameLogicManager* l = logic();
    return l ? l->getpUIMyCardLayer() : nullptr;
}

NpcPlayer* opponent(int site) {
    GamePlayerLayer* seat = ownSeat();
    if (!seat) return nullptr;
    // Site 0 is the own seat, so it gives null here like any unknown number.
    return site == 1 ? seat->getnpcRight() : site == 2 ? seat->getnpcLeft() : nullptr;
}

const char* siteName(int site) { return site == 0 ? "you" : site == 1 ? "right" : "left"; }

namespace {

void touchAt(const eng::Vec2& point) {
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    events->injectTouchBegan(0, point);
    events->injectTouchEnded(0, point);
}

}  // namespace

bool tap(eng::Node* node) {
    if (!shownOnScreen(node)) return false;
    const eng::Size& size = node->getContentSize();
    // The point is in the node's own space: a node of 80 by 40 is touched at (40, 20), wherever
    // its anchor is.
    touchAt(node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
    return true;
}

bool tapUncovered(eng::Node* node) {
    eng::Node* parent = node ? node->getParent() : nullptr;
    if (!parent || !shownOnScreen(node)) return false;
    std::vector<eng::Rect> above;
    for (eng::Node* sibling : parent->getChildren())
        if (sibling != node && sibling->isVisible() && sibling->getLocalZOrder() > node->getLocalZOrder())
            above.push_back(sibling->getBoundingBox());
    // The box and the siblings' boxes are all in the parent's space, so points are compared
    // directly and converted through the parent, not the node. With a box at (100, 50) of 200 by
    // 100, the first try is (200, 100), the next (200, 80).
    const eng::Rect box = node->getBoundingBox();
    // From the centre outwards, on a grid of the node's box.
    for (float fx : {0.5f, 0.7f, 0.3f, 0.9f, 0.1f}) {
        for (float fy : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
            const eng::Vec2 at(box.origin.x + box.size.width * fx, box.origin.y + box.size.height * fy);
            bool covered = false;
            for (const eng::Rect& r : above) covered = covered || r.containsPoint(at);
            if (!covered) {
                touchAt(parent->convertToWorldSpace(at));
                return true;
            }
        }
    }
    return false;
}

bool pressable(eng::Node* node) {
    if (!shownOnScreen(node)) return false;
    auto* widget = dynamic_cast<eng::ui::Widget*>(node);
    // A node that is no widget has no enabled state, so being shown is enough.
    return !widget || widget->isEnabled();
}

namespace {

// The widgets drawn in front of the hand layer, which the dispatcher offers a touch before the hand
// (front to back in draw order); the hand's own subtree is left to the hand's hit rule.
void widgetsInFront(eng::Node* node, const eng::Node* hand, bool& passed, std::vector<eng::ui::Widget*>& out) {
    if (node == hand) {
        passed = true;
        return;
    }
    const eng::Vector<eng::Node*>& children = node->getChildren();
    size_t i = 0;
    // Children below zero are drawn before their parent, so they are visited first. The loop stops
    // at the first child of zero or more and so relies on the children being sorted by z-order.
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i)
        widgetsInFront(children.at(i), hand, passed, out);
    auto* widget = dynamic_cast<eng::ui::Widget*>(node);
    // A widget holding the hand among its children of zero or more is reached before the hand and
    // is left out, as it lies behind.
    if (passed && widget) out.push_back(widget);
    for (; i < children.size(); ++i) widgetsInFront(children.at(i), hand, passed, out);
}

}  // namespace

bool tapHandCard(CardSprite* card) {
    if (!card || !shownOnScreen(card)) return false;
    std::vector<CardSprite*> hand = handCards();
    // A button over the hand (the card counter's, over its right end) would take the touch, as it
    // would a finger's.
    std::vector<eng::ui::Widget*> front;
    bool passed = false;
    if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene())
        widgetsInFront(scene, ownHand(), passed, front);
    eng::Sprite* face = card->getFace();
    const eng::Size size = face ? face->getContentSize() : card->getContentSize();
    // Across the card from its left edge, where an overlapped card shows, the middle row first; the
    // first point that the hand gives this card and no widget in front takes wins.
    for (float fy : {0.f, -0.2f, 0.2f, -0.4f, 0.4f}) {
        for (int step = 1; step < 20; ++step) {
            // Offsets run from the card's origin as its middle: for a face 100 wide, x goes from
            // -45 to 45 in steps of 5.
            const eng::Vec2 world =
                card->convertToWorldSpace(eng::Vec2(size.width * (step / 20.f - 0.5f), size.height * fy));
            const bool taken = std::any_of(front.begin(), front.end(),
                                           [&](eng::ui::Widget* w) { return w->isTouchAcceptable(world); });
            if (taken) continue;
            eng::Touch probe(0, world);
            const auto first = std::find_if(hand.begin(), hand.end(),
                                            [&](CardSprite* c) { return c->isContainsTouch(&probe, nullptr); });
            // Overlapping cards can both contain the point; the first in hand order gets it, so a
            // point counts only when that first one is the wanted card.
            if (first != hand.end() && *first == card) {
                touchAt(world);
                return true;
            }
        }
    }
    return false;
}

std::vector<CardSprite*> handCards() {
    MyCardsLayer* hand = ownHand();
    return hand ? hand->getHandCards() : std::vector<CardSprite*>();
}

std::vector<const PokerObject*> pokersOf(const std::vector<CardSprite*>& cards) {
    std::vector<const PokerObject*> out;
    for (CardSprite* c : cards) out.push_back(c->getPoker());
    return out;
}

std::vector<CardSprite*> raisedCards() {
    std::vector<CardSprite*> out;
    for (CardSprite* c : handCards())
        if (c->getCardState() == CARD_STATE_UP) out.push_back(c);
    return out;
}

bool ownClockRunning() {
    GamePlayerLayer* seat = ownSeat();
    // Both conditions are needed: the clock must stand at the own seat and its timeline must still
    // have time left.
    return seat && seat->getClockSite() == kClockOwn &&
           UserData::getInstance()->getCurTimeOfTimeLine(GamePlayerLayer::kClockKey).remaining > 0;
}

}  // namespace tableview
