/*
 * Writes each client request as one frame: begin the message type, write the fields in a fixed
 * order, send. When no request can be begun the method returns and nothing goes out. Small helpers
 * write the records that several senders share. The guild command alone keeps state between calls:
 * a send time that spaces the commands out, and the last operation with its arguments in UserData.
 * A table decides which of its arguments reach the wire.
 */
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "base/Console.h"

// False until the first guild command, so that the initial zero tick is never compared with the
// clock.
bool MsgCommonRequest::m_IsOnSendGuildCommnad = false;
// Time of the last accepted guild command, in the unit of UserData::getMonotonicTime.
long long MsgCommonRequest::m_SendGuildCommnadTick = 0;

namespace {
SocketClient* begin(int type) { return ZQNetWorkManager::getInstance()->beginRequest(type); }

int uid() { return UserData::getInstance()->getUserID(); }

// What each guild operation writes in the guild field and in its three numbers: the caller's
// a, b and value, the first page or the page size. An operation missing here is not sent.
struct GuildArgs {
    // None sends guild 0, Own the id in myGuild, FromB the caller's b.
    enum Guild { None, Own, FromB };
    enum Arg { Zero, A, B, Value, FirstPage, PageSize };
    int op;
    Guild guild;
    // Sent in this order, directly after the sub-command byte.
    Arg x, y, z;
    bool keepsStamp;  // the text sent is the default-order member stamp kept under a
};

// Rows are found by op, so their order does not matter. Example: MemberPage with a = 2, b = 5 and
// value = 1 sends the own guild id and then 2, 10, 1; b is ignored because no column of that row
// names it.
constexpr GuildArgs kGuildArgs[] = {
    {GuildOp::ListPage, GuildArgs::None, GuildArgs::A, GuildArgs::PageSize, GuildArgs::Zero, false},
    {GuildOp::Found, GuildArgs::None, GuildArgs::Zero, GuildArgs::Zero, GuildArgs::Zero, false},
    {GuildOp::Search, GuildArgs::None, GuildArgs::FirstPage, GuildArgs::PageSize, GuildArgs::Zero, false},
    {GuildOp::Rename, GuildArgs::Own, GuildArgs::Zero, GuildArgs::Zero, GuildArgs::Zero, false},
    {GuildOp::Notice, GuildArgs::Own, GuildArgs::Zero, GuildArgs::Zero, GuildArgs::Zero, false},
    {GuildOp::MemberPage, GuildArgs::Own, GuildArgs::A, GuildArgs::PageSize, GuildArgs::Value, false},
    {GuildOp::Apply, GuildArgs::FromB, GuildArgs::Zero, GuildArgs::Zero, GuildArgs::Zero, true},
    {GuildOp::Leave, GuildArgs::Own, GuildArgs::Zero, GuildArgs::Zero, GuildArgs::Zero, false},
    {GuildOp::JoinPage, GuildArgs::Own, GuildArgs::A, GuildArgs::B, GuildArgs::Zero, false},
    {GuildOp::AnswerJoin, GuildArgs::Own, GuildArgs::A, GuildArgs::B, GuildArgs::Zero, false},
    {GuildOp::RemoveMember, GuildArgs::Own, GuildArgs::A, GuildArgs::B, GuildArgs::Zero, false},
    {GuildOp::RecordPage, GuildArgs::Own, GuildArgs::A, GuildArgs::B, GuildArgs::Zero, false},
    {GuildOp::DeputyRank, GuildArgs::Own, GuildArgs::A, GuildArgs::B, GuildArgs::Zero, false},
    {GuildOp::LevelUp, GuildArgs::Own, GuildArgs::Zero, GuildArgs::Zero, GuildArgs::Zero, false},
    {GuildOp::HandOver, GuildArgs::Own, GuildArgs::A, GuildArgs::Zero, GuildArgs::Zero, false},
    {GuildOp::Benefit, GuildArgs::Own, GuildArgs::Zero, GuildArgs::Zero, GuildArgs::Zero, false},
    {GuildOp::Contribute, GuildArgs::Own, GuildArgs::A, GuildArgs::Zero, GuildArgs::Zero, false},
    {GuildOp::OwnInfo, GuildArgs::None, GuildArgs::Zero, GuildArgs::Zero, GuildArgs::Zero, false},
    {GuildOp::ContribList, GuildArgs::Own, GuildArgs::Zero, GuildArgs::Zero, GuildArgs::Zero, false},
    {GuildOp::Mute, GuildArgs::Own, GuildArgs::A, GuildArgs::B, GuildArgs::Zero, false},
    {GuildOp::Bonus, GuildArgs::Own, GuildArgs::Zero, GuildArgs::Zero, GuildArgs::Zero, false},
};

// The rows a guild list or member list asks for at a time.
constexpr int kGuildPageSize = 10;

// Gives null for an operation without a row, which the sender takes as "do not send".
const GuildArgs* guildArgs(int op) {
    for (const GuildArgs& row : kGuildArgs)
        if (row.op == op) return &row;
    return nullptr;
}

int guildArg(GuildArgs::Arg arg, int a, int b, int value) {
    switch (arg) {
        case GuildArgs::A: return a;
        case GuildArgs::B: return b;
        case GuildArgs::Value: return value;
        case GuildArgs::FirstPage: return 1;
        case GuildArgs::PageSize: return kGuildPageSize;
        // Listed although it does nothing: with all the enumerators named and no default label, a
        // compiler can warn when a new Arg is left out.
        case GuildArgs::Zero: break;
    }
    return 0;
}

// The one writer behind the three public request-info senders, so a change of layout here reaches
// them all.
void writeRequestInfo(long long id, int code, int p1, int p2, const std::string& text) {
    SocketClient* s = begin(Msg::RequestInfo);
    if (!s) return;
    // 64 bits wide because for some codes the id is a full phone number, which may not fit in an
    // int.
    s->WriteLongLong(id);
    s->WriteChar(code);
    s->WriteInt(p1);
    s->WriteInt(p2);
    s->WriteString(text);
    s->SendCommand();
}

// The user-information update record: every field that does not change carries "unchanged"
// (an empty text, -1 or 255).
void writeUserInfoUpdate(const std::string& nickname, int gender, int field10) {
    SocketClient* s = begin(Msg::UserInfoUpdate);
    if (!s) return;
    s->WriteInt(uid());
    s->WriteString("");
    // An empty nickname here reads as "unchanged", so this record cannot clear a name.
    s->WriteString(nickname);
    s->WriteChar(gender);
    s->WriteInt(-1);
    s->WriteChar(255);
    s->WriteString("");
    s->WriteInt(-1);
    s->WriteChar(255);
    // 1 when the nickname is being changed, 255 when only the gender is.
    s->WriteChar(field10);
    s->WriteString("");
    s->WriteChar(255);
    s->WriteInt(-1);
    s->WriteInt(-1);
    // These texts are never changed from here, but all six have to be written or the byte after
    // them would move forward.
    for (int i = 0; i < 6; ++i) s->WriteString("");
    s->WriteChar(255);
    s->SendCommand();
}
}  // namespace

void MsgCommonRequest::sendRequestInfo(long long id, int code, int p1, int p2, const std::string& text) {
    writeRequestInfo(id, code, p1, p2, text);
}

// Same frame as sendRequestInfo, with the own user id widened to 64 bits.
void MsgCommonRequest::sendOwnRequestInfo(int code, int p1, int p2, const std::string& text) {
    writeRequestInfo(UserData::getInstance()->getUserID(), code, p1, p2, text);
}

// Writes exactly the frame of sendRequestInfo.
void MsgCommonRequest::sendRequestInfoSigin(long long id, int code, int p1, int p2, const std::string& text) {
    writeRequestInfo(id, code, p1, p2, text);
}

void MsgCommonRequest::sendRequestMediaURL(int a, int id, int c, int d) {
    SocketClient* s = begin(Msg::MediaUrlRequest);
    if (!s) return;
    s->WriteChar(a);
    s->WriteInt(id);
    s->WriteInt(c);
    s->WriteChar(d);
    s->SendCommand();
}

// 255 leaves the gender as it is.
void MsgCommonRequest::sendRequestNickName(const std::string& nickname) { writeUserInfoUpdate(nickname, 255, 1); }

// The empty nickname leaves the name as it is.
void MsgCommonRequest::sendRequestGender(int gender) { writeUserInfoUpdate("", gender, 255); }

void MsgCommonRequest::sendSaveLocation(const char* province, const char* city, const char* country,
                                        const char* countryCode) {
    SocketClient* s = begin(Msg::SaveUserInfo);
    if (!s) return;
    // The kind comes first because it settles what follows: four texts for a location, three for a
    // head, two for Facebook.
    s->WriteInt(SaveInfoKind::Location);
    s->WriteString(province);
    s->WriteString(city);
    s->WriteString(country);
    s->WriteString(countryCode);
    s->SendCommand();
}

void MsgCommonRequest::sendRequestHeadInfoSave(const std::string& head, const std::string& frame,
                                               const std::string& third) {
    SocketClient* s = begin(Msg::SaveUserInfo);
    if (!s) return;
    s->WriteInt(SaveInfoKind::Head);
    s->WriteString(head);
    s->WriteString(frame);
    s->WriteString(third);
    s->SendCommand();
}

void MsgCommonRequest::sendSaveFBInfo(const std::string& text, const std::string& second) {
    SocketClient* s = begin(Msg::SaveUserInfo);
    if (!s) return;
    s->WriteInt(SaveInfoKind::Facebook);
    s->WriteString(text);
    s->WriteString(second);
    s->SendCommand();
    // Logged only after the send, and without the texts, which carry account data.
    eng::log("--------------->>sendSaveFBInfo()");
}

void MsgCommonRequest::sendRequestIconList(int kind) {
    SocketClient* s = begin(Msg::IconListRequest);
    if (!s) return;
    s->WriteInt(kGameId);
    s->WriteChar(kind);
    s->SendCommand();
}

// The text is written for every operation, empty or not; for kFriendInvitationOp it is the private
// room's password.
void MsgCommonRequest::sendBuddyInfoReq(int operation, int a, int b, int c, const std::string& text) {
    SocketClient* s = begin(Msg::FriendOperation);
    if (!s) return;
    s->WriteChar(operation);
    s->WriteInt(a);
    s->WriteInt(b);
    s->WriteInt(c);
    s->WriteString(text);
    s->SendCommand();
}

void MsgCommonRequest::sendBigHorn(int kind, const std::string& text) {
    SocketClient* s = begin(Msg::BigHorn);
    if (!s) return;
    s->WriteShort(kind);
    s->WriteString(text);
    s->SendCommand();
}

void MsgCommonRequest::sendUserLevelUp(int a) {
    SocketClient* s = begin(Msg::LevelUp);
    if (!s) return;
    s->WriteInt(a);
    s->SendCommand();
}

void MsgCommonRequest::sendOfficeInfoList() {
    SocketClient* s = begin(Msg::OfficeInfoRequest);
    if (!s) return;
    // The message type alone is the request; it has no fields.
    s->SendCommand();
    eng::log("----->>sendOfficeInfo list msg...");
}

void MsgCommonRequest::sendGameTaskList(int a, int kind) {
    SocketClient* s = begin(Msg::TaskListRequest);
    if (!s) return;
    s->WriteInt(a);
    s->WriteChar(kind);
    s->SendCommand();
}

void MsgCommonRequest::sendRequestChestList(int a, int kind, int c) {
    SocketClient* s = begin(Msg::ChestRequest);
    if (!s) return;
    s->WriteInt(a);
    s->WriteChar(kind);
    s->WriteInt(kGameId);
    s->WriteInt(c);
    s->SendCommand();
}

// Only the store varies; the bytes before and after it are constants of this request.
void MsgCommonRequest::sendMagicStoreReq(int store) {
    SocketClient* s = begin(Msg::PropStoreRequest);
    if (!s) return;
    s->WriteChar(0);
    s->WriteInt(kGameId);
    s->WriteInt(store);
    s->WriteChar(2);
    s->SendCommand();
}

// Four fixed fields stand between c and d and two more follow d. They hold their places in the
// layout and cannot be left out.
void MsgCommonRequest::sendBuyMagicReq(int a, int b, int c, int d) {
    SocketClient* s = begin(Msg::BuyProp);
    if (!s) return;
    s->WriteInt(a);
    s->WriteInt(b);
    s->WriteInt(c);
    s->WriteShort(1);
    s->WriteInt(0);
    s->WriteInt(kGameId);
    s->WriteInt(0);
    s->WriteChar(d);
    s->WriteChar(0);
    s->WriteShort(0);
    s->SendCommand();
}

void MsgCommonRequest::sendUsedMagic(int a, int b) {
    SocketClient* s = begin(Msg::UseTableScene);
    if (!s) return;
    s->WriteChar(a);
    s->WriteInt(b);
    s->SendCommand();
}

void MsgCommonRequest::sendSaleAllPropReq() {
    SocketClient* s = begin(Msg::SellAll);
    if (!s) return;
    s->WriteInt(kGameId);
    s->SendCommand();
}

void MsgCommonRequest::sendBackpackList(int store, const std::string& text) {
    SocketClient* s = begin(Msg::BackpackRequest);
    if (!s) return;
    s->WriteInt(uid());
    s->WriteInt(kGameId);
    s->WriteInt(store);
    s->WriteString(text);
    s->SendCommand();
}

void MsgCommonRequest::sendBackpackItemSaleReq(int item, int count) {
    SocketClient* s = begin(Msg::SellItem);
    if (!s) return;
    s->WriteInt(item);
    s->WriteInt(kGameId);
    s->WriteInt(count);
    s->SendCommand();
}

void MsgCommonRequest::sendBackpackUseInfo() {
    SocketClient* s = begin(Msg::ActivePropsRequest);
    if (!s) return;
    s->WriteInt(uid());
    s->WriteInt(kGameId);
    s->SendCommand();
}

// The short form of the use request: it ends after the current play id.
void MsgCommonRequest::sendItemUseReq(int item) {
    SocketClient* s = begin(Msg::UseItem);
    if (!s) return;
    s->WriteInt(item);
    s->WriteInt(kGameId);
    s->WriteInt(GameGlobalDataManager::getInstance()->getCurPlayId());
    s->SendCommand();
}

// The long form of the same message type: the third int is 0 instead of the play id, then come
// another 0, b and the text.
void MsgCommonRequest::sendItemUseReq2(int item, int b, const std::string& text) {
    SocketClient* s = begin(Msg::UseItem);
    if (!s) return;
    s->WriteInt(item);
    s->WriteInt(kGameId);
    s->WriteInt(0);
    s->WriteInt(0);
    s->WriteInt(b);
    s->WriteString(text);
    s->SendCommand();
}

void MsgCommonRequest::sendTurnplateReq(int operation, int value, const std::string& text) {
    SocketClient* s = begin(Msg::TurnplateRequest);
    if (!s) return;
    s->WriteInt(kGameId);
    s->WriteChar(operation);
    s->WriteInt(value);
    s->WriteString(text);
    s->SendCommand();
}

// The id selects the entry for the operations that work on one notice or mail; start and count are
// sent as shorts in every case.
void MsgCommonRequest::sendNoticeList(int action, int id, int start, int count) {
    SocketClient* s = begin(Msg::NoticeRequest);
    if (!s) return;
    s->WriteShort(action);
    s->WriteInt(id);
    s->WriteShort(start);
    s->WriteShort(count);
    s->SendCommand();
}

void MsgCommonRequest::sendRequestActivity(int operation, int a, int b, int c, int d, const std::string& text) {
    SocketClient* s = begin(Msg::ActivityRequest);
    if (!s) return;
    s->WriteChar(operation);
    s->WriteInt(a);
    s->WriteInt(b);
    s->WriteInt(c);
    s->WriteInt(d);
    s->WriteString(text);
    s->SendCommand();
}

void MsgCommonRequest::sendHallReq(int kind, int zone) {
    SocketClient* s = begin(Msg::HallRequest);
    if (!s) return;
    s->WriteInt(kGameId);
    s->WriteChar(kind);
    s->WriteInt(zone);
    s->SendCommand();
}

// The own user id leads, and the game id and a constant 0 close the frame after the range.
void MsgCommonRequest::sendTopScoreList(int kind, int board, int start, int count) {
    SocketClient* s = begin(Msg::TopScoreRequest);
    if (!s) return;
    s->WriteInt(uid());
    s->WriteChar(kind);
    s->WriteInt(board);
    s->WriteShort(start);
    s->WriteShort(count);
    s->WriteInt(kGameId);
    s->WriteInt(0);
    s->SendCommand();
}

// The text is a reference because an application overwrites the caller's string with the kept
// stamp, and does so before the request is begun. For that operation a is the key of the stamp and
// b the guild applied to.
void MsgCommonRequest::sendGuildCommand(char subCommand, int a, int b, int value, std::string& text) {
    long long now = UserData::getMonotonicTime();
    // Drops a command that comes less than 7 ticks after the last accepted one: after one at 100,
    // a call at 106 is ignored and one at 107 passes. A dropped call changes nothing, so it
    // neither prolongs the wait nor replaces the remembered operation.
    if (m_IsOnSendGuildCommnad && now - m_SendGuildCommnadTick < 7) return;
    m_IsOnSendGuildCommnad = true;
    // Taken before the table lookup, so the wait counts from the accepted call, whether or not a
    // frame follows.
    m_SendGuildCommnadTick = now;

    UserData* user = UserData::getInstance();
    // Where char is signed, a sub-command above 127 would turn negative; through unsigned char 200
    // stays 200 and not -56.
    int sub = int(static_cast<unsigned char>(subCommand));
    // The operation is kept with the caller's raw arguments, before the table picks among them, so
    // these fields can differ from the numbers sent.
    user->lastGuildOp = sub;
    user->lastGuildArg1 = a;
    user->lastGuildArg2 = b;
    user->lastGuildArg3 = value;

    const GuildArgs* shape = guildArgs(sub);
    // Returns before a request is begun, so an unlisted operation leaves no half-written frame.
    if (!shape) return;
    int guild = 0;
    // The list page, founding, search and own information keep guild 0; an application takes b,
    // since its target is not the own guild.
    if (shape->guild == GuildArgs::Own) guild = user->myGuild.guildId;
    else if (shape->guild == GuildArgs::FromB) guild = b;
    // An application sends the stamp kept under a, not the caller's text remembered there: the
    // caller never has a text for it, and writing that empty text into the map would only wipe
    // the stamp the server gave for that key, the one value of it the client can send back.
    if (shape->keepsStamp) text = user->myGuild.memberStamps[a];
    // The row decides what is sent, whatever the caller passed: a hand-over with a = 7 and b = 3
    // gives 7, 0, 0, while a join page with a = 2 and b = 10 gives 2, 10, 0.
    const int x = guildArg(shape->x, a, b, value);
    const int y = guildArg(shape->y, a, b, value);
    const int z = guildArg(shape->z, a, b, value);
    SocketClient* s = begin(Msg::GuildCommand);
    if (!s) return;
    s->WriteInt(user->getUserID());
    s->WriteInt(guild);
    s->WriteChar(sub);
    s->WriteInt(x);
    s->WriteInt(y);
    s->WriteInt(z);
    s->WriteString(text);
    s->SendCommand();
}
