#pragma once
#include <string>
#include "2d/Node.h"

// The VIP window (least form: the calls of the common events).
class VipLayer : public eng::Node {
public:
    static VipLayer* create() { return eng::createAutoreleased<VipLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual void refreshTopView(int, int, int, std::string) {}
    virtual void refreshBottomView(int, std::string, std::string) {}
    virtual void showHelpView(std::string, std::string) {}
};
