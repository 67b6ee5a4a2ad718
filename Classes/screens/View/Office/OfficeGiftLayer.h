#pragma once
#include <vector>
#include "2d/Node.h"
#include "View/Reward/MagicDataStruct.h"

// The office gift-pack window (least form: its readers of the gift list and the charge menu).
class OfficeGiftLayer : public eng::Node {
public:
    static OfficeGiftLayer* create() { return eng::createAutoreleased<OfficeGiftLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual void parseOfficeGiftListData() {}
    virtual void parseChargeMenu() {}
    // The contents of a gift pack, from the new-items message.
    virtual void showDetailDailog(std::vector<MagicDataStruct> items) { (void)items; }
};
