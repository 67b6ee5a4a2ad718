#pragma once
#include <string>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQUiKit.h"
#include "base/Console.h"
#include "ui/ListView.h"

// Pieces the table's own windows (award, win-streak box, pack details, charge menus) are built from.
namespace tablewindow {

// A sprite frame, or an empty sprite when the frame is missing so the layout around it holds.
inline eng::Sprite* frameOrEmpty(const char* frame) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) {
        eng::log("GameBasicScene: award frame %s missing", frame);
        sprite = eng::Sprite::create();
    }
    return sprite;
}

// A picture file, or an empty sprite when it is missing.
inline eng::Sprite* fileOrEmpty(const char* file) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    if (!sprite) {
        eng::log("GameBasicScene: award picture %s missing", file);
        sprite = eng::Sprite::create();
    }
    return sprite;
}

// A horizontal list of picture cells, centred on its position.
inline eng::ui::ListView* awardList(float margin, float width, float height) {
    eng::ui::ListView* list = eng::ui::ListView::create();
    list->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    list->setBackGroundImageScale9Enabled(true);
    list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    list->setItemsMargin(D(margin));
    list->setContentSize(DS(width, height));
    return list;
}

// A label of the table font in one colour.
inline eng::Label* boxLabel(const std::string& s, float size, const eng::Color4B& colour) {
    eng::Label* label = eng::Label::createWithTTF(s, kFont, D(size), eng::Size::ZERO, eng::TextHAlignment::LEFT,
                                                  eng::TextVAlignment::CENTER);
    if (label) label->setTextColor(colour);
    return label;
}

}  // namespace tablewindow
