// The lobby's private-room score record: every room play list refills it, and each list opens a
// window of its own showing that list's players, totals and hands, and nothing of the one before.
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Room/LobbyInviteRecordLayer.h"
#include "support/GameFixture.h"
#include "ui/ListView.h"

namespace {

using test::PayloadWriter;

// The account id the fixture logs in with. It also appears among the players of each list, so one
// of the rows is the player's own.
constexpr int kOwn = 900;

// total is signed: losers carry negative values, and zero is a valid result.
struct Player {
    int id;
    std::string nick;
    int total;
};
// One hand: each player's id and score in it.
using Hand = std::vector<std::pair<int, int>>;

// Writes the reply in wire order, with each count just before its entries. A list of three players
// and two hands gives count 3, three player entries, count 2, then the hands numbered 1 and 2,
// each with its own count of scores.
PayloadWriter playList(const std::string& time, const std::vector<Player>& players, const std::vector<Hand>& hands) {
    PayloadWriter w;
    w.writeInt(7002).writeInt(3301).writeString(time).writeString("欢乐,100,8");
    w.writeShort(int16_t(players.size()));
    for (const Player& p : players) w.writeInt(p.id).writeString(p.nick).writeInt(p.total);
    w.writeShort(int16_t(hands.size()));
    for (size_t h = 0; h < hands.size(); ++h) {
        w.writeInt(int(h) + 1).writeInt(kOwn).writeShort(int16_t(hands[h].size()));
        for (const auto& entry : hands[h]) w.writeInt(entry.first).writeInt(entry.second);
    }
    return w;
}

// The user id is set before the lobby is created, so the lists delivered later belong to a known
// player.
class LobbyRoomRecord : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        UserData::getInstance()->setUserID(kOwn);
        LobbyScene* lobby = LobbyScene::create();
        ASSERT_TRUE(lobby);
        runScene(lobby);
    }
    // Keeps the order of the scene's children. The tests rely on that when they take index 0 for
    // the first list's window and index 1 for the second.
    std::vector<LobbyInviteRecordLayer*> windows() {
        std::vector<LobbyInviteRecordLayer*> found;
        for (eng::Node* c : scene()->getChildren())
            if (auto* w = dynamic_cast<LobbyInviteRecordLayer*>(c)) found.push_back(w);
        return found;
    }
    static std::string text(eng::Node* parent, const std::string& name) {
        auto* l = parent ? dynamic_cast<eng::Label*>(parent->getChildByName(name)) : nullptr;
        return l ? l->getString() : "<none>";
    }
    // What a window shows: its header, the three totals, and per hand row the three scores.
    static std::vector<std::string> shown(LobbyInviteRecordLayer* window) {
        eng::Node* bg = window->getpBg();
        std::vector<std::string> seen{text(bg, "header"), text(bg, "total1"), text(bg, "total2"), text(bg, "total3")};
        auto* hands = dynamic_cast<eng::ui::ListView*>(bg->getChildByName("hands"));
        // The test on hands ends the loop at once when there is no list view, leaving just the
        // header and totals. A full window gives four strings plus three per hand, so two hands
        // make ten.
        for (size_t h = 0; hands && h < hands->getItemsCount(); ++h)
            for (const char* score : {"score1", "score2", "score3"}) seen.push_back(text(hands->getItem(h), score));
        return seen;
    }
    static std::string header(const std::string& time, int ownTotal) {
        // Built from the same kind of format entry as a real text lookup, so the expected header
        // follows the wording in the string table and the test fixes just the time and the own
        // total.
        return ZQXMLManager::getInstance()->formatZQString("invite_record_winFmt", "FriendLayer", time, ownTotal);
    }
};

TEST_F(LobbyRoomRecord, TheSecondListShowsOnlyItsOwnPlayersAndHands) {
    // Two hands here and one in the next list, with different players except the own one. A record
    // that was added to instead of refilled would show up as extra rows or old scores.
    deliver(Msg::RoomPlayList, playList("12-27 18:40", {{kOwn, "Ann", 30}, {501, "Bob", -10}, {502, "Cid", -20}},
                                        {{{kOwn, 10}, {501, -5}, {502, -5}}, {{kOwn, 20}, {501, -5}, {502, -15}}}));
    deliver(Msg::RoomPlayList,
            playList("12-28 09:15", {{kOwn, "Ann", 5}, {601, "Dan", -5}, {602, "Eve", 0}}, {{{kOwn, 5}, {601, -5}, {602, 0}}}));
    std::vector<LobbyInviteRecordLayer*> open = windows();
    ASSERT_EQ(open.size(), 2u);
    // Scores show their sign, and zero counts as positive: 5, -5 and 0 become +5, -5 and +0. Seven
    // strings mean header, three totals and a single hand.
    EXPECT_EQ(shown(open[1]),
              (std::vector<std::string>{header("12-28 09:15", 5), "+5", "-5", "+0", "+5", "-5", "+0"}))
        << "the record refilled: nothing of the first list";
    // The first window is read after the second list has arrived, so it would change here if both
    // windows shared one record.
    EXPECT_EQ(shown(open[0]), (std::vector<std::string>{header("12-27 18:40", 30), "+30", "-10", "-20", "+10", "-5",
                                                        "-5", "+20", "-5", "-15"}))
        << "the first window keeps its own copy";
}

// The window's pictures come from the private-room sheet: loaded while it is open, let go when it
// goes.
TEST_F(LobbyRoomRecord, TheWindowHoldsTheInviteSheetWhileOpen) {
    // A sheet with one made-up frame is written where the window looks for its pictures. That
    // frame's presence in the cache then tells whether the sheet is loaded.
    test::writeSheet(resRoot() + "res/Images/GameScene/GameInvite.plist", {"invite_sheet_probe.png"});
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    // Shows that the frame is absent before the window opens, so finding it later is the window's
    // doing.
    ASSERT_EQ(frames->getSpriteFrameByName("invite_sheet_probe.png"), nullptr);
    deliver(Msg::RoomPlayList, playList("12-27 18:40", {{kOwn, "Ann", 30}, {501, "Bob", -10}, {502, "Cid", -20}},
                                        {{{kOwn, 10}, {501, -5}, {502, -5}}}));
    ASSERT_EQ(windows().size(), 1u);
    EXPECT_NE(frames->getSpriteFrameByName("invite_sheet_probe.png"), nullptr);
    windows()[0]->close(nullptr);
    // A frame has to run after close before the window is expected to be gone and its sheet to
    // have left the cache.
    step();
    EXPECT_TRUE(windows().empty());
    EXPECT_EQ(frames->getSpriteFrameByName("invite_sheet_probe.png"), nullptr);
}

}  // namespace
