/*
 * Keeps one shared table of animations by name and fills it from property lists. A file is
 * resolved to a full path and read into a dictionary, whose sprite sheets are loaded before its
 * animations are parsed, since the parsers look frames up by name in SpriteFrameCache. Either
 * parser builds an Animation per entry and stores it through addAnimation, which takes a reference
 * and replaces an earlier animation of the same name.
 */
#include "2d/AnimationCache.h"
#include <algorithm>
#include "2d/Animation.h"
#include "2d/Placeholders.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "base/Console.h"
#include "platform/FileUtils.h"

namespace eng {

namespace {

AnimationCache* g_animationCache = nullptr;

// Returns a pointer into the map, or null when the key is absent, so callers can keep their
// defaults. The result is valid only while that map lives and keeps the entry.
const Value* find(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

AnimationCache* AnimationCache::getInstance() {
    if (!g_animationCache) g_animationCache = new AnimationCache();
    return g_animationCache;
}

// Deleting the cache releases its animations. A later getInstance starts again with an empty one.
void AnimationCache::destroyInstance() {
    delete g_animationCache;
    g_animationCache = nullptr;
}

AnimationCache::~AnimationCache() {
    for (auto& kv : m_animations) kv.second->release();
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) return;
    // The new reference is taken before the old one is dropped, so adding the same animation again
    // under its name cannot destroy it.
    animation->retain();
    auto it = m_animations.find(name);
    if (it != m_animations.end()) {
        it->second->release();
        it->second = animation;
    } else {
        m_animations.emplace(name, animation);
    }
}

void AnimationCache::removeAnimation(const std::string& name) {
    auto it = m_animations.find(name);
    if (it == m_animations.end()) return;
    Animation* a = it->second;
    // The entry goes before the release, so the table never holds a pointer to an animation that
    // may just have been destroyed.
    m_animations.erase(it);
    a->release();
}

// Returns null for an unknown name. No reference is added for the caller, so one who needs the
// animation after it is removed or replaced must retain it.
Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = m_animations.find(name);
    return it == m_animations.end() ? nullptr : it->second;
}

void AnimationCache::addAnimationsWithFile(const std::string& plist) {
    FileUtils* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(plist);
    if (full.empty()) {
        Placeholders::reportMissing("animation list", plist);
        return;
    }
    // The full path is passed on so that sprite sheets can be looked for next to this list.
    addAnimationsWithDictionary(fu->getValueMapFromFile(full), full);
}

void AnimationCache::addAnimationsWithDictionary(const ValueMap& dictionary, const std::string& plist) {
    const Value* animations = find(dictionary, "animations");
    if (!animations || animations->getType() != Value::Type::MAP) {
        eng::log("AnimationCache: no \"animations\" in \"%s\"", plist.c_str());
        return;
    }
    // A list without properties, or without a format entry there, is read as format 1.
    int format = 1;
    if (const Value* props = find(dictionary, "properties")) {
        const ValueMap& p = props->asValueMap();
        if (const Value* f = find(p, "format")) format = f->asInt();
        if (const Value* sheets = find(p, "spritesheets")) {
            FileUtils* fu = FileUtils::getInstance();
            for (const Value& sheet : sheets->asValueVector()) {
                std::string name = sheet.asString();
                if (name.empty()) continue;
                // A sheet beside the list is preferred; otherwise the plain name goes to
                // SpriteFrameCache. Without a list path there is nothing to be relative to, so the
                // plain name is used at once.
                std::string beside = plist.empty() ? "" : fu->fullPathFromRelativeFile(name, plist);
                SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                    !beside.empty() && fu->isFileExist(beside) ? beside : name);
            }
        }
    }
    if (format == 2)
        parseFormat2(animations->asValueMap());
    else if (format == 1 || format == 0)
        parseFormat1(animations->asValueMap());
    else
        eng::log("AnimationCache: unknown animation format %d in \"%s\"", format, plist.c_str());
}

void AnimationCache::parseFormat1(const ValueMap& animations) {
    for (const auto& kv : animations) {
        const ValueMap& a = kv.second.asValueMap();
        const Value* frames = find(a, "frames");
        float delay = 0;
        if (const Value* d = find(a, "delay")) delay = d->asFloat();
        std::vector<std::string> names;
        if (frames)
            for (const Value& v : frames->asValueVector()) names.push_back(v.asString());
        // Each name becomes a frame of one unit, so delay is the time per frame: 5 names at 0.2
        // give a 1 s cycle, played once.
        Animation* anim = Animation::createWithSpriteFrameNames(names, delay, 1);
        if (!anim) {
            eng::log("AnimationCache: animation \"%s\" has no frames", kv.first.c_str());
            continue;
        }
        addAnimation(anim, kv.first);
    }
}

void AnimationCache::parseFormat2(const ValueMap& animations) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    for (const auto& kv : animations) {
        const ValueMap& a = kv.second.asValueMap();
        float delayPerUnit = 0;
        unsigned loops = 1;
        bool restore = false;
        if (const Value* v = find(a, "delayPerUnit")) delayPerUnit = v->asFloat();
        // The limit is applied while the value is still signed. A loop count of -3 becomes 1,
        // where a direct cast to unsigned would give a huge number.
        if (const Value* v = find(a, "loops")) loops = unsigned(std::max(1, v->asInt()));
        if (const Value* v = find(a, "restoreOriginalFrame")) restore = v->asBool();
        Vector<AnimationFrame*> list;
        if (const Value* fv = find(a, "frames")) {
            for (const Value& entry : fv->asValueVector()) {
                const ValueMap& e = entry.asValueMap();
                const Value* name = find(e, "spriteframe");
                // An entry without a frame name, or whose lookup gives null, is dropped alone; the
                // rest of the animation is still built.
                if (!name) continue;
                SpriteFrame* sf = frames->getSpriteFrameOrPlaceholder(name->asString());
                if (!sf) continue;
                // Frames last one unit unless the entry says otherwise, and AnimationFrame::init
                // raises negative units to 0.
                float units = 1;
                if (const Value* u = find(e, "delayUnits")) units = u->asFloat();
                ValueMap info;
                if (const Value* n = find(e, "notification")) info = n->asValueMap();
                list.pushBack(AnimationFrame::create(sf, units, info));
            }
        }
        if (list.empty()) {
            eng::log("AnimationCache: animation \"%s\" has no frames", kv.first.c_str());
            continue;
        }
        Animation* anim = Animation::create(list, delayPerUnit, loops);
        // Animation::create has no parameter for this flag, so it is set afterwards.
        anim->setRestoreOriginalFrame(restore);
        addAnimation(anim, kv.first);
    }
}

}  // namespace eng
