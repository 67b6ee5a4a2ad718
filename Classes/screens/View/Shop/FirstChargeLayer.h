#pragma once
#include "2d/Node.h"

// The first-purchase offer (least form: its reader of the charge menu).
class FirstChargeLayer : public eng::Node {
public:
    static FirstChargeLayer* create() { return eng::createAutoreleased<FirstChargeLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual void parseChargeMenu() {}
};
