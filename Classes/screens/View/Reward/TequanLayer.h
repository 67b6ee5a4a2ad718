#pragma once
#include "2d/Node.h"

// The privilege-card window (least form: its reader of the charge menu).
class TequanLayer : public eng::Node {
public:
    static TequanLayer* create(int kind) {
        (void)kind;
        return eng::createAutoreleased<TequanLayer>();
    }
    bool init() override { return eng::Node::init(); }

    virtual void parseChargeMenu() {}
};
