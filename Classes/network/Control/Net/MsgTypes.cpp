#include "Control/Net/MsgTypes.h"
#include "Control/Net/MsgCodes.h"
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>
#include <iterator>

namespace Msg {

namespace {

struct Entry {
    int type;
    const char* name;
};

// In the catalogue's order, which is the order of value.
constexpr Entry kEntries[] = {
#define DDZ_MSG_ENTRY(entryName, value) {value, #entryName},
    DDZ_MESSAGE_TYPES(DDZ_MSG_ENTRY)
#undef DDZ_MSG_ENTRY
};

constexpr bool sortedByValue() {
    for (std::size_t i = 1; i < std::size(kEntries); ++i)
        if (kEntries[i - 1].type >= kEntries[i].type) return false;
    return true;
}
static_assert(sortedByValue(), "the message catalogue is kept in order of value, each value once");

const Entry* find(int type) {
    const Entry* end = std::end(kEntries);
    const Entry* it =
        std::lower_bound(std::begin(kEntries), end, type, [](const Entry& e, int t) { return e.type < t; });
    return it != end && it->type == type ? it : nullptr;
}

}  // namespace

bool isKnown(int type) { return find(type) != nullptr; }

const char* name(int type) {
    if (const Entry* entry = find(type)) return entry->name;
    // A type outside the catalogue is shown as its number; the text lives until the next such call
    // on the same thread.
    thread_local char text[16];
    std::snprintf(text, sizeof text, "0x%06X", unsigned(type));
    return text;
}

namespace {

// The field of a payload whose value tells whether the message carries a secret.
enum class Field {
    None,           // every message of the type does
    FirstByte,      // the operation byte that opens the payload
    FirstInt,       // the 32-bit kind that opens the payload
    CodeAfterId,    // the generic request's type code, after its 64-bit id
    AnsweredType,   // a result's answered type, its first three bytes
    EventKindField  // a common event's 16-bit kind, after its 32-bit user id
};

struct SecretRow {
    int type;
    Way way;
    Field field;
    std::vector<int> values;  // the field values that carry one
};

const std::vector<int> kSecretResults = {InviteRoomCreated, JoinInviteRoom, CreateInviteRoom, ChargeOrder};
const std::vector<int> kSecretEvents = {EventKind::BroadcastInvitation, EventKind::PrivateRoomResume};

const SecretRow kSecrets[] = {
    {Logon, Way::Sent, Field::None, {}},                                       // the password
    {JoinInviteRoom, Way::Sent, Field::None, {}},                              // the room's password
    {ChargeOrder, Way::Sent, Field::None, {}},                                 // the order and pay report
    {SaveUserInfo, Way::Sent, Field::FirstInt, {SaveInfoKind::Facebook}},      // the Facebook e-mail
    {FriendOperation, Way::Sent, Field::FirstByte, {kFriendInvitationOp}},     // an invitation's room password
    {ActivityRequest, Way::Sent, Field::FirstByte, {ActivityOp::Claim}},    // a claim's exchange code
    {RequestInfo, Way::Sent, Field::CodeAfterId, {InfoCode::PhoneConfirm, InfoCode::FacebookBind}},
    {LogonProfile, Way::Received, Field::None, {}},     // the password
    {ResumeGame, Way::Received, Field::None, {}},       // the private room's description
    {InviteRoomInfo, Way::Received, Field::None, {}},   // the private room window's reply
    {RootResult, Way::Received, Field::AnsweredType, kSecretResults},
    {CommonEvent, Way::Received, Field::EventKindField, kSecretEvents},
};

// The field's value, or -1 when the payload is too short to hold it.
long fieldValue(Field field, const unsigned char* p, long n) {
    switch (field) {
        case Field::None: return 0;
        case Field::FirstByte: return n >= 1 ? p[0] : -1;
        case Field::FirstInt: return n >= 4 ? long(int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 |
                                                          uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24))
                                            : -1;
        case Field::CodeAfterId: return n >= 9 ? p[8] : -1;
        case Field::AnsweredType: return n >= 3 ? make(p[0], p[1], p[2]) : -1;
        case Field::EventKindField: return n >= 6 ? long(int16_t(uint16_t(p[4] | p[5] << 8))) : -1;
    }
    return -1;
}

bool holds(const std::vector<int>& values, long v) {
    return std::find(values.begin(), values.end(), v) != values.end();
}

}  // namespace

bool carriesSecret(int type, Way way, const unsigned char* payload, long length) {
    for (const SecretRow& row : kSecrets) {
        if (row.type != type || row.way != way) continue;
        if (row.field == Field::None) return true;
        const long v = fieldValue(row.field, payload, length);
        return v >= 0 && holds(row.values, v);
    }
    return false;
}

bool secretInResult(int answeredType) { return holds(kSecretResults, answeredType); }

bool secretInEvent(int kind) { return holds(kSecretEvents, kind); }

}  // namespace Msg
