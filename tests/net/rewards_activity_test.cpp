// The activity centre over the loopback connection: the list opens it, the first detail follows,
// claims and exchange codes go to the server and its results come back.
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Net/NetLog.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Reward/ActivityLayer.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "scene/RewardPayloads.h"
#include "scene/ShopPayloads.h"
#include "support/Found.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"
#include "support/SceneHelpers.h"
#include "support/Toasts.h"
#include "ui/EditBox.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"

namespace {

using namespace rewardtest;
using test::PayloadWriter;

// One activity request, with its fields in wire order: a byte, four integers and a text. Operation
// 1 asks for an activity's detail and 2 claims a task or sends a code.
struct Sent {
    int op, game, activity, task, fourth;
    std::string text;
};

// The tests play the server: they deliver a list, a detail or a result and read back what the
// activity centre sends. Gold, diamonds and the stored notice flag are shared state, so a test
// that depends on an amount sets it again before opening the window.
class RewardsActivity : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData* user = UserData::getInstance();
        user->setUserID(31);
        user->setGameGold("1000");
        user->setGameDiamond("60");
        // Collects the text of the network log, so a test can search it for bytes that must not
        // appear there.
        NetLog::setObserver([this](const std::string&, const std::string& text) { dumps += text + "\n"; });
        lobby = LobbyScene::create();
        runScene(lobby);
        // The lobby gets one step before the requests are cleared, so what it sends on starting is
        // not counted as a test's own.
        step();
        clearRequests();
    }
    // Null is a valid answer here. The tests that expect the centre to be closed ask through this
    // one, the others through centre().
    ActivityLayer* findCentre() { return dynamic_cast<ActivityLayer*>(scene()->getChildByTag(LobbyTag::Activities)); }
    ActivityLayer* centre() { return test::found(findCentre(), "the activities window"); }
    std::vector<Sent> sent() {
        std::vector<Sent> out;
        for (const test::ClientFrame& f : requestsOf(kActivityRequest)) {
            // The reader moves forward with each call, so these reads have to keep the order of
            // the fields on the wire.
            test::PayloadReader r = f.reader();
            Sent s;
            s.op = r.readUnsignedChar();
            s.game = r.readInt();
            s.activity = r.readInt();
            s.task = r.readInt();
            s.fourth = r.readInt();
            s.text = r.readString();
            out.push_back(s);
        }
        return out;
    }
    // The list of two activities, the first one's detail asked and answered.
    void open(const std::vector<Task>& tasks, int type = 2) {
        // An activity is its id, type, status and notice. Both start with a notice of 1, so
        // reading one still leaves the other, and with it the stored flag.
        deliver(kActivityList, activityList({{11, type, 1, 1}, {12, 1, 2, 1}}));
        ASSERT_NE(findCentre(), nullptr);
        // A failing ASSERT leaves the function it stands in, which is why this helper returns
        // nothing and why the conditions the next lines depend on are asserted.
        ASSERT_FALSE(sent().empty());
        EXPECT_EQ(sent().back().op, 1);
        EXPECT_EQ(sent().back().activity, 11) << "the first activity's detail is asked";
        deliver(kActivityDetail, activityDetail(11, type, tasks));
        ASSERT_NE(centre()->getCurDetail(), nullptr);
        // Drops the question for the first detail, so a test that has just opened the centre finds
        // sent() empty.
        clearRequests();
    }
    // The purchase dialog of a discounted task priced by `param`, opened by a tap on its row: its
    // confirm button, null without a dialog.
    eng::Node* openPurchase(const std::string& param) {
        // The price text reads new price, old price, currency, where 1 is diamonds, 2 is gold and
        // 3 is money. "60,100,1" is therefore 60 diamonds instead of 100.
        open({{101, 401, 1, 0, 0, 0, 1, param, {{"卡", 7, 1, 0, "7"}}}}, 4);
        // Row 0 is the header, so the first task is row 1.
        centre()->tapTaskRow(1);
        CommDialog* dialog = centre()->getActivityDialog();
        return dialog ? dialog->getpBg()->getChildByTag(0) : nullptr;
    }
    // The pictures of the visible sprites below root, in tree order.
    static std::vector<std::string> picturesIn(eng::Node* root) {
        std::vector<std::string> out;
        std::function<void(eng::Node*)> walk = [&](eng::Node* n) {
            // A hidden node ends the walk for its whole subtree. Its children may still be flagged
            // visible themselves, although nothing of them is drawn.
            if (!n->isVisible()) return;
            if (auto* sp = dynamic_cast<eng::Sprite*>(n)) out.push_back(sp->getPictureName());
            for (eng::Node* c : n->getChildren()) walk(c);
        };
        walk(root);
        return out;
    }
    // Whether the left list's row shows its red point.
    static bool dotShown(ActivityLayer* window, int row) {
        // The point is looked for by its picture among the visible ones, so a point that exists
        // but is hidden counts as not shown.
        eng::Node* item = test::found(window->getpActivityListView(), "the activity list")->getItem(row);
        const std::vector<std::string> pictures = picturesIn(test::found(item, "the activity row"));
        return std::find(pictures.begin(), pictures.end(), "CommonRedPointer.png") != pictures.end();
    }
    int dialogsShown() {
        int n = 0;
        // Looks at the scene's direct children only, where these dialogs are added. The comparison
        // adds 1 for a dialog and 0 for anything else.
        for (eng::Node* c : scene()->getChildren()) n += dynamic_cast<CommDialog*>(c) != nullptr;
        return n;
    }
    LobbyScene* lobby = nullptr;
    std::string dumps;
};

TEST_F(RewardsActivity, AClaimRunsFromTheListToItsResult) {
    // A task starts with its id, type and status. Task 101 has status 1 and can be claimed, while
    // 102 with status 0 is not done yet.
    open({{101, 201, 1, 0, 0, 0, 1, "", {{"金币", 1102, 500, 0, "1102"}}}, {102, 201, 0}});
    ActivityLayer* window = centre();
    EXPECT_EQ(window->getLocalZOrder(), 200);
    EXPECT_EQ(window->getpActivityTaskListView()->getItemsCount(), 3u) << "a header and two tasks";
    window->tapTaskRow(0);
    step();
    EXPECT_TRUE(sent().empty()) << "the header row does nothing";
    window->tapTaskRow(2);
    step();
    EXPECT_TRUE(sent().empty()) << "a task not yet done claims nothing";
    // The closing log line belongs to the claim path. Its absence here, after two taps that
    // claimed nothing, gives the later check its meaning.
    EXPECT_FALSE(consoleContains("rulo taskListItemClick end..."));
    window->tapTaskRow(1);
    step();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_TRUE(consoleContains("rulo taskListItemClick end...")) << "said after the claim";
    EXPECT_EQ(sent()[0].op, 2);
    EXPECT_EQ(sent()[0].activity, 11);
    EXPECT_EQ(sent()[0].task, 101);
    // The task's status is still 1 as no result has come, so the client sends the claim again and
    // does not block it.
    window->tapTaskRow(1);
    step();
    EXPECT_EQ(sent().size(), 2u) << "a second press is the server's to judge";

    // The result lists its items in its own order: id, name, count, family.
    deliver(kActivityResult, activityResult(11, 101, 1, {{"金币", 1102, 500, 10010998, "1102"}}));
    ASSERT_NE(window->getActivityDialog(), nullptr);
    EXPECT_TRUE(test::showsText(window->getActivityDialog(), "金币 x500"));
    // SetUp gave 1000 gold and the result grants 500. The result's item order differs from the
    // detail's, so a misread field would show up in this sum.
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "1500") << "gold granted by the dialog";
    // The result moves the task from 1, claimable, to 2, claimed, and raises its award count in
    // the detail the window holds.
    EXPECT_EQ(window->getCurDetail()->TaskStatus[0], 2);
    EXPECT_EQ(window->getCurDetail()->AwardCount[0], 1);
    ASSERT_FALSE(window->getActivityList().empty());
    EXPECT_EQ(window->getActivityList()[0]->Notice, 0) << "the claim clears the first activity's notice";
    // Activity 12 still has its notice of 1, so clearing activity 11's does not clear the flag
    // they share.
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("activity_notice", false)) << "the other still has one";

    // A result code of 0 is a refusal: its text is shown as a toast, and no items come with it.
    deliver(kActivityResult, activityResult(11, 101, 0, {}, "too late"));
    const std::vector<std::string> toasts = test::toastTexts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "too late"), toasts.end());
}

// The task list's header row stacks the time title, the time range and the description from its
// top down, all inside the row: the description hangs from the range's place.
TEST_F(RewardsActivity, TheHeaderRowStacksTheTimeAndTheDescriptionInsideItself) {
    open({{101, 201, 1, 0, 0, 0, 1, "", {{"金币", 1102, 500, 0, "1102"}}}});
    eng::ui::Widget* header = test::found(centre()->getpActivityTaskListView()->getItem(0), "the header row");
    eng::Label* range = nullptr;
    eng::Label* desc = nullptr;
    // The labels are told apart by their text: the delivered description reads "content", and the
    // time range is the one that contains the word for "to".
    for (eng::Node* n : header->getChildren())
        if (auto* l = dynamic_cast<eng::Label*>(n)) {
            if (l->getString() == "content") desc = l;
            if (l->getString().find("至") != std::string::npos) range = l;
        }
    ASSERT_NE(range, nullptr);
    ASSERT_NE(desc, nullptr);
    const eng::Rect d = desc->getBoundingBox(), r = range->getBoundingBox();
    EXPECT_NEAR(d.getMinX(), r.getMinX(), 0.01f) << "one left edge";
    // The description's upper edge is compared with the middle of the range label, since that
    // label is placed by its centre and the description hangs from the same height.
    EXPECT_NEAR(d.getMaxY(), r.getMidY(), 0.01f) << "the description hangs from the range's place";
    EXPECT_GE(d.getMinY(), -0.01f) << "inside the row, above the first task";
    EXPECT_LE(r.getMaxY(), header->getContentSize().height + 0.01f);
}

TEST_F(RewardsActivity, SelectingShowsTheCachedPageAndAsksAgain) {
    open({{101, 201, 1}});
    ActivityLayer* window = centre();
    // select() takes the row index, not the activity id: index 1 is activity 12.
    window->select(1);
    step();
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(sent().back().activity, 12);
    deliver(kActivityDetail, activityDetail(12, 1, {}));
    EXPECT_TRUE(window->getContentView()->isVisible()) << "a text page";
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("activity_notice", false)) << "the first is unread";
    window->select(0);
    // The default passed is true, so a false here must really have been stored.
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("activity_notice", true)) << "both notices read";
    EXPECT_EQ(window->getCurDetail()->ActivityID, 11) << "the cached detail shows at once";
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(sent().back().activity, 11);
    // A later detail of a cached activity is shown, and the cache keeps the first.
    deliver(kActivityDetail, activityDetail(11, 2, {{101, 201, 2}, {103, 201, 1}}));
    EXPECT_EQ(window->getCurDetail()->TaskID.size(), 2u);
    window->select(1);
    window->select(0);
    EXPECT_EQ(window->getCurDetail()->TaskID.size(), 1u);
    // The progress message is ignored and the next one still reads.
    deliver(kActivityUpdate, PayloadWriter().writeShort(1).writeInt(11).writeChar(1).writeShort(0));
    deliver(kActivityList, activityList({{21, 2, 1, 0}}));
    EXPECT_EQ(window->getActivityList().size(), 1u) << "a second list replaces the first";
}

// Selecting reads the chosen activity's notice of 1 and that alone: the other rows keep their red
// points, and a notice of another value stays shown.
TEST_F(RewardsActivity, SelectingHidesOnlyTheChosenRowsRedPointOfANoticeOfOne) {
    // The notices are 1, 2 and 1, so rows 0 and 2 can be read away while row 1 cannot.
    deliver(kActivityList, activityList({{11, 2, 1, 1}, {12, 1, 2, 2}, {13, 1, 2, 1}}));
    ActivityLayer* window = centre();
    // The steps build on each other. The first, -1, looks at the rows before any selection;
    // selecting 2 hides its point, selecting 1 changes nothing because its notice is 2, and
    // selecting 0 hides the first.
    struct Step {
        int select;
        bool dots[3];
    } steps[] = {{-1, {true, true, true}}, {2, {true, true, false}}, {1, {true, true, false}}, {0, {false, true, false}}};
    for (const Step& st : steps) {
        SCOPED_TRACE(st.select);
        if (st.select >= 0) window->select(st.select);
        for (int row = 0; row < 3; ++row) EXPECT_EQ(dotShown(window, row), st.dots[row]) << "row " << row;
    }
}

// The lobby's activity button shows its red dot and glow while the stored flag says some activity
// has a notice: a list of one activity clears them at once (its own row keeps its point), and an
// ended activity's notice shows no point in its row yet keeps the flag and the marks.
TEST_F(RewardsActivity, TheLobbyMarksFollowTheNoticesOfTheList) {
    // A case names the list, the row to select (-1 for none), the points expected row by row, and
    // whether the lobby's marks stay.
    struct Case {
        const char* what;
        std::vector<Activity> list;
        int select;
        std::vector<bool> dots;
        bool marks;
    } cases[] = {
        {"one activity", {{21, 2, 1, 1}}, -1, {true}, false},
        {"an ended activity's notice", {{11, 2, 3, 1}, {12, 1, 2, 0}}, 1, {false, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stored before the lobby is created, and a new lobby is made for each case, because the
        // button takes its first look from this flag.
        eng::UserDefault::getInstance()->setBoolForKey("activity_notice", true);
        lobby = LobbyScene::create();
        runScene(lobby);
        step();
        BottomBarLayer* bar = test::found(test::found(lobby->getpMainView(), "the main view")->getpBottomBar(), "the bottom bar");
        eng::Node* button = test::found(bar->getpActivityBtn(), "the activity button");
        eng::Node* dot = test::found(button->getChildByTag(BottomBarLayer::kRedDotTag), "the button's red dot");
        eng::Node* glow = test::found(button->getChildByTag(BottomBarLayer::kGlowTag), "the button's glow");
        // The marks have to be on at the start; otherwise finding them off later would prove
        // nothing.
        ASSERT_TRUE(dot->isVisible() && glow->isVisible());
        deliver(kActivityList, activityList(c.list));
        if (c.select >= 0) centre()->select(c.select);
        for (size_t row = 0; row < c.dots.size(); ++row) EXPECT_EQ(dotShown(centre(), int(row)), c.dots[row]) << "row " << row;
        // The default is the opposite of the expected value, so a missing key fails the check.
        EXPECT_EQ(eng::UserDefault::getInstance()->getBoolForKey("activity_notice", !c.marks), c.marks);
        EXPECT_EQ(dot->isVisible(), c.marks);
        EXPECT_EQ(glow->isVisible(), c.marks);
    }
}

// The rule button turns the task panel between the tasks and the rules, its caption saying where
// the next press goes; a new detail shows the tasks again.
// Each row of the left list shows its activity's type icon and status badge.
TEST_F(RewardsActivity, EachListRowShowsItsTypesIconAndItsStatusBadge) {
    // The table covers known values and ones outside the range. Types 7 and -1 fall back to the
    // icon of type 2, and statuses 4 and -1 to the badge of status 2.
    struct Row {
        int type, status;
        const char* icon;
        const char* badge;
    } rows[] = {
        {0, 0, "ActivityRefIcon.png", "ActivityStatusBeginSoon.png"},
        {1, 1, "ActivityTextIcon.png", "ActivityStatusNew.png"},
        {2, 2, "ActivitySiginIcon.png", "ActivityStatusBegining.png"},
        {3, 3, "ActivityDalmandIcon.png", "ActivityStatusEnd.png"},
        {4, 4, "ActivityZheIcon.png", "ActivityStatusBegining.png"},
        {5, -1, "ActivityIcon.png", "ActivityStatusBegining.png"},
        {6, 0, "ActivityExchangIcon.png", "ActivityStatusBeginSoon.png"},
        {7, 1, "ActivitySiginIcon.png", "ActivityStatusNew.png"},
        {-1, 3, "ActivitySiginIcon.png", "ActivityStatusEnd.png"},
    };
    std::vector<Activity> list;
    // Ids count up from 40, and the notice is 0 so that no red point adds a fourth picture to a
    // row.
    for (const Row& r : rows) list.push_back({int(list.size()) + 40, r.type, r.status, 0});
    deliver(kActivityList, activityList(list));
    eng::ui::ListView* view = test::found(centre()->getpActivityListView(), "the activity list");
    ASSERT_EQ(view->getItems().size(), list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        const std::vector<std::string> pictures = picturesIn(test::found(view->getItem(ssize_t(i)), "the row"));
        auto shows = [&](const char* name) { return std::find(pictures.begin(), pictures.end(), name) != pictures.end(); };
        EXPECT_TRUE(shows(rows[i].icon)) << rows[i].icon;
        EXPECT_TRUE(shows(rows[i].badge)) << rows[i].badge;
        // The exact count makes sure that no second icon or badge lies in the row beside the
        // expected ones.
        EXPECT_EQ(pictures.size(), 3u) << "its background, icon and badge";
    }
}

TEST_F(RewardsActivity, TheRuleButtonTurnsBetweenTheTasksAndTheRules) {
    open({{101, 201, 1}});
    ActivityLayer* window = centre();
    // The button is searched for afresh at each use, so a test does not hold a pointer to one that
    // has been replaced by a new detail.
    auto ruleButton = [&]() -> ZQTouchSprite* {
        eng::Node* bar = test::found(window->getpActivityTaskInfoBg(), "the task panel");
        // The lambda is kept in a std::function because it has to call itself. It returns the
        // first touch sprite in the panel, depth first.
        std::function<ZQTouchSprite*(eng::Node*)> find = [&](eng::Node* n) -> ZQTouchSprite* {
            if (auto* b = dynamic_cast<ZQTouchSprite*>(n)) return b;
            for (eng::Node* c : n->getChildren())
                if (ZQTouchSprite* b = find(c)) return b;
            return nullptr;
        };
        return test::found(find(bar), "the rule button");
    };
    // The expected state: whether the tasks show, with the rules as their opposite, and the
    // caption, which names the page the next press leads to.
    struct Look {
        bool tasks;
        const char* caption;
    };
    auto expectLook = [&](const Look& look) {
        EXPECT_EQ(window->getpActivityTaskListView()->isVisible(), look.tasks);
        EXPECT_EQ(window->getContentView()->isVisible(), !look.tasks);
        EXPECT_TRUE(test::showsText(ruleButton(), look.caption)) << look.caption;
    };
    expectLook({true, "活动规则"});
    EXPECT_TRUE(test::showsText(window->getContentView(), "rule")) << "the rules wait behind the tasks";
    const Look presses[] = {{false, "返回任务"}, {true, "活动规则"}, {false, "返回任务"}};
    for (const Look& look : presses) {
        // Time passes before each press, so that the presses are separate and not one quick
        // series.
        stepSeconds(0.4f);
        ZQTouchSprite* b = ruleButton();
        b->touchEvent(b, eng::ui::Widget::TouchEventType::ENDED);
        expectLook(look);
    }
    // The panel was left on the rules by the last press, so seeing the tasks now is the work of
    // the new detail.
    deliver(kActivityDetail, activityDetail(11, 2, {{101, 201, 1}}));
    expectLook({true, "活动规则"});
    stepSeconds(0.4f);
    ruleButton()->touchEvent(ruleButton(), eng::ui::Widget::TouchEventType::ENDED);
    expectLook({false, "返回任务"});
    // A detail of a type without a page leaves the panel as it was, yet its caption starts over.
    for (int type : {0, 9}) {
        SCOPED_TRACE(type);
        deliver(kActivityDetail, activityDetail(11, type, {}));
        expectLook({false, "活动规则"});
    }
}

// The price is 60, and the two cases stand on either side of the limit: with 60 the claim goes
// out, with 59 the shortage dialog takes its place.
TEST_F(RewardsActivity, ADiscountedPurchaseChecksTheDiamondsAtItsPrice) {
    struct Case {
        const char* diamonds;
        bool claims;
    } cases[] = {{"60", true}, {"59", false}};
    for (const Case& c : cases) {
        UserData::getInstance()->setGameDiamond(c.diamonds);
        eng::Node* confirm = openPurchase("60,100,1");
        ASSERT_NE(confirm, nullptr);
        ActivityLayer* window = centre();
        EXPECT_EQ(window->getPendingDiamondCost(), 60) << "set when the dialog opens";
        window->onDuihuanCallBack(confirm);
        step();
        EXPECT_EQ(sent().size(), c.claims ? 1u : 0u) << c.diamonds;
        EXPECT_EQ(window->getActivityDialog() != nullptr, !c.claims) << "short: the shortage dialog";
        if (c.claims) {
            deliver(kActivityResult, activityResult(11, 101, 1, {}));
            // The diamonds go down when the result arrives: 60 less the pending 60 is 0. The
            // pending cost is then cleared so that a later result cannot take it again.
            EXPECT_EQ(UserData::getInstance()->getGameDiamond(), "0") << "the price is taken once";
            EXPECT_EQ(window->getPendingDiamondCost(), 0);
        }
        // The window is taken away so that the next round opens its own, with no dialog or pending
        // price left over.
        window->removeFromParent();
        step();
    }
}

// The charge-menu requests sent since, as (menu, page): the charge centre's diamonds is (0, 1).
std::vector<std::pair<int, int>> chargeMenusAsked(const std::vector<test::ClientFrame>& frames) {
    std::vector<std::pair<int, int>> out;
    for (const test::ClientFrame& f : frames) {
        test::PayloadReader r = f.reader();
        r.readInt();
        // The menu is read into a variable first. Were both reads arguments of one call, the
        // language would not fix which happens first, and the fields could be swapped.
        const int menu = r.readUnsignedChar();
        out.emplace_back(menu, r.readInt());
    }
    return out;
}
// The two expectations the tests compare with: one request for the diamonds page, or none at all.
const std::vector<std::pair<int, int>> kChargeCentre = {{0, 1}}, kNoMenu;

// Every picture the node and the nodes below it show, sheet frames by their names.
void collectPictures(const eng::Node* node, std::vector<std::string>& out) {
    // Unlike picturesIn, this also reports hidden nodes, so a picture missing from its result is
    // not in the tree at all.
    if (auto* s = dynamic_cast<const eng::Sprite*>(node)) out.push_back(s->getPictureName());
    for (const eng::Node* c : node->getChildren()) collectPictures(c, out);
}

TEST_F(RewardsActivity, ATopUpTaskAsksForTheChargeCentreUntilItIsReachedThenClaims) {
    struct Case {
        int type, status;
        bool charge, claim;
    };
    // Types 301 and 302 behave alike. Status 0 leads to the charge centre, 1 claims, and 2,
    // already claimed, does neither.
    const Case cases[] = {{301, 0, true, false}, {301, 1, false, true}, {301, 2, false, false},
                          {302, 0, true, false}, {302, 1, false, true}, {302, 2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " status " << c.status);
        open({{101, c.type, c.status}});
        centre()->tapTaskRow(1);
        step();
        // Checked together with the claims below, so a tap that did both would fail in either kind
        // of case.
        EXPECT_EQ(chargeMenusAsked(requestsOf(kChargeMenuRequest)),
                  c.charge ? kChargeCentre : kNoMenu);
        EXPECT_EQ(sent().size(), c.claim ? 1u : 0u);
        if (c.claim) {
            EXPECT_EQ(sent()[0].op, 2);
            EXPECT_EQ(sent()[0].task, 101);
        }
        centre()->removeFromParent();
        step();
    }
    // The charge centre's menu then closes the activity centre and opens the charge centre.
    open({{101, 301, 0}});
    centre()->tapTaskRow(1);
    // The request alone leaves the activity centre open; it is this answer, for menu 0 and page 1,
    // that swaps the windows.
    deliver(Msg::ChargeMenu, shoptest::centreMenu(0, 1, "", {shoptest::CentreItem()}));
    EXPECT_EQ(findCentre(), nullptr);
    EXPECT_NE(scene()->getChildByTag(LobbyTag::ChargeCentre), nullptr);
}

TEST_F(RewardsActivity, AGoldPricedPurchaseShowsTheGoldMarkAndClaimsOnlyWhenTheGoldSuffices) {
    // Both pictures are registered, so the sprite for either currency could be built, and the
    // missing diamond below comes from the price's currency.
    for (const char* f : {"CommonGoldSmall.png", "CommonDiamondSmall.png"}) test::addFrame(f, 40, 40);
    struct Case {
        const char* gold;
        bool claims;
    } cases[] = {{"100", true}, {"99", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        UserData::getInstance()->setGameGold(c.gold);
        // With no diamonds at all, a check against the wrong currency would stop the case with 100
        // gold as well.
        UserData::getInstance()->setGameDiamond("0");
        eng::Node* confirm = openPurchase("100,300,2");
        ASSERT_NE(confirm, nullptr);
        ActivityLayer* window = centre();
        // A gold price is not kept as a pending cost, so the result of such a claim takes no
        // diamonds.
        EXPECT_EQ(window->getPendingDiamondCost(), 0) << "gold is no diamond cost";
        EXPECT_TRUE(test::showsText(confirm, "100")) << "the new price";
        std::vector<std::string> pictures;
        collectPictures(confirm, pictures);
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), "CommonGoldSmall.png"), pictures.end());
        EXPECT_EQ(std::find(pictures.begin(), pictures.end(), "CommonDiamondSmall.png"), pictures.end());
        EXPECT_EQ(dialogsShown(), 1);
        stepSeconds(0.35f);
        // A real tap is used here, so the dialog's own closing runs along with the callback, which
        // a direct call of the callback would leave out.
        ASSERT_TRUE(tapOn(confirm));
        EXPECT_EQ(sent().size(), c.claims ? 1u : 0u);
        // Being short of gold differs from being short of diamonds: the dialog just closes, and no
        // way to the charge centre is offered.
        EXPECT_EQ(dialogsShown(), 0) << "the dialog closes either way, no shortage dialog";
        EXPECT_TRUE(requestsOf(kChargeMenuRequest).empty());
        EXPECT_EQ(UserData::getInstance()->getGameDiamond(), "0");
        window->removeFromParent();
        step();
    }
}

TEST_F(RewardsActivity, TheShortageDialogsSureAsksForTheChargeCentreAndItsCancelOnlyCloses) {
    // One diamond below the price of 60, which is what leads to the shortage dialog in both cases.
    UserData::getInstance()->setGameDiamond("59");
    const struct {
        const char* button;
        bool charge;
    } cases[] = {{"确定", true}, {"取消", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        eng::Node* confirm = openPurchase("60,100,1");
        ASSERT_NE(confirm, nullptr);
        ActivityLayer* window = centre();
        window->onDuihuanCallBack(confirm);
        // The reference keeps the dialog alive after it leaves the scene, so that its parent can
        // still be read once the button has been pressed.
        eng::RefPtr<CommDialog> shortage(window->getActivityDialog());
        ASSERT_NE(shortage.get(), nullptr);
        EXPECT_EQ(shortage->getParent(), scene());
        EXPECT_EQ(dialogsShown(), 1) << "in place of the purchase dialog";
        EXPECT_TRUE(test::showsText(shortage->getpBg(), "钻石不足，是否前往充值？"));
        // The button is found by its caption among the dialog's children, so the test depends
        // neither on tags nor on the order in which the two were added.
        ZQTouchSprite* button = nullptr;
        for (eng::Node* n : shortage->getpBg()->getChildren())
            if (auto* b = dynamic_cast<ZQTouchSprite*>(n); b && test::showsText(b, c.button)) button = b;
        ASSERT_NE(button, nullptr);
        stepSeconds(0.35f);
        ASSERT_TRUE(tapOn(button));
        EXPECT_EQ(shortage->getParent(), nullptr) << "the dialog goes";
        EXPECT_EQ(dialogsShown(), 0);
        EXPECT_EQ(chargeMenusAsked(requestsOf(kChargeMenuRequest)),
                  c.charge ? kChargeCentre : kNoMenu);
        EXPECT_TRUE(sent().empty()) << "no claim";
        window->removeFromParent();
        step();
    }
}

TEST_F(RewardsActivity, AnExchangeCodeGoesOutUnloggedWithTheFirstTask) {
    // An activity of type 6 shows the code page. Its first task, 301, is the one the code is sent
    // for, although its status is 0 and it could not be claimed by a tap.
    open({{301, 0, 0}}, 6);
    ActivityLayer* window = centre();
    ASSERT_NE(window->getCodeBox(), nullptr);
    window->onDuiCallBack(nullptr);
    step();
    EXPECT_TRUE(sent().empty()) << "an empty code is refused";
    // The spaces are there to show that the text is neither trimmed nor split before it is sent.
    window->getCodeBox()->setText(" ZQ 7781 ");
    window->onDuiCallBack(nullptr);
    step();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].op, 2);
    EXPECT_EQ(sent()[0].task, 301);
    EXPECT_EQ(sent()[0].text, " ZQ 7781 ") << "sent as typed";
    // This proves that a frame was logged in masked form. Without it, the missing code in the next
    // check could just mean that nothing had been logged.
    EXPECT_NE(dumps.find("bytes masked"), std::string::npos);
    // The code is searched for without its outer spaces, so the check would find it whether or not
    // they had been written.
    EXPECT_EQ(dumps.find(test::hex(std::string("ZQ 7781"), "::")), std::string::npos);
    EXPECT_FALSE(consoleContains("ZQ 7781"));
}

TEST_F(RewardsActivity, AnEmptyCodeIsAskedForByAToastOfFiveSeconds) {
    open({{301, 0, 0}}, 6);
    ASSERT_NE(centre()->getCodeBox(), nullptr);
    centre()->onDuiCallBack(nullptr);
    // The watcher runs the frames itself, a sixtieth of a second at a time, and times each toast.
    // The tolerance of 0.05 seconds below is three such frames.
    const std::vector<test::ToastSeen> seen = test::watchToasts([this] { stepSeconds(1.0f / 60); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "请输入兑换码");
    EXPECT_NEAR(seen[0].seconds, 5.0f, 0.05f);
    EXPECT_TRUE(sent().empty());
}

TEST_F(RewardsActivity, TheCodePageWaitsForADetail) {
    // Only the list is delivered, not the detail, so the centre stands open with its question
    // unanswered.
    deliver(kActivityList, activityList({{11, 6, 1, 1}}));
    ActivityLayer* window = centre();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->hasDetail()) << "asked for, not yet answered";
    const size_t before = window->getContentView()->getInnerContainer()->getChildrenCount();
    // Called directly while there is no detail: it has to return without creating the code box or
    // adding a child, since the page takes its task from the detail.
    window->createDuiTaskContent();
    EXPECT_EQ(window->getCodeBox(), nullptr);
    EXPECT_EQ(window->getContentView()->getInnerContainer()->getChildrenCount(), before) << "nothing built";
    deliver(kActivityDetail, activityDetail(11, 6, {{301, 0, 0}}));
    EXPECT_NE(window->getCodeBox(), nullptr) << "the detail builds the page";
}

TEST_F(RewardsActivity, TheActivityListStandsInTheLeftPanel) {
    open({{101, 201, 1}});
    // The panel's centre: 440 units into the body (1646 wide, centred at 850) and halfway up it.
    const eng::Vec2 at = centre()->getpActivityListView()->getPosition();
    // The body's left edge is 850 - 1646 / 2 = 27, and 27 + 440 gives 467.
    EXPECT_NEAR(at.x, D(467), 0.01f);
    EXPECT_NEAR(at.y, D(409.155f), 0.01f);
}

TEST_F(RewardsActivity, AnEmptyListShowsItsNotice) {
    // An empty list still opens the centre, but there is no first activity to ask about, so no
    // request follows.
    deliver(kActivityList, activityList({}));
    ASSERT_NE(findCentre(), nullptr);
    EXPECT_NE(centre()->getpBg()->getChildByTag(ActivityLayer::kNoListTag), nullptr);
    EXPECT_TRUE(sent().empty());
    // Activity 99 is in no list. Its detail is delivered once with the window open and once after
    // it has gone, and must be survived both times.
    deliver(kActivityDetail, activityDetail(99, 2, {}));
    centre()->removeFromParent();
    step();
    deliver(kActivityDetail, activityDetail(99, 2, {}));
    EXPECT_EQ(findCentre(), nullptr) << "a detail opens nothing";
}

// The reward list of a task row: the list view drawn on the row's background.
eng::ui::ListView* rewardList(eng::Node* row) {
    // The list is two levels down: the row holds a background, and the background holds the list.
    // Returns null when there is none.
    for (eng::Node* c : test::found(row, "the task row")->getChildren())
        for (eng::Node* g : c->getChildren())
            if (auto* list = dynamic_cast<eng::ui::ListView*>(g)) return list;
    return nullptr;
}

// The cost holder of a task row: the one nine-slice on the row's background.
eng::Scale9Sprite* costHolder(eng::Node* row) {
    // Same depth as the reward list. A plain task has no such holder, so null is an expected
    // result here.
    for (eng::Node* c : test::found(row, "the task row")->getChildren())
        for (eng::Node* g : c->getChildren())
            if (auto* holder = dynamic_cast<eng::Scale9Sprite*>(g)) return holder;
    return nullptr;
}

TEST_F(RewardsActivity, AnExchangeTaskShowsItsCostApartFromItsRewards) {
    const std::vector<Item> three = {{"券", 3001, 5, 0, "3001"}, {"金币", 1102, 500, 0, "1102"}, {"卡", 7, 1, 0, "7"}};
    // The numbers after the status are the progress and its goal, then the times done and the
    // times allowed: task 101 has 2 of 5 of its cost and was exchanged 1 time of 3. Type 501
    // treats the first item as the cost; 502 gets the same items and treats all three as rewards.
    open({{101, 501, 0, 2, 5, 1, 3, "", three}, {102, 502, 0, 2, 5, 0, 1, "", three}}, 5);
    eng::ui::ListView* tasks = centre()->getpActivityTaskListView();

    eng::Node* exchange = tasks->getItem(1);
    EXPECT_TRUE(test::showsText(exchange, "task101 (1/3次)"));
    eng::Scale9Sprite* holder = costHolder(exchange);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getContentSize(), DS(126, 126));
    EXPECT_EQ(holder->getPosition(), DP(92, 90));
    EXPECT_TRUE(test::showsText(holder, "2/5")) << "what the player has of the cost";
    // The holder's sprite child is the cost's icon; the amounts are a label and fail the cast.
    eng::Node* costIcon = nullptr;
    for (eng::Node* c : holder->getChildren())
        if (dynamic_cast<eng::Sprite*>(c)) costIcon = c;
    ASSERT_NE(costIcon, nullptr);
    EXPECT_FLOAT_EQ(costIcon->getScale(), 0.5f);
    EXPECT_EQ(costIcon->getPosition(), eng::Vec2(holder->getContentSize().width * 0.5f, holder->getContentSize().height * 0.65f));
    eng::ui::ListView* rewards = rewardList(exchange);
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->getContentSize(), DS(326, 135));
    EXPECT_EQ(rewards->getPosition(), DP(409, 90));
    ASSERT_EQ(rewards->getItemsCount(), 2u) << "the cost is not a reward";
    // The second number of the name is the item's index in the task. It starts at 1 since the cost
    // has index 0, so a cell still points at the right item.
    EXPECT_EQ(rewards->getItem(0)->getName(), "0,1");
    EXPECT_EQ(rewards->getItem(1)->getName(), "0,2");

    eng::Node* plain = tasks->getItem(2);
    // A plain task shows its progress, 2 of 5, in the title, where the exchange shows how often it
    // was done.
    EXPECT_TRUE(test::showsText(plain, "task102 (2/5)"));
    EXPECT_EQ(costHolder(plain), nullptr);
    ASSERT_NE(rewardList(plain), nullptr);
    EXPECT_EQ(rewardList(plain)->getContentSize(), DS(550, 160));
    EXPECT_EQ(rewardList(plain)->getPosition(), DP(295, 90));
    EXPECT_EQ(rewardList(plain)->getItemsCount(), 3u);
}

TEST_F(RewardsActivity, AMoneyPriceMarksTheNewPriceInADarkerBrown) {
    // The price reads 6 now, 10 before, in currency 3, which is money and puts a unit mark behind
    // both numbers.
    open({{101, 401, 0, 0, 0, 0, 1, "6,10,3", {{"卡", 7, 1, 0, "7"}}}}, 4);
    eng::Node* row = centre()->getpActivityTaskListView()->getItem(1);
    ASSERT_NE(row, nullptr);
    struct Mark {
        float y;
        eng::Color4B colour;
    };
    std::vector<Mark> marks;
    for (eng::Node* c : row->getChildren())
        for (eng::Node* g : c->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(g))
                if (l->getString() == "元") marks.push_back({l->getPositionY(), l->getTextColor()});
    ASSERT_EQ(marks.size(), 2u) << "after the old and the new price";
    // Sorted from top to bottom, because the old price stands above the new one and the order of
    // the children should not matter.
    std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.y > b.y; });
    EXPECT_EQ(marks[0].colour, eng::Color4B(178, 104, 59, 255)) << "the old price";
    EXPECT_EQ(marks[1].colour, eng::Color4B(135, 64, 42, 255)) << "the new price";
}

TEST_F(RewardsActivity, ATouchedRewardShowsItsInformationUntilTheFingerLifts) {
    // Gives the pop-up's background a known size.
    test::addFrame("ActivityMagicInfoBg.png", 460, 220);
    open({{101, 201, 0, 0, 0, 0, 1, "", {{"金币", 1102, 500, 10010998, "1102"}, {"礼包", 2001, 1, 0, "1100"}}}});
    stepSeconds(1.0f);
    eng::ui::ListView* rewards = rewardList(centre()->getpActivityTaskListView()->getItem(1));
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->getItemsCount(), 2u);
    // Both centres are taken before any touch, while the list is at rest, and serve for all the
    // touches that follow.
    const eng::Vec2 gold = test::worldCenter(rewards->getItem(0)), bag = test::worldCenter(rewards->getItem(1));
    test::touchDown(gold);
    eng::Node* tip = scene()->getChildByTag(ActivityLayer::kRowTipTag);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getLocalZOrder(), 1000);
    EXPECT_TRUE(test::showsText(tip, "d")) << "the item's description";
    EXPECT_FLOAT_EQ(tip->getPositionX(), gold.x) << "centred over the item";
    EXPECT_GT(tip->getPositionY(), gold.y) << "above it";
    test::touchUp(gold);
    EXPECT_EQ(scene()->getChildByTag(ActivityLayer::kRowTipTag), nullptr) << "gone when the finger lifts";

    // A gift bag is described by the server: asked for, and the pop-up shown goes.
    clearRequests();
    test::touchDown(gold);
    // A second finger goes down on the bag while the first still holds the gold. The pop-up
    // therefore vanishes because of the bag, not because a finger lifted.
    test::touchDown(bag, 1);
    step();
    EXPECT_EQ(scene()->getChildByTag(ActivityLayer::kRowTipTag), nullptr);
    ASSERT_EQ(requestsOf(kRequestInfo).size(), 1u);
    // Question 78 carries the item's id, 2001.
    EXPECT_EQ(info(requestsOf(kRequestInfo)[0]), (Info{78, 2001, 0, ""}));
    test::touchUp(bag, 1);
    test::touchUp(gold);

    // Scrolling the row's rewards takes the pop-up away.
    test::touchDown(gold);
    ASSERT_NE(scene()->getChildByTag(ActivityLayer::kRowTipTag), nullptr);
    test::touchMove(gold + eng::Vec2(60, 0));
    test::touchMove(gold + eng::Vec2(120, 0));
    // The finger is still down at this point, so it is the scrolling that removed the pop-up.
    EXPECT_EQ(scene()->getChildByTag(ActivityLayer::kRowTipTag), nullptr);
    test::touchUp(gold + eng::Vec2(120, 0));
}

// The result dialog's item list is as wide as its items need, the empty one as two.
TEST_F(RewardsActivity, TheResultDialogsListWidensWithItsItems) {
    open({{101, 201, 1}});
    // Item counts with the expected widths in design units. Nothing is as wide as two items, 588,
    // and from four items on the width stays at 953, where the list scrolls instead of growing.
    const std::pair<size_t, float> rows[] = {{0, 588}, {1, 260}, {2, 588}, {3, 832}, {4, 953}, {5, 953}};
    for (const auto& [count, width] : rows) {
        SCOPED_TRACE(count);
        std::vector<Item> items;
        for (size_t k = 0; k < count; ++k) items.push_back({"金币", 1102, 1, 10010998, "1102"});
        // Each result replaces the dialog before it, so the dialog is fetched again in every
        // round.
        deliver(kActivityResult, activityResult(11, 101, 1, items));
        CommDialog* dialog = test::found(centre()->getActivityDialog(), "the result dialog");
        auto* list = dynamic_cast<eng::ui::ListView*>(dialog->getpBg()->getChildByName("dialogItems"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getItems().size(), count);
        EXPECT_FLOAT_EQ(list->getContentSize().width, VisibleRect::getSinglePointByDesign(width));
    }
}

TEST_F(RewardsActivity, EveryItemOfADialogShowsItsOwnInformation) {
    open({{101, 201, 1}});
    // The same two items as in the task row test, gold and a gift bag, so the two kinds of pop-up
    // can be compared.
    deliver(kActivityResult, activityResult(11, 101, 1, {{"金币", 1102, 500, 10010998, "1102"}, {"礼包", 2001, 1, 0, "1100"}}));
    stepSeconds(1.0f);
    CommDialog* dialog = centre()->getActivityDialog();
    ASSERT_NE(dialog, nullptr);
    auto* list = dynamic_cast<eng::ui::ListView*>(dialog->getpBg()->getChildByName("dialogItems"));
    ASSERT_NE(list, nullptr);
    clearRequests();
    for (int k = 0; k < 2; ++k) {
        const eng::Vec2 at = test::worldCenter(list->getItem(k));
        test::touchDown(at);
        // A dialog's pop-up has its own tag and the order 2000, above the 1000 of the row's, so
        // the two do not replace each other.
        eng::Node* tip = scene()->getChildByTag(ActivityLayer::kDialogTipTag);
        ASSERT_NE(tip, nullptr) << k;
        EXPECT_EQ(tip->getLocalZOrder(), 2000);
        EXPECT_EQ(scene()->getChildByTag(ActivityLayer::kRowTipTag), nullptr);
        test::touchUp(at);
        EXPECT_EQ(scene()->getChildByTag(ActivityLayer::kDialogTipTag), nullptr) << k;
    }
    // The task row asks the server with question 78 for this same item, whereas the dialog makes
    // do with what the result delivered.
    EXPECT_TRUE(requestsOf(kRequestInfo).empty()) << "the gift bag asks nothing in a dialog";
    const eng::Vec2 first = test::worldCenter(list->getItem(0));
    test::touchDown(first);
    // Moved in two parts, as a drag would arrive, and checked before the finger lifts.
    test::touchMove(first + eng::Vec2(60, 0));
    test::touchMove(first + eng::Vec2(120, 0));
    EXPECT_EQ(scene()->getChildByTag(ActivityLayer::kDialogTipTag), nullptr) << "a scroll takes it away";
    test::touchUp(first + eng::Vec2(120, 0));
}

}  // namespace
