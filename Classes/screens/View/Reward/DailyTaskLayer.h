#pragma once
#include <vector>
#include "2d/Node.h"
#include "View/Reward/MagicDataStruct.h"

// The daily-task window (least form: its reader of the task list).
class DailyTaskLayer : public eng::Node {
public:
    static DailyTaskLayer* create() { return eng::createAutoreleased<DailyTaskLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual void parseDailyTaskList() {}
    virtual void showAwardFrame(std::vector<MagicDataStruct> items) { (void)items; }
};
