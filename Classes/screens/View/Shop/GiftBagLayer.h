#pragma once
#include "2d/Node.h"

// The gift-pack window (least form: its reader of the charge menu).
class GiftBagLayer : public eng::Node {
public:
    static GiftBagLayer* create() { return eng::createAutoreleased<GiftBagLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual void parseChargeMenu() {}
};
