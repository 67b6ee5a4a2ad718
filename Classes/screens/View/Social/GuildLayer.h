#pragma once
#include "2d/Node.h"

// The guild window (least form: found by tag only).
class GuildLayer : public eng::Node {
public:
    static GuildLayer* create() { return eng::createAutoreleased<GuildLayer>(); }
    bool init() override { return eng::Node::init(); }
};
