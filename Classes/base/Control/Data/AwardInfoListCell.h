#pragma once
#include <string>

// One row of a board's award table: a range of places and what they win.
struct AwardInfoListCell {
    int firstPlace = 0;
    int lastPlace = 0;
    std::string awardText;
};
