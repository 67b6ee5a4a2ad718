#pragma once
#include <string>
#include "2d/Node.h"

// The relief-grant pop-up (least form: keeps what it was made with).
class BrokeHelpLayer : public eng::Node {
public:
    static BrokeHelpLayer* create(int first, int second, const std::string& rewards);
    bool init() override { return eng::Node::init(); }
    int first = 0, second = 0;
    std::string rewards;
};
