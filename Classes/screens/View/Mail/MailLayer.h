#pragma once
#include "2d/Node.h"
#include "Control/Net/UserResultInfoStruct.h"

// The mail window (least form: the award frame after a claim).
class MailLayer : public eng::Node {
public:
    static MailLayer* create() { return eng::createAutoreleased<MailLayer>(); }
    virtual void parseMailListData() {}
    virtual void createMailDetailFrame() {}
    bool init() override { return eng::Node::init(); }

    virtual void showAwardFrame(UserResultInfoStruct&) {}
};
