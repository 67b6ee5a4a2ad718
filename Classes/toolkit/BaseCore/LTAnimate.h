#pragma once
#include <string>
#include <vector>

// One animation of a description file: its cache name, seconds per frame and frame names.
struct LTAnimate {
    std::string name;
    float delay = 0;
    std::vector<std::string> spriteFrames;
};
