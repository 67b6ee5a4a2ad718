#pragma once
#include "Control/Net/MsgCodes.h"

// A mail's read state: unread as listed, read once the box has shown its detail.
namespace MailState {
enum : int { Unread = 1, Read = 2 };
}  // namespace MailState
