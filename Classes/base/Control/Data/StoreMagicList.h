#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/PropDataStruct.h"

// One prop store's list as the server sends it: the store (1006 props, 1007 table scenes), its
// refresh-time text and its records in order, each with its list index.
struct StoreMagicList {
    int storeId = 0;
    std::string refreshTime;
    std::vector<PropDataStruct> items;

    // The record's parallel lists of store entry ids and item counts, one entry per item; the
    // store's reader keeps each item whole in `items` instead and leaves them empty.
    ZQ_PROPERTY(std::vector<int>, StoreMagicID)
    ZQ_PROPERTY(std::vector<int>, magicCount)
};
