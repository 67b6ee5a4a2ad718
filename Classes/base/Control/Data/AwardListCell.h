#pragma once
#include <string>

// One reward entry of a server list, copied freely. The honour list fills count, text and picture.
struct AwardListCell {
    int count = 0;
    std::string text;
    std::string picture;
    std::string name;
    int kind = 0;
    int itemId = 0;
};
