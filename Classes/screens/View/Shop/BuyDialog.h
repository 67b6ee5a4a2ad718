#pragma once
#include "2d/LayerColor.h"
#include "Control/Data/BuyMagicResp.h"
#include "Control/Data/PropDataStruct.h"

// One prop of the shop with its picture, pieces, description and price, bought with one press.
// The balance in the prop's currency is checked first; short of it the player is offered the
// quick-charge menu instead. Lives on the prop shop under tag 202 and takes every touch.
class BuyDialog : public eng::LayerColor {
public:
    static constexpr int kBuyTag = 200;
    static constexpr int kCloseTag = 201;

    // Null for a prop without an id.
    static BuyDialog* create(PropDataStruct& prop, int storeId);
    virtual bool init(PropDataStruct& prop, int storeId);

    // Reads a buy result from the frame being dispatched and answers it as below; a cut frame
    // changes nothing. The lobby reads the frame once itself, because the shop beneath and the
    // profile's head shop take the same result, and hands the dialog the record.
    virtual void onDataReceiver();
    // A purchase's answer: a toast, the shop told of a success, and the dialog closes.
    virtual void onDataReceiver(const BuyMagicResp& resp);
    void TouchSpriteBtnEvent(eng::Ref* sender);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    const PropDataStruct& getProp() const { return m_prop; }

private:
    void createView();

    PropDataStruct m_prop;
    int m_StoreId = 0;
};
