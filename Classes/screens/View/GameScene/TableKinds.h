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
    Continue = 10,
    SeriesOver = 11,
    PointsCleared = 12,
};
}  // namespace RoomAct

// The reason of a series-over action that means nobody came in time.
constexpr int kSeriesWaitTimeUp = 3;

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
