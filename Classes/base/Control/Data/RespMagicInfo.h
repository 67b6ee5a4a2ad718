#pragma once
#include <vector>
#include "Control/Data/PropCanSaleListStruct.h"

// The props the player can sell, with the two amounts of the list's header: the second is the
// gold that selling everything pays.
struct RespMagicInfo {
    int titleAmount = 0;
    int saleGold = 0;
    std::vector<PropCanSaleListStruct> items;
};
