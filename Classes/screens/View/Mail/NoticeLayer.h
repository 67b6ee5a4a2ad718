#pragma once
#include "2d/Node.h"

// The notices window (least form: its reader of the notice list and content).
class NoticeLayer : public eng::Node {
public:
    static NoticeLayer* create() { return eng::createAutoreleased<NoticeLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual void onDataReceiver(int type) { (void)type; }
};
