#pragma once
#include "2d/Sprite.h"

class BaiRenInfos;
namespace eng {
class Label;
}

// One row of the banker candidate list: name and gold, in red for the banker with his mark.
class ItemBanker : public eng::Sprite {
public:
    static ItemBanker* create(BaiRenInfos* record);
    bool initWithInfos(BaiRenInfos* record);

    eng::Label* getNameLabel() const { return m_name; }
    eng::Label* getGoldLabel() const { return m_gold; }
    eng::Node* getBankerMark() const { return m_mark; }

private:
    eng::Label* m_name = nullptr;
    eng::Label* m_gold = nullptr;
    eng::Node* m_mark = nullptr;
};
