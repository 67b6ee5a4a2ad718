/*
 * Puts notices, connection dialogs, the request-wait indicator and reconnect tips on whichever
 * scene is running. Standing dialogs are found again by tag or by name on that scene, while the
 * toast and the reconnect tip are tracked by member pointers. The dialog buttons call back into
 * this object, which leads to the login scene, a new connection attempt or the end of the game.
 * ZQNetWorkManager holds the flag that keeps reconnect dialogs from piling up, and the request
 * wait runs on two scheduler timers bound to this object.
 */
#include "BaseCore/GlobalView.h"
#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/ItemInfoDialog.h"
#include "BaseCore/LoadingLayer.h"
#include "BaseCore/MDZZLayer.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Data/PropDataStruct.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/UmengUtils.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/BaiRen/BaiRenGameManager.h"
#include "View/Login/LoadingScene.h"
#include "View/Login/LoginScene.h"
#include "base/Configuration.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/Scheduler.h"

namespace {
// A timer is identified by its key together with the target, so unschedule has to use these same
// keys.
const char* const kKey1s = "GlobalView::onRequestMsg_1s";
const char* const kKey5s = "GlobalView::onRequestMsg_5s";
// Names tell apart notices that a tag cannot: the maintenance notice shares its tag with the
// failed-start notice, and the signed-in-elsewhere notice has none.
const char* const kWeihuName = "GlobalView::weihu";
const char* const kOtherLoginName = "GlobalView::otherLogin";
const int kNoticeTextZ = GlobalView::kNoticeTextZOrder;

eng::Scene* runningScene() { return eng::Director::getInstance()->getRunningScene(); }
eng::Scheduler* scheduler() { return eng::Director::getInstance()->getScheduler(); }

// A null node is ignored. Without a running scene the notice is logged and dropped, not kept for
// the next scene.
void addToRunning(eng::Node* node, int zOrder, int tag) {
    eng::Scene* scene = runningScene();
    if (!node) return;
    if (!scene) {
        eng::log("GlobalView: no running scene for a notice");
        return;
    }
    if (tag == eng::Node::INVALID_TAG)
        scene->addChild(node, zOrder);
    else
        scene->addChild(node, zOrder, tag);
}

// The size is given in design units and scaled to the screen here. The result can be null, so
// callers test it.
eng::Label* noticeLabel(const std::string& s, float designSize, const eng::Color4B& color) {
    eng::Label* label = eng::Label::createWithTTF(s, kFont, VisibleRect::getSinglePointByDesign(designSize));
    if (label) label->setTextColor(color);
    return label;
}
}  // namespace

namespace {
GlobalView* g_globalView = nullptr;
}

GlobalView* GlobalView::getInstance() {
    if (!g_globalView) g_globalView = new GlobalView();
    return g_globalView;
}

// Releases rather than deletes, because the object is reference counted.
void GlobalView::destroyInstance() {
    if (g_globalView) g_globalView->release();
    g_globalView = nullptr;
}

// Looks the director up without creating one, since it may already be gone when the view is
// destroyed.
GlobalView::~GlobalView() {
    // A request wait in flight must not call into a view that is gone.
    if (eng::Director* d = eng::Director::peekInstance()) {
        d->getScheduler()->unschedule(kKey1s, this);
        d->getScheduler()->unschedule(kKey5s, this);
    }
}

// ---------------------------------------------------------------------------------------------
// One-button notices

CommDialog* GlobalView::showOneButtonNotice(const std::string& message, float fontSize, float x, float y,
                                            const std::string& title, ZQPressSelector callback, int zOrder, int tag) {
    CommDialog* dialog = CommDialog::createOneBtn(zqText("sure", "ButtonTxt"), this, callback, false);
    if (!dialog) return nullptr;
    eng::Sprite* bg = dialog->getpBg();
    // The text wraps inside a box of 900 by 500 design units. With the anchor at the middle of the
    // left edge, x and y give where the lines start and the height they are centred on.
    eng::Label* label = eng::Label::createWithTTF(
        message, kFont, VisibleRect::getSinglePointByDesign(fontSize),
        eng::Size(VisibleRect::getSinglePointByDesign(900), VisibleRect::getSinglePointByDesign(500)),
        eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER);
    if (label && bg) {
        label->setTextColor(eng::Color4B(255, 225, 84, 255));
        label->setAnchorPoint(eng::Vec2(0, 0.5f));
        label->setPosition(VisibleRect::getVec2ByDesign(x, y));
        // This z-order is also the mark by which showWeihu finds the text label again, so the two
        // must keep using the same constant.
        bg->addChild(label, kNoticeTextZ);
    }
    if (!title.empty() && bg) {
        if (eng::Label* t = noticeLabel(title, 72, eng::Color4B(92, 48, 0, 255))) {
            t->setPosition(VisibleRect::getVec2ByDesign(637, 656));
            bg->addChild(t, 100);
        }
    }
    // Hides the corner button, which leaves the player the confirm button and the callback tied to
    // it.
    if (ZQTouchSprite* closeButton = dialog->getmClose()) closeButton->setVisible(false);
    addToRunning(dialog, zOrder, tag);
    // Returned even when no running scene took the dialog: a non-null result means it was made,
    // not that it is on screen.
    return dialog;
}

void GlobalView::showStartGameFailed(std::string reason) {
    // Confirming runs startGameFailCallBack, which moves on to the loading scene.
    showOneButtonNotice(reason, 36, 140, 501, "", zq_press_selector(GlobalView::startGameFailCallBack), 1000,
                        kStartGameFailedTag);
}

void GlobalView::showWeihu(std::string notice) {
    // A server that sends its notice on every connection would otherwise stack one dialog, and one
    // dim, per connection: the one shown takes the newest text, and a notice without text leaves
    // the player the one he has.
    if (eng::Scene* scene = runningScene()) {
        // Searched by name, because a failed-start notice carries the same tag and its text must
        // not be overwritten. The cast also guards against a node of another type under that name.
        if (auto* shown = dynamic_cast<CommDialog*>(scene->getChildByName(kWeihuName))) {
            if (eng::Sprite* bg = shown->getpBg(); bg && !notice.empty())
                for (eng::Node* c : bg->getChildren())
                    if (auto* label = dynamic_cast<eng::Label*>(c); label && c->getLocalZOrder() == kNoticeTextZ)
                        label->setString(notice);
            return;
        }
    }
    // The name is set after creation, and it is what lets the next notice, and
    // showDisconnectDialogOneButton, recognise this dialog. A null callback means that confirming
    // starts nothing in this class.
    if (CommDialog* dialog =
            showOneButtonNotice(notice, 36, 140, 421, zqText("SignInLayer_diamBuytitle", "SignInLayer"), nullptr, 1000,
                                kStartGameFailedTag))
        dialog->setName(kWeihuName);
}

void GlobalView::showOtherLogin(std::string reason) {
    // Z-order 11000 places it above the ordinary notices at 1000. It has no tag, so it is found by
    // the name given below.
    CommDialog* dialog = showOneButtonNotice(reason, 48, 140, 401, "提 示",
                                             zq_press_selector(GlobalView::onReplaceToLoginScene), 11000,
                                             eng::Node::INVALID_TAG);
    if (dialog) dialog->setName(kOtherLoginName);
}

void GlobalView::showLoginNoNetworkDialog() {
    ZQNetWorkManager* manager = ZQNetWorkManager::getInstance();
    // The flag is shared with showDisconnectDialog: whichever of the two comes first holds the
    // other back until the flag is cleared, for example by resetNetControlData.
    if (manager->getShowReConnectDialog()) return;
    showOneButtonNotice(zqText("login_no_network", "NetworkTip"), 36, 140, 421, "",
                        zq_press_selector(GlobalView::onLeaveGame), 1000, kLoginNoNetworkTag);
    manager->setShowReConnectDialog(true);
}

// ---------------------------------------------------------------------------------------------
// Lost connection

void GlobalView::showDisconnectDialogOneButton() {
    eng::Scene* scene = runningScene();
    // Repeats are stopped by the tag on the scene and not by the manager's flag, so this dialog
    // can still appear after showDisconnectDialog has set that flag.
    if (!scene || scene->getChildByTag(kDisconnectDialogTag)) return;
    // A maintenance notice that stands says more than the give-up: it stays the one dialog. So does
    // the notice that the account was signed in elsewhere, which already leads back to the log-in.
    if (scene->getChildByName(kWeihuName) || scene->getChildByName(kOtherLoginName)) return;
    CommDialog* dialog = CommDialog::creatOneBtnOneMessageWithCallBack(
        zqText("back_login_btn", "NetworkTip"), zqText("reconnect_failed_tip2", "NetworkTip"), this,
        zq_press_selector(GlobalView::onReplaceToLoginScene));
    // Z-order 20000 lies above every other dialog added here, the highest of which use 11000.
    addToRunning(dialog, 20000, kDisconnectDialogTag);
}

// Cleans up the old scene before leaving it: the request wait and the tips are removed while that
// scene is still running, then the connection is closed, so the login scene starts without one.
// The login type is set before the scene is constructed, in case its set-up reads it.
void GlobalView::onReplaceToLoginScene(eng::Ref*) {
    closeLoading();
    close();
    ZQNetWorkManager::getInstance()->closeSocket();
    GameGlobalDataManager::getInstance()->setLoginFromType(1);
    // Stops the old scene's per-frame update, so it does no more work on the closed connection
    // before the switch.
    if (eng::Scene* scene = runningScene()) scene->unscheduleUpdate();

    auto* login = new LoginScene();
    if (login->init()) {
        // The fresh login scene polls the network again.
        login->m_msgFlag = false;
        login->autorelease();
        eng::Director::getInstance()->replaceScene(login);
    } else {
        // A scene that failed init was not handed to the autorelease pool, so it is deleted here
        // and the running scene stays.
        delete login;
        eng::log("GlobalView: the login scene could not be made");
    }
    ZQNetWorkManager::getInstance()->setIsOtherLogin(false);
}

void GlobalView::startGameFailCallBack(eng::Ref*) {
    // The outgoing scene stops updating before the loading scene is requested.
    if (eng::Scene* scene = runningScene()) scene->unscheduleUpdate();
    if (LoadingScene* loading = LoadingScene::createWithTag(3)) eng::Director::getInstance()->replaceScene(loading);
}

void GlobalView::onLeaveGame(eng::Ref*) {
    UmengUtils::end();
    eng::Director::getInstance()->end();
}

void GlobalView::showDisconnectDialog() {
    ZQNetWorkManager* manager = ZQNetWorkManager::getInstance();
    if (manager->getShowReConnectDialog()) return;
    // The first callback belongs to the back-to-login button, the second to the reconnect button.
    CommDialog* dialog = CommDialog::creatTwoBtnOneMessage(
        zqText("back_login_btn", "NetworkTip"), zqText("reconnet_btn", "NetworkTip"),
        zqText("reconnect_tip", "NetworkTip"), this, zq_press_selector(GlobalView::onReplaceToLoginScene),
        zq_press_selector(GlobalView::onReconnectCallBack));
    addToRunning(dialog, 1000, kDisconnectTag);
    manager->setShowReConnectDialog(true);
}

// Takes the dialog down, starts one attempt at the configured address and shows the tip of type 1.
// The manager's dialog flag stays set, so showDisconnectDialog puts up nothing more until that
// flag is cleared.
void GlobalView::onReconnectCallBack(eng::Ref*) {
    if (eng::Scene* scene = runningScene()) scene->removeChildByTag(kDisconnectTag);
    eng::Configuration* config = eng::Configuration::getInstance();
    std::string host = config->getString("vexel.tavin.socketip", "");
    int port = config->getInt("vexel.tavin.socketport", 0);
    ZQNetWorkManager::getInstance()->ReConnect(host.c_str(), port);
    showNetReconnectTipView(1);
}

void GlobalView::showCanNotReconnectDialog() {
    CommDialog* dialog = CommDialog::createOneBtn(zqText("sure", "ButtonTxt"), this,
                                                  zq_press_selector(GlobalView::onReplaceToLoginScene), false);
    if (!dialog) return;
    if (eng::Sprite* bg = dialog->getpBg()) {
        eng::Color4B yellow(255, 225, 84, 255);
        eng::Label* first = noticeLabel(zqText("reconnect_failed_tip", "NetworkTip"), 36, yellow);
        eng::Label* second = noticeLabel(zqText("reconnect_failed_tip2", "NetworkTip"), 36, yellow);
        if (first) {
            first->setAnchorPoint(eng::Vec2(0, 0.5f));
            first->setPosition(VisibleRect::getVec2ByDesign(140, 501));
            bg->addChild(first);
        }
        // The second line hangs from the first, so it is placed just when both exist. Both are
        // anchored at mid-height: a first line at y 500 with a height of 40 puts the second at
        // 460.
        if (first && second) {
            second->setAnchorPoint(eng::Vec2(0, 0.5f));
            second->setPosition(first->getPositionX(), first->getPositionY() - first->getContentSize().height);
            bg->addChild(second);
        }
    }
    if (ZQTouchSprite* closeButton = dialog->getmClose()) closeButton->setVisible(false);
    addToRunning(dialog, 11000, kCanNotReconnectTag);
    // Set without being tested first: this dialog appears whatever was shown before, and from here
    // on holds back showDisconnectDialog and showLoginNoNetworkDialog.
    ZQNetWorkManager::getInstance()->setShowReConnectDialog(true);
    closeNetReconnectTipView(1);
}

void GlobalView::closeCanNotReconnectDialog() {
    // Does nothing if no such dialog stands, and leaves the manager's dialog flag as it is.
    if (eng::Scene* scene = runningScene()) scene->removeChildByTag(kCanNotReconnectTag);
}

// ---------------------------------------------------------------------------------------------
// Bad-signal toast, item detail

void GlobalView::showNetBadToast() {
    // The pointer doubles as the mark that a toast is up; further calls return here until
    // closeNetBadToast or deletAllUIP clears it.
    if (m_pNetBadToast) return;
    eng::Scene* scene = runningScene();
    if (!scene) return;
    eng::LayerColor* toast = ZQToast::createToast(zqText("bad_signal_tip", "NetworkTip"), 0);
    if (!toast) return;
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // Centred by its left edge, a tenth of the way up: a toast 400 wide on a 1920 by 1080 view
    // goes to x 760, y 108.
    toast->setPosition(visible.width / 2 - toast->getContentSize().width / 2, visible.height * 0.1f);
    scene->addChild(toast, 1001);
    m_pNetBadToast = toast;
}

void GlobalView::closeNetBadToast() {
    if (!m_pNetBadToast) return;
    m_pNetBadToast->removeFromParent();
    m_pNetBadToast = nullptr;
}

void GlobalView::showItemDetailFrame(PropDataStruct& item) {
    eng::Scene* scene = runningScene();
    if (!scene) return;
    // An open detail frame is replaced, so that the newest item is the one shown. It goes before
    // the new one is made, so if that fails no frame is left.
    if (eng::Node* old = scene->getChildByTag(kItemDetailTag)) old->removeFromParent();
    ItemInfoDialog* dialog = ItemInfoDialog::create(item);
    if (!dialog) return;
    dialog->setPosition(0, 0);
    scene->addChild(dialog, 1001, kItemDetailTag);
}

// ---------------------------------------------------------------------------------------------
// Request wait

void GlobalView::loadingLayerControl() {
    // A request sent during a wait joins it and does not restart the timers. Example: an answer
    // that calls closeLoading after 0.4 seconds shows no indicator at all; without an answer it
    // appears after 1 second and is taken away at 5.
    if (m_isRequestMsg) return;
    m_isRequestMsg = true;
    scheduler()->schedule([this](float dt) { onRequestMsg_1s(dt); }, this, kKey1s, 1.0f, eng::kRepeatForever, 0.f,
                          false);
    scheduler()->schedule([this](float dt) { onRequestMsg_5s(dt); }, this, kKey5s, 5.0f, eng::kRepeatForever, 0.f,
                          false);
}

void GlobalView::showLoading() {
    eng::Scene* scene = runningScene();
    // One indicator per scene. Called directly rather than by the timer, this starts no time
    // limit, and the layer then stays until closeLoading.
    if (!scene || scene->getChildByTag(kLoadingTag)) return;
    auto* layer = new LoadingLayer();
    if (!layer->init()) {
        delete layer;
        return;
    }
    layer->autorelease();
    // The same constant serves as z-order and as tag; the tag is what closeLoading searches for.
    scene->addChild(layer, kLoadingTag, kLoadingTag);
    // Reached once the layer is up. With no scene, or if init fails, the repeating timer is left
    // running and tries again a second later.
    scheduler()->unschedule(kKey1s, this);
}

void GlobalView::closeLoading() {
    // Ends the wait whether or not the indicator has appeared yet. Both timers are stopped, since
    // a leftover 5-second one would cut short the next request's wait.
    if (m_isRequestMsg) {
        m_isRequestMsg = false;
        scheduler()->unschedule(kKey1s, this);
        scheduler()->unschedule(kKey5s, this);
    }
    eng::Scene* scene = runningScene();
    // Checked apart from the flag, so a layer put up by a direct showLoading call is removed as
    // well.
    if (scene && scene->getChildByTag(kLoadingTag)) {
        scene->removeChildByTag(kLoadingTag);
        m_isRequestMsg = false;
    }
}

void GlobalView::onRequestMsg_1s(float) { showLoading(); }
// After five seconds the wait is given up, answered or not, so the indicator cannot hold the
// player indefinitely.
void GlobalView::onRequestMsg_5s(float) { closeLoading(); }

// ---------------------------------------------------------------------------------------------
// Reconnect tip

void GlobalView::showNetReconnectTipView(int type) {
    // One tip at a time, whatever its type: a second call does not change the type of the one
    // already held.
    if (m_pReconnectTip) return;
    eng::Scene* scene = runningScene();
    if (!scene) return;
    auto* tip = new MDZZLayer();
    if (!tip->init()) {
        delete tip;
        return;
    }
    tip->autorelease();
    m_pReconnectTip = tip;
    // The type is kept as the node's tag, which closeNetReconnectTipView compares before it
    // removes anything.
    tip->setTag(type);
    scene->addChild(tip, 1001);
}

// Closes the tip just for the type it was shown with: a tip of type 1 ignores a call with 2. A tip
// that has lost its parent is forgotten whatever the type.
void GlobalView::closeNetReconnectTipView(int type) {
    if (!m_pReconnectTip) return;
    if (!m_pReconnectTip->getParent()) {
        m_pReconnectTip = nullptr;  // its scene was replaced
        return;
    }
    if (m_pReconnectTip->getTag() != type) return;
    m_pReconnectTip->removeFromParent();
    m_pReconnectTip = nullptr;
    // Reached after a tip was really removed. The hundred-player scene is then built anew, with
    // the wait value set before its init; other scenes carry on as they are.
    if (dynamic_cast<BaiRenBasicScene*>(runningScene())) {
        BaiRenGameManager::getInstance()->setIsWaitLastGame(2);
        auto* scene = new BaiRenBasicScene();
        if (scene->init()) {
            scene->autorelease();
            eng::Director::getInstance()->replaceScene(scene);
        } else {
            delete scene;
        }
    }
}

void GlobalView::close() {
    // The type of the tip on screen is not known here, so both are tried; once one matches, the
    // other call finds no tip and returns.
    closeNetReconnectTipView(1);
    closeNetReconnectTipView(2);
    deletAllUIP();
}

// Forgets the pointers without removing the nodes from their scene. Clearing them lets the next
// scene show its own toast and tip, which the guards in the show methods would otherwise refuse.
void GlobalView::deletAllUIP() {
    m_pNetBadToast = nullptr;
    m_pReconnectTip = nullptr;
}
