/*
 * Runs the login scene: init prepares the network and decides whether to log in unasked, and the
 * socket's connect callback sends the waiting request. Two one-shot flags, m_SendLogin and
 * m_SendTelLogin, carry that request until the connection is up. An account login goes from
 * sendLogin to sendLogonByAcount, which picks the logon type from the account's prefix, or to the
 * fast entry when no account is stored. m_msgFlag holds back the handling of received messages in
 * update while it is true.
 */
#include "View/Login/LoginScene.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "Control/AccountUtils.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgLogonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/PlatformUtils.h"
#include "Control/Platform/UmengUtils.h"
#include "Control/ZQDataManager.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "renderer/TextureCache.h"

bool LoginScene::init() {
    if (!eng::Scene::init()) return false;
    UmengUtils::event("Login_display");
    AccountUtils::getInstance()->init();
    ZQNetWorkManager* net = ZQNetWorkManager::getInstance();
    net->resetNetControlData();
    eng::UserDefault::getInstance()->setBoolForKey("activity_notice", false);
    int from = GameGlobalDataManager::getInstance()->getLoginFromType();
    // Type 1 is what onExit leaves behind, so this is the way back to the login: old loading views
    // are closed, messages are held back and no login is sent unasked. Otherwise the automatic
    // login needs both type 0 and the configuration switch, which is off by default.
    if (from == 1) {
        GlobalView::getInstance()->closeLoading();
        GlobalView::getInstance()->closeNetReconnectTipView(2);
        m_msgFlag = true;
        net->openRecvJob();
        m_SendLogin = false;
    } else {
        net->openRecvJob();
        m_SendLogin = from == 0 && eng::Configuration::getInstance()->getBool("vexel.tavin.autoLogin", false);
    }
    return true;
}

void LoginScene::onEnter() {
    eng::Scene::onEnter();
    eng::UserDefault::getInstance()->setBoolForKey("baidu_lbs_key", true);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    ZQDataManager::getInstance()->getOfficeListData().clear();
    GameGlobalDataManager* global = GameGlobalDataManager::getInstance();
    // The previous scene type must be read before it is overwritten below, since the ad is shown
    // only when coming from type 2.
    if (global->getCurSceneType() == 2) PlatformUtils::showInterstitialAd();
    global->setCurSceneType(1);
    scheduleUpdate();
}

void LoginScene::onExit() {
    GameGlobalDataManager::getInstance()->setLoginFromType(1);
    unscheduleUpdate();
    NetRecvExecute::onExit();
    unscheduleAllCallbacks();
    stopAllActions();
    eng::Scene::onExit();
}

void LoginScene::update(float dt) {
    if (!m_msgFlag) dealNetRecv(dt);
}

void LoginScene::onMsgRecv(int) {}

void LoginScene::onSocketConnectEndCallBack(bool connected) {
    if (!connected) return;
    ZQNetWorkManager* net = ZQNetWorkManager::getInstance();
    // netShark goes out ahead of the logon request. Clearing the flag afterwards keeps a later
    // reconnect from sending the login again.
    if (m_SendLogin) {
        net->netShark();
        sendLogin();
        m_SendLogin = false;
    }
    if (m_SendTelLogin) {
        net->netShark();
        sendLogonByTelephone(m_TelNumber.c_str(), m_TelMa.c_str());
        m_SendTelLogin = false;
        // Set after sending, as the account path in sendLogin resets this mark to false.
        UserData::getInstance()->setpIsTelLogin(true);
        UserData::getInstance()->setpLoginTelNum(m_TelNumber);
    }
}

void LoginScene::getTelNumberAndMa(const std::string& number, const std::string& code) {
    m_TelNumber = number;
    m_TelMa = code;
}

void LoginScene::sendLogin() {
    UserData::getInstance()->setpIsTelLogin(false);
    std::vector<std::string> accounts = AccountUtils::getInstance()->getAllAccountAry();
    // The first stored account is the one used; an empty list or an empty first entry leads to the
    // fast entry.
    if (accounts.empty() || accounts.front().empty()) {
        sendlogonByFastEnter();
        return;
    }
    std::string password = AccountUtils::getInstance()->getPwdByUserId(accounts.front());
    sendLogonByAcount(accounts.front().c_str(), password.c_str());
}

// The prefix selects the type and is cut off before sending: "wxTOKENabc" goes out as "abc" with
// type 4. Null arguments count as empty strings.
void LoginScene::sendLogonByAcount(const char* account, const char* password) {
    std::string id = account ? account : "";
    std::string secret = password ? password : "";
    if (StringTool::startWith(id, "wxTOKEN")) {
        MsgLogonRequest::sendLogon(StringTool::replaceAll(id, "wxTOKEN", "").c_str(), secret.c_str(), 4);
    } else if (StringTool::startWith(id, "moreSDK")) {
        // This type sends an empty password whatever was stored.
        MsgLogonRequest::sendLogon(StringTool::replaceAll(id, "moreSDK", "").c_str(), "", 6);
    } else if (StringTool::startWith(id, "fbTOKEN")) {
        MsgLogonRequest::sendLogon(StringTool::replaceAll(id, "fbTOKEN", "").c_str(), secret.c_str(), 9);
    } else {
        // An account without a known prefix gives way to a Facebook token if there is one: "a,b"
        // is sent as account "a" and password "b" with type 9. Only without a token is the plain
        // account sent, with type 2.
        std::string token = PlatformUtils::getFacebookToken();
        if (!token.empty()) {
            std::vector<std::string> parts = StringTool::split(token, ",");
            if (parts.size() >= 2)
                MsgLogonRequest::sendLogon(parts[0].c_str(), parts[1].c_str(), 9);
            else
                MsgLogonRequest::sendLogon("", "", 9);
        } else {
            MsgLogonRequest::sendLogon(id.c_str(), secret.c_str(), 2);
        }
    }
    m_msgFlag = false;
}

void LoginScene::sendlogonByFastEnter() {
    // With the SDK login switched on, no request leaves from here.
    if (eng::Configuration::getInstance()->getBool("vexel.tavin.sdkLogin", false)) return;
    MsgLogonRequest::sendLogon("", "", 1);
}

void LoginScene::sendLogonByTelephone(const char* number, const char* code) {
    GameGlobalDataManager::getInstance()->setLoginFromType(0);
    MsgLogonRequest::sendLogon(number ? number : "", code ? code : "", 3);
}
