#pragma once
#include <string>

// One head picture, head frame or figure of the icon list, a value record copied into the head
// shop and the two choosers.
struct HeadShopStruct {
    int ShopID = 0;
    int ItemID = 0;
    int Price = 0;
    int PriceType = 0;  // 1 diamonds, 2 gold
    std::string ItemName;
    std::string ItemDesc;
    std::string Extra;
    int ExtraNum = 0;
    int Owned = 0;
    int ListKind = 0;  // 1 heads, 2 frames, 3 figures
    std::string PicID;
    std::string Unused;
    int UnlockOfficeLevel = 0;
    int UnlockLevel = 0;
};
