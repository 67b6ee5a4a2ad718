/*
 * Runs the lobby scene through simulated touches, back presses, clock steps and injected server
 * frames, and checks both what it shows and which requests it builds. By default there is no
 * connection: requests are read back from the capture opened in SetUp(), and server messages are
 * encoded by deliver(), pushed into the socket's receive buffer and dispatched by the lobby. Tests
 * that need the server to see a request call connect() before openLobby(). To show that an action
 * sends nothing, a test first builds the backpack request 0x11030C and then checks that it is
 * still the last one. Stored settings and UserData are shared singletons, so a test writes the
 * values it relies on before the lobby opens or refreshes.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/VisibleRect.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/NetRecvExecute.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/ZQDataManager.h"
#include "View/Lobby/BigHornLayer.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Lobby/Scroller.h"
#include "View/Lobby/TopPropItemUseLayer.h"
#include "View/Login/LoginScene.h"
#include "View/Room/MatchInfoDialog.h"
#include "base/Configuration.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "support/Found.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"
#include "support/SceneHelpers.h"
#include "support/Toasts.h"
#include "ui/EditBox.h"

namespace {

using test::MsgType;
using test::PayloadWriter;

// Lives outside the fixture so that the dialog can reach it without a pointer to the test. SetUp()
// sets it back to zero, so a count never carries over into the next test.
int closedMatches = 0;
// Counts calls to close() and does not call the base version, so the dialog stays attached after a
// back press. A test that uses it has to take it out of the scene itself.
struct ClosingMatchDialog : MatchInfoDialog {
    static ClosingMatchDialog* create() { return eng::createAutoreleased<ClosingMatchDialog>(); }
    void close(eng::Ref*) override { ++closedMatches; }
};

// The helpers deliver() and bar() go through the lobby pointer, which is null until openLobby()
// has run, so a test must open the lobby before using them.
class LobbyScreen : public test::GameFixture {
protected:
    // Set in the constructor because the base SetUp() runs after it, so the choice is already made
    // by then.
    LobbyScreen() { options().connect = false; }
    void SetUp() override {
        test::GameFixture::SetUp();
        // Requests are built into the send buffer of a connection that never comes up.
        test::openUnconnectedCapture();
        ZQNetWorkManager::getInstance()->m_IsNotLogin = false;
        // The log-out request is later expected to carry this same id, 31.
        UserData::getInstance()->setUserID(31);
        closedMatches = 0;
    }
    // A second call replaces the pointer, so views and entrances fetched from the earlier lobby
    // must be fetched again, as the loop over the two MillionLord values does.
    LobbyScene* openLobby() {
        lobby = LobbyScene::create();
        runScene(lobby);
        return lobby;
    }
    // Takes the same path as a real message: encoded frame, socket buffer, lobby dispatch. The
    // dispatch is called by hand, so a test can check the result right after this returns without
    // stepping frames.
    void deliver(int type, const PayloadWriter& payload) {
        test::ServerFrame f;
        f.serverSequence = 1;
        // The type is packed one byte per part: 0x11030D splits into 0x11, 0x03 and 0x0D. Requests
        // are compared in the same packed form.
        f.type = MsgType(type >> 16, (type >> 8) & 0xFF, type & 0xFF);
        f.payload = payload.bytes();
        test::Bytes b = test::FrameCodec::encodeServerFrame(f);
        ZQNetWorkManager::getInstance()->getCurSocket()->InjectRecvBytes(b.data(), long(b.size()));
        lobby->dispatchBufferedFrame();
    }
    int lastRequestType() { return test::lastBuiltType(); }
    // The kind byte of a generic request 1.1.1 (after the type and the 64-bit id).
    int lastRequestKind() { return test::lastBuiltBody().at(3 + 8); }
    // The fields of the last request built, after its type.
    test::PayloadReader lastRequestFields() {
        test::Bytes body = test::lastBuiltBody();
        // A body shorter than the three type bytes gives an empty reader, since begin() + 3 would
        // otherwise run past the end.
        return test::PayloadReader(body.size() < 3 ? test::Bytes() : test::Bytes(body.begin() + 3, body.end()));
    }
    eng::UserDefault* defaults() { return eng::UserDefault::getInstance(); }
    BottomBarLayer* bar() { return lobby->getpMainView()->getpBottomBar(); }
    // False covers three cases alike: no button, a button without a dot child, and a dot that is
    // hidden.
    bool dotShown(eng::Node* button) {
        eng::Node* dot = button ? button->getChildByTag(BottomBarLayer::kRedDotTag) : nullptr;
        return dot && dot->isVisible();
    }
    PayloadWriter hotPoints(const std::vector<std::pair<int, std::string>>& pairs) {
        PayloadWriter w;
        // The wire form is a 16-bit count, then a 16-bit id and a string for each pair. An empty
        // vector writes just the count 0, which is how a reply with no pairs is made.
        w.writeShort(int16_t(pairs.size()));
        for (const auto& p : pairs) w.writeShort(int16_t(p.first)).writeString(p.second);
        return w;
    }

    LobbyScene* lobby = nullptr;
};

// ---------------------------------------------------------------------------------------------
// The back key

TEST_F(LobbyScreen, TheBackKeyClosesOneThingAtATimeAndLeavesTheConnectionNoticesAlone) {
    // The log-out at the end is awaited on the server side, so this test needs the connection that
    // the fixture leaves off.
    connect();
    openLobby();
    ASSERT_NE(lobby->getpMot(), nullptr);
    // Plain nodes are enough here, because the back key has just tags and z-orders to go by: a
    // known window tag at 200, an untagged dialog at 2000, and the indicator, which uses its tag
    // value as its z-order too.
    eng::Node* window = eng::Node::create();
    lobby->addChild(window, 200, LobbyTag::Mail);
    eng::Node* dialog = eng::Node::create();
    lobby->addChild(dialog, 2000);
    eng::Node* indicator = eng::Node::create();
    lobby->addChild(indicator, NetRecvExecute::kIndicatorTag, NetRecvExecute::kIndicatorTag);

    test::pressBack();
    EXPECT_EQ(lobby->getpMot(), nullptr) << "the mask goes";
    EXPECT_EQ(dialog->getParent(), nullptr) << "and the topmost dialog in the same press";
    EXPECT_NE(window->getParent(), nullptr);
    test::pressBack();
    EXPECT_EQ(window->getParent(), nullptr);

    ClosingMatchDialog* match = ClosingMatchDialog::create();
    eng::Node* chooser = eng::Node::create();
    // The match dialog sits inside a chooser under the main view, not directly under the lobby, so
    // the press has to look deeper than the lobby's own children.
    chooser->addChild(match, 300);
    lobby->getpMainView()->addChild(chooser, 200, MainViewLayer::kMatchListTag);
    test::pressBack();
    EXPECT_EQ(closedMatches, 1) << "a match dialog closes through its own close";
    EXPECT_NE(indicator->getParent(), nullptr) << "the connecting indicator is the network's";

    // The counting dialog did not remove itself, so its chooser is removed here. Left in place, it
    // would still be there to take the next press instead of the log-out.
    lobby->getpMainView()->removeChild(chooser);
    test::pressBack();
    EXPECT_TRUE(server().waitFor([this] { return !requestsOf(0x020103).empty(); })) << "nothing left: the log-out";
    test::PayloadReader logout = requestsOf(0x020103).at(0).reader();
    EXPECT_EQ(logout.readInt(), 31) << "the player's own id";
    EXPECT_EQ(logout.readChar(), 1);
    EXPECT_TRUE(logout.atEnd());
    EXPECT_NE(dynamic_cast<LoginScene*>(director()->getNextScene()), nullptr);
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getLoginFromType(), 1);
}

// ---------------------------------------------------------------------------------------------
// Hot points

TEST_F(LobbyScreen, TheShopDotFollowsItsFlashTimeAndTheFriendsDotNeedsBothTimes) {
    openLobby();
    // No seen time is stored for either button yet. That is enough to light the shop dot, while
    // the friends dot stays dark, although the new_friend flag is set all the same.
    deliver(0x010145, hotPoints({{2, "T1"}, {5, "F1"}, {9, "ignored"}}));
    EXPECT_TRUE(dotShown(bar()->getpShopBtn())) << "never seen";
    EXPECT_FALSE(dotShown(bar()->getpFriendBtn())) << "no friend time seen yet";
    EXPECT_TRUE(defaults()->getBoolForKey("new_friend", false));
    EXPECT_EQ(bar()->getPropFlashTime(), "T1");

    // Storing the current time under this key is what marks it as seen; the event that follows
    // makes the bar redraw. The dot returns when a different time arrives, here T2 after T1.
    defaults()->setStringForKey("propFlashTImeKey", bar()->getPropFlashTime());
    lobby->getpMainView()->sendHotEventCustom(2);
    EXPECT_FALSE(dotShown(bar()->getpShopBtn()));
    deliver(0x010145, hotPoints({{2, "T1"}}));
    EXPECT_FALSE(dotShown(bar()->getpShopBtn())) << "the same time stays seen";
    deliver(0x010145, hotPoints({{2, "T2"}}));
    EXPECT_TRUE(dotShown(bar()->getpShopBtn()));

    defaults()->setStringForKey("friendFlashKey", "F0");
    // Id 99 belongs to none of the buttons tested here, yet the event still redraws the dots. The
    // friends time F1 from the first delivery is still held, although the later deliveries listed
    // only id 2, and it differs from the stored F0.
    lobby->getpMainView()->sendHotEventCustom(99);
    EXPECT_TRUE(dotShown(bar()->getpFriendBtn()));
}

TEST_F(LobbyScreen, TheFirstSignInRequestLeavesOncePerRun) {
    openLobby();
    deliver(0x010145, hotPoints({{4, "S1"}}));
    EXPECT_TRUE(dotShown(bar()->getpSigninBtn()));
    EXPECT_EQ(lastRequestType(), 0x010101);
    EXPECT_EQ(lastRequestKind(), 70);
    EXPECT_TRUE(UserData::getInstance()->getpIsLoginInSign());
    // Overwrites the captured sign-in request. If the next delivery built another one, the last
    // type would be 0x010101 again.
    MsgCommonRequest::sendBackpackUseInfo();
    deliver(0x010145, hotPoints({{4, "S2"}}));
    EXPECT_EQ(lastRequestType(), 0x11030C) << "no second first-sign-in request";
    lobby->getpMainView()->sendHotEventCustom(4);
    EXPECT_FALSE(dotShown(bar()->getpSigninBtn()));
    deliver(0x010145, hotPoints({}));
    EXPECT_FALSE(dotShown(bar()->getpSigninBtn())) << "a reply with no pairs still redraws";
}

TEST_F(LobbyScreen, TheHotPointsAreAskedForAgainEveryConfiguredPeriod) {
    connect();
    // Set before the lobby opens, so that the period is in place when the lobby starts asking.
    eng::Configuration::getInstance()->setValue("vexel.tavin.hotnotifytimes", eng::Value(5));
    openLobby();
    auto hotPointRequests = [this] {
        int n = 0;
        // The payload here has no type bytes, so the kind byte sits at index 8, right after the
        // 64-bit id, and not at 3 + 8 as in lastRequestKind(). The size check keeps short payloads
        // from being read past their end, and the bool adds 0 or 1.
        for (const test::ClientFrame& f : requestsOf(0x010101)) n += f.payload.size() > 8 && f.payload[8] == 69;
        return n;
    };
    ASSERT_TRUE(server().waitFor([&] { return hotPointRequests() == 1; })) << "one when the lobby is shown";
    // The two steps lie on either side of the 5 s period: 4.8 s is too early for a second request,
    // and 4.8 + 0.3 = 5.1 s is past it.
    stepSeconds(4.8f);
    EXPECT_EQ(hotPointRequests(), 1);
    stepSeconds(0.3f);
    EXPECT_TRUE(server().waitFor([&] { return hotPointRequests() == 2; }, 30)) << "and one every period";
}

// ---------------------------------------------------------------------------------------------
// The active-prop list

TEST_F(LobbyScreen, ActivePropsCountDownOnceEvenWhenListedTwiceAndVanishAtTheEnd) {
    std::string folder = tempDir() + "res/Images/character/item/";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "1101.png") << "x";
    eng::FileUtils::getInstance()->addSearchPath(tempDir(), true);
    openLobby();
    PayloadWriter w;
    w.writeShort(3);
    // Each entry holds the prop id, the seconds left, the picture name and a value. 3600 seconds
    // is shown as 01:00:00.
    w.writeInt(1001607).writeInt(3600).writeString("1001607").writeInt(10);
    // The two entries for 2001 differ in nothing but the picture name, so the list of two items
    // shows that duplicates are matched by id. Counted twice, the prop would lose two seconds per
    // second.
    w.writeInt(2001).writeInt(3).writeString("../../etc/passwd").writeInt(5);
    w.writeInt(2001).writeInt(3).writeString("2001").writeInt(5);
    deliver(0x11030D, w);
    TopPropItemUseLayer* props = lobby->getpMainView()->getpPropItemUseLayer();
    ASSERT_EQ(props->getItems().size(), 2u) << "a prop listed twice counts down once";
    ASSERT_NE(props->getChildByTag(0), nullptr);
    ASSERT_NE(props->getChildByTag(1), nullptr) << "a path-like picture name takes the shared picture";
    // The first tick still shows the full time and later ticks count down. For 3 seconds that
    // gives 00:00:03 after one second, 00:00:02 after two, and after the third the prop is gone,
    // with its icon.
    stepSeconds(1.0f);
    // The label of a slot is tagged 100 above its icon: icon 1 goes with label 101. The cast gives
    // null if that child is missing or is not a label.
    auto label = [&](int slot) { return dynamic_cast<eng::Label*>(props->getChildByTag(slot + 100)); };
    ASSERT_NE(label(1), nullptr);
    EXPECT_EQ(test::found(label(0), "the prop slot's label")->getString(), "01:00:00");
    EXPECT_EQ(test::found(label(1), "the prop slot's label")->getString(), "00:00:03");
    stepSeconds(1.0f);
    EXPECT_EQ(test::found(label(1), "the prop slot's label")->getString(), "00:00:02");
    stepSeconds(1.0f);
    EXPECT_EQ(props->getItems().size(), 1u);
    EXPECT_EQ(props->getChildByTag(1), nullptr);
    deliver(0x11030D, PayloadWriter().writeShort(0));
    EXPECT_TRUE(props->getItems().empty());
    EXPECT_TRUE(UserData::getInstance()->timeLineMap.empty()) << "the old countdowns are deleted";
}

// Two props in use: the no-loss card 1001607 and an experience card 2001, each with its picture.
PayloadWriter twoPropsInUse() {
    PayloadWriter w;
    w.writeShort(2);
    w.writeInt(1001607).writeInt(3600).writeString("1001607").writeInt(10);
    w.writeInt(2001).writeInt(600).writeString("2001").writeInt(5);
    return w;
}

TEST_F(LobbyScreen, ActivePropsStartFurtherRightFromVipTen) {
    writeArt("res/Images/character/item/1001607.png", 100, 80);
    writeArt("res/Images/character/item/2001.png", 100, 80);
    openLobby();
    const eng::Size visible = director()->getVisibleSize();
    TopPropItemUseLayer* props = lobby->getpMainView()->getpPropItemUseLayer();
    // The row starts at a fraction of the visible width that changes between grade 9 and 10. At
    // 1920 points that is 393.6 against 441.6.
    for (const auto& [vip, start] : {std::pair{9, 0.205f}, std::pair{10, 0.23f}}) {
        SCOPED_TRACE(vip);
        UserData::getInstance()->setVipGrade(vip);
        deliver(0x11030D, twoPropsInUse());
        ASSERT_NE(props->getChildByTag(1), nullptr);
        for (int slot : {0, 1}) {
            eng::Node* icon = props->getChildByTag(slot);
            ASSERT_NE(icon, nullptr) << "the node tagged slot";
            // Icons stand one and a half scaled widths apart: 100 * 1.5 * 0.44 = 66 points. The
            // drop from the top uses 0.4 instead of the icon scale 0.44, so 80 * 1.5 * 0.4 = 48
            // points.
            EXPECT_FLOAT_EQ(icon->getPositionX(), visible.width * start + slot * 100 * 1.5f * 0.44f) << slot;
            EXPECT_FLOAT_EQ(icon->getPositionY(), visible.height - 80 * 1.5f * 0.4f) << slot;
            EXPECT_FLOAT_EQ(icon->getScale(), 0.44f);
        }
    }
}

TEST_F(LobbyScreen, ATappedPropTellsWhatItDoesForThreeAndAHalfSeconds) {
    writeArt("res/Images/character/item/1001607.png", 100, 80);
    writeArt("res/Images/character/item/2001.png", 100, 80);
    openLobby();
    deliver(0x11030D, twoPropsInUse());
    TopPropItemUseLayer* props = lobby->getpMainView()->getpPropItemUseLayer();
    auto bubbles = [&] {
        int n = 0;
        for (eng::Node* c : props->getChildren()) n += c->getTag() == TopPropItemUseLayer::kBubbleTag;
        return n;
    };
    const struct {
        int slot;
        std::string text;
    } taps[] = {{0, "使用中：对局输了不扣金币"}, {1, "使用中：经验加成5%，最高5%"}};
    // The second tap comes about 0.9 s after the first, while the first bubble would still be up,
    // so a count of one shows that it was replaced and not joined by another.
    for (const auto& t : taps) {
        SCOPED_TRACE(t.slot);
        eng::Node* icon = props->getChildByTag(t.slot);
        stepSeconds(0.35f);
        ASSERT_TRUE(tapOn(icon));
        EXPECT_EQ(bubbles(), 1) << "a second tap replaces the bubble";
        eng::Node* bubble = props->getChildByTag(TopPropItemUseLayer::kBubbleTag);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(test::textsIn(bubble), std::vector<std::string>{t.text});
        EXPECT_EQ(bubble->getPosition(), icon->getPosition());
        EXPECT_EQ(bubble->getAnchorPoint(), eng::Vec2(0, 1)) << "it hangs below the icon";
        EXPECT_LT(bubble->getOpacity(), 16) << "it fades in";
        stepSeconds(0.55f);
        EXPECT_EQ(bubble->getOpacity(), 255) << "faded in after 0.5 s";
    }
    // With the 0.55 s already stepped this makes 3.45 s since the second tap, and the next step
    // makes 3.55 s. The first bubble's 3.5 s would have run out about 2.6 s after the second tap,
    // so the one still showing keeps its own time.
    stepSeconds(2.9f);
    EXPECT_EQ(bubbles(), 1);
    stepSeconds(0.1f);
    EXPECT_EQ(bubbles(), 0) << "gone 3.5 s after the tap";
}

// ---------------------------------------------------------------------------------------------
// The main view

TEST_F(LobbyScreen, ATapWithinTheThresholdOpensAnEntranceAndADragDoesNot) {
    // The limits are stored as strings. "1" leaves the classic entrance open, while "0" locks it.
    defaults()->setStringForKey("HappyLimit", "1");
    openLobby();
    step(2);
    ZQTouchSprite* classic = lobby->getpMainView()->getEntrance(1);
    ASSERT_NE(classic, nullptr);
    EXPECT_TRUE(classic->isEnabled());
    eng::Vec2 at = test::worldCenter(classic);
    MsgCommonRequest::sendBackpackUseInfo();
    test::drag(at, at + eng::Vec2(60, 0), 3);
    step();
    EXPECT_EQ(lastRequestType(), 0x11030C) << "a drag is no tap";
    // At 1920 points wide a move whose squared length stays under 1920 x 0.0146484375 = 28.1 is a tap.
    at = test::worldCenter(classic);
    test::touchDown(at);
    test::touchMove(at + eng::Vec2(6, 0));
    test::touchUp(at + eng::Vec2(6, 0));
    step();
    EXPECT_EQ(lastRequestType(), 0x11030C) << "a 6-point move is a short drag, no tap";
    // The centre is worked out again before each gesture, because a drag scrolls the landscape and
    // carries the entrance with it. The squared length here is 9 + 16 = 25, under 28.1, while the
    // 6-point move before gave 36.
    at = test::worldCenter(classic);
    test::touchDown(at);
    test::touchMove(at + eng::Vec2(3, 4));
    test::touchUp(at + eng::Vec2(3, 4));
    // There is no step before this check, as the request is built while the touch ends. The checks
    // that nothing was sent do step first, to give a late request time to appear.
    EXPECT_EQ(lastRequestType(), 0x060123) << "a 5-point move is still a tap: the room list is asked for";
}

TEST_F(LobbyScreen, TheClassicEntranceAsksForTheRoomsOfThePlayLastChosen) {
    struct Case {
        const char* what;
        int lastHappy;  // -1: never stored
        int16_t roomKind;
    };
    const Case cases[] = {{"never chosen", -1, 2}, {"classic last", 1, 2}, {"wildcard last", 0, 4}};
    defaults()->setStringForKey("HappyLimit", "1");
    openLobby();
    step(2);
    ASSERT_NE(lobby->getpMainView()->getEntrance(1), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Deleting the key is not the same as storing false: without a value the classic rooms (2)
        // are asked for, but false asks for the wildcard rooms (4).
        if (c.lastHappy < 0)
            defaults()->deleteValueForKey("last_happy_key");
        else
            defaults()->setBoolForKey("last_happy_key", c.lastHappy == 1);
        // Calls the handler directly, so the room choice is tested without depending on touch
        // positions or the tap threshold.
        lobby->getpMainView()->TouchSpriteBtnEvent(lobby->getpMainView()->getEntrance(1));
        ASSERT_EQ(lastRequestType(), 0x060123);
        test::PayloadReader r = lastRequestFields();
        EXPECT_EQ(r.readShort(), 1);
        EXPECT_EQ(r.readInt(), 1001);
        EXPECT_EQ(r.readShort(), c.roomKind);
        EXPECT_EQ(r.readShort(), 0);
        EXPECT_EQ(r.readChar(), 0);
        EXPECT_TRUE(r.atEnd());
    }
}

TEST_F(LobbyScreen, TheLandscapeFollowsADragWithItsLayersAtTheirOwnSpeedsAndItsCloudsDrift) {
    // Registered before the lobby opens, so the layers are laid out with these sizes. The grounds
    // must make the landscape wider than the screen, or a drag would have nowhere to go.
    for (const char* ground : {"Lobby2Bg1.png", "Lobby2Bg2.png", "Lobby2Bg3.png"}) test::addFrame(ground, 1200, 1080);
    for (const char* cloud : {"Lobby1Cloud1.png", "Lobby1Cloud2.png"}) test::addFrame(cloud, 300, 120);
    openLobby();
    step(2);
    MainViewLayer* view = lobby->getpMainView();
    ASSERT_LT(view->getpScroller()->getpRangeMin(), 0.f) << "the landscape is wider than the screen";
    eng::Node* cloud = view->getpBottomLayer()->getChildByTag(2);
    ASSERT_NE(cloud, nullptr);
    EXPECT_FLOAT_EQ(cloud->getBoundingBox().getMaxY(), VisibleRect::getVisibleRect().getMaxY())
        << "the clouds hang from the top of the screen";
    float cloudX = cloud->getPositionX();
    stepSeconds(1.0f);
    // One point per 25 ms makes 1000 / 25 = 40 points in a second; the tolerance of 2 absorbs the
    // rounding to whole frames.
    EXPECT_NEAR(cloud->getPositionX() - cloudX, 40.f, 2.f) << "a point every 25 ms";

    eng::Vec2 from = test::worldCenter(view);
    test::drag(from, from - eng::Vec2(300, 0), 6);
    stepSeconds(1.0f);
    float pos = view->getpScrollLayer()->getPositionX();
    EXPECT_LT(pos, 0.f) << "dragged to the left";
    // The other layers are checked against the scroll layer's actual position, not the drag
    // length, so the check does not depend on how far the drag carried. At -300 the centre layer
    // would stand at -240 and the bottom layer at -195.
    EXPECT_FLOAT_EQ(view->getpCenterLayer()->getPositionX(), pos * 0.8f);
    EXPECT_FLOAT_EQ(view->getpBottomLayer()->getPositionX(), pos * 0.65f);
}

TEST_F(LobbyScreen, ACancelledTouchRestoresTheEntranceAndOpensNothing) {
    defaults()->setStringForKey("HappyLimit", "1");
    openLobby();
    step(2);
    ZQTouchSprite* classic = lobby->getpMainView()->getEntrance(1);
    ASSERT_NE(classic, nullptr);
    eng::Vec2 at = test::worldCenter(classic);
    MsgCommonRequest::sendBackpackUseInfo();
    test::touchDown(at);
    EXPECT_FLOAT_EQ(classic->getScale(), 1.05f) << "pressed";
    test::touchCancel(at);
    EXPECT_FLOAT_EQ(classic->getScale(), 1.f);
    step();
    EXPECT_EQ(lastRequestType(), 0x11030C) << "a cancel opens nothing";
}

TEST_F(LobbyScreen, LocksComeFromTheStoredLimitsAndARefreshAddsNoSecondMark) {
    // With 1 stored here, entrance 2 is the hundred-player one. It gets a lock mark like the
    // classic entrance but stays enabled, because a disabled one could not answer a touch with its
    // toast.
    defaults()->setIntegerForKey("MillionLord", 1);
    defaults()->setStringForKey("HappyLimit", "0");
    defaults()->setStringForKey("MLord", "0");
    openLobby();
    MainViewLayer* view = lobby->getpMainView();
    ZQTouchSprite* classic = view->getEntrance(1);
    ZQTouchSprite* hundred = view->getEntrance(2);
    EXPECT_TRUE(MainViewLayer::hasLockMark(classic));
    EXPECT_FALSE(classic->isEnabled());
    EXPECT_TRUE(MainViewLayer::hasLockMark(hundred));
    EXPECT_TRUE(hundred->isEnabled()) << "a touch shows its refusal";
    // Refreshes while the lock is already there: the mark must be found and kept, not added again.
    // The later refresh with "3" has to remove it and enable the entrance.
    view->notifyRoomLockStatus();
    int marks = 0;
    for (eng::Node* child : classic->getChildren()) marks += child->getName() == MainViewLayer::kLockMarkName;
    EXPECT_EQ(marks, 1);
    defaults()->setStringForKey("HappyLimit", "3");
    view->notifyRoomLockStatus();
    EXPECT_FALSE(MainViewLayer::hasLockMark(classic));
    EXPECT_TRUE(classic->isEnabled());
    view->TouchSpriteBtnEvent(hundred);
    ASSERT_FALSE(test::toastTexts().empty());
}

TEST_F(LobbyScreen, AWildcardEntranceLockedByARefreshTakesNoTouchWhileTheHundredPlayerOneShowsItsRefusal) {
    struct Case {
        const char* what;
        int millionLord;
        bool enabled;
    };
    const Case cases[] = {{"wildcard", 0, false}, {"hundred-player", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        defaults()->setIntegerForKey("MillionLord", c.millionLord);
        // Both limits are set in both cases, so entrance 2 starts open and later locks whichever
        // kind it is.
        defaults()->setStringForKey("RascalLimit", "1");
        defaults()->setStringForKey("MLord", "1");
        // A fresh lobby is opened for each case, so that the entrances are built with the
        // MillionLord value just stored.
        openLobby();
        MainViewLayer* view = lobby->getpMainView();
        ZQTouchSprite* entrance = view->getEntrance(2);
        ASSERT_NE(entrance, nullptr);
        EXPECT_FALSE(MainViewLayer::hasLockMark(entrance));
        EXPECT_TRUE(entrance->isEnabled());
        // The limits change after the lobby is open, so the lock can come only from the refresh
        // and not from building the entrance.
        defaults()->setStringForKey("RascalLimit", "0");
        defaults()->setStringForKey("MLord", "0");
        view->notifyRoomLockStatus();
        EXPECT_TRUE(MainViewLayer::hasLockMark(entrance));
        EXPECT_EQ(entrance->isEnabled(), c.enabled);
    }
}

// ---------------------------------------------------------------------------------------------
// Prompts

TEST_F(LobbyScreen, OneInvitationAtATimeAndARefusalSendsNothing) {
    openLobby();
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    // Five characters are refused and the six of 778899 are accepted.
    invite->setInvitePassWordStr("12345");
    lobby->onRecvBroadInvitedMsg();
    EXPECT_EQ(lobby->getChildByTag(LobbyTag::PrivateInvite), nullptr) << "a short password is ignored";
    invite->setInvitePassWordStr("778899");
    lobby->onRecvBroadInvitedMsg();
    eng::Node* first = lobby->getChildByTag(LobbyTag::PrivateInvite);
    ASSERT_NE(first, nullptr);
    // A repeated invitation replaces the prompt on screen: the count stays at one, but the node is
    // a different one.
    lobby->onRecvBroadInvitedMsg();
    int shown = 0;
    for (eng::Node* child : lobby->getChildren()) shown += child->getTag() == LobbyTag::PrivateInvite;
    EXPECT_EQ(shown, 1);
    EXPECT_NE(lobby->getChildByTag(LobbyTag::PrivateInvite), first);
    MsgCommonRequest::sendBackpackUseInfo();
    lobby->onRejectInvite(nullptr);
    EXPECT_EQ(lastRequestType(), 0x11030C);
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_NE(test::toastTexts().back().find("778899"), std::string::npos);
    // Raises the prompt again after the refusal, so that joining is tested with an invitation on
    // screen.
    lobby->onRecvBroadInvitedMsg();
    lobby->onJoinInviteFight(nullptr);
    EXPECT_EQ(lastRequestType(), 0x060133);
    test::PayloadReader join = lastRequestFields();
    EXPECT_EQ(join.readString(), "778899") << "the invitation's own room";
    EXPECT_TRUE(join.atEnd());
    EXPECT_TRUE(invite->getIsAcceptInvitedAtLobby());
}

TEST_F(LobbyScreen, TheBroadcastEditorSendsItsTextOnceOrToastsWhenEmpty) {
    openLobby();
    // The doubled backslash puts a backslash and the letter n into the string, not a line break.
    lobby->showBigBorn(200, 1, "说明\\n第二行");
    BigHornLayer* editor = nullptr;
    // The editor is looked up by its type among the lobby's children, as showBigBorn() is not used
    // here for a return value.
    for (eng::Node* child : lobby->getChildren())
        if (BigHornLayer* b = dynamic_cast<BigHornLayer*>(child)) editor = b;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getLocalZOrder(), 1000);
    // A bare node with the send tag stands in for the button and is passed straight to the
    // handler, so no touch is needed.
    eng::Node send;
    send.setTag(BigHornLayer::kSendTag);
    MsgCommonRequest::sendBackpackUseInfo();
    editor->onTouchSpritePree(&send);
    EXPECT_EQ(lastRequestType(), 0x11030C);
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_EQ(test::toastTexts().back(), "请输入大喇叭内容！");
    editor->getmNewBornEdit()->type("你好");
    // The label shows the text with a line break added, while the request and the stored text
    // carry it without one.
    EXPECT_EQ(editor->getmNewBornLabel()->getString(), "你好\n");
    editor->onTouchSpritePree(&send);
    EXPECT_EQ(lastRequestType(), 0x010131);
    test::PayloadReader horn = lastRequestFields();
    EXPECT_EQ(horn.readShort(), 1) << "the paid broadcast";
    EXPECT_EQ(horn.readString(), "你好");
    EXPECT_TRUE(horn.atEnd());
    EXPECT_EQ(UserData::getInstance()->getBigHornCont(), "你好");
    EXPECT_EQ(editor->getParent(), nullptr);
}

}  // namespace
