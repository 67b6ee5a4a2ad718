#pragma once
#include <string>
#include <vector>
#include "Control/Data/AwardListCell.h"

// One honour of a player's honour list, a value record copied into the honour dialog.
struct HonorInfoListCell {
    int ownerId = 0;
    int unused = 0;
    int honorId = 0;
    int level = 0;
    std::string name;
    std::string desc;
    std::string icon;
    int status = 0;  // 0 in progress, 1 reward waiting, 2 done
    int progress = 0;
    int target = 0;
    int awardNum = 0;
    std::vector<AwardListCell> awardList;
};
