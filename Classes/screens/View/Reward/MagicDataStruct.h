#pragma once
#include <string>

// One award item, copied freely.
struct MagicDataStruct {
    std::string MagicName;
    int ShowType = 0;
    int MagicID = 0;
    int MagicCount = 0;
    int MagicFID = 0;
    std::string MagicPic;
    std::string MagicDesc;
};
