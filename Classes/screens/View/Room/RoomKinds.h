#pragma once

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

// The code of a leaderboard request (Msg::TopScoreRequest).
namespace TopCode {
enum : int {
    Page = 1,         // a page of ten rows of a board
    RoomPage = 3,     // a page of a room's board
    RoomHelp = 4,     // the award table of a room's board, from its help button
    RoomLeaders = 5,  // the leaders of the rooms of a play
};
}

// The board a leaderboard reply or page is of.
namespace TopBoard {
enum : int { Room = 7, Match = 9 };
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
