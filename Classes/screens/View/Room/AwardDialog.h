#pragma once
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/PropCanSaleListStruct.h"

namespace eng {
class Label;
namespace ui {
class ListView;
class Widget;
}  // namespace ui
}  // namespace eng

// The items of an opened chest, five tiles a row.
class AwardDialog : public ZQFrameBase {
public:
    static AwardDialog* create(const std::vector<PropCanSaleListStruct>& items);
    using ZQFrameBase::init;
    virtual bool init(const std::vector<PropCanSaleListStruct>& items);
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override { return ZQFrameBase::onTouchBegan(touch, event); }
    virtual void onBatchSaleReq() {}
    ZQ_PROPERTY_P(eng::ui::ListView*, ListView)

public:
    void createView();
    void reflashListView();
    int calcCellCount() const;
    eng::ui::Widget* createCell();
    void TouchSpriteBtnEvent(eng::Ref* sender);

    // The count box of an item count: its design width and x in the tile.
    static void countBox(int count, float& width, float& x);

private:
    std::vector<PropCanSaleListStruct> m_items;
    eng::Label* m_title = nullptr;
    size_t m_next = 0;
};
