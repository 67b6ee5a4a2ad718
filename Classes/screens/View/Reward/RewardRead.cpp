#include "View/Reward/RewardRead.h"
#include "Control/Data/RewardRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "base/Console.h"
#include "base/UserDefault.h"

namespace {

// An item entry takes at least a name length, three numbers and a picture length.
constexpr long kItemEntryBytes = 2 + 3 * 4 + 2;

bool readItems(SocketClient& s, int count, std::vector<MagicDataStruct>& out) {
    if (count <= 0) return true;
    if (!s.CheckCount(count, kItemEntryBytes)) return false;
    for (int i = 0; i < count && !s.IsFrameOverrun(); ++i) {
        MagicDataStruct m;
        m.MagicName = RewardRead::text();
        m.MagicID = s.ReadInt();
        m.MagicCount = s.ReadInt();
        m.MagicFID = s.ReadInt();
        m.MagicPic = RewardRead::text();
        out.push_back(m);
    }
    return !s.IsFrameOverrun();
}

}  // namespace

namespace RewardRead {

std::string text() {
    const char* t = recvFrame().ReadString();
    return t ? std::string(t) : std::string();
}

bool newItems(NewItemsMsg& msg) {
    SocketClient& s = recvFrame();
    msg.number1 = s.ReadInt();
    msg.kind = s.ReadInt();
    msg.text1 = text();
    msg.count1 = s.ReadShort();
    bool ok = readItems(s, msg.count1, msg.first);
    msg.number2 = s.ReadInt();
    msg.text2 = text();
    msg.count2 = s.ReadShort();
    ok = readItems(s, msg.count2, msg.second) && ok;
    msg.text3 = text();
    if (!ok || s.IsFrameOverrun()) {
        eng::log("RewardRead: new items of kind %d cut short, dropped", msg.kind);
        return false;
    }
    return true;
}

void creditItems(const std::vector<MagicDataStruct>& items) {
    for (const MagicDataStruct& m : items) RewardRules::creditFamily(m.MagicFID, m.MagicCount);
    if (!items.empty()) UserData::getInstance()->setpModifyUserUi(true);
}

void sendItemClick(int magicId, const std::string& picture, bool giftBag) {
    const long long uid = UserData::getInstance()->getUserID();
    if (giftBag || picture == "1100")
        MsgCommonRequest::sendRequestInfo(uid, 78, magicId, 0, "");
    else
        MsgCommonRequest::sendRequestInfo(uid, 68, 1001, magicId, "");
}

void sendSignInInfoRequest() {
    UserData* user = UserData::getInstance();
    std::string code;
    if (!user->continuousArrVector.empty()) code = eng::UserDefault::getInstance()->getStringForKey("SignFlagCode", "");
    MsgCommonRequest::sendRequestInfoSigin(user->getUserID(), 65, 1001, 0, code);
}

}  // namespace RewardRead
