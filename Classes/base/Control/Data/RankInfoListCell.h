#pragma once
#include <string>
#include "Control/Data/AwardInfoListCell.h"

// One row of a board, or one award holder of the last period: shared by the leaderboard window and
// the room chooser's boards.
struct RankInfoListCell {
    int no = 0;  // the place, counted from 1
    int userID = 0;
    std::string nickName;
    int iconID = 0;  // head picture number
    int vip = 0;     // VIP grade, 0 for none
    std::string officeName;
    std::string score;
    std::string iconShow;      // figure suffix
    std::string awardText;     // places 1 to 3 only
    std::string iconFramePic;  // head-frame id, decimal text
    int vipLapsed = 0;         // non-zero: the VIP grade is not active
};
