#pragma once
#include <string>
#include "2d/LayerColor.h"
#include "Control/Data/BaiRenInfos.h"

// The jackpot's information: how it opens with its payout ratio, and the last winner. Modal; only
// its close button closes it.
class BaiRenAwardPoolTipLayer : public eng::LayerColor {
public:
    static BaiRenAwardPoolTipLayer* create(_openAwardConfig config, BaiRenInfos* winner);
    bool init(const _openAwardConfig& config, BaiRenInfos* winner);
    // The payout ratio from hundredths of a percent.
    static std::string getBaifenbi(int value);
    void onCloseBtnClick(eng::Ref* sender);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
};
