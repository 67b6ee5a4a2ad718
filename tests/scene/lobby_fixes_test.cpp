// The lobby as a player leaves and enters it: the back key takes the request-wait layer away, a
// new lobby forgets the last table's room, match and start record, a sign-up reply redraws the
// player's gold everywhere it is shown, the VIP badge and names are lit by one rule when built and
// another when redrawn, and the broadcast editor queues the player's own line.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/ParticleSnow.h"
#include "2d/Sprite.h"
#include "renderer/Texture2D.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/ZQTouchSprite.h"
#include "View/WindowTags.h"
#include "Control/Data/FlashMsg.h"
#include "Control/Data/UserData.h"
#include "Control/ZQDataManager.h"
#include "View/Lobby/BigHornLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Lobby/TopBarLayer.h"
#include "HostClasses.h"
#include "ShopLobbyFixture.h"
#include "ShopPayloads.h"
#include "BaseCore/SuperRichText.h"
#include "View/Shop/QuickChargeMenu.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "support/LobbyWindowProbes.h"
#include "support/SceneHelpers.h"
#include "ui/EditBox.h"

namespace {

using test::PayloadWriter;

// Message type under which the test delivers a sign-up reply as if the server had sent it.
constexpr int kSignUpResult = 0x060234;

// Leaves the opening of the lobby to each test, because several of them must first plant user or
// table data that the lobby reads or clears as it is built.
class LobbyFixes : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        UserData::getInstance()->setUserID(31);
        // The call log is shared between tests, so it starts empty for each one.
        test::windowCalls().clear();
    }
    // May be called repeatedly in one test. Every call builds and runs a new scene, so the top bar
    // and other nodes must be fetched again from the new lobby.
    void openLobby() {
        lobby = LobbyScene::create();
        ASSERT_TRUE(lobby);
        runScene(lobby);
    }
    LobbyScene* lobby = nullptr;
};

TEST_F(LobbyFixes, TheBackKeyTakesTheRequestWaitLayerAway) {
    openLobby();
    // The reference keeps the dialog alive after the back key has taken it out of the lobby;
    // without it the last getParent() could read a freed node.
    eng::RefPtr<eng::Node> dialog = eng::Node::create();
    lobby->addChild(dialog.get(), 1000);
    GlobalView::getInstance()->showLoading();
    ASSERT_TRUE(lobby->getChildByTag(GlobalView::kLoadingTag));
    test::pressBack();
    EXPECT_FALSE(lobby->getChildByTag(GlobalView::kLoadingTag)) << "the wait layer is on top and goes first";
    EXPECT_TRUE(dialog->getParent());
    test::pressBack();
    EXPECT_FALSE(dialog->getParent());
    // Six seconds outlast the wait layer's own timer, which must cope with the layer having been
    // removed by hand.
    stepSeconds(6);
    EXPECT_FALSE(lobby->getChildByTag(GlobalView::kLoadingTag)) << "its own timer finds nothing to remove";
}

TEST_F(LobbyFixes, ANewLobbyForgetsTheLastTablesRoomMatchAndStart) {
    ZQDataManager* data = ZQDataManager::getInstance();
    // Every planted value differs from the default, so a field the new lobby failed to clear would
    // show up below.
    data->m_curGameRoom.setGZID(55);
    data->m_curGameRoom.setEnterFortune(3000);
    data->m_curMatchRoom.setMatchID(4);
    data->m_startData.setGamePlayId(9);
    data->m_startData.setResume(true);
    const GameStartData* start = &data->m_startData;
    openLobby();
    // Compared with freshly constructed objects instead of fixed numbers, so the test follows the
    // classes if their defaults change.
    EXPECT_EQ(data->m_curGameRoom.getGZID(), GameRoom().getGZID());
    EXPECT_EQ(data->m_curGameRoom.getEnterFortune(), GameRoom().getEnterFortune());
    EXPECT_EQ(data->m_curMatchRoom.getMatchID(), MatchRoom().getMatchID());
    EXPECT_EQ(data->m_startData.getGamePlayId(), GameStartData().getGamePlayId());
    EXPECT_FALSE(data->m_startData.getResume());
    EXPECT_EQ(data->m_startData.getDoubleTime(), 10) << "back to its defaults";
    EXPECT_EQ(&data->m_startData, start) << "cleared in place";
}

TEST_F(LobbyFixes, ASignUpReplyRedrawsTheTopBarAndTheWheelsGold) {
    struct Case {
        int action, result;
        bool redraws;
    };
    // Both actions redraw when the result is 0; the third case has action 1 with result 5 and must
    // leave bar and wheel as they were.
    for (const Case& c : {Case{1, 0, true}, Case{2, 0, true}, Case{1, 5, false}}) {
        // Labels the cases 10, 20 and 15, so a failure names its action and result.
        SCOPED_TRACE(c.action * 10 + c.result);
        UserData::getInstance()->setGameGold("100");
        openLobby();
        // The probe records the calls made to it, and it carries the prize wheel's tag so that the
        // lobby can find it like the real one.
        test::ProbeTurnplate* wheel = test::ProbeTurnplate::create();
        lobby->addChild(wheel, 300, LobbyTag::PrizeWheel);
        TopBarLayer* bar = lobby->getpMainView()->getpTopBar();
        ASSERT_TRUE(bar && bar->getpGoldLabel());
        const std::string before = bar->getpGoldLabel()->getString();
        // Changes the stored gold without drawing it: the bar still shows the text made from 100,
        // so only the reply can bring the new amount onto the screen.
        UserData::getInstance()->setGameGold("98765");
        test::windowCalls().clear();
        // The fields are read in this order: user id, action, result, text. The id 31 is the one
        // SetUp gave the player.
        deliver(kSignUpResult,
                PayloadWriter().writeInt(31).writeChar(int8_t(c.action)).writeChar(int8_t(c.result)).writeString("60"));
        std::vector<std::string>& calls = test::windowCalls();
        bool wheelSet = std::find(calls.begin(), calls.end(), "TurnplateLayer::setGoLdNum 98765") != calls.end();
        EXPECT_EQ(wheelSet, c.redraws);
        // Only asks whether the text changed, which leaves the label's number format out of this
        // test.
        EXPECT_EQ(bar->getpGoldLabel()->getString() != before, c.redraws);
    }
}

TEST_F(LobbyFixes, TheVipBadgeAndTheNamesFollowOneRuleWhenBuiltAndAnotherWhenRedrawn) {
    const eng::Color4B beige(192, 182, 149, 255), red(255, 0, 0, 255);
    struct Case {
        int grade, status;
        bool builtBright;
        eng::Color4B builtNames;
        bool redrawnBright;
        eng::Color4B redrawnNames;
    };
    // The names come out the same in both columns; it is the badge that differs. With grade 3 and
    // status 2 it is built bright, since the grade is not 0 and the status is not 1, and goes dim
    // on the redraw, which wants status 0. Grade -1 differs the same way, as it is not 0 but not
    // above 0 either.
    const Case cases[] = {
        {0, 0, false, beige, false, beige},
        {3, 0, true, red, true, red},
        {3, 1, false, beige, false, beige},
        // Built: dimmed only for grade 0 or a lapsed grade; redrawn: lit only for an active grade above 0.
        {3, 2, true, beige, false, beige},
        {-1, 0, true, beige, false, beige},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.grade) + "/" + std::to_string(c.status));
        // Grade and status must be set before the lobby opens, because the first pair of checks
        // looks at what was drawn while building.
        UserData::getInstance()->setVipGrade(c.grade);
        UserData::getInstance()->setVipStatus(c.status);
        openLobby();
        TopBarLayer* bar = lobby->getpMainView()->getpTopBar();
        ASSERT_TRUE(bar && bar->getpVipBtn() && bar->getpNameLabel());
        EXPECT_EQ(bar->getpVipBtn()->isBright(), c.builtBright);
        for (eng::Label* name : {bar->getpNameLabel(), bar->getpNameLabel2(), bar->getpNameLabel3()})
            EXPECT_EQ(name->getTextColor(), c.builtNames);
        // Nothing in the user data has changed since the build, so any difference after this call
        // comes from the redraw's own rule.
        bar->updataUserInfo();
        EXPECT_EQ(bar->getpVipBtn()->isBright(), c.redrawnBright);
        for (eng::Label* name : {bar->getpNameLabel(), bar->getpNameLabel2(), bar->getpNameLabel3()})
            EXPECT_EQ(name->getTextColor(), c.redrawnNames);
    }
}

TEST_F(LobbyFixes, TheNamePlatesSparkleShinesWithTheGoldStarsPicture) {
    openLobby();
    TopBarLayer* bar = lobby->getpMainView()->getpTopBar();
    ASSERT_TRUE(bar && bar->getpNameLabel() && bar->getpGoldLabel());
    eng::ParticleSnow* sparkle = nullptr;
    // The sparkle has no getter, so it is found by its type among the name label's siblings.
    for (eng::Node* n : bar->getpNameLabel()->getParent()->getChildren())
        if (auto* snow = dynamic_cast<eng::ParticleSnow*>(n)) sparkle = snow;
    ASSERT_TRUE(sparkle) << "the sparkle is on the name plate";
    eng::Sprite* star = nullptr;
    for (eng::Node* n : bar->getpGoldLabel()->getParent()->getChildren())
        if (n->getLocalZOrder() == 100) star = dynamic_cast<eng::Sprite*>(n);
    ASSERT_TRUE(star && star->getTexture());
    // Compares texture pointers: both must share one texture object, not merely show similar
    // pictures. The path check after it rules out that both share a wrong one.
    ASSERT_EQ(sparkle->getTexture(), star->getTexture());
    EXPECT_NE(sparkle->getTexture()->getPath().find("xingguang"), std::string::npos) << sparkle->getTexture()->getPath();
}

TEST_F(LobbyFixes, TheEditorCutsTheInputToTwentyCharactersOfAnyWidth) {
    openLobby();
    BigHornLayer* editor = BigHornLayer::create(10, 1, "说明");
    ASSERT_TRUE(editor && editor->getmNewBornEdit() && editor->getmNewBornLabel());
    lobby->addChild(editor, 1000);
    eng::ui::EditBox* box = editor->getmNewBornEdit();
    EXPECT_EQ(box->getMaxLength(), 20);
    // A keyboard that lets more through than the box's limit: the editor cuts the text itself.
    box->setMaxLength(0);
    // One character of four UTF-8 bytes and one of two, so a limit counted in bytes gives a
    // different cut from one counted in characters.
    const std::string emoji = "\xF0\x9F\x98\x80", accent = "\xC3\xA9";
    std::string twenty, typed;
    // Builds 21 characters, accents at even and emoji at odd positions, and keeps a copy of the
    // first twenty. That copy holds ten of each, 20 + 40 = 60 bytes, while the full text has 62.
    for (int i = 0; i < 21; ++i) {
        typed += i % 2 ? emoji : accent;
        if (i < 20) twenty = typed;
    }
    struct Case {
        std::string typed, kept;
    };
    // One character too many, exactly at the limit, and plain ASCII. The middle case makes sure
    // that a text of twenty is left whole.
    for (const Case& c : {Case{typed, twenty}, Case{twenty, twenty}, Case{std::string(21, 'x'), std::string(20, 'x')}}) {
        SCOPED_TRACE(c.typed.size());
        box->setText(c.typed);
        // The handler is called by hand with the text already in the box, as after a keystroke.
        editor->editBoxTextChanged(box, c.typed);
        EXPECT_EQ(box->getString(), c.kept) << "the box keeps the first twenty characters";
        EXPECT_EQ(editor->getmNewBornLabel()->getString(), BigHornLayer::getNewString(c.kept, 36));
    }
}

TEST_F(LobbyFixes, TheLobbysChannelAndPayHandlersActOnTheOpenQuickChargeMenu) {
    openLobby();
    // Looks the menu up anew each time, since it is replaced or closed during the test and a kept
    // pointer would go stale.
    auto menu = [this] { return dynamic_cast<QuickChargeMenu*>(lobby->getChildByName(QuickChargeMenu::kName)); };
    // Without an open menu both handlers must return quietly, even for a null sender.
    lobby->typeCallBack(nullptr);
    lobby->onPaySpritePro(nullptr);
    EXPECT_TRUE(requestsOf(0x640112).empty()) << "no menu, nothing to pay";
    std::string store = "$0.99";
    // The answer captures the variable by reference, so assigning to it later changes the price
    // the fake store gives from then on.
    fakeHost().answerWith(host::kGooglePlayBillingClass, "getPriceInfo", "(Ljava/lang/String;)Ljava/lang/Object;",
                          [&store](const host::HostArgs&) { return host::HostValue(store); });
    // The menu arrives with two channels of charge types 19 and 35, at indexes 0 and 1.
    deliver(0x640110, shoptest::quickMenu({19, 35}));
    ASSERT_TRUE(menu() && menu()->getSelected());
    EXPECT_EQ(test::found(menu(), "the quick charge menu")->getSelected()->getChargeType(), 19) << "the first channel at first";
    ASSERT_NE(lobby->getpChargeInfoSuperTxt(), nullptr) << "the lobby holds the menu's information line";
    EXPECT_EQ(lobby->getpChargeInfoSuperTxt()->getName(), "quickChargeInfo");
    EXPECT_EQ(shoptest::payPrice(test::found(menu(), "the quick charge menu")->getpBg()), "$0.99");
    // The chosen channel's store price, or its own amount while the store has none.
    struct Press {
        const char* store;
        int channel, type;
        std::string shown;
    };
    // An empty store answer falls back to the channel's own amount. The literal is split before
    // the 6 because a hex escape would otherwise take that digit as part of itself.
    for (const Press& p : {Press{"$1.99", 1, 35, "$1.99"}, Press{"", 0, 19, "\xEF\xBF\xA5" "6.00"},
                           Press{"", 1, 35, "\xEF\xBF\xA5" "6.00"}}) {
        store = p.store;
        // Channel buttons are tagged 100000 plus their index, so channel 1 is node 100001 and
        // selects charge type 35.
        lobby->typeCallBack(test::found(test::found(menu(), "the quick charge menu")->getpBg()->getChildByTag(100000 + p.channel), "the node tagged 100000 + p.channel"));
        ASSERT_TRUE(test::found(menu(), "the quick charge menu")->getSelected());
        EXPECT_EQ(test::found(menu(), "the quick charge menu")->getSelected()->getChargeType(), p.type) << "channel " << p.channel;
        EXPECT_EQ(shoptest::payPrice(test::found(menu(), "the quick charge menu")->getpBg()), p.shown) << "channel " << p.channel << ", store \"" << p.store << "\"";
    }
    lobby->onPaySpritePro(nullptr);
    EXPECT_EQ(requestsOf(0x640112).size(), 1u) << "the chosen item's order";
    // The menu is checked after one more frame, once the removal has had time to take effect.
    step();
    EXPECT_FALSE(menu()) << "the lobby's menu closes once the order is sent";
    EXPECT_EQ(lobby->getpChargeInfoSuperTxt(), nullptr) << "the line goes with its menu";
}

TEST_F(LobbyFixes, TheEditorQueuesThePlayersOwnBroadcast) {
    openLobby();
    BigHornLayer* editor = BigHornLayer::create(10, 1, "说明");
    ASSERT_TRUE(editor && editor->getmNewBornEdit());
    lobby->addChild(editor, 1000);
    // The bracketed part looks like rich text markup, so it must not reach the queued content as
    // typed.
    editor->getmNewBornEdit()->setText("大家好[b]");
    size_t before = UserData::getInstance()->getFlashMsgList().size();
    editor->showSelfBigBorn();
    std::vector<FlashMsg*> queue = UserData::getInstance()->getFlashMsgList();
    ASSERT_EQ(queue.size(), before + 1);
    // A new message goes to the end of the queue, so the last entry is the player's own.
    FlashMsg* own = queue.back();
    EXPECT_EQ(own->getMsgID(), 1);
    EXPECT_EQ(own->getType(), 3);
    EXPECT_EQ(own->getLanguage(), 0);
    EXPECT_EQ(own->getShowPos(), "1,2");
    // Searches for the typed words instead of comparing the whole content, which may hold more
    // than the player's text.
    EXPECT_NE(own->getContent().find("大家好"), std::string::npos);
    EXPECT_EQ(own->getContent().find("[b]"), std::string::npos) << "the typed text is escaped";
    EXPECT_TRUE(requestsOf(0x010131).empty()) << "nothing is sent";
}

}  // namespace
