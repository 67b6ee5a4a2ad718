#pragma once
#include <string>

// One item the player can sell, or one award of a room chest: the item, how many pieces, and its
// picture id; the other fields travel with it and are kept as they come.
struct PropCanSaleListStruct {
    int itemId = 0;
    int itemCount = 0;
    std::string extraText1;
    std::string extraText2;
    int extraNumber1 = 0;
    std::string extraText3;
    int extraFlag1 = 0;
    int extraNumber2 = 0;
    int extraFlag2 = 0;
    std::string itemPic;
};
