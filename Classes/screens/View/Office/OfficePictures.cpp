/*
 * Turns server texts and numbers into picture names, replacing unusable ones with a fallback.
 */
#include "View/Office/OfficePictures.h"
#include <algorithm>
#include <cctype>
#include <cstdio>
#include "2d/SpriteFrameCache.h"
#include "base/Console.h"
#include "platform/FileUtils.h"

namespace OfficePictures {

std::string named(const std::string& name, const char* pattern, const char* fallback) {
    // Refusing '/' and '.' keeps the name inside the pattern's folder. The unsigned char parameter
    // matters because isalnum is undefined for negative values.
    const bool plain = !name.empty() && name.size() < 64 && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
    const bool hasFallback = fallback && *fallback;
    if (!plain) return hasFallback ? fallback : "";
    char path[160];
    std::snprintf(path, sizeof path, pattern, name.c_str());
    if (!hasFallback || eng::FileUtils::getInstance()->isFileExist(path)) return path;
    return fallback;
}

std::string sheetFrame(const std::string& name, const char* fallback) {
    if (eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) return name;
    eng::log("office: no frame %s, showing %s", name.c_str(), fallback);
    return fallback;
}

std::string headFrame(int id) {
    // A negative id also passes as a plain name, since '-' is allowed; it takes the fallback when
    // no such file exists.
    return named(std::to_string(id), "res/Images/character/head/%s.png", "res/Images/character/head/2710.png");
}

}  // namespace OfficePictures
