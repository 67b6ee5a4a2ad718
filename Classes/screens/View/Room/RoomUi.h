#pragma once
#include <string>
#include "2d/Label.h"
#include "2d/Node.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQUiKit.h"
#include "renderer/Texture2D.h"

// Small builders shared by the room, match and private-room windows: the one font, labels in
// design sizes, sheet sprites that never come back null, and text-table look-ups.
namespace RoomUi {

constexpr const char* kSection = "RoomListLayer";

template <class... Args>
std::string fmt(const std::string& key, const std::string& section, const Args&... args) {
    return ZQXMLManager::getInstance()->formatZQString(key, section, args...);
}

// A TTF label of a design size and colour, anchored at its centre; never null.
inline eng::Label* label(const std::string& text, float designSize, const eng::Color3B& colour,
                         const eng::Size& box = eng::Size::ZERO) {
    eng::Label* l = eng::Label::createWithTTF(text, kFont, D(designSize), box);
    if (!l) l = eng::Label::create();
    l->setTextColor(eng::Color4B(colour.r, colour.g, colour.b, 255));
    l->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    return l;
}

// A label in the system font (nicknames).
inline eng::Label* systemLabel(const std::string& text, float designSize, const eng::Color3B& colour) {
    eng::Label* l = eng::Label::createWithSystemFont(text, "", D(designSize));
    if (!l) l = eng::Label::create();
    l->setTextColor(eng::Color4B(colour.r, colour.g, colour.b, 255));
    return l;
}

// A sprite of a sheet frame; an empty sprite when the frame is missing.
inline eng::Sprite* frame(const std::string& name) {
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(name);
    return s ? s : eng::Sprite::create();
}

// A sprite of a picture file; an empty sprite when the file is missing.
inline eng::Sprite* picture(const std::string& file) {
    eng::Sprite* s = eng::Sprite::create(file);
    return s ? s : eng::Sprite::create();
}

// Gives a window background another picture at that picture's own size.
inline void repicture(eng::Sprite* bg, const std::string& file) {
    if (!bg) return;
    bg->setTexture(file);
    if (eng::Texture2D* t = bg->getTexture()) bg->setTextureRect(eng::Rect(eng::Vec2::ZERO, t->getContentSize()));
}

// Centres a child label on a button-like parent at half its width and 55 % of its height.
inline void putOnButton(eng::Node* button, eng::Node* child, int z = 1) {
    const eng::Size& s = button->getContentSize();
    child->setPosition(s.width * 0.5f, s.height * 0.55f);
    button->addChild(child, z);
}

}  // namespace RoomUi
