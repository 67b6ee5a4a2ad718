#pragma once
#include <string>
#include <vector>
#include "Control/Data/AwardInfoListCell.h"
#include "Control/Data/RankInfoListCell.h"

// One leaderboard page as the server sends it, read once and handed to the window that shows it
// (the leaderboard window or the room chooser).
struct BoardPage {
    int topType = 0;
    int totalTopCount = 0;
    std::string timeStr;
    int myNo = 0;
    std::string myScore;
    // The last period's holders: place, user id, nickname, figure suffix and award.
    std::vector<RankInfoListCell> awards;
    std::vector<RankInfoListCell> rows;
    // The VIP state bytes that follow the rows, one a row, in row order.
    std::vector<int> flags;
    // The win-streak board (type 7) closes with the text that titles it.
    std::string closing;
};

// A board's award table.
struct AwardTable {
    int boardType = 0;
    int ruleNumber = 0;
    std::string ruleText;
    std::vector<AwardInfoListCell> rows;
};
