#pragma once
#include <array>
#include <string>

// The leaderboard window's rules that need no window: which boards it has, when a next page may be
// asked, and how a match row's score splits into its three columns.
namespace BoardRules {

constexpr int kBoardCount = 7;
// The boards in tab order: day, season, office, wealth, VIP, popularity, match.
constexpr std::array<int, kBoardCount> kBoards = {1, 2, 3, 4, 5, 6, 9};
constexpr int kMatchBoard = 9;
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
