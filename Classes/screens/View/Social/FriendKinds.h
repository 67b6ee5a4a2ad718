#pragma once

// The friend operation (Msg::FriendOperation) as the friends window and the profile send it, and
// the kinds of its root result.
namespace FriendOp {
enum : int {
    OfferedPage = 0,      // players offered as friends
    FriendPage = 1,       // a page of the own friends
    ApplicationPage = 2,  // a page of the applications
    Search = 3,           // a player by id
    Apply = 4,            // ask a player to be a friend
    Answer = 5,           // accept (1) or refuse (2) an application
    Remove = 6,           // remove a friend
    GiveGold = 7,         // give a friend the daily gold
    ReceiveGold = 8,      // take the gold a friend gave
    InviteToRoom = 10,    // invite a friend to the own private room
};
}  // namespace FriendOp

// The answer to an application.
namespace FriendAnswer {
enum : int {
    Accept = 1,
    Refuse = 2,
};
}  // namespace FriendAnswer

// The kind of a friend operation's root result (its reason type): what it answers.
namespace FriendResult {
enum : int {
    GoldGiven = 7,
    GoldReceived = 8,
};
}  // namespace FriendResult

// The result of a friend operation's root result: done; anything else carries the refusal's reason.
namespace FriendOutcome {
enum : int { Done = 0 };
}  // namespace FriendOutcome
