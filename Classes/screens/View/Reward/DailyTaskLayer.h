#pragma once
#include "2d/Node.h"

// The daily-task window (least form: its reader of the task list).
class DailyTaskLayer : public eng::Node {
public:
    static DailyTaskLayer* create() { return eng::createAutoreleased<DailyTaskLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual void parseDailyTaskList() {}
};
