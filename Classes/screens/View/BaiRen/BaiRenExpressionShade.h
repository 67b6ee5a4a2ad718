#pragma once
#include "2d/Layer.h"

// Under a panel, holds back the touches that fall on the panel so the table below does not take
// them; touches elsewhere pass on.
class BaiRenExpressionShade : public eng::Layer {
public:
    static BaiRenExpressionShade* create(eng::Node* panel);
    bool init(eng::Node* panel);
    void onEnter() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

private:
    // The panel beside the shade under one parent; it goes with that parent.
    eng::Node* m_panel = nullptr;
};
