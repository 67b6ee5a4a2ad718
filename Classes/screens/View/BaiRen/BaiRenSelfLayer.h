#pragma once
#include "2d/Layer.h"

namespace eng {
class MenuItem;
class Sprite;
}  // namespace eng

// On the bar, a "btn_bg_green" button whose press does nothing yet, its anchor at the point.
eng::MenuItem* addIdleBarButton(eng::Node* bar, const eng::Vec2& anchor, const eng::Vec2& point);

// A bar along the bottom of the screen with one button that does nothing yet. It holds back no
// touches of its own.
class BaiRenSelfLayer : public eng::Layer {
public:
    static BaiRenSelfLayer* create();
    bool init() override;

    eng::Sprite* getBar() const { return m_bar; }
    eng::MenuItem* getButton() const { return m_button; }

private:
    eng::Sprite* m_bar = nullptr;
    eng::MenuItem* m_button = nullptr;
};
