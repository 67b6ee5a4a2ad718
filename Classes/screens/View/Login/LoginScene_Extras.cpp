// Members of the login scene that no screen reaches: the answers of the outside log-in services
// and a few leftovers of the start-up sequence.
#include "BaseCore/WindowLookup.h"
#include "Control/AccountUtils.h"
#include "Control/Net/MsgLogonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/PlatformUtils.h"
#include "View/Login/LoginKinds.h"
#include "View/Login/LoginScene.h"
#include "base/Console.h"

namespace {

constexpr int kAuthSuccess = 200;

// The user id and token of a successful authorisation; false for any other status or an answer
// that lacks one of them. The token itself is never logged.
bool authorised(const char* service, int status, const std::map<std::string, std::string>& result, std::string* uid,
                std::string* token) {
    if (status != kAuthSuccess) return false;
    auto u = result.find("uid");
    auto t = result.find("token");
    if (u == result.end() || t == result.end() || u->second.empty() || t->second.empty()) {
        eng::log("LoginScene: %s authorisation without uid or token ignored", service);
        return false;
    }
    *uid = u->second;
    *token = t->second;
    return true;
}

}  // namespace

void LoginScene::authCallbackWEIXIN(int status, const std::map<std::string, std::string>& result) {
    std::string uid, token;
    if (!authorised("WeChat", status, result, &uid, &token)) return;
    // Remembered as the newest account, so the log-on on connect sends it as a WeChat log-on.
    AccountUtils::getInstance()->saveAccount("wxTOKEN" + uid, token);
    LoginScene* login = runningAs<LoginScene>();
    if (!login) return;
    login->m_msgFlag = false;
    ZQNetWorkManager::getInstance()->openRecvJob();
    login->m_SendLogin = true;
}

void LoginScene::authCallbackQQ(int status, const std::map<std::string, std::string>& result) {
    std::string uid, token;
    if (!authorised("QQ", status, result, &uid, &token)) return;
    if (LoginScene* login = runningAs<LoginScene>()) {
        login->removeButtonHolder();
        login->startAction();
    }
    MsgLogonRequest::sendLogon(uid.c_str(), token.c_str(), LogonKind::QQ);
}

void LoginScene::showAD(float) { PlatformUtils::showInterstitialAd(); }

void LoginScene::delayCloseLogo(float) {
    if (!m_logo) return;
    m_logo->removeFromParent();
    m_logo = nullptr;
}

void LoginScene::logonFail(eng::Ref*) {}

void LoginScene::initTelephoneDialog() {}
