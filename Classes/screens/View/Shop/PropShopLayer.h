#pragma once
#include "2d/Node.h"

// The prop shop (least form: the readers the lobby hands its replies to).
class PropShopLayer : public eng::Node {
public:
    static PropShopLayer* create(int store) {
        (void)store;
        PropShopLayer* layer = eng::createAutoreleased<PropShopLayer>();
        if (layer) layer->setName("PropShopLayer");
        return layer;
    }
    bool init() override { return eng::Node::init(); }

    virtual void onDataReceiver() {}
    virtual void onCanSaleListReceiver() {}
    virtual void reflashChangRecv() {}
    virtual void reflashUsedRecv() {}
};
