#pragma once
#include <string>

// One kind of room chest and how many of it the player can open.
struct PlayBoxStruct {
    int kind = 0;  // 1 gold, 2 silver, 3 copper
    int flag = 0;
    std::string text;
    int count = 0;
};
