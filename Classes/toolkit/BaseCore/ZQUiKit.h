#pragma once
#include <string>
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"

// What nearly every window writes: lengths, points and sizes of the 1920x1080 design, texts of the
// text table by key and section, and the one font of the labels.
inline constexpr const char* kFont = "res/Fonts/FounderSemiBold.ttf";

inline float D(float v) { return VisibleRect::getSinglePointByDesign(v); }
inline eng::Vec2 DP(float x, float y) { return VisibleRect::getVec2ByDesign(x, y); }
inline eng::Size DS(float w, float h) { return VisibleRect::getSizeByDesign(w, h); }
inline std::string zqText(const std::string& key, const std::string& section) {
    return ZQXMLManager::getInstance()->getZQStringFromXML(key, section);
}

// The texts of one section of the text table, for a window that reads many of them.
struct TextSection {
    const char* name;
    std::string operator()(const std::string& key) const { return zqText(key, name); }
    template <class... Args>
    std::string format(const std::string& key, const Args&... args) const {
        return ZQXMLManager::getInstance()->formatZQString(key, name, args...);
    }
};
