#pragma once
#include <string>
#include "2d/Node.h"

// The lobby promotion pop-up (least form: keeps what it was made with).
class LevelUpLayer : public eng::Node {
public:
    static LevelUpLayer* create(const std::string& rewards, int value);
    bool init() override { return eng::Node::init(); }
    std::string rewards;
    int value = 0;
};
