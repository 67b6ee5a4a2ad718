#pragma once
#include "2d/Node.h"

// The quick-purchase gift window (least form: its reader of the charge menu).
class GameFastChargeLayer : public eng::Node {
public:
    static GameFastChargeLayer* create() { return eng::createAutoreleased<GameFastChargeLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual void parseChargeMenu() {}
};
