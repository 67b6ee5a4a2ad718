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
