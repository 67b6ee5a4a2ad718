#pragma once
#include "2d/Node.h"

// The charge centre (least form: its readers of the charge menu and the bean list).
class ChargeLayer : public eng::Node {
public:
    static ChargeLayer* create() { return eng::createAutoreleased<ChargeLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual void parseChargeMenuInfo() {}
    virtual void parseBankBeanList() {}
};
