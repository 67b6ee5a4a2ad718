#pragma once
#include "2d/LayerColor.h"

// The table's guide: one picture over a clear layer that holds back every touch; the first touch
// takes it away.
class BaiRenGuide : public eng::LayerColor {
public:
    enum { kPictureTag = 1 };

    static BaiRenGuide* create();
    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
};
