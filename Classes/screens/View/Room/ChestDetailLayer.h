#pragma once
#include "BaseCore/ZQFrameBase.h"

namespace eng {
namespace ui {
class Widget;
}
}  // namespace eng

// The static explanation of the three chest kinds.
class ChestDetailLayer : public ZQFrameBase {
public:
    static ChestDetailLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    eng::ui::Widget* onCreateItemView(int kind);
};
