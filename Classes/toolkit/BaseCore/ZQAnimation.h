#pragma once
#include <string>

namespace eng {
class Animation;
class Sprite;
}  // namespace eng

// Frame animations straight from a sheet "res/Images/Animation/<name>.plist" whose frames are
// named "<name>_<n>.png" from 1 on; nothing is put into the animation cache.
class ZQAnimation {
public:
    static ZQAnimation* getInstance();
    // Drops the instance; the next getInstance() makes a fresh one.
    static void destroyInstance();
    ZQAnimation* init();

    // Loads the sheet and returns a new animation of frames 1..count, `delay` seconds a frame,
    // played once. The last argument is not used.
    eng::Animation* animationUnCache(const std::string& name, int count, float delay, int unused);
    // The node that runs the animation: a sprite of the first frame.
    eng::Sprite* createAnimationSprite(const std::string& name);
    // Drops the sheet's frames, then every texture no longer used.
    void removeAnimationCache(const std::string& name);
    // Not built by name; always null.
    eng::Animation* createAnimationByName(const std::string& name, float delay);

    static std::string sheetFile(const std::string& name);
    static std::string frameName(const std::string& name, int index);

private:
    ZQAnimation() = default;
};
