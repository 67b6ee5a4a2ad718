#pragma once
#include <string>
#include "Control/Data/AwardInfoListCell.h"

// One row of a board: shared by the leaderboard window and the room chooser's boards.
struct RankInfoListCell {
    int place = 0;  // counted from 1
    int userId = 0;
    std::string nickname;
    int headId = 0;  // head picture number
    int vipGrade = 0;
    std::string officeName;
    std::string score;
    std::string headShow;
    std::string awardText;    // places 1 to 3 only
    std::string headFrameId;  // decimal text
    int flag = 0;             // non-zero: the VIP grade is not active
};
