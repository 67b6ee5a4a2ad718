#pragma once
#include "2d/Node.h"

// The prop shop's sell-all dialog (least form: its reader of the sale result).
class SaleDialog : public eng::Node {
public:
    static SaleDialog* create() { return eng::createAutoreleased<SaleDialog>(); }
    bool init() override { return eng::Node::init(); }

    virtual void onBatchSaleReq() {}
};
