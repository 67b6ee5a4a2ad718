#pragma once
#include "2d/Layer.h"

namespace eng {
class MenuItem;
class Sprite;
}  // namespace eng

// The banker's bar along the top of the screen with one button at its right end that does nothing
// yet. It holds back no touches of its own.
class BaiRenZhuanLayer : public eng::Layer {
public:
    static BaiRenZhuanLayer* create();
    bool init() override;

    eng::Sprite* getBar() const { return m_bar; }
    eng::MenuItem* getButton() const { return m_button; }

private:
    eng::Sprite* m_bar = nullptr;
    eng::MenuItem* m_button = nullptr;
};
