// The friends window over the loopback connection: what the server receives for each button and
// what the player sees for each list reply.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>
#include "2d/Sprite.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgTypes.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Social/FriendLayer.h"
#include "base/UserDefault.h"
#include "scene/SocialPayloads.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "support/Toasts.h"
#include "ui/EditBox.h"
#include "ui/ListView.h"

namespace {

using socialtest::applications;
using socialtest::player;
using socialtest::players;
using Op = std::tuple<int, int, int>;
using Player = socialtest::Player;

// The id SetUp logs in. The tests give other players ids of 40 and above, so a row with this id
// can be told apart as the player's own.
constexpr int kOwn = 31;

// Each test starts in a fresh lobby with an empty request log. It delivers server replies, presses
// buttons by tag and compares what was sent. Reading the log through ops() also empties it, so a
// bare ops() call in a test throws away what the step before it caused.
class SocialFriends : public test::GameFixture {
protected:
    // The user data is filled in before the lobby is created, so the lobby is built for this
    // player. The log is cleared last, so requests the lobby sends while it is built do not count
    // in the first ops().
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData::getInstance()->setUserID(kOwn);
        UserData::getInstance()->setGameGold("1000");
        runScene(LobbyScene::create());
        clearRequests();
    }
    // Looks the window up afresh on each call. The result is null when nothing stands under the
    // tag or when the node there is of another type.
    FriendLayer* findWindow() { return dynamic_cast<FriendLayer*>(scene()->getChildByTag(LobbyTag::Friends)); }
    FriendLayer* window() { return test::found(findWindow(), "the friends window"); }
    // (op, a, b) of every friend operation sent since the last call.
    std::vector<Op> ops() {
        std::vector<Op> out;
        for (const test::ClientFrame& f : requestsOf(Msg::FriendOperation)) {
            test::PayloadReader r = f.reader();
            // The fields are read in wire order, a byte and then two ints. The first two go into
            // locals because C++ does not fix the order in which call arguments are evaluated;
            // only the last read may stand inside the call.
            const int op = r.readUnsignedChar();
            const int a = r.readInt();
            out.emplace_back(op, a, r.readInt());
        }
        clearRequests();
        return out;
    }
    // A window button or row button released, found by its tag on the background or in a row,
    // after the shared press interval has passed.
    void press(int tag) {
        FriendLayer* w = window();
        ASSERT_NE(w, nullptr);
        // A direct child of the background wins over a row button with the same tag. Among the
        // rows, the first one that carries the tag is taken.
        eng::Node* button = w->getmBg()->getChildByTag(tag);
        for (eng::ui::Widget* row : w->getpListView()->getItems()) {
            if (button) break;
            if (eng::Node* bg = row->getChildByName("rowBg")) button = bg->getChildByTag(tag);
        }
        // One check covers both a tag nobody carries and a node of another type, since the cast
        // gives null for either.
        auto* sprite = dynamic_cast<ZQTouchSprite*>(button);
        ASSERT_NE(sprite, nullptr) << "no button " << tag;
        // The wait is part of each press, so two presses in a row both count, as the two page
        // turns in the first test need.
        stepSeconds(0.4f);
        // The handler is called directly, so the button needs no place on the screen and may stand
        // in a row scrolled out of view.
        sprite->touchEvent(sprite, eng::ui::Widget::TouchEventType::ENDED);
    }
    static bool toasted(const std::string& text) {
        const std::vector<std::string> toasts = test::toastTexts();
        return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
    }
    // A missing window gives 0 just as an empty list does, so a test that needs the difference
    // asserts the window first.
    size_t rows() { return findWindow() ? window()->getpListView()->getItems().size() : 0; }
    // Rows are indexed from 0 while button tags count from 1: the first row's add button is
    // rowButton(0, kFirstPlaceBase + 1).
    eng::Node* rowButton(size_t row, int tag) {
        eng::Node* bg = window()->getpListView()->getItems().at(row)->getChildByName("rowBg");
        return bg ? bg->getChildByTag(tag) : nullptr;
    }
    // Ten is the page size that the requests ask for, so this makes one full page of consecutive
    // ids.
    static std::vector<Player> tenFriends(int from) {
        std::vector<Player> out;
        for (int i = 0; i < 10; ++i) out.push_back(player(from + i));
        return out;
    }
};

TEST_F(SocialFriends, OperationZeroOpensTheWindowWhoseFrameAsksForTheFriendsPage) {
    MsgCommonRequest::sendBuddyInfoReq(0, 1, 10, 0, "");
    deliver(Msg::FriendPage, players(0, 50, 3, {player(40, 0), player(41, 0), player(kOwn, 0)}));
    ASSERT_NE(findWindow(), nullptr);
    EXPECT_EQ(window()->getLocalZOrder(), 200);
    // The first operation is the test's own call above. The second follows from the window being
    // open and asks for ten friends from entry 1.
    EXPECT_EQ(ops(), (std::vector<Op>{{0, 1, 10}, {1, 1, 10}})) << "the frame of the lobby asks for the friends";
    EXPECT_EQ(rows(), 3u) << "the first reply is shown first";
    EXPECT_NE(rowButton(0, FriendLayer::kFirstPlaceBase + 1), nullptr) << "an add button";
    // The own row is third, so its button would carry base + 3. Tags follow the row's position.
    EXPECT_EQ(rowButton(2, FriendLayer::kFirstPlaceBase + 3), nullptr) << "no add button for the own row";
    EXPECT_TRUE(test::showsText(window(), "好友数量：0"));
    press(FriendLayer::kFirstPlaceBase + 1);
    EXPECT_EQ(ops(), (std::vector<Op>{{4, 40, 0}}));
    ASSERT_EQ(rows(), 2u) << "an offered player added leaves the list at once";
    EXPECT_NE(rowButton(0, FriendLayer::kFirstPlaceBase + 1), nullptr) << "the rows renumbered: 41 is first";
    // The same tag as in the press before now means player 41, because the remaining rows took new
    // numbers.
    press(FriendLayer::kFirstPlaceBase + 1);
    EXPECT_EQ(ops(), (std::vector<Op>{{4, 41, 0}}));

    // The third value is the total: 25 friends at ten a page make three pages of 10, 10 and 5.
    deliver(Msg::FriendPage, players(1, 50, 25, tenFriends(100)));
    EXPECT_EQ(rows(), 10u);
    EXPECT_TRUE(test::showsText(window(), "1/3"));
    EXPECT_FALSE(window()->getmPrevArrow()->isEnabled());
    EXPECT_TRUE(window()->getmNextArrow()->isEnabled());
    press(FriendLayer::kNextTag);
    press(FriendLayer::kNextTag);
    // No reply came between the two presses, yet the start went from 11 to 21. The window moves
    // its page when it sends, not when the answer arrives.
    EXPECT_EQ(ops(), (std::vector<Op>{{1, 11, 10}, {1, 21, 10}}));
    deliver(Msg::FriendPage, players(1, 50, 25, {player(120), player(121)}));
    EXPECT_TRUE(test::showsText(window(), "3/3"));
    EXPECT_TRUE(window()->getmPrevArrow()->isEnabled());
    EXPECT_FALSE(window()->getmNextArrow()->isEnabled());
    press(FriendLayer::kNextTag);
    EXPECT_TRUE(ops().empty()) << "no page after the last";
    press(FriendLayer::kAddFriendsTag);
    // The start entry is carried over from the friends page to the applications instead of going
    // back to 1.
    EXPECT_EQ(ops(), (std::vector<Op>{{2, 21, 10}})) << "the applications from entry 21";
}

TEST_F(SocialFriends, TheReadersTakeEveryBlockAndTheNextMessageStillParses) {
    Player a = player(50), b = player(51);
    // The two players differ in each of these fields, so a value read from the wrong row or the
    // wrong block shows.
    a.vip = 3, a.vipStatus = 0, a.officeLevel = 1, a.frame = "7";
    b.vip = 4, b.vipStatus = 2, b.officeLevel = 0, b.frame = "9";
    deliver(Msg::FriendPage, players(1, 50, 2, {a, b}));
    ASSERT_NE(findWindow(), nullptr);
    // A reference to the window's own list, so it shows the content of each later reply without
    // being fetched again.
    eng::Vector<FriendData*>& list = window()->getmFUserList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.at(1)->getm_Vip(), 4);
    EXPECT_EQ(list.at(1)->getm_VipStatus(), 2);
    EXPECT_EQ(list.at(0)->getmOfficeLevel(), 1);
    EXPECT_EQ(list.at(1)->getm_IconFramePic(), "9");
    // A friends page brings no message id and the field reads -1. In the applications below the
    // donate flag is the one left at -1.
    EXPECT_EQ(list.at(0)->getmMsgId(), -1);

    a.msgId = 700, b.msgId = 701;
    deliver(Msg::FriendApplications, applications(2, {a, b}));
    ASSERT_EQ(list.size(), 2u) << "two blocks after the rows, no VIP status";
    EXPECT_EQ(window()->getmPageKind(), -1);
    EXPECT_EQ(list.at(1)->getmMsgId(), 701);
    EXPECT_EQ(list.at(1)->getm_Vip(), 4);
    EXPECT_EQ(list.at(1)->getmDonateFlag(), -1);
    // A message after the applications would be misread if their reader had taken too few or too
    // many bytes.
    deliver(Msg::FriendPage, players(1, 50, 1, {player(52)}));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.at(0)->getmUserId(), 52);
    EXPECT_EQ(logCount("cut short"), 0);

    deliver(Msg::FriendPage, players(1, 50, 0, {}));
    EXPECT_EQ(rows(), 0u) << "a reply that empties the list removes its rows";
}

TEST_F(SocialFriends, SearchByIdAddsAndRepeatsTheSearch) {
    deliver(Msg::FriendApplications, applications(0, {}));
    ASSERT_NE(window()->getmEditBox(), nullptr);
    ops();
    // Leading zeros are dropped and the text is read as decimal. Letters, a number beyond the
    // 32-bit range and zero are refused without a request.
    const std::vector<std::pair<std::string, std::vector<Op>>> typed = {
        {"00123", {{3, 123, 0}}}, {"abc", {}}, {"99999999999", {}}, {"0", {}}};
    for (const auto& t : typed) {
        SCOPED_TRACE(t.first);
        window()->getmEditBox()->setText(t.first);
        press(FriendLayer::kSearchTag);
        EXPECT_EQ(ops(), t.second);
        window()->editBoxEditingDidEnd(window()->getmEditBox());
        EXPECT_EQ(ops(), t.second) << "leaving the box searches as the icon does";
    }
    // Three of the four inputs are bad and each was tried twice, by the icon and by leaving the
    // box. Six toasts would mean that leaving the box toasts as well.
    const std::vector<std::string> toasts = test::toastTexts();
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "请输入正确的玩家ID"), 3) << "only the icon toasts";

    window()->getmEditBox()->setText("123");
    press(FriendLayer::kSearchTag);
    ops();
    deliver(Msg::FriendPage, players(3, 50, 1, {player(123, 0)}));
    EXPECT_TRUE(test::showsText(window(), "申请好友"));
    press(FriendLayer::kFirstPlaceBase + 1);
    EXPECT_EQ(ops(), (std::vector<Op>{{4, 123, 0}}));
    EXPECT_EQ(rows(), 1u) << "a search result stays until the search is repeated";
    deliver(Msg::CommonEvent, socialtest::commonEvent(kOwn, 5, 0, "sent"));
    const std::vector<Op> after = ops();
    // front() on an empty vector is undefined, so the test must stop here if nothing was sent.
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), Op(3, 123, 0)) << "the accepted application repeats the search";

    deliver(Msg::FriendPage, players(3, 50, 0, {}));
    EXPECT_TRUE(test::showsText(window(), "搜索好友"));
    EXPECT_TRUE(toasted("没有找到该玩家"));
}

TEST_F(SocialFriends, AgreeOnTheThirdOfFiveThenRefuseOnTheNewThird) {
    deliver(Msg::FriendApplications, applications(5, socialtest::applicants(5, 60, 501)));
    ops();
    ASSERT_EQ(rows(), 5u);
    EXPECT_NE(rowButton(0, FriendLayer::kFirstPlaceBase + 1), nullptr);
    EXPECT_NE(rowButton(0, FriendLayer::kSecondPlaceBase + 1), nullptr);
    press(FriendLayer::kFirstPlaceBase + 3);
    // Operation 5 carries the message id, which runs from 501, and then 1 to agree or 2 to refuse.
    // The row goes without waiting for a reply.
    EXPECT_EQ(ops(), (std::vector<Op>{{5, 503, 1}}));
    ASSERT_EQ(rows(), 4u);
    EXPECT_NE(rowButton(3, FriendLayer::kSecondPlaceBase + 4), nullptr) << "the rows are numbered again";
    press(FriendLayer::kSecondPlaceBase + 3);
    // With 503 gone the list reads 501, 502, 504, 505, so the third row is 504.
    EXPECT_EQ(ops(), (std::vector<Op>{{5, 504, 2}})) << "the new third row is the old fourth";
    EXPECT_EQ(rows(), 3u);
}

TEST_F(SocialFriends, GoldGivenAndTakenAboveTwoToTheThirtyOne) {
    UserData::getInstance()->setGameGold("3000000000");
    Player giver = player(70);
    // With these flags the row has a button in both places: the first takes gold with operation 8,
    // the second gives it with operation 7.
    giver.receive = 1;
    giver.donate = 0;
    deliver(Msg::FriendPage, players(1, 50, 1, {giver}));
    ops();
    press(FriendLayer::kFirstPlaceBase + 1);
    EXPECT_EQ(ops(), (std::vector<Op>{{8, 70, 0}}));
    deliverRoot(Msg::FriendOperation, kOwn, 0, "2500000000", 8);
    // 3000000000 + 2500000000 = 5500000000, which no 32-bit integer holds at any step.
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "5500000000");
    EXPECT_TRUE(toasted("领取成功，获得2500000000金币"));
    EXPECT_EQ(ops(), (std::vector<Op>{{1, 1, 10}}));
    // Read as octal, "010" would add 8 and not 10.
    deliverRoot(Msg::FriendOperation, kOwn, 0, "010", 8);
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "5500000010") << "a decimal amount";
    ops();

    deliverRoot(Msg::FriendOperation, kOwn, 3, "not today", 8);
    EXPECT_TRUE(ops().empty()) << "a failed take asks for nothing";
    EXPECT_TRUE(toasted("not today"));

    press(FriendLayer::kSecondPlaceBase + 1);
    EXPECT_EQ(ops(), (std::vector<Op>{{7, 70, 0}}));
    deliverRoot(Msg::FriendOperation, kOwn, 0, "given", 7);
    EXPECT_EQ(ops(), (std::vector<Op>{{1, 1, 10}}));
    EXPECT_TRUE(toasted("given"));
    deliverRoot(Msg::FriendOperation, kOwn, 0, "other", 5);
    EXPECT_TRUE(ops().empty());
}

TEST_F(SocialFriends, NoApplicationsAfterTheButtonFallsBackToTheOfferedPlayers) {
    deliver(Msg::FriendPage, players(1, 50, 0, {}));
    press(FriendLayer::kAddFriendsTag);
    ops();
    deliver(Msg::FriendApplications, applications(0, {}));
    EXPECT_TRUE(toasted("暂时没有好友申请"));
    EXPECT_TRUE(window()->getNoShengQing());
    // The empty reply makes the window ask for the offered players itself, with operation 0 from
    // entry 1.
    EXPECT_EQ(ops(), (std::vector<Op>{{0, 1, 10}}));
    deliver(Msg::FriendPage, players(0, 50, 2, {player(80, 0), player(81, 0)}));
    EXPECT_NE(window()->getmEditBox(), nullptr) << "the offered-players view has the search box";
    EXPECT_NE(window()->getmBg()->getChildByTag(FriendLayer::kFriendsTag), nullptr);
    press(FriendLayer::kFirstPlaceBase + 1);
    EXPECT_EQ(ops(), (std::vector<Op>{{4, 80, 0}}));
    EXPECT_EQ(rows(), 1u) << "an offered player added leaves at once";
}

TEST_F(SocialFriends, AtTheTableTheFrameAsksForTheApplications) {
    // The layer is never added to the scene, so the reference here keeps it alive. Creating it is
    // enough to send the request.
    eng::RefPtr<FriendLayer> table(FriendLayer::createWithOpenType(200));
    ASSERT_TRUE(table);
    EXPECT_EQ(ops(), (std::vector<Op>{{2, 1, 10}}));
    EXPECT_FALSE(table->getTouchClose()) << "a tap outside does not close it";
}

TEST_F(SocialFriends, AButtonTaggedForNoRowSendsNothingAndSaysSo) {
    deliver(Msg::FriendApplications, applications(2, socialtest::applicants(2, 60, 501)));
    ops();
    ASSERT_EQ(rows(), 2u);
    using Handler = void (FriendLayer::*)(eng::Ref*);
    // Two rows are shown, so base + 1 and base + 2 are the valid tags. Base + 3 and base + 9 lie
    // past the end and the base itself lies before the first row.
    const struct {
        const char* name;
        Handler handler;
        int tag;
    } cases[] = {{"receive, past the rows", &FriendLayer::onTouchSpriteBuddyGet, FriendLayer::kFirstPlaceBase + 3},
                 {"give, past the rows", &FriendLayer::onTouchSpriteBuddyGive, FriendLayer::kSecondPlaceBase + 3},
                 {"agree, past the rows", &FriendLayer::onTouchSpriteBuddyAgree, FriendLayer::kFirstPlaceBase + 3},
                 {"refuse, past the rows", &FriendLayer::onTouchSpriteBuddyUagree, FriendLayer::kSecondPlaceBase + 9},
                 {"add, before the rows", &FriendLayer::onTouchSpriteBuddyAdd, FriendLayer::kFirstPlaceBase}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case so that the count of 1 below belongs to this handler alone.
        clearConsole();
        eng::Node* stale = eng::Node::create();
        stale->setTag(c.tag);
        (window()->*c.handler)(stale);
        EXPECT_TRUE(ops().empty());
        EXPECT_EQ(rows(), 2u);
        EXPECT_EQ(logCount("a row button of no row"), 1);
    }
}

}  // namespace
