#pragma once

// The numbers the global readers route or compare that have no other home.

// The kind of a user result (UserResultInfoStruct::Type): which request the server answers.
namespace UserResultKind {
enum : int {
    SignIn = 14,
    SignInSupply = 15,
    ItemDetail = 16,
    MailClaim = 17,
    SalaryClaim = 18,
};
}  // namespace UserResultKind

// A user result's outcome: refused (its text is shown), else done.
constexpr int kUserResultRefused = 0;

// The result of an enter-game request (its root result's result).
namespace EnterGameResult {
enum : int {
    Refused = 1,  // the room is full, closed, or the balance does not fit: 1, 2, 3 and 11
    RefusedFull = 2,
    RefusedClosed = 3,
    StillPlaying = 4,   // a hand of the player's still runs: back to it
    MatchRunning = 10,  // a match of the player's still runs: back to it
    RefusedOther = 11,
};
}  // namespace EnterGameResult

// The result of a join-by-password request.
namespace JoinRoomResult {
enum : int { Joined = 0, Refused = 1 };
}  // namespace JoinRoomResult

// What Parameter1 of a common event says in the kinds where it is a result or a switch.
namespace EventFlag {
enum : int {
    FriendDone = 0,        // the friend kinds: the action went through (the lists are asked again)
    BroadcastRefused = 0,  // the paid broadcast: refused, its text is a toast
    ToastShown = 1,        // the six-second toast: shown
    FundListChanged = 1,   // the fund notices: the fund list is asked again
    FacebookBound = 1,     // the Facebook binding: bound
    InvitationSent = 1,    // the invitation sent: it went out (else its text is a toast)
};
}  // namespace EventFlag

// The bye flag of a match bye (Msg::MatchBye): the player sits this round out.
constexpr int kMatchByeGiven = 1;
