// Screenshots of the office windows: what the eye would check on each page.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/OfficeReward.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "HostClasses.h"
#include "OfficePayloads.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Office/LevelUpLayer.h"
#include "View/Office/LevelUpLayer2.h"
#include "View/Office/OfficeGiftLayer.h"
#include "View/Office/OfficeInfoDialogNew.h"
#include "View/Office/OfficeLayer.h"
#include "View/Office/OfficeLayerNew.h"
#include "View/Office/OfficeTaskLayer.h"
#include "base/UserDefault.h"
#include "renderer/CairoRenderer.h"
#include "support/DrawnLayout.h"
#include "support/Found.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"
#include "ui/ListView.h"

namespace {

// Searches depth first, testing a node before its children, and returns the first match in child
// order; the root itself can match. A null root gives null, so the caller can pass in an unchecked
// lookup and check once.
eng::Node* find(eng::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (eng::Node* child : root->getChildren())
        if (eng::Node* hit = find(child, name)) return hit;
    return nullptr;
}

// Fixture for the layout checks: each test starts in the lobby as user 31 at level 3, and its
// window comes up either by being created or by a delivered server message. The boxes are then
// measured on a 1920 x 1080 render.
class OfficeScreens : public test::GameFixture {
protected:
    // The order matters: the base fixture first, then user data, flags and pictures, and the lobby
    // last, so that everything built from the lobby onwards finds them in place. A test that needs
    // more pictures adds them before it opens its window.
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData::getInstance()->setUserID(31);
        UserData::getInstance()->setLevel(3);
        UserData::getInstance()->setOfficeLevel(1);
        eng::UserDefault::getInstance()->setBoolForKey("first_officeLayer_key", false);
        writeArt("res/Images/Common/CommonNeBg.png", 1900, 900);
        writeArt("res/Images/Common/CommonDialogBg.png", 1255, 715);
        writeArt("res/Images/Common/office_up_level_bg.png", 1900, 1000);
        writeArt("res/Images/Common/office_dialog_bg.png", 1750, 920);
        writeArt("res/Images/Common/CommonNewTitle.png", 600, 160);
        writeArt("res/Images/character/item/1101.png", 120, 120);
        for (const char* f : {"Common2Button0.png", "Common2Button1.png", "Common2Button5.png", "office_item_btn.png"})
            test::addFrame(f, 300, 100);
        test::addFrame("Common2Close.png", 90, 90);
        for (const char* f : {"office_ren_bg.png", "office_award_bg.png"}) test::addFrame(f, 600, 500);
        test::addFrame("office_tequan_bg.png", 1700, 460);
        test::addFrame("office_teitem_bg.png", 200, 260);
        test::addFrame("office_item_bg.png", 420, 560);
        test::addFrame("office_title_bg.png", 330, 60);
        test::addFrame("office_name_bg.png", 250, 60);
        test::addFrame("office_arrow.png", 60, 80);
        test::addFrame("office_finish.png", 120, 60);
        test::addFrame("level_good_bg.png", 220, 220);
        test::addFrame("level_desc_bg.png", 220, 50);
        test::addFrame("level_name_bg.png", 800, 130);
        test::addFrame("level_label_bg.png", 300, 100);
        test::addFrame("office_gift_itemBg.png", 370, 560);
        test::addFrame("office_gift_2.png", 240, 240);
        test::addFrame("office_name_4.png", 300, 80);
        for (const char* f : {"office_btn_selected.png", "office_btn_unselected.png"}) test::addFrame(f, 300, 130);
        for (const char* f : {"office_fenglu_bg.png", "office_fenglu_bg2.png"}) test::addFrame(f, 160, 160);
        for (const char* f : {"charge_type_weixi.png", "charge_type_zhifubao.png", "charge_type_select.png"})
            test::addFrame(f, 150, 90);
        writeArt("res/Images/Common/charge_type_google.png", 150, 90);
        // The JNI signature reads as one String in and an Object out. The answer is fixed, so
        // labels showing the price have the same text in each run.
        fakeHost().answer(host::kGooglePlayBillingClass, "getPriceInfo", "(Ljava/lang/String;)Ljava/lang/Object;",
                          host::HostValue("$4.99"));
        runScene(LobbyScene::create());
        step();
    }
    // An empty scene replaces the lobby, and a step lets the change happen, before the base
    // fixture is taken down. The lobby and its windows thus leave while the fixture still stands.
    void TearDown() override {
        runScene(eng::Scene::create());
        step();
        test::GameFixture::TearDown();
    }
    // Renders the running scene after the opening animations.
    bool capture(eng::CairoRenderer& renderer) {
        // One second is given for opening movements, since boxes measured in the middle of one
        // would be off their resting places. The result is false when rendering fails, so callers
        // assert it before building a DrawnLayout.
        stepSeconds(1.0f);
        return renderer.renderScene(1920, 1080);
    }
    // The window has to be in the scene before the two messages are delivered, because it is their
    // receiver: the tasks become its rows and the rewards fill its strip.
    OfficeLayerNew* openOffice() {
        OfficeLayerNew* office = OfficeLayerNew::create(3);
        scene()->addChild(office, 200, LobbyTag::Office);
        officetest::Task open, done;
        // The first task keeps the default status and is the open one; the second has status 1 and
        // is finished. Item 0 of the list is therefore the row checked for a go button.
        open.name = "对局十局", done.name = "充值一次", done.status = 1;
        deliver(Msg::TaskList, officetest::taskList(1, 500, {open, done}));
        // The reward text holds two entries divided by a bar, each with five fields divided by
        // colons: 1101:2:金币:1101:1 is the entry named 金币, 900:1:日礼包:x:3 the one named 日礼包.
        deliver(Msg::CommonEvent, officetest::event(25, 0, "1101:2:金币:1101:1|900:1:日礼包:x:3", 0, 0, ""));
        return office;
    }
};

TEST_F(OfficeScreens, TheTaskPageShowsItsRowsTipsAndStripApart) {
    OfficeLayerNew* office = openOffice();
    ASSERT_NE(office, nullptr) << "the office window";
    eng::CairoRenderer renderer;
    ASSERT_TRUE(capture(renderer));
    test::DrawnLayout drawn(renderer, eng::Size(1920, 1080));
    eng::ui::ListView* tasks = office->getpRenWuListView();
    // Two tasks were delivered, so two rows must stand here. The assertion stops the test before
    // an item is read from a list that is too short.
    ASSERT_EQ(tasks->getItemsCount(), 2u);
    drawn.expectOnScreen({{tasks->getItem(0), "the open task's row"},
                          {test::found(tasks->getItem(0), "item 0 of the list")->getChildByTag(OfficeLayerNew::kRowTagBase), "its go button"},
                          {office->getTxt_bottom_tip(), "the price tip"},
                          {office->getTxt_upGrade_tip(), "the next step's tip"},
                          {office->getpAwardListView()->getItem(0), "the first reward"},
                          {office->getBtn_upGrade(), "the upgrade button"},
                          {office->getBtn_tequan(), "the privileges button"}});
    // These bottom controls must not overlap. The row and its go button cannot join the list,
    // since the button lies inside its row and the two boxes would meet.
    drawn.expectApart({{office->getTxt_upGrade_tip(), "the next step's tip"},
                       {office->getpAwardListView()->getItem(0), "the first reward"},
                       {office->getBtn_upGrade(), "the upgrade button"},
                       {office->getBtn_tequan(), "the privileges button"}});
}

TEST_F(OfficeScreens, ThePrivilegesPageShowsItsCellsAndBothPanels) {
    OfficeLayerNew* office = openOffice();
    ASSERT_NE(office, nullptr) << "the office window";
    // The handler is called directly, without a touch. The page's content comes with the message
    // delivered after the press.
    office->onTouchSpritePree(office->getBtn_tequan());
    // Privilege a keeps its defaults, while b becomes the week-bag cell through rowKind 2 and item
    // 900. Of the rewards, item keeps its defaults and bag has kind 3, so both forms are laid out.
    officetest::Privilege a, b;
    b.rowKind = 2, b.itemId = 900, b.name = "周礼包";
    officetest::Award item, bag;
    bag.kind = 3, bag.itemId = 77, bag.name = "日礼包";
    deliver(Msg::OfficePrivileges, officetest::privileges({a, b}, {item, bag}, {item}));
    eng::CairoRenderer renderer;
    ASSERT_TRUE(capture(renderer));
    test::DrawnLayout drawn(renderer, eng::Size(1920, 1080));
    eng::Node* bg = office->getmBg();
    // A missing node and a node of another class both end as null here, because dynamic_cast of
    // null is null, so one assertion covers both.
    eng::ui::ListView* cells = dynamic_cast<eng::ui::ListView*>(find(bg, "privileges"));
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->getItemsCount(), 2u);
    drawn.expectOnScreen({{cells->getItem(0), "the first privilege"},
                          {cells->getItem(1), "the week-bag privilege"},
                          {bg->getChildByName("week"), "the week panel"},
                          {bg->getChildByName("day"), "the day panel"},
                          {office->getBtn_left_arrow(), "the left arrow"},
                          {office->getBtn_right_arrow(), "the right arrow"}});
    drawn.expectApart({{bg->getChildByName("week"), "the week panel"}, {bg->getChildByName("day"), "the day panel"}});
}

TEST_F(OfficeScreens, BothPromotionPopUpsShowTheirParts) {
    eng::UserDefault::getInstance()->setBoolForKey("in_lobby_key", true);
    deliver(Msg::CommonEvent, officetest::event(17, 4, "1101:2:金币:1101:1|900:1:日礼包:x:3", 0, 7, "2712"));
    LevelUpLayer* first = nullptr;
    for (eng::Node* n : scene()->getChildren())
        if (auto* l = dynamic_cast<LevelUpLayer*>(n)) first = l;
    ASSERT_NE(first, nullptr);
    stepSeconds(0.5f);  // the opening is over: the background stands at the centre
    const eng::Size& bs = first->getmBg()->getContentSize();
    // The background's own rectangle is taken through its world transform, so anchor, scale and
    // the parents' offsets are all counted. Its middle has to be half of 1920 x 1080, that is 960
    // and 540, within half a pixel.
    const eng::Rect bgRect = first->getmBg()->getNodeToWorldTransform().applyRect(eng::Rect(0, 0, bs.width, bs.height));
    EXPECT_NEAR(bgRect.getMidX(), 960, 0.5f);
    EXPECT_NEAR(bgRect.getMidY(), 540, 0.5f);
    {
        eng::CairoRenderer renderer;
        ASSERT_TRUE(capture(renderer));
        test::DrawnLayout drawn(renderer, eng::Size(1920, 1080));
        eng::Node* sure = first->getmBg()->getChildByTag(LevelUpLayer::kSureTag);
        drawn.expectOnScreen({{first->getStrip()->getItem(0), "the first reward"},
                              {first->getStrip()->getItem(1), "the second reward"},
                              {sure, "the confirm button"}});
        drawn.expectApart({{first->getStrip()->getItem(0), "the first reward"},
                           {first->getStrip()->getItem(1), "the second reward"},
                           {sure, "the confirm button"}});
        first->onTouchSpritePree(sure);
    }
    LevelUpLayer2* second = nullptr;
    // No step lies between the confirm press and this search, so the second window must be on the
    // scene by the time the press handler returns.
    for (eng::Node* n : scene()->getChildren())
        if (auto* l = dynamic_cast<LevelUpLayer2*>(n)) second = l;
    ASSERT_NE(second, nullptr);
    eng::CairoRenderer renderer;
    ASSERT_TRUE(capture(renderer));
    test::DrawnLayout drawn(renderer, eng::Size(1920, 1080));
    // The grade's picture is found by its file name, which serves as the node's name; its parent
    // is the plate that is measured.
    drawn.expectOnScreen({{test::found(find(second, "office_name_4.png"), "the node office_name_4.png")->getParent(), "the grade's plate"},
                          {second->getChildByTag(LevelUpLayer2::kSureTag), "the confirm button"}});
    drawn.expectApart({{test::found(find(second, "office_name_4.png"), "the node office_name_4.png")->getParent(), "the grade's plate"},
                       {second->getChildByTag(LevelUpLayer2::kSureTag), "the confirm button"}});
}

TEST_F(OfficeScreens, TheGiftChooserShowsItsChannelsApartFromThePayButton) {
    test::PayloadWriter list;
    // One gift pack, written in the order the client reads it. Fields carry no names or
    // separators, so a value of the wrong width would shift everything after it.
    list.writeShort(1).writeString("三品礼包").writeShort(3).writeChar(1).writeShort(30).writeString("desc");
    deliver(Msg::OfficePacks, list);
    OfficeGiftLayer* gifts = findWindow<OfficeGiftLayer>(LobbyTag::OfficeGiftPacks);
    ASSERT_NE(gifts, nullptr);
    test::PayloadWriter menu;
    menu.writeInt(9).writeChar(12).writeChar(0).writeString("").writeShort(2);
    // Two channels, whose item ids follow from the type: 70 + 19 = 89 for the first and 70 + 13 =
    // 83 for the second. The count of 2 written just above has to match this loop.
    for (int type : {19, 13}) {
        menu.writeInt(70 + type).writeString("官职礼包").writeString("").writeChar(0).writeChar(1).writeChar(int8_t(type));
        menu.writeChar(0).writeString("").writeString("").writeString("gp.o").writeInt(0).writeInt(3000).writeInt(0);
        menu.writeInt(0).writeInt(3000).writeInt(30).writeString("").writeString("礼包说明").writeString("");
        menu.writeString("").writeChar(0).writeShort(0).writeString("").writeChar(0).writeInt(0).writeChar(1);
        menu.writeInt(1101).writeString("card").writeInt(2).writeInt(0).writeString("1101");
    }
    deliver(Msg::ChargeMenu, menu);
    CommDialog* chooser = gifts->getChooser()->getpChooser();
    ASSERT_NE(chooser, nullptr);
    eng::CairoRenderer renderer;
    ASSERT_TRUE(capture(renderer));
    test::DrawnLayout drawn(renderer, eng::Size(1920, 1080));
    eng::Node* bg = chooser->getpBg();
    // Tags on the chooser's background: 10086 is the pay button, and channels count up from
    // 100000, so the second is 100001.
    eng::Node* pay = bg->getChildByTag(10086);
    drawn.expectOnScreen({{pay, "the pay button"},
                          {bg->getChildByTag(100000), "the first channel"},
                          {bg->getChildByTag(100001), "the second channel"},
                          {find(bg, "rewards"), "the rewards"}});
    drawn.expectApart({{pay, "the pay button"},
                       {bg->getChildByTag(100000), "the first channel"},
                       {bg->getChildByTag(100001), "the second channel"}});
}

TEST_F(OfficeScreens, TheClassicSalaryPageShowsBothCardsAndTheClaimButton) {
    officetest::Step a, b;
    a.grade = 3, a.half = 1, b.grade = 3, b.half = 0;
    // This message itself opens the classic window; the test creates none and finds it under the
    // same tag that openOffice gives the new window.
    deliver(Msg::OfficeInfo, officetest::officeInfo({a, b}));
    OfficeLayer* classic = findWindow<OfficeLayer>(LobbyTag::Office);
    ASSERT_NE(classic, nullptr);
    ASSERT_NE(classic->getmWeekBg(), nullptr);
    eng::CairoRenderer renderer;
    ASSERT_TRUE(capture(renderer));
    test::DrawnLayout drawn(renderer, eng::Size(1920, 1080));
    drawn.expectOnScreen({{classic->getmDayBg(), "the current step's card"},
                          {classic->getmWeekBg(), "the next step's card"},
                          {classic->getmBtn_get(), "the claim button"},
                          {classic->getmFengLu(), "the salary tab"},
                          {classic->getmVip(), "the VIP tab"}});
    drawn.expectApart({{classic->getmDayBg(), "the current step's card"},
                       {classic->getmWeekBg(), "the next step's card"},
                       {classic->getmFengLu(), "the salary tab"}});
    drawn.expectApart({{classic->getmFengLu(), "the salary tab"},
                       {classic->getmRenWu(), "the task tab"},
                       {classic->getmTeQuan(), "the privilege tab"},
                       {classic->getmVip(), "the VIP tab"}});
}

TEST_F(OfficeScreens, TheTablesTaskPanelKeepsItsListRewardsAndButtonsApart) {
    eng::UserDefault::getInstance()->setBoolForKey("first_taskLayer_key", false);
    eng::UserDefault::getInstance()->setBoolForKey("is_show_LevelUp_key", false);
    writeArt("res/Images/Common/office_task_bg.png", 600, 400);
    test::addFrame("task_title.png", 500, 90);
    test::addFrame("task_maozi.png", 150, 150);
    test::addFrame("task_level_up.png", 260, 100);
    test::addFrame("CommonBtnGameing.png", 330, 110);
    test::addFrame("task_cur_room.png", 400, 50);
    test::addFrame("task_other_room.png", 400, 60);
    test::addFrame("task_finished.png", 120, 40);
    test::addFrame("signinlayer_daybg.png", 180, 180);
    test::addFrame("NewMagicDayOff.png", 180, 180);
    // Two snapshots of one task, tied by key a: before the hand with default progress and status,
    // after it with 3 of 3 and status 1. The task other is identical in both lists, so a is the
    // one change between them.
    GameTaskListCell before, after, other;
    before.key = after.key = "a", before.name = after.name = "对局三局", before.category = after.category = 2;
    before.target = after.target = after.progress = 3, after.status = 1;
    other.key = "b", other.name = "充值一次", other.category = 1, other.status = 1, other.target = other.progress = 1;
    OfficeTaskLayer* panel = OfficeTaskLayer::createWithData({before, other}, {after, other});
    scene()->addChild(panel, 1000, 178);
    stepSeconds(2.0f);
    // showOffAward takes no argument, so the reward text goes into the shared OfficeReward first.
    // Its two entries become the two reward items counted below.
    OfficeReward::getInstance()->setReward("1101:2:金币:1101:1|900:1:日礼包:x:3");
    panel->showOffAward();
    ASSERT_TRUE(panel->getmBtn_levelUp()->isVisible());
    eng::ui::ListView* tasks = panel->getpListView();
    // Categories 2 and 1 make two groups, each a header followed by its one task: 0 header, 1 task
    // a, 2 header, 3 task other, which makes 4 items.
    ASSERT_EQ(tasks->getItemsCount(), 4u) << "two groups under their headers";
    eng::ui::ListView* rewards = nullptr;
    // The reward list is found by elimination: the background's child list that is not the task
    // list.
    for (eng::Node* n : panel->getmBg()->getChildren())
        if (auto* l = dynamic_cast<eng::ui::ListView*>(n))
            if (l != tasks) rewards = l;
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->getItemsCount(), 2u);
    eng::Node* tip = nullptr;
    for (eng::Node* n : panel->getmBg()->getChildren())
        if (auto* l = dynamic_cast<eng::Label*>(n))
            if (l->isVisible() && !l->getString().empty()) tip = l;
    ASSERT_NE(tip, nullptr);
    eng::CairoRenderer renderer;
    ASSERT_TRUE(capture(renderer));
    test::DrawnLayout drawn(renderer, eng::Size(1920, 1080));
    drawn.expectOnScreen({{tasks->getItem(0), "the first group's header"},
                          {tasks->getItem(1), "the task finished by the hand"},
                          {tasks->getItem(3), "the other group's task"},
                          {tip, "the reward tip"},
                          {rewards->getItem(0), "the first reward"},
                          {rewards->getItem(1), "the day bag"},
                          {panel->getmBtn_levelUp(), "the level-up button"},
                          {panel->getBtn_exit(), "the exit button"},
                          {panel->getBtn_details(), "the details button"},
                          {panel->getBtn_continue(), "the continue button"}});
    drawn.expectApart({{panel->getmBg()->getChildByName("task_title.png"), "the title"},
                       {tasks, "the task list"},
                       {tip, "the reward tip"},
                       {rewards, "the rewards"},
                       {panel->getmBtn_levelUp(), "the level-up button"},
                       {panel->getBtn_exit(), "the exit button"},
                       {panel->getBtn_details(), "the details button"},
                       {panel->getBtn_continue(), "the continue button"}});
}

TEST_F(OfficeScreens, TheIntroductionShowsItsBoardUncoveredAndTheGuidePlaysItsIdleMovement) {
    writeArt("res/Images/Common/CommonNewMagicBg.png", 1700, 760);
    writeArt("res/Images/character/item/1103.png", 120, 120);
    writeArt("res/Images/character/item/1102.png", 120, 120);
    test::addFrame("NewMagicTitle.png", 700, 120);
    test::addFrame("NewMagicZhiyinTxt.png", 300, 60);
    test::addFrame("NewMagicItemBg.png", 200, 240);
    for (const char* f : {"NewMagicJie.png", "icon_rose.png", "icon_laba.png"}) test::addFrame(f, 100, 100);
    OfficeInfoDialogNew* intro = OfficeInfoDialogNew::create();
    ASSERT_NE(intro, nullptr);
    scene()->addChild(intro, 1000);
    eng::CairoRenderer renderer;
    ASSERT_TRUE(capture(renderer));
    test::DrawnLayout drawn(renderer, eng::Size(1920, 1080));
    // A drawn width of 0 means the picture left nothing in the render. The dialog's stock
    // background has to stay undrawn, or it would cover the board.
    EXPECT_EQ(drawn.boxOf(intro->getpBg()).size.width, 0) << "the frame's dialog picture lies over the board";
    eng::Node* board = intro->getChildByName("board");
    ASSERT_NE(board, nullptr);
    // The board comes first and its direct children follow: 1 board + 1 title + 5 boxes + 2 lines
    // = 9. The words for a failure are chosen by class, text nodes being the guidance lines.
    std::vector<test::DrawnLayout::Element> parts{{board, "the board"}};
    for (eng::Node* n : board->getChildren())
        parts.push_back({n, dynamic_cast<eng::Label*>(n) ? "a guidance line" : "the title or a feature box"});
    EXPECT_EQ(parts.size(), 9u) << "the board, its title, five boxes and two lines";
    drawn.expectOnScreen(parts);
    PlayerObj* guide = nullptr;
    for (eng::Node* n : intro->getChildren())
        if (auto* p = dynamic_cast<PlayerObj*>(n)) guide = p;
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getAnimation()->getCurrentMovementID(), "puting_01");
}

}  // namespace
