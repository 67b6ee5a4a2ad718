#pragma once

// The numbers the profile window routes by: the tags of its buttons and the kinds of the icon
// list that answers its head, frame and figure buttons.

// The tags of the profile window's buttons (the six badges from FirstBadge to LastBadge).
namespace ProfileButton {
enum : int {
    Nickname = 0,
    ChargeFirst = 1,   // the first charge button: the charge centre on its second tab
    ChargeSecond = 2,  // the second: on its first tab
    Head = 3,
    Figure = 4,
    Honours = 5,
    Vip = 6,
    FirstBadge = 7,
    LastBadge = 12,
    Accept = 13,
    Refuse = 14,
    AddFriend = 15,
    DeleteFriend = 16,
    BindPhone = 17,
    SwitchAccount = 18,
    BindFacebook = 21,
    Settings = 22,
};
}  // namespace ProfileButton

// The kind of an icon list (the list kind of its last entry), as the icon list request asks it.
namespace IconListKind {
enum : int {
    Heads = 1,
    Frames = 2,
    Figures = 3,
};
}  // namespace IconListKind

// The standing of an honour, and its last level (three stars).
namespace HonorStatus {
enum : int {
    InProgress = 0,
    RewardWaiting = 1,
    Done = 2,
};
}  // namespace HonorStatus
constexpr int kLastHonorLevel = 3;

// Whether the player owns an entry of an icon list (its owned byte).
namespace IconOwned {
enum : int { No = 0, Yes = 1 };
}  // namespace IconOwned

// The result of an icon save: done; anything else carries the refusal's reason.
namespace IconSave {
enum : int { Done = 0 };
}  // namespace IconSave
