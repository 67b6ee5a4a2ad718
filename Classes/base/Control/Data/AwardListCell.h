#pragma once
#include <string>

// One reward entry of a server list: an item with its count, or a bag the player can ask about.
struct AwardListCell {
    int count = 0;
    std::string text;
    std::string picture;
    std::string name;
    int kind = 0;  // 1 an item; any other value a bag
    int itemId = 0;
};
