#pragma once
#include "2d/Node.h"

// The activity centre (least form: its readers of the activity replies).
class ActivityLayer : public eng::Node {
public:
    static ActivityLayer* create() { return eng::createAutoreleased<ActivityLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual void parseActivityList() {}
    virtual void parseActivityDetail() {}
    virtual void parseActivityResult() {}
};
