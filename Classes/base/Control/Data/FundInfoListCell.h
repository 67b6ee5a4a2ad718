#pragma once
#include <string>
#include <vector>

// One reward row of a fund: what it pays, to whom extra, and whether it can be claimed.
struct FundInfoListCell {
    int kind = 0;        // kept, not shown
    int state = 0;       // 1 claimable, 2 claimed, other values not claimable
    int amount = 0;      // diamonds
    int vipBonus = 0;    // extra diamonds for VIP players, 0 none
    std::string title;
    int vipGrade = 0;
    int rowId = 0;       // sent with the claim
};

// One fund list: its tab (1 the first, any other value the second), header markup, buy state
// (1 can buy, 2 bought) and rows.
struct FundListInfo {
    int tab = 1;
    std::string header;
    int buyState = 0;
    std::vector<FundInfoListCell> rows;
};
