#pragma once
#include "2d/Node.h"

// The card counter panel (least form: the time-limited counter refresh).
class PockerRecordLayer : public eng::Node {
public:
    static PockerRecordLayer* create() { return eng::createAutoreleased<PockerRecordLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual void addTimeDickByRec() {}
};
