/*
 * Turns events reported by the host into calls on the game's singletons. registerAll() hands over
 * the static functions; after that each event arrives in its own function and ends in the charge
 * bridge, the stored player and device data, the sound manager or a request to the server. The
 * class keeps no state of its own, so what a callback does depends on what UserDefault, UserData,
 * the charge bridge and the running scene hold when it runs. sendFBLogin() has the most to decide:
 * a stored switch and the type of the running scene choose between binding, logging on and doing
 * nothing.
 */
#include "Control/Platform/PlatformCallbacks.h"
#include "Control/AccountUtils.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/PlantformChargeUtils.h"
#include "Control/Platform/PlatformUtils.h"
#include "Control/ZQCSound/ZQSoundManager.h"
#include "Control/ZQDataManager.h"
#include "View/Login/LoginScene.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"

void PlatformCallbacks::registerAll() {
    using host::NativeCallbacks;
    NativeCallbacks::setReturnPayCode(&PlatformCallbacks::returnPayCode);
    NativeCallbacks::setShowProTips(&PlatformCallbacks::showProTips);
    NativeCallbacks::setGetDeviceBaseInfoCallBack(&PlatformCallbacks::getDeviceBaseInfoCallBack);
    NativeCallbacks::setSendLocationInfo(&PlatformCallbacks::sendLocationInfo);
    NativeCallbacks::setSendNoticeInfo(&PlatformCallbacks::sendNoticeInfo);
    NativeCallbacks::setSendFANNoticeInfo(&PlatformCallbacks::sendFANNoticeInfo);
    NativeCallbacks::setOpenBGM(&PlatformCallbacks::openBGM);
    NativeCallbacks::setPauseBGM(&PlatformCallbacks::pauseBGM);
    NativeCallbacks::setSetFBEmail(&PlatformCallbacks::setFBEmail);
    NativeCallbacks::setSetFBName(&PlatformCallbacks::setFBName);
    NativeCallbacks::setSendFBLogin(&PlatformCallbacks::sendFBLogin);
}

void PlatformCallbacks::returnPayCode(const std::string& code) {
    // A pay code before any purchase of this run has no item to report.
    if (PlantformChargeUtils* bridge = PlantformChargeUtils::peekInstance()) bridge->afterPayAction(code);
}

void PlatformCallbacks::showProTips(const std::string& tip) {
    if (PlantformChargeUtils* bridge = PlantformChargeUtils::peekInstance()) bridge->showTips(tip);
}

void PlatformCallbacks::getDeviceBaseInfoCallBack(const host::DeviceBaseInfo& info) {
    ZQDataManager* data = ZQDataManager::getInstance();
    // The ten separate fields are lined up by address so that one loop can copy them. The order
    // here fixes the index that readers of m_deviceTexts must use: t1 lands at 0, t4 at 3, t10 at
    // 9.
    const std::string* texts[10] = {&info.t1, &info.t2, &info.t3, &info.t4, &info.t5,
                                    &info.t6, &info.t7, &info.t8, &info.t9, &info.t10};
    for (int i = 0; i < 10; ++i) data->m_deviceTexts[i] = *texts[i];
    data->m_deviceNumbers[0] = info.n1;
    data->m_deviceNumbers[1] = info.n2;
    data->m_deviceNumbers[2] = info.n3;
    // A SIM card's number identifies the device: the console tells that it came, not what it is.
    eng::log("Platform struct value ICCID %s", PlatformUtils::maskForLog(info.t4).c_str());
}

void PlatformCallbacks::sendLocationInfo(const std::string& province, const std::string& city,
                                         const std::string& country, const std::string& countryCode) {
    eng::log("sendLocation------>> province = %s, city = %s, country = %s, countryCode = %s", province.c_str(),
             city.c_str(), country.c_str(), countryCode.c_str());
    MsgCommonRequest::sendSaveLocation(province.c_str(), city.c_str(), country.c_str(), countryCode.c_str());
}

void PlatformCallbacks::sendNoticeInfo() {
    // The id is read for the console line only; it is not among the arguments of the request.
    int userId = UserData::getInstance()->getUserID();
    eng::log("sendNoticeInfo------>> userID = %s", std::to_string(userId).c_str());
    MsgCommonRequest::sendOwnRequestInfo(InfoCode::AdReward, 2);
}

void PlatformCallbacks::sendFANNoticeInfo() {
    int userId = UserData::getInstance()->getUserID();
    eng::log("sendFANNoticeInfo------>> userID = %s", std::to_string(userId).c_str());
    // The arguments equal those in sendNoticeInfo(), so the two callbacks differ only in what they
    // log.
    MsgCommonRequest::sendOwnRequestInfo(InfoCode::AdReward, 2);
}

void PlatformCallbacks::openBGM() {
    // Only this reader takes the music switch as off when it was never stored.
    if (!eng::FileUtils::getInstance()->isFileExist(kLobbyMusic)) return;
    if (!eng::UserDefault::getInstance()->getBoolForKey("bg_music_key", false)) return;
    ZQSoundManager* sound = ZQSoundManager::getInstance();
    sound->preloadBackgroundMusic(kLobbyMusic);
    sound->playBackgroundMusic(kLobbyMusic, true);
}

void PlatformCallbacks::pauseBGM() { ZQSoundManager::getInstance()->pauseBackgroundMusic(); }

void PlatformCallbacks::setFBEmail(const std::string& email) {
    // Personal data stays off the console: the e-mail address and the name are told, not shown.
    eng::log("setFBEmail------>> email = %s", PlatformUtils::maskForLog(email).c_str());
    // Stored on the device only; unlike the name, the address is not copied into UserData.
    eng::UserDefault::getInstance()->setStringForKey("fb_email_key", email);
}

void PlatformCallbacks::setFBName(const std::string& name) {
    // The name goes to two places: UserData serves the current run, and the stored key keeps it
    // for later runs.
    UserData::getInstance()->setFbName(name);
    eng::log("setFBName------>> name = %s", PlatformUtils::maskForLog(name).c_str());
    eng::UserDefault::getInstance()->setStringForKey("fb_name_key", name);
}

void PlatformCallbacks::sendFBLogin(const std::string& facebookId, const std::string& token) {
    // With the key never stored the default takes this branch, so the log-on below needs an
    // explicit false. Id and token travel as one text joined by a colon: "123" and "abc" are sent
    // as "123:abc".
    if (eng::UserDefault::getInstance()->getBoolForKey("is_bindFB_key", true)) {
        MsgCommonRequest::sendOwnRequestInfo(InfoCode::FacebookBind, 1, 0, facebookId + ":" + token);
        return;
    }
    // The cast gives null both for another kind of scene and for no running scene, so in either
    // case the log-on ends here with nothing saved.
    LoginScene* login = dynamic_cast<LoginScene*>(eng::Director::getInstance()->getRunningScene());
    if (!login) return;
    // The id is part of the account key, so each Facebook account has its own entry: id "123" is
    // saved under "fbTOKEN123".
    AccountUtils::getInstance()->saveAccount("fbTOKEN" + facebookId, token);
    login->m_msgFlag = false;
    ZQNetWorkManager* net = ZQNetWorkManager::getInstance();
    net->openRecvJob();
    // Set before netShark(), so that code reached from that call already finds the log-in marked
    // as wanted.
    login->m_SendLogin = true;
    net->netShark();
}
