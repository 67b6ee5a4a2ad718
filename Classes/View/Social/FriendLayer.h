#pragma once
#include "2d/Node.h"

// The friends window (least form: the add-friend refresh).
class FriendLayer : public eng::Node {
public:
    static FriendLayer* create() { return eng::createAutoreleased<FriendLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual void onAddResultBack() {}
};
