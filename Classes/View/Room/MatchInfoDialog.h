#pragma once
#include "2d/Node.h"
#include "base/Ref.h"

// The match dialog inside the room chooser (least form: its close).
class MatchInfoDialog : public eng::Node {
public:
    static MatchInfoDialog* create() { return eng::createAutoreleased<MatchInfoDialog>(); }
    bool init() override { return eng::Node::init(); }

    virtual void close(eng::Ref* sender) { (void)sender; }
};
