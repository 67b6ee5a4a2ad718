// Screenshots of the friends list, the guild window (own guild and guild list) and the member
// card: their main elements drawn, on screen, and apart where the layout keeps them apart.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Social/FriendLayer.h"
#include "View/Social/GuildCommands.h"
#include "View/Social/GuildLayer.h"
#include "View/Social/GuildMemberLayer.h"
#include "View/Social/GuildNameEditLayer.h"
#include "BaseCore/WindowLookup.h"
#include "scene/SocialPayloads.h"
#include "support/DrawnLayout.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "ui/EditBox.h"
#include "ui/ListView.h"
#include "renderer/CairoRenderer.h"

namespace {

using namespace socialtest;

// Hands the node back after adding it, so that a maker lambda can create, attach and return a
// window in one expression.
eng::Node* onRunning(eng::Node* node, int z, int tag) {
    addToRunning(node, z, tag);
    return node;
}

// Serves both windows derived from GuildDialog, the member card and the name editor, whose
// measured node is the dialog's background and not the whole layer.
eng::Node* dialogBg(eng::Node* n) { return test::found(dynamic_cast<GuildDialog*>(n), "the GuildDialog")->getDialogBg(); }

// The constant exists for its initialiser: it runs while the program starts, so the four windows
// are registered before the first test. Each entry gives a name, a function that makes and
// attaches the window, and one that picks the node to measure.
const bool kSocialRows = [] {
    test::addScreenWindow({"friends window",
                           [] { return onRunning(FriendLayer::createWithOpenType(202), 200, LobbyTag::Friends); },
                           [](eng::Node* n) -> eng::Node* { return test::found(dynamic_cast<FriendLayer*>(n), "the FriendLayer")->getmBg(); }, true,
                           false});
    test::addScreenWindow({"guild window", [] { return onRunning(GuildLayer::create(), 200, LobbyTag::Guild); },
                           [](eng::Node* n) { return n->getChildByName("guildFrame"); }, true, false});
    test::addScreenWindow({"guild member card",
                           [] {
                               // Only the user id is filled in; the other fields keep what the
                               // struct starts with.
                               MyGuildMemberInfoStruct m;
                               m.userId = 40;
                               return onRunning(GuildMemberLayer::create(m), 300, LobbyTag::GuildMember);
                           },
                           dialogBg, true, true});
    test::addScreenWindow({"guild name editor",
                           [] { return onRunning(GuildNameEditLayer::create(), 200, LobbyTag::GuildNameEdit); },
                           dialogBg, true, true});
    return true;
}();

// Takes the lobby to a settled state with pictures of known size, lets a test open its window
// through messages or commands, and then measures what was really drawn through shot().
class SocialScreens : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData::getInstance()->setUserID(31);
        // The pictures are registered before the lobby is created, in groups by size: wide buttons
        // 300 by 100, small icons 90 by 90, panels 400 by 120. Positions and overlaps are measured
        // from the drawing, so changing a size here can change the result of a test.
        for (const char* f : {"Common2Button0.png", "Common2Button2.png", "Common2Button3.png", "friend_zengsong.png",
                              "friend_linqu.png", "GuildLayerButton0.png", "GuildLayerButton1.png",
                              "GuildLayerButton3.png", "GuildLayerButton4.png", "GuildLayerPage0.png",
                              "GuildLayerPage1.png", "GuildLayerEditButton.png", "GuildLayerButton5.png"})
            test::addFrame(f, 300, 100);
        for (const char* f : {"Common2Close.png", "friend_jiantou_nor.png", "friend_serch_icon.png",
                              "GuildLayerBg0.png"})
            test::addFrame(f, 90, 90);
        for (const char* f : {"Common2Bg3.png", "GuildLayerBg2.png", "GuildLayerBg3.png", "GuildLayerBg4.png",
                              "GuildLayerBg6.png", "GuildLayerState.png", "friend_page_bg.png"})
            test::addFrame(f, 400, 120);
        // Window art of a size that leaves room for what hangs below and above it.
        writeArt("res/Images/Common/CommonNeBg.png", 1860, 800);
        writeArt("res/Images/Common/CommonNewTitle.png", 600, 120);
        // This panel is far larger than the other frames, 1700 by 850, and so stays out of the
        // groups above.
        test::addFrame("GuildLayerBg1.png", 1700, 850);
        writeArt("res/Images/character/guild/0003.png", 120, 120);
        runScene(LobbyScene::create());
        // The lobby's own guild question, answered silently.
        deliver(Msg::GuildInfo, guildInfo(3, 3, ""));
        // Runs half a second of frames so that the lobby has dealt with the reply before a test
        // sends its own messages.
        stepSeconds(0.5f);
    }
    // Renders the running scene and hands what it drew to the check.
    template <class Check>
    void shot(Check check) {
        // Gives a window that has just been opened or filled half a second of frames before the
        // picture is taken.
        stepSeconds(0.5f);
        eng::CairoRenderer r;
        const eng::Size screen = director()->getVisibleSize();
        // A failed ASSERT in a helper leaves only the helper: the check is then not called and the
        // test is marked as failed, but its body goes on after shot().
        ASSERT_TRUE(r.renderScene(int(screen.width), int(screen.height)));
        // The layout is a temporary over the local renderer, so a check must do its measuring
        // inside the call and keep no reference to it. The size passed here is the one that was
        // rendered, which makes "on screen" mean inside that picture.
        check(test::DrawnLayout(r, screen));
    }
    GuildLayer* guildWindow() { return test::found(dynamic_cast<GuildLayer*>(scene()->getChildByTag(LobbyTag::Guild)), "the guild window"); }
};

TEST_F(SocialScreens, TheFriendsListShowsItsRowsHeaderAndPageBar) {
    std::vector<Player> rows = {player(40), player(41), player(42)};
    rows[0].receive = 1;
    // The third argument is 23 although three rows are sent, and the test expects both page arrows
    // to be drawn.
    deliver(Msg::FriendPage, players(1, 50, 23, rows));
    auto* w = dynamic_cast<FriendLayer*>(scene()->getChildByTag(LobbyTag::Friends));
    ASSERT_NE(w, nullptr);
    // The row is fetched after the page has arrived and nothing is delivered before the shot, so
    // the pointer stays good for the check.
    eng::Node* firstRow = w->getpListView()->getItem(0);
    eng::Node* add = w->getmBg()->getChildByTag(FriendLayer::kAddFriendsTag);
    shot([&](const test::DrawnLayout& drawn) {
        drawn.expectOnScreen({{w->getmBg(), "the window"},
                              {firstRow, "the first row"},
                              {add, "the add-friends button"},
                              {w->getmPrevArrow(), "the previous arrow"},
                              {w->getmNextArrow(), "the next arrow"}});
        // The window is left out here because it contains the other nodes and would overlap them
        // by design. The whole list stands in place of its first row.
        drawn.expectApart({{w->getpListView(), "the rows"},
                           {add, "the add-friends button"},
                           {w->getmNextArrow(), "the next arrow"}});
    });
}

TEST_F(SocialScreens, TheOwnGuildShowsHeaderMembersAndFunctions) {
    OwnGuild g;
    g.fame = 500;
    g.members = 3;
    // The guild's own data comes first, then the entrance, then the members. The text "500:1200"
    // starts with the same 500 as the fame, and the count of 3 agrees with the three members
    // delivered below.
    deliver(Msg::GuildInfo, guildInfo(1, 3, "500:1200", g));
    GuildCommands::entrance();
    // User 31 is the player set in SetUp, so the list holds the player's own row beside two
    // others.
    deliver(Msg::GuildMembers, guildMembers(3, "s", {member(31, 2), member(40, 1), member(41)}));
    GuildLayer* w = guildWindow();
    ASSERT_NE(w, nullptr);
    eng::Node* header = w->getContent()->getChildByName("header");
    ASSERT_NE(header, nullptr) << "the node header";
    eng::Node* functions = w->getContent()->getChildByName("functions");
    shot([&](const test::DrawnLayout& drawn) {
        drawn.expectOnScreen({{header, "the header"},
                              {w->getListView(), "the member list"},
                              {functions, "the function list"},
                              {header->getChildByName("badge"), "the badge"}});
        // The badge is a child of the header and lies on it, so it is checked for being on screen
        // but not for being apart.
        drawn.expectApart({{header, "the header"}, {w->getListView(), "the member list"}, {functions, "the functions"}});
    });
}

TEST_F(SocialScreens, TheGuildListShowsTheSearchBarTabsAndRows) {
    // With -1 as the guild id, the entrance leads to the list of guilds and not to the player's
    // own guild. It has to be set before entrance() is called.
    UserData::getInstance()->myGuild.guildId = -1;
    GuildCommands::entrance();
    Guild a, b;
    a.id = 1, b.id = 2;
    deliver(Msg::GuildInfoList, guildList({a, b}));
    GuildLayer* w = guildWindow();
    ASSERT_NE(w, nullptr);
    shot([&](const test::DrawnLayout& drawn) {
        drawn.expectOnScreen({{w->getSearchField(), "the search field"},
                              {guildButton(w, 10001), "the list tab"},
                              {guildButton(w, 10002), "the founding tab"},
                              {w->getListView()->getItem(0), "the first guild"}});
        // The list as a whole replaces its first row here, so that no guild row may run into the
        // search field or the tabs.
        drawn.expectApart({{w->getSearchField(), "the search field"},
                           {guildButton(w, 10001), "the list tab"},
                           {guildButton(w, 10002), "the founding tab"},
                           {w->getListView(), "the guilds"}});
    });
}

TEST_F(SocialScreens, TheMemberCardShowsItsFourButtonsApart) {
    // create() receives just the member, so the player's own rank has to be in UserData
    // beforehand. The test expects all four buttons at rank 2.
    UserData::getInstance()->myGuild.myRank = 2;
    MyGuildMemberInfoStruct m;
    m.userId = 40;
    m.nickName = "m40";
    GuildMemberLayer* card = GuildMemberLayer::create(m);
    ASSERT_NE(card, nullptr);
    // The card is made directly and not through a command, so the test centres and attaches it
    // itself, with the z order and tag used in its entry in the window list above.
    GuildLayer::centre(card);
    scene()->addChild(card, 300, LobbyTag::GuildMember);
    eng::Node* bar = card->getButtonBar();
    shot([&](const test::DrawnLayout& drawn) {
        drawn.expectOnScreen({{card->getDialogBg(), "the card"}});
        // The buttons are compared with one another only; the card's background, which lies behind
        // them, would count as an overlap.
        drawn.expectApart({{bar->getChildByTag(GuildMemberLayer::kRankTag), "rank"},
                           {bar->getChildByTag(GuildMemberLayer::kRemoveTag), "remove"},
                           {bar->getChildByTag(GuildMemberLayer::kTalkTag), "talk"},
                           {bar->getChildByTag(GuildMemberLayer::kLeaderTag), "leader"}});
    });
}

}  // namespace
