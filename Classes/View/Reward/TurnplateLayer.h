#pragma once
#include <string>
#include "2d/Node.h"

// The prize wheel (least form: its readers and the balance the lobby refreshes).
class TurnplateLayer : public eng::Node {
public:
    static TurnplateLayer* create(int kind) {
        (void)kind;
        return eng::createAutoreleased<TurnplateLayer>();
    }
    bool init() override { return eng::Node::init(); }

    virtual void parseTurnplateResult() {}
    virtual void parseTurnplate() {}
    virtual void parseTurnplateOldList() {}
    virtual void setGoLdNum(std::string gold) { (void)gold; }
};
