#pragma once
#include "2d/Node.h"
#include "Control/Net/UserResultInfoStruct.h"

// The older official-rank window (least form: the salary award frame).
class OfficeLayer : public eng::Node {
public:
    static OfficeLayer* create() { return eng::createAutoreleased<OfficeLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual void showAwardFrameNew(UserResultInfoStruct&) {}
};
