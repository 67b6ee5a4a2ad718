#pragma once
#include "2d/Node.h"

// The table promotion pop-up (least form: keeps what it was made with).
class LevelUpLayer2 : public eng::Node {
public:
    static LevelUpLayer2* create(int value);
    bool init() override { return eng::Node::init(); }
    int value = 0;
};
