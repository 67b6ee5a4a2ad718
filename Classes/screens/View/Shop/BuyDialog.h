#pragma once
#include "2d/Node.h"

// The prop shop's buy dialog (least form: its reader of the buy result).
class BuyDialog : public eng::Node {
public:
    static BuyDialog* create() { return eng::createAutoreleased<BuyDialog>(); }
    bool init() override { return eng::Node::init(); }

    virtual void onDataReceiver() {}
};
