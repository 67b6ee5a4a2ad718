#pragma once
#include <string>

// One owned item: a backpack entry or one of the player's props.
struct BackpackDataStruct {
    int ListIndex = 0;   // place in the list reply it came from
    int MagicID = 0;     // the id sent with the item's use and sale requests
    int MagicCount = 0;  // how many the player owns
    std::string MagicName;
    std::string TimeOut;  // expiry text, empty without expiry
    int FID = 0;          // item kind
    int ComposeCount = 0;
    int MagicParam = 0;  // price of a table prop
    std::string MagicDesc;
    int SaleFlag = 0;
    int SalePrice = 0;
    std::string MagicPic;
    int NeedOfficeGrade = 0;  // required official grade of a table prop
    int NeedOfficeLevel = 0;  // its half-grade flag
    int CashFlag = 0;         // 1 diamonds, any other value gold
};
