#pragma once
#include <array>
#include <string>

// The leaderboard window's rules that need no window: which boards it has, when a next page may be
// asked, and how a match row's score splits into its three columns.
// The code of a leaderboard request (Msg::TopScoreRequest).
namespace TopCode {
enum : int {
    Page = 1,         // a page of ten rows of a board
    AwardTable = 2,   // the award table of a board, from its question button
    RoomPage = 3,     // a page of a room's board
    RoomHelp = 4,     // the award table of a room's board, from its help button
    RoomLeaders = 5,  // the leaders of the rooms of a play
};
}  // namespace TopCode

// The board a leaderboard request, reply or page is of.
namespace TopBoard {
enum : int {
    Day = 1,
    Season = 2,
    Office = 3,
    Wealth = 4,
    Vip = 5,
    Popularity = 6,
    Room = 7,  // a room's win-streak board
    Match = 9,
};
}  // namespace TopBoard

namespace BoardRules {

constexpr int kBoardCount = 7;
// The boards in tab order: day, season, office, wealth, VIP, popularity, match.
constexpr std::array<int, kBoardCount> kBoards = {TopBoard::Day,    TopBoard::Season,     TopBoard::Office,
                                                  TopBoard::Wealth, TopBoard::Vip,        TopBoard::Popularity,
                                                  TopBoard::Match};
constexpr int kMatchBoard = TopBoard::Match;
constexpr int kPageSize = 10;
// Paging never asks a page starting past place 91: a board holds at most 100 rows.
constexpr int kLastStart = 101;

// The slot of a board type in kBoards, or -1 for a type the window has no board for (7, 8, ...).
int slotOf(int type);
// Whether a scroll to the bottom of the shown board asks its next page.
bool mayAskNextPage(bool pageLoading, int nextStart, int shownCount, int totalTopCount);
// A match score "a,b,c" gives one piece a column; anything that is not exactly three pieces gives
// three empty columns.
std::array<std::string, 3> matchColumns(const std::string& score);

}  // namespace BoardRules
