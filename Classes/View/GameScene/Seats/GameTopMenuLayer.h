#pragma once
#include "2d/Node.h"

// The top bar of the card table (least form: removing the perspective-prop offer).
class GameTopMenuLayer : public eng::Node {
public:
    static GameTopMenuLayer* create() { return eng::createAutoreleased<GameTopMenuLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual void delectSprietUse() {}
};
