#pragma once
#include "2d/Node.h"

// The table-side official-rank task panel (least form: the pending award call).
class OfficeTaskLayer : public eng::Node {
public:
    static OfficeTaskLayer* create() { return eng::createAutoreleased<OfficeTaskLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual void showOffAward() {}
    // Run when the panel's own award animation has ended: the table reveals its award window.
    virtual void showGameAward();
};
