#pragma once
#include "2d/LayerColor.h"

// The request-wait indicator: a toast frame with a driving car and the "request_msg_tip" text. It
// takes every touch while shown; GlobalView adds and removes it.
class LoadingLayer : public eng::LayerColor {
public:
    LoadingLayer();
    ~LoadingLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    virtual void setBackKeyEnabled(bool) {}

    static constexpr const char* kLoadingSheet = "res/Images/loading.plist";
};
