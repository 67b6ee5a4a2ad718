#pragma once
#include "Control/Data/BoardPage.h"

// The one reader of each leaderboard reply, shared by the leaderboard window and the room chooser.
// Each reads the frame being dispatched to its end and returns false, with one log line, when the
// frame is cut short; the caller then drops the reply.
namespace RankRead {

// A board page. The win-streak board (type 7) carries its flags and then its closing text; every
// other board one flag a row and nothing after.
bool readBoardPage(BoardPage& out);
// A board's award table.
bool readAwardTable(AwardTable& out);

}  // namespace RankRead
