// The rewards as the server sees them over the loopback connection: the new-items message, the
// reward pop-up it opens, the sign-in it leads to and the sign-in's award.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "View/WindowTags.h"
#include "Control/Data/UserData.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/FuncFoldMenuLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Reward/NewMagicLayer.h"
#include "View/Reward/SignInLayer.h"
#include "base/UserDefault.h"
#include "net/RewardsLobbyFixture.h"
#include "scene/RewardPayloads.h"
#include "support/FrameCodec.h"
#include "support/Found.h"
#include "support/Toasts.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"

namespace {

using namespace rewardtest;
using test::PayloadWriter;

// A row that carries kGold or kDiamond in its fourth field moves the held gold or diamonds. Rows
// with 0 there still appear in a pop-up but leave both balances alone.
constexpr int kGold = 10010998, kDiamond = 10010999, kHotPoint = 0x010145;

class RewardsLoopback : public RewardsLobbyFixture {
protected:
    // The balances expected in these tests start from here: 1200 gold and 20 diamonds. A reward of
    // 100 gold must then read "1300", and one of 3 diamonds "23".
    void SetUp() override {
        test::GameFixture::SetUp();
        enterLobby("1200", "20");
    }
    // Order and number are ignored: one equal request anywhere in the recorded list is enough.
    // Where an earlier equal request could stand in for the wanted one, call clearRequests()
    // first, and where a second request would be wrong, compare infos() as a whole.
    bool sent(const Info& wanted) {
        for (const Info& i : infos())
            if (i == wanted) return true;
        return false;
    }
    // Pop-ups are found by type among the scene's direct children, not by tag, because several can
    // be open under the same tag and a lookup by tag would return just one of them.
    std::vector<NewMagicLayer*> popups() {
        std::vector<NewMagicLayer*> out;
        for (eng::Node* c : scene()->getChildren())
            if (auto* p = dynamic_cast<NewMagicLayer*>(c)) out.push_back(p);
        return out;
    }
    // Null when no window is open, since a dynamic_cast of null gives null. Tests look the window
    // up again after each delivery that should open one, because an older pointer may belong to a
    // window already removed.
    SignInLayer* signIn() { return dynamic_cast<SignInLayer*>(scene()->getChildByTag(LobbyTag::SignIn)); }
    // The walk goes from the lobby to its main view, bottom bar, button 25 and then the dot, and
    // gives null at the first missing link below the lobby. It reads the lobby member, so a test
    // that builds a second lobby must assign it there or this will look at the old one.
    eng::Node* signDot() {
        BottomBarLayer* bar = lobby->getpMainView() ? lobby->getpMainView()->getpBottomBar() : nullptr;
        eng::Node* button = bar ? bar->getChildByTag(25) : nullptr;
        return button ? button->getChildByTag(BottomBarLayer::kRedDotTag) : nullptr;
    }
    static eng::Node* tagged(int tag) {
        eng::Node* n = eng::Node::create();
        n->setTag(tag);
        return n;
    }
};

TEST_F(RewardsLoopback, TheDailyGiftLeadsToTheSignInAndItsAward) {
    PayloadWriter hot;
    hot.writeShort(1).writeShort(4).writeString("");
    // Seeing the dot lit first is what gives the hidden dot after the award its meaning; a dot
    // that had not been shown would pass that last check as well.
    deliver(kHotPoint, hot);
    ASSERT_NE(signDot(), nullptr);
    EXPECT_TRUE(signDot()->isVisible()) << "the sign-in button shows its red dot";

    // One item goes in each of the two lists and both land in the same list view, hence two
    // entries. Just the first carries the gold id, so the balance goes from 1200 to 1300 and the
    // pack credits nothing.
    deliver(kNewItems, newItems(1114, {{"金币", 1, 100, kGold, "1101"}}, {{"礼包", 77, 1, 0, "1100"}}));
    ASSERT_EQ(popups().size(), 1u);
    NewMagicLayer* popup = popups()[0];
    EXPECT_EQ(popup->getTag(), LobbyTag::RewardPopup);
    EXPECT_EQ(popup->getLocalZOrder(), 199);
    EXPECT_EQ(popup->getListView()->getItemsCount(), 2u);
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "1300");
    EXPECT_TRUE(UserData::getInstance()->getpNewFlag());

    popup->close(nullptr);
    step();
    EXPECT_TRUE(popups().empty());
    EXPECT_TRUE(sent({86, 0, 0, ""})) << "the guild hall hint is still due";
    // Back in the lobby with new items held, the sign-in is asked for.
    lobby = LobbyScene::create();
    // The held-items flag lives in the UserData singleton, so it outlives the first lobby and is
    // still set when the second one comes up. That is what makes the new lobby send the sign-in
    // request checked next.
    runScene(lobby);
    step();
    EXPECT_TRUE(sent({65, 1001, 0, ""})) << "no milestones known yet: an empty flag code";

    // month(31, 5) gives 31 days with the first five signed, indexes 0 to 4, so the focus falls on
    // index 5. Five cells to a page make six full pages and a seventh for the last day. The
    // leading 2 yields a sign button; with 1, as in the make-up tests, the window offers the
    // make-up button instead.
    deliver(kSignInInfo, signInInfo(2, 3, 1, 20, 1, {3, 7}, month(31, 5)));
    SignInLayer* sign = signIn();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->getLocalZOrder(), 200);
    EXPECT_EQ(sign->getpListView()->getItemsCount(), 7u) << "31 days in pages of five";
    EXPECT_EQ(sign->getSignedCount(), 5);
    EXPECT_EQ(sign->getFocusIndex(), 5) << "today's slot";
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("SignFlagCode", ""), "FLAG");
    ASSERT_NE(sign->getpBg()->getChildByTag(SignInLayer::kFuncSignTag), nullptr);

    clearRequests();
    // The button node is handed straight to the window's handler, so this checks what a press
    // leads to and not whether a touch at some position would hit the button.
    sign->TouchSpriteBtnEvent(sign->getpBg()->getChildByTag(SignInLayer::kFuncSignTag));
    step();
    EXPECT_TRUE(sent({66, 1001, 0, ""}));

    // The third and fourth numbers of "1,20,4,6" are the continuous and the total days, so the run
    // reads 4 afterwards. The fourth argument of userResult is the number of days still to make
    // up: 1 here, which brings the make-up button in place of a finished state.
    deliver(kUserResult, userResult(31, 14, 1, 1, "1,20,4,6", "金币:100:1101:500,礼包:1:1100:0"));
    eng::Node* award = sign->getChildByTag(SignInLayer::kAwardFrameTag);
    ASSERT_NE(award, nullptr) << "the award frame shows the items";
    EXPECT_TRUE(test::showsText(award, "金币 X100"));
    EXPECT_TRUE(test::showsText(award, "礼包 X1"));
    // The size is asserted before the index is used, because reading past the end of a vector is
    // undefined and could bring the whole run down instead of failing one test.
    ASSERT_GT(UserData::getInstance()->signInDayVector.size(), 5u);
    EXPECT_EQ(UserData::getInstance()->signInDayVector[5].state, 1) << "the day is marked";
    EXPECT_EQ(sign->getSignedCount(), 6);
    EXPECT_EQ(sign->getContinuousDays(), 4);
    EXPECT_NE(sign->getpBg()->getChildByTag(SignInLayer::kFuncMakeUpTag), nullptr) << "a day left to make up";
    EXPECT_FALSE(signDot()->isVisible()) << "the red dot is gone";

    // Once milestones are known, the next request carries the stored code.
    clearRequests();
    // The window is taken away first and its pointer is not used again. The pop-up is built by
    // hand with empty lists, and closing it is what triggers the request. The milestones {3, 7}
    // from the sign-in message are held by now, so the stored code goes along, unlike in the first
    // request.
    sign->removeFromParent();
    if (NewMagicLayer* again = NewMagicLayer::create({}, 1001, {}, 0)) {
        scene()->addChild(again, 199, LobbyTag::RewardPopup);
        again->close(nullptr);
    }
    step();
    EXPECT_TRUE(sent({65, 1001, 0, "FLAG"}));
}

TEST_F(RewardsLoopback, TheSignInClosesByItsCloseButtonOrATapBothEndsOutsideItsBackground) {
    // The window is passed as an opener and a tag rather than as a pointer, since a pointer would
    // be left dangling as soon as one way out had closed the window.
    checkTheWaysOut([this] { deliver(kSignInInfo, signInInfo(2, 3, 1, 20, 1, {3, 7}, month(31, 5))); }, LobbyTag::SignIn);
}

TEST_F(RewardsLoopback, FiveMilestonesShowWhatTheContinuousDaysReached) {
    // Seven milestones are sent so that the limit of five can be seen. With a run of 3 days,
    // milestones 1 and 3 are reached and 5, 7 and 9 are not. The milestones 3 and 5 both carry the
    // state 3, but 3 is already reached, so the current mark appears on 5 alone.
    deliver(kSignInInfo, signInInfo(2, 3, 0, 0, 1, {1, 3, 5, 7, 9, 11, 13}, month(5, 1), "FLAG", {0, 3, 3, 0, 0, 0, 0}));
    SignInLayer* sign = signIn();
    ASSERT_NE(sign, nullptr);
    eng::Node* bg = sign->getpBg();
    EXPECT_EQ(bg->getChildByTag(SignInLayer::kMilestoneTag + 5), nullptr) << "five at most";
    struct Look {
        bool reached, current;
    } looks[] = {{true, false}, {true, false}, {false, true}, {false, false}, {false, false}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* node = dynamic_cast<eng::ui::ImageView*>(bg->getChildByTag(SignInLayer::kMilestoneTag + i));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getImageFile(), looks[i].reached ? "signinlayer_getit.png" : "signinlayer_notget.png");
        eng::ui::Button* bag = nullptr;
        bool claimedMark = false, currentMark = false;
        const eng::Vec2 middle(node->getContentSize().width * 0.5f, node->getContentSize().height * 0.5f);
        for (eng::Node* c : node->getChildren()) {
            if (auto* b = dynamic_cast<eng::ui::Button*>(c)) bag = b;
            // The bag is picked up before this filter, so its own order does not matter. Among the
            // visible children at order 2, one in the exact middle is the claimed mark and one
            // anywhere else is the current mark; a hidden mark counts as absent.
            if (c->getLocalZOrder() != 2 || !c->isVisible()) continue;
            claimedMark = claimedMark || c->getPosition() == middle;
            currentMark = currentMark || c->getPosition() != middle;
        }
        ASSERT_NE(bag, nullptr);
        EXPECT_EQ(bag->isBright(), !looks[i].reached) << "a reached bag is dimmed";
        EXPECT_EQ(claimedMark, looks[i].reached);
        EXPECT_EQ(currentMark, looks[i].current) << "the current mark only where not yet reached";
    }
}

TEST_F(RewardsLoopback, TheFoldMenuAsksTheSignInWithoutTheStoredCode) {
    // A milestone and a stored code are both put in place, the state in which closing a reward
    // pop-up sends "FLAG". An empty code in the request is therefore the menu's own choice and not
    // the result of having nothing to send.
    UserData::getInstance()->continuousArrVector.push_back(SignInContinuousStruct());
    eng::UserDefault::getInstance()->setStringForKey("SignFlagCode", "FLAG");
    test::addFrame("lb_top_menu_open.png", 120, 120);
    test::addFrame("lb_func_menu_daily.png", 120, 120);
    FuncFoldMenuLayer* menu = FuncFoldMenuLayer::create();
    ASSERT_NE(menu, nullptr);
    lobby->addChild(menu, 50);
    menu->onTouchSpriteDepress(test::found(menu->getChildByTag(FuncFoldMenuLayer::kDailyTag), "the daily button"));
    step();
    // Comparing the whole list, instead of calling sent(), also proves that the press made one
    // request and no more.
    EXPECT_EQ(infos(), (std::vector<Info>{{65, 1001, 0, ""}}));
}

TEST_F(RewardsLoopback, AMakeUpDayIsConfirmedAtItsCostAndChargedBelowIt) {
    struct Case {
        const char* diamonds;
        bool confirms;
    } cases[] = {{"20", true}, {"19", false}};
    // The cost is 20 in both rounds. With 20 diamonds the dialog opens, so having exactly the cost
    // is enough; with 19 no dialog appears and the quick charge is requested instead.
    for (const Case& c : cases) {
        UserData::getInstance()->setGameDiamond(c.diamonds);
        deliver(kSignInInfo, signInInfo(1, 3, 2, 20, 2, {}, month(10, 5)));
        SignInLayer* sign = signIn();
        ASSERT_NE(sign, nullptr);
        clearRequests();
        eng::Node* makeUp = sign->getpBg()->getChildByTag(SignInLayer::kFuncMakeUpTag);
        ASSERT_NE(makeUp, nullptr) << c.diamonds;
        sign->TouchSpriteBtnEvent(makeUp);
        step();
        if (c.confirms) {
            ASSERT_NE(sign->getBuqianDialog(), nullptr) << "make-up cards still compare the diamonds";
            EXPECT_TRUE(requestsOf(kChargeMenuRequest).empty());
            // Confirming must both send the make-up request and clear the window's dialog pointer,
            // which would otherwise refer to a dialog that is gone.
            sign->onBuQianDialogSure(nullptr);
            step();
            EXPECT_TRUE(sent({67, 1001, 0, ""}));
            EXPECT_EQ(sign->getBuqianDialog(), nullptr);
        } else {
            EXPECT_EQ(sign->getBuqianDialog(), nullptr);
            ASSERT_EQ(requestsOf(kChargeMenuRequest).size(), 1u);
            test::PayloadReader r = requestsOf(kChargeMenuRequest)[0].reader();
            // Reads without an expectation still move the reader forward. Leaving one out, or
            // changing its width, would shift the fields after it, and the cost at the end would
            // be read from the wrong bytes.
            r.readInt();
            EXPECT_EQ(r.readUnsignedChar(), 2);
            EXPECT_EQ(r.readInt(), 1);
            EXPECT_EQ(r.readUnsignedChar(), 4);
            r.readShort();
            r.readInt();
            EXPECT_EQ(r.readInt(), 3);
            EXPECT_EQ(r.readInt(), 20) << "the quick charge asks for the cost";
        }
        // The window has to go before the next round, or the lookup by tag could return this one
        // with its old state.
        sign->removeFromParent();
        step();
    }
}

// The award frame's title names the runs the result's second parameter gives, and a sign-in
// without a continuous run lengthens the held one by a day; the items stand evenly across it.
TEST_F(RewardsLoopback, TheAwardFrameTitleNamesTheRunsTheResultGives) {
    // The run is 3 before each result. A third number of 7 or 4 replaces it, while 0 or an empty
    // parameter adds the signed day, 3 + 1 = 4. A part whose number is 0 is left out of the title,
    // and with an empty parameter there is no title.
    struct Case {
        const char* param2;
        const char* title;
        int continuous;
    } cases[] = {
        {"1,20,7,6", "连续签到7天 累计签到6天", 7},
        {"1,20,4,0", "连续签到4天", 4},
        {"1,20,0,12", "累计签到12天", 4},
        {"", "", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param2);
        deliver(kSignInInfo, signInInfo(2, 3, 1, 20, 1, {}, month(10, 5)));
        SignInLayer* sign = test::found(signIn(), "the sign-in window");
        deliver(kUserResult, userResult(31, 14, 1, 1, c.param2, "a:1:1101:1,b:2:1101:2,c:3:1101:3"));
        auto* award = dynamic_cast<CommDialog*>(sign->getChildByTag(SignInLayer::kAwardFrameTag));
        ASSERT_NE(award, nullptr);
        eng::Sprite* bg = test::found(award->getpBg(), "the award frame's background");
        if (*c.title) {
            EXPECT_TRUE(test::showsText(bg, c.title));
        }
        // This catches what the check above cannot: a title that should not be there. When the
        // expected title is empty, a text mentioning a sign-in at all makes the comparison fail.
        for (const std::string& t : test::textsIn(bg)) {
            if (t.find("签到") != std::string::npos) {
                EXPECT_EQ(t, c.title) << "no other title";
            }
        }
        EXPECT_TRUE(test::showsText(bg, "恭喜获得以下奖励"));
        EXPECT_EQ(sign->getContinuousDays(), c.continuous);
        std::vector<float> xs;
        for (eng::Node* n : bg->getChildren())
            if (auto* holder = dynamic_cast<eng::ui::ImageView*>(n);
                holder && holder->getImageFile() == "res/Images/Common/CommomMagicBg.png")
                xs.push_back(holder->getPositionX());
        const float w = bg->getContentSize().width;
        ASSERT_EQ(xs.size(), 3u);
        // Three items divide the width into four equal parts, so they stand at 1/4, 2/4 and 3/4 of
        // it. The divisor is one more than the number of items.
        for (size_t k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(xs[k], w * float(k + 1) / 4.f) << k;
        EXPECT_TRUE(test::showsText(bg, "a X1") && test::showsText(bg, "b X2") && test::showsText(bg, "c X3"));
        sign->removeFromParent();
        step();
    }
}

// Each day cell's mark by its state: signed, today, the next slot to fill (tomorrow, unless it is
// the last), a double reward; a count below two reads as one.
TEST_F(RewardsLoopback, EachDayCellMarksItsState) {
    struct Row {
        Day day;
        const char* mark;
        const char* label;
    };
    // In the first month the second cell is the next to fill and has others after it, so it wears
    // the tomorrow mark; in the last month the same slot ends the list and falls back to yellow. A
    // state of 4, or a last value of 2, leaves the mark empty. Counts 0 and 1 both read "X1".
    const std::vector<std::vector<Row>> months = {
        {{{1, 0, "1101", 1, 1}, "signinlayer_getted.png", "gold X1"},
         {{2, 5, "1101", 2, 1}, "signinlayer_coretommrow.png", "gold X5"},
         {{2, 1, "1101", 3, 1}, "signinlayer_coreyellow.png", "gold X1"},
         {{2, 7, "1101", 4, 2}, "", "gold X7"},
         {{4, 7, "1101", 5, 1}, "", "gold X7"},
         {{2, 2, "1101", 6, 1}, "signinlayer_coreyellow.png", "gold X2"}},
        {{{1, 3, "1101", 1, 0}, "signinlayer_getted.png", "gold X3"},
         {{3, 3, "1101", 2, 1}, "signinlayer_coreblue.png", "gold X3"},
         {{2, 3, "1101", 3, 1}, "signinlayer_coreyellow.png", "gold X3"}},
        {{{1, 3, "1101", 1, 0}, "signinlayer_getted.png", "gold X3"},
         {{2, 3, "1101", 2, 1}, "signinlayer_coreyellow.png", "gold X3"}},
    };
    for (size_t m = 0; m < months.size(); ++m) {
        SCOPED_TRACE(m);
        std::vector<Day> days;
        for (const Row& r : months[m]) days.push_back(r.day);
        deliver(kSignInInfo, signInInfo(2, 3, 1, 20, 1, {}, days));
        SignInLayer* sign = test::found(signIn(), "the sign-in window");
        for (size_t i = 0; i < days.size(); ++i) {
            SCOPED_TRACE(i);
            // Cells are tagged by their place in the month and not within their page: index 5 is
            // on page 5 / 5 = 1 and keeps the tag 5.
            eng::Node* page = test::found(sign->getpListView()->getItem(ssize_t(i / 5)), "the page");
            eng::Node* cell = test::found(page->getChildByTag(int(i)), "the day cell");
            // The mark stays empty for a cell without an ImageView, which is how the rows
            // expecting no mark are met.
            std::string mark;
            bool todaySprite = false;
            for (eng::Node* c : cell->getChildren()) {
                if (auto* iv = dynamic_cast<eng::ui::ImageView*>(c)) mark = iv->getImageFile();
                if (auto* sp = dynamic_cast<eng::Sprite*>(c)) todaySprite = todaySprite || sp->getPictureName() == "signinlayer_today.png";
            }
            EXPECT_EQ(mark, months[m][i].mark);
            EXPECT_EQ(todaySprite, std::string(months[m][i].mark) == "signinlayer_coreblue.png");
            EXPECT_TRUE(test::showsText(cell, months[m][i].label)) << months[m][i].label;
        }
        sign->removeFromParent();
        step();
    }
}

// The calendar scrolls to the page of the focus cell, seven pages in all.
TEST_F(RewardsLoopback, TheCalendarScrollsToThePageOfTheFocusDay) {
    // Seven pages leave six steps between the first and the last, so a page is worth 100 / 6
    // percent. Day index 12 is on page 12 / 5 = 2 and gives 33.33; index 4 is still on page 0, and
    // index 30 is on page 6, the far end.
    const std::pair<int, float> rows[] = {{0, 0.f}, {4, 0.f}, {5, 16.666668f}, {12, 33.333336f}, {19, 50.f},
                                          {20, 66.66667f}, {29, 83.33333f}, {30, 100.f}};
    for (const auto& [today, percent] : rows) {
        SCOPED_TRACE(today);
        deliver(kSignInInfo, signInInfo(2, 3, 1, 20, 1, {}, month(31, today)));
        SignInLayer* sign = test::found(signIn(), "the sign-in window");
        EXPECT_EQ(sign->getFocusIndex(), today);
        stepSeconds(0.1f);
        EXPECT_NEAR(sign->getpListView()->getScrolledPercentHorizontal(), percent, 0.01f);
        sign->removeFromParent();
        step();
    }
}

TEST_F(RewardsLoopback, AMakeUpResultKeepsTheButtonWhileDaysAreLeft) {
    deliver(kSignInInfo, signInInfo(1, 3, 2, 20, 1, {}, month(10, 5)));
    SignInLayer* sign = signIn();
    ASSERT_NE(sign, nullptr);
    deliver(kUserResult, userResult(31, 15, 1, 1, "", "金币:100:1101:500"));
    EXPECT_NE(sign->getpBg()->getChildByTag(SignInLayer::kFuncMakeUpTag), nullptr);
    EXPECT_EQ(sign->getBuqianCost(), 0) << "no second parameter: no cost";
    EXPECT_EQ(sign->getContinuousDays(), 3) << "a make-up does not lengthen the run";
    // Nothing is left to make up now, so the signed button takes over. Five days were signed at
    // the start and two accepted results add one each, which makes 7. The doubled comma puts an
    // empty entry among the rewards, and the result must still be counted.
    deliver(kUserResult, userResult(31, 15, 1, 0, "1,20,0,12", "a:1:1101:1,,b:2:1101:2"));
    EXPECT_EQ(sign->getpBg()->getChildByTag(SignInLayer::kFuncMakeUpTag), nullptr);
    EXPECT_NE(sign->getpBg()->getChildByName("signedButton"), nullptr) << "the grey signed button";
    EXPECT_EQ(sign->getSignedCount(), 7);
    const std::vector<std::string> toasts = test::toastTexts();
    EXPECT_FALSE(toasts.empty());
    // A refused result leaves the window as it was.
    deliver(kUserResult, userResult(31, 15, 0, 5, "", "", "no"));
    EXPECT_EQ(sign->getSignedCount(), 7);
}

TEST_F(RewardsLoopback, NewItemsAreReadWholeWhateverTheirKind) {
    // The kind has no handling of its own, yet the message counts as routed and must be read to
    // its end, or the message after it would start in the middle of this one.
    deliver(kNewItems, newItems(1003, {{"金币", 1, 100, kGold, "1101"}}, {{"钻石", 2, 3, kDiamond, "1103"}}));
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "1200") << "an unhandled kind changes nothing";
    EXPECT_EQ(logCount("unrouted"), 0);

    // Both gold rows count, 1200 + 100 + 50 = 1350, and so does the second list, 20 + 3 = 23
    // diamonds.
    deliver(kNewItems, newItems(1001, {{"金币", 1, 100, kGold, "1101"}, {"金币", 1, 50, kGold, "1101"}},
                                {{"钻石", 2, 3, kDiamond, "1103"}}));
    ASSERT_EQ(popups().size(), 1u) << "the next message still parses";
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "1350");
    EXPECT_EQ(UserData::getInstance()->getGameDiamond(), "23");
    deliver(kNewItems, newItems(1001, {}, {}));
    EXPECT_EQ(popups().size(), 2u) << "a second pop-up stacks";

    deliver(kNewItems, newItems(1118, {{"金币", 1, 100, kGold, "1101"}}));
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "1350") << "gift-pack contents credit nothing";
    deliver(kNewItems, newItems(1117, {{"金币", 1, 7, kGold, "1101"}}));
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "1357") << "credited without the daily-task window";

    PayloadWriter cut;
    // The message breaks off after the short. Its kind is 1001, which opened a pop-up twice above,
    // even with empty lists, so the count staying at 2 is due to the missing rest.
    cut.writeInt(0).writeInt(1001).writeString("t").writeShort(3);
    deliver(kNewItems, cut);
    EXPECT_EQ(popups().size(), 2u) << "a cut message opens nothing";
}

TEST_F(RewardsLoopback, CurrencyToastsFollowTheListOrder) {
    // Toasts left from entering the lobby would upset both the count and the positions checked
    // below. The middle row has no currency id and so raises none, which leaves two toasts for
    // three rows.
    for (eng::Node* t : test::toastsOnScreen()) t->removeFromParent();
    deliver(kNewItems, newItems(1002, {{"钻石", 2, 3, kDiamond, "1103"}, {"卡", 9, 1, 0, "x"}, {"金币", 1, 500, kGold, "1101"}}));
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "1700");
    EXPECT_EQ(UserData::getInstance()->getGameDiamond(), "23");
    const std::vector<std::string> toasts = test::toastTexts();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_NE(toasts[0].find("3"), std::string::npos);
    EXPECT_NE(toasts[1].find("500"), std::string::npos);
}

TEST_F(RewardsLoopback, TheRewardPopupTakesTheSignInWindowsPlace) {
    deliver(kSignInInfo, signInInfo(2, 0, 0, 0, 1, {}, month(5, 0)));
    ASSERT_NE(signIn(), nullptr);
    // Cleared first, so that finding it true shows that the pop-up set it while pushing the
    // sign-in aside. An activity notice later relies on this flag to ask for the sign-in again.
    UserData::getInstance()->setpNoSingle(false);
    deliver(kNewItems, newItems(1115, {}, {}));
    EXPECT_EQ(signIn(), nullptr);
    EXPECT_TRUE(UserData::getInstance()->getpNoSingle());
    deliver(kSignInInfo, signInInfo(2, 0, 0, 0, 1, {}, month(5, 0)));
    EXPECT_EQ(signIn(), nullptr) << "dropped under the reward pop-up";
}

// The daily gift's row picks the badge its first list wears; the second list always wears the
// office badge. The badges are told apart by their sizes.
TEST_F(RewardsLoopback, EachDailyGiftKindWearsItsOwnBadge) {
    // The two frames get different sizes so that a badge's width tells which picture it shows.
    // They are registered before the first pop-up is built, since that is when the badges are
    // made.
    test::addFrame("NewMagicOfficeIcon.png", 61, 61);
    test::addFrame("NewMagicVipIcon.png", 47, 47);
    const float office = 61, vip = 47;
    struct Case {
        int kind;
        float firstBadge;
    } cases[] = {{1114, office}, {1115, vip}};
    for (const Case& c : cases) {
        deliver(kNewItems, newItems(c.kind, {{"金币", 1, 100, kGold, "1101"}}, {{"卡", 2, 1, 0, "1101"}}));
        ASSERT_EQ(popups().size(), 1u) << c.kind;
        NewMagicLayer* popup = popups()[0];
        eng::ui::ListView* row = popup->getListView();
        ASSERT_EQ(row->getItemsCount(), 2u) << c.kind;
        std::vector<float> badges;
        for (ssize_t i = 0; i < 2; ++i) {
            eng::Node* cell = row->getItem(i);
            ASSERT_FALSE(cell->getChildren().empty()) << c.kind;
            // The badge is reached by position: the last child of the cell's first child. Adding
            // another child after the badge would make this measure the wrong node.
            eng::Node* bg = cell->getChildren().front();
            ASSERT_FALSE(bg->getChildren().empty()) << c.kind;
            badges.push_back(bg->getChildren().back()->getContentSize().width);
        }
        EXPECT_EQ(badges, (std::vector<float>{c.firstBadge, office})) << c.kind;
        popup->removeFromParent();
    }
}

// A result of -1 means that no key repeats; a repeated kind would be returned instead.
TEST_F(RewardsLoopback, TheKindTableNamesEachKindOnce) { EXPECT_EQ(LobbyScene::newItemKinds().duplicateKey(), -1); }

}  // namespace
