/*
 * Sends the log-on and log-off messages. Logging on also records the account in the data manager
 * and the phone flag in the user defaults. Its payload mixes the arguments with configuration
 * values and the device texts and numbers held by ZQDataManager, which must be filled in
 * beforehand.
 */
#include "Control/Net/MsgLogonRequest.h"
#include "Control/Net/MsgCodes.h"
#include <string>
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/UmengUtils.h"
#include "Control/ZQDataManager.h"
#include "base/Configuration.h"
#include "base/UserDefault.h"

void MsgLogonRequest::sendLogon(const char* account, const char* password, int type) {
    ZQNetWorkManager* manager = ZQNetWorkManager::getInstance();
    // Tested before anything is stored, so a call without a connection leaves the remembered
    // account and the phone flag unchanged.
    if (!manager->getCurSocket()) return;
    const char* acc = account ? account : "";
    ZQDataManager* data = ZQDataManager::getInstance();
    data->setLoginAccount(acc);
    eng::UserDefault::getInstance()->setBoolForKey("is_phone_login_key", type == LogonKind::Phone);

    eng::Configuration* config = eng::Configuration::getInstance();
    const std::string* t = data->m_deviceTexts;  // t[0] is device text 1
    const int* n = data->m_deviceNumbers;

    SocketClient* s = manager->beginRequest(Msg::Logon);
    s->WriteString(acc);
    s->WriteString(password);
    s->WriteChar(type);
    s->WriteInt(config->getInt("game.sp", 0));
    s->WriteShort(config->getInt("game.op", 0));
    s->WriteInt(kGameId);
    s->WriteChar(1);
    s->WriteInt(1001313);
    s->WriteString(config->getString("vexel.tavin.version", "1.0.0"));
    s->WriteString("ADVGA");
    s->WriteShort(n[0]);
    s->WriteShort(n[1]);
    s->WriteString("800x480");
    s->WriteInt(n[2]);
    // The device texts don't go out in index order: 4, 5, 6, 2, 1 here, then 7, 0 and 3 below.
    s->WriteString(t[4]);
    s->WriteString(t[5]);
    s->WriteString(t[6]);
    s->WriteString(t[2]);
    s->WriteString(t[1]);
    // Other kinds still write an empty string, which keeps the later fields in their places.
    s->WriteString(type == LogonKind::Phone ? acc : "");
    s->WriteString(t[7]);
    s->WriteInt(0);
    s->WriteString(t[0]);
    s->WriteString(t[3]);
    s->SendCommand();
}

void MsgLogonRequest::sendLogonOut() {
    SocketClient* s = ZQNetWorkManager::getInstance()->beginRequest(Msg::Logout);
    if (!s) return;
    s->WriteInt(UserData::getInstance()->getUserID());
    s->WriteChar(1);
    s->SendCommand();
    UmengUtils::profileSignOff();
}
