#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include "2d/Label.h"
#include "2d/Node.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQUiKit.h"
#include "renderer/Texture2D.h"
#include "ui/Layout.h"

// Small builders every window uses: labels in design sizes and the one font, sprites that never
// come back null, rows of long texts, and formatted texts of the text table.
namespace UiBuild {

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

// A rules text for one or two labels: a long text (more than 100 lines of 21 bytes) is cut at the
// character boundary at or before its middle byte, else it stays whole (the second part empty).
inline std::pair<std::string, std::string> splitLongText(const std::string& t) {
    if (t.size() / 21 + 1 <= 100) return {t, ""};
    size_t mid = t.size() / 2;
    while (mid > 0 && (static_cast<unsigned char>(t[mid]) & 0xC0) == 0x80) --mid;
    return {t.substr(0, mid), t.substr(mid)};
}

// A row holding the text in one label, or a long text in two stacked ones, wrapped at the width.
inline eng::ui::Layout* textRow(const std::string& text, float designSize, const eng::Color3B& colour,
                                float designWidth) {
    std::pair<std::string, std::string> parts = splitLongText(text);
    auto make = [&](const std::string& t) {
        eng::Label* l = label(t, designSize, colour);
        l->setMaxLineWidth(D(designWidth));
        l->setAlignment(eng::TextHAlignment::LEFT);
        return l;
    };
    eng::Label* first = make(parts.first);
    eng::Label* second = parts.second.empty() ? nullptr : make(parts.second);
    float w = first->getContentSize().width, h1 = first->getContentSize().height;
    float h2 = second ? second->getContentSize().height : 0;
    if (second) w = std::max(w, second->getContentSize().width);
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setContentSize(eng::Size(w, h1 + h2));
    first->setPosition(w / 2, h2 + h1 / 2);
    row->addChild(first);
    if (second) {
        second->setPosition(w / 2, h2 / 2);
        row->addChild(second);
    }
    return row;
}

// The design width of a strip of cells narrowed to the cells it holds: 260 for one, 588 for two,
// `three` for three, `more` beyond that (the strip scrolls) and `none` when it holds none.
inline float widthByCount(long long count, float three, float more, float none) {
    if (count < 1) return none;
    if (count == 1) return 260;
    if (count == 2) return 588;
    return count == 3 ? three : more;
}

}  // namespace UiBuild
