#pragma once
#include <vector>
#include "Control/Data/PropCanSaleListStruct.h"

// The props the player can sell, with the two amounts of the list's header: the second is the
// gold that selling everything pays.
//
// The prop records beside it (ReqestMagicInfo) declared the answer listing the player's props under
// this name as parallel lists, which nothing read. The sale list, the one such answer a screen
// reads, keeps the name with its items whole.
struct RespMagicInfo {
    int titleAmount = 0;
    int saleGold = 0;
    std::vector<PropCanSaleListStruct> items;
};
