#pragma once
// A card table entered from a room with a quick start, the test server scripting the hand: the
// own player U with the right opponent R and the left opponent L (seat list [U, R, L]).

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Cards/MyCardsLayer.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "base/UserDefault.h"
#include "support/Found.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"

namespace tabletest {

using test::Bytes;
using test::ClientFrame;
using test::PayloadReader;
using test::PayloadWriter;

constexpr int kOwn = 1001;
constexpr int kRight = 2002;
constexpr int kLeft = 3003;
constexpr int kGameId = 1001;
constexpr int kZone = 77;
constexpr int kPlay = 500;

// Message types.
constexpr int kStart = 0x070101, kPlayCards = 0x070103, kGameOver = 0x070104, kCall = 0x07010D, kGrab = 0x07010E,
              kMingPai = 0x07010F, kJiaBei = 0x070112, kChat = 0x06010E, kTrustee = 0x06010F, kTaskList = 0x010149,
              kRoomAction = 0x060137, kMatchOver = 0x060231, kResume = 0x070117;

// Seventeen cards of the own hand (wire form): 3..2 of diamonds and 3..6 of clubs.
inline std::string ownCards() {
    std::string s;
    for (int r = 1; r <= 13; ++r) s += char(0x10 | r);
    for (int r = 1; r <= 4; ++r) s += char(0x20 | r);
    return s;
}
inline std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += char(v);
    return s;
}

struct StartMsg {
    int playId = kPlay;
    int first = kOwn;
    int turn = 30;
    int doubling = 10;
    int base = 100;
    int laizi = 0;
    std::string cards = ownCards();
    std::vector<int> ids{kOwn, kRight, kLeft};
    std::vector<int> fans{1, 1, 1};
    int keepWins = 0;
    // Keep-win rewards carried, and counts raised past what is carried (the first player's item
    // rules, the rewards).
    int rewards = 0;
    int extraRules = 0;
    int extraRewards = 0;
};

inline PayloadWriter startPayload(const StartMsg& m) {
    PayloadWriter w;
    w.writeInt(kGameId).writeInt(m.playId).writeUnsignedShort(uint16_t(m.turn)).writeShort(int16_t(m.doubling));
    w.writeInt(m.first).writeString("").writeUnsignedShort(0).writeUnsignedShort(0).writeInt(m.base);
    w.writeChar(int8_t(m.laizi)).writeString(m.cards).writeChar(int8_t(m.ids.size()));
    for (size_t i = 0; i < m.ids.size(); ++i) {
        w.writeInt(m.ids[i]).writeString("p" + std::to_string(m.ids[i])).writeInt(1).writeInt(0).writeChar(0);
        w.writeString("1000").writeString("500").writeString("50%").writeInt(10).writeString("t").writeString("r");
        w.writeShort(int16_t(i < m.fans.size() ? m.fans[i] : 1)).writeInt(1);
    }
    for (size_t i = 0; i < m.ids.size(); ++i) w.writeChar(0);
    for (size_t i = 0; i < m.ids.size(); ++i) {
        w.writeShort(0);
        for (int k = 0; k < 7; ++k) w.writeInt(0);
        w.writeString("").writeString("");
    }
    for (size_t i = 0; i < m.ids.size(); ++i) w.writeChar(int8_t(i == 0 ? m.extraRules : 0));
    for (size_t i = 0; i < m.ids.size(); ++i) w.writeChar(0);
    for (size_t i = 0; i < m.ids.size(); ++i) w.writeShort(0);
    w.writeChar(int8_t(m.keepWins)).writeChar(int8_t(m.rewards + m.extraRewards));
    for (int r = 0; r < m.rewards; ++r) w.writeInt(r).writeString("gold").writeInt(100);
    return w;
}

inline PayloadWriter callPayload(int uid, int flag, int next, int action, int playId = kPlay) {
    PayloadWriter w;
    w.writeInt(playId).writeInt(uid).writeChar(int8_t(flag)).writeInt(next).writeString("").writeChar(int8_t(action));
    return w;
}
inline PayloadWriter grabPayload(int uid, int grab, int over, int next, const std::string& bottom = "") {
    PayloadWriter w;
    w.writeInt(kPlay).writeInt(uid).writeChar(int8_t(grab)).writeChar(int8_t(over)).writeInt(next).writeString(bottom);
    return w;
}
inline PayloadWriter jiaBeiPayload(int uid, int flag, int action) {
    PayloadWriter w;
    w.writeInt(kPlay).writeInt(uid).writeChar(int8_t(flag)).writeChar(int8_t(action)).writeInt(0);
    return w;
}
inline PayloadWriter playPayload(int uid, const std::string& played, int next, const std::string& counted,
                                 int playId = kPlay) {
    PayloadWriter w;
    w.writeInt(playId).writeInt(uid).writeString(played).writeInt(next).writeString(counted).writeChar(0).writeChar(0);
    return w;
}

struct OverRow {
    int uid;
    int score;
    int zone;
    std::string cards;
    int result;
    int keepWinCount = 0;
    int keepWins = 3;
    int total = 0;  // the private room's point total
};
// `diamondsWon` adds the won diamonds as an item (`diamondEntries` times); `extraRows` and
// `extraMagics` raise the counts of the players and of the items won past what is carried.
inline PayloadWriter gameOverPayload(const std::vector<OverRow>& rows, int spring = 0, int playId = kPlay,
                                     int extraRows = 0, int extraMagics = 0, int diamondsWon = 0,
                                     int diamondEntries = 1) {
    const int entries = diamondsWon > 0 ? diamondEntries : 0;
    PayloadWriter w;
    w.writeInt(playId).writeInt(kOwn).writeString("").writeString("").writeChar(0).writeUnsignedShort(2);
    w.writeString("").writeInt(kOwn).writeChar(0).writeChar(0).writeInt(2).writeInt(100).writeChar(0);
    w.writeChar(int8_t(spring)).writeInt(5).writeChar(int8_t(entries + extraMagics));
    for (int i = 0; i < entries; ++i)
        w.writeString("diamond").writeInt(1).writeInt(diamondsWon).writeInt(10010999).writeString("1099");
    w.writeChar(int8_t(int(rows.size()) + extraRows));
    for (const OverRow& r : rows) {
        w.writeInt(r.uid).writeInt(r.score).writeInt(r.zone).writeInt(r.total).writeShort(1).writeString(r.cards);
        w.writeChar(0).writeInt(4).writeInt(0).writeInt(0).writeString("").writeUnsignedShort(0);
        w.writeUnsignedShort(uint16_t(r.keepWins)).writeUnsignedShort(0).writeChar(int8_t(r.result)).writeInt(0);
    }
    for (size_t i = 0; i < rows.size(); ++i) w.writeChar(0);
    for (const OverRow& r : rows) w.writeChar(int8_t(r.keepWinCount));
    w.writeChar(0);
    return w;
}
inline PayloadWriter taskListPayload(int cost) {
    PayloadWriter w;
    w.writeInt(0).writeInt(cost).writeShort(0).writeChar(0).writeChar(0).writeString("").writeInt(0).writeShort(0);
    return w;
}

class TableFlow : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData::getInstance()->setUserID(kOwn);
        UserData::getInstance()->setNickname("me");
        GameRoom& room = ZQDataManager::getInstance()->m_curGameRoom;
        room.setGameId(kGameId);
        room.setGZID(kZone);
        room.setPlayType(2);
        room.setMultiple(1);
        room.setFortuneBase(100);
        // The first hand's redeal notice is not what these tests look at.
        eng::UserDefault::getInstance()->setBoolForKey((std::to_string(kOwn) + "-fristGameKey").c_str(), false);
    }

    // Enters the table the way the room chooser does (room type, start type, then the scene).
    GameBasicScene* enterTable(int roomType = 2, int startType = 1) {
        logic()->setCurRoomType(roomType);
        logic()->setCurRoomBase(100);
        GameGlobalDataManager::getInstance()->setStartGameType(startType);
        GameBasicScene* table = test::found(GameBasicScene::create(), "the card table");
        runScene(table);
        step();
        return table;
    }

    // The private room the table is entered into (zone 5, room 77, a series of eight hands).
    static void privateRoom() {
        GameInviteDataManager* invite = GameInviteDataManager::getInstance();
        invite->setGameZoneId(5);
        invite->setRoomId(77);
        invite->setPlayCount(8);
    }

    static GameLogicManager* logic() { return GameLogicManager::getInstance(); }
    GamePlayerLayer* seats() { return logic()->getpUIGamePlayerLayer(); }
    MyCardsLayer* hand() { return logic()->getpUIMyCardLayer(); }
    size_t handSize() { return hand() ? hand()->getHandCards().size() : 0; }

    // A dealt hand whose first caller is `first`, with the deal delay passed.
    void dealt(const StartMsg& m = StartMsg()) {
        deliver(kStart, startPayload(m));
        stepSeconds(2.1f);
    }
    // The seat whose turn follows: U, R, L round the table.
    static int nextAfter(int uid) { return uid == kOwn ? kRight : uid == kRight ? kLeft : kOwn; }
    // The bidding done with `landlord` as the first caller: he called, the two after him declined
    // to grab (the closing grab carries the bottom cards), everybody declined to double; the
    // landlord leads. The own player is dealt `cards`.
    void biddingDone(int landlord = kOwn, const std::string& cards = ownCards()) {
        StartMsg start;
        start.first = landlord;
        start.cards = cards;
        dealt(start);
        const int second = nextAfter(landlord), third = nextAfter(second);
        const std::string bottom = bytes({0x31, 0x32, 0x33});
        deliver(kCall, callPayload(landlord, 1, second, 2));
        deliver(kGrab, grabPayload(second, 0, 2, third));
        deliver(kGrab, grabPayload(third, 0, 3, landlord, bottom));
        deliver(kJiaBei, jiaBeiPayload(kOwn, 0, 0));
        deliver(kJiaBei, jiaBeiPayload(kRight, 0, 0));
        deliver(kJiaBei, jiaBeiPayload(kLeft, 0, 0));
        deliver(kJiaBei, jiaBeiPayload(kOwn, 3, 5));
        ownHeld = start.cards + (landlord == kOwn ? bottom : "");
        held = {{kOwn, 17}, {kRight, 17}, {kLeft, 17}};
        held[landlord] += 3;
    }
    // `uid` plays as the server tells it: cards until `left` remain (the own ones from the front
    // of the own hand, an opponent's from a pack of his own), and the turn passes to the next seat.
    void playDown(int uid, int left) {
        const int n = held[uid] - left;
        if (n <= 0) return;
        std::string cards;
        if (uid == kOwn) {
            cards = ownHeld.substr(0, size_t(n));
            ownHeld.erase(0, size_t(n));
        } else {
            // Spades 3 to 2, then hearts 6 to 2 and clubs 7 to 2: none of them in the own hand.
            std::string pack;
            for (int r = 1; r <= 13; ++r) pack += char(0x40 | r);
            for (int r = 4; r <= 13; ++r) pack += char(0x30 | r);
            for (int r = 5; r <= 13; ++r) pack += char(0x20 | r);
            cards = pack.substr(size_t(held[uid] - n), size_t(n));
        }
        deliver(kPlayCards, playPayload(uid, cards, nextAfter(uid), cards));
        held[uid] = left;
    }
    std::vector<ClientFrame> sentOf(int type) { return requestsOf(type); }
    int leftSeatCards() { return logic()->leftSeat() ? logic()->leftSeat()->getLeftPokersCount() : -1; }
    bool logContains(const std::string& text) { return consoleContains(text); }

    // What the server knows of the hand the fixture plays: the own cards not yet played and how
    // many cards each player holds.
    std::string ownHeld;
    std::map<int, int> held;
};

}  // namespace tabletest
