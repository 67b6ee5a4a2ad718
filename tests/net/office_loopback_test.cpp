// The office window over the loopback connection: the task list it asks for, the privileges, the
// cards and their uses, the reward strip and the pop-ups the replies open, as the server sees them.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/SuperRichText.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQUiKit.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Data/OfficeInfoData.h"
#include "Control/ZQDataManager.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "HostClasses.h"
#include "Control/Platform/PlatformCallbacks.h"
#include "NativeCallbacks.h"
#include "View/Office/OfficeGiftLayer.h"
#include "View/Office/OfficeInfoDialogNew.h"
#include "View/Office/OfficeLayer.h"
#include "View/Office/OfficeLayerNew.h"
#include "View/Reward/NewMagicLayer.h"
#include "View/Room/RoomListLayer.h"
#include "base/UserDefault.h"
#include "scene/OfficePayloads.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "ui/EditBox.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"

namespace {

using officetest::Card;
using officetest::Task;

// One information request as the server reads it: the code byte that says what is asked for, then
// two integer arguments whose meaning depends on the code. infos() fills it and asked() compares
// it.
struct Info {
    int code, p1, p2;
};

class OfficeLoopback : public test::GameFixture {
protected:
    // The user's grade and half are set before the lobby is created, so whatever the lobby reads
    // from them is already in place. first_officeLayer_key is put to false because otherwise the
    // introduction would open over the window in each test. The requests are cleared last, after a
    // frame has run, so that the tests count their own requests and none that the lobby sent on
    // starting.
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData* user = UserData::getInstance();
        user->setUserID(31);
        user->setLevel(3);
        // Level and office level together give the step on the ladder: the index is twice the
        // grade, less the half. Grade 3 with half 1 is 2 * 3 - 1 = 5, and with half 0 it would be
        // 6. Half 1 is therefore the lower half of a grade, and half 0 the upper one.
        user->setOfficeLevel(1);
        for (const char* f : {"Common2Button0.png", "Common2Close.png", "office_arrow.png", "office_item_btn.png",
                              "office_week_bag.png", "backpack_btn_min.png", "backpack_btn_sub.png",
                              "backpack_btn_add.png", "backpack_btn_max.png", "office_award_bg.png"})
            test::addFrame(f, 200, 90);
        eng::UserDefault::getInstance()->setBoolForKey("first_officeLayer_key", false);
        lobby = LobbyScene::create();
        runScene(lobby);
        step();
        clearRequests();
    }
    // An empty scene takes the lobby's place and gets a frame before the base fixture is torn
    // down, so the lobby does not outlast what the fixture provides. The lobby pointer must not be
    // used after this.
    void TearDown() override {
        runScene(eng::Scene::create());
        step();
        test::GameFixture::TearDown();
    }
    // Puts a new window into the running scene under the tag that findOffice() searches for. It
    // does not remove a window that is already there, so a test that opens several in turn takes
    // the previous one out first. The kind goes out as the second field of the task list request.
    OfficeLayerNew* open(int kind = 3) {
        OfficeLayerNew* office = OfficeLayerNew::create(kind);
        office->setPosition(eng::Vec2::ZERO);
        scene()->addChild(office, 200, LobbyTag::Office);
        step();
        return office;
    }
    // Null when nothing stands under the tag, and also when the child found there is of another
    // class: the classic window uses the same tag. Tests with both windows open use findWindow
    // with the class they want instead.
    OfficeLayerNew* findOffice() { return dynamic_cast<OfficeLayerNew*>(scene()->getChildByTag(LobbyTag::Office)); }
    OfficeLayerNew* office() { return test::found(findOffice(), "the office window"); }
    std::vector<Info> infos() {
        std::vector<Info> out;
        // The payload is read in sequence, so the leading long integer has to be read off although
        // nobody compares it. Without that the code and both arguments would come from the wrong
        // bytes.
        for (const test::ClientFrame& f : requestsOf(Msg::RequestInfo)) {
            test::PayloadReader r = f.reader();
            r.readLongLong();
            Info i;
            i.code = r.readUnsignedChar();
            i.p1 = r.readInt();
            i.p2 = r.readInt();
            out.push_back(i);
        }
        return out;
    }
    // True as soon as one recorded request matches in all three numbers. It does not tell one
    // request from two, so a test that wants to see a new one clears the requests first.
    bool asked(int code, int p1, int p2) {
        for (const Info& i : infos())
            if (i.code == code && i.p1 == p1 && i.p2 == p2) return true;
        return false;
    }
    // A bare node that carries nothing but a tag, passed to the window's callbacks in place of a
    // pressed button or row. It reaches a button's branch without building or finding the button,
    // and so also when that button is hidden or absent.
    static eng::Node* tagged(int tag) {
        eng::Node* node = eng::Node::create();
        node->setTag(tag);
        return node;
    }
    // The row labels of the task list, top to bottom.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        // Just the labels directly under a row are taken. The caption of a row's button hangs one
        // level deeper, under the button, and so does not get mixed in with the task names.
        for (eng::ui::Widget* row : office()->getpRenWuListView()->getItems())
            for (eng::Node* child : row->getChildren())
                if (auto* l = dynamic_cast<eng::Label*>(child)) out.push_back(l->getString());
        return out;
    }
    // The default is true, so a key that was never written also reads as true. A test that wants
    // to prove the window wrote it has to store false first.
    static bool inOffice() { return eng::UserDefault::getInstance()->getBoolForKey("in_office_key", true); }
    CommDialog* topDialog() {
        CommDialog* found = nullptr;
        // The loop does not stop at the first match, so the last dialog in the scene's child order
        // is returned, or null when there is none.
        for (eng::Node* n : scene()->getChildren())
            if (auto* d = dynamic_cast<CommDialog*>(n)) found = d;
        return found;
    }
    LobbyScene* lobby = nullptr;
};

// Follows one round of the window's opening: the request goes out, the reply is delivered by hand,
// and the page, the lobby's copy of the list and the follow-up request are checked.
TEST_F(OfficeLoopback, OpeningAsksForTheTaskListAndItsReplyFillsThePageOpenTasksFirst) {
    open(3);
    const std::vector<test::ClientFrame> asks = requestsOf(Msg::TaskListRequest);
    ASSERT_EQ(asks.size(), 1u);
    test::PayloadReader r = asks[0].reader();
    EXPECT_EQ(r.readInt(), 0);
    EXPECT_EQ(r.readUnsignedChar(), 3);

    // Status 1 marks a finished task, and the status left at its default an open one. A and C are
    // finished, B and D are open, so the page has to move tasks and not merely repeat the order of
    // the reply.
    Task a, b, c, d;
    a.name = "A", a.status = 1, b.name = "B", b.progress = 3, c.name = "C", c.status = 1, d.name = "D";
    // Set to false so that the check of inOffice() below can succeed through nothing but the reply
    // having written true.
    eng::UserDefault::getInstance()->setBoolForKey("in_office_key", false);
    deliver(Msg::TaskList, officetest::taskList(2, 500, {a, b, c, d}));
    // The open tasks B and D come first and the finished A and C after them, each pair in the
    // order in which the server sent it. The text in brackets is progress over target.
    EXPECT_EQ(rows(), (std::vector<std::string>{"B(3/10)", "D(0/10)", "A(0/10)", "C(0/10)"}));
    EXPECT_EQ(office()->getTxt_bottom_tip()->getString(), "晋升需要500金币");
    EXPECT_FALSE(office()->getBtn_upGrade()->isEnabled()) << "open tasks and no promotion card";
    EXPECT_TRUE(asked(74, 0, 0)) << "the next step's reward is asked for";
    EXPECT_TRUE(inOffice());
    EXPECT_EQ(lobby->getOfficeTaskList().size(), 4u);
}

TEST_F(OfficeLoopback, ALongTaskNameIsCutWholeCharactersWithinItsNinetyNineBytes) {
    open(3);
    std::string chars;
    // Forty three-byte characters make 120 bytes, well over the limit. The two-byte and four-byte
    // strings below are 120 bytes long as well, so each case has to be cut.
    for (int i = 0; i < 40; ++i) chars += "金";
    // 33 characters of three bytes fill the 99 bytes exactly. With one letter in front 1 + 32 * 3
    // = 97 bytes fit, and another character would make 100, so 32 are kept.
    const std::string kept32 = chars.substr(0, 32 * 3), kept33 = chars.substr(0, 33 * 3);
    std::string pairs, quads;  // two-byte and four-byte characters
    for (int i = 0; i < 60; ++i) pairs += "é";
    for (int i = 0; i < 30; ++i) quads += "😀";
    auto two = [&](int n) { return pairs.substr(0, size_t(n) * 2); };
    auto four = [&](int n) { return quads.substr(0, size_t(n) * 4); };
    // Name, then the row as shown: the longest run of whole characters within 99 bytes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a" + chars, "a" + kept32}, {"ab" + chars, "ab" + kept32}, {chars, kept33}, {"abc" + chars, "abc" + kept32},
        {"a" + pairs, "a" + two(49)}, {pairs, two(49)},   {"ab" + pairs, "ab" + two(48)},
        {quads, four(24)},           {"abc" + quads, "abc" + four(24)}, {"abcd" + quads, "abcd" + four(23)}};
    // All the lists go to the same window, each replacing the rows of the one before. The expected
    // texts end without the progress in brackets, because the row's text is cut as a whole and the
    // name alone already reaches the limit.
    for (const auto& c : cases) {
        Task t;
        t.name = c.first;
        deliver(Msg::TaskList, officetest::taskList(2, 500, {t}));
        ASSERT_FALSE(rows().empty());
        EXPECT_EQ(rows().back(), c.second) << c.first.size() << " bytes";
    }
}

// The window and the lobby each hold a copy of the tasks. A reply with a cost of -2 must leave
// both alone, and a reply with a notice must leave the window's copy alone, because it is shown in
// a pop-up instead.
TEST_F(OfficeLoopback, ACostOfMinusTwoChangesNothingAndANoticeOpensThePopUpInstead) {
    open();
    deliver(Msg::TaskList, officetest::taskList(1, 100, {Task{}}));
    // This reply carries two tasks where the first had one, so a list that was taken over by
    // mistake would show in the sizes checked next.
    deliver(Msg::TaskList, officetest::taskList(1, -2, {Task{}, Task{}}));
    EXPECT_EQ(lobby->getOfficeTaskList().size(), 1u);
    EXPECT_EQ(office()->taskList.size(), 1u);

    officetest::Notice notice{1, 4, "升官了", 9};
    deliver(Msg::TaskList, officetest::taskList(1, 700, {Task{}, Task{}, Task{}}, {}, notice));
    NewMagicLayer* popup = dynamic_cast<NewMagicLayer*>(scene()->getChildByTag(LobbyTag::RewardPopup));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 199);
    EXPECT_EQ(popup->getKind(), 101);
    EXPECT_EQ(office()->taskList.size(), 1u) << "the window keeps its tasks";
    EXPECT_EQ(office()->upgradeCost, 100);
    deliver(Msg::TaskList, officetest::taskList(1, 700, {Task{}}, {}, notice));
    int popups = 0;
    // The comparison counts as 1 or 0, so the sum is the number of children under the pop-up tag.
    // Looking up the tag alone could not tell one pop-up from two.
    for (eng::Node* n : scene()->getChildren()) popups += n->getTag() == LobbyTag::RewardPopup;
    EXPECT_EQ(popups, 1) << "a newer notice replaces the pop-up";
}

// Two pop-ups of different kinds may stand under one tag: kind 100 for a reward and kind 101 for
// the notice. Replacing by tag alone would throw away the reward before the player has seen it, so
// the kind has to be compared too.
TEST_F(OfficeLoopback, ALevelUpNoticeLeavesAnUnseenRewardPopUpUnderTheSameTag) {
    NewMagicLayer* reward = NewMagicLayer::create({}, 100, {}, 0);
    ASSERT_NE(reward, nullptr);
    scene()->addChild(reward, 199, LobbyTag::RewardPopup);
    officetest::Notice notice{1, 4, "升官了", 9};
    // The second notice has to replace the first one's pop-up and again spare the reward. Two
    // rounds therefore end with one pop-up of each kind, not with three in all.
    for (int i = 0; i < 2; ++i) deliver(Msg::TaskList, officetest::taskList(1, 700, {Task{}}, {}, notice));
    std::vector<int> kinds;
    for (eng::Node* n : scene()->getChildren())
        if (n->getTag() == LobbyTag::RewardPopup)
            kinds.push_back(test::found(dynamic_cast<NewMagicLayer*>(n), "the reward pop-up")->getKind());
    // Sorted so that the comparison does not depend on the order in which the pop-ups were added
    // to the scene.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int>{100, 101}));
}

// Every text the node shows, its own and its descendants', in tree order.
void textsUnder(eng::Node* node, std::vector<std::string>& out) {
    // The node's own text goes in before those of its children, which keeps a parent's caption
    // ahead of what hangs under it. The node must not be null.
    if (auto* l = dynamic_cast<eng::Label*>(node)) out.push_back(l->getString());
    for (eng::Node* child : node->getChildren()) textsUnder(child, out);
}
std::string joined(eng::Node* node) {
    std::vector<std::string> texts;
    textsUnder(node, texts);
    std::string all;
    // A bar closes every text, so a search can ask for a whole one: \"|3|\" finds a label that
    // says just 3, not the 3 within B(3/10). The very first text has no bar in front of it and
    // cannot be found in that form.
    for (const std::string& t : texts) all += t + "|";
    return all;
}

// The player is 从七品 (level 3, lower half): the next grade is 正七品.
TEST_F(OfficeLoopback, ANoticeBeforePromotionShowsTheOpenTasksAndPlaysWhereTheFirstTaskIs) {
    // Pictures the pop-up draws with, added by the test itself because the fixture's own list does
    // not contain them.
    for (const char* f : {"NewMagicBtn.png", "NewMagicItemBg.png"}) test::addFrame(f, 200, 90);
    Task a, b, c, d;
    // Three tasks are open, but the pop-up lists no more than the first two, B and C. D is open
    // and must still be absent, and A is absent because it is finished. A's zone is set because
    // the play button reads it.
    a.name = "A", a.status = 1, a.zoneId = 7, b.name = "B", b.progress = 3, c.name = "C", c.progress = 5, d.name = "D";
    // Rewards are divided by bars and their fields by colons: an id, a count, a name, a picture
    // field and the kind. 1:5:金币:1101:1 is thus shown as 金币 x5, and the second entry's id 8
    // becomes the tag of its cell. The notice's last number, 3, is the count of tasks still to do.
    officetest::Notice notice{1, 0, "1:5:金币:1101:1|8:1:日礼包:x:3", 3};
    deliver(Msg::TaskList, officetest::taskList(2, 300, {a, b, c, d}, {}, notice));
    auto* popup = dynamic_cast<NewMagicLayer*>(scene()->getChildByTag(LobbyTag::RewardPopup));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 199);
    const std::string shown = joined(popup->getPanel());
    for (const char* t : {"B(3/10)|", "C(5/10)|", "|正七品|", "晋升后可获得以下奖励", "再完成", "|3|", "个任务即可晋升",
                          "更多官职", "金币 x5", "日礼包"})
        EXPECT_NE(shown.find(t), std::string::npos) << t << " in " << shown;
    for (const char* t : {"A(", "D(", "钻石"}) EXPECT_EQ(shown.find(t), std::string::npos) << t;
    EXPECT_NE(popup->getPanel()->getChildByTag(1000), nullptr) << "the office button";
    EXPECT_NE(popup->getChildByTag(1007), nullptr) << "the play button";
    EXPECT_EQ(popup->getChildByTag(1005), nullptr) << "no promotion yet";
    eng::ui::ListView* rewards = popup->getListView();
    ASSERT_EQ(rewards->getItemsCount(), 2u);
    EXPECT_FLOAT_EQ(rewards->getContentSize().width, D(588));
    EXPECT_FALSE(rewards->getItem(0)->isTouchEnabled()) << "an item";
    // A bag can be pressed to ask what is in it, so its cell takes touches and carries the id to
    // ask with. A plain item has nothing further to show.
    EXPECT_TRUE(rewards->getItem(1)->isTouchEnabled()) << "a day gift bag";
    EXPECT_EQ(rewards->getItem(1)->getTag(), 8);

    clearRequests();
    // The press is made on the real button, so its tag 1007 chooses the branch. It has to send one
    // hall request and close the pop-up.
    popup->onTouchSpritePree(test::found(popup->getChildByTag(1007), "the play button"));
    step();
    const std::vector<test::ClientFrame> halls = requestsOf(Msg::HallRequest);
    ASSERT_EQ(halls.size(), 1u);
    test::PayloadReader r = halls[0].reader();
    r.readInt();
    EXPECT_EQ(r.readUnsignedChar(), 2);
    EXPECT_EQ(r.readInt(), 7) << "the first task's zone, though that task is done";
    EXPECT_EQ(scene()->getChildByTag(LobbyTag::RewardPopup), nullptr);

    // With -1 there is no count to name, and the heading changes to one that speaks of the tasks
    // below. The empty task list also leaves the play button without a zone, so it must be
    // missing, while the office button in the panel does not depend on tasks.
    notice.number = -1;
    deliver(Msg::TaskList, officetest::taskList(2, 300, {}, {}, notice));
    popup = dynamic_cast<NewMagicLayer*>(scene()->getChildByTag(LobbyTag::RewardPopup));
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(joined(popup->getPanel()).find("完成以下任务即可晋升"), std::string::npos);
    EXPECT_EQ(popup->getChildByTag(1007), nullptr) << "no task, no hall to play in";
    EXPECT_NE(popup->getPanel()->getChildByTag(1000), nullptr);
}

// The second number of the notice is 1 here and 0 in the test before. With 1 the pop-up offers the
// promotion button 1005, and the play button 1007, the office button 1000 and the task rows are
// left out.
TEST_F(OfficeLoopback, APromotableNoticeNamesTheGradeAndPriceAndAsksForThePromotion) {
    struct Case {
        int costType, cost;
        const char* price;
    } cases[] = {{1, 200, "晋升需要花费200钻石"}, {2, 300, "晋升需要花费300金币"}};
    // The cost type picks the currency in the sentence: 1 writes 钻石 and 2 writes 金币. The second
    // notice arrives while the first pop-up is still open, so the texts checked in that round come
    // from the pop-up that replaced it.
    for (const Case& c : cases) {
        officetest::Notice notice{1, 1, "2:1:解锁:x:2", 0};
        deliver(Msg::TaskList, officetest::taskList(c.costType, c.cost, {Task{}}, {}, notice));
        auto* popup = dynamic_cast<NewMagicLayer*>(scene()->getChildByTag(LobbyTag::RewardPopup));
        ASSERT_NE(popup, nullptr);
        const std::string shown = joined(popup->getPanel());
        for (const char* t : {"恭喜您，已满足晋升正七品的条件|", "|正七品|", c.price, "解锁"})
            EXPECT_NE(shown.find(t), std::string::npos) << t << " in " << shown;
        EXPECT_EQ(shown.find("task("), std::string::npos) << "no task rows";
        EXPECT_NE(popup->getChildByTag(1005), nullptr);
        EXPECT_EQ(popup->getChildByTag(1007), nullptr);
        EXPECT_EQ(popup->getPanel()->getChildByTag(1000), nullptr);
        ASSERT_EQ(popup->getListView()->getItemsCount(), 1u);
        // The reward list is narrower in this layout, 260 design units against 588 in the layout
        // with tasks.
        EXPECT_FLOAT_EQ(popup->getListView()->getContentSize().width, D(260));
        EXPECT_FALSE(popup->getListView()->getItem(0)->isTouchEnabled()) << "an unlock entry";
    }
    // The pop-up of the last case is still open and is the one pressed here. Clearing first makes
    // sure that the single promotion request comes from this press.
    clearRequests();
    auto* popup = dynamic_cast<NewMagicLayer*>(scene()->getChildByTag(LobbyTag::RewardPopup));
    ASSERT_NE(popup, nullptr);
    popup->onTouchSpritePree(test::found(popup->getChildByTag(1005), "the promotion button"));
    step();
    EXPECT_EQ(requestsOf(Msg::LevelUp).size(), 1u);
    // The press sets this mark, and the rest of the test depends on it: while it is set, a task
    // list reaches the lobby's copy but no longer the open window.
    EXPECT_TRUE(UserData::getInstance()->getpFristUp());
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("in_lobby_key", true));
    EXPECT_EQ(scene()->getChildByTag(LobbyTag::RewardPopup), nullptr);

    // Once promoted in this run, task lists only replace the kept one; a notice still opens the pop-up.
    OfficeLayerNew* window = open();
    // Delivered twice because one list could have used up the mark. The second round shows that it
    // still holds and that the window still receives nothing.
    for (int i = 0; i < 2; ++i) {
        deliver(Msg::TaskList, officetest::taskList(2, 400, {Task{}, Task{}}));
        EXPECT_EQ(lobby->getOfficeTaskList().size(), 2u);
        EXPECT_TRUE(window->taskList.empty()) << "the open window is not fed";
        EXPECT_TRUE(UserData::getInstance()->getpFristUp()) << "never cleared";
    }
    deliver(Msg::TaskList, officetest::taskList(2, 400, {Task{}}, {}, officetest::Notice{1, 1, "2:1:解锁:x:2", 0}));
    EXPECT_NE(scene()->getChildByTag(LobbyTag::RewardPopup), nullptr);
}

// Opening the privileges tears down the task page, so everything that arrives later for the task
// list must cope with its absence. The test sends such late replies on purpose and then moves on
// through the steps.
TEST_F(OfficeLoopback, PrivilegesAreAskedByLadderIndexAndEachReplyRebuildsThePage) {
    open();
    deliver(Msg::TaskList, officetest::taskList(1, 100, {Task{}}));
    office()->onTouchSpritePree(office()->getBtn_tequan());
    // 5 is the ladder index of grade 3 with half 1, as 2 * 3 - 1.
    EXPECT_TRUE(asked(79, 5, 0)) << "grade 3, lower half";
    EXPECT_FALSE(office()->getBtn_upGrade()->isVisible());
    officetest::Privilege bag{2, 0, "", "bag", 900};
    // The second award is given kind 3 and item 77. The window has to remember that id as its week
    // bag, since a press on the bag sends it back to ask for the contents.
    officetest::Award item, bagAward;
    bagAward.kind = 3, bagAward.itemId = 77;
    deliver(Msg::OfficePrivileges, officetest::privileges({officetest::Privilege{}, bag}, {item, bagAward}, {}));
    EXPECT_EQ(office()->getpRenWuListView(), nullptr) << "the task page is gone";
    EXPECT_TRUE(office()->getBtn_left_arrow()->isVisible());
    EXPECT_TRUE(office()->getBtn_right_arrow()->isVisible());
    EXPECT_EQ(office()->weekBagId, 77);
    ZQTouchSprite* weekBag = nullptr;
    // The bag's button hangs under one of the plates of the week panel, not under the panel
    // itself, so each plate is searched for the tag.
    for (eng::Node* plate : test::found(office()->getmBg()->getChildByName("week"), "the week panel")->getChildren())
        if (auto* b = dynamic_cast<ZQTouchSprite*>(plate->getChildByTag(OfficeLayerNew::kWeekBagButton))) weekBag = b;
    ASSERT_NE(weekBag, nullptr) << "the week panel shows its bag";
    ASSERT_TRUE(tapOn(weekBag));
    EXPECT_TRUE(asked(78, 77, 0)) << "a tap on the bag asks for its contents";
    office()->onTouchSpritePree(tagged(4));
    EXPECT_TRUE(asked(78, 77, 0));

    // A late task list or reward finds no list and changes nothing.
    deliver(Msg::TaskList, officetest::taskList(1, 100, {Task{}}));
    deliver(Msg::CommonEvent, officetest::event(25, 0, "1:1:a:1101:1", 0, 0, "cost#tip"));

    // Fourteen presses take the index from 5 to 19, one past the top step at 18. The callback is
    // called directly, so it does not matter here whether the arrow can be seen.
    for (int i = 0; i < 14; ++i) office()->onTouchSpritePree(office()->getBtn_right_arrow());
    EXPECT_TRUE(asked(79, 19, 0)) << "the arrows are not bounded by the window";
    deliver(Msg::OfficePrivileges, officetest::privileges({}));
    EXPECT_EQ(office()->getmBgNodes().size(), 3u) << "only the second page is on screen";
}

// The limit lies in the visibility of the arrows: an end of the ladder hides the arrow that leads
// past it, so a player's tap cannot go there. The test covers both ends, the steps next to them,
// and a walk from each neighbour to its end.
TEST_F(OfficeLoopback, ThePrivilegeArrowsStopAtTheLaddersEnds) {
    struct Case {
        int grade, half, index;
        bool left, right;
    };
    // The indexes follow from twice the grade less the half: 0, then 2 - 1 = 1, 18 - 1 = 17 and 18
    // - 0 = 18. Just the first and the last of them lose an arrow.
    const Case cases[] = {{0, 0, 0, false, true}, {1, 1, 1, true, true}, {9, 1, 17, true, true}, {9, 0, 18, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        UserData::getInstance()->setLevel(c.grade);
        UserData::getInstance()->setOfficeLevel(c.half);
        open();
        clearRequests();
        office()->onTouchSpritePree(office()->getBtn_tequan());
        EXPECT_TRUE(asked(79, c.index, 0)) << "the player's own step";
        deliver(Msg::OfficePrivileges, officetest::privileges({officetest::Privilege{}}));
        EXPECT_EQ(office()->getBtn_left_arrow()->isVisible(), c.left);
        EXPECT_EQ(office()->getBtn_right_arrow()->isVisible(), c.right);
        // The window is taken out before the next round opens its own. With two under one tag,
        // office() could keep returning the old one and the checks would read a page from the
        // previous case.
        scene()->removeChildByTag(LobbyTag::Office);
        step();
    }
    // Walking to either end by the arrows hides the arrow that would lead past it.
    const struct {
        int grade, half, to;
        bool next;
    } walks[] = {{9, 1, 18, true}, {1, 1, 0, false}};
    for (const auto& w : walks) {
        SCOPED_TRACE(w.to);
        UserData::getInstance()->setLevel(w.grade);
        UserData::getInstance()->setOfficeLevel(w.half);
        open();
        office()->onTouchSpritePree(office()->getBtn_tequan());
        deliver(Msg::OfficePrivileges, officetest::privileges({officetest::Privilege{}}));
        clearRequests();
        ZQTouchSprite* arrow = w.next ? office()->getBtn_right_arrow() : office()->getBtn_left_arrow();
        ASSERT_TRUE(arrow->isVisible());
        stepSeconds(0.35f);
        // This is a real tap and not a direct callback, because the arrow has to be visible and
        // within reach for the walk to be possible. From 17 it leads to 18 and from 1 to 0, and
        // the reply then hides it.
        ASSERT_TRUE(tapOn(arrow));
        EXPECT_TRUE(asked(79, w.to, 0));
        deliver(Msg::OfficePrivileges, officetest::privileges({officetest::Privilege{}}));
        EXPECT_FALSE(arrow->isVisible());
        EXPECT_TRUE((w.next ? office()->getBtn_left_arrow() : office()->getBtn_right_arrow())->isVisible());
        scene()->removeChildByTag(LobbyTag::Office);
        step();
    }
}

// The whole course of a promotion card: the card view opens, the chosen card is asked about, the
// detail offers its use, and the use is sent. Each stage depends on the one before, since the
// detail has no use button unless a card was chosen in the window.
TEST_F(OfficeLoopback, APromotionCardIsAskedAboutShownAndUsedThenTheListIsAskedAgain) {
    open();
    // The first number is the item id, which names the sort of card, the second the id of the
    // player's own entry, and the third the count. Questions about a card carry the item id, while
    // its use carries the entry's id, 55.
    Card up{10011304, 55, 2, "1101", "升级卡", "d"};
    Card up2{10011308, 56, 3, "1101", "高级卡", "d"};
    deliver(Msg::TaskList, officetest::taskList(1, 100, {Task{}}, {up, up2}));
    EXPECT_TRUE(office()->getRedNode()->isVisible());
    // The count is the sum over both sorts of promotion cards, 2 + 3.
    EXPECT_EQ(office()->getTxt_card_count()->getString(), "5");
    EXPECT_TRUE(office()->getBtn_upGrade()->isEnabled());
    office()->onTouchSpritePree(office()->getBtn_upGrade());
    ASSERT_NE(office()->useCardDialog, nullptr) << "open tasks and cards: the card view";
    auto* cards = dynamic_cast<eng::ui::ListView*>(office()->useCardDialog->getpBg()->getChildByName("cards"));
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->getItemsCount(), 2u) << "both cards";
    // The first card is drawn on the chosen background and the second on the plain one. Each shows
    // its own count and not the sum of the two.
    const std::pair<const char*, const char*> looks[] = {{"backpack_itembg2.png", "2"}, {"backpack_itembg1.png", "3"}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NE(cards->getItem(ssize_t(i))->getChildByName(looks[i].first), nullptr)
            << "card " << i << ": only the first stands chosen";
        EXPECT_TRUE(test::showsText(cards->getItem(ssize_t(i)), looks[i].second)) << "card " << i << " tells its count";
    }
    // Opening the card view must not send the promotion itself, as the player has still to choose.
    EXPECT_TRUE(requestsOf(Msg::LevelUp).empty());
    // Tag 10 confirms the chosen card. The window asks about it and clears in_office_key, which
    // the opening of the task list had set.
    office()->onTouchSpritePree(tagged(10));
    EXPECT_TRUE(asked(74, 1, 10011304));
    EXPECT_FALSE(inOffice());

    // The 3 after the event code 25 makes this a card's detail, where 0 would be the reward strip.
    // The last text is cut at the # into the cost before it and the tip behind it.
    deliver(Msg::CommonEvent, officetest::event(25, 3, "1:2:gold:1101:1|900:1:bag:x:3", 1, 0, "花费100#直升一级"));
    ASSERT_NE(office()->cardDetailDialog, nullptr);
    EXPECT_NE(office()->cardDetailDialog->getpBg()->getChildByTag(11), nullptr) << "the use button";
    EXPECT_TRUE(test::showsText(office()->cardDetailDialog->getpBg(), "升级卡")) << "the chosen card's name";
    EXPECT_TRUE(test::showsText(office()->cardDetailDialog->getpBg(), "直升一级")) << "the tip";
    EXPECT_TRUE(test::showsText(office()->cardDetailDialog->getpBg(), "花费100")) << "the cost";
    office()->onTouchSpritePree(tagged(11));
    const std::vector<test::ClientFrame> uses = requestsOf(Msg::UseItem);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].reader().readInt(), 55);

    clearRequests();
    // Here the result leaves the window quiet, in contrast to the task card 10011302, whose result
    // makes it ask for the task list again.
    deliver(Msg::UseItemResult, officetest::useDone("done", 10011304));
    EXPECT_TRUE(requestsOf(Msg::TaskListRequest).empty()) << "a promotion card's result is not the window's";

    // Closing the window takes the dialogs that press into it along.
    office()->removeFromParent();
    step();
    for (eng::Node* n : scene()->getChildren()) EXPECT_EQ(dynamic_cast<CommDialog*>(n), nullptr);
}

TEST_F(OfficeLoopback, ACardDetailWithNoCardChosenHereOffersNoUse) {
    open();
    eng::UserDefault::getInstance()->setBoolForKey("in_office_key", false);
    // The same detail reply as for a chosen card, but without the press on tag 10 before it. The
    // dialog still opens to inform the player, and with no card to name in a request it has no
    // button 11.
    deliver(Msg::CommonEvent, officetest::event(25, 3, "1:2:gold:1101:1", 1, 0, "花费100#直升一级"));
    ASSERT_NE(office()->cardDetailDialog, nullptr);
    EXPECT_EQ(office()->cardDetailDialog->getpBg()->getChildByTag(11), nullptr) << "no use button";
    EXPECT_TRUE(requestsOf(Msg::UseItem).empty());
}

TEST_F(OfficeLoopback, TheCardCountShowsOnlyWhileCardsAreLeft) {
    open();
    Card up{10011304, 55, 2, "1101", "升级卡", "d"};
    deliver(Msg::TaskList, officetest::taskList(1, 100, {Task{}}, {up}));
    ASSERT_TRUE(office()->getRedNode()->isVisible());
    // The same window is fed a second time, so the count has to be hidden again after it was
    // shown. A fresh window would not prove that.
    up.count = 0;
    deliver(Msg::TaskList, officetest::taskList(1, 100, {Task{}}, {up}));
    EXPECT_FALSE(office()->getRedNode()->isVisible()) << "the used-up count is hidden";
}

// The row offers to finish the task when two things hold: the player has a task card, and the
// task's cardStep is not 0. Five cards with a cardStep of 0 still give the ordinary button. The
// badge writes the count up to 99 and three dots from 100 on.
TEST_F(OfficeLoopback, AnOpenTaskOffersToFinishWithACardWhenThePlayerHasOneAndTheTaskTakesIt) {
    open();
    struct Case {
        int cards, cardStep;
        const char* caption;
        const char* badge;  // null: no badge
    } cases[] = {{0, 3, "前 往", nullptr}, {5, 0, "前 往", nullptr}, {1, 3, "完 成", "1"},
                 {99, 3, "完 成", "99"},   {100, 3, "完 成", "..."}};
    for (const Case& c : cases) {
        Task t;
        t.cardStep = c.cardStep;
        std::vector<Card> cards;
        // No cards means that the entry is missing from the reply altogether, not that one arrives
        // with a count of 0.
        if (c.cards) cards.push_back(Card{10011302, 42, c.cards, "1101", "完成卡", "d"});
        deliver(Msg::TaskList, officetest::taskList(1, 100, {t}, cards));
        ASSERT_EQ(office()->getpRenWuListView()->getItems().size(), 1u);
        // The row's button carries the base tag plus the row's number, so the single row here uses
        // the base itself.
        eng::Node* go = office()->getpRenWuListView()->getItem(0)->getChildByTag(OfficeLayerNew::kRowTagBase);
        ASSERT_NE(go, nullptr) << c.cards << " cards";
        std::vector<std::string> captions;
        for (eng::Node* child : go->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(child)) captions.push_back(l->getString());
        EXPECT_EQ(captions, (std::vector<std::string>{c.caption})) << c.cards << " cards, step " << c.cardStep;
        eng::Node* badge = go->getChildByName("cardBadge");
        ASSERT_EQ(badge != nullptr, c.badge != nullptr) << c.cards << " cards, step " << c.cardStep;
        if (badge) {
            EXPECT_EQ(badge->getPosition(), DP(212, 53));
            EXPECT_EQ(test::textsIn(badge), (std::vector<std::string>{c.badge})) << c.cards << " cards";
        }
    }
}

// The buttons hold the count between 1 and the number of cards needed, which is 3 here although
// the player owns 5. Typing is not held to that range: the confirmation sends what stands in the
// field.
TEST_F(OfficeLoopback, TheCountStepperKeepsWithinTheCardsAndTheConfirmSendsTheCountAsTyped) {
    open();
    Card task{10011302, 42, 5, "1101", "完成卡", "d"};
    Task t;
    t.cardStep = 3, t.target = 10, t.progress = 1, t.taskType = 6, t.roomKind = 2, t.param = 8;
    deliver(Msg::TaskList, officetest::taskList(1, 100, {t}, {task}));
    office()->itemCallBack(tagged(OfficeLayerNew::kRowTagBase));
    ASSERT_NE(office()->countEditBox, nullptr);
    EXPECT_EQ(office()->cardsNeeded, 3);
    struct Press {
        int tag;
        const char* shows;
    };
    // Tag 0 stands for no press and checks the starting value. 9 adds one and stops at 3, 8 takes
    // one off and stops at 1, 7 goes to the largest count and 6 to the smallest.
    for (const Press& p : {Press{0, "3"}, Press{9, "3"}, Press{8, "2"}, Press{7, "3"}, Press{6, "1"}, Press{8, "1"}}) {
        if (p.tag) office()->onTouchSpritePree(tagged(p.tag));
        EXPECT_EQ(office()->countEditBox->getString(), p.shows) << p.tag;
    }
    // 99 is more than the task needs and more than the player owns, so the request shows whether
    // the window cuts the number down before sending it.
    office()->countEditBox->setText("99");
    office()->CommDialogBtn_confrim(nullptr);
    const std::vector<test::ClientFrame> uses = requestsOf(Msg::UseItem);
    ASSERT_EQ(uses.size(), 1u);
    test::PayloadReader r = uses[0].reader();
    EXPECT_EQ(r.readInt(), 42);
    r.readInt(), r.readInt(), r.readInt();
    EXPECT_EQ(r.readInt(), 99) << "the server decides";
    // Task type 6, room kind 2, parameter 8 and target 10, joined by colons. They tell the server
    // which task the cards are meant for.
    EXPECT_EQ(r.readString(), "6:2:8:10");

    clearRequests();
    // The text holds a backslash and the letter n as two characters, and the dialog has to show a
    // real line break in their place. The result also closes the count dialog and asks for the
    // task list once, since the task's progress has changed.
    deliver(Msg::UseItemResult, officetest::useDone("a\\nb", 10011302));
    EXPECT_EQ(office()->getChildByTag(OfficeLayerNew::kCountDialogTag), nullptr);
    EXPECT_EQ(test::found(topDialog(), "a dialog")->getMessage(), "a\nb");
    ASSERT_EQ(requestsOf(Msg::TaskListRequest).size(), 1u);
}

TEST_F(OfficeLoopback, ThePlusStepsUpToTheFewerOfTheCardsOwnedAndTheCardsNeeded) {
    struct Case {
        int cards, limit;
    } cases[] = {{5, 3}, {3, 3}, {2, 2}};  // three cards finish the task
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        // The first round has no window yet, so the pointer is tested before the old window is
        // removed. office() must not find the window of the previous case.
        if (findOffice()) office()->removeFromParent();
        open();
        Task t;
        t.cardStep = 3, t.target = 10, t.progress = 1;
        deliver(Msg::TaskList, officetest::taskList(1, 100, {t}, {Card{10011302, 42, c.cards, "1101", "完成卡", "d"}}));
        office()->itemCallBack(tagged(OfficeLayerNew::kRowTagBase));
        ASSERT_NE(office()->countEditBox, nullptr);
        clearRequests();
        // Starts from the smallest count, so that all three presses are seen to climb or to stop.
        office()->onTouchSpritePree(tagged(6));
        ASSERT_EQ(office()->countEditBox->getString(), "1");
        for (int press = 1; press <= 3; ++press) {
            office()->onTouchSpritePree(tagged(9));
            // With five cards the field reads 2, 3, 3, since the task needs no more than three.
            // With two cards it reads 2, 2, 2, since there are no more to spend.
            EXPECT_EQ(office()->countEditBox->getString(), std::to_string(std::min(1 + press, c.limit))) << "press " << press;
            EXPECT_TRUE(requests().empty()) << "a step asks the server nothing";
        }
        office()->CommDialogBtn_confrim(nullptr);
        // The count over all kinds of requests, so the confirmation may send nothing besides the
        // use of the card.
        ASSERT_EQ(requests().size(), 1u);
        const std::vector<test::ClientFrame> uses = requestsOf(Msg::UseItem);
        ASSERT_EQ(uses.size(), 1u);
        test::PayloadReader r = uses[0].reader();
        EXPECT_EQ(r.readInt(), 42);
        r.readInt(), r.readInt(), r.readInt();
        EXPECT_EQ(r.readInt(), c.limit) << "the stepped count is spent";
    }
}

TEST_F(OfficeLoopback, EventTwentyFiveFillsTheStripWithTheLatestRewards) {
    open();
    deliver(Msg::TaskList, officetest::taskList(1, 100, {}));
    deliver(Msg::CommonEvent, officetest::event(25, 0, "1:1:a:1101:1", 0, 0, ""));
    EXPECT_EQ(office()->getpAwardListView()->getItemsCount(), 1u);
    // The strip held one reward from the event before. Five cells and not six afterwards show that
    // the new rewards replace the old ones.
    deliver(Msg::CommonEvent,
            officetest::event(25, 0, "1:1:a:p:1|2:1:b:p:2|3:1:c:p:3|4:1:d:p:4|5:1:e:p:1", 0, 0, ""));
    eng::ui::ListView* strip = office()->getpAwardListView();
    ASSERT_EQ(strip->getItemsCount(), 5u);
    EXPECT_FLOAT_EQ(strip->getContentSize().width, DS(1088, 187).width);
    // The tag is the entry's first field, the id, which a press on the cell needs for its
    // question.
    EXPECT_EQ(strip->getItem(2)->getTag(), 3) << "a day bag can be asked about";
    ASSERT_FALSE(strip->getItem(0)->getChildren().empty());
    EXPECT_NE(strip->getItem(0)->getChildren().front()->getChildByTag(OfficeLayerNew::kGlowTag), nullptr)
        << "no open task: promotion is possible and the strip glows";
    // Each kind shows its picture at its own scale: an item small, the unlock mark whole, the bags
    // between.
    const struct {
        const char* picture;
        float scale;
    } shown[] = {{"res/Images/character/item/1101.png", 0.5f},
                 {"office_icon_unlock.png", 1.f},
                 {"office_day_bag.png", 0.8f},
                 {"office_week_bag.png", 0.8f},
                 {"res/Images/character/item/1101.png", 0.5f}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The picture lies on a plate that is the first child of the cell. The glow is a child of
        // the plate too and may be a sprite as well, so it is passed over by its tag.
        eng::Node* plate = test::found(strip->getItem(i), "the strip's cell")->getChildren().front();
        eng::Sprite* pic = nullptr;
        for (eng::Node* n : plate->getChildren())
            if (auto* sp = dynamic_cast<eng::Sprite*>(n); sp && n->getTag() != OfficeLayerNew::kGlowTag) pic = sp;
        ASSERT_NE(pic, nullptr);
        EXPECT_EQ(pic->getPictureName(), shown[i].picture);
        EXPECT_FLOAT_EQ(pic->getScale(), shown[i].scale);
    }
}

TEST_F(OfficeLoopback, ATaskRowsChooserReplacesAnOpenOneOfTheOtherKind) {
    // Rooms of both kinds are stored before any row is pressed, so the chooser can be filled from
    // them. Without them the window would have to ask for the rooms first, which the last check
    // rules out.
    for (int kind : {2, 4}) {
        auto* list = new std::vector<GameRoom*>();
        auto* room = new GameRoom();
        room->setGZID(100 + kind);
        room->setPlayType(kind);
        list->push_back(room);
        ZQDataManager::getInstance()->m_gameZone.setGameRooms(kind, list);
    }
    open();
    Task classic, wild;
    wild.roomKind = 4;
    deliver(Msg::TaskList, officetest::taskList(1, 100, {classic, wild}));
    auto choosers = [this] {
        std::vector<RoomListLayer*> out;
        for (eng::Node* n : scene()->getChildren())
            if (auto* c = dynamic_cast<RoomListLayer*>(n)) out.push_back(c);
        return out;
    };
    // Row 0 opens the chooser for kind 2, the first press on row 1 swaps it for kind 4, and the
    // second press repeats the same kind. One chooser must be left each time, whichever kind was
    // open before.
    for (int row : {0, 1, 1}) {
        office()->itemCallBack(tagged(OfficeLayerNew::kRowTagBase + row));
        step();
        ASSERT_EQ(choosers().size(), 1u) << "after row " << row;
        EXPECT_EQ(choosers()[0]->getTag(), LobbyTag::RoomList);
        EXPECT_EQ(choosers()[0]->getpPlayerTypeID(), row == 0 ? 2 : 4);
    }
    EXPECT_TRUE(requestsOf(Msg::RoomListRequest).empty()) << "the rooms were stored";
}

TEST_F(OfficeLoopback, TheTopStepAsksForNoTasksAndShowsItsLabel) {
    // Grade 9 with half 0 is index 18, the end of the ladder. There is no next step, so neither
    // the tasks nor the reward of a next step is asked for and the promotion button is hidden.
    UserData::getInstance()->setLevel(9);
    UserData::getInstance()->setOfficeLevel(0);
    open();
    EXPECT_TRUE(requestsOf(Msg::TaskListRequest).empty());
    EXPECT_FALSE(office()->getBtn_upGrade()->isVisible());
    EXPECT_TRUE(office()->getBtn_tequan()->isVisible());
    EXPECT_NE(office()->getmBg()->getChildByName("office_max_office_tip"), nullptr);
    // A list delivered without having been asked for must still be taken: the page then shows its
    // sign for no tasks and sends no question about a next step.
    deliver(Msg::TaskList, officetest::taskList(1, 100, {}));
    EXPECT_NE(office()->getmBg()->getChildByName("office_renwu_none"), nullptr);
    EXPECT_FALSE(asked(74, 0, 0));
}

TEST_F(OfficeLoopback, TheIntroductionShowsOncePerDevice) {
    // Undoes what the fixture stored, so that this window counts as the first on the device. The
    // window has to clear the key itself, or the second opening would show the introduction again.
    eng::UserDefault::getInstance()->setBoolForKey("first_officeLayer_key", true);
    open();
    int intros = 0;
    for (eng::Node* n : office()->getChildren()) intros += dynamic_cast<OfficeInfoDialogNew*>(n) != nullptr;
    EXPECT_EQ(intros, 1);
    office()->removeFromParent();
    open();
    for (eng::Node* n : office()->getChildren()) EXPECT_EQ(dynamic_cast<OfficeInfoDialogNew*>(n), nullptr);
}

// The reply fills a list kept by the data manager, and the classic window is built from it. An
// empty reply leaves the list empty and opens no window.
TEST_F(OfficeLoopback, OfficeInformationFillsTheListAndOpensTheClassicWindowBesideTheNewOne) {
    open();
    deliver(Msg::OfficeInfo, officetest::officeInfo({}));
    EXPECT_TRUE(ZQDataManager::getInstance()->getOfficeListData().empty());
    EXPECT_EQ(findWindow<OfficeLayer>(LobbyTag::Office), nullptr) << "an empty reply opens nothing";
    officetest::Step one, two;
    two.grade = 2, two.title = "second";
    deliver(Msg::OfficeInfo, officetest::officeInfo({one, two}, 1, 0));
    // A second reply with a single step replaces the two steps of the first, so the list has one
    // entry afterwards. Its last argument is the status of the week bag, which ends up in the
    // record.
    deliver(Msg::OfficeInfo, officetest::officeInfo({two}, 0, 1));
    eng::Vector<OfficeInfoData*>& list = ZQDataManager::getInstance()->getOfficeListData();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.at(0)->getOfficeNickName(), "second");
    EXPECT_EQ(list.at(0)->getWeekMagicStatus(), 1);
    EXPECT_NE(findWindow<OfficeLayer>(LobbyTag::Office), nullptr);
    // Both windows share one tag, so the search has to go by class as well. Looking for the tag
    // alone would return just one of them.
    EXPECT_NE(findWindow<OfficeLayerNew>(LobbyTag::Office), nullptr) << "both windows stand under the tag";
}

// ---- the gift packs

// A charge menu of one pack with a record per pay channel (channel types), as the shop's reply.
test::PayloadWriter packMenu(int kind, const std::vector<int>& channels) {
    test::PayloadWriter w;
    // The fields have no names in the payload, so their order and widths must be those the client
    // reads. The number of records comes last in this head and has to match the loop below.
    w.writeInt(9).writeChar(int8_t(kind)).writeChar(3).writeString("").writeShort(int16_t(channels.size()));
    int id = 70;
    for (int type : channels) {
        w.writeInt(id++).writeString("官职礼包").writeString("").writeChar(0).writeChar(1).writeChar(int8_t(type));
        // The id was already raised when the record began, so one is taken off to name the product
        // after its own record: record 70 is gp.office.70 and record 71 is gp.office.71.
        w.writeChar(0).writeString("to").writeString("cmd").writeString("gp.office." + std::to_string(id - 1));
        w.writeInt(0).writeInt(3000);
        w.writeInt(7).writeInt(8).writeInt(3000).writeInt(60).writeString("mk").writeString("desc").writeString("d2");
        w.writeString("d3").writeChar(0).writeShort(0).writeString("").writeChar(0).writeInt(0).writeChar(1);
        w.writeInt(1101).writeString("card").writeInt(2).writeInt(0).writeString("1101");
    }
    return w;
}

test::PayloadWriter packList(const std::vector<std::pair<int, int>>& statusAndPrice) {
    test::PayloadWriter w;
    // The count goes first, then each pack takes its grade from its place in the list. The first
    // pair becomes pack1 of grade 1, the second pack2 of grade 2.
    w.writeShort(int16_t(statusAndPrice.size()));
    int grade = 1;
    for (const auto& p : statusAndPrice) {
        w.writeString("pack" + std::to_string(grade)).writeShort(int16_t(grade)).writeChar(int8_t(p.first));
        w.writeShort(int16_t(p.second)).writeString("desc");
        ++grade;
    }
    return w;
}

class OfficeGiftLoopback : public OfficeLoopback {
protected:
    // Adds to the office fixture what a purchase needs from the host: the platform callbacks and
    // answers for the store price and the payment call. By default every product costs the same
    // $4.99, and a test that wants different prices replaces that answer.
    void SetUp() override {
        OfficeLoopback::SetUp();
        PlatformCallbacks::registerAll();
        test::addFrame("Common2Button1.png", 260, 90);
        fakeHost().answer(host::kGooglePlayBillingClass, "getPriceInfo", "(Ljava/lang/String;)Ljava/lang/Object;",
                          host::HostValue("$4.99"));
        fakeHost().answer(host::kPayToolClass, "pay", "(Ljava/lang/String;Ljava/lang/String;)V", host::HostValue());
    }
    void TearDown() override {
        // The scene goes first, while the callbacks are still registered, and they are cleared
        // after it. The order keeps a window that is being closed from outliving them.
        OfficeLoopback::TearDown();
        host::NativeCallbacks::clearAll();
    }
    OfficeGiftLayer* findGifts() { return findWindow<OfficeGiftLayer>(LobbyTag::OfficeGiftPacks); }
    OfficeGiftLayer* gifts() { return test::found(findGifts(), "the gifts window"); }
};

// Status 2 marks a bought pack, which moves to the end while the others keep their order: 2, 1, 0
// becomes 1, 0, 2. Positions in the sorted list, not in the reply, are what the cell tags refer
// to.
TEST_F(OfficeGiftLoopback, BoughtPacksGoLastAndPricesKeepTheirFloor) {
    deliver(Msg::OfficePacks, packList({{2, 30}, {1, 5}, {0, 8}}));
    ASSERT_NE(findGifts(), nullptr) << "the list opens the window";
    EXPECT_TRUE(asked(14, 0, 0)) << "the window asks for the list itself";
    const std::vector<OfficePackListCell>& list = gifts()->getGiftList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].status, 1);
    EXPECT_EQ(list[1].status, 0);
    EXPECT_EQ(list[2].status, 2);
    struct Case {
        int price;
        const char* text;
    };
    // Prices below 7 are raised to 7 and higher ones stay as they are: 5 and 7 both read 7.00, and
    // 8 reads 8.00.
    for (const Case& c : {Case{5, "￥7.00"}, Case{7, "￥7.00"}, Case{8, "￥8.00"}, Case{30, "￥30.00"}})
        EXPECT_EQ(OfficeGiftLayer::priceText(c.price), c.text);
    EXPECT_EQ(OfficeGiftLayer::giftFrame(0), "office_gift_1.png");
    // Numbers on either side of the ladder, 0 and 19, fall back to the first picture, so no frame
    // name is made up for a step that does not exist.
    EXPECT_EQ(OfficeGiftLayer::giftFrame(19), "office_gift_1.png");
    deliver(Msg::OfficePacks, packList({}));
    EXPECT_EQ(gifts()->getGiftList().size(), 3u) << "an empty list leaves the cards";
}

// The way of a purchase: a press on the pack asks for its menu, the menu opens the chooser,
// payment orders the chosen record, and the order's reply starts the host's payment. Nothing
// reaches the host until the server has given an order number.
TEST_F(OfficeGiftLoopback, APackIsBoughtThroughTheChooserAndTheHostsPayTool) {
    deliver(Msg::OfficePacks, packList({{1, 30}}));
    ASSERT_NE(findGifts(), nullptr);
    gifts()->itemCallBack(tagged(OfficeGiftLayer::kCellTagBase));
    ASSERT_EQ(requestsOf(Msg::ChargeMenuRequest).size(), 1u);
    test::PayloadReader r = requestsOf(Msg::ChargeMenuRequest)[0].reader();
    r.readInt();
    EXPECT_EQ(r.readInt(), 12) << "the pack menu kind";
    EXPECT_EQ(logCount("curPopFame is Null"), 1) << "the list made the window";
    EXPECT_EQ(gifts()->mPayDialog(), nullptr) << "no chooser before its menu";
    // The two numbers are the channel types of two records, with ids 70 and 71. The chooser takes
    // the first as its choice, and the price is looked up once, for that one alone.
    deliver(Msg::ChargeMenu, packMenu(12, {19, 13}));
    ASSERT_NE(gifts()->mPayDialog(), nullptr);
    EXPECT_EQ(gifts()->mPayDialog()->getParent(), scene());
    ASSERT_GE(gifts()->getChargeMenus().size(), 2u);
    EXPECT_EQ(gifts()->mSelectMenu(), gifts()->getChargeMenus()[0].get()) << "the first channel is selected";
    EXPECT_EQ(gifts()->getChargeMenus()[0]->getPosition(), 0);
    EXPECT_EQ(logCount("OfficeGiftLayer::parseChargeMenuInfo-----ChargeType = "), 2) << "each record is logged";
    EXPECT_EQ(logCount("OfficeGiftLayer::parseChargeMenuInfo-----MagicID = 1101"), 2);
    EXPECT_EQ(logCount("priceInfo---------->>$4.99"), 1);
    // A menu can arrive while a chooser is open. The new one has to take the old one's place, and
    // the selection and the records afterwards belong to the new menu.
    deliver(Msg::ChargeMenu, packMenu(12, {19, 13, 5}));
    int choosers = 0;
    for (eng::Node* n : scene()->getChildren()) choosers += dynamic_cast<CommDialog*>(n) != nullptr;
    EXPECT_EQ(choosers, 1) << "a second menu replaces the open chooser";
    // A channel's button is tagged 100000 plus its place in the menu, so 100001 is the second
    // channel.
    gifts()->getChooser()->typeCallBack(
        test::found(gifts()->mPayDialog()->getpBg()->getChildByTag(100001), "the second channel"));
    EXPECT_EQ(gifts()->mSelectMenu(), gifts()->getChargeMenus()[1].get());
    gifts()->getChooser()->onPaySpritePro(nullptr);
    EXPECT_EQ(gifts()->mPayDialog(), nullptr) << "paying closes the chooser";
    ASSERT_EQ(requestsOf(Msg::ChargeOrder).size(), 1u);
    test::PayloadReader order = requestsOf(Msg::ChargeOrder)[0].reader();
    order.readInt();
    EXPECT_EQ(order.readInt(), 71) << "the second channel's record";
    // The order number comes back from the server in this reply and has to be passed on unchanged
    // as the second argument of the host's call.
    deliverRoot(Msg::ChargeOrder, 31, 0, "ORDER-9");
    ASSERT_EQ(fakeHost().callsOf("pay").size(), 1u);
    EXPECT_EQ(fakeHost().callsOf("pay")[0].args[1].textValue(), "ORDER-9");
}

TEST_F(OfficeGiftLoopback, AChannelPressShowsItsOwnStorePriceOrItsOwnAmount) {
    // Gives each product its own price, and an empty text for those the store does not know. This
    // replaces the fixture's single answer, with which a stale price could not be told from a
    // fresh one.
    fakeHost().answerWith(host::kGooglePlayBillingClass, "getPriceInfo", "(Ljava/lang/String;)Ljava/lang/Object;",
                          [](const host::HostArgs& args) {
                              const std::string product = args.at(0).textValue();
                              if (product == "gp.office.70") return host::HostValue("$4.99");
                              if (product == "gp.office.71") return host::HostValue("$9.99");
                              return host::HostValue("");
                          });
    deliver(Msg::OfficePacks, packList({{1, 30}}));
    ASSERT_NE(findGifts(), nullptr);
    deliver(Msg::ChargeMenu, packMenu(12, {19, 13, 5}));
    OfferChooser* chooser = gifts()->getChooser();
    ASSERT_NE(chooser->getpChooser(), nullptr);
    eng::Node* bg = chooser->getpChooser()->getpBg();
    // Finds the button and its label anew at each call, since a press on a channel may have
    // changed them. If either is missing it returns a text that equals no price, so the comparison
    // fails readably and no null pointer is followed.
    auto payText = [bg]() {
        eng::Node* pay = bg->getChildByTag(10086);
        auto* l = pay ? dynamic_cast<eng::Label*>(pay->getChildByName("payPrice")) : nullptr;
        return l ? l->getString() : std::string("(no label)");
    };
    EXPECT_EQ(payText(), "$4.99");
    // The store has no price for the third channel: its record's own amount, not the last price.
    for (const auto& c :
         std::vector<std::pair<int, std::string>>{{1, "$9.99"}, {2, "\xEF\xBF\xA5" "30.00"}, {0, "$4.99"}}) {
        // The third channel is pressed right after the second, when a price left over would read
        // $9.99. Its own amount of 3000 is shown as 30.00. In the expected text the currency sign
        // is written as bytes and kept apart from the digits, because a hexadecimal escape would
        // swallow the digits that follow it.
        chooser->typeCallBack(test::found(bg->getChildByTag(100000 + c.first), "the channel button"));
        EXPECT_EQ(payText(), c.second) << "channel " << c.first;
    }
}

// What a press on a pack's picture does depends on its status: 2 is bought and asks nothing, 0
// asks for the contents, and 1 asks for the charge menu.
TEST_F(OfficeGiftLoopback, PicturesAskForTheMenuOrTheContents) {
    deliver(Msg::OfficePacks, packList({{1, 30}, {0, 30}, {2, 30}}));
    clearRequests();
    // The packs already arrive in their sorted order, 1, 0, 2, so the cell numbers are the same as
    // the places in the reply. The bought pack is the third.
    gifts()->itemIconCallBack(tagged(OfficeGiftLayer::kCellTagBase + 2));
    EXPECT_TRUE(requests().empty()) << "a bought pack asks nothing";
    gifts()->itemIconCallBack(tagged(OfficeGiftLayer::kCellTagBase + 1));
    EXPECT_TRUE(asked(15, 2, 0)) << "the contents of step 2";
    gifts()->itemIconCallBack(tagged(OfficeGiftLayer::kCellTagBase));
    EXPECT_EQ(requestsOf(Msg::ChargeMenuRequest).size(), 1u);
    MagicDataStruct item;
    item.MagicName = "gold";
    item.MagicCount = 3;
    // The dialog is headed by pack1, whose picture was pressed just before. The reward line is put
    // together from the name and the count.
    gifts()->showDetailDailog({item});
    EXPECT_TRUE(test::showsText(topDialog(), "pack1"));
    EXPECT_TRUE(test::showsText(topDialog(), "gold x3"));
}

// ---- the classic window

class ClassicOffice : public OfficeLoopback {
protected:
    // Moves the player to grade 1 with half 1, the first record of ladder(), so that the salary
    // page finds both the player's own step and a next one. The level is set after the base
    // fixture, which had put it at 3.
    void SetUp() override {
        OfficeLoopback::SetUp();
        for (const char* f : {"office_btn_selected.png", "office_btn_unselected.png", "Common2Button5.png",
                              "office_day_bag.png", "office_arrow_btn.png", "CommonVipBg.png"})
            test::addFrame(f, 200, 90);
        UserData::getInstance()->setLevel(1);
        UserData::getInstance()->setOfficeLevel(1);
    }
    OfficeLayer* findClassic() { return findWindow<OfficeLayer>(LobbyTag::Office); }
    OfficeLayer* classic() { return test::found(findClassic(), "the classic window"); }
    // Three steps in rising order: both halves of grade 1, the lower one first, and then the lower
    // half of grade 2.
    static std::vector<officetest::Step> ladder() {
        officetest::Step a, b, c;
        a.grade = 1, a.half = 1, b.grade = 1, b.half = 0, c.grade = 2, c.half = 1;
        return {a, b, c};
    }
    // A rich text together with the scroll area it stands in, so that its size can be compared
    // with the room it has. Both pointers belong to the page and are good only as long as it
    // stands.
    struct CardText {
        eng::ui::ScrollView* area;
        SuperRichText* text;
    };
    // The rich texts in the scroll areas of a page's cards, card by card.
    static std::vector<CardText> cardTexts(eng::Node* page) {
        std::vector<CardText> out;
        // Goes down from the page through card and scroll area to the area's inner container,
        // where the texts hang. Cards come in the page's child order, so the index of an entry is
        // the index of its card if each card has one text.
        for (eng::Node* card : page->getChildren())
            for (eng::Node* n : card->getChildren())
                if (auto* area = dynamic_cast<eng::ui::ScrollView*>(n))
                    for (eng::Node* c : area->getInnerContainer()->getChildren())
                        if (auto* rich = dynamic_cast<SuperRichText*>(c)) out.push_back({area, rich});
        return out;
    }
    // The reply to a salary claim for user 31. Its last field lists the rewards, divided by
    // commas, with name and count as the first two fields, so gold:100:1102:x is shown as gold
    // x100.
    test::PayloadWriter salaryResult(const std::string& rewards) {
        test::PayloadWriter w;
        w.writeInt(31).writeChar(18).writeChar(1).writeString("ok").writeInt(0).writeString("").writeString(rewards);
        return w;
    }
};

TEST_F(ClassicOffice, APushedOfficeInformationOpensTheSalaryPageAndAClaimMarksItClaimed) {
    deliver(Msg::OfficeInfo, officetest::officeInfo(ladder(), 0, 0));
    ASSERT_NE(findClassic(), nullptr);
    EXPECT_EQ(classic()->getLocalZOrder(), 200);
    ASSERT_NE(classic()->getmDayBg(), nullptr);
    EXPECT_NE(classic()->getmWeekBg(), nullptr) << "a next step follows";
    EXPECT_EQ(classic()->getmLeftDayGoodsBg()->getName(), "office_fenglu_bg.png") << "not yet claimed";
    classic()->getFengLuCallBack(nullptr);
    EXPECT_TRUE(asked(71, 0, 0));
    // Switched on first, so that finding it off after the claim proves that the reply cleared it.
    // The 1 in the key's name equals the ladder index of this player.
    eng::UserDefault::getInstance()->setBoolForKey("office_hot_1", true);
    deliver(Msg::UserResult, salaryResult("gold:100:1102:x,diamond:5:1103:x"));
    EXPECT_EQ(classic()->getmLeftDayGoodsBg()->getName(), "office_fenglu_bg2.png");
    EXPECT_FALSE(classic()->getmBtn_get()->isVisible());
    EXPECT_NE(classic()->getmDayBg()->getChildByName("office_fenglu_has_get"), nullptr);
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("office_hot_1", true));
    EXPECT_EQ(ZQDataManager::getInstance()->getOfficeListData().at(0)->getDayMagicStatus(), 1);
    CommDialog* dialog = nullptr;
    // This dialog hangs under the classic window and not under the scene, so topDialog() would not
    // find it.
    for (eng::Node* n : classic()->getChildren())
        if (auto* d = dynamic_cast<CommDialog*>(n)) dialog = d;
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(test::showsText(dialog, "gold x100"));
}

// The salary card lists each reward of the day and week bags by its count, from entries of four
// fields or more; an entry of fewer ends that bag's rows, the rows before it stay.
TEST_F(ClassicOffice, TheSalaryCardListsEachBagsRewardsUpToAShortEntry) {
    std::vector<officetest::Step> steps = ladder();
    // short:9 has two fields and ends the day's rows, so the count 7 behind it must not appear
    // although that entry is complete. The week's bag is read on its own and still gives its 5.
    steps[0].day = "1101:100:gold:1102|short:9|1101:7:card:1101:1";
    steps[0].week = "1103:5:diamond:1103";
    deliver(Msg::OfficeInfo, officetest::officeInfo(steps, 0, 0));
    ASSERT_NE(findClassic(), nullptr);
    eng::Node* card = test::found(classic()->getmDayBg(), "the current step's card");
    std::vector<std::string> counts;
    // The counts are recognised by the x at their start; other labels of the card are passed over.
    for (eng::Node* n : card->getChildren())
        if (auto* l = dynamic_cast<eng::Label*>(n); l && l->getString().rfind("x", 0) == 0) counts.push_back(l->getString());
    EXPECT_EQ(counts, std::vector<std::string>({"x100", "x5"})) << "the day's first reward, then the week's";
}

TEST_F(ClassicOffice, TheSalaryPageReadsNothingOutOfRange) {
    officetest::Step only;
    // The list holds the player's own step and nothing after it. The three stages then take away
    // the next record, the player's record and at last the whole list, and each time the page has
    // to leave out the card and not read past the list.
    only.grade = 1, only.half = 1;
    deliver(Msg::OfficeInfo, officetest::officeInfo({only}));
    ASSERT_NE(findClassic(), nullptr);
    EXPECT_EQ(classic()->getmWeekBg(), nullptr) << "no next record: the current card alone";
    UserData::getInstance()->setLevel(5);
    classic()->reflashFengLuView();
    EXPECT_EQ(classic()->getmDayBg(), nullptr) << "no record of the player's step";
    ZQDataManager::getInstance()->getOfficeListData().clear();
    classic()->reflashFengLuView();
    EXPECT_EQ(classic()->getmDayBg(), nullptr);
}

TEST_F(ClassicOffice, ANegativeCountOpensTheEmptySalaryPageWithoutReadingTheReplyTwice) {
    test::PayloadWriter statusesOnly;
    // The reply ends after the two statuses, so reading it a second time would run out of bytes
    // and leave a line in the log. A count of 0 opens no window, but -1 does, with an empty page.
    statusesOnly.writeShort(-1).writeChar(1).writeChar(0);
    deliver(Msg::OfficeInfo, statusesOnly);
    ASSERT_NE(findClassic(), nullptr);
    EXPECT_TRUE(classic()->getmFengLuBg()->isVisible()) << "the salary page is drawn";
    EXPECT_EQ(classic()->getmDayBg(), nullptr) << "with no step to show";
    EXPECT_EQ(logCount("cut short"), 0);
}

TEST_F(ClassicOffice, TheOfficeButtonOpensTheNewWindowAndOnlyAPushOpensTheClassicOne) {
    // Tag 15 is the office button of the lobby's bottom bar. It opens the new window and must not
    // bring up the classic one along with it.
    lobby->getpMainView()->getpBottomBar()->onTouchSpriteDepress(tagged(15));
    step();
    auto classics = [this]() {
        int n = 0;
        for (eng::Node* c : scene()->getChildren()) n += dynamic_cast<OfficeLayer*>(c) != nullptr;
        return n;
    };
    ASSERT_NE(findOffice(), nullptr) << "the lobby's office button";
    EXPECT_EQ(classics(), 0);
    test::PayloadWriter vip;
    vip.writeShort(0).writeShort(1).writeInt(1).writeString("v1");
    deliver(Msg::VipDesc, vip);
    EXPECT_EQ(classics(), 1) << "a pushed VIP description";
    ASSERT_NE(findClassic(), nullptr);
    EXPECT_EQ(classic()->mVipLevel1, 1);
}

// The cards are shown in pairs, so a request names the first entry and a length of 2, and an arrow
// moves by 2. The window does not hold the number within any range.
TEST_F(ClassicOffice, TabsAskForTheirPagesAndTheArrowsMoveByTwoUnbounded) {
    deliver(Msg::OfficeInfo, officetest::officeInfo(ladder()));
    ASSERT_NE(findClassic(), nullptr);
    classic()->onTouchSpritePree(classic()->getmTeQuan());
    EXPECT_TRUE(asked(73, 1, 2));
    classic()->onTouchSpritePree(classic()->getmVip());
    EXPECT_TRUE(asked(72, 2, 2));
    classic()->getPreviouTeQuanCallBack(nullptr);
    classic()->getPreviouTeQuanCallBack(nullptr);
    // The privilege page started at 1, and two steps back lead over -1 to -3. The VIP page counts
    // separately: it started at 2, and one step forward makes 4.
    EXPECT_TRUE(asked(73, -3, 2)) << "the server decides what a page below the first is";
    classic()->getNextVipCallBack(nullptr);
    EXPECT_TRUE(asked(72, 4, 2));

    test::PayloadWriter vip;
    vip.writeShort(0).writeShort(1).writeInt(1).writeString("v1");
    deliver(Msg::VipDesc, vip);
    EXPECT_EQ(classic()->mVipLevel1, 1);
    EXPECT_TRUE(classic()->getmVipBg()->isVisible());
    EXPECT_FALSE(test::found(classic()->getmVipBg()->getChildByName("next"), "the next arrow")->isVisible())
        << "one entry";
    const std::vector<CardText> texts = cardTexts(classic()->getmVipBg());
    ASSERT_EQ(texts.size(), 1u);
    // The size is that of the scroll area, not of the few letters in it.
    EXPECT_EQ(texts[0].text->getContentSize(), DS(366, 310)) << "a short text is laid out over the card's whole scroll area";

    clearRequests();
    classic()->onTouchSpritePree(classic()->getmRenWu());
    ASSERT_EQ(requestsOf(Msg::TaskListRequest).size(), 1u) << "no tasks below the top: they are asked for";
    classic()->onTouchSpritePree(classic()->getmFengLu());
    EXPECT_TRUE(requestsOf(Msg::OfficeInfoRequest).empty()) << "the list is there: the page is drawn";
    EXPECT_TRUE(classic()->getmFengLuBg()->isVisible());
}

TEST_F(ClassicOffice, EachVipCardsTextStandsByItsLowerLeftCornerInsideItsScrollArea) {
    deliver(Msg::OfficeInfo, officetest::officeInfo(ladder()));
    ASSERT_NE(findClassic(), nullptr);
    classic()->onTouchSpritePree(classic()->getmVip());
    std::string tall;
    // Forty lines in a large font are far higher than a card, so this text needs scrolling, while
    // the other card's single word does not.
    for (int i = 0; i < 40; ++i) tall += "[font size='36']line " + std::to_string(i) + "[/font][br][/br]";
    test::PayloadWriter vip;
    vip.writeShort(0).writeShort(2).writeInt(2).writeString("short").writeInt(3).writeString(tall);
    deliver(Msg::VipDesc, vip);
    const std::vector<CardText> texts = cardTexts(classic()->getmVipBg());
    ASSERT_EQ(texts.size(), 2u);
    for (size_t i = 0; i < texts.size(); ++i) {
        const eng::Rect box = texts[i].text->getBoundingBox();
        const eng::Size inner = texts[i].area->getInnerContainerSize();
        // The text is placed by its lower left corner, 8 to the right of the area's edge. That
        // shift is allowed for in the check of the right edge, and the upper edge must stay within
        // the inner height or the first lines could not be scrolled to.
        EXPECT_EQ(box.origin, eng::Vec2(8, 0)) << "card " << i;
        EXPECT_LE(box.getMaxX(), inner.width + 8) << "card " << i;
        EXPECT_LE(box.getMaxY(), inner.height) << "card " << i;
    }
    EXPECT_GT(texts[1].area->getInnerContainerSize().height, texts[0].area->getInnerContainerSize().height)
        << "the long text grows its area";
}

TEST_F(ClassicOffice, ANewerClassicWindowIsFedAndLeavingEmptiesTheOfficeList) {
    eng::UserDefault::getInstance()->setBoolForKey("first_officeLayer_key", true);
    deliver(Msg::OfficeInfo, officetest::officeInfo(ladder()));
    ASSERT_NE(findClassic(), nullptr);
    EXPECT_NE(scene()->getChildByName("OfficeInfoDialog"), nullptr) << "the first-entry tip";
    // Delivered again while the window is open: it has to be fed to that window and must not stack
    // a second one on top.
    deliver(Msg::OfficeInfo, officetest::officeInfo(ladder()));
    int classics = 0;
    for (eng::Node* n : scene()->getChildren()) classics += dynamic_cast<OfficeLayer*>(n) != nullptr;
    EXPECT_EQ(classics, 1) << "the open window reads the reply";
    // Set before closing because the sign-in request with code 65 is expected of a player who has
    // this flag.
    UserData::getInstance()->setpNewFlag(true);
    classic()->close(nullptr);
    step();
    EXPECT_TRUE(ZQDataManager::getInstance()->getOfficeListData().empty());
    ASSERT_FALSE(infos().empty());
    EXPECT_EQ(infos().back().code, 65) << "closing asks for the sign-in";
}

TEST_F(ClassicOffice, TheTaskPageAtTheTableHasNoUpgradeAndNoGoButtons) {
    GameTaskListCell open, done;
    done.status = 1;
    OfficeLayer* window = OfficeLayer::createWithData({open, done});
    // The cost of -2 is what marks the window as opened at the table. It has to be set before the
    // task tab is pressed, since the page is drawn by that press and leaves out the buttons
    // according to it.
    window->upgradeCost = -2;
    scene()->addChild(window, 1000, LobbyTag::Office);
    window->onTouchSpritePree(window->getmRenWu());
    ASSERT_EQ(window->getpRenWuListView()->getItemsCount(), 2u);
    EXPECT_EQ(window->getpRenWuListView()->getItem(0)->getChildByTag(OfficeLayer::kRowTagBase), nullptr);
    EXPECT_FALSE(
        test::found(window->getmRightBg()->getChildByTag(OfficeLayer::kUpgradeTag), "the upgrade button")->isVisible());
}

TEST_F(ClassicOffice, TaskRowsShowAGoButtonWhenOpenTheStampWhenFinishedAndNeitherOtherwise) {
    GameTaskListCell open, done, other;
    // Three rows for three statuses: 0 is open and has the button, 1 is finished and has the
    // stamp, and 2 has neither. Status 2 shares the name colour of a finished task, so the colour
    // tells open from not open and the stamp alone tells finished.
    done.status = 1, other.status = 2;
    OfficeLayer* window = OfficeLayer::createWithData({open, done, other});
    scene()->addChild(window, 200, LobbyTag::Office);
    window->onTouchSpritePree(window->getmRenWu());
    ASSERT_EQ(window->getpRenWuListView()->getItemsCount(), 3u);
    const struct {
        bool go, stamp;
        eng::Color4B name;
    } rows[] = {{true, false, eng::Color4B(120, 77, 54, 255)},
                {false, true, eng::Color4B(184, 103, 77, 255)},
                {false, false, eng::Color4B(184, 103, 77, 255)}};
    for (int i = 0; i < 3; ++i) {
        eng::Node* row = window->getpRenWuListView()->getItem(i);
        EXPECT_EQ(row->getChildByTag(OfficeLayer::kRowTagBase + i) != nullptr, rows[i].go) << "row " << i;
        EXPECT_EQ(row->getChildByName("office_finish.png") != nullptr, rows[i].stamp) << "row " << i;
        eng::Label* name = nullptr;
        // If a row has several labels directly under it, the last one is taken as the name. The
        // button's caption lies deeper and is not considered.
        for (eng::Node* n : row->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(n)) name = l;
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getTextColor(), rows[i].name) << "row " << i;
    }
}

}  // namespace
