#pragma once
#include "2d/Sprite.h"
#include "base/Ref.h"

class BaiRenInfos;
namespace eng {
class Label;
}

// One player of the second no-seat list: nickname and gold text on the player's plate.
class ItemOther : public eng::Sprite {
public:
    static ItemOther* create(BaiRenInfos* record);
    bool init(BaiRenInfos* record);
    // Shows another player on the same plate; false for a missing record.
    bool initWithInfos(BaiRenInfos* record);

    BaiRenInfos* getUserInfos() const { return m_record.get(); }
    eng::Label* getNameLabel() const { return m_name; }
    eng::Label* getGoldLabel() const { return m_gold; }

private:
    eng::RefPtr<BaiRenInfos> m_record;
    eng::Label* m_name = nullptr;
    eng::Label* m_gold = nullptr;
};
