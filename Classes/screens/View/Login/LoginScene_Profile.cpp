// The profile reply (Msg::LogonProfile): the moment the client counts as logged in.
#include <cctype>
#include <set>
#include "BaseCore/ZQBTools/StringTool.h"
#include "Control/AccountUtils.h"
#include "Control/Data/UserData.h"
#include "Control/Net/FrameRead.h"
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
// Built on the first call and shared afterwards. storeServerSettings drops a name missing here, so
// a new text setting has to be added to this set before the server can set it.
const std::set<std::string>& serverTextKeys() {
    static const std::set<std::string> keys = {"Discount", "OfficePack"};
    return keys;
}
// These names are digits but still text keys: they are matched and stored as strings, never
// converted to numbers.
const std::set<std::string>& serverNumberKeys() {
    static const std::set<std::string> keys = {"3001", "3002", "3003", "3004", "3005", "3006"};
    return keys;
}

// The leading decimal integer of a text (an optional sign, then digits); no digits give 0.
int leadingInt(const std::string& value) {
    // Trace for "-12abc": the sign sets negative and moves i to 1, the digits give 12, "a" ends
    // the loop, and the result is -12.
    size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
    long long n = 0;
    bool any = false;
    while (i < value.size() && std::isdigit(static_cast<unsigned char>(value[i]))) {
        any = true;
        // Once n has twelve digits, further ones are consumed but not added, so a long run of
        // digits cannot overflow n. The value is by then far beyond the int range, so the clamp
        // below still gives the right limit.
        if (n < 100000000000LL) n = n * 10 + (value[i] - '0');
        ++i;
    }
    if (!any) return 0;
    if (negative) n = -n;
    // Clamping comes after the sign is applied because the negative limit is one larger in size
    // than the positive one.
    if (n > 2147483647LL) n = 2147483647LL;
    if (n < -2147483648LL) n = -2147483648LL;
    return static_cast<int>(n);
}

// "k:v|k:v..." into stored settings; the first entry without ":" ends the list.
void storeServerSettings(const std::string& list, bool numbers) {
    // An empty list leaves the settings stored earlier as they are.
    if (list.empty()) return;
    eng::UserDefault* defaults = eng::UserDefault::getInstance();
    const std::set<std::string>& allowed = numbers ? serverNumberKeys() : serverTextKeys();
    for (const std::string& entry : StringTool::split(list, "|")) {
        size_t colon = entry.find(':');
        // Entries before the malformed one stay stored: "Discount:5|x|OfficePack:2" sets Discount
        // only. A refused name or an overlong part, by contrast, skips just its own entry.
        if (colon == std::string::npos) break;
        std::string key = entry.substr(0, colon);
        // Parts after the second are ignored.
        size_t next = entry.find(':', colon + 1);
        // For "3001:12:7" colon is 4 and next is 7, so the value is the two characters from
        // position 5, "12".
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

// Works in three steps: read every field into locals, check that the frame was whole, then store.
// Nothing outside the locals may change before the check, or a short frame would leave a
// half-updated player.
void LoginScene::parseProfile() {
    UserData* user = UserData::getInstance();
    eng::UserDefault* defaults = eng::UserDefault::getInstance();

    // The reads follow the order and widths of the message, each starting where the last one
    // ended, so none can be moved, dropped or resized alone.
    int userId = FrameRead::i32();
    int newRegister = FrameRead::i8();
    // Never logged: it goes only to the player state and the protected account store.
    std::string userPwd = FrameRead::text();
    std::string nickname = FrameRead::text();
    int iconId = FrameRead::i32();
    int iconFrameId = FrameRead::i32();
    int gender = FrameRead::i8();
    int vipGrade = FrameRead::i8();
    int level = FrameRead::i16();
    std::string gold = FrameRead::text();
    std::string diamonds = FrameRead::text();
    std::string registerTime = FrameRead::text();
    std::string lastTime = FrameRead::text();
    std::string levelPercent = FrameRead::text();
    std::string region = FrameRead::text();
    int bindTelephone = FrameRead::i8();
    std::string playLimit = FrameRead::text();
    std::string textSettings = FrameRead::text();
    int officeLevel = FrameRead::i8();
    int millionLord = FrameRead::i8();
    std::string bindHint = FrameRead::text();
    std::string officeNick = FrameRead::text();
    std::string backGroundPic = FrameRead::text();
    std::string iconShowPic = FrameRead::text();
    std::string numberSettings = FrameRead::text();
    int vipStatus = FrameRead::i8();
    int firstCharge = FrameRead::i8();
    // The value is not used, but the read must stay: it steps over eight bytes so that the two
    // fields after it line up.
    FrameRead::i64();
    int adStatus = FrameRead::i8();
    int bindFacebook = FrameRead::i8();
    // A profile cut short is no log-on: nothing of it is taken.
    if (!FrameRead::whole("LoginScene::parseProfile", "the profile")) return;

    user->setUserID(userId);
    user->setUserPwd(userPwd);
    std::string id = std::to_string(userId);
    UmengUtils::profileSignIn(id);
    UmengUtils::event("login");
    // Saved under the decimal user id, which makes this the remembered account a later log-on can
    // use.
    AccountUtils::getInstance()->saveAccount(id, userPwd);
    user->setNewRegister(newRegister);

    defaults->setIntegerForKey("MillionLord", millionLord);
    // This flag is only ever raised here; a log-on by other means leaves it set. The Facebook flag
    // below is instead rewritten by each profile, and any value but 1 clears it.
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

    // The five limits are stored together or not at all: with any other number of parts the
    // earlier stored ones remain, while UserData already holds the raw text.
    if (!playLimit.empty()) {
        std::vector<std::string> limits = StringTool::split(playLimit, "|");
        if (limits.size() == 5) {
            static const char* kKeys[5] = {"HappyLimit", "RascalLimit", "MatchLimit", "InviteLimit1", "InviteLimit2"};
            for (size_t i = 0; i < 5; ++i) defaults->setStringForKey(kKeys[i], limits[i]);
        }
    }
    storeServerSettings(textSettings, false);
    storeServerSettings(numberSettings, true);

    // This state outlives the scene, so whatever an earlier log-on in the same run left about
    // guilds and rooms is cleared before the lobby opens.
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
    MsgCommonRequest::m_SendGuildCommnadTick = 0;
    user->myGuild = MyGuildInfoStruct();
    user->guildList.clear();
    ZQDataManager::getInstance()->m_gameZone.ClearRoomsData();

    ZQNetWorkManager::getInstance()->setIsNotLogin(false);
    // Ends the resending: the next connection will not repeat this log-on. A profile cut short
    // returns before this point, so its log-on still counts as unanswered.
    m_LogonAwaitingReply = false;
    defaults->setBoolForKey("ios_yinsi", false);

    // Polling stops before the scene is replaced, so this scene's update() handles no more network
    // messages during the change.
    unscheduleUpdate();
    if (LoadingScene* loading = LoadingScene::createWithTag(LoadingScene::kLoginToLobby)) {
        eng::Director::getInstance()->replaceScene(loading);
    } else {
        // The lobby's way in could not be made: this screen keeps polling rather than freeze.
        eng::log("LoginScene: the loading scene could not be made, staying on the login screen");
        scheduleUpdate();
    }
}
