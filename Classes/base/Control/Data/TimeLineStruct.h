#pragma once
#include <string>

// One named countdown of the player state.
struct TimeLineStruct {
    std::string name;         // the key it was registered under
    long long remaining = 0;  // seconds left; may go below 0
    long long spare = 0;
    bool flag = false;
};
