#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include "base/Value.h"

namespace eng {

class SpriteFrame;
class Texture2D;

// Named sprite frames, mostly from sheet property lists. Sheet loads are counted per sheet file:
// every add counts one and loads the frames when the sheet is not loaded, every remove counts one
// down and the sheet's frames go only when its count reaches 0. So one owner's unload never takes
// frames another owner still uses. Lookups are truthful: a name is there only when some sheet or
// caller registered it.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Texture: the sheet's "metadata" texture name beside the plist, else the plist name with ".png".
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Every frame; also forgets every sheet count.
    void removeSpriteFrames();
    // Frames that only the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrameByName(const std::string& name);
    // Counts the sheet down; its frames go when the count reaches 0. A sheet never added: nothing.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromTexture(Texture2D* texture);

    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The frame under the placeholder policy: the cached frame; for a missing name a placeholder
    // frame (placeholders on) or null (off). The missing name is logged once.
    SpriteFrame* getSpriteFrameOrPlaceholder(const std::string& name);

    ~SpriteFrameCache();

private:
    SpriteFrameCache() = default;
    struct Sheet {
        int count = 0;
        bool loaded = false;
        // Names whose cached frame this sheet registered; a name is in one sheet at most.
        std::unordered_set<std::string> names;
    };
    std::string sheetKey(const std::string& plist) const;
    void addSheet(const std::string& plist, const std::string& textureFile, Texture2D* texture);
    // Registers the frames of a loaded sheet dictionary; false when it has none.
    bool loadFrames(const ValueMap& dict, const std::string& plistPath, const std::string& textureFile,
                    Texture2D* texture, Sheet& sheet);
    void putFrame(SpriteFrame* frame, const std::string& name, Sheet* owner);
    void eraseFrame(const std::string& name);
    void disown(const std::string& name);

    std::unordered_map<std::string, SpriteFrame*> m_frames;    // retained
    std::unordered_map<std::string, Sheet> m_sheets;           // by full path (or name when missing)
    std::unordered_map<std::string, std::string> m_sheetKeys;  // name as added -> sheet key
};

}  // namespace eng
