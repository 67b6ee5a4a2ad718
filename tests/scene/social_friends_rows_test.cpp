// The friends window's rows: what each page kind puts on a row for each relation and gift state,
// the colours of a row, and the profile a row tap opens.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Social/FriendLayer.h"
#include "scene/SocialPayloads.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "ui/Button.h"
#include "ui/ListView.h"

namespace {

using namespace socialtest;
// The id the client plays under. The page of kind 3 holds one row with this id, to show that the
// add button is left off the player's own row.
constexpr int kOwn = 31;

// Tests feed the window by delivering server messages and then read the rows it built. The lookups
// start from the running scene on each call, so they find the present rows after another delivery
// has refilled the list.
class SocialFriendRows : public test::GameFixture {
protected:
    // The user id is set before the lobby is created, so the lobby and the windows opened later
    // already find 31 as the player.
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData::getInstance()->setUserID(kOwn);
        runScene(LobbyScene::create());
    }
    FriendLayer* window() { return test::found(dynamic_cast<FriendLayer*>(scene()->getChildByTag(LobbyTag::Friends)), "the friends window"); }
    // Takes the list index counted from 0, while the tags on a row count from 1: row(0) carries
    // base + 1. The result is null when the item has no child called rowBg.
    eng::Node* row(size_t i) { return test::found(window()->getpListView()->getItem(ssize_t(i)), "item i of the list")->getChildByName("rowBg"); }
    // What a row shows at its two places: "button" for a button, the state label's key, or "".
    static std::string place(eng::Node* bg, int tag, const std::vector<std::string>& labels) {
        // The tag is looked up before the names, so a label is reported only where no button
        // stands.
        if (bg->getChildByTag(tag)) return "button";
        for (const std::string& key : labels)
            if (bg->getChildByName(key)) return key;
        return "";
    }
};

TEST_F(SocialFriendRows, EachPageKindPutsItsButtonsOnTheRow) {
    struct Case {
        // The receive and donate values go into the delivered player. The two strings are the
        // results expected from place(), except "add", which the loop translates.
        int kind, relationship, receive, donate, userId;
        std::string first, second;
    };
    const std::vector<std::string> firstLabels = {"friend_geted"}, secondLabels = {"friend_gived", "friend_yiShenq"};
    // With kind 1 and relation 1, receive 1 gives a button, 2 the label friend_geted, and 0 or -1
    // nothing; donate 0 gives a button, 1 and 2 friend_gived. Kind 3 goes by the relation: 0
    // offers the add button, 2 shows friend_yiShenq. Kind 2 leaves both places bare even with
    // receive 1 and donate 0.
    const std::vector<Case> cases = {
        {1, 1, 1, 0, 40, "button", "button"},       {1, 1, 2, 2, 40, "friend_geted", "friend_gived"},
        {1, 1, 0, 1, 40, "", "friend_gived"},       {1, 1, -1, 1, 40, "", "friend_gived"},
        {3, 0, 0, 0, 40, "add", ""},                {3, 0, 0, 0, kOwn, "", ""},
        {3, 2, 0, 0, 40, "", "friend_yiShenq"},     {3, 1, 1, 2, 40, "button", ""},
        {0, 1, 0, 1, 40, "", "friend_gived"},       {2, 1, 1, 0, 40, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " relation " << c.relationship << " receive "
                                        << c.receive << " donate " << c.donate << " user " << c.userId);
        Player p = player(c.userId, c.relationship);
        p.receive = c.receive;
        p.donate = c.donate;
        deliver(Msg::FriendPage, players(c.kind, 50, 1, {p}));
        eng::Node* bg = row(0);
        ASSERT_NE(bg, nullptr) << "the row's background";
        // The add button sits at the second place under the first place's tag.
        const bool add = c.first == "add";
        // place() never answers "add", so that case is compared as "button". A receive button has
        // the same tag, as in the case of kind 3 with relation 1, and the x position below tells
        // the two apart.
        EXPECT_EQ(place(bg, FriendLayer::kFirstPlaceBase + 1, firstLabels), add ? "button" : c.first);
        if (add) {
            EXPECT_EQ(test::found(bg->getChildByTag(FriendLayer::kFirstPlaceBase + 1), "the node tagged FriendLayer::kFirstPlaceBase + 1")->getPositionX(), D(1430));
        }
        // For the add case this expects "", although the button stands at the second place,
        // because place() searches by tag and not by position.
        EXPECT_EQ(place(bg, FriendLayer::kSecondPlaceBase + 1, secondLabels), c.second);
    }
}

// A tag is a base plus the row number. The tenth row is the first with a two-digit number: adding
// gives 10010 and 2010, where appending digits would give 100010 and 20010.
TEST_F(SocialFriendRows, ApplicationRowsAndTheTenthRowsTags) {
    deliver(Msg::FriendApplications, applications(10, applicants(10, 60, 500)));
    EXPECT_NE(test::found(row(0), "the row's background")->getChildByTag(10001), nullptr);
    EXPECT_NE(test::found(row(0), "the row's background")->getChildByTag(2001), nullptr);
    EXPECT_NE(test::found(row(9), "the row's background")->getChildByTag(10010), nullptr);
    EXPECT_NE(test::found(row(9), "the row's background")->getChildByTag(2010), nullptr);
}

TEST_F(SocialFriendRows, RowTextsAndButtonCaptionsAreOfSize36) {
    // Gives the font size of the first label directly below the node. A missing node yields -1 and
    // a node without a label 0, so a failure shows which of the two happened.
    auto sizeOn = [](eng::Node* node) {
        if (!node) return -1.0f;
        for (eng::Node* child : node->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(child)) return l->getSystemFontSize();
        return 0.0f;
    };
    deliver(Msg::FriendApplications, applications(1, applicants(1, 60, 500)));
    EXPECT_FLOAT_EQ(sizeOn(test::found(row(0), "the row's background")->getChildByTag(FriendLayer::kFirstPlaceBase + 1)), D(36)) << "agree";
    EXPECT_FLOAT_EQ(sizeOn(test::found(row(0), "the row's background")->getChildByTag(FriendLayer::kSecondPlaceBase + 1)), D(36)) << "refuse";
    deliver(Msg::FriendPage, players(3, 50, 1, {player(40, 0)}));
    EXPECT_FLOAT_EQ(sizeOn(test::found(row(0), "the row's background")->getChildByTag(FriendLayer::kFirstPlaceBase + 1)), D(36)) << "add";
    deliver(Msg::FriendPage, players(3, 50, 1, {player(40, 2)}));
    // The applied state is a bare label on the row and not a button with a caption, so its size is
    // read from the label itself; sizeOn would look among its children.
    auto* applied = dynamic_cast<eng::Label*>(test::found(row(0), "the row's background")->getChildByName("friend_yiShenq"));
    ASSERT_NE(applied, nullptr);
    EXPECT_FLOAT_EQ(applied->getSystemFontSize(), D(36));
}

TEST_F(SocialFriendRows, VipOnlineAndOfflineColours) {
    struct Case {
        int online, vip, vipStatus;
        eng::Color3B nick;
        bool bright;
    };
    const eng::Color3B red(255, 0, 0), brown(120, 77, 54), grey(174, 174, 174);
    // Only online 1 counts as online; 0, 2 and -1 give grey. Red needs online 1 and vip 3 with
    // status 0, while status 1 falls back to brown. Being offline outweighs vip, as {0, 3, 0}
    // shows.
    const std::vector<Case> cases = {{1, 3, 0, red, true},   {1, 3, 1, brown, true}, {0, 3, 0, grey, false},
                                     {2, 0, 0, grey, false}, {-1, 0, 0, grey, false}, {1, 0, 0, brown, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "online " << c.online << " vip " << c.vip << "/" << c.vipStatus);
        Player p = player(40);
        p.online = c.online;
        p.vip = c.vip;
        p.vipStatus = c.vipStatus;
        deliver(Msg::FriendPage, players(1, 50, 1, {p}));
        int nicks = 0;
        for (eng::Node* child : test::found(row(0), "the row's background")->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(child))
                if (l->getString() == "p40") {
                    // The labels are recognised by their text, so the count matters: if none
                    // matched, no colour would be compared and the loop would pass without testing
                    // anything.
                    ++nicks;
                    const eng::Color4B colour = l->getTextColor();
                    EXPECT_EQ(eng::Color3B(colour.r, colour.g, colour.b), c.nick);
                }
        EXPECT_EQ(nicks, 3) << "three stacked nickname labels";
        const bool online = c.online == 1;
        EXPECT_EQ(test::showsText(row(0), online ? "最后登录：当前在线" : "最后登录：2026-12-01"), true);
    }
}

TEST_F(SocialFriendRows, ARowTapOpensTheProfileAndStaleIndexesDoNothing) {
    deliver(Msg::FriendPage, players(1, 50, 2, {player(40), player(41)}));
    eng::ui::ListView* list = window()->getpListView();
    // The handler is called directly with the event number, 0 for the start of a selection and 1
    // for its end. A profile needs both the end event and a selected index, so each is first tried
    // without the other.
    window()->listItemClick(list, 1);
    EXPECT_EQ(scene()->getChildByTag(LobbyTag::Profile), nullptr) << "nothing selected";
    list->setCurSelectedIndex(1);
    window()->listItemClick(list, 0);
    EXPECT_EQ(scene()->getChildByTag(LobbyTag::Profile), nullptr) << "only the end of a selection";
    window()->listItemClick(list, 1);
    eng::Node* profile = scene()->getChildByTag(LobbyTag::Profile);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getLocalZOrder(), 300);
    // A row button of a row that a refill took away.
    eng::RefPtr<eng::Node> stale(test::found(test::found(row(1), "the row's background")->getChildByTag(FriendLayer::kSecondPlaceBase + 2), "the node tagged FriendLayer::kSecondPlaceBase + 2"));
    // The RefPtr keeps the button alive after the refill removes its row; a plain pointer would
    // dangle by the time it is handed to the handler.
    ASSERT_TRUE(stale);
    // The new page has one row, so the kept button's row number 2, index 1, lies past the end of
    // the data.
    deliver(Msg::FriendPage, players(1, 50, 1, {player(40)}));
    // Drops what was sent so far, so that the empty result below speaks for the stale tap alone.
    clearRequests();
    window()->onTouchSpriteBuddyGive(stale.get());
    EXPECT_TRUE(requestsOf(Msg::FriendOperation).empty());
}

}  // namespace
