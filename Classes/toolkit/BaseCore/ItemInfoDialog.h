#pragma once
#include "2d/LayerColor.h"
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/PropDataStruct.h"

namespace eng {
class Sprite;
}

// The item detail popup: a card with the item's picture, name and description over a half-dark
// layer, closed by a tap that starts and ends outside the card. Loads the prop sheet while shown.
class ItemInfoDialog : public eng::LayerColor {
public:
    static ItemInfoDialog* create(PropDataStruct& item);

    ItemInfoDialog();
    ~ItemInfoDialog() override;
    using eng::LayerColor::init;
    virtual bool init(PropDataStruct& item);
    ZQ_PROPERTY_P(eng::Sprite*, Bg)

public:
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    const PropDataStruct& getItem() const { return m_item; }

    static constexpr const char* kPropSheet = "res/Images/Lobby/prop.plist";

private:
    PropDataStruct m_item;
    bool m_sheetLoaded = false;
};
