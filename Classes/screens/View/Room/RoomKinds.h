#pragma once
#include "Control/Data/BoardRules.h"

// The numbers the room chooser and its boards send and compare: what list a chooser shows, which
// match family, which leaderboard. Naming them keeps every sender and reader on one value; no
// byte sent changes.

// The two values every match-list request sends.
namespace MatchList {
enum : int { Kind = 2, From = 0 };
}

// The family of a match: started when full, or at a set time.
namespace MatchKind {
enum : int { People = 1, Time = 2 };
}

// A match's type: when full, or at a set time (of three types, all of kind Time).
namespace MatchType {
enum : int { People = 1, FirstTimed = 2, LastTimed = 4 };
}

// A match's sign-up flag: the player is signed up (the sign-up rows show the label, not the button).
namespace MatchSignup {
enum : int { SignedUp = 1 };
}

// The match sign-up reply: its action and the results the client acts on.
namespace Signup {
enum : int { SignUpAction = 1 };
enum : int { Done = 0, ListOutdated = 5 };
}

// The friend-list reply's kind that answers the invitation window.
constexpr int kInvitableFriendsKind = 9;

// The chests of the room chooser.
namespace ChestKind {
enum : int { Gold = 1, Silver = 2, Copper = 3 };
}

// What a match information request asks for, and the page a page text reply fills.
namespace MatchPage {
enum : int {
    Detail = 0,    // the detail reply
    Rules = 2,     // the rules page's text
    OpenText = 8,  // the page text asked for when the dialog opens
};
}

// What the private-room window asks: the hall request for the create form's offer, and the room
// user action (sent with zone and room 0) for the own private-room records.
namespace PrivateRoomAsk {
enum : int { Offer = 1, Records = 8 };
}

// The result of a private-room root result: done, or refused with its reason.
namespace PrivateRoomResult {
enum : int { Done = 0, Refused = 1 };
}
