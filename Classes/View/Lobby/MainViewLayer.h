/*
 * Holds the lobby's two bars for code that reaches them through the main view, with an empty hook
 * for refreshing the room locks.
 */
#pragma once
#include "2d/Node.h"

class BottomBarLayer;
class TopBarLayer;

// The lobby's main view (least form: its bars and the lock refresh).
class MainViewLayer : public eng::Node {
public:
    static MainViewLayer* create() { return eng::createAutoreleased<MainViewLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual BottomBarLayer* getpBottomBar() const { return m_pBottomBar; }
    virtual void setpBottomBar(BottomBarLayer* v) { m_pBottomBar = v; }
    virtual TopBarLayer* getpTopBar() const { return m_pTopBar; }
    virtual void setpTopBar(TopBarLayer* v) { m_pTopBar = v; }
    virtual void notifyRoomLockStatus() {}

protected:
    // Both bars are null until set; the setters neither retain them nor add them as children.
    BottomBarLayer* m_pBottomBar = nullptr;
    TopBarLayer* m_pTopBar = nullptr;
};
