#pragma once
// A card table with the own hand, the own seat and the top bar registered with the game-flow
// controller, a running turn clock, and the fixture's server that receives what the hand sends.
// Design units equal points (retina on) so that positions read as the design values.

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/GameScene/Cards/CardSprite.h"
#include "View/GameScene/Cards/MyCardsLayer.h"
#include "View/GameScene/Cards/PokerUtil.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "support/BareTable.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/GameTopMenuLayer.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "support/Recorders.h"
#include "unit/cards/CardNotation.h"

namespace handtest {

constexpr int kOwnId = 0x01020304;
constexpr int kPlayId = 0x55;

class HandScene : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        if (HasFatalFailure()) return;
        UserData* user = UserData::getInstance();
        user->setUserID(kOwnId);
        user->applyHandleSchduleTime("roomClock", 15, false);
        GameGlobalDataManager::getInstance()->setCurPlayId(kPlayId);
        GameGlobalDataManager::getInstance()->setCurSceneType(3);

        table = test::BareTable::create();
        runScene(table);
        seat = GamePlayerLayer::create();
        table->addChild(seat, 3);
        top = test::RecordingTopMenu::create();
        table->addChild(top, 5);
        hand = MyCardsLayer::create();
        table->addChild(hand, 4);
        logic()->setpUIgameScene(table);
        logic()->setpUIGamePlayerLayer(seat);
        logic()->setpUIGameTopMenuLayer(top);
        logic()->setpUIMyCardLayer(hand);
        logic()->setGameState(9);
        logic()->setCurOutCardUser(0);
        logic()->setLastOutCardUser(-1);
        logic()->setCurRoomType(2);
        step();
        hand->setTouchEnabled(true);
    }

    static GameLogicManager* logic() { return GameLogicManager::getInstance(); }

    // --- the network: the fixture's server sees every request the hand sends ---
    // The next request, which must be of the type.
    test::ClientFrame sent(const test::MsgType& type) {
        EXPECT_TRUE(server().waitForFrame()) << "nothing was sent";
        return server().expect(type);
    }
    // True when nothing has arrived at the server.
    bool nothingSent() {
        for (int i = 0; i < 20; ++i) server().pump();
        return !server().hasFrame();
    }

    // --- the hand ---
    // Deals the cards (notation of CardNotation.h) and lays them out.
    void give(const std::string& text) {
        cardtest::Cards cards(text);
        hand->addCard(cards.get(), false);
        step();
    }
    // Hand cards from left to right.
    std::vector<CardSprite*> cards() const {
        std::vector<CardSprite*> v = hand->getHandCards();
        std::stable_sort(v.begin(), v.end(),
                         [](CardSprite* a, CardSprite* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
        return v;
    }
    CardSprite* at(int position) const {
        std::vector<CardSprite*> v = cards();
        return position >= 0 && position < int(v.size()) ? v[position] : nullptr;
    }
    // Position of the n-th card (0: the leftmost) of a rank ("7", "SJ", "W" for the wildcard rank).
    int pos(const std::string& rank, int nth = 0) const {
        const int r = rank == "W" ? getLaiziNumber() : cardtest::rankOf(rank);
        std::vector<CardSprite*> v = cards();
        for (int i = 0; i < int(v.size()); ++i)
            if (v[i]->poker.getPokerNum() == r && nth-- == 0) return i;
        ADD_FAILURE() << "no card " << rank;
        return -1;
    }
    // A point on the visible strip of the card at a position.
    eng::Vec2 pointOn(int position) const {
        CardSprite* c = at(position);
        if (!c) return eng::Vec2(-1000, -1000);
        const eng::Size& f = c->getFace()->getContentSize();
        return c->convertToWorldSpace(eng::Vec2(-f.width / 2 + 10, 0));
    }
    void tapAt(int position) {
        test::tap(pointOn(position));
        step(3);
    }
    void tapRank(const std::string& rank, int nth = 0) { tapAt(pos(rank, nth)); }
    // A swipe from one position to another over every card between.
    void swipe(int from, int to) {
        test::touchDown(pointOn(from));
        const int dir = to >= from ? 1 : -1;
        for (int p = from + dir; p != to + dir; p += dir) test::touchMove(pointOn(p));
        test::touchUp(pointOn(to));
        step(3);
    }
    // The raised cards, left to right ("Q J 10").
    std::string raised() const {
        std::string s;
        for (CardSprite* c : cards()) {
            if (c->getCardState() != CARD_STATE_UP) continue;
            if (!s.empty()) s += ' ';
            s += cardtest::rankName(c->poker.getPokerNum());
        }
        return s;
    }
    void raise(int position) {
        test::found(at(position), "the card at that position")->setCardState(CARD_STATE_UP);
        step(3);
    }
    // The last hand on the table, played by the right opponent.
    void follow(const std::string& text) {
        cardtest::Cards last(text);
        logic()->SetLastPlayPokers(PokerUtil::getPokerType(last.get(), false));
        logic()->setLastOutCardUser(1);
    }

    GameBasicScene* table = nullptr;
    GamePlayerLayer* seat = nullptr;
    test::RecordingTopMenu* top = nullptr;
    MyCardsLayer* hand = nullptr;
};

// A played 7.1.3 request as the server reads it.
struct PlayFrame {
    int playId = 0;
    int userId = 0;
    std::string natural;
    int marker = 0;
    std::string counted;
    int type = 0;
    int value = 0;
};

inline PlayFrame readPlay(const test::ClientFrame& f) {
    test::PayloadReader r = f.reader();
    PlayFrame p;
    p.playId = r.readInt();
    p.userId = r.readInt();
    p.natural = r.readString();
    p.marker = r.readInt();
    if (!r.atEnd()) {
        p.counted = r.readString();
        p.type = r.readUnsignedChar();
        p.value = r.readUnsignedChar();
    }
    return p;
}

}  // namespace handtest
