/*
 * Runs the login screen: it draws the buttons, opens the connection, sends the log-on and handles
 * a refusal. A press does not send an account or guest log-on itself; it sets m_SendLogin and lets
 * update poll, and onSocketConnectEndCallBack sends once a connection stands. While m_msgFlag is
 * true update neither polls nor counts the waiting time. m_LogonAwaitingReply marks a log-on
 * without an answer and decides about resending, the 60 s limit and whether a refusal is accepted.
 * The button holder and the log-on animation take turns on screen, and both are found by their
 * tags.
 */
#include "View/Login/LoginScene.h"
#include <algorithm>
#include <utility>
#include "2d/ActionInterval.h"
#include "2d/Animate.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQAnimation.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/AccountUtils.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgLogonRequest.h"
#include "Control/Net/MsgTypes.h"
#include "View/Lobby/LobbyKinds.h"
#include "View/Login/LoginKinds.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/PlatformUtils.h"
#include "Control/Platform/UmengUtils.h"
#include "Control/ZQDataManager.h"
#include "View/Login/PhoneLoginLayer.h"
#include "base/Configuration.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "base/UserDefault.h"
#include "renderer/TextureCache.h"
#include "ui/ScrollView.h"

namespace {

eng::UserDefault* defaults() { return eng::UserDefault::getInstance(); }
eng::Configuration* config() { return eng::Configuration::getInstance(); }
eng::Size visibleSize() { return eng::Director::getInstance()->getVisibleSize(); }

}  // namespace

LoginScene::~LoginScene() = default;

// Fails only when the base scene fails; a missing picture or label is simply left out. The stored
// accounts are set up and the network data reset before openRecvJob is called further down.
bool LoginScene::init() {
    if (!eng::Scene::init()) return false;
    UmengUtils::event("Login_display");
    AccountUtils::getInstance()->init();
    ZQNetWorkManager* net = ZQNetWorkManager::getInstance();
    net->resetNetControlData();

    // The common sheets stay for the whole run once loaded.
    UserData* user = UserData::getInstance();
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    // The flag lives in UserData, not in the scene, so a later login screen skips both loads.
    if (!user->isCommonSheetLoaded) {
        frames->addSpriteFramesWithFile("res/Images/Common.plist");
        frames->addSpriteFramesWithFile("res/Images/Common2.plist");
        user->isCommonSheetLoaded = true;
    }
    // Unlike the common sheets, this one is loaded at each init and its frames are removed again
    // in onExit.
    frames->addSpriteFramesWithFile(kSheet);

    eng::Size visible = visibleSize();
    eng::Vec2 origin = eng::Director::getInstance()->getVisibleOrigin();
    if (eng::Sprite* bg = eng::Sprite::create("res/Images/Login/login_bg.jpg")) {
        eng::Size picture = bg->getContentSize();
        float scale = 1;
        // The larger ratio makes the picture cover the whole screen, with the overhang cut off: a
        // 1920x1080 picture on a 2400x1080 screen has the ratios 1.25 and 1, so it is drawn
        // 2400x1350. The test keeps a picture of size zero from causing a division by zero.
        if (picture.width > 0 && picture.height > 0)
            scale = std::max(visible.width / picture.width, visible.height / picture.height);
        bg->setScale(scale);
        bg->setPosition(eng::Vec2(origin.x + visible.width / 2, origin.y + visible.height / 2));
        addChild(bg);
        if (eng::Sprite* figure = eng::Sprite::create("res/Images/Login/login_logo_role.png")) {
            figure->setPosition(VisibleRect::getVec2ByDesign(1034, 581));
            bg->addChild(figure);
        }
    }

    std::string version = config()->getString("vexel.tavin.version", "1.0.0");
    if (eng::Label* label = eng::Label::createWithTTF(version, kFont, VisibleRect::getSinglePointByDesign(32))) {
        label->setHorizontalAlignment(eng::TextHAlignment::RIGHT);
        label->setVerticalAlignment(eng::TextVAlignment::CENTER);
        label->setTextColor(eng::Color4B(255, 255, 255, 255));
        label->setPosition(VisibleRect::getVec2ByDesign(1820, 32));
        addChild(label, 3);
    }

    defaults()->setBoolForKey("activity_notice", false);
    if (eng::Sprite* cursor = eng::Sprite::createWithSpriteFrameName("login_input_cursor.png")) {
        cursor->setPosition(eng::Vec2(0, 0));
        addChild(cursor, 0, kCursorTag);
    }

    int from = GameGlobalDataManager::getInstance()->getLoginFromType();
    if (from == LoginFrom::Returned) {
        GlobalView::getInstance()->closeLoading();
        GlobalView::getInstance()->closeNetReconnectTipView(2);
        if (!getChildByTag(kButtonHolderTag)) CreateLoginBtn();
        // Coming back from a game or a log-out, update stays idle until a press clears this flag,
        // so no log-on goes out by itself.
        m_msgFlag = true;
        net->openRecvJob();
        m_SendLogin = false;
    } else {
        if (!getChildByTag(kButtonHolderTag)) CreateLoginBtn();
        net->openRecvJob();
        // Here the screen may log on without a press: with autoLogin set, the first connection
        // finds m_SendLogin true and sends. The setting defaults to false, and then the connection
        // is made but carries no log-on.
        m_SendLogin = from == LoginFrom::First && config()->getBool("vexel.tavin.autoLogin", false);
    }
    return true;
}

// Puts the buttons under one holder node, so that removing a single tag takes them all away. It
// does not look for an existing holder: callers test kButtonHolderTag first, otherwise a second
// set would lie over the first. The log-on animation and its label go at the start, because
// buttons on screen mean that no log-on is running.
void LoginScene::CreateLoginBtn() {
    removeChildByTag(kLogonAnimationTag);
    removeChildByTag(kLogonLabelTag);

    eng::Node* holder = eng::Node::create();
    holder->setContentSize(VisibleRect::getSizeByDesign(1920, 139));
    bool sdkLogin = config()->getBool("vexel.tavin.sdkLogin", false);

    ZQTouchSprite* phone = ZQTouchSprite::createWithFile("res/Images/Login/login_mobile_btn.png", this,
                                                         zq_press_selector(LoginScene::onTouchSpriteDepress));
    if (phone) {
        phone->setTag(kPhoneBtnTag);
        phone->setPosition(VisibleRect::getVec2ByDesign(976, 134));
        phone->setVisible(false);
        holder->addChild(phone, 1);
    }
    ZQTouchSprite* quick = ZQTouchSprite::createWithFile("res/Images/Login/login_start_qucky.png", this,
                                                         zq_press_selector(LoginScene::onTouchSpriteDepress));
    if (quick) {
        quick->setTag(kQuickStartBtnTag);
        // With sdkLogin the quick-start button takes the middle place, which is also where the
        // invisible phone button stands; otherwise it goes to the right.
        quick->setPosition(sdkLogin ? VisibleRect::getVec2ByDesign(976, 134) : VisibleRect::getVec2ByDesign(1552, 136));
        holder->addChild(quick, 1);
    }
    ZQTouchSprite* facebook = ZQTouchSprite::createWithFile("res/Images/Login/login_fb_btn.png", this,
                                                            zq_press_selector(LoginScene::onTouchSpriteDepress));
    if (facebook) {
        facebook->setTag(kFacebookBtnTag);
        facebook->setPosition(VisibleRect::getVec2ByDesign(397, 136));
        // Either condition is enough: with the stored switch off, a player whose Facebook binding
        // is 1 still sees the button. A switch that was never stored counts as on.
        facebook->setVisible(defaults()->getBoolForKey("show_fbBtn_key", true) ||
                             UserData::getInstance()->getBindFacebook() == 1);
        // The button swells and shrinks without end, 1.3 s each way.
        facebook->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(1.3f, 1.06f, 1.05f), eng::ScaleTo::create(1.3f, 1.f, 1.f))));
        holder->addChild(facebook, 100);
    }
    ZQTouchSprite* qq = ZQTouchSprite::createWithSpriteFrameName("Common2Button0.png", this,
                                                                 zq_press_selector(LoginScene::onTouchSpriteDepress));
    if (qq) {
        qq->setTag(kQQBtnTag);
        qq->setPosition(VisibleRect::getVec2ByDesign(297, 166));
        qq->setVisible(false);
        if (eng::Label* label = eng::Label::createWithTTF("qq登录", kFont, VisibleRect::getSinglePointByDesign(60))) {
            label->setTextColor(eng::Color4B(80, 17, 1, 255));
            eng::Size size = qq->getContentSize();
            label->setPosition(eng::Vec2(size.width / 2, size.height * 0.55f));
            qq->addChild(label, 1);
        }
        holder->addChild(qq, 100);
    }

    eng::Vec2 place = VisibleRect::getNodeAlignPos(NodeAlignOutBottom, holder->getContentSize(), eng::Vec2(0, 0));
    holder->setPosition(place + eng::Vec2(0, 20));
    holder->setVisible(true);
    addChild(holder, 2, kButtonHolderTag);
}

void LoginScene::removeButtonHolder() { removeChildByTag(kButtonHolderTag); }

// Handles the presses of both the main buttons and the log-on type dialog, telling them apart by
// tag. A sender that is not a node, or a tag without a case, does nothing.
void LoginScene::onTouchSpriteDepress(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    ZQNetWorkManager* net = ZQNetWorkManager::getInstance();
    switch (node->getTag()) {
        case kPhoneBtnTag: {
            UmengUtils::event("Login_Mobilelogin_button");
            PhoneLoginLayer* layer = new PhoneLoginLayer();
            // The window is added under kPhoneWindowTag because the connection callback and
            // codeRefused look it up by that tag. If its init fails it was never autoreleased, so
            // it is deleted here.
            if (layer->init()) {
                layer->autorelease();
                addChild(layer, 100, kPhoneWindowTag);
            } else {
                delete layer;
            }
            break;
        }
        case kQuickStartBtnTag:
            UmengUtils::event("Login_quicklogin_button");
            // Taking the buttons away first keeps a second press from starting another log-on
            // while this one waits for its connection.
            removeButtonHolder();
            startAction();
            // From here update polls again; without this a press after a refusal or a return to
            // this screen would have no effect, as both leave the flag true.
            m_msgFlag = false;
            GameGlobalDataManager::getInstance()->setLoginFromType(LoginFrom::First);
            net->openRecvJob();
            m_SendLogin = true;
            break;
        case kFacebookBtnTag: {
            defaults()->setBoolForKey("is_bindFB_key", false);
            std::string token = PlatformUtils::getFacebookToken();
            // A token already held by the host starts the same wait for a connection as quick
            // start, and sendLogonByAcount reads the token again when it sends. Without a token
            // the host is asked to log in and the buttons stay on screen.
            if (!token.empty()) {
                removeButtonHolder();
                startAction();
                m_msgFlag = false;
                GameGlobalDataManager::getInstance()->setLoginFromType(LoginFrom::First);
                net->openRecvJob();
                m_SendLogin = true;
            } else {
                PlatformUtils::sendLogin();
            }
            break;
        }
        case kQQTypeBtnTag:
        case kOtherTypeBtnTag:
            // The type is carried in the node's name, which showLoginTypeChoose sets when it makes
            // the button.
            defaults()->setStringForKey("moreSDK_loginType", node->getName());
            if (m_LoginTypeDialog) {
                m_LoginTypeDialog->removeFromParent();
                m_LoginTypeDialog = nullptr;
            }
            if (!getChildByTag(kButtonHolderTag)) CreateLoginBtn();
            break;
        default:
            break;
    }
}

// Shows the waiting text and animation. It can run twice for one log-on, at the press and again
// when the log-on is sent, so it removes whatever stands under the two tags before adding its own.
void LoginScene::startAction() {
    eng::Size visible = visibleSize();
    eng::Label* label =
        eng::Label::createWithTTF(zqText("logining", "LoginScene"), kFont, VisibleRect::getSinglePointByDesign(30));
    float labelY = 0;
    if (label) {
        label->setTextColor(eng::Color4B(255, 255, 255, 255));
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        labelY = label->getContentSize().height;
        label->setPosition(eng::Vec2(visible.width / 2, labelY));
        removeChildByTag(kLogonLabelTag);
        addChild(label, 1001, kLogonLabelTag);
    }
    ZQAnimation* animations = ZQAnimation::getInstance();
    eng::Animation* animation = animations->animationUnCache("loginLoading", 13, 0.04f, 1);
    eng::Sprite* sprite = animations->createAnimationSprite("loginLoading");
    if (sprite) {
        float labelHalf = label ? label->getContentSize().height / 2 : 0;
        // The sprite is placed above the text: with a label 30 high and a sprite 60 high its
        // centre is at 30 + 15 + 66 = 111. Drawn at 5/3 it is 100 high and starts at 61, clear of
        // the label's top at 45. The label's share is 0 when the label could not be made.
        sprite->setPosition(eng::Vec2(visible.width / 2, labelY + labelHalf + 1.1f * sprite->getContentSize().height));
        sprite->setScale(5.f / 3.f);
        removeChildByTag(kLogonAnimationTag);
        addChild(sprite, 100, kLogonAnimationTag);
        if (animation) sprite->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
    }
}

// Keeps the phone number and code until a connection is made; onSocketConnectEndCallBack sends
// them when m_SendTelLogin is set.
void LoginScene::getTelNumberAndMa(const std::string& number, const std::string& code) {
    m_TelNumber = number;
    m_TelMa = code;
}

// Polls the connection, then counts how long the log-on has waited. The waiting mark is tested
// after the polling, because a reply handled in dealNetRecv may just have cleared it.
void LoginScene::update(float dt) {
    if (m_msgFlag) return;
    dealNetRecv(dt);
    if (!m_LogonAwaitingReply) return;
    m_LogonWaited += dt;
    if (m_LogonWaited >= kLogonAnswerLimit) giveUpConnection("the log-on had no answer for 60 s");
}

// Brings the screen back to its idle state. Clearing the waiting mark stops the clock in update
// and keeps the next connection from resending the old log-on.
void LoginScene::onConnectionGivenUp() {
    m_LogonAwaitingReply = false;
    removeChildByTag(kLogonAnimationTag);
    removeChildByTag(kLogonLabelTag);
    if (!getChildByTag(kButtonHolderTag)) CreateLoginBtn();
}

// Called after each sending. The limit covers the whole attempt: sent at 0 s, dropped and sent
// again at 25 s, it is still given up at 60 s and not at 85 s.
void LoginScene::noteLogonSent() {
    // A resend keeps the first sending's clock.
    if (!m_LogonAwaitingReply) m_LogonWaited = 0;
    m_LogonAwaitingReply = true;
}

// Returning true claims the touch for this scene.
bool LoginScene::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (touch) convertTouchToNodeSpace(touch);
    return true;
}

void LoginScene::onTouchEnded(eng::Touch*, eng::Event*) {}

// ---------------------------------------------------------------------------------------------
// Connection and replies

void LoginScene::sendHandshakeOnce() {
    // The mark belongs to one connection: the connection callback clears it, so onAgree can call
    // this later on the same connection without a second handshake.
    if (m_HandshakeSent) return;
    ZQNetWorkManager::getInstance()->netShark();
    m_HandshakeSent = true;
}

// Sends what was waiting for a connection, in a fixed order: handshake, account or guest log-on,
// request for a phone code, phone log-on. A failed attempt changes nothing, so the pending flags
// are still there for the next one.
void LoginScene::onSocketConnectEndCallBack(bool connected) {
    if (!connected) return;
    // Every connection of this screen opens with the handshake, also one with nothing to send yet
    // (made again on an idle screen, or waiting for the privacy answer): the server closes a
    // connection that has not shaken hands within seconds, or whose first frame is another (the
    // heartbeat would be), so such a connection would be lost and made again without end.
    // A log-on whose connection dropped before the profile came back goes out again on the next
    // one, twice at most: a server that never answers does not get the account's password once a
    // second.
    m_HandshakeSent = false;
    sendHandshakeOnce();

    // A resend is a log-on that was sent but not answered. A fresh press sets m_SendLogin, which
    // takes precedence and starts the count again at 0.
    const bool resend = !m_SendLogin && m_LogonAwaitingReply;
    // With two resends allowed, the log-on goes out three times; the connection after that clears
    // the waiting mark and brings the buttons back.
    if (resend && m_LogonResends >= kMaxLogonResends) {
        m_LogonAwaitingReply = false;
        eng::log("LoginScene: the log-on went out %d times without an answer; not sent again until a press",
                 kMaxLogonResends + 1);
        if (!getChildByTag(kButtonHolderTag)) CreateLoginBtn();
    } else if (m_SendLogin || resend) {
        m_LogonResends = resend ? m_LogonResends + 1 : 0;
        if (config()->getBool("vexel.tavin.isAudit", false) && defaults()->getBoolForKey("ios_yinsi", true)) {
            // The flag stays set while the dialog waits for its answer, also when this was a
            // resend, so that a lost connection leads to the question again and not to a silent
            // sending.
            m_SendLogin = true;
            showPrivacyDialog();
        } else {
            sendLogin();
            // Cleared after the sending, so that a drop from now on is treated as a resend and
            // counted against the limit.
            m_SendLogin = false;
        }
    }
    // The request is only marked as done when the phone window is there to make it; otherwise it
    // is kept for the next connection.
    if (m_SendTelMa) {
        if (PhoneLoginLayer* phone = dynamic_cast<PhoneLoginLayer*>(getChildByTag(kPhoneWindowTag))) {
            phone->onSocketConnectEndCallBack(true);
            m_SendTelMa = false;
        }
    }
    if (m_SendTelLogin) {
        m_LogonResends = 0;
        sendLogonByTelephone(m_TelNumber.c_str(), m_TelMa.c_str());
        m_SendTelLogin = false;
        UserData* user = UserData::getInstance();
        // sendLogin sets this mark to false, so a phone log-on has to set it to true itself.
        user->setpIsTelLogin(true);
        user->setpLoginTelNum(m_TelNumber);
    }
}

// Asks for consent before the log-on is sent. The dialog is built in stages, and a part that
// cannot be made ends the method with the earlier parts on screen.
void LoginScene::showPrivacyDialog() {
    // One dialog at a time: a reconnection while it is open keeps the one shown.
    if (m_PrivacyDialog && m_PrivacyDialog->getParent()) return;
    CommDialog* dialog =
        CommDialog::createTwoBtn(zqText("unagree", "ButtonTxt"), zqText("agree", "ButtonTxt"), this,
                                 zq_press_selector(LoginScene::onUnAgree), zq_press_selector(LoginScene::onAgree));
    if (!dialog) return;
    m_PrivacyDialog = dialog;
    eng::Size visible = visibleSize();
    eng::Size size = dialog->getContentSize();
    dialog->setPosition(eng::Vec2((visible.width - size.width) / 2, (visible.height - size.height) / 2));
    // With the close button hidden, the two answers are the dialog's own ways out.
    if (dialog->getmClose()) dialog->getmClose()->setVisible(false);
    addChild(dialog, kPrivacyDialogZOrder);

    eng::Sprite* bg = dialog->getpBg();
    // The dialog and its two buttons are already on screen here; what follows adds only the title
    // and the scrolling text.
    if (!bg) return;
    eng::Size bgSize = bg->getContentSize();
    if (eng::Label* title =
            eng::Label::createWithTTF(zqText("set_yins", "SetLayer"), kFont, VisibleRect::getSinglePointByDesign(72))) {
        title->setTextColor(eng::Color4B(92, 48, 0, 255));
        title->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        title->setPosition(eng::Vec2(bgSize.width / 2, bgSize.height - 0.85f * title->getContentSize().height));
        bg->addChild(title, 4);
    }
    eng::ui::ScrollView* view = eng::ui::ScrollView::create();
    if (!view) return;
    view->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    view->setTouchEnabled(true);
    view->setBounceEnabled(true);
    view->setBackGroundImageScale9Enabled(true);
    eng::Size viewSize = VisibleRect::getSizeByDesign(1200, 400);
    view->setContentSize(viewSize);
    view->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    view->setPosition(VisibleRect::getVec2ByDesign(626, 364));
    bg->addChild(view, 100);
    SuperRichText2* rich = SuperRichText2::create(VisibleRect::getSizeByDesign(900, 550));
    if (!rich) return;
    rich->setPosition(eng::Vec2(0, 0));
    rich->setContentSize(viewSize);
    view->setInnerContainerSize(viewSize);
    std::string markup = zqText("set_yinsi_txt", "RichText");
    rich->renderHtml(markup.c_str());
    // The text is rendered once to learn its height and again after the size is set. The height
    // never falls below that of the view: in a view 400 high, a text of 900 gives 900 to scroll,
    // while a text of 250 gives 400.
    eng::Size full(viewSize.width, std::max(viewSize.height, rich->GetMaxHeight()));
    rich->setContentSize(full);
    view->setInnerContainerSize(full);
    rich->renderHtml(markup.c_str());
    view->addChild(rich);
}

// Sends the log-on that the connection callback held back. The dialog closes whether or not there
// is a connection.
void LoginScene::onAgree(eng::Ref*) {
    SocketClient* socket = ZQNetWorkManager::getInstance()->getCurSocket();
    if (socket && socket->IsConnect()) {
        // Does nothing when the connection callback has already sent the handshake on this
        // connection.
        sendHandshakeOnce();
        sendLogin();
        m_SendLogin = false;
    }
    // Without a connection the flag stays: the next connection asks again.
    if (m_PrivacyDialog) {
        m_PrivacyDialog->removeFromParent();
        m_PrivacyDialog = nullptr;
    }
}

// Refusing ends the application; no log-on is sent.
void LoginScene::onUnAgree(eng::Ref*) {
    if (m_PrivacyDialog) {
        m_PrivacyDialog->removeFromParent();
        m_PrivacyDialog = nullptr;
    }
    eng::Director::getInstance()->end();
}

// The table is built at the first call and shared by all login scenes, so it holds no scene; route
// is given the scene to act on.
const MsgRoutes<LoginScene>& LoginScene::msgRoutes() {
    static const MsgRoutes<LoginScene> kRoutes("the login scene", {{Msg::LogonProfile, on<&LoginScene::parseProfile>}});
    return kRoutes;
}

// First of two levels: results are sorted here by message type, and those of RequestInfo are then
// sorted by their reason type in infoReplyRoutes.
const MsgRoutes<LoginScene, const RootResult&>& LoginScene::rootRoutes() {
    static const MsgRoutes<LoginScene, const RootResult&> kRoutes(
        "the login scene's root results", {
                                              {Msg::RequestInfo, on<&LoginScene::onRequestInfoResult>},
                                              {Msg::Logon, on<&LoginScene::onLogonRefused>},
                                          });
    return kRoutes;
}

void LoginScene::onMsgRecv(int type) { msgRoutes().route(*this, type); }

void LoginScene::onRootMsgRecv(int type, int userId, int result, std::string reason, int reasonType) {
    // The loose arguments are packed into one value so that all handlers in the table can have the
    // same signature.
    rootRoutes().route(*this, type, RootResult{type, userId, result, std::move(reason), reasonType});
}

namespace {

void codeSent(LoginScene&, const RootResult& r) {
    // The row was chosen by reason type alone, so the result is checked as well: a reply of this
    // type that is not Done shows nothing.
    if (r.result == RootOutcome::Done) ZQToast::makeTextWithSpriteFrameName(r.reason, "CommonToastBg.png", 0, 4.8f);
}

void codeRefused(LoginScene& login, const RootResult& r) {
    if (r.result != RootOutcome::Refused) return;
    ZQToast::makeTextWithSpriteFrameName(r.reason, "CommonToastBg.png", 0, 4.8f);
    // The player may have closed the window before the reply came, so it is looked up at this
    // moment; the toast is shown either way.
    if (PhoneLoginLayer* phone = dynamic_cast<PhoneLoginLayer*>(login.getChildByTag(LoginScene::kPhoneWindowTag))) {
        phone->stopMaTime();
        phone->setBtnEnable(false);
    }
}

}  // namespace

const MsgRoutes<LoginScene, const RootResult&>& LoginScene::infoReplyRoutes() {
    static const MsgRoutes<LoginScene, const RootResult&> kRoutes("the login scene's generic results",
                                                                  {
                                                                      {InfoReply::CodeSent, codeSent},
                                                                      {InfoReply::CodeRefused, codeRefused},
                                                                  },
                                                                  InfoReply::name);
    return kRoutes;
}

// A reason type without a row shows nothing.
void LoginScene::onRequestInfoResult(const RootResult& r) { infoReplyRoutes().tryRoute(*this, r.reasonType, r); }

// Ends the attempt and returns to an idle screen. The waiting mark is cleared before the socket is
// closed, so the loss of this connection is not taken for a dropped log-on that must be sent
// again.
void LoginScene::onLogonRefused(const RootResult& r) {
    const std::string& reason = r.reason;
    const int reasonType = r.reasonType;
    // A server that sends log-on results unasked must not stack dialogs or close the connection.
    if (!m_LogonAwaitingReply) {
        eng::log("LoginScene: a log-on result with no log-on pending, ignored");
        return;
    }
    // A successful log-on is answered by the profile; every root result of the log-on refuses it.
    m_LogonAwaitingReply = false;
    // One refusal dialog: a later refusal takes the place of one still shown.
    if (m_RefusalDialog && m_RefusalDialog->getParent()) m_RefusalDialog->removeFromParent();
    m_RefusalDialog = CommDialog::creatOneBtnOneMessage(zqText("sure", "ButtonTxt"), reason);
    if (m_RefusalDialog) addChild(m_RefusalDialog.get(), kRefusalDialogZOrder);
    if (getChildByTag(kLogonAnimationTag)) {
        removeChildByTag(kLogonAnimationTag);
        removeChildByTag(kLogonLabelTag);
    }
    if (!getChildByTag(kButtonHolderTag)) CreateLoginBtn();
    // sendLogin takes the first stored account, so one the server no longer knows would be sent
    // again at the next press if it stayed in the list.
    if (reasonType == kLogonAccountGone) AccountUtils::getInstance()->deletAccount(ZQDataManager::getInstance()->getLoginAccount());
    ZQNetWorkManager::getInstance()->closeSocket();
    // No new connection until the player asks for one (a log-on press opens it and polls again).
    m_msgFlag = true;
}

// ---------------------------------------------------------------------------------------------
// Log-on sending

void LoginScene::sendLogin() {
    // Picks the account for the log-on: the first stored one with its password or, when the list
    // is empty or its first name is, the way of sendlogonByFastEnter. The phone mark is reset
    // first, since an earlier phone log-on may have left it true.
    UserData::getInstance()->setpIsTelLogin(false);
    std::vector<std::string> accounts = AccountUtils::getInstance()->getAllAccountAry();
    if (accounts.empty() || accounts.front().empty()) {
        sendlogonByFastEnter();
        return;
    }
    std::string password = AccountUtils::getInstance()->getPwdByUserId(accounts.front());
    sendLogonByAcount(accounts.front().c_str(), password.c_str());
}

// The kind of log-on is read from the start of the account name, and that marker is cut off before
// sending: "fbTOKEN42" goes out as "42" with the Facebook kind. Null arguments count as empty
// strings.
void LoginScene::sendLogonByAcount(const char* account, const char* password) {
    std::string id = account ? account : "";
    std::string secret = password ? password : "";
    if (StringTool::startWith(id, "wxTOKEN")) {
        MsgLogonRequest::sendLogon(StringTool::replaceAll(id, "wxTOKEN", "").c_str(), secret.c_str(), LogonKind::WeChat);
    } else if (StringTool::startWith(id, "moreSDK")) {
        // For this kind the password is not sent, even if one is stored.
        MsgLogonRequest::sendLogon(StringTool::replaceAll(id, "moreSDK", "").c_str(), "", LogonKind::MoreSdk);
    } else if (StringTool::startWith(id, "fbTOKEN")) {
        MsgLogonRequest::sendLogon(StringTool::replaceAll(id, "fbTOKEN", "").c_str(), secret.c_str(), LogonKind::Facebook);
    } else {
        // An account without a marker is used only when the host holds no Facebook token. With
        // one, the stored name and password are ignored.
        std::string token = PlatformUtils::getFacebookToken();
        if (token.empty()) {
            MsgLogonRequest::sendLogon(id.c_str(), secret.c_str(), LogonKind::Account);
        } else {
            // The host holds a Facebook log-in: it goes first, even when its token does not split
            // into an id and a token (then both are sent empty and the server refuses it).
            std::vector<std::string> parts = StringTool::split(token, ",");
            if (parts.size() < 2) {
                eng::log("LoginScene: the host's Facebook token has no id part, sent empty");
                parts.assign(2, std::string());
            }
            // The token is expected as an id and a token with a comma between: "42,abc" sends 42
            // as the account and abc as the password.
            MsgLogonRequest::sendLogon(parts[0].c_str(), parts[1].c_str(), LogonKind::Facebook);
        }
    }
    noteLogonSent();
    removeButtonHolder();
    // The answer is read through update, so polling must be on once a log-on is out.
    m_msgFlag = false;
    startAction();
}

// Logs on as a guest, with an empty name and password. With sdkLogin nothing is sent and no
// waiting time starts; as a press on quick start has already taken the buttons away, they are put
// back here, which also ends the animation.
void LoginScene::sendlogonByFastEnter() {
    if (config()->getBool("vexel.tavin.sdkLogin", false)) {
        // The log-on is left to the host's own log-in: the screen keeps (or gets back) its buttons.
        if (!getChildByTag(kButtonHolderTag)) CreateLoginBtn();
        return;
    }
    MsgLogonRequest::sendLogon("", "", LogonKind::Guest);
    noteLogonSent();
    removeButtonHolder();
    startAction();
}

// The number travels as the account and the code as the password. It is noted like the other
// log-ons, so the 60 s limit applies to it too.
void LoginScene::sendLogonByTelephone(const char* number, const char* code) {
    removeButtonHolder();
    startAction();
    GameGlobalDataManager::getInstance()->setLoginFromType(LoginFrom::First);
    MsgLogonRequest::sendLogon(number ? number : "", code ? code : "", LogonKind::Phone);
    noteLogonSent();
}

// Has the signature of a scheduler callback; the elapsed time is not used.
void LoginScene::delaySendLogin(float) { sendLogin(); }

// ---------------------------------------------------------------------------------------------
// Lifecycle

void LoginScene::onEnter() {
    eng::Scene::onEnter();
    defaults()->setBoolForKey("baidu_lbs_key", true);
    eng::Director* director = eng::Director::getInstance();
    director->getTextureCache()->removeUnusedTextures();
    ZQDataManager::getInstance()->getOfficeListData().clear();
    eng::EventListenerKeyboard* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](eng::KeyCode code, eng::Event* event) { onKeyReleased(code, event); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    GameGlobalDataManager* global = GameGlobalDataManager::getInstance();
    // The type still names the scene the player came from, so it has to be read before it is set
    // to Login below. The advertisement is therefore shown only on the way back from the lobby.
    if (global->getCurSceneType() == SceneType::Lobby) {
        eng::log("===========>> show Google AD");
        PlatformUtils::showInterstitialAd();
    }
    global->setCurSceneType(SceneType::Login);
    // Starts the calls to update, without which no connection event or reply would be handled.
    scheduleUpdate();
}

// Takes the screen apart, and can run twice: once from the back key and once from the engine.
// Setting the type to Returned makes the next login screen wait for a press.
void LoginScene::onExit() {
    GameGlobalDataManager::getInstance()->setLoginFromType(LoginFrom::Returned);
    unscheduleUpdate();
    NetRecvExecute::onExit();
    eng::Director* director = eng::Director::getInstance();
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    unscheduleAllCallbacks();
    stopAllActions();
    removeAllChildrenWithCleanup(true);
    ZQAnimation::getInstance()->removeAnimationCache("loginLoading");
    // The back key runs this handling at once; the engine's own exit then follows only once.
    if (isRunning()) eng::Scene::onExit();
    // The order matters: the children are gone by now, and the frames go before the textures,
    // because a texture still used by a sprite or a cached frame would not count as unused.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    director->getTextureCache()->removeUnusedTextures();
}

// Only the back key is handled. The screen is taken down first; the application is then ended here
// unless the host does the log-in (sdkLogin).
void LoginScene::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    if (keyCode != eng::KeyCode::KEY_BACK) return;
    UmengUtils::event("Login_Return");
    onExit();
    if (!config()->getBool("vexel.tavin.sdkLogin", false)) {
        UmengUtils::end();
        eng::Director::getInstance()->end();
    }
}

// Opens a dialog for choosing the log-on type; the first argument is not used. The dialog is
// remembered so that the press handler can close it.
void LoginScene::showLoginTypeChoose(const std::string&, const std::string& name) {
    CommDialog* dialog = CommDialog::createCommon();
    if (!dialog) return;
    m_LoginTypeDialog = dialog;
    if (eng::Sprite* bg = dialog->getpBg()) {
        eng::Size size = bg->getContentSize();
        if (eng::Label* title =
                eng::Label::createWithTTF("请选择登陆类型", kFont, VisibleRect::getSinglePointByDesign(72))) {
            title->setTextColor(eng::Color4B(92, 48, 0, 255));
            title->setPosition(eng::Vec2(size.width / 2, size.height * 0.93f));
            bg->addChild(title, 1001);
        }
        if (ZQTouchSprite* qq = ZQTouchSprite::createWithFile("res/Images/Common/lgionTypeQQ.png", this,
                                                              zq_press_selector(LoginScene::onTouchSpriteDepress))) {
            qq->setPosition(VisibleRect::getVec2ByDesign(394, 323));
            qq->setTag(kQQTypeBtnTag);
            // The handler stores this name as the chosen type, so it must be set before the button
            // can be pressed.
            qq->setName(name);
            bg->addChild(qq, 1001);
        }
    }
    dialog->ShowFrame();
}
