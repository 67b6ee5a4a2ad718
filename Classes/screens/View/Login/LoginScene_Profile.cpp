// The profile reply (Msg::LogonProfile): the moment the client counts as logged in.
#include <cctype>
#include <set>
#include "BaseCore/ZQBTools/StringTool.h"
#include "Control/AccountUtils.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/UmengUtils.h"
#include "Control/ZQDataManager.h"
#include "View/Login/LoadingScene.h"
#include "View/Login/LoginScene.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/UserDefault.h"

namespace {

// The server may set only the settings the client reads from it, and only short ones.
constexpr size_t kMaxKeyBytes = 32;
constexpr size_t kMaxValueBytes = 256;
const std::set<std::string>& serverTextKeys() {
    static const std::set<std::string> keys = {"Discount", "OfficePack"};
    return keys;
}
const std::set<std::string>& serverNumberKeys() {
    static const std::set<std::string> keys = {"3001", "3002", "3003", "3004", "3005", "3006"};
    return keys;
}

// The leading decimal integer of a text (an optional sign, then digits); no digits give 0.
int leadingInt(const std::string& value) {
    size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
    long long n = 0;
    bool any = false;
    while (i < value.size() && std::isdigit(static_cast<unsigned char>(value[i]))) {
        any = true;
        if (n < 100000000000LL) n = n * 10 + (value[i] - '0');
        ++i;
    }
    if (!any) return 0;
    if (negative) n = -n;
    if (n > 2147483647LL) n = 2147483647LL;
    if (n < -2147483648LL) n = -2147483648LL;
    return static_cast<int>(n);
}

// "k:v|k:v..." into stored settings; the first entry without ":" ends the list.
void storeServerSettings(const std::string& list, bool numbers) {
    if (list.empty()) return;
    eng::UserDefault* defaults = eng::UserDefault::getInstance();
    const std::set<std::string>& allowed = numbers ? serverNumberKeys() : serverTextKeys();
    for (const std::string& entry : StringTool::split(list, "|")) {
        size_t colon = entry.find(':');
        if (colon == std::string::npos) break;
        std::string key = entry.substr(0, colon);
        // Parts after the second are ignored.
        size_t next = entry.find(':', colon + 1);
        std::string value = entry.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
        if (key.size() > kMaxKeyBytes || value.size() > kMaxValueBytes || !allowed.count(key)) {
            eng::log("LoginScene: server setting \"%s\" ignored", key.substr(0, kMaxKeyBytes).c_str());
            continue;
        }
        if (numbers)
            defaults->setIntegerForKey(key.c_str(), leadingInt(value));
        else
            defaults->setStringForKey(key.c_str(), value);
    }
}

}  // namespace

void LoginScene::parseProfile() {
    SocketClient* s = &recvFrame();
    UserData* user = UserData::getInstance();
    eng::UserDefault* defaults = eng::UserDefault::getInstance();

    int userId = s->ReadInt();
    int newRegister = s->ReadChar();
    std::string password = s->ReadString();
    std::string nickname = s->ReadString();
    int iconId = s->ReadInt();
    int iconFrameId = s->ReadInt();
    int gender = s->ReadChar();
    int vipGrade = s->ReadChar();
    int level = s->ReadShort();
    std::string gold = s->ReadString();
    std::string diamonds = s->ReadString();
    std::string registerTime = s->ReadString();
    std::string lastTime = s->ReadString();
    std::string levelPercent = s->ReadString();
    std::string region = s->ReadString();
    int bindTelephone = s->ReadChar();
    std::string playLimit = s->ReadString();
    std::string textSettings = s->ReadString();
    int officeLevel = s->ReadChar();
    int millionLord = s->ReadChar();
    std::string bindHint = s->ReadString();
    std::string officeNick = s->ReadString();
    std::string backGroundPic = s->ReadString();
    std::string iconShowPic = s->ReadString();
    std::string numberSettings = s->ReadString();
    int vipStatus = s->ReadChar();
    int firstCharge = s->ReadChar();
    s->ReadLongLong();
    int adStatus = s->ReadChar();
    int bindFacebook = s->ReadChar();
    if (s->IsFrameOverrun()) {
        // A profile cut short is no log-on: nothing of it is taken.
        eng::log("LoginScene: the profile reply is shorter than its fields, ignored");
        return;
    }

    user->setUserID(userId);
    user->setUserPwd(password);
    std::string id = std::to_string(userId);
    UmengUtils::profileSignIn(id);
    UmengUtils::event("login");
    AccountUtils::getInstance()->saveAccount(id, password);
    user->setNewRegister(newRegister);

    defaults->setIntegerForKey("MillionLord", millionLord);
    if (defaults->getBoolForKey("is_phone_login_key", false)) defaults->setBoolForKey("has_phone_login_key", true);
    defaults->setBoolForKey("has_bind_fb_key", bindFacebook == 1);

    user->setNickname(nickname);
    user->setIconID(iconId);
    user->setIconFrameID(iconFrameId);
    user->setGender(gender);
    user->setVipGrade(vipGrade);
    user->setLevel(level);
    user->setGameGold(gold);
    user->setGameDiamond(diamonds);
    user->setRegisterTime(registerTime);
    user->setLastTime(lastTime);
    user->setLevelPercent(levelPercent);
    user->setRegion(region);
    user->setBindTelephone(bindTelephone);
    user->setPlayLimit(playLimit);
    user->setOfficeLevel(officeLevel);
    user->setBindMdnHint(bindHint);
    user->setOfficeNick(officeNick);
    user->setpUsedPicInfo(backGroundPic);
    user->setpIconShowPic(iconShowPic);
    user->setVipStatus(vipStatus);
    user->setFirstCharge(firstCharge);
    user->setAdStatus(adStatus);
    user->setBindFacebook(bindFacebook);

    if (!playLimit.empty()) {
        std::vector<std::string> limits = StringTool::split(playLimit, "|");
        if (limits.size() == 5) {
            static const char* kKeys[5] = {"HappyLimit", "RascalLimit", "MatchLimit", "InviteLimit1", "InviteLimit2"};
            for (size_t i = 0; i < 5; ++i) defaults->setStringForKey(kKeys[i], limits[i]);
        }
    }
    storeServerSettings(textSettings, false);
    storeServerSettings(numberSettings, true);

    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
    MsgCommonRequest::m_SendGuildCommnadTick = 0;
    user->guildInfo = MyGuildInfoStruct();
    user->guildInfoVector.clear();
    ZQDataManager::getInstance()->m_gameZone.ClearRoomsData();

    ZQNetWorkManager::getInstance()->setIsNotLogin(false);
    m_LogonAwaitingReply = false;
    defaults->setBoolForKey("ios_yinsi", false);

    unscheduleUpdate();
    if (LoadingScene* loading = LoadingScene::createWithTag(1)) {
        eng::Director::getInstance()->replaceScene(loading);
    } else {
        // The lobby's way in could not be made: this screen keeps polling rather than freeze.
        eng::log("LoginScene: the loading scene could not be made, staying on the login screen");
        scheduleUpdate();
    }
}
