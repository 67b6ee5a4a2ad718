#pragma once
#include "Control/Net/MsgCodes.h"
#include <string>

// The kinds the lobby and the login screen route by inside a message they read.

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

