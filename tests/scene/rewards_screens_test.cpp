// The reward windows as the player sees them: their main elements drawn, on screen, and apart where
// they must not cover one another.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "View/WindowTags.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/TeQuanCardData.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "OfficePayloads.h"
#include "RewardPayloads.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Reward/ActivityLayer.h"
#include "View/Reward/BackpackLayer.h"
#include "View/Reward/NewMagicLayer.h"
#include "View/Reward/SignInLayer.h"
#include "View/Reward/TequanLayer.h"
#include "View/Reward/TurnplateLayer.h"
#include "View/Reward/VipLayer.h"
#include "base/Director.h"
#include "renderer/CairoRenderer.h"
#include "renderer/Texture2D.h"
#include "support/DrawnLayout.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "support/SceneHelpers.h"
#include "ui/ListView.h"

namespace {

using namespace rewardtest;

// The privilege cards in the walk over every screen, all three claimed today: a press of a card
// then shows a toast, where a card to buy would wait for its price over every touch.
const bool kRewardRows = test::addScreenWindow(
    {"TequanLayer",
     [] {
         // The card list sits in the shared UserData instance, so it is emptied first: otherwise
         // each opening of this row would add three more cards to those already there.
         UserData* user = UserData::getInstance();
         user->teQuanCardVector.clear();
         for (int kind = 1; kind <= 3; ++kind) {
             TeQuanCardData* card = eng::createAutoreleased<TeQuanCardData>();
             card->setCardType(kind);
             card->setStatus(3);
             user->teQuanCardVector.pushBack(card);
         }
         TequanLayer* cards = TequanLayer::create(0);
         cards->reflashData();
         // The window has to be on the running scene before it is returned, since the walk then
         // looks at it there and takes its background through the second function.
         eng::Director::getInstance()->getRunningScene()->addChild(cards, 200, 4242);
         return static_cast<eng::Node*>(cards);
     },
     [](eng::Node* n) -> eng::Node* { return test::found(dynamic_cast<ZQFrameBase*>(n), "the ZQFrameBase")->getpBg(); }, true, true});

// Each test starts from a running lobby, delivers a reply or opens a window itself, finds the
// window by its tag or among the scene's children, and then checks the picture that was really
// rendered. The art has made-up pictures of fixed sizes, so the layout checks do not depend on the
// game's real images.
class RewardsScreens : public test::GameFixture {
protected:
    // The order matters: the base fixture comes first, then the user's data and the art, and the
    // lobby last, so that everything the lobby and its windows may look up is already in place
    // when they are built.
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData::getInstance()->setUserID(31);
        UserData::getInstance()->setGameGold("5000");
        writeArt("res/Images/Common/CommonNeBg.png", 1900, 820);
        writeArt("res/Images/Common/CommonNewMagicBg.png", 1920, 627);
        writeArt("res/Images/Common/CommonNewTitle.png", 600, 120);
        writeArt("res/Images/Common/CommonDialogBg.png", 1255, 715);
        writeArt("res/Images/character/item/1101.png", 150, 150);
        // Each entry is a frame name with its width and height in pixels. A test that needs
        // another frame, or another size for one of these, registers it itself before it opens its
        // window.
        const std::vector<std::pair<const char*, std::pair<float, float>>> frames = {
            {"Common2Button0.png", {300, 100}},     {"Common2Close.png", {90, 90}},
            {"Common2Help.png", {80, 80}},          {"NewMagicItemBg.png", {220, 225}},
            {"NewMagicTitle.png", {700, 150}},      {"NewMagicVipIcon.png", {60, 60}},
            {"NewMagicOfficeIcon.png", {60, 60}},   {"signinTilteBag.png", {600, 100}},
            {"signinlayer_daybg.png", {241, 176}},  {"signinlayer_notget.png", {120, 120}},
            {"ActivityListItemBgNormal.png", {645, 180}}, {"ActivityListItemBgSelect.png", {645, 180}},
            {"ActivityTaskBg.png", {955, 725}},     {"ActivityTaskTitleBg.png", {900, 80}},
            {"ActivityTaskItemBg.png", {900, 220}}, {"ActivityRoleBtn.png", {160, 60}},
            {"backpack_itembg1.png", {240, 210}},   {"backpack_itembg2.png", {240, 210}},
            {"turnBg.png", {900, 900}},             {"turnStart.png", {200, 300}},
            {"turnAwardBg.png", {1000, 600}},       {"turnAwardCell.png", {940, 77}},
            {"goldTurnUnSel.png", {250, 90}},       {"dimondTurnUnSel.png", {250, 90}},
            {"paperTurnUnSel.png", {250, 90}},      {"vip_bottom_bg.png", {1600, 420}},
            {"vip_pro_bg.png", {1800, 220}},        {"vip_arrow.png", {80, 120}},
            {"vip_item_bg.png", {282, 272}},        {"vip_seek_bg.png", {700, 48}},
            {"NewMagicBtn.png", {260, 90}},
        };
        for (const auto& f : frames) test::addFrame(f.first, f.second.first, f.second.second);
        lobby = LobbyScene::create();
        runScene(lobby);
        step();
    }
    // Renders the running scene and checks the elements.
    void expectDrawn(const std::vector<test::DrawnLayout::Element>& shown,
                     const std::vector<test::DrawnLayout::Element>& apart) {
        // Half a second of game time runs first, so that the picture shows the window after it has
        // had time to settle and not in its first frame.
        stepSeconds(0.5f);
        // A failed ASSERT here leaves only this helper, not the test that called it, so code after
        // the call still runs and must not count on a finished render.
        ASSERT_TRUE(renderer.renderScene(1920, 1080));
        // The layout is built from what the renderer recorded, so it must come after renderScene,
        // and its size must be the 1920 by 1080 of that render.
        test::DrawnLayout drawn(renderer, eng::Size(1920, 1080));
        drawn.expectOnScreen(shown);
        drawn.expectApart(apart);
    }
    // This holds whatever was rendered last, so it is of use only after expectDrawn or a direct
    // renderScene in the same test.
    const eng::CairoRenderer& lastRender() const { return renderer; }
    // The activity centre opened on one activity of the type with its one task.
    ActivityLayer* openCentre(int type, const Task& task) {
        // Both messages carry activity id 11, which ties the detail to the one listed activity.
        // The detail is sent only if the list opened the window; otherwise null is returned, so
        // callers assert on the result before using it.
        deliver(kActivityList, activityList({{11, type, 1, 1}}));
        auto* centre = dynamic_cast<ActivityLayer*>(scene()->getChildByTag(LobbyTag::Activities));
        if (centre) deliver(kActivityDetail, activityDetail(11, type, {task}));
        return centre;
    }
    LobbyScene* lobby = nullptr;
    // Kept as a member so that the record of the last render outlives expectDrawn and a test can
    // make further checks on the same picture.
    eng::CairoRenderer renderer;
};

// The first node of the kind that a task row draws on its background.
template <class T>
T* onRowBackground(eng::Node* row) {
    // The search goes exactly two levels down: a T that is a direct child of the row is passed
    // over, and so is anything deeper. The first match in child order wins, so a second T on the
    // background is not reached. The row itself must not be null.
    for (eng::Node* c : row->getChildren())
        for (eng::Node* g : c->getChildren())
            if (auto* found = dynamic_cast<T*>(g)) return found;
    return nullptr;
}

TEST_F(RewardsScreens, TheDailyGiftPopupShowsItsRowAndButton) {
    deliver(kNewItems, newItems(1114, {{"金币", 1, 100, 10010998, "1101"}}, {{"卡", 2, 1, 0, "1101"}}));
    auto* popup = dynamic_cast<NewMagicLayer*>(scene()->getChildByTag(LobbyTag::RewardPopup));
    ASSERT_NE(popup, nullptr);
    eng::ui::ListView* row = popup->getListView();
    // The same three elements are passed twice: the first list asks that each is drawn on screen,
    // the second that none covers another.
    expectDrawn({{row->getItem(0), "the first gift"}, {row->getItem(1), "the second gift"},
                 {popup->getChildByTag(1002), "the quick-play button"}},
                {{row->getItem(0), "the first gift"}, {row->getItem(1), "the second gift"},
                 {popup->getChildByTag(1002), "the quick-play button"}});
}

TEST_F(RewardsScreens, TheSignInCalendarShowsItsDaysMilestonesAndButton) {
    deliver(kSignInInfo, signInInfo(2, 3, 1, 20, 1, {3, 7}, month(12, 3)));
    auto* sign = dynamic_cast<SignInLayer*>(scene()->getChildByTag(LobbyTag::SignIn));
    ASSERT_NE(sign, nullptr);
    // The days are children of this list page, while the milestones and the button hang on the
    // window's background, so the two groups are looked up through different parents.
    eng::Node* page = sign->getpListView()->getItem(0);
    ASSERT_NE(page, nullptr) << "item 0 of the list";
    eng::Node* bg = sign->getpBg();
    // Day tags count from 0, so day 1 has tag 0 and day 5 has tag 4.
    expectDrawn({{page->getChildByTag(0), "day 1"}, {page->getChildByTag(4), "day 5"},
                 {bg->getChildByTag(SignInLayer::kMilestoneTag), "the first milestone"},
                 {bg->getChildByTag(SignInLayer::kFuncSignTag), "the sign-in button"}},
                {{page->getChildByTag(0), "day 1"}, {page->getChildByTag(1), "day 2"},
                 {bg->getChildByTag(SignInLayer::kFuncSignTag), "the sign-in button"}});
    // The milestone is held against the whole calendar page here, not against single days. It
    // reads the render that expectDrawn has just made, so it has to stay after that call.
    EXPECT_TRUE(test::DrawnLayout(lastRender(), eng::Size(1920, 1080)).apart(bg->getChildByTag(SignInLayer::kMilestoneTag), page, "the milestones and the calendar"));
}

TEST_F(RewardsScreens, TheActivityCentreShowsItsListAndTasksApart) {
    deliver(kActivityList, activityList({{11, 2, 1, 1}, {12, 1, 2, 0}}));
    auto* centre = dynamic_cast<ActivityLayer*>(scene()->getChildByTag(LobbyTag::Activities));
    ASSERT_NE(centre, nullptr);
    deliver(kActivityDetail, activityDetail(11, 2, {{101, 201, 1, 0, 0, 0, 1, "", {{"金币", 1102, 5, 0, "1101"}}}}));
    eng::Node* first = centre->getpActivityListView()->getItem(0);
    // The task's row is item 1 of the task list, not item 0; the other activity tests in this
    // fixture count the same way.
    eng::Node* task = centre->getpActivityTaskListView()->getItem(1);
    expectDrawn({{first, "the first activity"}, {centre->getpActivityListView()->getItem(1), "the second activity"},
                 {task, "the task row"}},
                {{first, "the first activity"}, {centre->getpActivityListView()->getItem(1), "the second activity"},
                 {task, "the task row"}});
}

TEST_F(RewardsScreens, TheTaskPanelPictureIsStretchedOverThePanel) {
    // The picture is registered at 600 by 400 in place of the 955 by 725 from SetUp, and before
    // the window is built. At the panel's own size the test would pass even if nothing were
    // stretched.
    test::addFrame("ActivityTaskBg.png", 600, 400);
    deliver(kActivityList, activityList({{11, 2, 1, 1}}));
    auto* centre = dynamic_cast<ActivityLayer*>(scene()->getChildByTag(LobbyTag::Activities));
    ASSERT_NE(centre, nullptr);
    eng::Node* panel = centre->getpActivityTaskInfoBg();
    stepSeconds(0.5f);
    ASSERT_TRUE(renderer.renderScene(1920, 1080));
    // The panel's corners are turned into world positions, so the expected size includes whatever
    // scale its parents apply and can be compared with the drawn box.
    const eng::Vec2 from = panel->convertToWorldSpace(eng::Vec2::ZERO);
    const eng::Vec2 to = panel->convertToWorldSpace(eng::Vec2(DS(955, 725).width, DS(955, 725).height));
    // Without this flag the test would pass when the panel draws nothing, because the loop would
    // then find no box to compare.
    bool drawn = false;
    for (const eng::CairoRenderer::Drawn& d : renderer.getDrawn())
        if (d.node == panel) {
            drawn = true;
            EXPECT_NEAR(d.box.size.width, to.x - from.x, 1.0f);
            EXPECT_NEAR(d.box.size.height, to.y - from.y, 1.0f);
        }
    EXPECT_TRUE(drawn) << "the panel draws its own picture";
}

TEST_F(RewardsScreens, AnExchangeRowShowsItsCostBesideItsRewards) {
    test::addFrame("ActivityTaskExchangDeng.png", 60, 60);
    ActivityLayer* centre = openCentre(5, {101, 501, 1, 5, 5, 0, 3, "", {{"券", 3001, 5, 0, "1101"}, {"金币", 1102, 500, 0, "1101"}}});
    ASSERT_NE(centre, nullptr);
    eng::Node* row = centre->getpActivityTaskListView()->getItem(1);
    ASSERT_NE(row, nullptr);
    auto* holder = onRowBackground<eng::Scale9Sprite>(row);
    auto* rewards = onRowBackground<eng::ui::ListView>(row);
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(rewards, nullptr);
    // The task carries two items but the list holds only one: the first item is the cost, drawn in
    // the holder, and only the second is listed as a reward.
    ASSERT_EQ(rewards->getItemsCount(), 1u);
    expectDrawn({{holder, "the cost"}, {rewards->getItem(0), "the reward"}},
                {{holder, "the cost"}, {rewards->getItem(0), "the reward"}});
}

TEST_F(RewardsScreens, APressedRewardShowsItsPopUpOnScreen) {
    test::addFrame("ActivityMagicInfoBg.png", 460, 220);
    ActivityLayer* centre = openCentre(2, {101, 201, 0, 0, 0, 0, 1, "", {{"金币", 1102, 5, 0, "1101"}}});
    ASSERT_NE(centre, nullptr);
    // The touch point is taken from where the cell stands at that moment, so the window is given a
    // second to come to rest before the press.
    stepSeconds(1.0f);
    auto* rewards = onRowBackground<eng::ui::ListView>(centre->getpActivityTaskListView()->getItem(1));
    eng::Node* cell = rewards ? rewards->getItem(0) : nullptr;
    ASSERT_NE(cell, nullptr);
    test::touchDown(test::worldCenter(cell));
    // The pop-up is a child of the scene, not of the activity window, and it is looked for and
    // rendered while the finger is still down; the release comes only after the checks.
    eng::Node* tip = scene()->getChildByTag(ActivityLayer::kRowTipTag);
    ASSERT_NE(tip, nullptr);
    // The second list is empty on purpose: the pop-up and the pressed item must both be visible,
    // but nothing is asked about whether they overlap.
    expectDrawn({{tip, "the item's pop-up"}, {cell, "the item"}}, {});
    test::touchUp(test::worldCenter(cell));
}

TEST_F(RewardsScreens, TheBackpackShowsItsGridAndButton) {
    deliver(kBackpackList, backpackList({{1, 3, 1}, {2, 1, 1}, {3, 9, 1}, {4, 1, 1}, {5, 1, 1}, {6, 1, 1}, {7, 1, 1}}));
    auto* pack = dynamic_cast<BackpackLayer*>(scene()->getChildByTag(LobbyTag::Backpack));
    ASSERT_NE(pack, nullptr);
    eng::Node* row = pack->getpListView()->getItem(0);
    ASSERT_NE(row, nullptr) << "item 0 of the list";
    // Tags in the row count from 0, so tag 5 is the sixth of the seven items delivered. The
    // seventh is not checked.
    expectDrawn({{row->getChildByTag(0), "the first item"}, {row->getChildByTag(5), "the sixth item"},
                 {pack->getpFuncTouchBtn(), "the function button"}},
                {{row->getChildByTag(0), "the first item"}, {row->getChildByTag(1), "the second item"},
                 {row->getChildByTag(5), "the sixth item"}, {pack->getpFuncTouchBtn(), "the function button"}});
}

TEST_F(RewardsScreens, TheWheelShowsItsPrizesAndWinnersApart) {
    // The wheel is opened directly instead of by a reply, so it must be on the scene with its name
    // and tag before the content and the winners are delivered.
    TurnplateLayer* plate = TurnplateLayer::create(1);
    plate->setName("turnplateLayer");
    scene()->addChild(plate, 300, LobbyTag::PrizeWheel);
    step();
    deliver(kTurnContent, wheel(1, "1000", 0, 12));
    deliver(kTurnWinners, winners(1, {3, 2, 1}));
    eng::Node* winner = plate->getWinners()->getItem(0);
    ASSERT_NE(winner, nullptr) << "item 0 of the list";
    eng::Node* winnerText = winner->getChildren().at(1);
    // The pointer is only asked to be drawn, not to stand apart from the wheel. For the winner,
    // the second child, its text, is compared with the others instead of the whole list item.
    expectDrawn({{plate->getWheel(), "the wheel"}, {plate->getPointer(), "the pointer"}, {winner, "a winner"},
                 {plate->getBalance(), "the balance"}},
                {{plate->getWheel(), "the wheel"}, {winnerText, "a winner's line"}, {plate->getBalance(), "the balance"}});
}

TEST_F(RewardsScreens, TheVipWindowShowsItsHeaderPageAndArrows) {
    UserData::getInstance()->setVipGrade(3);
    VipLayer* vip = VipLayer::create();
    scene()->addChild(vip, 200, LobbyTag::Vip);
    step();
    deliver(kCommonEvent, commonEvent(29, 50, "3", 1000, 0, "line"));
    // The reward text has entries parted by "|" and fields parted by ":". The first entry,
    // 1:5:金币:1101:1, names 1101, which is why the picture looked for below is item/1101.png, a
    // file SetUp has written.
    deliver(kCommonEvent, commonEvent(30, 10, "1:5:金币:1101:1|2:1:卡:1101:1", 0, 0, "desc"));
    eng::Node* header = vip->getmBg()->getChildByTag(VipLayer::kHeaderTag);
    eng::Node* picture = nullptr;
    for (eng::Node* c : test::found(vip->getpAwardListView()->getItem(0), "item 0 of the list")->getChildren())
        if (auto* s = dynamic_cast<eng::Sprite*>(c))
            if (s->getTexture() && s->getTexture()->getPath().find("item/1101.png") != std::string::npos) picture = s;
    ASSERT_NE(picture, nullptr) << "a reward shows its item's picture";
    // The picture belongs to the reward, so neither is in the list of elements that must stay
    // apart.
    expectDrawn({{header, "the header"}, {vip->getBottom_bg(), "the level page"},
                 {vip->getpAwardListView()->getItem(0), "a reward"}, {picture, "its picture"},
                 {vip->getBtn_left_arrow(), "the left arrow"},
                 {vip->getBtn_right_arrow(), "the right arrow"}},
                {{header, "the header"}, {vip->getBottom_bg(), "the level page"},
                 {vip->getBtn_left_arrow(), "the left arrow"}});
}

// The label of the panel showing this text, or null.
eng::Node* labelShowing(eng::Node* parent, const std::string& text) {
    // Only direct children are looked at and the whole text must match, so a label that merely
    // contains the text is not found.
    for (eng::Node* child : parent->getChildren())
        if (auto* l = dynamic_cast<eng::Label*>(child))
            if (l->getString() == text) return l;
    return nullptr;
}

TEST_F(RewardsScreens, TheLevelUpNoticeShowsItsTasksButtonsAndRewardsApart) {
    UserData::getInstance()->setLevel(3);
    UserData::getInstance()->setOfficeLevel(1);
    officetest::Task a, b;
    // The progress shows up in the label texts looked for below: name 打十局 with progress 4 reads
    // 打十局(4/10), and 赢五局 with progress 1 reads 赢五局(1/10). The 10 is not set in this test.
    a.name = "打十局", a.progress = 4, b.name = "赢五局", b.progress = 1, b.zoneId = 3;
    deliver(Msg::TaskList, officetest::taskList(2, 300, {a, b}, {}, {1, 0, "1:5:金币:1101:1|8:1:日礼包:x:3", 2}));
    auto* popup = dynamic_cast<NewMagicLayer*>(scene()->getChildByTag(LobbyTag::RewardPopup));
    ASSERT_NE(popup, nullptr);
    eng::Node* panel = popup->getPanel();
    eng::Node* row0 = labelShowing(panel, "打十局(4/10)");
    eng::Node* row1 = labelShowing(panel, "赢五局(1/10)");
    eng::Node* grade = labelShowing(panel, "正七品");
    ASSERT_TRUE(row0 && row1 && grade);
    eng::ui::ListView* list = popup->getListView();
    // The two buttons have different parents: tag 1000 is looked up on the panel, tag 1007 on the
    // popup itself.
    const std::vector<test::DrawnLayout::Element> elements = {
        {row0, "the first task"},          {row1, "the second task"},
        {grade, "the next grade"},         {panel->getChildByTag(1000), "the office button"},
        {popup->getChildByTag(1007), "the play button"}, {list->getItem(0), "the first reward"},
        {list->getItem(1), "the second reward"}};
    expectDrawn(elements, elements);
}

// The lines of a label in a dialog stand with their middle at the height fraction of the dialog's
// background, all of them inside it.
void expectMiddleAt(eng::Node* text, eng::Node* bg, float heightFraction) {
    // The cast of a null node gives null, so a text that labelShowing did not find is reported
    // here instead of crashing.
    auto* l = dynamic_cast<eng::Label*>(text);
    ASSERT_NE(l, nullptr);
    ASSERT_FALSE(l->getLines().empty());
    // The range starts from the first line, which is why an empty label is refused above. A line's
    // y is its lower edge and y plus height its upper one, so the loop ends with the bottom and
    // top of the whole block.
    float low = l->getLines().front().y, high = low;
    for (const eng::TextLine& line : l->getLines()) {
        low = std::min(low, line.y);
        high = std::max(high, line.y + line.height);
    }
    // Label and background have their own coordinates, so both are compared in world positions.
    const float from = l->convertToWorldSpace(eng::Vec2(0, low)).y, to = l->convertToWorldSpace(eng::Vec2(0, high)).y;
    const eng::Size bs = bg->getContentSize();
    const float middle = bg->convertToWorldSpace(eng::Vec2(0, bs.height * heightFraction)).y;
    // For example, on an unscaled background 700 high with its foot at 0, a fraction of 0.55 puts
    // the middle at 385, and lines reaching from 350 to 420 pass.
    EXPECT_NEAR((from + to) * 0.5f, middle, 1.0f) << "lines from " << from << " to " << to;
    EXPECT_GE(from, bg->convertToWorldSpace(eng::Vec2(0, 0)).y);
    EXPECT_LE(to, bg->convertToWorldSpace(eng::Vec2(0, bs.height)).y) << "inside the dialog";
}

TEST_F(RewardsScreens, TheCardDetailTellsTheCardInTheMiddleOfTheDialog) {
    deliver(kBackpackList, backpackList({{32, 1, 10011302}}));
    // The backpack must be open before this reply comes, as its window holds the detail dialog. Of
    // the text 花费1张#升级官职, the part after the "#" is what the checked label shows.
    deliver(kCommonEvent, commonEvent(25, 1, "1:5:金币:1101:1", 0, 0, "花费1张#升级官职"));
    auto* pack = dynamic_cast<BackpackLayer*>(scene()->getChildByTag(LobbyTag::Backpack));
    ASSERT_NE(pack, nullptr);
    auto* detail = dynamic_cast<CommDialog*>(pack->cardDetailDialog.get());
    ASSERT_NE(detail, nullptr);
    expectMiddleAt(labelShowing(detail->getpBg(), "升级官职"), detail->getpBg(), 0.73f);
}

TEST_F(RewardsScreens, TheWheelsHelpStandsInTheMiddleOfItsBox) {
    TurnplateLayer* plate = TurnplateLayer::create(1);
    plate->setName("turnplateLayer");
    scene()->addChild(plate, 300, LobbyTag::PrizeWheel);
    step();
    deliver(kTurnContent, wheel(1, "1000", 0, 12));
    plate->touchBtnHelp(nullptr);
    // The loop does not stop at the first match, so the last CommDialog among the scene's direct
    // children is the one checked.
    CommDialog* help = nullptr;
    for (eng::Node* c : scene()->getChildren())
        if (auto* d = dynamic_cast<CommDialog*>(c)) help = d;
    ASSERT_NE(help, nullptr);
    // The text has two lines, so it is the middle of both together that must stand at the
    // fraction, not that of either line.
    expectMiddleAt(labelShowing(help->getpBg(), "a\nb"), help->getpBg(), 0.55f);
}

}  // namespace
