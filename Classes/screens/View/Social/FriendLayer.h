#pragma once
#include <string>
#include "2d/Node.h"

// The friends window (least form: the add-friend refresh).
class FriendLayer : public eng::Node {
public:
    static FriendLayer* create() { return eng::createAutoreleased<FriendLayer>(); }
    // Opened by the lobby when a friend list arrives and no friends window is shown.
    static FriendLayer* createWithOpenType(int openType) {
        (void)openType;
        return eng::createAutoreleased<FriendLayer>();
    }
    virtual void onDataReceiver(int type) { (void)type; }
    virtual void onRootMsgRecv(int type, int userId, int result, std::string reason, int reasonType) {
        (void)type, (void)userId, (void)result, (void)reason, (void)reasonType;
    }
    bool init() override { return eng::Node::init(); }

    virtual void onAddResultBack() {}
    // Whether refreshing the applications page toasts an empty list.
    virtual void setmIsShowNone(bool show) { (void)show; }
};
