#pragma once
#include <string>
#include <vector>
#include "Control/Data/PropDataStruct.h"

// One prop store's list as the server sends it: the store (1006 props, 1007 table scenes), its
// refresh-time text and its records in order, each with its list index.
//
// The prop records beside it (MagicStoreReq, BuyMagicReq) declared this answer under this name as
// parallel lists, one entry per item, which nothing read. The store's reader keeps the name for the
// list it fills, each item whole; those lists (StoreMagicID, magicCount and the rest) are left out.
struct StoreMagicList {
    int storeId = 0;
    std::string refreshTime;
    std::vector<PropDataStruct> items;
};
