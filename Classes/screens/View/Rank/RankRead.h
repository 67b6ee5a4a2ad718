#pragma once
#include "Control/Data/BoardPage.h"

// The one reader of each leaderboard reply, shared by the leaderboard window and the room chooser.
// Each reads the frame being dispatched to its end and returns false, with one log line, when the
// frame is cut short; the caller then drops the reply.
namespace RankRead {

// A board page. Every board carries one flag a row after its rows; the win-streak board (type 7)
// then its closing text. The header is logged once, after the caller's prefix ("RoomListLayer "
// for the room chooser, none for the leaderboard window).
bool readBoardPage(BoardPage& out, const char* logPrefix = "");
// A board's award table.
bool readAwardTable(AwardTable& out);

}  // namespace RankRead
