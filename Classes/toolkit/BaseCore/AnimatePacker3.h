#pragma once
#include <string>
#include <vector>
#include "BaseCore/LTAnimate.h"
#include "BaseCore/Singleton.h"

namespace eng {
class Animate;
}

// Loads XML animation descriptions: their sprite sheets go into the sprite-frame cache, their
// animations into the animation cache by name. Reached through Singleton<AnimatePacker3>.
//
// Description: the root's first child element lists the sheet property lists (relative to the
// description file); under "animations", every element from the first "animation" on is one
// animation with "name", "delay" (seconds per frame) and frame names from the first
// "spriteFrame" element on, whatever the names of the elements that follow.
class AnimatePacker3 {
public:
    void loadAnimations(const char* path);
    // A new animate action of the cached animation, or null when none is cached under the name.
    eng::Animate* getAnimate(const char* name);

private:
    // Working storage of loadAnimations, empty between calls.
    std::vector<std::string> m_sheets;
    std::vector<LTAnimate> m_animations;
};
