#pragma once
#include <string>
#include <vector>
#include "Control/Data/PropDataStruct.h"

// One prop store's list as the server sends it: the store (1006 props, 1007 table scenes), its
// refresh-time text and its records in order, each with its list index.
struct StoreMagicList {
    int storeId = 0;
    std::string refreshTime;
    std::vector<PropDataStruct> items;
};
