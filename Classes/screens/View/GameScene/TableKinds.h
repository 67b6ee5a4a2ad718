#pragma once

// The numbers the card table is told or keeps that say which kind of room, entry, action or item
// it deals with. Each is a field of a record or message; naming them keeps every sender and every
// comparison on one value.

// How the card table is entered (GameGlobalDataManager's start-game type), read once on entry.
namespace StartGame {
enum : int {
    QuickStart = 1,       // ask to enter a game
    BackToGame = 2,       // ask to return to the running game
    ResumeHand = 3,       // resume the stored hand
    MatchStart = 4,       // start the stored match hand
    AtTable = 5,          // the table already runs: the controller was handed the record
    MatchResume = 6,      // resume the stored match hand
    MatchStatus = 7,      // a match begins: its status view
    PrivateHost = 8,      // a private room as its host
    PrivateGuest = 9,     // a private room as a guest
    PrivateRestored = 10, // a private room restored without a hand
};
}  // namespace StartGame

// The action code of a room user action (RoomUserActionStruct::Act).
namespace RoomAct {
enum : int {
    Ready = 1,
    Leave = 3,
    Removed = 4,
    Knock = 4,         // asked for: the server answers with Removed
    SeriesRecord = 8,  // ask for the series' record
    Continue = 10,
    SeriesOver = 11,
    PointsCleared = 12,
};
}  // namespace RoomAct

// The reason of a series-over action (RoomUserActionStruct::reasonType).
namespace SeriesOver {
enum : int {
    Played = 1,      // every hand of the series was played
    TimeUp = 2,      // the series' time ran out
    WaitTimeUp = 3,  // nobody came in time
};
}  // namespace SeriesOver

// The corner badge of a best-win award (its corner kind); any other kind shows Active's.
namespace AwardCorner {
enum : int { Active = 1, Best = 2, Keep = 3 };
}  // namespace AwardCorner

// An item use's result at the table: 0 used; any other refused, TooFewDiamonds marks it.
namespace ItemUseResult {
enum : int { Used = 0, TooFewDiamonds = 2 };
}  // namespace ItemUseResult

// Item ids the table compares.
namespace TableItem {
enum : int {
    Diamond = 10010999,        // the diamond item: its count is added to the diamonds at once
    CounterDay = 10011106,     // card counter items
    Counter = 10011107,
    Egg = 10011108,
    DiamondThrow = 10011109,
    Rose = 10011110,
    Lightning = 10011112,
    Perspective = 10011116,
    KeepWin = 10011117,        // the keep-win coupon
    SuperDouble = 10011118,    // the super-double card
    ThumbsUp = 10011121,
    Dung = 10011122,
};
}  // namespace TableItem

// The phase of a hand: a resumed hand's GameStatus, and the next-action code of the call, grab and
// double messages (a grab message's code of Grab or less means the grabbing goes on).
namespace HandPhase {
enum : int {
    Call = 1,
    Grab = 2,
    Double = 3,  // every seat doubles at once
    OpenHand = 4,
    Play = 5,
    Over = 6,
};
}  // namespace HandPhase

// A double message's flag (JiaBeiData::Flag).
namespace DoubleFlag {
enum : int {
    None = 0,
    Double = 1,
    Super = 2,
    PhaseOver = 3,  // the doubling is over: the next action follows
};
}  // namespace DoubleFlag

// The match status the server sends and the table keeps (GameMatchDataManager::Status), named by
// what the table does with it.
namespace MatchStatus {
enum : int {
    Entered = 1,          // the match room is the play room
    PartOver = 2,         // the part is over for the own table
    PartTablesLeft = 5,   // a part waits for its other tables
    FinalTablesLeft = 6,  // the final waits for its other tables
    WaitOthers = 7,       // waiting for the other tables; from the lobby it opens the table
    Joined = 8,           // joined a running match; from the lobby it opens the table
    Waiting = 9,          // the waiting view
    TablesLeft = 10,      // only the count of tables still playing changes
};
}  // namespace MatchStatus

// The kind of a win-streak award box (its control text's first field): each has its title and the
// charge menu its buy button asks for.
namespace WinStreakKind {
enum : int {
    Keep = 1,
    Add = 2,
    Revenge = 3,
    RevengeMore = 4,
};
}  // namespace WinStreakKind
namespace WinStreakMenu {
enum : int {
    Keep = 13,
    Add = 14,
    Revenge = 15,
    RevengeMore = 16,
};
}  // namespace WinStreakMenu

// A player's status in a private room's enter notice (EnterRoomNotifyStruct::status).
namespace EnterStatus {
enum : int { Ready = 1 };
}  // namespace EnterStatus

// The task panel's rows: a task's category, and the heading rows' room mark (GameTaskListCell).
namespace TaskRow {
enum : int { CurrentRoomTask = 2 };                            // category
enum : int { OtherRoomsHeading = 1, CurrentRoomHeading = 2 };  // roomMark
}  // namespace TaskRow

// The trustee request's mode, and why it is switched on.
namespace Trustee {
enum : int { On = 0, Off = 1 };
enum : int { Chosen = 0, ClockRanOut = 1 };  // the cause, sent with On only
}  // namespace Trustee

// The automatic test play of the table ("vexel.tavin.debugmode"): above Off it plays itself.
namespace TestPlay {
enum : int {
    Off = 1,           // 0 and 1: nothing automatic
    PlayAndLeave = 2,  // leaves the table 5 s after each hand
    PlayAndStay = 3,
};
}  // namespace TestPlay

// Which table a hand's record is of (GameStartData::GameType).
namespace HandRecord {
enum : int { Ordinary = 1, Match = 2, Private = 3 };
}  // namespace HandRecord

// The share a hand's result asks for (LordGameOverData::ISShare).
namespace HandShare {
enum : int { None = 0, WinStreakCard = 1, ScreenshotCard = 2 };
}  // namespace HandShare
