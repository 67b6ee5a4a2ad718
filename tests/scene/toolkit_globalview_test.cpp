/*
 * Checks the waits, dialogs, toasts and tips that GlobalView puts on the running scene. Tests ask
 * gv() to show something, find it by tag, draw order or getter, then press a button or let time
 * pass and look at the scene, the scheduler and the network and login managers. A scene change
 * asked for by a button takes effect at the next step(), so tests step before they look at the new
 * scene. PollingScene is the starting scene, whose scheduled update shows whether a button stopped
 * it.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/ItemInfoDialog.h"
#include "BaseCore/LoadingLayer.h"
#include "BaseCore/MDZZLayer.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Data/PropDataStruct.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/BaiRen/BaiRenGameManager.h"
#include "View/Login/LoadingScene.h"
#include "View/Login/LoginScene.h"
#include "scene/ToolkitFixture.h"
#include "support/Found.h"
#include "support/GameFixture.h"

namespace {

using toolkit::childOf;

// A scene with a per-frame update, as the network scenes have.
class PollingScene : public eng::Scene {
public:
    static PollingScene* create() { return eng::createAutoreleased<PollingScene>(); }
    void onEnter() override {
        eng::Scene::onEnter();
        scheduleUpdate();
    }
    void update(float) override { ++updates; }
    int updates = 0;
};

// Expected strings are read from the same XML lookup by key and section, so a reworded text does
// not break the tests; a wrong key in GlobalView does.
std::string text(const char* key, const char* section = "NetworkTip") {
    return ZQXMLManager::getInstance()->getZQStringFromXML(key, section);
}

class GlobalViewTest : public toolkit::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        for (int i = 1; i <= 4; ++i) addFrame("loading_car" + std::to_string(i) + ".png", 120, 80);
        addFrame("prop_sale_bg.png", 800, 400);
        // Starts from 0 so that the 1 found after the lost-connection button was pressed must have
        // come from that button.
        GameGlobalDataManager::getInstance()->setLoginFromType(0);
        first = PollingScene::create();
        runScene(first);
    }
    GlobalView* gv() { return GlobalView::getInstance(); }
    eng::Node* waitLayer() { return scene()->getChildByTag(GlobalView::kLoadingTag); }
    // The message carries tag 101 and the title tag 100 on the dialog's background. A dialog
    // without a title gives null here, which one test relies on.
    static eng::Label* messageOf(CommDialog* d) { return childOf<eng::Label>(d->getpBg(), 101); }
    static eng::Label* titleOf(CommDialog* d) { return childOf<eng::Label>(d->getpBg(), 100); }
    // The dialogs on the running scene at draw order z.
    std::vector<CommDialog*> dialogsAt(int z) {
        // Keeps the order of the scene's children, so among dialogs of equal draw order the one
        // shown first comes first. Callers use at(0) where an empty result should throw instead of
        // reading past the end.
        std::vector<CommDialog*> out;
        for (eng::Node* c : scene()->getChildren())
            if (auto* d = dynamic_cast<CommDialog*>(c))
                if (d->getLocalZOrder() == z) out.push_back(d);
        return out;
    }
    void press(eng::Node* button) {
        // The dialog gets 0.35 s to settle before the tap. ASSERT_TRUE needs a function returning
        // void, and its failure leaves press() but not the calling test.
        stepSeconds(0.35f);
        ASSERT_TRUE(test::tapNode(button));
    }

    // Borrowed, not owned: the scene may be freed once another has replaced it, so tests use the
    // pointer before the step that makes the change.
    PollingScene* first = nullptr;
};

// ---- request wait

TEST_F(GlobalViewTest, ReplyWithinASecondNeverShowsTheWaitLayer) {
    gv()->loadingLayerControl();
    EXPECT_TRUE(gv()->getIsRequestMsg());
    for (int i = 0; i < 50; ++i) {
        step();
        ASSERT_EQ(waitLayer(), nullptr);
    }
    gv()->closeLoading();  // the reply arrives
    EXPECT_FALSE(gv()->getIsRequestMsg());
    // Keeps stepping after the reply, so a timer that survived closeLoading() would show the layer
    // late and be caught.
    for (int i = 0; i < 400; ++i) {
        step();
        ASSERT_EQ(waitLayer(), nullptr) << "frame " << i;
    }
}

TEST_F(GlobalViewTest, NoReplyShowsTheLayerAtOneSecondAndEndsItAtFive) {
    gv()->loadingLayerControl();
    stepSeconds(0.98f);
    EXPECT_EQ(waitLayer(), nullptr);
    stepSeconds(0.04f);
    ASSERT_NE(waitLayer(), nullptr);
    EXPECT_NE(dynamic_cast<LoadingLayer*>(waitLayer()), nullptr);
    EXPECT_EQ(test::found(waitLayer(), "the waiting layer")->getLocalZOrder(), GlobalView::kLoadingTag);
    // The one-second timer fires once and must then be gone; it is looked up by its name together
    // with the GlobalView it belongs to.
    EXPECT_FALSE(director()->getScheduler()->isScheduled("GlobalView::onRequestMsg_1s", gv()));
    stepSeconds(3.94f);  // 4.96 s
    EXPECT_NE(waitLayer(), nullptr);
    // Reaches 5.02 s. The five seconds run from the request, not from the moment the layer
    // appeared, which would put the end near 6 s.
    stepSeconds(0.06f);
    EXPECT_EQ(waitLayer(), nullptr);
    EXPECT_FALSE(gv()->getIsRequestMsg());
    EXPECT_EQ(director()->getScheduler()->timerCount(), 0u);
}

TEST_F(GlobalViewTest, SecondRequestDoesNotRestartTheTimers) {
    gv()->loadingLayerControl();
    stepSeconds(0.5f);
    gv()->loadingLayerControl();
    // Had the second request restarted the timers, the layer would be due at 1.5 s and end at 5.5
    // s, so both checks below would fail.
    stepSeconds(0.52f);  // 1.02 s after the first request
    EXPECT_NE(waitLayer(), nullptr);
    stepSeconds(4.0f);  // 5.02 s
    EXPECT_EQ(waitLayer(), nullptr);
}

TEST_F(GlobalViewTest, AnyMessageEndsTheShownWaitAtOnce) {
    gv()->loadingLayerControl();
    gv()->loadingLayerControl();
    stepSeconds(1.1f);
    ASSERT_NE(waitLayer(), nullptr);
    // Two requests are open but one call ends the wait: requests are not counted, and both the
    // layer and the remaining timer go at once.
    gv()->closeLoading();
    EXPECT_EQ(waitLayer(), nullptr);
    EXPECT_EQ(director()->getScheduler()->timerCount(), 0u);
    // A new request starts a new wait.
    gv()->loadingLayerControl();
    stepSeconds(1.05f);
    EXPECT_NE(waitLayer(), nullptr);
}

TEST_F(GlobalViewTest, ShowLoadingDirectlyAddsOneLayer) {
    gv()->showLoading();
    gv()->showLoading();
    int n = 0;
    // Adds 1 for each child with the loading tag. Counting is needed because getChildByTag() would
    // look the same with one layer or two.
    for (eng::Node* c : scene()->getChildren()) n += c->getTag() == GlobalView::kLoadingTag;
    EXPECT_EQ(n, 1);
    gv()->closeLoading();
    EXPECT_EQ(waitLayer(), nullptr);
}

TEST_F(GlobalViewTest, TimersOutliveASceneChange) {
    gv()->loadingLayerControl();
    stepSeconds(0.5f);
    eng::Scene* next = eng::Scene::create();
    director()->replaceScene(next);
    // 1.05 s after the request. The timer belongs to GlobalView, not to the old scene, and the
    // layer goes to whichever scene is running when it fires.
    stepSeconds(0.55f);
    EXPECT_EQ(scene(), next);
    EXPECT_NE(waitLayer(), nullptr);
}

// ---- lost connection and back to log-on

TEST_F(GlobalViewTest, LostConnectionDialogOncePerSceneAndBackToLogon) {
    test::openUnconnectedCapture();
    // The other-login flag and the pending request are set up beforehand so that the checks after
    // the button press can see both being cleared.
    ZQNetWorkManager::getInstance()->setIsOtherLogin(true);
    gv()->loadingLayerControl();
    for (int i = 0; i < 10; ++i) {
        gv()->showDisconnectDialogOneButton();
        step();
    }
    auto dialogs = dialogsAt(20000);
    ASSERT_EQ(dialogs.size(), 1u);
    CommDialog* d = dialogs[0];
    EXPECT_EQ(d->getTag(), GlobalView::kDisconnectDialogTag);
    EXPECT_EQ(d->getmClose(), nullptr);
    EXPECT_EQ(test::found(messageOf(d), "the dialog's message")->getString(), text("reconnect_failed_tip2"));
    EXPECT_EQ(d->getButtonText(), text("back_login_btn"));

    press(d->getmMidBtn());
    // Checked before the next step, while the old scene is still running: its update has to stop
    // at the press, not when the scene goes.
    EXPECT_FALSE(director()->getScheduler()->isUpdateScheduled(first));
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getLoginFromType(), 1);
    EXPECT_FALSE(ZQNetWorkManager::getInstance()->getIsOtherLogin());
    EXPECT_FALSE(gv()->getIsRequestMsg());
    EXPECT_FALSE(ZQNetWorkManager::getInstance()->getCurSocket()->IsConnect());
    EXPECT_EQ(scene()->getChildByTag(GlobalView::kDisconnectDialogTag), d);  // only the scene change removes it
    step();
    auto* login = dynamic_cast<LoginScene*>(scene());
    ASSERT_NE(login, nullptr);
    EXPECT_FALSE(login->m_msgFlag);  // the fresh login scene polls the network
    // A new scene gets its own dialog.
    gv()->showDisconnectDialogOneButton();
    EXPECT_NE(scene()->getChildByTag(GlobalView::kDisconnectDialogTag), nullptr);
}

// ---- one-button notices

TEST_F(GlobalViewTest, StartGameFailedNoticesStackAndLeadBackToTheLobby) {
    gv()->showStartGameFailed("room full");
    gv()->showStartGameFailed("again");
    // Unlike the lost-connection dialog, these notices are not limited to one per scene, so two
    // calls give two dialogs with the same tag.
    auto dialogs = dialogsAt(1000);
    ASSERT_EQ(dialogs.size(), 2u);
    CommDialog* d = dialogs[0];
    EXPECT_EQ(d->getTag(), GlobalView::kStartGameFailedTag);
    EXPECT_EQ(dialogs[1]->getTag(), GlobalView::kStartGameFailedTag);
    eng::Label* message = messageOf(d);
    ASSERT_NE(message, nullptr) << "the dialog's message";
    EXPECT_EQ(message->getString(), "room full");
    EXPECT_EQ(message->getPosition(), eng::Vec2(140, 501));
    EXPECT_EQ(message->getAnchorPoint(), eng::Vec2(0, 0.5f));
    EXPECT_FLOAT_EQ(message->getSystemFontSize(), 36);
    EXPECT_EQ(message->getContentSize(), eng::Size(900, 500));
    EXPECT_EQ(titleOf(d), nullptr);
    // The close button exists here but is hidden, whereas the lost-connection dialog has none and
    // returns null. Code that handles both has to allow for either.
    EXPECT_FALSE(d->getmClose()->isVisible());
    EXPECT_EQ(d->getButtonText(), text("sure", "ButtonTxt"));
    press(d->getmMidBtn());
    EXPECT_FALSE(director()->getScheduler()->isUpdateScheduled(first));
    step();
    auto* loading = dynamic_cast<LoadingScene*>(scene());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getKind(), 3);
}

TEST_F(GlobalViewTest, MaintenanceNoticeHasATitleAndItsButtonCloses) {
    gv()->showWeihu("server down");
    CommDialog* d = dialogsAt(1000).at(0);
    // Shares its tag with the start-failed notice, so the tag alone does not tell the two apart.
    // With a title present the message sits at y 421 instead of 501.
    EXPECT_EQ(d->getTag(), GlobalView::kStartGameFailedTag);
    EXPECT_EQ(test::found(messageOf(d), "the dialog's message")->getPosition(), eng::Vec2(140, 421));
    ASSERT_NE(titleOf(d), nullptr);
    EXPECT_EQ(test::found(titleOf(d), "the dialog's title")->getString(), text("SignInLayer_diamBuytitle", "SignInLayer"));
    EXPECT_EQ(test::found(titleOf(d), "the dialog's title")->getPosition(), eng::Vec2(637, 656));
    EXPECT_FLOAT_EQ(test::found(titleOf(d), "the dialog's title")->getSystemFontSize(), 72);
    EXPECT_EQ(test::found(titleOf(d), "the dialog's title")->getTextColor(), eng::Color4B(92, 48, 0, 255));
    press(d->getmMidBtn());
    EXPECT_TRUE(dialogsAt(1000).empty());
    EXPECT_EQ(scene(), first);
}

TEST_F(GlobalViewTest, LoggedInElsewhereSitsBetweenTheNoticesAndLeadsToLogon) {
    gv()->showDisconnectDialogOneButton();
    gv()->showWeihu("w");
    gv()->showOtherLogin("another device");
    CommDialog* d = dialogsAt(11000).at(0);
    // Without a tag this dialog can't be found through getChildByTag(), so it is looked up by its
    // draw order.
    EXPECT_EQ(d->getTag(), eng::Node::INVALID_TAG);
    EXPECT_FLOAT_EQ(test::found(messageOf(d), "the dialog's message")->getSystemFontSize(), 48);
    EXPECT_EQ(test::found(messageOf(d), "the dialog's message")->getPosition(), eng::Vec2(140, 401));
    EXPECT_EQ(test::found(titleOf(d), "the dialog's title")->getString(), "提 示");
    // Above the 1000-level notices, below the lost-connection dialog.
    auto& children = scene()->getChildren();
    // The dialogs were added with orders 20000, 1000 and 11000, yet must be listed as 1000, 11000,
    // 20000. The comparison therefore tests sorting by draw order, not the order of the calls.
    auto indexOf = [&](eng::Node* n) { return std::find(children.begin(), children.end(), n) - children.begin(); };
    EXPECT_GT(indexOf(d), indexOf(dialogsAt(1000).at(0)));
    EXPECT_LT(indexOf(d), indexOf(dialogsAt(20000).at(0)));
    press(d->getmMidBtn());
    step();
    EXPECT_NE(dynamic_cast<LoginScene*>(scene()), nullptr);
}

TEST_F(GlobalViewTest, NoNetworkAtLogonIsShownOnceAndEndsTheApplication) {
    gv()->showLoginNoNetworkDialog();
    gv()->showLoginNoNetworkDialog();
    auto dialogs = dialogsAt(1000);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->getTag(), GlobalView::kLoginNoNetworkTag);
    EXPECT_EQ(test::found(messageOf(dialogs[0]), "the dialog's message")->getString(), text("login_no_network"));
    EXPECT_TRUE(ZQNetWorkManager::getInstance()->getShowReConnectDialog());
    press(dialogs[0]->getmMidBtn());
    EXPECT_TRUE(director()->isEnded());
}

TEST_F(GlobalViewTest, ReconnectDialogReconnectsAndShowsTheTip) {
    gv()->showDisconnectDialog();
    gv()->showDisconnectDialog();
    ASSERT_EQ(dialogsAt(1000).size(), 1u);
    CommDialog* d = dialogsAt(1000)[0];
    EXPECT_EQ(d->getTag(), GlobalView::kDisconnectTag);
    EXPECT_EQ(test::found(messageOf(d), "the dialog's message")->getString(), text("reconnect_tip"));
    EXPECT_TRUE(ZQNetWorkManager::getInstance()->getShowReConnectDialog());
    // Calls the handler directly with a null sender, so it must not depend on which button was
    // pressed. The dialog has to be gone without a step.
    gv()->onReconnectCallBack(nullptr);
    EXPECT_EQ(scene()->getChildByTag(GlobalView::kDisconnectTag), nullptr);
    EXPECT_TRUE(ZQNetWorkManager::getInstance()->getIsReconnecting());
    ASSERT_NE(gv()->getReconnectTip(), nullptr);
    EXPECT_EQ(gv()->getReconnectTip()->getTag(), 1);
    // The flag reads the opposite way round to what one might expect: false while a tip is shown,
    // true once there is none.
    EXPECT_FALSE(gv()->getISView());
}

TEST_F(GlobalViewTest, CannotReconnectDialogStacksItsTwoLines) {
    // Opens a type 1 tip first so that the dialog has one to close; the check of getISView() below
    // depends on it.
    gv()->showNetReconnectTipView(1);
    gv()->showCanNotReconnectDialog();
    CommDialog* d = dialogsAt(11000).at(0);
    EXPECT_EQ(d->getTag(), GlobalView::kCanNotReconnectTag);
    std::vector<eng::Label*> labels;
    for (eng::Node* c : d->getpBg()->getChildren())
        if (auto* l = dynamic_cast<eng::Label*>(c)) labels.push_back(l);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->getString(), text("reconnect_failed_tip"));
    EXPECT_EQ(labels[0]->getPosition(), eng::Vec2(140, 501));
    EXPECT_EQ(labels[1]->getString(), text("reconnect_failed_tip2"));
    EXPECT_FLOAT_EQ(labels[1]->getPositionY(), 501 - labels[0]->getContentSize().height);
    EXPECT_TRUE(gv()->getISView());  // the type 1 tip was closed
    gv()->closeCanNotReconnectDialog();
    EXPECT_TRUE(dialogsAt(11000).empty());
}

// ---- item detail, toast, reconnect tip

TEST_F(GlobalViewTest, SecondItemDetailReplacesTheFirst) {
    PropDataStruct a, b;
    a.propName = "A";
    b.propName = "B";
    gv()->showItemDetailFrame(a);
    // A second item replaces the open one, where a repeated reconnect dialog is ignored instead.
    // The count shows that one frame is left and the name shows which.
    gv()->showItemDetailFrame(b);
    int n = 0;
    for (eng::Node* c : scene()->getChildren()) n += c->getTag() == GlobalView::kItemDetailTag;
    EXPECT_EQ(n, 1);
    auto* d = dynamic_cast<ItemInfoDialog*>(scene()->getChildByTag(GlobalView::kItemDetailTag));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getItem().propName, "B");
    EXPECT_EQ(d->getLocalZOrder(), 1001);
    EXPECT_EQ(d->getPosition(), eng::Vec2(0, 0));
}

TEST_F(GlobalViewTest, BadSignalToastOnceAtTheBottomAndClosed) {
    gv()->showNetBadToast();
    gv()->showNetBadToast();
    eng::Node* toast = gv()->getNetBadToast();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->getParent(), scene());
    EXPECT_EQ(toast->getLocalZOrder(), 1001);
    // The toast is placed by its left edge, so half its width is taken off the screen centre: a
    // width of 400 would give x 760.
    EXPECT_FLOAT_EQ(toast->getPositionX(), 960 - toast->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(toast->getPositionY(), 108);
    gv()->closeNetBadToast();
    EXPECT_EQ(toast->getParent(), nullptr);
    EXPECT_EQ(gv()->getNetBadToast(), nullptr);
}

TEST_F(GlobalViewTest, NoticesLeftInAReplacedSceneDoNotDangle) {
    gv()->showNetBadToast();
    gv()->showNetReconnectTipView(2);
    director()->replaceScene(eng::Scene::create());
    step(2);  // the old scene and its children are gone
    // GlobalView was still tracking both notices when their scene went away. Closing them now must
    // cope with that, and must still mark the tip as gone.
    gv()->closeNetBadToast();
    gv()->closeNetReconnectTipView(2);
    EXPECT_TRUE(gv()->getISView());
}

TEST_F(GlobalViewTest, ReconnectTipClosesOnlyForItsType) {
    gv()->showNetReconnectTipView(2);
    // The type doubles as the tip's tag. This call is ignored while the type 2 tip is up, so the
    // tag stays 2 and closing type 1 has no effect.
    gv()->showNetReconnectTipView(1);  // one tip at a time
    MDZZLayer* tip = gv()->getReconnectTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getTag(), 2);
    EXPECT_EQ(tip->getLocalZOrder(), 1001);
    gv()->closeNetReconnectTipView(1);
    EXPECT_EQ(gv()->getReconnectTip(), tip);
    gv()->closeNetReconnectTipView(2);
    EXPECT_TRUE(gv()->getISView());
    EXPECT_EQ(scene()->getChildByTag(2), nullptr);
    EXPECT_EQ(scene(), first);  // not the hundred-player scene: no rebuild
}

TEST_F(GlobalViewTest, ClosingTheTipInTheHundredPlayerSceneRebuildsIt) {
    auto* bairen = new BaiRenBasicScene();
    ASSERT_TRUE(bairen->init());
    bairen->autorelease();
    director()->replaceScene(bairen);
    step();
    // Set to 0 first so that the 2 read after closing is known to be written by the close call.
    // The step above makes this the running scene, which decides whether a rebuild happens.
    BaiRenGameManager::getInstance()->setIsWaitLastGame(0);
    gv()->showNetReconnectTipView(2);
    gv()->closeNetReconnectTipView(2);
    EXPECT_EQ(BaiRenGameManager::getInstance()->getIsWaitLastGame(), 2);
    step();
    EXPECT_NE(dynamic_cast<BaiRenBasicScene*>(scene()), nullptr);
    // The cast alone would also pass if the old scene had stayed, so the pointer is compared as
    // well.
    EXPECT_NE(scene(), bairen);
}

TEST_F(GlobalViewTest, CloseForgetsTipAndToast) {
    gv()->showNetReconnectTipView(1);
    gv()->showNetBadToast();
    // Holds the toast so it can still be examined after GlobalView drops its pointer. The tip is
    // treated differently: close() takes it off the scene.
    eng::RefPtr<eng::Node> toast(gv()->getNetBadToast());
    gv()->close();
    EXPECT_TRUE(gv()->getISView());
    EXPECT_EQ(gv()->getNetBadToast(), nullptr);
    EXPECT_EQ(scene()->getChildByTag(1), nullptr);
    EXPECT_EQ(toast->getParent(), scene());  // forgotten, not removed
}

}  // namespace
