// Screenshots of the leaderboard, its award dialog, the mail box with a detail, the notice window,
// the settings and about windows and both share cards: their main elements drawn, on screen, and
// apart where the windows keep them apart.
#include <gtest/gtest.h>
#include <string>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/ZQTouchSprite.h"
#include "View/WindowTags.h"
#include "BoardsPayloads.h"
#include "Control/Data/UserData.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Mail/AboutLayer.h"
#include "View/Mail/MailLayer.h"
#include "View/Mail/NoticeLayer.h"
#include "View/Mail/SetLayer.h"
#include "View/Rank/RankLayer.h"
#include "View/Rank/RankShareLayer.h"
#include "View/Rank/ShareLayer.h"
#include "View/Rank/TopAwardInfoDialog.h"
#include "renderer/CairoRenderer.h"
#include "support/DrawnLayout.h"
#include "support/GameFixture.h"

namespace {

using namespace boardstest;

// An element of a screenshot check.
test::DrawnLayout::Element E(const eng::Node* node, const char* what) { return {node, what}; }

// Gives the tests a running lobby and a common way to check a window: open it by a delivered
// message or by addChild, call render, then ask drawn for the layout of that frame. The renderer
// is a member so that its frame is still there when drawn reads it. After any change to the scene,
// render has to be called again before a new layout is taken.
class BoardsScreens : public test::GameFixture {
protected:
    // Art, frames and the user's data are all set up before the lobby starts, so whatever is built
    // later finds them. Pictures loaded by path are written as files with writeArt, and those
    // looked up by frame name are registered with addFrame.
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData::getInstance()->setUserID(31);
        UserData::getInstance()->setNickname("玩家");
        // Grey art of plausible sizes, so that the windows take their real places.
        writeArt("res/Images/Common/CommonNeBg.png", 1900, 900);
        writeArt("res/Images/Common/CommonDialogBg.png", 1255, 715);
        writeArt("res/Images/Common/CommonNewTitle.png", 600, 120);
        writeArt("res/Images/Common/CommonShareBg.png", 1800, 800);
        writeArt("res/Images/Common/CommonShareCBg.png", 900, 500);
        writeArt("res/Images/Common/CommonShareTBg.png", 1500, 160);
        writeArt("res/Images/character/head/head_12.png", 120, 120);
        for (const char* f : {"Common2Button0.png", "Common2Button1.png"}) test::addFrame(f, 300, 100);
        test::addFrame("Common2Close.png", 90, 90);
        test::addFrame("Common2Bg3.png", 1088, 132);
        test::addFrame("rank_bg.png", 560, 640);
        test::addFrame("rank_nickname_bg.png", 160, 40);
        test::addFrame("rank_item_bg.png", 1088, 50);
        for (const char* f : {"mail_unselected_bg.png", "mail_selected_bg.png"}) test::addFrame(f, 871, 140);
        test::addFrame("content_bg.png", 675, 591);
        for (const char* f : {"notic_item_select.png", "notic_item_unselect.png"}) test::addFrame(f, 540, 140);
        test::addFrame("notic_item_bg.png", 1040, 720);
        test::addFrame("notic_new.png", 60, 40);
        writeArt("res/Images/Common/CommonNewContentBg.png", 1700, 720);
        test::addFrame("set_item_bg.png", 600, 90);
        test::addFrame("set_btn_tru_bg.png", 280, 90);
        test::addFrame("shareGreyBg.png", 560, 150);
        test::addFrame("QRCode.png", 180, 180);
        runScene(LobbyScene::create());
    }
    // Half a second passes first, so the windows are measured after that time and not at the
    // instant they open. ASSERT_TRUE needs a function returning void and leaves only render when
    // it fails.
    void render() {
        stepSeconds(0.5f);
        ASSERT_TRUE(renderer.renderScene(1920, 1080));
    }
    // The size must equal the one passed to renderScene, as the positions are judged against it.
    test::DrawnLayout drawn() { return test::DrawnLayout(renderer, eng::Size(1920, 1080)); }
    eng::CairoRenderer renderer;
};

TEST_F(BoardsScreens, TheBoardShowsItsTabsRowsAndTopThreeApart) {
    // The first argument selects the board, the same 1 that listOf takes below, and the fifth is
    // the player's own place.
    deliver(kTopScore, boardPage(1, 35, 1, 10, 4, {{1, "甲", "", "100金"}, {2, "乙", "", "50金"}}));
    // The window is not created here. The delivered page makes the lobby open it, and the cast
    // also turns a child of another type into null.
    auto* w = dynamic_cast<RankLayer*>(scene()->getChildByTag(LobbyTag::Leaderboards));
    ASSERT_NE(w, nullptr);
    render();
    test::DrawnLayout d = drawn();
    eng::Node* firstRow = w->listOf(1)->getItem(0);
    d.expectOnScreen({E(w->getBtn_day(), "the day tab"),
                      E(w->getBtn_match(), "the match tab"),
                      E(firstRow, "the first row"),
                      E(w->getFirst_txt(), "the first award"),
                      E(w->getCur_rank(), "the own place"),
                      E(w->getBtn_start(), "the start button")});
    // The season tab and the second row appear only in this list, next to the day tab and the
    // first row, where an overlap would be easiest to cause.
    d.expectApart({E(w->getBtn_day(), "the day tab"),
                   E(w->getBtn_season(), "the season tab"),
                   E(firstRow, "the first row"),
                   E(w->listOf(1)->getItem(1), "the second row")});
}

TEST_F(BoardsScreens, TheAwardDialogShowsItsRuleOverItsRows) {
    // The two rows are award bands: place 1 alone, and places 2 to 10.
    auto* dialog = TopAwardInfoDialog::create(1, 3, "天", {{1, 1, "100金"}, {2, 10, "10金"}});
    scene()->addChild(dialog, 1000);
    render();
    test::DrawnLayout d = drawn();
    eng::Node* list = findNamed(dialog, "awardList");
    d.expectOnScreen({E(findNamed(dialog, "rule"), "the rule"), E(list, "the rows"), E(dialog->getpClose(), "the close button")});
    d.expectApart({E(findNamed(dialog, "rule"), "the rule"), E(list, "the rows")});
}

TEST_F(BoardsScreens, TheMailBoxShowsItsListBesideTheDetail) {
    deliver(kMailPage, mailPage({{7, 1, "2026-12-02", "金币:100:1101:0"}, {8, 2, "2026-12-01", ""}}));
    // The detail carries id 7 to match the first mail of the list just delivered. That mail is
    // also the one with attachment text, while mail 8 has none.
    deliver(kDetail, detail(7, "欢迎来到斗地主，这是您的奖励。"));
    auto* box = dynamic_cast<MailLayer*>(scene()->getChildByTag(LobbyTag::Mail));
    ASSERT_NE(box, nullptr);
    render();
    test::DrawnLayout d = drawn();
    eng::Node* content = findNamed(box, "content");
    d.expectOnScreen({E(box->getpListView()->getItem(0), "the first mail"),
                      E(content, "the detail"),
                      E(box->getm_pRightTitle(), "the detail's title"),
                      E(box->getClaimButton(), "the claim button"),
                      E(findNamed(box, "attachment"), "the attachment")});
    // The title and the attachment are missing here on purpose of the check: it compares only the
    // two mails, the detail and the claim button, so those two may lie within the detail's area.
    d.expectApart({E(box->getpListView()->getItem(0), "the first mail"),
                   E(box->getpListView()->getItem(1), "the second mail"),
                   E(content, "the detail"),
                   E(box->getClaimButton(), "the claim button")});
}

TEST_F(BoardsScreens, TheNoticeWindowShowsItsTitlesBesideTheContent) {
    deliver(kNoticeList, noticeList({{10, "新版本上线"}, {11, "春节活动"}}));
    // Notices take their text through the same kDetail message as mails, here with id 10 for the
    // first title. The text is marked up with a font tag, so the content label has to cope with
    // rich text.
    deliver(kDetail, detail(10, "[font color='ffffff' size='36']活动时间：全天[/font]"));
    auto* notices = dynamic_cast<NoticeLayer*>(scene()->getChildByTag(LobbyTag::Notices));
    ASSERT_NE(notices, nullptr);
    render();
    test::DrawnLayout d = drawn();
    // Only the first title and the content must be on screen; the second title joins in the check
    // for overlaps.
    d.expectOnScreen({E(notices->getpListView()->getItem(0), "the first title"),
                      E(notices->getmContentLabel(), "the content")});
    d.expectApart({E(notices->getpListView()->getItem(0), "the first title"),
                   E(notices->getpListView()->getItem(1), "the second title"),
                   E(notices->getmContentLabel(), "the content")});
}

TEST_F(BoardsScreens, SettingsAndAboutShowTheirControlsApart) {
    SetLayer* set = SetLayer::create(true);
    scene()->addChild(set, 200);
    render();
    {
        // The block limits d and about to the first frame. The second half renders again and needs
        // a fresh layout, and it reuses both names for other objects.
        test::DrawnLayout d = drawn();
        eng::Node* version = findNamed(set, "version");
        eng::Node* panel = set->getContentPanel();
        eng::Node* questions = panel->getChildByTag(SetLayer::kQuestions);
        eng::Node* kefu = panel->getChildByTag(SetLayer::kKefu);
        eng::Node* about = panel->getChildByTag(SetLayer::kAbout);
        d.expectOnScreen({E(version, "the version"), E(questions, "questions"), E(kefu, "service"), E(about, "about")});
        d.expectApart({E(version, "the version"), E(questions, "questions"), E(kefu, "service"), E(about, "about")});
    }
    AboutLayer* about = AboutLayer::create(true);
    // The about window becomes a child of the settings window, not of the scene, at order 1000
    // above its other content.
    set->addChild(about, 1000);
    render();
    test::DrawnLayout d = drawn();
    d.expectOnScreen({E(about->getmTitle(), "the title"), E(about->getmAboutNodes().at(0), "the first line")});
    // The tabs are measured as the parents of their labels, so the whole button must keep clear of
    // the lines and not just its text.
    d.expectApart({E(about->getmAboutNodes().at(0), "the first line"),
                   E(about->getmAboutNodes().at(1), "the second line"),
                   E(about->getmAboutTxt()->getParent(), "the about tab"),
                   E(about->getmHuobTxt()->getParent(), "the currency tab")});
}

TEST_F(BoardsScreens, BothShareCardsShowThePlayerAndTheirContent) {
    // With a null node the card has nothing to hide behind it and no capture to show, so the
    // description is expected.
    ShareLayer* card = ShareLayer::create(nullptr);
    scene()->addChild(card, 1000);
    render();
    {
        test::DrawnLayout d = drawn();
        d.expectOnScreen({E(findNamed(card, "infoBox"), "the player"), E(findNamed(card, "qrCode"), "the QR code"),
                          E(findNamed(card, "description"), "the description")});
        d.expectApart({E(findNamed(card, "infoBox"), "the player"), E(findNamed(card, "qrCode"), "the QR code")});
    }
    // The first card must go before the second is shown, or both would be drawn into the next
    // frame.
    card->removeFromParent();
    RankShareLayer* honour = RankShareLayer::create(0, 2, "3,30005", "获得新荣誉");
    scene()->addChild(honour, 1000);
    render();
    test::DrawnLayout d = drawn();
    d.expectOnScreen({E(findNamed(honour, "infoBox"), "the player"), E(findNamed(honour, "caption"), "the caption"),
                      E(findNamed(honour, "qrCode"), "the QR code")});
    // All three parts are compared with each other, while the first card above compares only the
    // player and the QR code.
    d.expectApart({E(findNamed(honour, "infoBox"), "the player"), E(findNamed(honour, "caption"), "the caption"),
                   E(findNamed(honour, "qrCode"), "the QR code")});
}

}  // namespace
