#pragma once
#include <string>
#include "2d/Node.h"

// The private-room window (least form: its readers of the private-room replies).
class InviteFightLayer : public eng::Node {
public:
    static InviteFightLayer* create() { return eng::createAutoreleased<InviteFightLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual void onDataReceiver(int type) { (void)type; }
    virtual void onRootDataReceiver(int type, int userId, int result, std::string reason, int reasonType) {
        (void)type;
        (void)userId;
        (void)result;
        (void)reason;
        (void)reasonType;
    }
};
