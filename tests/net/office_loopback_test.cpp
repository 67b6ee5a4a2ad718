// The office window over the loopback connection: the task list it asks for, the privileges, the
// cards and their uses, the reward strip and the pop-ups the replies open, as the server sees them.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/WindowTags.h"
#include "BaseCore/ZQUiKit.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "Control/ZQDataManager.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Office/OfficeInfoDialogNew.h"
#include "View/Office/OfficeLayer.h"
#include "View/Office/OfficeLayerNew.h"
#include "View/Reward/NewMagicLayer.h"
#include "base/UserDefault.h"
#include "scene/OfficePayloads.h"
#include "support/GameFixture.h"
#include "ui/EditBox.h"
#include "ui/ListView.h"

namespace {

using officetest::Card;
using officetest::Task;

struct Info {
    int code, p1, p2;
};

class OfficeLoopback : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData* user = UserData::getInstance();
        user->setUserID(31);
        user->setLevel(3);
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
    void TearDown() override {
        runScene(eng::Scene::create());
        step();
        test::GameFixture::TearDown();
    }
    OfficeLayerNew* open(int kind = 3) {
        OfficeLayerNew* office = OfficeLayerNew::create(kind);
        office->setPosition(eng::Vec2::ZERO);
        scene()->addChild(office, 200, LobbyTag::Office);
        step();
        return office;
    }
    OfficeLayerNew* office() { return dynamic_cast<OfficeLayerNew*>(scene()->getChildByTag(LobbyTag::Office)); }
    std::vector<Info> infos() {
        std::vector<Info> out;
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
    bool asked(int code, int p1, int p2) {
        for (const Info& i : infos())
            if (i.code == code && i.p1 == p1 && i.p2 == p2) return true;
        return false;
    }
    static eng::Node* tagged(int tag) {
        eng::Node* node = eng::Node::create();
        node->setTag(tag);
        return node;
    }
    // The row labels of the task list, top to bottom.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (eng::ui::Widget* row : office()->getpRenWuListView()->getItems())
            for (eng::Node* child : row->getChildren())
                if (auto* l = dynamic_cast<eng::Label*>(child)) out.push_back(l->getString());
        return out;
    }
    static bool inOffice() { return eng::UserDefault::getInstance()->getBoolForKey("in_office_key", true); }
    CommDialog* topDialog() {
        CommDialog* found = nullptr;
        for (eng::Node* n : scene()->getChildren())
            if (auto* d = dynamic_cast<CommDialog*>(n)) found = d;
        return found;
    }
    LobbyScene* lobby = nullptr;
};

TEST_F(OfficeLoopback, OpeningAsksForTheTaskListAndItsReplyFillsThePageOpenTasksFirst) {
    open(3);
    const std::vector<test::ClientFrame> asks = requestsOf(Msg::TaskListRequest);
    ASSERT_EQ(asks.size(), 1u);
    test::PayloadReader r = asks[0].reader();
    EXPECT_EQ(r.readInt(), 0);
    EXPECT_EQ(r.readUnsignedChar(), 3);

    Task a, b, c, d;
    a.name = "A", a.status = 1, b.name = "B", b.progress = 3, c.name = "C", c.status = 1, d.name = "D";
    eng::UserDefault::getInstance()->setBoolForKey("in_office_key", false);
    deliver(Msg::TaskList, officetest::taskList(2, 500, {a, b, c, d}));
    EXPECT_EQ(rows(), (std::vector<std::string>{"B(3/10)", "D(0/10)", "A(0/10)", "C(0/10)"}));
    EXPECT_EQ(office()->getTxt_bottom_tip()->getString(), "晋升需要500金币");
    EXPECT_FALSE(office()->getBtn_upGrade()->isEnabled()) << "open tasks and no promotion card";
    EXPECT_TRUE(asked(74, 0, 0)) << "the next step's reward is asked for";
    EXPECT_TRUE(inOffice());
    EXPECT_EQ(lobby->getOfficeTaskList().size(), 4u);
}

TEST_F(OfficeLoopback, ACostOfMinusTwoChangesNothingAndANoticeOpensThePopUpInstead) {
    open();
    deliver(Msg::TaskList, officetest::taskList(1, 100, {Task{}}));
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
    for (eng::Node* n : scene()->getChildren()) popups += n->getTag() == LobbyTag::RewardPopup;
    EXPECT_EQ(popups, 1) << "a newer notice replaces the pop-up";
}

TEST_F(OfficeLoopback, PrivilegesAreAskedByLadderIndexAndEachReplyRebuildsThePage) {
    open();
    deliver(Msg::TaskList, officetest::taskList(1, 100, {Task{}}));
    office()->onTouchSpritePree(office()->getBtn_tequan());
    EXPECT_TRUE(asked(79, 5, 0)) << "grade 3, lower half";
    EXPECT_FALSE(office()->getBtn_upGrade()->isVisible());
    officetest::Privilege bag{2, 0, "", "bag", 900};
    officetest::Award item, bagAward;
    bagAward.kind = 3, bagAward.itemId = 77;
    deliver(Msg::OfficePrivileges, officetest::privileges({officetest::Privilege{}, bag}, {item, bagAward}, {}));
    EXPECT_EQ(office()->getpRenWuListView(), nullptr) << "the task page is gone";
    EXPECT_TRUE(office()->getBtn_left_arrow()->isVisible());
    EXPECT_TRUE(office()->getBtn_right_arrow()->isVisible());
    EXPECT_EQ(office()->weekBagId, 77);
    office()->onTouchSpritePree(tagged(4));
    EXPECT_TRUE(asked(78, 77, 0));

    // A late task list or reward finds no list and changes nothing.
    deliver(Msg::TaskList, officetest::taskList(1, 100, {Task{}}));
    deliver(Msg::CommonEvent, officetest::event(25, 0, "1:1:a:1101:1", 0, 0, "cost#tip"));

    for (int i = 0; i < 14; ++i) office()->onTouchSpritePree(office()->getBtn_right_arrow());
    EXPECT_TRUE(asked(79, 19, 0)) << "the arrows are not bounded by the window";
    deliver(Msg::OfficePrivileges, officetest::privileges({}));
    EXPECT_EQ(office()->getmBgNodes().size(), 3u) << "only the second page is on screen";
}

TEST_F(OfficeLoopback, APromotionCardIsAskedAboutShownAndUsedThenTheListIsAskedAgain) {
    open();
    Card up{10011304, 55, 2, "1101", "升级卡", "d"};
    Card up2{10011308, 56, 3, "1101", "高级卡", "d"};
    deliver(Msg::TaskList, officetest::taskList(1, 100, {Task{}}, {up, up2}));
    EXPECT_TRUE(office()->getRedNode()->isVisible());
    EXPECT_EQ(office()->getTxt_card_count()->getString(), "5");
    EXPECT_TRUE(office()->getBtn_upGrade()->isEnabled());
    office()->onTouchSpritePree(office()->getBtn_upGrade());
    ASSERT_NE(office()->useCardDialog, nullptr) << "open tasks and cards: the card view";
    EXPECT_TRUE(requestsOf(Msg::LevelUp).empty());
    office()->onTouchSpritePree(tagged(10));
    EXPECT_TRUE(asked(74, 1, 10011304));
    EXPECT_FALSE(inOffice());

    deliver(Msg::CommonEvent, officetest::event(25, 3, "1:2:gold:1101:1|900:1:bag:x:3", 1, 0, "花费100#直升一级"));
    ASSERT_NE(office()->cardDetailDialog, nullptr);
    office()->onTouchSpritePree(tagged(11));
    const std::vector<test::ClientFrame> uses = requestsOf(Msg::UseItem);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].reader().readInt(), 55);

    clearRequests();
    deliver(Msg::UseItemResult, officetest::useDone("done", 10011304));
    EXPECT_TRUE(requestsOf(Msg::TaskListRequest).empty()) << "a promotion card's result is not the window's";

    // Closing the window takes the dialogs that press into it along.
    office()->removeFromParent();
    step();
    for (eng::Node* n : scene()->getChildren()) EXPECT_EQ(dynamic_cast<CommDialog*>(n), nullptr);
}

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
    for (const Press& p : {Press{0, "3"}, Press{9, "3"}, Press{8, "2"}, Press{7, "3"}, Press{6, "1"}, Press{8, "1"}}) {
        if (p.tag) office()->onTouchSpritePree(tagged(p.tag));
        EXPECT_EQ(office()->countEditBox->getString(), p.shows) << p.tag;
    }
    office()->countEditBox->setText("99");
    office()->CommDialogBtn_confrim(nullptr);
    const std::vector<test::ClientFrame> uses = requestsOf(Msg::UseItem);
    ASSERT_EQ(uses.size(), 1u);
    test::PayloadReader r = uses[0].reader();
    EXPECT_EQ(r.readInt(), 42);
    r.readInt(), r.readInt(), r.readInt();
    EXPECT_EQ(r.readInt(), 99) << "the server decides";
    EXPECT_EQ(r.readString(), "6:2:8:10");

    clearRequests();
    deliver(Msg::UseItemResult, officetest::useDone("a\\nb", 10011302));
    EXPECT_EQ(office()->getChildByTag(OfficeLayerNew::kCountDialogTag), nullptr);
    EXPECT_EQ(topDialog()->getMessage(), "a\nb");
    ASSERT_EQ(requestsOf(Msg::TaskListRequest).size(), 1u);
}

TEST_F(OfficeLoopback, EventTwentyFiveFillsTheStripWithTheLatestRewards) {
    open();
    deliver(Msg::TaskList, officetest::taskList(1, 100, {}));
    deliver(Msg::CommonEvent, officetest::event(25, 0, "1:1:a:1101:1", 0, 0, ""));
    EXPECT_EQ(office()->getpAwardListView()->getItemsCount(), 1u);
    deliver(Msg::CommonEvent,
            officetest::event(25, 0, "1:1:a:p:1|2:1:b:p:2|3:1:c:p:3|4:1:d:p:4|5:1:e:p:1", 0, 0, ""));
    eng::ui::ListView* strip = office()->getpAwardListView();
    ASSERT_EQ(strip->getItemsCount(), 5u);
    EXPECT_FLOAT_EQ(strip->getContentSize().width, DS(1088, 187).width);
    EXPECT_EQ(strip->getItem(2)->getTag(), 3) << "a day bag can be asked about";
    EXPECT_NE(strip->getItem(0)->getChildren().front()->getChildByTag(OfficeLayerNew::kGlowTag), nullptr)
        << "no open task: promotion is possible and the strip glows";
}

TEST_F(OfficeLoopback, TheTopStepAsksForNoTasksAndShowsItsLabel) {
    UserData::getInstance()->setLevel(9);
    UserData::getInstance()->setOfficeLevel(0);
    open();
    EXPECT_TRUE(requestsOf(Msg::TaskListRequest).empty());
    EXPECT_FALSE(office()->getBtn_upGrade()->isVisible());
    EXPECT_TRUE(office()->getBtn_tequan()->isVisible());
    EXPECT_NE(office()->getmBg()->getChildByName("office_max_office_tip"), nullptr);
    deliver(Msg::TaskList, officetest::taskList(1, 100, {}));
    EXPECT_NE(office()->getmBg()->getChildByName("office_renwu_none"), nullptr);
    EXPECT_FALSE(asked(74, 0, 0));
}

TEST_F(OfficeLoopback, TheIntroductionShowsOncePerDevice) {
    eng::UserDefault::getInstance()->setBoolForKey("first_officeLayer_key", true);
    open();
    int intros = 0;
    for (eng::Node* n : office()->getChildren()) intros += dynamic_cast<OfficeInfoDialogNew*>(n) != nullptr;
    EXPECT_EQ(intros, 1);
    office()->removeFromParent();
    open();
    for (eng::Node* n : office()->getChildren()) EXPECT_EQ(dynamic_cast<OfficeInfoDialogNew*>(n), nullptr);
}

TEST_F(OfficeLoopback, OfficeInformationFillsTheListAndOpensTheClassicWindowBesideTheNewOne) {
    open();
    deliver(Msg::OfficeInfo, officetest::officeInfo({}));
    EXPECT_TRUE(ZQDataManager::getInstance()->getOfficeListData().empty());
    EXPECT_EQ(findWindow<OfficeLayer>(LobbyTag::Office), nullptr) << "an empty reply opens nothing";
    officetest::Step one, two;
    two.grade = 2, two.title = "second";
    deliver(Msg::OfficeInfo, officetest::officeInfo({one, two}, 1, 0));
    deliver(Msg::OfficeInfo, officetest::officeInfo({two}, 0, 1));
    eng::Vector<OfficeInfoData*>& list = ZQDataManager::getInstance()->getOfficeListData();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.at(0)->getOfficeNickName(), "second");
    EXPECT_EQ(list.at(0)->getWeekMagicStatus(), 1);
    EXPECT_NE(findWindow<OfficeLayer>(LobbyTag::Office), nullptr);
    EXPECT_NE(findWindow<OfficeLayerNew>(LobbyTag::Office), nullptr) << "both windows stand under the tag";
}

}  // namespace
