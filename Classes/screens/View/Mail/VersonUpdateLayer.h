#pragma once
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQBTools/ZQProperty.h"

namespace eng {
class Label;
}
class ZQTouchSprite;

// The version-update notice: the current and the new version, an update button and a disabled
// claim button. It downloads nothing and its buttons do nothing.
class VersonUpdateLayer : public ZQFrameBase {
public:
    static VersonUpdateLayer* create();
    ~VersonUpdateLayer() override;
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
    void onTouchSpritePree(eng::Ref* sender);
};
