#pragma once
#include "View/BaiRen/BaiRenSelfLayer.h"

// The banker's bar along the top of the screen, its button at the bar's right end.
class BaiRenZhuanLayer : public BaiRenSelfLayer {
public:
    static BaiRenZhuanLayer* create();
    bool init() override;
};
