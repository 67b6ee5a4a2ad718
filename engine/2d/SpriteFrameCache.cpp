#include "2d/SpriteFrameCache.h"
#include <cstdlib>
#include "2d/Placeholders.h"
#include "2d/SpriteFrame.h"
#include "base/Console.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace eng {

namespace {

SpriteFrameCache* g_cache = nullptr;

// Numbers of a plist geometry text such as "{{1,2},{30,40}}" in order; missing ones are 0.
void parseNumbers(const std::string& text, float* out, int count) {
    for (int i = 0; i < count; ++i) out[i] = 0;
    const char* p = text.c_str();
    int n = 0;
    while (*p && n < count) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float v = std::strtof(p, &end);
            if (end == p) {
                ++p;
                continue;
            }
            out[n++] = v;
            p = end;
        } else {
            ++p;
        }
    }
}

Rect rectFromString(const std::string& s) {
    float v[4];
    parseNumbers(s, v, 4);
    return Rect(v[0], v[1], v[2], v[3]);
}

Vec2 pointFromString(const std::string& s) {
    float v[2];
    parseNumbers(s, v, 2);
    return Vec2(v[0], v[1]);
}

Size sizeFromString(const std::string& s) {
    float v[2];
    parseNumbers(s, v, 2);
    return Size(v[0], v[1]);
}

const Value* find(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

std::string withPngExtension(const std::string& plist) {
    size_t slash = plist.find_last_of('/');
    size_t dot = plist.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return plist + ".png";
    return plist.substr(0, dot) + ".png";
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!g_cache) g_cache = new SpriteFrameCache();
    return g_cache;
}

void SpriteFrameCache::destroyInstance() {
    delete g_cache;
    g_cache = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

std::string SpriteFrameCache::sheetKey(const std::string& plist) const {
    // A sheet added before keeps its key even if its file has gone since.
    auto known = m_sheetKeys.find(plist);
    if (known != m_sheetKeys.end()) return known->second;
    std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    return full.empty() ? plist : full;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { addSheet(plist, "", nullptr); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    addSheet(plist, textureFile.empty() ? withPngExtension(plist) : textureFile, nullptr);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    addSheet(plist, "", texture);
}

void SpriteFrameCache::addSheet(const std::string& plist, const std::string& textureFile, Texture2D* texture) {
    if (plist.empty()) return;
    std::string key = sheetKey(plist);
    m_sheetKeys[plist] = key;
    Sheet& sheet = m_sheets[key];
    ++sheet.count;
    if (sheet.loaded) return;
    FileUtils* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(plist);
    if (full.empty()) {
        // Nothing is registered, so frame lookups stay truthful; creators use placeholders.
        Placeholders::reportMissing("sprite sheet", plist);
        return;
    }
    ValueMap dict = fu->getValueMapFromFile(full);
    sheet.loaded = loadFrames(dict, full, textureFile, texture, sheet);
}

bool SpriteFrameCache::loadFrames(const ValueMap& dict, const std::string& plistPath, const std::string& textureFile,
                                  Texture2D* texture, Sheet& sheet) {
    const Value* framesValue = find(dict, "frames");
    if (!framesValue || framesValue->getType() != Value::Type::MAP || framesValue->asValueMap().empty()) {
        Placeholders::reportMissing("frames in sprite sheet", plistPath);
        return false;
    }
    if (!texture) {
        std::string file = textureFile;
        if (file.empty()) {
            const Value* meta = find(dict, "metadata");
            std::string named;
            if (meta) {
                const ValueMap& m = meta->asValueMap();
                if (const Value* v = find(m, "realTextureFileName")) named = v->asString();
                if (named.empty())
                    if (const Value* v = find(m, "textureFileName")) named = v->asString();
            }
            if (!named.empty()) {
                std::string beside = FileUtils::getInstance()->fullPathFromRelativeFile(named, plistPath);
                file = FileUtils::getInstance()->isFileExist(beside) ? beside : named;
            } else {
                file = withPngExtension(plistPath);
            }
        }
        // Applies the placeholder policy to a missing texture (and logs it once).
        texture = Director::getInstance()->getTextureCache()->addImage(file);
        if (!texture) return false;
    }

    for (const auto& kv : framesValue->asValueMap()) {
        const std::string& name = kv.first;
        const ValueMap& f = kv.second.asValueMap();
        Rect rect;
        Vec2 offset;
        Size original;
        bool rotated = false;
        std::vector<std::string> aliases;
        if (const Value* v = find(f, "frame")) {  // formats 1 and 2
            rect = rectFromString(v->asString());
            if (const Value* o = find(f, "offset")) offset = pointFromString(o->asString());
            if (const Value* s = find(f, "sourceSize")) original = sizeFromString(s->asString());
            if (const Value* r = find(f, "rotated")) rotated = r->asBool();
        } else if (const Value* v = find(f, "textureRect")) {  // format 3
            rect = rectFromString(v->asString());
            if (const Value* o = find(f, "spriteOffset")) offset = pointFromString(o->asString());
            if (const Value* s = find(f, "spriteSourceSize")) original = sizeFromString(s->asString());
            if (const Value* r = find(f, "textureRotated")) rotated = r->asBool();
            if (const Value* a = find(f, "aliases"))
                for (const Value& alias : a->asValueVector()) aliases.push_back(alias.asString());
        } else if (find(f, "x") || find(f, "width")) {  // format 0
            auto num = [&f](const char* key) {
                const Value* v = find(f, key);
                return v ? v->asFloat() : 0.f;
            };
            rect = Rect(num("x"), num("y"), num("width"), num("height"));
            offset = Vec2(num("offsetX"), num("offsetY"));
            original = Size(std::abs(num("originalWidth")), std::abs(num("originalHeight")));
        } else {
            eng::log("SpriteFrameCache: frame \"%s\" of \"%s\" has no geometry", name.c_str(), plistPath.c_str());
            continue;
        }
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
        frame->setName(name);
        putFrame(frame, name, &sheet);
        for (const auto& alias : aliases)
            if (!alias.empty()) putFrame(frame, alias, &sheet);
    }
    return !sheet.names.empty();
}

void SpriteFrameCache::putFrame(SpriteFrame* frame, const std::string& name, Sheet* owner) {
    frame->retain();
    auto it = m_frames.find(name);
    if (it != m_frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        m_frames.emplace(name, frame);
    }
    disown(name);
    if (owner) owner->names.insert(name);
}

void SpriteFrameCache::disown(const std::string& name) {
    for (auto& kv : m_sheets) {
        if (kv.second.names.erase(name) && kv.second.names.empty()) kv.second.loaded = false;
    }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    if (frame->getName().empty()) frame->setName(name);
    putFrame(frame, name, nullptr);
}

void SpriteFrameCache::eraseFrame(const std::string& name) {
    auto it = m_frames.find(name);
    if (it == m_frames.end()) return;
    SpriteFrame* frame = it->second;
    m_frames.erase(it);
    disown(name);
    frame->release();
}

void SpriteFrameCache::removeSpriteFrames() {
    std::unordered_map<std::string, SpriteFrame*> frames;
    frames.swap(m_frames);
    m_sheets.clear();
    m_sheetKeys.clear();
    for (auto& kv : frames) kv.second->release();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    std::vector<std::string> unused;
    for (auto& kv : m_frames)
        if (kv.second->getReferenceCount() == 1) unused.push_back(kv.first);
    for (auto& name : unused) eraseFrame(name);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { eraseFrame(name); }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = m_sheets.find(sheetKey(plist));
    if (it == m_sheets.end() || it->second.count <= 0) return;
    if (--it->second.count > 0) return;
    std::unordered_set<std::string> names;
    names.swap(it->second.names);
    m_sheets.erase(it);
    for (auto& name : names) eraseFrame(name);
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
    if (!texture) return;
    std::vector<std::string> names;
    for (auto& kv : m_frames)
        if (kv.second->getTexture() == texture) names.push_back(kv.first);
    for (auto& name : names) eraseFrame(name);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameOrPlaceholder(const std::string& name) {
    if (SpriteFrame* f = getSpriteFrameByName(name)) return f;
    if (name.empty()) return nullptr;
    Placeholders::reportMissing("sprite frame", name);
    return Placeholders::isEnabled() ? SpriteFrame::createPlaceholder(name) : nullptr;
}

}  // namespace eng
