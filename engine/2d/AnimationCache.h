#pragma once
#include <string>
#include <unordered_map>
#include "base/Value.h"

namespace eng {

class Animation;

// Named animations. Lookups are truthful. Animation lists are property lists with an
// "animations" dictionary: format 1 (each animation a "frames" list of frame names and a
// "delay"), or format 2 (under "properties": "format" 2 and "spritesheets" to load first; each
// animation a "frames" list of {"spriteframe", "delayUnits", "notification"} with "delayPerUnit",
// "loops" and "restoreOriginalFrame"). Missing frames follow the placeholder policy; an animation
// left without frames is not added.
class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();
    static void purgeSharedAnimationCache() { destroyInstance(); }

    void addAnimation(Animation* animation, const std::string& name);
    void removeAnimation(const std::string& name);
    Animation* getAnimation(const std::string& name) const;
    void addAnimationsWithDictionary(const ValueMap& dictionary, const std::string& plist);
    void addAnimationsWithFile(const std::string& plist);
    size_t getAnimationCount() const { return m_animations.size(); }

    ~AnimationCache();

private:
    AnimationCache() = default;
    void parseFormat1(const ValueMap& animations);
    void parseFormat2(const ValueMap& animations);

    std::unordered_map<std::string, Animation*> m_animations;  // retained
};

}  // namespace eng
