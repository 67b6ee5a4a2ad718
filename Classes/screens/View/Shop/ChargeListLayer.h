#pragma once
#include <vector>
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/ChargeMenuData.h"

// The purchase history: one line per purchase, its two texts around the amount in yuan.
class ChargeListLayer : public ZQFrameBase {
public:
    static ChargeListLayer* create(const std::vector<chargeListDataNew>& rows);
    virtual bool init(const std::vector<chargeListDataNew>& rows);
    // Lets go of the pictures init loaded, however the window goes.
    void onExit() override;
    // "%s  成功购买%d元%s": the amount in whole yuan, the fraction dropped.
    static std::string lineText(const chargeListDataNew& row);
};
