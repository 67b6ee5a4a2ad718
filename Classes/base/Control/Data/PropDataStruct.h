#pragma once
#include <string>

// One prop or table scene of a store list, copied by value; the item pop-ups show its name,
// description and picture id. Fields a reader does not fill stay zero or empty.
struct PropDataStruct {
    int listIndex = 0;  // position in its list, set by the reader
    int extraNumber1 = 0;
    int propId = 0;
    int price = 0;      // in the currency of moneyType
    int moneyType = 0;  // 1 diamonds, any other value gold
    int onSale = 0;     // props: 0 sold out
    std::string propName;
    std::string description;
    std::string extraText1;
    int propCount = 0;  // pieces of one offer
    int extraNumber2 = 0;
    std::string extraText2;
    int owned = 0;       // scenes: nonzero when the player owns it
    std::string propPic;  // picture id
    int extraNumber3 = 0;
    int unlockStep = 0;  // scenes: the official step needed to buy it (0 none)
    int inUse = 0;       // scenes: 1 for the scene in use
};
