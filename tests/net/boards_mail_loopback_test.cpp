// The mail box and the notice window over the loopback connection: pages, details, claims, read
// marks and the red dots, as the server, the lobby and the player see them.
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "View/WindowTags.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Mail/MailLayer.h"
#include "View/Mail/NoticeLayer.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventCustom.h"
#include "base/EventListenerCustom.h"
#include "Control/Net/MsgCommonRequest.h"
#include "base/UserDefault.h"
#include "scene/BoardsPayloads.h"
#include "EndToEndFixture.h"
#include "HostClasses.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "support/Toasts.h"

namespace {

using namespace boardstest;
using Ask = std::tuple<int, int, int, int>;  // operation, id, start, count

class MailLoopback : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData::getInstance()->setUserID(31);
        // The host's date formatter: the shown time is its answer.
        fakeHost().answerWith(host::kPlatformUtilsClass, "getLocalDate",
                              "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/Object;",
                              [](const host::HostArgs& a) { return host::HostValue("at " + a[1].textValue()); });
        lobby = LobbyScene::create();
        runScene(lobby);
        hot = eng::EventListenerCustom::create("HotPointEvent", [this](eng::EventCustom* e) {
            hotPoints.push_back(static_cast<const char*>(e->getUserData()));
        });
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(hot, 1);
        clearRequests();
    }
    void TearDown() override {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(hot);
        test::GameFixture::TearDown();
    }
    std::vector<Ask> asks() {
        std::vector<Ask> out;
        for (const test::ClientFrame& f : requestsOf(kNoticeRequest)) {
            test::PayloadReader r = f.reader();
            const int op = r.readShort();
            const int id = r.readInt();
            const int start = r.readShort();
            out.emplace_back(op, id, start, r.readShort());
        }
        return out;
    }
    MailLayer* findBox() { return dynamic_cast<MailLayer*>(scene()->getChildByTag(LobbyTag::Mail)); }
    MailLayer* box() { return test::found(findBox(), "the mail window"); }
    NoticeLayer* findNotices() { return dynamic_cast<NoticeLayer*>(scene()->getChildByTag(LobbyTag::Notices)); }
    NoticeLayer* notices() { return test::found(findNotices(), "the notices window"); }
    eng::ui::ListView* list() { return box()->getpListView(); }
    eng::Node* rowBg(int index) {
        return test::found(test::found(list()->getItem(index), "the mail row")->getChildByTag(MailLayer::kRowBgTag),
                           "the row's background");
    }
    void pick(int index) {
        list()->setCurSelectedIndex(index);
        box()->listItemClick(list(), eng::ui::ListView::EventType::ON_SELECTED_ITEM_END);
    }
    // The lobby's mail entrance, answered with a first page.
    void open(const test::PayloadWriter& page) {
        MsgCommonRequest::sendNoticeList(3, 0, 1, 20);
        deliver(kMailPage, page);
        ASSERT_NE(findBox(), nullptr);
    }
    LobbyScene* lobby = nullptr;
    eng::EventListenerCustom* hot = nullptr;
    std::vector<std::string> hotPoints;
};

TEST_F(MailLoopback, PagesOfTwentyAskTheNextStartsAndStopAtOneHundred) {
    open(mailPage(1, 20));
    EXPECT_EQ(asks(), std::vector<Ask>({Ask(3, 0, 1, 20), Ask(3, 0, 21, 20), Ask(4, 1, 0, 0)}))
        << "the second page on entering, then the first mail's detail";
    EXPECT_EQ(list()->getItemsCount(), 21u) << "twenty mails and the loading row";
    EXPECT_EQ(rowBg(0)->getName(), "selected");
    for (int start = 41; start <= 81; start += 20) {
        clearRequests();
        box()->listviewScrollEvent(list(), eng::ui::ScrollView::EventType::SCROLL_TO_BOTTOM);
        ASSERT_EQ(asks(), std::vector<Ask>({Ask(3, 0, start, 20)}));
        deliver(kMailPage, mailPage(start, 20));
        EXPECT_EQ(int(list()->getItemsCount()), start) << "the mails so far and the loading row";
    }
    deliver(kMailPage, mailPage(101, 20));  // the page asked on entering, answered late
    EXPECT_EQ(list()->getItemsCount(), 100u) << "a full box has no loading row";
    clearRequests();
    box()->listviewScrollEvent(list(), eng::ui::ScrollView::EventType::SCROLL_TO_BOTTOM);
    EXPECT_TRUE(asks().empty()) << "nothing past the fifth page";
}

TEST_F(MailLoopback, ADetailMarksItsMailReadAndTheLastUnreadClearsTheRedDot) {
    open(mailPage({{7, 1, "2026-12-02", "金币:100:1101:0"}, {8, 2, "2026-12-01", ""}}));
    EXPECT_NE(rowBg(0)->getChildByName("newMark"), nullptr);
    EXPECT_NE(rowBg(0)->getChildByName("attachmentMark"), nullptr);
    EXPECT_EQ(rowBg(1)->getChildByName("attachmentMark"), nullptr);
    EXPECT_TRUE(hotPoints.empty());
    deliver(kDetail, detail(7, "hello"));
    EXPECT_EQ(rowBg(0)->getChildByName("newMark"), nullptr);
    EXPECT_EQ(hotPoints, std::vector<std::string>({"1"}));
    EXPECT_TRUE(test::showsText(box(), "hello"));
    EXPECT_TRUE(test::showsText(box(), "标题：title7"));
    EXPECT_TRUE(box()->getClaimButton()->isVisible()) << "a mail with attachments can be claimed";
    pick(1);
    deliver(kDetail, detail(8, "plain"));
    EXPECT_FALSE(box()->getClaimButton()->isVisible());
}

// The detail pane: a short content starts near the top of its view, a long one at the top of a
// scrollable area as high as the text; the attachments stand in a row of frames 0.78 of a frame
// apart from 0.3 of one, however many there are, each with its count.
TEST_F(MailLoopback, TheDetailPlacesItsContentByItsHeightAndItsAttachmentsInARow) {
    std::string tall;
    for (int i = 0; i < 40; ++i) tall += "第" + std::to_string(i) + "行\n";
    const struct {
        std::string content;
        std::string attachments;
        bool scrolls;
        std::vector<std::string> counts;
    } cases[] = {
        {"short", "", false, {}},
        {tall, "金币:100:1101:0", true, {"x100"}},
        {"four", "a:1:1101:0,b:2:1102:0,c:3:1103:0,d:4:1104:0", false, {"x1", "x2", "x3", "x4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attachments);
        scene()->removeChildByTag(LobbyTag::Mail);
        open(mailPage({{5, 2, "2026-12-01", c.attachments}}));
        deliver(kDetail, detail(5, c.content));
        eng::ui::ScrollView* view = test::found(box()->getmScrollView(), "the detail's view");
        eng::Node* content = nullptr;
        for (eng::Node* n : view->getChildren())
            if (n->getName() == "content") content = n;
        ASSERT_NE(content, nullptr);
        const float viewH = view->getContentSize().height, textH = content->getContentSize().height;
        EXPECT_EQ(textH > viewH, c.scrolls) << textH << " against " << viewH;
        EXPECT_FLOAT_EQ(content->getPositionY(), c.scrolls ? textH : 0.9f * viewH) << "the content's top";
        if (c.scrolls) {
            EXPECT_FLOAT_EQ(view->getInnerContainerSize().height, textH);
        }

        eng::Node* strip = test::found(box()->getRightFujContentBg(), "the attachment strip");
        std::vector<eng::Node*> frames;
        for (eng::Node* n : strip->getChildren())
            if (n->getName() == "attachment") frames.push_back(n);
        ASSERT_EQ(frames.size(), c.counts.size());
        for (size_t i = 0; i < frames.size(); ++i) {
            const float frameW = frames[i]->getContentSize().width;
            EXPECT_NEAR(frames[i]->getPositionX(), (0.3f + 0.78f * float(i)) * frameW, 1e-3) << "frame " << i;
            EXPECT_FLOAT_EQ(frames[i]->getPositionY(), strip->getContentSize().height / 2) << "frame " << i;
            EXPECT_TRUE(test::showsText(frames[i], c.counts[i])) << "frame " << i;
        }
        EXPECT_EQ(box()->getClaimButton()->isVisible(), !c.counts.empty());
    }
}

TEST_F(MailLoopback, AReplyForAMailNoLongerSelectedIsDropped) {
    open(mailPage(1, 3));
    clearRequests();
    pick(1);
    pick(2);
    pick(2);
    EXPECT_EQ(asks(), std::vector<Ask>({Ask(4, 2, 0, 0), Ask(4, 3, 0, 0)})) << "picking the selected mail asks nothing";
    deliver(kDetail, detail(2, "A"));
    EXPECT_FALSE(test::showsText(box(), "A")) << "the first pick's answer is not shown under the second";
    EXPECT_NE(rowBg(1)->getChildByName("newMark"), nullptr);
    deliver(kDetail, detail(3, "B"));
    EXPECT_TRUE(test::showsText(box(), "B"));
    EXPECT_TRUE(test::showsText(box(), "标题：title3"));
}

// A tap on a row is what picks it: the mail box asks for that mail's detail, the notice window
// for that notice's content.
TEST_F(MailLoopback, ATapOnARowPicksItInEitherWindow) {
    open(mailPage(1, 3));
    clearRequests();
    stepSeconds(0.5f);  // the window has come in
    ASSERT_TRUE(tapOn(list()->getItem(2)));
    EXPECT_EQ(asks(), std::vector<Ask>({Ask(4, 3, 0, 0)})) << "the third mail's detail";
    scene()->removeChildByTag(LobbyTag::Mail);
    deliver(kNoticeList, noticeList({{10, "first"}, {11, "second"}}));
    stepSeconds(0.5f);
    clearRequests();
    ASSERT_TRUE(tapOn(notices()->getpListView()->getItem(1)));
    EXPECT_EQ(asks(), std::vector<Ask>({Ask(2, 11, 0, 0)})) << "the second notice's content";
}

TEST_F(MailLoopback, ARowPicturesReleasePicksTheMailItsTagNames) {
    open(mailPage(1, 3));
    clearRequests();
    eng::RefPtr<eng::ui::ImageView> picture(eng::ui::ImageView::create());
    picture->setTag(2);
    box()->isItemClick(picture.get(), eng::ui::Widget::TouchEventType::BEGAN);
    EXPECT_TRUE(asks().empty()) << "only the release picks";
    box()->isItemClick(picture.get(), eng::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(asks(), std::vector<Ask>({Ask(4, 3, 0, 0)}));
    deliver(kDetail, detail(3, "three"));
    EXPECT_TRUE(test::showsText(box(), "标题：title3"));
    clearRequests();
    picture->setTag(3);
    box()->isItemClick(picture.get(), eng::ui::Widget::TouchEventType::ENDED);
    box()->TouchSpriteBtnEvent(box()->getClaimButton());
    box()->saveMailDetailJson();
    EXPECT_TRUE(asks().empty()) << "no mail under that tag; the two spare members do nothing";
    EXPECT_TRUE(test::showsText(box(), "标题：title3"));
}

TEST_F(MailLoopback, AClaimKeepsOrRemovesTheClaimedMailAndSortsTheBox) {
    open(mailPage({{1, 2, "2026-12-01", "a:1:1101:0"}, {2, 1, "2026-12-03", "b:2:1102:0"},
                   {3, 2, "2026-12-05", "c:3:1103:0"}}));
    deliver(kDetail, detail(1, "one"));
    clearRequests();
    ZQTouchSprite* claim = box()->getClaimButton();
    box()->CommonCallBack(claim);
    box()->CommonCallBack(claim);
    EXPECT_EQ(asks(), std::vector<Ask>({Ask(5, 1, 0, 0)})) << "the button waits for its result";
    pick(2);
    clearRequests();
    deliver(kUserResult, claimResult(31, 1, "金币:100:1101:0,钻石:5:1102:0", ""));
    EXPECT_NE(box()->getChildByName("mailAwardDio"), nullptr);
    EXPECT_TRUE(test::showsText(box()->getChildByName("mailAwardDio"), "金币x100"));
    // Unread first, then newest: 2 (unread), 3, 1; the claimed mail kept, its attachments gone.
    EXPECT_TRUE(test::showsText(list()->getItem(0), "title2"));
    EXPECT_TRUE(test::showsText(list()->getItem(1), "title3"));
    EXPECT_TRUE(test::showsText(list()->getItem(2), "title1"));
    EXPECT_EQ(rowBg(2)->getChildByName("attachmentMark"), nullptr);
    EXPECT_NE(rowBg(1)->getChildByName("attachmentMark"), nullptr)
        << "the mail picked after the claim keeps its attachments";
    EXPECT_EQ(asks(), std::vector<Ask>({Ask(4, 1, 0, 0)})) << "the mail now at the selected place is asked";
    EXPECT_TRUE(test::showsText(list()->getItem(1), "at 2026-12-05"));

    deliver(kDetail, detail(1, "one again"));
    box()->CommonCallBack(claim);
    deliver(kUserResult, claimResult(31, 0, "", ""));
    EXPECT_EQ(list()->getItemsCount(), 2u) << "the claimed mail goes";
    EXPECT_FALSE(test::showsText(list(), "title1"));
}

// The award pop-up spreads the claimed items evenly over its width, one slot per entry of the
// award text; an empty entry ends the row, an empty text shows the title alone.
TEST_F(MailLoopback, TheAwardPopUpSpreadsItsItemsOverItsWidthUpToAnEmptyEntry) {
    const struct {
        const char* awards;
        std::vector<float> places;  // each item's x, in parts of the dialog's width
        std::vector<std::string> names;
    } cases[] = {
        {"金币:100:1101:0,钻石:5:1102:0,奖券:3:1103:0", {0.25f, 0.5f, 0.75f}, {"金币x100", "钻石x5", "奖券x3"}},
        {"金币:100:1101:0,,奖券:3:1103:0", {0.25f}, {"金币x100"}},
        {"金币:7:1101:0", {0.5f}, {"金币x7"}},
        {"", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.awards);
        scene()->removeChildByTag(LobbyTag::Mail);
        open(mailPage({{1, 2, "2026-12-01", "a:1:1101:0"}}));
        deliver(kDetail, detail(1, "one"));
        box()->CommonCallBack(box()->getClaimButton());
        deliver(kUserResult, claimResult(31, 1, c.awards, ""));
        auto* dialog = dynamic_cast<CommDialog*>(box()->getChildByName("mailAwardDio"));
        ASSERT_NE(dialog, nullptr);
        eng::Node* bg = test::found(dialog->getpBg(), "the pop-up's background");
        EXPECT_TRUE(test::showsText(bg, "领取成功"));
        const eng::Size size = bg->getContentSize();
        std::vector<float> places;
        for (eng::Node* n : bg->getChildren())
            if (n->getName() == "awardItem") {
                places.push_back(n->getPositionX() / size.width);
                EXPECT_FLOAT_EQ(n->getPositionY(), 0.55f * size.height);
            }
        ASSERT_EQ(places.size(), c.places.size());
        for (size_t i = 0; i < places.size(); ++i) EXPECT_NEAR(places[i], c.places[i], 1e-4) << "item " << i;
        for (const std::string& name : c.names) EXPECT_TRUE(test::showsText(bg, name)) << name;
    }
}

TEST_F(MailLoopback, ARefusedClaimLeavesTheBoxAsItWasAndItsButtonWorksAgain) {
    open(mailPage({{1, 2, "2026-12-01", "a:1:1101:0"}, {2, 2, "2026-12-03", "b:2:1102:0"}}));
    deliver(kDetail, detail(1, "one"));
    clearRequests();
    ZQTouchSprite* claim = box()->getClaimButton();
    box()->CommonCallBack(claim);
    deliver(kUserResult, claimRefused(31, "领取失败"));
    EXPECT_EQ(test::toastTexts(), std::vector<std::string>({"领取失败"}));
    EXPECT_EQ(box()->getChildByName("mailAwardDio"), nullptr);
    EXPECT_EQ(list()->getItemsCount(), 2u);
    EXPECT_EQ(rowBg(0)->getName(), "selected");
    EXPECT_NE(rowBg(0)->getChildByName("attachmentMark"), nullptr);
    EXPECT_TRUE(test::showsText(box(), "one"));
    EXPECT_TRUE(claim->isVisible());
    box()->CommonCallBack(claim);
    EXPECT_EQ(asks(), std::vector<Ask>({Ask(5, 1, 0, 0), Ask(5, 1, 0, 0)})) << "the refused mail is claimed again";
}

TEST_F(MailLoopback, AnUnansweredClaimLocksOnlyItsOwnMailAndEachResultGoesToItsMail) {
    open(mailPage({{1, 2, "2026-12-01", "a:1:1101:0"}, {2, 2, "2026-12-03", "b:2:1102:0"},
                   {3, 2, "2026-12-05", "c:3:1103:0"}}));
    deliver(kDetail, detail(1, "one"));
    clearRequests();
    ZQTouchSprite* claim = box()->getClaimButton();
    box()->CommonCallBack(claim);
    pick(1);
    deliver(kDetail, detail(2, "two"));
    box()->CommonCallBack(claim);
    box()->CommonCallBack(claim);
    pick(2);
    deliver(kDetail, detail(3, "three"));
    box()->CommonCallBack(claim);
    EXPECT_EQ(asks(), std::vector<Ask>({Ask(5, 1, 0, 0), Ask(4, 2, 0, 0), Ask(5, 2, 0, 0), Ask(4, 3, 0, 0),
                                        Ask(5, 3, 0, 0)}))
        << "each mail's claim waits for its own result only";
    deliver(kUserResult, claimRefused(31, "no"));
    deliver(kUserResult, claimResult(31, 0, "b:2:1102:0", ""));
    EXPECT_EQ(list()->getItemsCount(), 2u);
    EXPECT_FALSE(test::showsText(list(), "title2")) << "the second result is the second claim's";
    EXPECT_TRUE(test::showsText(list(), "title1")) << "the first, refused, stays";
    EXPECT_TRUE(test::showsText(list(), "title3"));
}

TEST_F(MailLoopback, TheLastMailClaimedAwayLeavesTheEmptyBoxAndAsksNothing) {
    open(mailPage({{4, 2, "2026-12-01", "a:1:1101:0"}}));
    deliver(kDetail, detail(4, "x"));
    box()->CommonCallBack(nullptr);
    clearRequests();
    deliver(kUserResult, claimResult(31, 0, "a:1:1101:0", ""));
    EXPECT_TRUE(asks().empty());
    EXPECT_TRUE(test::showsText(box(), "暂无邮件"));
    EXPECT_FALSE(box()->getClaimButton()->isVisible());
    box()->CommonCallBack(nullptr);
    EXPECT_TRUE(asks().empty()) << "a claim released on the emptied box claims nothing";
    deliver(kDetail, detail(4, "late"));
    EXPECT_FALSE(test::showsText(box(), "late")) << "a detail with no mail to show is dropped";
}

TEST_F(MailLoopback, APageOfMailsAfterTheEmptyBoxShowsTheListAndTheClaimButtonAgain) {
    open(mailPage({}));
    deliver(kMailPage, mailPage({}));  // the page asked on entering
    ASSERT_TRUE(test::showsText(box(), "暂无邮件"));
    ASSERT_FALSE(test::shownOnScreen(list()));
    deliver(kMailPage, mailPage({{7, 1, "2026-12-01", "a:1:1101:0"}}));
    deliver(kDetail, detail(7, "x"));
    EXPECT_FALSE(test::showsText(box(), "暂无邮件"));
    ASSERT_EQ(list()->getItemsCount(), 1u);
    EXPECT_TRUE(test::shownOnScreen(list()->getItem(0))) << "the mail's row is on screen";
    EXPECT_TRUE(test::shownOnScreen(box()->getClaimButton())) << "its attachment can be claimed";
}

TEST_F(MailLoopback, NoticesKeepTheirMarksOnTheDeviceAndAcknowledgeTheDot) {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->setIntegerForKey("msg12", 2);
    MsgCommonRequest::sendNoticeList(1, 0, 1, 10);
    deliver(kNoticeList, noticeList({{10, "first"}, {11, "second"}, {12, "third"}}));
    ASSERT_NE(findNotices(), nullptr);
    EXPECT_EQ(store->getIntegerForKey("msg10", 0), 2) << "the first notice is opened";
    EXPECT_EQ(store->getIntegerForKey("msg11", 0), 1);
    EXPECT_EQ(store->getIntegerForKey("msg12", 0), 2);
    ASSERT_FALSE(asks().empty());
    EXPECT_EQ(std::get<0>(asks().back()), 2);
    EXPECT_EQ(std::get<1>(asks().back()), 10);
    eng::ui::ListView* items = notices()->getpListView();
    EXPECT_EQ(test::found(items->getItem(0), "notice row 0")->getChildByTag(NoticeLayer::kNewMarkTag), nullptr);
    EXPECT_NE(test::found(items->getItem(1), "notice row 1")->getChildByTag(NoticeLayer::kNewMarkTag), nullptr);
    EXPECT_EQ(test::found(items->getItem(2), "notice row 2")->getChildByTag(NoticeLayer::kNewMarkTag), nullptr);
    EXPECT_TRUE(hotPoints.empty());
    deliver(kNoticeList, noticeList({{13, "dropped"}}));
    EXPECT_EQ(items->getItemsCount(), 3u) << "a second list while open is dropped";
    deliver(kDetail, detail(10, "[font color='ffffff' size='30']news[/font]"));
    EXPECT_TRUE(test::showsText(notices(), "news"));

    items->setCurSelectedIndex(1);
    notices()->listItemClick(items, eng::ui::ListView::EventType::ON_SELECTED_ITEM_END);
    EXPECT_EQ(store->getIntegerForKey("msg11", 0), 2);
    EXPECT_EQ(test::found(items->getItem(1), "notice row 1")->getChildByTag(NoticeLayer::kNewMarkTag), nullptr);
    EXPECT_EQ(hotPoints, std::vector<std::string>({"3"})) << "no notice left unopened";
    EXPECT_TRUE(store->getStringForKey("noticeFlashKey", "unset") != "unset");
}

// A list whose count is zero or negative (0x8000 and above as the wire's signed short) is an
// empty list: each window still opens, shows no row and asks for nothing.
TEST_F(MailLoopback, ACountOfZeroOrLessOpensEachWindowEmpty) {
    for (int16_t count : {int16_t(0), int16_t(-1), int16_t(-32768)}) {
        SCOPED_TRACE(count);
        scene()->removeChildByTag(LobbyTag::Notices);
        scene()->removeChildByTag(LobbyTag::Mail);
        hotPoints.clear();
        clearRequests();
        test::PayloadWriter none;
        none.writeShort(count);
        deliver(kNoticeList, none);
        ASSERT_NE(findNotices(), nullptr) << "the notice window opens";
        EXPECT_EQ(notices()->getpListView()->getItemsCount(), 0u);
        EXPECT_TRUE(hotPoints.empty()) << "no notice was opened";
        deliver(kMailPage, none);
        ASSERT_NE(findBox(), nullptr) << "the mail box opens";
        deliver(kMailPage, none);  // the page asked on entering
        EXPECT_EQ(list()->getItemsCount(), 0u);
        EXPECT_TRUE(test::showsText(box(), "暂无邮件"));
        EXPECT_EQ(asks(), std::vector<Ask>({Ask(3, 0, 21, 20)})) << "only the box's own second page";
    }
}

// A notice's content shorter than its pane keeps the pane's height and starts at its top; a
// taller one makes the pane scroll over all its lines.
TEST_F(MailLoopback, ANoticeContentTallerThanItsPaneScrollsAndAShortOneKeepsThePane) {
    deliver(kNoticeList, noticeList({{10, "first"}}));
    SuperRichText2* text = test::found(notices()->getmContentLabel(), "the notice's content");
    auto* view = test::found(dynamic_cast<eng::ui::ScrollView*>(test::found(text->getParent(), "the content's holder")->getParent()), "the content's view");
    const float pane = view->getContentSize().height;
    std::string tall = "[font size='36']top";
    for (int i = 0; i < 40; ++i) tall += "[br/]line " + std::to_string(i);
    tall += "[/font]";
    for (const auto& [markup, scrolls] : {std::pair<std::string, bool>{"[font size='36']short[/font]", false},
                                          std::pair<std::string, bool>{tall, true}}) {
        SCOPED_TRACE(scrolls ? "tall" : "short");
        deliver(kDetail, detail(10, markup));
        const float used = text->GetMaxHeight();
        EXPECT_EQ(used > pane, scrolls) << used << " against " << pane;
        const float box = scrolls ? used : pane;
        EXPECT_FLOAT_EQ(text->getContentSize().height, box) << "the text's box";
        EXPECT_FLOAT_EQ(view->getInnerContainerSize().height, box) << "what the pane scrolls over";
        EXPECT_TRUE(test::showsText(text, scrolls ? "line 39" : "short"));
    }
}

TEST_F(MailLoopback, WithBothWindowsOpenTheNoticesTakeTheContent) {
    open(mailPage(1, 2));
    deliver(kNoticeList, noticeList({{20, "only"}}));
    ASSERT_NE(findNotices(), nullptr);
    ASSERT_FALSE(hotPoints.empty());
    EXPECT_EQ(hotPoints.back(), "3") << "a single notice is opened at once";
    deliver(kDetail, detail(1, "[font size='30']both[/font]"));
    EXPECT_TRUE(test::showsText(notices(), "both"));
    EXPECT_FALSE(test::showsText(box(), "both"));
}

}  // namespace
