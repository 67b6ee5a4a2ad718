#pragma once
#include "Control/Net/MsgCodes.h"
#include <string>

// The kinds the lobby and the login screen route by inside a message they read.

// The reason type of a root result that answers the generic request (Msg::RequestInfo): which
// answer it is.
namespace InfoReply {
enum : int {
    Notice = 0,            // a notice on the plain toast
    CodeSent = -1,         // the log-in code went out (login screen)
    CodeRefused = -2,      // the log-in code was refused (login screen)
    FramedNotice = 2,      // a notice on the framed toast, whatever the result
    PhoneBound = 3,        // the answer to a phone binding
    NoticeOnSuccess = -4,  // a notice on the framed toast, shown only for a success
    BindCodeRefused = -5,  // the binding code was refused: the profile's countdown stops
};
// How an unrouted line names a reason type.
inline std::string name(int reasonType) { return "generic result " + std::to_string(reasonType); }
}  // namespace InfoReply

// A privilege card's kind.
namespace RightCardKind {
enum : int { Week = 1, Month = 2, Forever = 3 };
}


// The reason type of a refused log-on that makes the stored account go.
constexpr int kLogonAccountGone = -3;

// The kind of the hundred-player entry reply: 1 brings the table's state, 2 is answered by nothing.
namespace WanRenEntry {
enum : int { WithState = 1, Silent = 2 };
// The result that lets the player in, and the refusals with their own text.
constexpr int kEntered = 1;
constexpr int kNoGold = 9;
constexpr int kRoomFull = 11;
}  // namespace WanRenEntry

// The kind of the VIP tip dialog: 1 continues the VIP, any other restores it.
constexpr int kVipTipContinue = 1;

// The kind of a paid broadcast request (Msg::BigHorn): the editor's typed text.
constexpr int kPaidBroadcastKind = 1;

