// The guild over the loopback connection: the commands the server receives and what the guild
// window and its dialogs show for each reply. Where the game server's choice matters, the test
// server answers as a real one would: op 19 with the silent refresh (kind 3), op 14 with value 2
// for a promotion and 1 for a demotion, op 21 with 1 for a mute, and a forbidden op with a refusal.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/VisibleRect.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgTypes.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Social/GuildCommands.h"
#include "View/Social/GuildContribListLayer.h"
#include "View/Social/GuildDailyRecordLayer.h"
#include "View/Social/GuildLayer.h"
#include "View/Social/GuildLevelUpLayer.h"
#include "View/Social/GuildLevelUpTipLayer.h"
#include "View/Social/GuildMemberLayer.h"
#include "View/Social/GuildNameEditLayer.h"
#include "View/Social/GuildNoticeEditLayer.h"
#include "BaseCore/SuperRichText.h"
#include "base/UserDefault.h"
#include "scene/SocialPayloads.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "support/SceneHelpers.h"
#include "support/Toasts.h"
#include "ui/EditBox.h"
#include "ui/ListView.h"

namespace {

using namespace socialtest;
// The player's id, which cmds() expects at the head of each guild command.
constexpr int kOwn = 31;
// The message type the founding test looks for when the player has too few diamonds and no guild
// command goes out.
constexpr int kChargeMenuRequest = 0x640101;

// One guild command as the server reads it, without the player's id in front. The three numbers
// and the text change their meaning with op: for op 7 they are first entry, count, list order and
// page stamp.
struct Cmd {
    int guild, op, p1, p2, p3;
    std::string text;
    // Compares each field, so a wrong stamp or page start fails a test as surely as a wrong op.
    bool operator==(const Cmd& o) const {
        return guild == o.guild && op == o.op && p1 == o.p1 && p2 == o.p2 && p3 == o.p3 && text == o.text;
    }
};
// The test library prints a Cmd through this when a comparison fails. It must stay in the
// namespace of Cmd to be found by argument lookup.
std::ostream& operator<<(std::ostream& os, const Cmd& c) {
    return os << "{guild " << c.guild << " op " << c.op << " " << c.p1 << "," << c.p2 << "," << c.p3 << " '"
              << c.text << "'}";
}

// Tests put the player into a guild state, press buttons or call the guild commands, deliver the
// reply and check both the requests and the window. The guild data lives in the user data and
// outlasts the window, so tests that loop over cases clear lists and stamps themselves. One
// command may wait at a time: a test must answer it, or let seven seconds pass, before the next
// goes out.
class SocialGuild : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData::getInstance()->setUserID(kOwn);
        // One diamond short of the 500 that founding a guild costs in openFoundingPage().
        UserData::getInstance()->setGameDiamond("499");
        runScene(LobbyScene::create());
        // The lobby asks for the guild information once when it is built; its answer is silent.
        deliver(Msg::GuildInfo, guildInfo(3, 3, ""));
        clearRequests();
    }
    // A reference into the shared user data. Tests write through it to set a state without a
    // server reply: guildId -2 for not yet answered, -1 for no guild, 77 for a member.
    MyGuildInfoStruct& guild() { return UserData::getInstance()->myGuild; }
    // Null while the window is closed. Tests call this to check for absence, and window() where
    // the window has to be there.
    GuildLayer* findWindow() { return dynamic_cast<GuildLayer*>(scene()->getChildByTag(LobbyTag::Guild)); }
    GuildLayer* window() { return test::found(findWindow(), "the guild window"); }
    // The guild commands sent since the last call.
    std::vector<Cmd> cmds() {
        std::vector<Cmd> out;
        for (const test::ClientFrame& f : requestsOf(Msg::GuildCommand)) {
            test::PayloadReader r = f.reader();
            // Checks the leading player id of each command here, so the tests need not repeat it.
            EXPECT_EQ(r.readInt(), kOwn);
            Cmd c;
            // Each field is read in its own statement, because the reader moves on with every read
            // and the order has to be that of the wire.
            c.guild = r.readInt();
            c.op = r.readChar();
            c.p1 = r.readInt();
            c.p2 = r.readInt();
            c.p3 = r.readInt();
            c.text = r.readString();
            out.push_back(c);
        }
        // Emptying the log makes each call return just the commands sent since the one before.
        // Requests of other types must be read before cmds() is called.
        clearRequests();
        return out;
    }
    void press(ZQTouchSprite* button) {
        // Callers pass the result of a cast straight in, so a missing button is reported here. The
        // assertion leaves only this helper; the test itself goes on.
        ASSERT_NE(button, nullptr);
        stepSeconds(0.4f);
        button->touchEvent(button, eng::ui::Widget::TouchEventType::ENDED);
    }
    void pressTag(int tag) {
        // Checked before the button is looked up, so a closed window is reported as that and not
        // as a missing button.
        ASSERT_NE(findWindow(), nullptr);
        press(guildButton(window(), tag));
    }
    static bool toasted(const std::string& text) {
        // Kept in a local so that both iterators below come from the same vector.
        const std::vector<std::string> toasts = test::toastTexts();
        return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
    }
    // A member of guild 77 with the given rank, its first member page shown.
    void asMember(int rank, const std::vector<Member>& members = {member(kOwn, 2), member(40, 1)}) {
        // The order matters. The first information sets the guild, which entrance() needs in order
        // to ask for members; the member page is accepted because that request is waiting, and it
        // opens the window. The rank given goes into the guild information only: with the default
        // members the own row still says 2, even for asMember(0).
        OwnGuild g;
        g.rank = rank;
        g.members = int(members.size());
        deliver(Msg::GuildInfo, guildInfo(1, 3, "", g));
        GuildCommands::entrance();
        deliver(Msg::GuildMembers, guildMembers(int(members.size()), "s1", members));
        // Answers the information request that a first member page causes, which frees the gate.
        // It also brings the level-up text, so the level-up button can be pressed in the tests.
        deliver(Msg::GuildInfo, guildInfo(1, 3, "500:1200", g));
        // Throws away the set-up's own commands, so a test starts with an empty log.
        cmds();
    }
    static std::vector<Member> members(int from, int count) {
        std::vector<Member> out;
        for (int i = 0; i < count; ++i) out.push_back(member(from + i));
        return out;
    }
    // The list set-up the guild's dialogs share.
    static void expectGuildList(eng::ui::ListView* list) {
        // Assertions that stop a function need one returning void, which is why this checks the
        // list instead of returning a verdict.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getDirection(), eng::ui::ScrollView::Direction::VERTICAL);
        EXPECT_TRUE(list->isTouchEnabled());
        EXPECT_TRUE(list->isBounceEnabled());
        EXPECT_TRUE(list->isBackGroundImageScale9Enabled());
        EXPECT_EQ(list->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
        EXPECT_FLOAT_EQ(list->getItemsMargin(), VisibleRect::getSinglePointByDesign(1));
        EXPECT_EQ(list->getLocalZOrder(), 100);
    }
    // The label showing exactly `text` under `root`, depth first.
    static eng::Label* labelShowing(eng::Node* root, const std::string& text) {
        // The root's own text is not compared. The match is exact, so "7" does not find "x7" or
        // "17", and the first hit in depth-first order is returned, or null if there is none.
        for (eng::Node* c : root->getChildren()) {
            auto* l = dynamic_cast<eng::Label*>(c);
            if (l && l->getString() == text) return l;
            if (eng::Label* found = labelShowing(c, text)) return found;
        }
        return nullptr;
    }
    // Without a guild, the founding page of a guild that costs 500 diamonds.
    void openFoundingPage() {
        // With guildId -1 the entrance asks for the guild list, so the empty list reply is
        // accepted and opens the window. The founding price is taken from levelUpText, and the
        // button tagged 10002 turns to page 1.
        guild().guildId = -1;
        guild().levelUpText = "500";
        GuildCommands::entrance();
        deliver(Msg::GuildInfoList, guildList({}));
        pressTag(10002);
    }
    // The background of a list's row, where the row's buttons stand.
    static eng::Node* rowBg(eng::ui::ListView* list, ssize_t index) {
        // Each step is looked up through found(), so a failure names the missing part: list, row
        // or background.
        eng::Node* row = test::found(test::found(list, "the list")->getItem(index), "the row");
        return test::found(row->getChildByName("rowBg"), "the row's background");
    }
    // Gives 0 for a closed window and for a page without a list, so it can be called at any time.
    size_t listRows() {
        eng::ui::ListView* list = findWindow() ? window()->getListView() : nullptr;
        return list ? list->getItems().size() : 0;
    }
};

TEST_F(SocialGuild, TheEntranceAsksByTheStateOfTheOwnGuild) {
    // Nothing is known of the guild yet, so the entrance asks for the information, op 19, and for
    // no list.
    guild().guildId = -2;
    GuildCommands::entrance();
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{0, 19, 0, 0, 0, ""}}));
    deliver(Msg::GuildInfo, guildInfo(2, 3, "500"));
    EXPECT_EQ(guild().guildId, -1) << "in no guild, the founding price kept";
    EXPECT_EQ(guild().levelUpText, "500");
    EXPECT_EQ(findWindow(), nullptr) << "the silent answer opens nothing";
    GuildCommands::entrance();
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{0, 1, 1, 10, 0, ""}}));
    // Answers the list request, so the gate is open for the next entrance().
    deliver(Msg::GuildInfoList, guildList({}));
    guild().guildId = 77;
    // Stamps are kept under the number of the page's first entry. The one for page 1 travels with
    // the request as its text.
    guild().memberStamps[1] = "s9";
    GuildCommands::entrance();
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 7, 1, 10, 0, "s9"}}));
}

TEST_F(SocialGuild, TheGateHoldsAnUnansweredCommandSevenWholeSeconds) {
    GuildCommands::send(19, 0, 0, 0);
    GuildCommands::send(1, 1, 10, 0);
    // At 6.5 seconds the first command still holds the gate, so both later calls are dropped and
    // the log has one entry.
    stepSeconds(6.5f);
    GuildCommands::send(1, 1, 10, 0);
    EXPECT_EQ(cmds().size(), 1u) << "dropped while the first waits";
    EXPECT_EQ(UserData::getInstance()->lastGuildOp, 19) << "a dropped command changes nothing";
    // 6.5 + 0.6 = 7.1 seconds since the first command, just past the limit.
    stepSeconds(0.6f);
    GuildCommands::send(1, 1, 10, 0);
    EXPECT_EQ(cmds().size(), 1u) << "sent after seven seconds";
    deliver(Msg::GuildInfoList, guildList({}));
    // The zeros given here arrive as 1 and 10: for a search the sender puts in the first page
    // itself.
    GuildCommands::send(3, 0, 0, 0, "x");
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{0, 3, 1, 10, 0, "x"}})) << "a reply frees it at once";
}

TEST_F(SocialGuild, ListSearchAndApply) {
    guild().guildId = -1;
    GuildCommands::entrance();
    Guild a, b;
    // Alpha keeps the builder's default counts, which the first row shows as 5/30. Beta sets its
    // own level and counts, so the two rows cannot be mixed up.
    a.id = 501, a.name = "Alpha";
    b.id = 502, b.name = "Beta", b.level = 4, b.members = 12, b.max = 40;
    deliver(Msg::GuildInfoList, guildList({a, b}));
    ASSERT_NE(findWindow(), nullptr);
    EXPECT_EQ(window()->getName(), "GuildLayer");
    EXPECT_EQ(window()->getCurPage(), 0);
    ASSERT_EQ(listRows(), 2u);
    EXPECT_TRUE(test::showsText(window()->getListView()->getItem(0), "5/30")) << "members of the limit";
    eng::Node* second = window()->getListView()->getItem(1);
    EXPECT_TRUE(test::showsText(second, "12/40"));
    EXPECT_TRUE(test::showsText(second, "4")) << "the level";
    EXPECT_TRUE(test::showsText(second, "502")) << "the guild id";
    cmds();
    guild().memberStamps[1] = "s1";
    eng::Node* row1 = rowBg(window()->getListView(), 1);
    // The apply button's tag is the index of its row, here 1 for guild 502.
    press(dynamic_cast<ZQTouchSprite*>(row1->getChildByTag(1)));
    // The guild named by the second value, zeros, and the member stamp kept under the row index.
    const std::vector<test::ClientFrame> sent = requestsOf(Msg::GuildCommand);
    // Stops the test before sent[0] is read from an empty vector.
    ASSERT_EQ(sent.size(), 1u);
    // The body is compared byte by byte, which also pins the width and order of the fields, not
    // just the values that cmds() would read.
    EXPECT_EQ(test::hexBody(sent[0]),
              "03 01 1C 1F 00 00 00 F6 01 00 00 08 00 00 00 00 00 00 00 00 00 00 00 00 02 00 73 31");
    EXPECT_EQ(guild().memberStamps[1], "s1") << "the first member page's stamp survives the application";
    clearRequests();
    deliver(Msg::GuildManage, guildManage(kOwn, 3, 1, "applied"));
    EXPECT_TRUE(UserData::getInstance()->guildList[1].isApplied);
    // The row is fetched again because the reply may have rebuilt the list, and row1 from above
    // belongs to the old one.
    EXPECT_NE(rowBg(window()->getListView(), 1)->getChildByName("applied"), nullptr);

    window()->getSearchField()->setText("");
    pressTag(10003);
    EXPECT_TRUE(cmds().empty());
    EXPECT_TRUE(toasted("输入公会名称或ID"));
    window()->getSearchField()->setText("Be");
    pressTag(10003);
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{0, 3, 1, 10, 0, "Be"}}));
    deliver(Msg::GuildInfoList, guildList({b}));
    // Search results have page number 2, apart from the plain list on page 0. The field keeps the
    // text that was searched for.
    EXPECT_EQ(window()->getCurPage(), 2);
    EXPECT_STREQ(window()->getSearchField()->getText(), "Be");
    pressTag(10004);
    // Leaving the results asks for the plain list from its first page, with no search text.
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{0, 1, 1, 10, 0, ""}}));
}

TEST_F(SocialGuild, AGuildRowTapDoesNothingAndAStaleApplyButtonSendsNothing) {
    guild().guildId = -1;
    GuildCommands::entrance();
    Guild a, b;
    a.id = 501, b.id = 502;
    deliver(Msg::GuildInfoList, guildList({a, b}));
    cmds();
    eng::Node* row = rowBg(window()->getListView(), 0);
    // A real tap at a point in the row away from its button, so it goes through the normal touch
    // path.
    tapAt(row->convertToWorldSpace(eng::Vec2(D(400), D(20))));
    EXPECT_TRUE(cmds().empty()) << "only the apply button applies";
    EXPECT_EQ(scene()->getChildByTag(LobbyTag::Profile), nullptr);
    EXPECT_EQ(window()->getCurPage(), 0);
    // The reference keeps the button alive after the next reply removes its row.
    eng::RefPtr<ZQTouchSprite> stale(
        dynamic_cast<ZQTouchSprite*>(rowBg(window()->getListView(), 1)->getChildByTag(1)));
    ASSERT_TRUE(stale);
    // The list reply below is taken only while a list request is waiting, so one is sent first.
    GuildCommands::send(1, 1, 10, 0);
    deliver(Msg::GuildInfoList, guildList({a}));
    cmds();
    // The button still says row 1, but the list now holds one guild with index 0. The handler has
    // to check the tag against the list as it stands now.
    window()->onTouchSpriteApplyGuild(stale.get());
    EXPECT_TRUE(cmds().empty()) << "the second row is gone";
}

TEST_F(SocialGuild, FoundingAt499And500Diamonds) {
    openFoundingPage();
    ASSERT_EQ(window()->getCurPage(), 1);
    ASSERT_NE(window()->getCreateButton(), nullptr);
    // No name has been entered yet. The button depends on the name and not on the diamonds, as it
    // is enabled below with only 499.
    EXPECT_FALSE(window()->getCreateButton()->isEnabled());
    window()->getNameField()->setText("Clan");
    // The handler is called by hand after the text is set, as the end of an edit would call it.
    window()->editBoxEditingDidEnd(window()->getNameField());
    EXPECT_TRUE(window()->getCreateButton()->isEnabled());
    // Something must be in both caches, or their being empty after the press would prove nothing.
    guild().members.push_back(MyGuildMemberInfoStruct());
    guild().memberStamps[1] = "old";
    cmds();
    press(window()->getCreateButton());
    // Read with requestsOf() and not cmds(), because cmds() empties the log and the charge request
    // would be lost with it.
    EXPECT_TRUE(requestsOf(Msg::GuildCommand).empty()) << "short of diamonds: the quick charge instead";
    ASSERT_EQ(requestsOf(kChargeMenuRequest).size(), 1u);
    // The fields are read in wire order. Reads without a check only step over values this test
    // does not fix; the last int is the founding price of 500.
    test::PayloadReader r = requestsOf(kChargeMenuRequest)[0].reader();
    r.readInt();
    EXPECT_EQ(r.readChar(), 2);
    EXPECT_EQ(r.readInt(), 1);
    EXPECT_EQ(r.readChar(), 5);
    r.readShort();
    r.readInt();
    EXPECT_EQ(r.readInt(), 3);
    EXPECT_EQ(r.readInt(), 500);
    EXPECT_TRUE(guild().members.empty() && guild().memberStamps.empty()) << "the caches go either way";
    UserData::getInstance()->setGameDiamond("500");
    // Longer than the gate's seven seconds, so the second press cannot be held back by anything
    // sent before.
    stepSeconds(7.1f);
    press(window()->getCreateButton());
    // 500 diamonds are exactly enough. The new guild's name travels as the text of op 2.
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{0, 2, 0, 0, 0, "Clan"}}));
}

TEST_F(SocialGuild, TheFoundingCostShowsItsDiamondBetweenCaptionAndPrice) {
    openFoundingPage();
    ASSERT_EQ(window()->getCurPage(), 1);
    eng::Node* content = window()->getContent();
    eng::Label* caption = labelShowing(content, "创建费用:");
    eng::Label* price = labelShowing(content, "x500");
    eng::Sprite* diamond = nullptr;
    for (eng::Node* n : content->getChildren()) {
        auto* s = dynamic_cast<eng::Sprite*>(n);
        // The diamond is recognised by part of its picture's name, since it has no tag or text to
        // find it by.
        if (s && s->getPictureName().find("item/1103.png") != std::string::npos) diamond = s;
    }
    ASSERT_TRUE(caption && price && diamond);
    // Bounding boxes are given in the parent's coordinates, so comparing these three is valid only
    // while they stand under the same parent.
    const eng::Rect d = diamond->getBoundingBox();
    EXPECT_GT(d.getMinX(), caption->getBoundingBox().getMaxX());
    EXPECT_LT(d.getMaxX(), price->getBoundingBox().getMinX());
    // The point takes its x from the diamond itself, so only the height can fail: the price's line
    // has to run through the picture.
    EXPECT_TRUE(d.containsPoint(eng::Vec2(d.getMidX(), price->getPositionY()))) << "on the price's line";
}

TEST_F(SocialGuild, MemberPagesKeepOrDropByTheFirstPageStamp) {
    asMember(2, {member(kOwn, 2), member(40), member(41)});
    ASSERT_NE(findWindow(), nullptr);
    EXPECT_EQ(window()->getCurPage(), 0);
    GuildCommands::entrance();
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 7, 1, 10, 0, "s1"}}));
    Member renamed = member(41);
    renamed.nick = "renamed";
    // The page holds one row only. Under the same stamp it is merged by user id: 41 is replaced at
    // index 2 and the two others stay.
    deliver(Msg::GuildMembers, guildMembers(3, "s1", {renamed}));
    ASSERT_EQ(guild().members.size(), 3u) << "the same stamp keeps the list";
    EXPECT_EQ(guild().members[2].nickName, "renamed") << "replaced in place";
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{0, 19, 0, 0, 0, ""}})) << "a first page asks for the guild";
    // Answers the information request, so the gate is free for entrance().
    deliver(Msg::GuildInfo, guildInfo(1, 3, ""));
    GuildCommands::entrance();
    cmds();
    deliver(Msg::GuildMembers, guildMembers(3, "s2", {member(50)}));
    ASSERT_EQ(guild().members.size(), 1u) << "a changed stamp drops the list";
    // The whole map is compared, so a stamp left over from the old list would fail the test.
    EXPECT_EQ(guild().memberStamps, (std::map<int, std::string>{{1, "s2"}}));
}

TEST_F(SocialGuild, ScrollingAMemberListAsksForTheNextTen) {
    asMember(2, members(100, 10));
    // Ten members are held and the guild now counts 25, so the list has more to load. UpdateView()
    // redraws with the new count.
    guild().memberCount = 25;
    window()->UpdateView();
    EXPECT_EQ(listRows(), 11u) << "ten rows and the load-more row";
    window()->ListViewScrollEvent(window()->getListView(), 1);
    // The next page starts at 11, one past the ten held. No stamp is kept for that page yet, so
    // the text is empty.
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 7, 11, 10, 0, ""}}));
    deliver(Msg::GuildMembers, guildMembers(25, "p2", members(110, 10)));
    EXPECT_EQ(guild().members.size(), 20u);
    // The second page's stamp is stored under 11, its first entry, and not under a page number.
    EXPECT_EQ(guild().memberStamps[11], "p2");
    pressTag(10010);
    pressTag(10016);
    // Button 10010 opens the management page and 10016 the members by login. The last number, 1,
    // names that order; its stamp is separate from the one of the own guild's list.
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 7, 1, 10, 1, ""}}));
    deliver(Msg::GuildMembers, guildMembers(25, "L", members(100, 10)));
    EXPECT_EQ(window()->getCurPage(), 102);
    // This order has its own list: ten rows of 25 and the load-more row, although the plain list
    // already holds twenty.
    EXPECT_EQ(listRows(), 11u);
    pressTag(10016);
    EXPECT_TRUE(cmds().empty()) << "the tab of the page shown";
    // Button 10014 goes back one level at a time, from page 102 to 1 and from 1 to 0.
    pressTag(10014);
    EXPECT_EQ(window()->getCurPage(), 1);
    pressTag(10014);
    EXPECT_EQ(window()->getCurPage(), 0);
}

TEST_F(SocialGuild, PageTwoApplicationsAreMatchedByApplyId) {
    asMember(1);
    pressTag(10010);
    pressTag(10015);
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 10, 1, 10, 0, ""}}));
    std::vector<Applicant> first;
    // Apply ids run from 600 and user ids from 300, so a mix-up between them or with a row index
    // shows at once.
    for (int i = 0; i < 10; ++i) first.push_back({600 + i, 300 + i, "a"});
    deliver(Msg::GuildJoinList, joinList(12, "j1", first));
    EXPECT_EQ(window()->getCurPage(), 101);
    window()->ListViewScrollEvent(window()->getListView(), 1);
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 10, 11, 10, 0, ""}}));
    deliver(Msg::GuildJoinList, joinList(12, "j2", {{700, 800, "x"}, {701, 801, "y"}}, 3));
    MyGuildInfoStruct& g = guild();
    // Ten applicants of the first page and two of the second. The new ones are appended from index
    // 10 on.
    ASSERT_EQ(g.joinList.size(), 12u);
    EXPECT_EQ(g.joinList[0].userId, 300) << "page one keeps its own values";
    EXPECT_EQ(g.joinList[10].userId, 800);
    EXPECT_EQ(g.joinList[11].userId, 801);
    EXPECT_EQ(g.joinList[11].joinText1, "t1");
    eng::Node* row = rowBg(window()->getListView(), 11);
    press(dynamic_cast<ZQTouchSprite*>(row->getChildByName("guild_join_accept_text")));
    // Row 11 sends 701, its apply id, and neither its index nor its user id 801. The 1 before it
    // means accept.
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 11, 1, 701, 0, ""}}));
    deliver(Msg::GuildManage, guildManage(kOwn, 5, 1, "accepted"));
    // The accepted row leaves the list and the total falls with it, from 12 to 11.
    EXPECT_EQ(g.joinList.size(), 11u);
    EXPECT_EQ(g.joinTotal, 11);
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 7, 1, 10, 0, "s1"}})) << "an accepted member refreshes the members";
}

TEST_F(SocialGuild, TheApplicationRowsTheirButtonsByRankAndTheLoadMoreRow) {
    struct Case {
        int rank, held, total;
        bool list, loadMore, enabled;
    };
    // Three rules: load-more shows when the total exceeds the rows held, the row buttons are
    // enabled for ranks 1 and 2 only, and a total of 0 shows the empty notice. The last case sends
    // three rows with a total of 0, so it is the total that decides.
    const std::vector<Case> cases = {{2, 10, 25, true, true, true},  {0, 10, 25, true, true, false},
                                     {1, 25, 25, true, false, true}, {0, 3, 3, true, false, false},
                                     {2, 3, 0, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rank " << c.rank << ", " << c.held << " of " << c.total);
        asMember(c.rank);
        // Sent directly so that rank 0, whose button refuses, reaches the page too. The reply is
        // taken only while this request is waiting.
        GuildCommands::send(10, 1, 10, 0);
        std::vector<Applicant> as;
        for (int i = 0; i < c.held; ++i) as.push_back({600 + i, 300 + i, "a"});
        deliver(Msg::GuildJoinList, joinList(c.total, "j" + std::to_string(c.held), as));
        cmds();
        ASSERT_EQ(window()->getCurPage(), 101);
        // The list carries its page number as its tag and is missing when the page shows the empty
        // notice.
        eng::ui::ListView* list = dynamic_cast<eng::ui::ListView*>(window()->getContent()->getChildByTag(101));
        EXPECT_EQ(list != nullptr, c.list);
        EXPECT_EQ(test::showsText(window()->getContent(), "暂无入会申请"), !c.list);
        if (list) {
            // The load-more row is an item of the same list, after the applicants: ten held of 25
            // make 11 items.
            ASSERT_EQ(list->getItems().size(), size_t(c.held + (c.loadMore ? 1 : 0)));
            eng::Node* last = list->getItem(ssize_t(list->getItems().size()) - 1);
            EXPECT_EQ(test::showsText(last, "加载更多"), c.loadMore);
            for (int i = 0; i < c.held; ++i) {
                eng::Node* bg = list->getItem(i)->getChildByName("rowBg");
                ASSERT_NE(bg, nullptr);
                // Background and buttons both carry the applicant's index, by which a tap finds
                // its entry.
                EXPECT_EQ(bg->getTag(), i);
                for (const char* name : {"guild_join_refused_text", "guild_join_accept_text"}) {
                    auto* b = dynamic_cast<ZQTouchSprite*>(bg->getChildByName(name));
                    ASSERT_NE(b, nullptr) << name;
                    EXPECT_EQ(b->getTag(), i);
                    EXPECT_EQ(b->isEnabled(), c.enabled) << name;
                }
            }
            // A tap on the first row beside its buttons opens the applicant's profile, whatever the rank.
            tapAt(rowBg(list, 0)->convertToWorldSpace(eng::Vec2(D(300), D(20))));
            EXPECT_NE(scene()->getChildByTag(LobbyTag::Profile), nullptr);
            scene()->removeChildByTag(LobbyTag::Profile);
        }
        // The window and the user data both outlast a case. Without clearing them the next reply
        // would be merged with this case's rows and stamps.
        scene()->removeChildByTag(LobbyTag::Guild);
        guild().joinList.clear();
        guild().joinStamps.clear();
    }
}

TEST_F(SocialGuild, TheDailyRecordStoresItsMarkerAndTheWindowRedrawsWhenItCloses) {
    struct Case {
        std::string marks, before, after;
        bool dotBefore, dotAfter;
    };
    // The daily marker is the second field between colons: "7:3:1:0" gives 3. A dot shows when the
    // marker is neither empty nor "0" and differs from the stored one. "7:" has an empty marker
    // and leaves the stored 2 alone, while "7:0:" stores "0" but shows no dot.
    const std::vector<Case> cases = {{"7:3:1:0", "", "3", true, false}, {"7:3:1:0", "3", "3", false, false},
                                     {"7:5:", "3", "5", true, false},   {"7:", "2", "2", false, false},
                                     {"7:0:", "", "0", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "marks '" << c.marks << "' stored '" << c.before << "'");
        // Stored before the window is drawn, because the dot is decided while drawing.
        eng::UserDefault::getInstance()->setStringForKey("GuildDailyRecord", c.before);
        asMember(0);
        OwnGuild info;
        info.rank = 0;
        info.marks = c.marks;
        deliver(Msg::GuildInfo, guildInfo(1, 3, "", info));
        // Goes from the window down to the button on each call, since a redraw replaces the nodes
        // and a kept pointer would be stale.
        auto recordDot = [&] {
            auto* functions = dynamic_cast<eng::ui::ListView*>(window()->getContent()->getChildByName("functions"));
            EXPECT_NE(functions, nullptr);
            eng::Node* button =
                functions ? test::found(functions->getItem(1), "the second function")->getChildByTag(10011) : nullptr;
            EXPECT_NE(button, nullptr);
            return button && button->getChildByName("redDot") != nullptr;
        };
        EXPECT_EQ(recordDot(), c.dotBefore);
        pressTag(10011);
        cmds();
        // The stamp contains the marks. Opening this reply's window is what stores the marker, as
        // the next checks show.
        deliver(Msg::GuildDaily, dailyRecord(12, "d" + c.marks, {"one", "two"}));
        auto* record = dynamic_cast<GuildDailyRecordLayer*>(scene()->getChildByTag(LobbyTag::GuildDailyRecord));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("GuildDailyRecord", ""), c.after);
        EXPECT_EQ(recordDot(), c.dotBefore) << "judged again only when the record closes";
        // Closing the record makes the guild window draw again, now against the stored marker.
        record->close(nullptr);
        ASSERT_EQ(scene()->getChildByTag(LobbyTag::GuildDailyRecord), nullptr);
        EXPECT_EQ(recordDot(), c.dotAfter);
        scene()->removeChildByTag(LobbyTag::Guild);
        // The records and their stamps live in the user data, so they would carry over into the
        // next case.
        guild().dailyRecords.clear();
        guild().recordStamps.clear();
    }
}

TEST_F(SocialGuild, TheOwnGuildsMemberRowsShowRankAndContributionAndALoadMoreRow) {
    struct Case {
        int total;
        bool loadMore;
    };
    for (const Case& c : std::vector<Case>{{30, true}, {3, false}}) {
        SCOPED_TRACE(testing::Message() << "3 of " << c.total);
        Member own = member(kOwn, 2), deputy = member(40, 1), odd = member(41, 3);
        // The own row's 5 differs from the 9 in the guild information, so the test can tell which
        // of the two is shown.
        own.contribution = 5, deputy.contribution = 7, odd.contribution = 8;
        asMember(2, {own, deputy, odd});
        OwnGuild info;
        info.members = c.total;
        info.contribution = 9;
        deliver(Msg::GuildInfo, guildInfo(1, 3, "", info));
        ASSERT_EQ(window()->getCurPage(), 0);
        eng::ui::ListView* list = window()->getListView();
        // Three members are held: a count of 30 adds the load-more row, a count of 3 does not.
        ASSERT_EQ(list->getItems().size(), c.loadMore ? 4u : 3u);
        const struct {
            const char* rank;
            const char* contribution;
        } rows[] = {{"会长", "贡献：9"}, {"副会长", "贡献：7"}, {"成员", "贡献：8"}};
        for (ssize_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(test::showsText(list->getItem(i), rows[i].rank));
            EXPECT_TRUE(test::showsText(list->getItem(i), rows[i].contribution));
        }
        EXPECT_FALSE(test::showsText(list->getItem(0), "贡献：5")) << "the own row shows the own contribution";
        EXPECT_EQ(test::showsText(list->getItem(ssize_t(list->getItems().size()) - 1), "加载更多"), c.loadMore);
        scene()->removeChildByTag(LobbyTag::Guild);
        guild().members.clear();
        guild().memberStamps.clear();
    }
}

TEST_F(SocialGuild, AListReplyForAnotherCommandIsLeftUnreadAndFreesTheGate) {
    // Gives a known state to compare with: two members, stamp "s1" and page 0.
    asMember(2);
    Guild a;
    a.id = 501;
    const struct {
        int type;
        test::PayloadWriter payload;
    } replies[] = {{Msg::GuildInfoList, guildList({a})},
                   {Msg::GuildMembers, guildMembers(9, "other", {member(50), member(51)})},
                   {Msg::GuildJoinList, joinList(4, "j", {{600, 300, "a"}})}};
    for (const auto& r : replies) {
        SCOPED_TRACE(r.type);
        // The information request is the one waiting, so none of the three list replies belongs to
        // it.
        GuildCommands::send(19, 0, 0, 0);
        ASSERT_EQ(cmds().size(), 1u);
        deliver(r.type, r.payload);
        EXPECT_TRUE(guild().joinList.empty());
        EXPECT_TRUE(UserData::getInstance()->guildList.empty());
        EXPECT_EQ(guild().members.size(), 2u);
        EXPECT_EQ(guild().memberStamps[1], "s1");
        EXPECT_EQ(window()->getCurPage(), 0);
        // No time passes between the reply and this call, so it can go out only if the reply
        // opened the gate.
        GuildCommands::send(20, 0, 0, 0);
        EXPECT_EQ(cmds().size(), 1u) << "the reply freed the gate all the same";
        // Had the ignored body been left in the stream, this message would be misread. It also
        // answers op 20 and so opens the gate for the next turn.
        deliver(Msg::GuildContribList, contribList("c", {{100, 1}}));
        EXPECT_EQ(guild().contribList.size(), 1u) << "the next reply is read in step";
        scene()->removeChildByTag(LobbyTag::GuildContrib);
        guild().contribList.clear();
        guild().contribStamp.clear();
    }
}

TEST_F(SocialGuild, TheHeaderButtonsGoByRankAndTheLevelUpTextEnablesLevelUp) {
    struct Case {
        int rank;
        bool rename, levelUp, notice;
    };
    // The leader has all three buttons, the deputy all but rename, and an ordinary member none.
    for (const Case& c : std::vector<Case>{{0, false, false, false}, {1, false, true, true}, {2, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "rank " << c.rank);
        OwnGuild info;
        info.rank = c.rank;
        // Set by hand instead of through asMember(), which ends with a level-up text and would
        // hide the disabled state.
        guild().guildId = 77;
        GuildCommands::entrance();
        deliver(Msg::GuildMembers, guildMembers(2, "s1", {member(kOwn, c.rank), member(40)}));
        deliver(Msg::GuildInfo, guildInfo(1, 3, "", info));
        cmds();
        // The same header buttons stand on the own guild's page and on the management page, so
        // both are checked.
        for (int page : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "page " << page);
            if (page == 1) pressTag(10010);
            ASSERT_EQ(window()->getCurPage(), page);
            EXPECT_EQ(guildButton(window(), 10006) != nullptr, c.rename);
            EXPECT_EQ(guildButton(window(), 10008) != nullptr, c.notice);
            ZQTouchSprite* up = guildButton(window(), 10007);
            // Stops the test if the button is wrongly present or missing, so the block below can
            // trust the pointer for ranks 1 and 2 and is skipped for rank 0.
            ASSERT_EQ(up != nullptr, c.levelUp);
            if (up) {
                EXPECT_FALSE(up->isEnabled()) << "no level-up text yet";
            }
        }
        // The window is on the management page by now. The reply redraws it in place and the
        // button is looked up again.
        deliver(Msg::GuildInfo, guildInfo(1, 3, "500:1200", info));
        if (c.levelUp) {
            EXPECT_TRUE(test::found(guildButton(window(), 10007), "the level-up button")->isEnabled())
                << "the reply's text enables it";
        }
        scene()->removeChildByTag(LobbyTag::Guild);
        // The text is part of the guild data. If it stayed, the next rank would begin with the
        // button enabled.
        guild().levelUpText.clear();
        guild().members.clear();
        guild().memberStamps.clear();
    }
}

TEST_F(SocialGuild, TheLevelUpLineSplitsTheTextAtItsFirstColon) {
    struct Case {
        std::string text, first, second;
    };
    asMember(2);
    // Only the first colon splits: "500:1200:7" gives 500 and "1200:7". Without a colon both parts
    // stay empty, even though the text holds a number.
    for (const Case& c : std::vector<Case>{{"500:1200", "500", "1200"}, {"500:1200:7", "500", "1200:7"}, {"500", "", ""}}) {
        SCOPED_TRACE(c.text);
        deliver(Msg::GuildInfo, guildInfo(1, 3, c.text));
        pressTag(10007);
        auto* up = dynamic_cast<GuildLevelUpLayer*>(scene()->getChildByTag(LobbyTag::GuildLevelUp));
        ASSERT_NE(up, nullptr);
        // The sentence may be spread over several labels, so the pieces are joined before the
        // search.
        std::string shown;
        for (const std::string& t : test::textsIn(up)) shown += t;
        EXPECT_NE(shown.find("公会「Clan」升级需要" + c.first + "声望和" + c.second + "资金"), std::string::npos) << shown;
        scene()->removeChildByTag(LobbyTag::GuildLevelUp);
    }
}

TEST_F(SocialGuild, TheMemberCardClosesOnlyOnATouchWhollyOutsideIt) {
    struct Case {
        bool startInside, endInside, closes;
    };
    // Both ends of the touch have to be outside. A drag out of the card or into it leaves it open.
    const std::vector<Case> cases = {{true, false, false}, {false, true, false}, {true, true, false}, {false, false, true}};
    asMember(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << (c.startInside ? "inside" : "outside") << ", end "
                                        << (c.endInside ? "inside" : "outside"));
        // A bare member with only an id is enough, as the test is about where the touch falls.
        MyGuildMemberInfoStruct m;
        m.userId = 40;
        GuildMemberLayer* card = GuildMemberLayer::create(m);
        ASSERT_NE(card, nullptr);
        GuildLayer::centre(card);
        scene()->addChild(card, 300, LobbyTag::GuildMember);
        stepSeconds(0.5f);
        eng::Node* bg = card->getDialogBg();
        // Both points are taken from the lower left corner of the background, one a little inside
        // and one a little outside, and turned into world coordinates for the touch.
        const eng::Vec2 inside = bg->convertToWorldSpace(eng::Vec2(D(20), D(20)));
        const eng::Vec2 outside = bg->convertToWorldSpace(eng::Vec2(-D(20), -D(20)));
        test::touchDown(c.startInside ? inside : outside);
        stepSeconds(0.1f);
        test::touchUp(c.endInside ? inside : outside);
        stepSeconds(0.1f);
        EXPECT_EQ(scene()->getChildByTag(LobbyTag::GuildMember) == nullptr, c.closes);
        // Clears away a card that stayed open, so the next case does not find it.
        scene()->removeChildByTag(LobbyTag::GuildMember);
    }
}

TEST_F(SocialGuild, TheMemberListPagesShowTheirLastColumnAndALoadMoreRow) {
    asMember(2);
    pressTag(10010);
    Member a = member(40, 5), b = member(41, 1);
    a.last = "12-01", a.week = 70;
    b.last = "12-02", b.week = 80;
    struct Case {
        int tab;
        Cmd ask;  // each list asks its first page with its own order's stamp, none held yet
        int page, total;
        std::string stamp, firstLast, secondLast;
        bool loadMore;
    };
    // The members by login are asked for with order 1, those by weekly contribution with order 2.
    // The first case holds two of 25 and so gets a load-more row; the second holds all it has.
    const std::vector<Case> cases = {
        {10016, {77, 7, 1, 10, 1, ""}, 102, 25, "L", "最后登录：12-01", "最后登录：12-02", true},
        {10017, {77, 7, 1, 10, 2, ""}, 103, 2, "W", "本周贡献：70", "本周贡献：80", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // Emptied right before the press, because the next check counts requests of all types and
        // not just guild commands.
        clearRequests();
        pressTag(c.tab);
        EXPECT_EQ(requests().size(), 1u) << "one request for the tab";
        // The text is empty although a member stamp "s1" is held, since that one belongs to the
        // plain order.
        EXPECT_EQ(cmds(), std::vector<Cmd>{c.ask});
        deliver(Msg::GuildMembers, guildMembers(c.total, c.stamp, {a, b}));
        ASSERT_EQ(window()->getCurPage(), c.page);
        eng::ui::ListView* list = window()->getListView();
        ASSERT_EQ(list->getItems().size(), c.loadMore ? 3u : 2u);
        EXPECT_TRUE(test::showsText(list->getItem(0), "成员")) << "rank 5 reads as a member";
        EXPECT_TRUE(test::showsText(list->getItem(0), c.firstLast));
        EXPECT_TRUE(test::showsText(list->getItem(1), "副会长"));
        EXPECT_TRUE(test::showsText(list->getItem(1), c.secondLast));
        if (c.loadMore) {
            EXPECT_TRUE(test::showsText(list->getItem(2), "加载更多"));
            // Index 2 lies behind the two members, so the click handler has to check the index
            // before it reads a member.
            list->setCurSelectedIndex(2);
            window()->ListItemClick(list, 1);
            EXPECT_EQ(scene()->getChildByTag(LobbyTag::GuildMember), nullptr) << "the load-more row opens nothing";
        }
    }
}

TEST_F(SocialGuild, TheShownMemberListsTabIsLitAndTheOtherDimmedTheyKeepTheirPlaces) {
    asMember(2);
    pressTag(10010);
    const eng::Color4B white(255, 255, 255, 255), brown(157, 103, 70, 255);
    struct Case {
        int press, page, lit, dim;
    };
    // Each case presses one tab and expects it lit and the other dimmed. The second starts from
    // the first one's page, so the change over is covered too.
    const Case cases[] = {{10016, 102, 10016, 10017}, {10017, 103, 10017, 10016}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        pressTag(c.press);
        deliver(Msg::GuildMembers, guildMembers(2, "s", {member(40, 0), member(41, 1)}));
        ASSERT_EQ(window()->getCurPage(), c.page);
        // The pair is checked with one loop: the lit tab has its picture and white text, the other
        // the second picture and brown text.
        for (const auto& [tag, frame, colour] : {std::tuple{c.lit, "GuildLayerPage2.png", white},
                                                 std::tuple{c.dim, "GuildLayerPage3.png", brown}}) {
            SCOPED_TRACE(tag);
            ZQTouchSprite* tab = guildButton(window(), tag);
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(tab->getNormalFile(), frame);
            // The place depends on the tag alone and not on which of the two is lit.
            EXPECT_EQ(tab->getPosition(), DP(tag == 10016 ? 695 : 979, 615)) << "the tabs keep their places";
            // The caption is the tab's first child. The test for emptiness comes first because
            // at(0) needs an element.
            auto* caption = tab->getChildren().empty() ? nullptr : dynamic_cast<eng::Label*>(tab->getChildren().at(0));
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->getTextColor(), colour);
        }
    }
}

TEST_F(SocialGuild, TheMemberCountsStandRightAfterTheirCaptionsOnEveryPage) {
    // Seven members, so that the shown count "7" differs from the limit "30".
    asMember(2, members(100, 7));
    struct Case {
        const char* name;
        int tab;  // 0: the own guild's page as it opens
        int page;
    };
    const Case cases[] = {{"own guild", 0, 0}, {"by login", 10016, 102}, {"by week", 10017, 103}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.tab) {
            // The management page has to be opened once. From the first list the other tab can be
            // pressed directly.
            if (c.tab == 10016) pressTag(10010);
            pressTag(c.tab);
            deliver(Msg::GuildMembers, guildMembers(7, c.name, members(100, 7)));
        }
        ASSERT_NE(findWindow(), nullptr);
        ASSERT_EQ(window()->getCurPage(), c.page);
        eng::Node* content = window()->getContent();
        for (const auto& pair : {std::make_pair("成员：", "7"), std::make_pair("人数上限：", "30")}) {
            SCOPED_TRACE(pair.first);
            eng::Label* caption = labelShowing(content, pair.first);
            ASSERT_NE(caption, nullptr);
            eng::Label* value = nullptr;
            // The number is sought among the caption's siblings and at its height, because "7" or
            // "30" may also stand elsewhere on the page.
            for (eng::Node* n : caption->getParent()->getChildren()) {
                auto* l = dynamic_cast<eng::Label*>(n);
                if (l && l->getString() == pair.second && l->getPositionY() == caption->getPositionY()) value = l;
            }
            ASSERT_NE(value, nullptr) << "the count on the caption's line";
            // The value's left edge has to meet the caption's right edge, whatever the width of
            // the caption's text.
            EXPECT_FLOAT_EQ(value->getBoundingBox().getMinX(), caption->getBoundingBox().getMaxX());
        }
    }
}

TEST_F(SocialGuild, TheMemberCardEnablesByOwnAndMemberRank) {
    struct Case {
        int mine, theirs;
        bool rank, remove, leader;
    };
    // Only the leader changes ranks or hands over, and only with members of rank 0 or 1. The
    // deputy can remove ordinary members but not another deputy. A member rank of 2 or 3 leaves
    // all buttons off, even for the leader.
    const std::vector<Case> cases = {{2, 2, false, false, false}, {2, 1, true, true, true}, {2, 0, true, true, true},
                                     {1, 1, false, false, false}, {1, 0, false, true, false},
                                     {0, 0, false, false, false}, {2, 3, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "own rank " << c.mine << ", member rank " << c.theirs);
        // The card reads the own rank from the guild data, so no window and no reply is needed
        // here.
        guild().myRank = c.mine;
        MyGuildMemberInfoStruct m;
        m.userId = 40;
        m.memberRank = c.theirs;
        GuildMemberLayer* card = GuildMemberLayer::create(m);
        ASSERT_NE(card, nullptr);
        eng::Node* bar = card->getButtonBar();
        auto enabled = [&](int tag) {
            return test::found(dynamic_cast<ZQTouchSprite*>(bar->getChildByTag(tag)), "the card's button")->isEnabled();
        };
        EXPECT_EQ(enabled(GuildMemberLayer::kRankTag), c.rank);
        EXPECT_EQ(enabled(GuildMemberLayer::kRemoveTag), c.remove);
        // The talk button is off for each pair of ranks in the table.
        EXPECT_FALSE(enabled(GuildMemberLayer::kTalkTag));
        EXPECT_EQ(enabled(GuildMemberLayer::kLeaderTag), c.leader);
    }
}

TEST_F(SocialGuild, TheCardsCommandsAndTheirResults) {
    // The card comes from the by-login list, but the plain list is filled with the same two
    // members so that both can be checked for updates.
    asMember(2, {member(kOwn, 2), member(40, 0)});
    pressTag(10010);
    pressTag(10016);
    deliver(Msg::GuildMembers, guildMembers(2, "L", {member(kOwn, 2), member(40, 0)}));
    cmds();
    GuildMemberLayer* card = GuildMemberLayer::create(guild().membersByLogin[1]);
    GuildLayer::centre(card);
    scene()->addChild(card, 300, LobbyTag::GuildMember);
    press(dynamic_cast<ZQTouchSprite*>(card->getButtonBar()->getChildByTag(GuildMemberLayer::kRankTag)));
    // The button only opens a question. The command goes out when the answer's handler is called
    // on the next line.
    ASSERT_NE(card->getConfirmation(), nullptr);
    card->OnGuildRank2(nullptr);
    // The request says 1 for a promotion and 2 for a demotion. The replies use the numbers the
    // other way round, 2 for a promotion and 1 for a demotion.
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 14, 40, 1, 0, ""}}));
    deliver(Msg::GuildManage, guildManage(40, 7, 1, "promoted", 2));
    // Three copies of the member exist, in two lists and in the card. A rank that changed in one
    // only would show differently from page to page.
    EXPECT_EQ(guild().membersByLogin[1].memberRank, 1);
    EXPECT_EQ(guild().members[1].memberRank, 1);
    EXPECT_EQ(card->getMember().memberRank, 1);
    press(dynamic_cast<ZQTouchSprite*>(card->getButtonBar()->getChildByTag(GuildMemberLayer::kRankTag)));
    card->OnGuildRank2(nullptr);
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 14, 40, 2, 0, ""}}));
    deliver(Msg::GuildManage, guildManage(40, 7, 1, "demoted", 1));
    EXPECT_EQ(card->getMember().memberRank, 0);

    // Called directly because the card's talk button is disabled.
    card->OnGuildIsTalk(nullptr);
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 21, 40, 1, 0, ""}}));
    deliver(Msg::GuildManage, guildManage(40, 12, 1, "muted", 1));
    EXPECT_FALSE(guild().membersByLogin[1].canTalk);

    press(dynamic_cast<ZQTouchSprite*>(card->getButtonBar()->getChildByTag(GuildMemberLayer::kRemoveTag)));
    // Removal takes two steps: the first command has 0 as its second number, and the server's
    // question leads to a second command with 1.
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 12, 40, 0, 0, ""}})) << "no dialog before the server asks";
    // A refusal with the value 1 is a question and opens the dialog. The same kind without it, as
    // in the next test, is only a toast.
    deliver(Msg::GuildManage, guildManage(40, 6, 0, "really?", 1));
    ASSERT_NE(card->getConfirmation(), nullptr);
    deliver(Msg::GuildManage, guildManage(40, 6, 0, "really really?", 1));
    int dialogs = 0;
    // The comparison yields 0 or 1, so the sum is the number of dialogs among the card's children.
    for (eng::Node* child : card->getChildren()) dialogs += dynamic_cast<CommDialog*>(child) != nullptr;
    EXPECT_EQ(dialogs, 1) << "a second confirmation replaces the first";
    card->QuitGuildCheckOK(nullptr);
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 12, 40, 1, 0, ""}}));
    deliver(Msg::GuildManage, guildManage(40, 6, 1, "removed"));
    // The card is gone from here on, so its pointer must not be used again.
    EXPECT_EQ(scene()->getChildByTag(LobbyTag::GuildMember), nullptr);
    EXPECT_EQ(guild().membersByLogin.size(), 1u);
    // This request stays unanswered, yet the unasked reply below is still handled.
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{0, 19, 0, 0, 0, ""}}));
    deliver(Msg::GuildManage, guildManage(41, 6, 0, "and this one?", 1));
    EXPECT_FALSE(toasted("and this one?")) << "a confirmation asked for with no card open shows nothing";
    EXPECT_TRUE(cmds().empty());
}

TEST_F(SocialGuild, AForbiddenOperationIsRefusedByTheServer) {
    asMember(0, {member(kOwn, 0), member(40, 0)});
    // Rank rules live on the buttons only: a command sent anyway reaches the server, which refuses it.
    GuildCommands::send(12, 40, 0, 0);
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 12, 40, 0, 0, ""}}));
    // Without the value 1 the refusal is final: its text is shown and the member stays in the
    // list.
    deliver(Msg::GuildManage, guildManage(40, 6, 0, "not allowed"));
    EXPECT_TRUE(toasted("not allowed"));
    EXPECT_EQ(guild().members.size(), 2u);
    pressTag(10010);
    pressTag(10015);
    // The button checks the rank before it sends, so the applications request never leaves and the
    // player is told why.
    EXPECT_TRUE(cmds().empty());
    EXPECT_TRUE(toasted("只有会长和副会长可以查看入会申请"));
}

TEST_F(SocialGuild, TheRefreshLoopIsBoundedAndAnOpenWindowComesBack) {
    guild().guildId = 77;
    GuildCommands::entrance();
    // A server that answers every member page empty and the information with a kind other than 3.
    int members = 0, infos = 0;
    // Plays the server for 100 rounds of 0.1 seconds, ten seconds in all. That is longer than the
    // gate's seven, so a command still to come would be seen and an endless refresh would show as
    // high counts.
    auto serve = [&]() {
        for (int i = 0; i < 100; ++i) {
            // cmds() returns a copy and empties the log first. Requests caused by the replies in
            // this loop are therefore picked up in the next round and do not disturb this one.
            for (const Cmd& c : cmds()) {
                if (c.op == 7) {
                    ++members;
                    deliver(Msg::GuildMembers, guildMembers(0, "e", {}));
                }
                if (c.op == 19) {
                    ++infos;
                    // Kind 1 is not silent: this information makes the client ask for members
                    // again, which could go round for ever without a bound.
                    deliver(Msg::GuildInfo, guildInfo(1, 1, ""));
                }
            }
            stepSeconds(0.1f);
        }
    };
    serve();
    EXPECT_EQ(members, 2) << "the entrance's page and the one refresh it allows";
    EXPECT_EQ(infos, 1);
    EXPECT_NE(findWindow(), nullptr) << "the last member page shows the window";
    // Information nobody asked for, twice over the open window: each closes it and its page brings it back.
    for (int push = 1; push <= 2; ++push) {
        SCOPED_TRACE(testing::Message() << "push " << push);
        deliver(Msg::GuildInfo, guildInfo(1, 1, ""));
        // The window closes as soon as the push arrives. It returns when serve() answers the
        // member page that the push asked for.
        EXPECT_EQ(findWindow(), nullptr);
        serve();
        EXPECT_EQ(members, 2 + push) << "one page per push";
        EXPECT_EQ(infos, 1) << "no information asked again";
        EXPECT_NE(findWindow(), nullptr) << "the window the player had open is back";
    }
    // With the window closed by the player, pushed information asks for nothing.
    scene()->removeChildByTag(LobbyTag::Guild);
    deliver(Msg::GuildInfo, guildInfo(1, 1, ""));
    serve();
    // The count is still the 2 from the entrance plus the 2 pushes, so the last push asked for no
    // page.
    EXPECT_EQ(members, 4);
    EXPECT_EQ(findWindow(), nullptr);
}

TEST_F(SocialGuild, TheSilentRefreshOnLobbyEntryOpensNoWindow) {
    deliver(Msg::GuildInfo, guildInfo(1, 3, "500:1200"));
    EXPECT_EQ(findWindow(), nullptr);
    // Kind 3 stores the guild's data and asks for nothing further.
    EXPECT_TRUE(cmds().empty());
    EXPECT_EQ(guild().guildId, 77);
    EXPECT_TRUE(GuildLayer::GetIsInGuild());
    guild().guildId = -2;
    EXPECT_TRUE(GuildLayer::GetIsInGuild()) << "no answer yet counts as in a guild";
}

TEST_F(SocialGuild, LevelUpDailyRecordAndContributions) {
    asMember(2);
    pressTag(10007);
    auto* up = dynamic_cast<GuildLevelUpLayer*>(scene()->getChildByTag(LobbyTag::GuildLevelUp));
    ASSERT_NE(up, nullptr);
    up->onTouchSpriteOK(nullptr);
    // The second press follows with no reply and no time in between.
    up->onTouchSpriteOK(nullptr);
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 15, 0, 0, 0, ""}})) << "the second press falls in the gate";
    deliver(Msg::GuildManage, guildManage(kOwn, 8, 1, "up!"));
    EXPECT_EQ(scene()->getChildByTag(LobbyTag::GuildLevelUp), nullptr);
    EXPECT_TRUE(test::showsText(scene(), "Lv5")) << "the tip shows the next level";
    GuildLevelUpTipLayer* tip = nullptr;
    // The tip is found by its type among the scene's children, as the test has no tag to look it
    // up by.
    for (eng::Node* n : scene()->getChildren())
        if (auto* t = dynamic_cast<GuildLevelUpTipLayer*>(n)) tip = t;
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(test::showsText(tip, "up!")) << "the server's message";
    bool arrow = false;
    // A std::function and not a plain lambda variable, because the walk calls itself by name.
    std::function<void(eng::Node*)> walk = [&](eng::Node* n) {
        auto* s = dynamic_cast<eng::Sprite*>(n);
        if (s && s->getPictureName() == "GuildLayerLevelUp.png" && s->isVisible()) arrow = true;
        for (eng::Node* c : n->getChildren()) walk(c);
    };
    walk(tip);
    EXPECT_TRUE(arrow) << "the level-up picture beside the level";
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{0, 19, 0, 0, 0, ""}}));
    // Carries the new level and answers the information request, so the record button below can
    // send.
    OwnGuild g;
    g.level = 5;
    deliver(Msg::GuildInfo, guildInfo(1, 3, "", g));

    pressTag(10011);
    // Daily records are asked for five at a time, starting with entry 1.
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 13, 1, 5, 0, ""}}));
    std::vector<std::string> five(5, "line");
    int held = 0;
    // Each reply adds five lines and the scroll asks from the next entry: 6, 11, 16, 21 and 26. At
    // 30 held the asking stops, although the server reports 50.
    while (held < 30) {
        deliver(Msg::GuildDaily, dailyRecord(50, "d", five));
        held += 5;
        // Looked up again in each round, so the loop does not rely on the dialog of the round
        // before.
        auto* record = dynamic_cast<GuildDailyRecordLayer*>(scene()->getChildByTag(LobbyTag::GuildDailyRecord));
        ASSERT_NE(record, nullptr);
        expectGuildList(record->getListView());
        record->ListViewScrollEvent(record->getListView(), 1);
        const std::vector<Cmd> sent = cmds();
        if (held < 30) {
            ASSERT_EQ(sent.size(), 1u) << held;
            // The start is one past the lines held: with 5 held the next request begins at 6.
            EXPECT_EQ(sent[0].p1, held + 1);
        } else {
            EXPECT_TRUE(sent.empty()) << "nothing more once thirty are held";
        }
    }

    pressTag(10009);
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 20, 0, 0, 0, ""}}));
    deliver(Msg::GuildContribList, contribList("c", {{100, 1}, {200, 2}}));
    auto* contrib = dynamic_cast<GuildContribListLayer*>(scene()->getChildByTag(LobbyTag::GuildContrib));
    ASSERT_NE(contrib, nullptr);
    expectGuildList(contrib->getListView());
    // No row is chosen when the dialog opens, so confirming must not send the first one by
    // default.
    contrib->onTouchSpriteOK(nullptr);
    EXPECT_TRUE(cmds().empty()) << "nothing chosen";
    // Each row can be chosen, the first as well, and the mark follows the choice.
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        // The index is set by hand and the click handler called as the list would call it. Row 0
        // is included because it must not be taken for no choice.
        contrib->getListView()->setCurSelectedIndex(row);
        contrib->ListItemClick(contrib->getListView(), 1);
        ASSERT_GE(contrib->getMarks().size(), 2u);
        EXPECT_EQ(contrib->getMarks()[0]->isVisible(), row == 0);
        EXPECT_EQ(contrib->getMarks()[1]->isVisible(), row == 1);
    }
    contrib->onTouchSpriteOK(nullptr);
    // The command carries the first value of the chosen row. Row 1 was chosen last, so that is
    // 200.
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 18, 200, 0, 0, ""}}));
    deliver(Msg::GuildContribList, contribList("c", {}));
    EXPECT_EQ(guild().contribList.size(), 2u) << "the same stamp without rows keeps them";
    // A new stamp means that the list changed, so an empty reply now empties it.
    deliver(Msg::GuildContribList, contribList("c2", {}));
    EXPECT_TRUE(guild().contribList.empty());
    scene()->removeChildByTag(LobbyTag::GuildContrib);
    scene()->removeChildByTag(LobbyTag::Guild);
    deliver(Msg::GuildContribList, contribList("c3", {{300, 3}}));
    // The data is taken even though the guild window is closed; only the dialog depends on the
    // window.
    ASSERT_EQ(guild().contribList.size(), 1u);
    EXPECT_EQ(guild().contribList[0].contribValue1, 300);
    EXPECT_EQ(scene()->getChildByTag(LobbyTag::GuildContrib), nullptr) << "no dialog without the guild window";
}

// Each row of the contribution list ends on a line drawn 1022 wide, however narrow its picture.
TEST_F(SocialGuild, TheContributionRowsLineSpansTheRowWhateverItsPicturesWidth) {
    // Two very different picture widths must give the same line, which shows that the line is
    // scaled to the row.
    for (float width : {1.f, 40.f}) {
        SCOPED_TRACE(width);
        // The picture is replaced before the dialog is built, since the line takes its size from
        // it at that moment.
        test::addFrame("GuildLayerPageLine.png", width, 2);
        asMember(2);
        pressTag(10009);
        // The width is part of the stamp, so the second reply does not count as the list already
        // held.
        deliver(Msg::GuildContribList, contribList("c" + std::to_string(int(width)), {{100, 1}}));
        auto* contrib = dynamic_cast<GuildContribListLayer*>(scene()->getChildByTag(LobbyTag::GuildContrib));
        ASSERT_NE(contrib, nullptr);
        eng::Node* row = test::found(contrib->getListView()->getItem(0), "the row");
        eng::Sprite* line = nullptr;
        for (eng::Node* c : row->getChildren())
            if (auto* sp = dynamic_cast<eng::Sprite*>(c); sp && sp->getPictureName() == "GuildLayerPageLine.png") line = sp;
        ASSERT_NE(line, nullptr);
        // The width is a product of picture width and scale, so a small rounding error is allowed.
        EXPECT_NEAR(line->getBoundingBox().size.width, VisibleRect::getSinglePointByDesign(1022), 0.01f);
        scene()->removeChildByTag(LobbyTag::GuildContrib);
        scene()->removeChildByTag(LobbyTag::Guild);
    }
}

TEST_F(SocialGuild, TheManagementResultsByKindOkAndOwn) {
    struct Case {
        int kind, ok;
        bool own;
        bool toast, info, windowStays;
    };
    // A failed result shows its text and changes nothing else. Kind 4, and kind 6 when it names
    // the player, mean the player is out of the guild: the window closes. Kind 6 about someone
    // else keeps it open. Kinds 3, 4 and 8 show no toast when they succeed.
    const std::vector<Case> cases = {
        {1, 1, true, true, true, true},    {2, 1, true, true, true, true},   {3, 1, true, false, false, true},
        {4, 1, true, false, true, false},  {6, 1, true, true, true, false},  {6, 1, false, true, true, true},
        {8, 1, true, false, true, true},   {10, 1, true, true, true, true},  {11, 1, true, true, true, true},
        {13, 1, true, true, true, true},   {9, 1, false, true, false, true},  {1, 0, true, true, false, true},
        {6, 0, false, true, false, true},  {9, 0, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " ok " << c.ok << (c.own ? " own" : " other"));
        asMember(2);
        ASSERT_NE(findWindow(), nullptr);
        // The text contains the kind, so the toast check cannot match the message of a different
        // kind.
        deliver(Msg::GuildManage, guildManage(c.own ? kOwn : 40, c.kind, c.ok, "msg" + std::to_string(c.kind)));
        EXPECT_EQ(toasted("msg" + std::to_string(c.kind)), c.toast);
        const std::vector<Cmd> sent = cmds();
        // Only the last command is judged, as it is the request for fresh information that matters
        // here.
        EXPECT_EQ(!sent.empty() && sent.back().op == 19, c.info);
        EXPECT_EQ(findWindow() != nullptr, c.windowStays);
        if (!c.windowStays) {
            EXPECT_EQ(guild().guildId, -1);
        }
        if (scene()->getChildByTag(LobbyTag::Guild)) scene()->removeChildByTag(LobbyTag::Guild);
        // Kinds 1, 6 and 9 appear more than once in the table. A toast left on the screen would be
        // taken for the next case's.
        for (eng::Node* n : test::toastsOnScreen()) n->removeFromParent();
        // Some cases leave the player without a guild. The id is restored, and the reply below
        // also answers a waiting information request, so the gate is open for the next case.
        guild().guildId = 77;
        deliver(Msg::GuildInfo, guildInfo(1, 3, ""));
        cmds();
    }
}

TEST_F(SocialGuild, TappingAFunctionItemBesideItsButtonOpensNothing) {
    asMember(0);
    auto* functions = dynamic_cast<eng::ui::ListView*>(window()->getContent()->getChildByName("functions"));
    ASSERT_NE(functions, nullptr);
    // A point close to the item's corner, clear of the button that stands in it.
    tapAt(test::found(functions->getItem(0), "the first function")->convertToWorldSpace(eng::Vec2(4, 4)));
    // Proves that the tap arrived. Without this the checks below would also pass for a tap that
    // missed.
    EXPECT_EQ(functions->getCurSelectedIndex(), 0) << "the tap reached the function list";
    EXPECT_EQ(scene()->getChildByTag(LobbyTag::Profile), nullptr) << "no member's profile";
    EXPECT_EQ(scene()->getChildByTag(LobbyTag::GuildMember), nullptr);
    EXPECT_EQ(window()->getCurPage(), 0) << "nor the management button";
    EXPECT_TRUE(cmds().empty());
}

TEST_F(SocialGuild, TheLeaderHandsOverToTheMemberOfTheCard) {
    // Three lists in three orders; 42 still shows rank 2 from an older page, below the leader.
    asMember(2, {member(40, 1), member(kOwn, 2), member(41, 0), member(42, 2)});
    pressTag(10010);
    pressTag(10016);
    // Index 1 is a different member in each list: 42 here, the player in the plain list and 41 in
    // the weekly one. A card built from the wrong list would show.
    deliver(Msg::GuildMembers, guildMembers(4, "L", {member(41, 0), member(42, 2), member(kOwn, 2), member(40, 1)}));
    pressTag(10017);
    deliver(Msg::GuildMembers, guildMembers(4, "W", {member(kOwn, 2), member(41, 0), member(40, 1), member(42, 2)}));
    ASSERT_EQ(window()->getCurPage(), 103);
    cmds();
    eng::ui::ListView* list = window()->getListView();
    list->setCurSelectedIndex(1);
    window()->ListItemClick(list, 1);
    auto* card = dynamic_cast<GuildMemberLayer*>(scene()->getChildByTag(LobbyTag::GuildMember));
    ASSERT_NE(card, nullptr);
    // The card has to hold 41, the second row of the weekly list that is on the screen.
    ASSERT_EQ(card->getMember().userId, 41);
    press(dynamic_cast<ZQTouchSprite*>(card->getButtonBar()->getChildByTag(GuildMemberLayer::kLeaderTag)));
    ASSERT_NE(card->getConfirmation(), nullptr);
    card->OnGuildRank(nullptr);
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 16, 41, 0, 0, ""}}));

    // The reply names the new leader. It changes the own rank, all three lists and the card
    // without another request.
    deliver(Msg::GuildManage, guildManage(41, 9, 1, "handed over"));
    EXPECT_TRUE(toasted("handed over"));
    MyGuildInfoStruct& g = guild();
    EXPECT_EQ(g.myRank, 0);
    // Reduces a list to id and rank in its own order, so one comparison covers both the values and
    // the places.
    auto ranks = [](const std::vector<MyGuildMemberInfoStruct>& ms) {
        std::vector<std::pair<int, int>> out;
        for (const MyGuildMemberInfoStruct& m : ms) out.emplace_back(m.userId, m.memberRank);
        return out;
    };
    using Ranks = std::vector<std::pair<int, int>>;
    // In this order 42 is the first with rank 2 and is lowered, while the player's row keeps its
    // 2. In the two other lists the player comes before 42.
    EXPECT_EQ(ranks(g.membersByLogin), (Ranks{{41, 2}, {42, 0}, {kOwn, 2}, {40, 1}})) << "only the first leader lowered";
    EXPECT_EQ(ranks(g.membersByWeek), (Ranks{{kOwn, 0}, {41, 2}, {40, 1}, {42, 2}}));
    EXPECT_EQ(ranks(g.members), (Ranks{{40, 1}, {kOwn, 0}, {41, 2}, {42, 2}}));
    // The card has its own copy of the member, which must follow the lists.
    EXPECT_EQ(card->getMember().memberRank, 2);
    EXPECT_TRUE(test::showsText(card, "职位：会长")) << "the card redrawn with the new rank";
    const auto enabled = [&](int tag) {
        return test::found(dynamic_cast<ZQTouchSprite*>(card->getButtonBar()->getChildByTag(tag)), "the card's button")
            ->isEnabled();
    };
    EXPECT_FALSE(enabled(GuildMemberLayer::kLeaderTag)) << "an ordinary member hands nothing over";
    EXPECT_FALSE(enabled(GuildMemberLayer::kRemoveTag));
    EXPECT_TRUE(cmds().empty()) << "no information asked";
    ASSERT_NE(findWindow(), nullptr);
    // The list's tag is its page number, so this shows that the page was drawn again as 103.
    EXPECT_EQ(window()->getListView()->getTag(), 103) << "the open window redrawn on its page";

    // Handed back to the player: the first leader of each list lowered, the player raised.
    deliver(Msg::GuildManage, guildManage(kOwn, 9, 1, "yours again"));
    EXPECT_EQ(g.myRank, 2);
    // 41 was the first row with rank 2 and falls to 0, the player rises to 2, and 42 behind them
    // is left as it was.
    EXPECT_EQ(ranks(g.members), (Ranks{{40, 1}, {kOwn, 2}, {41, 0}, {42, 2}}));
}

TEST_F(SocialGuild, TheManagementPageDotsItsCountsAndANewJoinMarker) {
    struct Case {
        int rank, bonus, benefit;
        std::string marks, seen;
        bool joinDot, bonusDot, benefitDot;
    };
    // The join marker is the field before the first colon: "12:3:0:1" gives 12. Its dot needs rank
    // 1 or 2, a marker other than "0", one that differs from the stored text, and a colon, so "12"
    // alone gives none. The other two dots appear for counts above 0 at any rank; -1 shows none.
    const std::vector<Case> cases = {
        {2, 0, 2, "12:3:0:1", "", true, false, true},  {1, 3, 0, "12:3:0:1", "11", true, true, false},
        {0, 5, 5, "12:3:0:1", "", false, true, true},   {2, 0, 0, "12:3:0:1", "12", false, false, false},
        {2, 0, 0, "0:3:0:1", "", false, false, false},  {2, 0, 0, "12", "", false, false, false},
        {2, -1, 0, "12:", "", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rank " << c.rank << " bonus " << c.bonus << " benefit " << c.benefit
                                        << " marks '" << c.marks << "' seen '" << c.seen << "'");
        // Written before the page is drawn, because the marker is compared while drawing.
        eng::UserDefault::getInstance()->setStringForKey("GuildJoin", c.seen);
        asMember(c.rank);
        OwnGuild info;
        info.rank = c.rank;
        info.bonus = c.bonus;
        info.benefit = c.benefit;
        info.marks = c.marks;
        deliver(Msg::GuildInfo, guildInfo(1, 3, "", info));
        pressTag(10010);
        ASSERT_EQ(window()->getCurPage(), 1);
        eng::Node* page = window()->getContent();
        // Reports a missing button and answers false, so the test goes on to the other buttons
        // without using a null pointer.
        const auto dotted = [&](int tag) {
            eng::Node* button = page->getChildByTag(tag);
            EXPECT_NE(button, nullptr) << tag;
            return button && button->getChildByName("redDot") != nullptr;
        };
        EXPECT_EQ(dotted(10015), c.joinDot);
        EXPECT_EQ(dotted(10019), c.bonusDot);
        EXPECT_EQ(dotted(10020), c.benefitDot);
        // The member list button and 10018 have no dot in any of the cases.
        EXPECT_FALSE(dotted(10016));
        EXPECT_FALSE(dotted(10018));
        // The count is printed as it came, so the last case shows -1.
        EXPECT_TRUE(test::showsText(page, "分红：" + std::to_string(c.bonus)));
        EXPECT_TRUE(test::showsText(page, "福利：" + std::to_string(c.benefit)));
        // The buttons can be pressed at a count of 0 too. The dot only draws attention and does
        // not decide.
        EXPECT_TRUE(
            test::found(dynamic_cast<ZQTouchSprite*>(page->getChildByTag(10019)), "the bonus button")->isEnabled());
        EXPECT_TRUE(
            test::found(dynamic_cast<ZQTouchSprite*>(page->getChildByTag(10020)), "the benefit button")->isEnabled());
        scene()->removeChildByTag(LobbyTag::Guild);
    }
}

TEST_F(SocialGuild, TheApplicationsPageStoresTheJoinMarkerAsSeen) {
    struct Case {
        int rank;
        std::string marks, before, after;
        bool rows;
    };
    // Opening the applications stores the marker whatever the rank and even with no rows. "0" is
    // stored like any other value. An empty field, as in ":3:", and a text without a colon leave
    // the old value alone.
    const std::vector<Case> cases = {
        {2, "12:3:0:1", "", "12", true},  {0, "12:3:0:1", "", "12", false}, {1, "0:3:", "7", "0", true},
        {2, ":3:", "7", "7", true},       {2, "12", "7", "7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rank " << c.rank << " marks '" << c.marks << "'");
        eng::UserDefault::getInstance()->setStringForKey("GuildJoin", c.before);
        asMember(c.rank);
        OwnGuild info;
        info.rank = c.rank;
        info.marks = c.marks;
        deliver(Msg::GuildInfo, guildInfo(1, 3, "", info));
        // Sent directly because the button refuses rank 0, and the page reply is taken only while
        // the request is waiting.
        GuildCommands::send(10, 1, 10, 0);
        cmds();
        // With and without rows the reply leads to page 101, so storing the marker does not depend
        // on a list being shown.
        deliver(Msg::GuildJoinList,
                c.rows ? joinList(1, "j" + c.marks, {{600, 300, "a"}}) : joinList(0, "j" + c.marks, {}));
        ASSERT_NE(findWindow(), nullptr);
        EXPECT_EQ(window()->getCurPage(), 101);
        EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("GuildJoin", ""), c.after);
        // The management page drawn afterwards has no join dot for a marker seen.
        pressTag(10014);
        // Only the cases that stored 12 are followed back to the management page, where the same
        // marker gave a dot before it was seen.
        if (c.after == "12") {
            ASSERT_EQ(window()->getCurPage(), 1);
            EXPECT_EQ(test::found(window()->getContent()->getChildByTag(10015), "the applications button")
                          ->getChildByName("redDot"),
                      nullptr);
        }
        scene()->removeChildByTag(LobbyTag::Guild);
        guild().joinList.clear();
        guild().joinStamps.clear();
    }
}

TEST_F(SocialGuild, TheNameEditorTakesTwelveCharacters) {
    asMember(2);
    pressTag(10006);
    auto* editor = dynamic_cast<GuildNameEditLayer*>(scene()->getChildByTag(LobbyTag::GuildNameEdit));
    ASSERT_NE(editor, nullptr);
    // There is no new name yet, so there is nothing to confirm.
    EXPECT_FALSE(editor->getConfirm()->isEnabled());
    const eng::Color4B brown(120, 77, 54, 255);
    EXPECT_EQ(editor->getEditBox()->getPlaceholderFontColor(), brown) << "the hint in the field's own brown";
    EXPECT_EQ(editor->getEditBox()->getPlaceholderFontSize(), editor->getEditBox()->getFontSize());
    // Thirteen letters are typed and the box reports how many it took. The command below carries
    // the first twelve.
    EXPECT_EQ(editor->getEditBox()->type("abcdefghijklm"), 12u) << "the thirteenth is refused";
    // The button is enabled when the edit ends and not while the player types.
    editor->getEditBox()->endEditing();
    EXPECT_TRUE(editor->getConfirm()->isEnabled());
    press(editor->getConfirm());
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 4, 0, 0, 0, "abcdefghijkl"}}));
    deliver(Msg::GuildManage, guildManage(kOwn, 1, 1, "renamed"));
    // The successful rename, kind 1, closes the editor itself.
    EXPECT_EQ(scene()->getChildByTag(LobbyTag::GuildNameEdit), nullptr);
}

TEST_F(SocialGuild, TheNoticeEditorNeverSendsItsHint) {
    asMember(1);
    pressTag(10008);
    auto* editor = dynamic_cast<GuildNoticeEditLayer*>(scene()->getChildByTag(LobbyTag::GuildNoticeEdit));
    ASSERT_NE(editor, nullptr);
    eng::ui::EditBox* box = editor->getEditBox();
    // The hint stands in the view that shows the notice and not in the edit box, so it cannot be
    // read back as input.
    EXPECT_TRUE(test::showsText(editor->getNoticeView(), "请输入公会公告"));
    stepSeconds(0.4f);
    // A real tap and not press(), which would call the button's handler directly. True means the
    // tap landed on the button.
    EXPECT_TRUE(tapOn(editor->getConfirm()));
    EXPECT_TRUE(cmds().empty()) << "the button waits for an edit";
    box->type("abc");
    box->endEditing();
    EXPECT_TRUE(test::showsText(editor->getNoticeView(), "abc"));
    EXPECT_STREQ(box->getText(), "") << "the box itself never keeps the notice";
    box->beginEditing();
    // The notice is put back into the box for the time of the edit, so the player does not start
    // from nothing.
    EXPECT_STREQ(box->getText(), "abc") << "editing again goes on from the notice";
    // An empty notice counts as none: the hint returns and the button is disabled again.
    box->setText("");
    box->endEditing();
    EXPECT_TRUE(test::showsText(editor->getNoticeView(), "请输入公会公告"));
    EXPECT_FALSE(editor->getConfirm()->isEnabled());
    // Text that looks like picture markup. The command has to carry it character for character.
    box->type("[img src='../../x.png'] hi");
    box->endEditing();
    press(editor->getConfirm());
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 5, 0, 0, 0, "[img src='../../x.png'] hi"}}));
    // The hint's words typed by the player are the player's notice like any other.
    box->beginEditing();
    // The editor cannot recognise its hint by comparing words, or this notice would be refused.
    box->setText("请输入公会公告");
    box->endEditing();
    EXPECT_TRUE(editor->getConfirm()->isEnabled());
    // The command before was never answered, so the gate has to run out before the second one can
    // go.
    stepSeconds(7.f);
    EXPECT_TRUE(tapOn(editor->getConfirm()));
    EXPECT_EQ(cmds(), (std::vector<Cmd>{{77, 5, 0, 0, 0, "请输入公会公告"}}));
}

}  // namespace
