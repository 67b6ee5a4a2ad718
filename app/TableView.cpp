#include "TableView.h"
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

void printLine(FILE* out, const char* format, va_list args) {
    vfprintf(out, format, args);
    fputc('\n', out);
    fflush(out);
}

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
    return !widget || widget->isEnabled();
}

bool tapHandCard(CardSprite* card) {
    if (!card || !shownOnScreen(card)) return false;
    std::vector<CardSprite*> hand = handCards();
    eng::Sprite* face = card->getFace();
    const eng::Size size = face ? face->getContentSize() : card->getContentSize();
    // Points across the card's left part, from its left edge; the first that only it takes wins.
    for (float fx : {0.12f, 0.2f, 0.06f, 0.3f, 0.45f, 0.6f, 0.8f}) {
        for (float fy : {0.f, -0.2f, 0.2f}) {
            eng::Vec2 local(-size.width / 2 + size.width * fx, size.height * fy);
            eng::Vec2 world = card->convertToWorldSpace(local);
            eng::Touch probe(0, world);
            CardSprite* first = nullptr;
            for (CardSprite* c : hand) {
                if (c->isContainsTouch(&probe, nullptr)) {
                    first = c;
                    break;
                }
            }
            if (first == card) {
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
    return seat && seat->getClockSite() == kClockOwn &&
           UserData::getInstance()->getCurTimeOfTimeLine(GamePlayerLayer::kClockKey).remaining > 0;
}

}  // namespace tableview
