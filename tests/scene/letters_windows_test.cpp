// Windows as the player meets them: the settlement of a hundred-player round and its share card, the shop's two
// list windows and a tap outside them, the prop shop's buy dialog reading its result, and the reward
// pop-up's layout by its kind and its activity picture.
#include <gtest/gtest.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaiRenFixture.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenInfos.h"
#include "Control/Data/RewardRules.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/SocketClient.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "ShopLobbyFixture.h"
#include "ShopPayloads.h"
#include "View/BaiRen/BaiRenAccountsLayer.h"
#include "View/Rank/ShareLayer.h"
#include "View/Reward/NewMagicLayer.h"
#include "View/Shop/BankBeanLogDialog.h"
#include "View/Shop/BuyDialog.h"
#include "View/Shop/ChargeLayer.h"
#include "View/Shop/ChargeListLayer.h"
#include "View/Shop/PropShopLayer.h"
#include "View/WindowTags.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "renderer/Texture2D.h"
#include "support/FakeHttp.h"
#include "support/Found.h"
#include "support/Toasts.h"
#include "ui/ListView.h"

namespace {

// The first label below root (root included) showing exactly the text, or null.
eng::Label* labelShowing(eng::Node* root, const std::string& text) {
    // Accepts a null root, so the result of a failed lookup can be passed in. The search goes
    // depth first and looks at a node before its children.
    if (!root) return nullptr;
    if (auto* l = dynamic_cast<eng::Label*>(root); l && l->getString() == text) return l;
    for (eng::Node* child : root->getChildren())
        if (eng::Label* hit = labelShowing(child, text)) return hit;
    return nullptr;
}

// The first child of the running scene of the class, or null.
template <class T>
T* firstOnScene(eng::Node* scene) {
    // Looks at direct children only, not deeper, and needs a scene that is not null.
    for (eng::Node* child : scene->getChildren())
        if (auto* hit = dynamic_cast<T*>(child)) return hit;
    return nullptr;
}

class LetterBaiRen : public bairentest::BaiRenScene {};

TEST_F(LetterBaiRen, TheWonRoundsShareCardSetsEveryLineLeftAndOnItsFoot) {
    enter();
    // The two entries mirror each other: the player with id 31 wins 12300 and the entry with id 0
    // loses the same amount.
    BaiRenInfos* own = BaiRenInfos::create();
    own->setUserId(31);
    own->setInCome("12300");
    BaiRenInfos* banker = BaiRenInfos::create();
    banker->setUserId(0);
    banker->setInCome("-12300");
    BaiRenAccountsLayer* popup = BaiRenAccountsLayer::create({eng::RefPtr<BaiRenInfos>(own), eng::RefPtr<BaiRenInfos>(banker)},
                                                             1, 0, false);
    ASSERT_NE(popup, nullptr);
    table()->addChild(popup, 200, BaiRenCardsLayer::kAccountsTag);
    popup->showAnimation();
    // The pop-up gets time to play its opening before its share button is tapped, and the card
    // gets a further moment to appear.
    stepSeconds(0.6f);
    ASSERT_TRUE(tapOn(popup->getChildByTag(BaiRenAccountsLayer::kShareTag)));
    stepSeconds(0.2f);
    ShareLayer* card = firstOnScene<ShareLayer>(scene());
    ASSERT_NE(card, nullptr);
    // 12300 is shown in units of ten thousand: 12300 / 10000 = 1.23, followed by 万. The same
    // string is then looked up on the card.
    ASSERT_EQ(popup->getShareAmount(), "1.23万");
    for (const std::string& text : {std::string("我刚刚赢了"), popup->getShareAmount(), std::string("谁敢跟我比！！")}) {
        SCOPED_TRACE(text);
        eng::Label* line = labelShowing(card, text);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getHorizontalAlignment(), eng::TextHAlignment::LEFT);
        EXPECT_EQ(line->getVerticalAlignment(), eng::TextVAlignment::BOTTOM);
    }
}

TEST_F(LetterBaiRen, ADrawOrALossShowsThreeSweatDropsOnTheOwnHeadAndTheOuterTwoFall) {
    enter();
    writeArt("res/Images/character/head/2710.png", 130, 130);
    struct Case {
        signed char result;
        // The number of drops expected on the head frame: none for result 1, three for results 0
        // and 2.
        size_t drops;
    } cases[] = {{1, 0}, {0, 3}, {2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.result));
        BaiRenInfos* own = BaiRenInfos::create();
        own->setUserId(31);
        // The income is made to agree with the result, so the pop-up gets consistent data: 500 for
        // result 1, -500 for result 2 and 0 for result 0.
        own->setInCome(c.result == 2 ? "-500" : c.result == 1 ? "500" : "0");
        BaiRenAccountsLayer* popup = BaiRenAccountsLayer::create({eng::RefPtr<BaiRenInfos>(own)}, c.result, 0, false);
        ASSERT_NE(popup, nullptr);
        table()->addChild(popup, 200, BaiRenCardsLayer::kAccountsTag);
        popup->showAnimation();
        // The dimming node is found by its z order among the pop-up's children. From there the own
        // head frame is reached through tag 1 and then tag 4, with a null at either step caught by
        // the assertion.
        eng::Node* dim = nullptr;
        for (eng::Node* child : popup->getChildren())
            if (child->getLocalZOrder() == BaiRenAccountsLayer::kDimZ) dim = child;
        ASSERT_NE(dim, nullptr);
        eng::Node* frame = dim->getChildByTag(1) ? dim->getChildByTag(1)->getChildByTag(4) : nullptr;
        ASSERT_NE(frame, nullptr) << "the own head frame";
        // Other sprites may sit on the frame as well, so the drops are picked out by the name in
        // their texture's path.
        std::vector<eng::Sprite*> drops;
        for (eng::Node* child : frame->getChildren())
            if (auto* sprite = dynamic_cast<eng::Sprite*>(child);
                sprite && sprite->getTexture() && sprite->getTexture()->getPath().find("bairen_ani_han") != std::string::npos)
                drops.push_back(sprite);
        // Has to stop the test on a mismatch, because the loops below use the index of a drop on
        // an array of three positions.
        ASSERT_EQ(drops.size(), c.drops);
        const eng::Size f = frame->getContentSize();
        // Positions are fractions of the frame's size. On a frame of 100 x 100 they would be (-1,
        // 85), (40, 56) and (70, 75), so the first drop sits just over the left edge.
        const eng::Vec2 at[] = {{-0.01f * f.width, 0.85f * f.height}, {0.4f * f.width, 0.56f * f.height},
                                {0.7f * f.width, 0.75f * f.height}};
        for (size_t i = 0; i < drops.size(); ++i) EXPECT_EQ(drops[i]->getPosition(), at[i]) << "drop " << i;
        // After a little more than a second the first and third drops rest 50 lower, while the
        // middle one, index 1, has not moved.
        stepSeconds(1.1f);
        for (size_t i = 0; i < drops.size(); ++i)
            EXPECT_EQ(drops[i]->getPosition(), at[i] + eng::Vec2(0, i == 1 ? 0 : -50)) << "drop " << i << " a second on";
        // The pop-up is taken away before the next case adds its own under the same tag.
        popup->removeFromParent();
        step();
    }
}

class LetterShop : public shoptest::LobbyFixture {
protected:
    void SetUp() override {
        // Calls the game fixture's set-up by name, then sets the user id and the picture frames,
        // so both are there when startLobby() builds the lobby.
        test::GameFixture::SetUp();
        UserData::getInstance()->setUserID(31);
        for (const char* f : {"Common2Button0.png", "Common2Button1.png", "Common2Close.png", "charge_line.png"})
            test::addFrame(f, 200, 90);
        startLobby();
    }
};

// A touch that starts and ends outside a list window's background takes the window away; one that
// starts or ends on it leaves it, and the charge centre beneath stays either way.
TEST_F(LetterShop, AListWindowGoesOnlyForATouchBothStartedAndEndedOutsideIt) {
    deliver(Msg::ChargeMenu, shoptest::centreMenu(0, 1, "", {shoptest::CentreItem{}}));
    stepSeconds(0.4f);
    ASSERT_NE(dynamic_cast<ChargeLayer*>(scene()->getChildByTag(LobbyTag::ChargeCentre)), nullptr);
    // Opening and finding are kept as functions, so one loop can run the same gestures on windows
    // of different classes. find searches the scene afresh on every call, which lets it report
    // that the window has gone.
    struct Window {
        const char* name;
        std::function<void()> open;
        std::function<ZQFrameBase*()> find;
    };
    const Window windows[] = {
        {"the currency log", [this] { deliver(Msg::CurrencyLog, shoptest::currencyLog(1, {"12-01 +100"})); },
         [this] { return firstOnScene<BankBeanLogDialog>(scene()); }},
        {"the purchase history", [this] { deliver(Msg::PurchaseHistory, shoptest::purchaseHistory({600})); },
         [this] { return firstOnScene<ChargeListLayer>(scene()); }},
    };
    struct Gesture {
        bool startsInside, endsInside, closes;
    };
    // These are the four combinations of starting and ending side; only outside to outside closes
    // the window.
    const Gesture gestures[] = {{false, false, true}, {true, true, false}, {true, false, false}, {false, true, false}};
    for (const Window& w : windows) {
        for (const Gesture& g : gestures) {
            SCOPED_TRACE(testing::Message() << w.name << (g.startsInside ? ", from inside" : ", from outside")
                                            << (g.endsInside ? " to inside" : " to outside"));
            w.open();
            stepSeconds(0.3f);
            ZQFrameBase* window = w.find();
            ASSERT_NE(window, nullptr);
            // Inside: the background's top left, clear of the list and the close button.
            const eng::Vec2 inside = window->getpBg()->convertToWorldSpace(eng::Vec2(D(60), window->getpBg()->getContentSize().height - D(20)));
            // A point close to the corner of the screen, clear of the window's background.
            const eng::Vec2 outside(4, 4);
            dragFrom(g.startsInside ? inside : outside, g.endsInside ? inside : outside);
            step();
            EXPECT_EQ(w.find() == nullptr, g.closes);
            EXPECT_NE(scene()->getChildByTag(LobbyTag::ChargeCentre), nullptr) << "the centre beneath stays";
            // Three of the four gestures leave the window open, so it is removed here; otherwise
            // the next round could find the old window instead of its own.
            if (ZQFrameBase* left = w.find()) left->removeFromParent();
            step();
        }
    }
}

// Runs `read` while the payload stands as the frame being dispatched, as the receive step does.
void asFrame(const test::PayloadWriter& payload, const std::function<void()>& read) {
    // The steps depend on their order: old bytes are cleared so the frame starts at the payload,
    // and the frame is opened with the payload's exact length so a reader can tell where it ends.
    // The frame is closed and the buffer emptied afterwards, leaving nothing for a later receive.
    // A failed assertion here leaves only this helper, and the calling test goes on.
    SocketClient* socket = ZQNetWorkManager::getInstance()->getCurSocket();
    ASSERT_NE(socket, nullptr);
    socket->ClearRecvBuffer();
    socket->InjectRecvBytes(payload.bytes().data(), long(payload.size()));
    socket->BeginFrame(long(payload.size()));
    read();
    socket->EndFrame();
    socket->ClearRecvBuffer();
}

TEST_F(LetterShop, TheBuyDialogReadsItsResultWholeOrNotAtAll) {
    UserData::getInstance()->setGameGold("5000");
    deliver(Msg::PropStoreList, shoptest::storeList(1006, {{11, 100, 2, 1}}));
    auto* shop = dynamic_cast<PropShopLayer*>(scene()->getChildByTag(LobbyTag::PropShop));
    ASSERT_NE(shop, nullptr);
    // Looks the dialog up anew each time, since a successful result removes it and a stored
    // pointer would then be stale.
    const auto dialog = [shop] { return dynamic_cast<BuyDialog*>(shop->getChildByTag(PropShopLayer::kBuyDialogTag)); };
    shop->buyDialogFrame(0);
    step();
    ASSERT_NE(dialog(), nullptr);

    // Takes a valid result and drops its last byte, so the fields before the end still read well
    // and the shortage shows only at the end.
    test::Bytes cut = shoptest::buyResult(0, "4900", "ok", 2).bytes();
    cut.pop_back();
    asFrame(test::PayloadWriter().writeRaw(cut), [&] { test::found(dialog(), "the buy dialog")->onDataReceiver(); });
    EXPECT_NE(dialog(), nullptr) << "a cut result leaves the dialog";
    // The prop still counts as on sale, so nothing from the readable part of the cut result was
    // applied.
    EXPECT_EQ(shop->getPropList().at(0).onSale, 1);
    EXPECT_EQ(logCount(" dropped by "), 1);

    // The same result in full now closes the dialog, which also shows that the cut one left it
    // able to take an answer.
    asFrame(shoptest::buyResult(0, "4900", "ok", 2), [&] { test::found(dialog(), "the buy dialog")->onDataReceiver(); });
    EXPECT_EQ(dialog(), nullptr);
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_EQ(test::toastTexts().back(), zqText("PropShopLayer_Success", "PropShopLayer"));
    EXPECT_EQ(shop->getPropList().at(0).onSale, 0) << "the prop is sold out";
}

// Whether a sprite below root (root included) shows the picture.
bool showsPicture(const eng::Node* root, const std::string& picture) {
    // Compares the whole picture name, not a part of it. The root is used without a null check, so
    // the callers pass nodes that test::found has already checked.
    if (auto* sprite = dynamic_cast<const eng::Sprite*>(root); sprite && sprite->getPictureName() == picture) return true;
    for (const eng::Node* child : root->getChildren())
        if (showsPicture(child, picture)) return true;
    return false;
}

class LetterPopup : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        runScene(eng::Scene::create());
        step();
    }
};

TEST_F(LetterPopup, TheRewardPopUpLaysOutTheKindsThatHaveALayoutAndShowsOnlyTheFrameForAnyOther) {
    eng::UserDefault::getInstance()->setStringForKey("tuichu_jiang", "1:5:金币:1101:1");
    // The two lists hold one gift each and serve every case, so differences between the layouts
    // come from the kind alone.
    const std::vector<MagicDataStruct> first{{"金币", 0, 1, 100, RewardRules::kGoldFamily, "1101", ""}};
    const std::vector<MagicDataStruct> second{{"钻石", 0, 3, 5, RewardRules::kDiamondFamily, "1101", ""}};
    struct Case {
        int kind;
        const char* title;         // the title text's picture
        std::vector<int> buttons;  // the buttons it builds (shown or not)
        const char* firstBadge;    // the badge of the first gift, where the row has badges
    } cases[] = {{NewItemKind::Received, "NewMagicNewTxt.png", {1000, 1001}, nullptr},
                 {NewItemKind::DailyGiftOffice, "NewMagicDayTitleTxt.png", {1002}, "NewMagicOfficeIcon.png"},
                 {NewItemKind::DailyGiftVip, "NewMagicDayTitleTxt.png", {1002}, "NewMagicVipIcon.png"},
                 {NewItemKind::QuitReward, "NewMagicTongTxt.png", {1003, 1004}, nullptr},
                 {NewItemKind::ActivityNotice, "NewMagicActivityTxt.png", {1003, 1006}, nullptr},
                 {NewItemKind::HonourReward, "NewMagicNewTxt.png", {}, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        NewMagicLayer* popup = NewMagicLayer::create(first, c.kind, second, 0);
        ASSERT_NE(popup, nullptr);
        scene()->addChild(popup, 199, LobbyTag::RewardPopup);
        step();
        EXPECT_EQ(popup->getKind(), c.kind);
        eng::Node* panel = popup->getPanel();
        ASSERT_NE(panel, nullptr);
        // The title bar is found by its picture name. It must hold exactly one child, whose
        // picture is the title text for the kind.
        eng::Node* titleBar = nullptr;
        for (eng::Node* child : panel->getChildren())
            if (auto* sprite = dynamic_cast<eng::Sprite*>(child); sprite && sprite->getPictureName() == "NewMagicTitle.png")
                titleBar = sprite;
        ASSERT_NE(titleBar, nullptr);
        ASSERT_EQ(titleBar->getChildrenCount(), 1u);
        EXPECT_EQ(test::found(dynamic_cast<eng::Sprite*>(titleBar->getChildren().at(0)), "the Sprite")->getPictureName(), c.title);
        std::vector<int> buttons;
        // Tags are tried in rising order, so the lists in the table have to be in rising order
        // too. A button counts as soon as it exists, visible or not.
        for (int tag = NewMagicLayer::kOfficeButton; tag <= NewMagicLayer::kZoneButton; ++tag)
            if (popup->getChildByTag(tag)) buttons.push_back(tag);
        EXPECT_EQ(buttons, c.buttons);
        if (c.firstBadge) {
            ASSERT_NE(popup->getListView(), nullptr);
            // One gift from each list gives two items in the row. The first badge follows the
            // kind, while the second is the office badge in both gift cases.
            ASSERT_EQ(popup->getListView()->getItemsCount(), 2u) << "both lists in one row";
            EXPECT_TRUE(showsPicture(test::found(popup->getListView()->getItem(0), "item 0 of the list"), c.firstBadge));
            EXPECT_TRUE(showsPicture(test::found(popup->getListView()->getItem(1), "item 1 of the list"), "NewMagicOfficeIcon.png"));
        }
        // HonourReward is the case without buttons: the pop-up still opens with its title, but it
        // builds no list.
        if (c.buttons.empty()) {
            EXPECT_EQ(panel->getChildrenCount(), 1u) << "the common frame alone: the title bar on the panel";
            EXPECT_EQ(popup->getListView(), nullptr);
        }
        popup->removeFromParent();
        step();
    }
}

class LetterActivity : public LetterPopup {
protected:
    void SetUp() override {
        LetterPopup::SetUp();
        // The fake client takes the place of the shared one, so requests are held in http until
        // the test answers them.
        eng::HttpClient::setInstance(&http);
    }
    void TearDown() override {
        // An empty scene and a frame let the test's nodes go while the fake client is still
        // installed. The shared pointer is then reset, because http is destroyed together with
        // this fixture.
        runScene(eng::Scene::create());
        step();
        eng::HttpClient::setInstance(nullptr);
        LetterPopup::TearDown();
    }
    test::FakeHttp http;
};

TEST_F(LetterActivity, AFetchedActivityPictureIsKeptAndShownOnlyWhenTheAnswerIsAPicture) {
    const std::string source = resRoot() + "notice.png";
    // Writes a real picture and reads its bytes back, so the good answer carries data that
    // decodes. Binary mode keeps those bytes unchanged on platforms that translate line ends.
    test::writePng(source, 600, 250);
    std::ifstream in(source, std::ios::binary);
    const std::vector<char> png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string stored = eng::FileUtils::getInstance()->getWritablePath() + "ac1.png";
    struct Case {
        const char* what;
        bool succeeded;
        std::vector<char> body;
        // Whether the file should exist afterwards. The second case succeeds as a request but
        // carries text, so success alone is not enough to store the body.
        bool kept;
    } cases[] = {{"a failed answer", false, png, false},
                 {"a page in place of the picture", true, {'<', 'h', 't', 'm', 'l', '>'}, false},
                 {"the picture", true, png, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what an earlier run or case may have stored, so the file check below speaks only
        // for this answer.
        eng::FileUtils::getInstance()->removeFile(stored);
        // The first entry names the file to store in its last field, and the second carries the
        // source to fetch in the field before that.
        const std::vector<MagicDataStruct> notice{{"t", 0, 1, 0, 0, "", "ac1.png"},
                                                  {"t", 0, 0, 0, 0, "http://127.0.0.1/ac1.png", ""}};
        NewMagicLayer* popup = NewMagicLayer::create(notice, NewItemKind::ActivityNotice, notice, 0);
        ASSERT_NE(popup, nullptr);
        scene()->addChild(popup, 199, LobbyTag::RewardPopup);
        step();
        // Opening the pop-up has to send the request by itself; the answer is given only
        // afterwards, so the result is checked with the pop-up still open.
        ASSERT_FALSE(http.sent.empty());
        EXPECT_EQ(http.sent.back()->getUrl(), "http://127.0.0.1/ac1.png");
        ASSERT_TRUE(http.answer(c.succeeded, c.body));
        EXPECT_EQ(eng::FileUtils::getInstance()->isFileExist(stored), c.kept);
        eng::Texture2D* shown = popup->getActivityPicture()->getTexture();
        ASSERT_NE(shown, nullptr);
        // A picture that was kept is shown from its stored file; otherwise the default picture
        // stays in place. The path is printed on failure to tell which one was shown.
        EXPECT_NE(shown->getPath().find(c.kept ? "ac1.png" : "CommonNewAcDefa"), std::string::npos) << shown->getPath();
        popup->removeFromParent();
        step();
    }
}

}  // namespace
