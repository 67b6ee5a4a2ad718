#pragma once
#include "2d/Node.h"

// The room chest (least form: its readers of the chest replies).
class RoomChestLayer : public eng::Node {
public:
    static RoomChestLayer* create() { return eng::createAutoreleased<RoomChestLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual void onOpenChestReciver() {}
    virtual void onDataReciver() {}
};
