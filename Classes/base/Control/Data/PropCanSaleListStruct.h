#pragma once
#include <string>

// One item of a sale or award list: the item, how many, its texts and its picture id.
struct PropCanSaleListStruct {
    int itemId = 0;
    int count = 0;
    std::string name;
    std::string text;
    int value = 0;
    std::string text2;
    bool flag = false;
    int value2 = 0;
    bool flag2 = false;
    std::string pictureId;
};
