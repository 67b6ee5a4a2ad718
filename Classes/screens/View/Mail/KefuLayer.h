#pragma once
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQBTools/ZQProperty.h"

namespace eng {
class Label;
}
class ZQTouchSprite;

// The customer-service window of the settings window: the player's number, the client version and
// the service contacts, one centred line each.
class KefuLayer : public ZQFrameBase {
public:
    // The call button's tag, and the number it dials when none is configured (the one the window shows).
    static constexpr int kCallTag = 400;
    static constexpr const char* kDefaultPhone = "4000000000";

    static KefuLayer* create();
    ~KefuLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void close(eng::Ref* sender) override;

    ZQ_PROPERTY(ZQTouchSprite*, mUpdate)
    ZQ_PROPERTY(eng::Label*, mUpdateTxt)
    ZQ_PROPERTY(ZQTouchSprite*, mLingqu)
    ZQ_PROPERTY(eng::Label*, mLingquTxt)

    void createView();
    // A call button's press dials the service number; the window builds none, so nothing is dialled from it.
    void onTouchSpritePree(eng::Ref* sender);
};
