// The first-purchase offer as the player and the server see it: the banner fetched through a fake
// HTTP client and cached, the offer asked, its channels and the chooser, the pay order.
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/GlobalView.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Lobby/TopBarLayer.h"
#include "View/Shop/ChargeChooserKit.h"
#include "BaseCore/DownloadedPicture.h"
#include "View/Shop/FirstChargeLayer.h"
#include "base/UserDefault.h"
#include "network/HttpClient.h"
#include "network/HttpRequest.h"
#include "network/HttpResponse.h"
#include "platform/FileUtils.h"
#include "renderer/CairoRenderer.h"
#include "renderer/Texture2D.h"
#include "support/DrawnLayout.h"
#include "support/FakeHttp.h"
#include "support/Found.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"

namespace {

using test::FakeHttp;
using test::PayloadWriter;

// The stamp tells one version of the picture from another. It travels as a 64-bit number and is
// later compared with the text kept in user defaults, so 7 is stored as "7".
PayloadWriter mediaUrl(const std::string& url, long long stamp) {
    PayloadWriter w;
    w.writeChar(1).writeInt(0).writeInt(0).writeString(url).writeLongLong(stamp);
    return w;
}

struct Item {
    int id, money, chargeType;
    std::string name = "首充礼包";
};

// The menu id is the caller's choice here, because the offer treats a reply to menu 0 differently
// from one that names an item.
PayloadWriter chargeMenu(int menuId, int kind, const std::vector<Item>& items) {
    PayloadWriter w;
    w.writeInt(menuId).writeChar(int8_t(kind)).writeChar(0).writeString("").writeShort(int16_t(items.size()));
    for (const Item& i : items) {
        w.writeInt(i.id).writeString(i.name).writeString("").writeChar(0).writeChar(1).writeChar(int8_t(i.chargeType))
            .writeChar(0);
        w.writeString("").writeString("").writeString("sku" + std::to_string(i.id));
        // The display price is written before the real one and is twice as large, so reading the
        // two in the wrong order would show 99.80 for 4990.
        w.writeInt(i.money * 2).writeInt(i.money).writeInt(0).writeInt(0).writeInt(0).writeInt(0);
        w.writeString("").writeString("desc").writeString("").writeString("").writeChar(0).writeShort(0)
            .writeString("").writeChar(0).writeInt(0);
        // The leading 1 is the reward count and has to match the single record that follows it.
        w.writeChar(1).writeInt(1103).writeString("钻石").writeInt(60).writeInt(0).writeString("1103");
    }
    return w;
}

class FirstPurchase : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        // The fake client goes in before the lobby is built, so no window can reach the real
        // network.
        eng::HttpClient::setInstance(&http);
        UserData::getInstance()->setUserID(31);
        lobby = LobbyScene::create();
        ASSERT_NE(lobby, nullptr);
        runScene(lobby);
        // Built from the window's own file name constant, so the tests look at the very file it
        // writes.
        bannerPath = eng::FileUtils::getInstance()->getWritablePath() + FirstChargeLayer::kBannerFile;
        std::string png = resRoot() + "banner.png";
        // A real picture is encoded and read back as bytes, because the window checks that a
        // download is an image before it keeps it.
        test::writePng(png, 1166, 492);
        std::ifstream in(png, std::ios::binary);
        pngBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The order matters. The scene goes first, so an open window leaves while the fake client is
    // still installed. The client is then reset, because the fake is a member of this fixture and
    // dies with it.
    void TearDown() override {
        runScene(eng::Scene::create());
        step();
        eng::HttpClient::setInstance(nullptr);
        test::GameFixture::TearDown();
    }
    // The offer window, or null while it is closed.
    FirstChargeLayer* offerIfOpen() { return dynamic_cast<FirstChargeLayer*>(scene()->getChildByTag(LobbyTag::FirstCharge)); }
    FirstChargeLayer* offer() { return test::found(offerIfOpen(), "the first charge offer"); }
    // Empty text stands for no stamp stored.
    std::string stored() { return eng::UserDefault::getInstance()->getStringForKey(FirstChargeLayer::kStampKey, ""); }
    bool bannerFile() { return eng::FileUtils::getInstance()->isFileExist(bannerPath); }
    // True only when the window, its banner and a texture all exist and the texture came from the
    // cached file. The default picture has another path and gives false.
    bool showsTheCachedFile() {
        eng::Texture2D* t = offerIfOpen() && offerIfOpen()->getpBanner() ? offerIfOpen()->getpBanner()->getTexture() : nullptr;
        return t && t->getPath().find(FirstChargeLayer::kBannerFile) != std::string::npos;
    }

    FakeHttp http;
    LobbyScene* lobby = nullptr;
    std::string bannerPath;
    std::vector<char> pngBytes;
};

TEST_F(FirstPurchase, TheBannerIsFetchedWhenNewAndKeptOnlyWhenWhole) {
    // First ever: nothing stored, nothing cached.
    deliver(Msg::MediaUrl, mediaUrl("http://127.0.0.1/banner.png", 7));
    ASSERT_NE(offer(), nullptr);
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(http.sent[0]->getUrl(), "http://127.0.0.1/banner.png");
    EXPECT_EQ(stored(), "") << "the stamp waits for the picture";
    // Only a complete download changes anything: the picture is written and shown, and the stamp
    // is stored with it.
    ASSERT_TRUE(http.answer(true, pngBytes));
    EXPECT_TRUE(bannerFile());
    EXPECT_EQ(stored(), "7");
    EXPECT_TRUE(showsTheCachedFile());

    // Same stamp, file cached: no download.
    deliver(Msg::MediaUrl, mediaUrl("http://127.0.0.1/banner.png", 7));
    EXPECT_EQ(http.sent.size(), 1u);
    EXPECT_TRUE(showsTheCachedFile());
    EXPECT_FLOAT_EQ(offer()->getpBanner()->getScaleX(), 1.0f);

    // A new stamp whose download fails, or is no picture, or too large: the default, the old file
    // and the old stamp kept, so the next opening tries again.
    std::vector<char> oversized = pngBytes;
    // One byte over the limit. The data still begins as a valid PNG, so size is the only ground
    // for refusing it.
    oversized.resize(DownloadedPicture::kMaxBytes + 1, 'x');
    const std::vector<std::pair<bool, std::vector<char>>> bad = {
        {false, {}}, {true, std::vector<char>{'<', 'h', 't', 'm', 'l', '>'}}, {true, oversized}};
    for (const auto& answer : bad) {
        // Stamp 8 differs from the stored 7, so each round asks again. Each failure must leave the
        // 7 in place, or the next round would have no request to answer.
        deliver(Msg::MediaUrl, mediaUrl("http://127.0.0.1/new.png", 8));
        ASSERT_TRUE(http.answer(answer.first, answer.second));
        EXPECT_EQ(stored(), "7");
        EXPECT_TRUE(bannerFile());
        EXPECT_FALSE(showsTheCachedFile());
    }
    // The fake's list keeps growing: one request for stamp 7 and one for each bad answer make four
    // so far, so the retry is the fifth.
    size_t before = http.sent.size();
    deliver(Msg::MediaUrl, mediaUrl("http://127.0.0.1/new.png", 8));
    EXPECT_EQ(http.sent.size(), before + 1) << "a failed download is retried";

    // Same stamp with the file gone: fetched again.
    ASSERT_TRUE(http.answer(true, pngBytes));
    eng::FileUtils::getInstance()->removeFile(bannerPath);
    deliver(Msg::MediaUrl, mediaUrl("http://127.0.0.1/new.png", 8));
    EXPECT_EQ(http.sent.size(), before + 2);
}

// The engine draws JPEG as well as PNG: a JPEG banner is kept and shown like a PNG one, and the
// next opening with the same stamp takes it from the device.
TEST_F(FirstPurchase, AJpegBannerIsKeptAndNotFetchedAgain) {
    const std::vector<char> jpeg = {'\xFF', '\xD8', '\xFF', '\xC0', 0, 17, 8, 1, '\xEC', 4, '\x8E', 3,
                                    1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1, '\xFF', '\xD9'};
    deliver(Msg::MediaUrl, mediaUrl("http://127.0.0.1/banner.jpg", 5));
    // Keeping a picture depends on what its bytes are, so the JPEG is stored under the same cache
    // name as a PNG.
    ASSERT_TRUE(http.answer(true, jpeg));
    EXPECT_TRUE(bannerFile());
    EXPECT_TRUE(showsTheCachedFile()) << "the JPEG is the banner, not the default picture";
    EXPECT_EQ(stored(), "5");
    // Counted after the first download, so any further request shows up as a difference.
    const size_t before = http.sent.size();
    deliver(Msg::MediaUrl, mediaUrl("http://127.0.0.1/banner.jpg", 5));
    EXPECT_EQ(http.sent.size(), before) << "the kept JPEG is not fetched again";
    EXPECT_TRUE(showsTheCachedFile());
}

TEST_F(FirstPurchase, ASecondAnswerReplacesTheWindowAndAClosedWindowIgnoresALateBanner) {
    deliver(Msg::MediaUrl, mediaUrl("http://127.0.0.1/a.png", 3));
    // Arrives while the first window's download is still waiting, so the replaced window leaves
    // with a request open.
    deliver(Msg::MediaUrl, mediaUrl("http://127.0.0.1/b.png", 3));
    int windows = 0;
    // Counts every child with the tag, because a lookup by tag returns one match and would hide a
    // duplicate.
    for (eng::Node* n : scene()->getChildren()) windows += n->getTag() == LobbyTag::FirstCharge;
    EXPECT_EQ(windows, 1);
    scene()->removeChildByTag(LobbyTag::FirstCharge);
    step();
    // The answer reports whether anyone was there to take it. With the window gone the picture is
    // dropped, so neither the file nor the stamp may appear.
    EXPECT_FALSE(http.answer(true, pngBytes)) << "no callback after the window left";
    EXPECT_FALSE(bannerFile());
    EXPECT_EQ(stored(), "");
}

// The offer works in two rounds. Menu 0 of kind 5 returns the item on sale, and the window at once
// asks for that item's own menu, which lists its channels and opens the chooser. Each round clears
// the recorded requests first, so the counts of one refer to that round alone.
TEST_F(FirstPurchase, TheOfferIsAskedThenItsChannelsOpenTheChooserAndPayOrdersTheSelection) {
    deliver(Msg::MediaUrl, mediaUrl("http://127.0.0.1/a.png", 3));
    stepSeconds(0.4f);
    clearRequests();
    // The buy button is the window's child with tag 1.
    ASSERT_TRUE(tapOn(offer()->getChildByTag(1)));
    std::vector<test::ClientFrame> asked = requestsOf(Msg::ChargeMenuRequest);
    ASSERT_EQ(asked.size(), 1u);
    test::PayloadReader r = asked[0].reader();
    r.readInt();
    EXPECT_EQ(r.readUnsignedChar(), 5);
    EXPECT_EQ(r.readInt(), 0);
    clearRequests();
    // A reply to menu 0 never opens the chooser. Its item id, 1234, becomes the menu id of the
    // next request.
    deliver(Msg::ChargeMenu, chargeMenu(0, 5, {{1234, 4990, 19}}));
    asked = requestsOf(Msg::ChargeMenuRequest);
    ASSERT_EQ(asked.size(), 1u);
    r = asked[0].reader();
    r.readInt();
    EXPECT_EQ(r.readUnsignedChar(), 5);
    EXPECT_EQ(r.readInt(), 1234);
    EXPECT_EQ(offer()->getChooser()->getpChooser(), nullptr);

    // The menu id now names the item, so this reply supplies the channels. The first one is
    // preselected, which is why the pay button starts at 4990, shown as 49.90.
    deliver(Msg::ChargeMenu, chargeMenu(1234, 5, {{1234, 4990, 19}, {1235, 600, 13}}));
    CommDialog* chooser = offer()->getChooser()->getpChooser();
    ASSERT_NE(chooser, nullptr);
    eng::Node* pay = chooser->getpBg()->getChildByTag(chargekit::kPayButtonTag);
    ASSERT_NE(pay, nullptr);
    EXPECT_TRUE(test::showsText(pay, "￥49.90"));
    EXPECT_TRUE(test::showsText(chooser, "首充礼包"));
    stepSeconds(0.4f);
    ASSERT_TRUE(tapOn(chooser->getpBg()->getChildByTag(chargekit::kChannelTagBase + 1)));
    // The selection, the label and the later order must all follow the tapped channel: item 1235,
    // 600 shown as 6.00.
    EXPECT_EQ(offer()->getChooser()->getpSelChargeData()->getItemId(), 1235);
    EXPECT_TRUE(test::showsText(pay, "￥6.00"));
    clearRequests();
    stepSeconds(0.4f);
    ASSERT_TRUE(tapOn(pay));
    std::vector<test::ClientFrame> orders = requestsOf(Msg::ChargeOrder);
    ASSERT_EQ(orders.size(), 1u);
    r = orders[0].reader();
    r.readInt();
    // The order carries the item id as its second integer, after the one skipped above.
    EXPECT_EQ(r.readInt(), 1235);
    EXPECT_EQ(offer()->getChooser()->getpChooser(), nullptr) << "pay closes the chooser";
    EXPECT_NE(offer(), nullptr) << "the window stays";
}

TEST_F(FirstPurchase, ACutChargeMenuOpensNothing) {
    deliver(Msg::MediaUrl, mediaUrl("http://127.0.0.1/a.png", 3));
    test::Bytes cut = chargeMenu(1234, 5, {{1234, 4990, 19}, {1235, 600, 13}}).bytes();
    // Whole, this menu would open the chooser, since it names item 1234. With five bytes missing
    // it must neither open it nor set off a further request.
    cut.resize(cut.size() - 5);
    clearRequests();
    deliver(Msg::ChargeMenu, PayloadWriter().writeRaw(cut));
    EXPECT_EQ(offer()->getChooser()->getpChooser(), nullptr);
    EXPECT_TRUE(requestsOf(Msg::ChargeMenuRequest).empty());
}

TEST_F(FirstPurchase, ScreenshotShowsTheBannerAndTheBuyButtonOnScreenApart) {
    // Registered before the window is built, so the buttons have a real extent to measure.
    test::addFrame("Common2Button0.png", 380, 120);
    test::addFrame("Common2Close.png", 90, 90);
    deliver(Msg::MediaUrl, mediaUrl("http://127.0.0.1/a.png", 3));
    // The download is answered first, so the layout is measured with the fetched banner in place.
    ASSERT_TRUE(http.answer(true, pngBytes));
    stepSeconds(0.4f);
    eng::CairoRenderer r;
    eng::Size screen = director()->getVisibleSize();
    // The scene has to be rendered before the layout is made, since the checks below work from
    // what was drawn.
    ASSERT_TRUE(r.renderScene(int(screen.width), int(screen.height)));
    test::DrawnLayout drawn(r, screen);
    EXPECT_TRUE(drawn.onScreen(offer()->getpBanner(), "the banner"));
    EXPECT_TRUE(drawn.onScreen(offer()->getChildByTag(1), "the buy button"));
    EXPECT_TRUE(drawn.apart(offer()->getpBanner(), offer()->getChildByTag(1), "the banner and the buy button"));
}

}  // namespace

// The top bar's first-purchase bag, on the welfare panel: shown by the first-purchase flag, its
// press asks for the banner's address, whose reply opens the offer.
class FirstPurchaseBag : public FirstPurchase {
protected:
    void SetUp() override {
        // Art of real sizes before the lobby is built, so its buttons can be tapped.
        for (const char* f : {"fuLiBtn.png", "iconListBg.png", "hall_icon_bag.png"}) test::addFrame(f, 120, 120);
        FirstPurchase::SetUp();
        step();
        // The lobby's start-up requests count as answered: no waiting indicator covers the bar.
        GlobalView::getInstance()->closeLoading();
    }
    // Goes through the fixture's own lobby, so it holds only while that scene is the one running.
    TopBarLayer* bar() { return lobby->getpMainView()->getpTopBar(); }
    eng::Node* welfare() { return bar()->getChildByTag(36); }
};

TEST_F(FirstPurchaseBag, TheWelfarePanelShowsTheBagExactlyWhileTheOfferIsOpenToThePlayer) {
    // Each round starts from one value and switches to the other with the panel open, so both
    // showing and hiding are covered. For 1 the bag is visible at first, then the flag drops to 0
    // and the refresh hides it.
    for (int flag : {0, 1}) {
        UserData::getInstance()->setFirstCharge(flag);
        ASSERT_TRUE(tapOn(welfare()));
        ZQTouchSprite* bag = bar()->getpLiBaoBtn();
        // The bag is created for either value of the flag and only its visibility changes, so a
        // hidden bag is still not null.
        ASSERT_NE(bag, nullptr) << flag;
        EXPECT_EQ(bag->getTag(), 39);
        EXPECT_EQ(bag->isVisible(), flag == 1) << flag;
        // The flag changed meanwhile (a profile reply, a charge result): the next refresh follows it.
        UserData::getInstance()->setFirstCharge(1 - flag);
        bar()->updataUserInfo();
        EXPECT_EQ(bag->isVisible(), flag == 0) << flag;
        stepSeconds(0.4f);  // past the buttons' press interval
        ASSERT_TRUE(tapOn(welfare()));
        EXPECT_EQ(bar()->getpLiBaoBtn(), nullptr) << "the panel folds away with its bag";
        // The next round opens the panel with the same button, which needs the interval to pass
        // again.
        stepSeconds(0.4f);
    }
}

TEST_F(FirstPurchaseBag, TheBagsPressAsksForTheBannerAddressAndTheReplyOpensTheOffer) {
    // The rounds differ only in the retina flag, so the last byte of the request is the one that
    // may change: 1 without it, 2 with it.
    for (bool retina : {false, true}) {
        UserData::getInstance()->setpIsMyGameRetina(retina);
        UserData::getInstance()->setFirstCharge(1);
        clearRequests();
        ASSERT_TRUE(tapOn(welfare()));
        stepSeconds(0.4f);  // past the buttons' press interval
        ASSERT_TRUE(tapOn(bar()->getpLiBaoBtn()));
        const std::vector<test::ClientFrame> sent = requestsOf(Msg::MediaUrlRequest);
        ASSERT_EQ(sent.size(), 1u) << retina;
        test::PayloadReader r = sent[0].reader();
        EXPECT_EQ(r.readChar(), 1);
        // The user id set in the fixture's set-up.
        EXPECT_EQ(r.readInt(), 31);
        EXPECT_EQ(r.readInt(), 0);
        EXPECT_EQ(r.readChar(), retina ? 2 : 1) << "the picture size asked follows the retina flag";
        EXPECT_EQ(bar()->getpLiBaoBtn(), nullptr) << "the press folds the panel away";
        EXPECT_EQ(offerIfOpen(), nullptr) << "nothing opens before the reply";

        deliver(Msg::MediaUrl, mediaUrl("http://127.0.0.1/banner.png", 7));
        ASSERT_NE(offer(), nullptr) << retina;
        EXPECT_EQ(offer()->getLocalZOrder(), 200);
        // Closes the offer so the second round starts without one. Otherwise the check that
        // nothing opens before the reply would find the first round's window.
        scene()->removeChildByTag(LobbyTag::FirstCharge);
        stepSeconds(0.4f);
    }
}
