#pragma once
#include "2d/Node.h"
#include "Control/Net/UserResultInfoStruct.h"

// The sign-in window (least form: the two award calls).
class SignInLayer : public eng::Node {
public:
    static SignInLayer* create() { return eng::createAutoreleased<SignInLayer>(); }
    // Reads the sign-in information (Msg::SignInInfo), into a new window or one already open.
    virtual void onDataReceiver(int type) { (void)type; }
    bool init() override { return eng::Node::init(); }

    virtual void onSignSuccess(UserResultInfoStruct&) {}
    virtual void onSignSupplySuccess(UserResultInfoStruct&) {}
};
