#pragma once
#include <string>

// One award item, copied freely. The office pages give the fields other names, kept at each one;
// mind that their `useId` is `MagicID` and their `itemId` is `MagicFID`.
struct MagicDataStruct {
    std::string MagicName;  // the office pages call this `name`
    int ShowType = 0;       // the office pages call this `value1`
    int MagicID = 0;        // the office pages call this `useId`: the id the item-use requests name
    int MagicCount = 0;     // the office pages call this `count`
    int MagicFID = 0;       // the office pages call this `itemId`: the item kind
    std::string MagicPic;   // the office pages call this `picture`
    std::string MagicDesc;  // the office pages call this `desc`
};
