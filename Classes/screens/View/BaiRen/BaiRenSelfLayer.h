#pragma once
#include <string>
#include "2d/Layer.h"

namespace eng {
class MenuItem;
class Sprite;
}  // namespace eng

// A bar along the bottom of the screen with one button that does nothing yet. It holds back no
// touches of its own.
class BaiRenSelfLayer : public eng::Layer {
public:
    static BaiRenSelfLayer* create();
    bool init() override;

    eng::Sprite* getBar() const { return m_bar; }
    eng::MenuItem* getButton() const { return m_button; }

protected:
    // The bar's picture with its anchor at the point, and the button on it.
    bool initBar(const std::string& picture, const eng::Vec2& anchor, const eng::Vec2& point);
    void addButton(const eng::Vec2& anchor, const eng::Vec2& point);

    eng::Sprite* m_bar = nullptr;
    eng::MenuItem* m_button = nullptr;
};
