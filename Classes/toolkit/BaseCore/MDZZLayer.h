#pragma once
#include "2d/LayerColor.h"

// The reconnect tip: a half-transparent dark layer with the "bad_signal_tip" toast, taking every
// touch while shown. GlobalView::showNetReconnectTipView adds it and closeNetReconnectTipView
// removes it.
class MDZZLayer : public eng::LayerColor {
public:
    MDZZLayer();
    ~MDZZLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    virtual void setBackKeyEnabled(bool) {}
};
