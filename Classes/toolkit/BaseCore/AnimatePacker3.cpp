/*
 * Turns an XML description into cached animations in three steps: parse it into the two working
 * lists, load the listed sheets, then build each animation from frames looked up by name. Later,
 * getAnimate needs only the animation cache. Loading must therefore come before the first request
 * for a name.
 */
#include "BaseCore/AnimatePacker3.h"
#include <cstdlib>
#include <tinyxml2.h>
#include "2d/Animate.h"
#include "2d/Animation.h"
#include "2d/AnimationCache.h"
#include "2d/SpriteFrameCache.h"
#include "base/Console.h"
#include "platform/FileUtils.h"

namespace {

// A missing element and an element without text both give an empty string, so callers need no null
// checks.
std::string textOf(const tinyxml2::XMLElement* e) {
    const char* t = e ? e->GetText() : nullptr;
    return t ? t : "";
}

}  // namespace

void AnimatePacker3::loadAnimations(const char* path) {
    const std::string file(path ? path : "");
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string data = file.empty() ? std::string() : files->getStringFromFile(file);
    // An empty path and an unreadable or empty file end here without a log line.
    if (data.empty()) return;

    tinyxml2::XMLDocument doc;
    if (doc.Parse(data.c_str(), data.size()) != tinyxml2::XML_SUCCESS) {
        eng::log("AnimatePacker3: %s is not readable XML (%s)", file.c_str(), doc.ErrorName());
        return;
    }
    tinyxml2::XMLElement* root = doc.RootElement();
    if (!root) return;

    if (tinyxml2::XMLElement* sheets = root->FirstChildElement()) {
        for (tinyxml2::XMLElement* s = sheets->FirstChildElement(); s; s = s->NextSiblingElement())
            m_sheets.push_back(textOf(s));
    }
    tinyxml2::XMLElement* animations = root->FirstChildElement("animations");
    tinyxml2::XMLElement* first = animations ? animations->FirstChildElement("animation") : nullptr;
    for (tinyxml2::XMLElement* a = first; a; a = a->NextSiblingElement()) {
        LTAnimate anim;
        anim.name = textOf(a->FirstChildElement("name"));
        // A missing or non-numeric delay becomes 0.
        anim.delay = float(std::atof(textOf(a->FirstChildElement("delay")).c_str()));
        for (tinyxml2::XMLElement* f = a->FirstChildElement("spriteFrame"); f; f = f->NextSiblingElement())
            anim.spriteFrames.push_back(textOf(f));
        m_animations.push_back(std::move(anim));
    }

    // The sheets must be in the cache before the next loop looks up their frames by name.
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    for (const std::string& sheet : m_sheets)
        frames->addSpriteFramesWithFile(files->fullPathFromRelativeFile(sheet, file));

    for (const LTAnimate& anim : m_animations) {
        // Frames missing from the sheets follow the placeholder policy: stand-ins keep the
        // timing, or the frame is skipped; an animation left without frames is not cached.
        eng::Animation* animation = eng::Animation::create();
        for (const std::string& name : anim.spriteFrames) {
            if (eng::SpriteFrame* frame = frames->getSpriteFrameOrPlaceholder(name)) animation->addSpriteFrame(frame);
        }
        // Only an animation whose listed frames all failed is dropped; one that lists no frames at
        // all is still cached.
        if (animation->getFrameCount() == 0 && !anim.spriteFrames.empty()) {
            eng::log("AnimatePacker3: animation %s has no frames, not cached", anim.name.c_str());
            continue;
        }
        // With a delay of 0.1, eight frames play for 0.8 seconds, once.
        animation->setDelayPerUnit(anim.delay);
        animation->setLoops(1);
        eng::AnimationCache::getInstance()->addAnimation(animation, anim.name);
    }

    // The lists are members, so without this the next call would process these sheets and
    // animations again. The early returns above happen before anything is added.
    m_sheets.clear();
    m_animations.clear();
}

eng::Animate* AnimatePacker3::getAnimate(const char* name) {
    eng::Animation* animation = eng::AnimationCache::getInstance()->getAnimation(name ? name : "");
    return animation ? eng::Animate::create(animation) : nullptr;
}
