#pragma once
#include <vector>
#include "2d/Node.h"
#include "View/Reward/MagicDataStruct.h"

// The reward and notice pop-up (least form: keeps its kind).
class NewMagicLayer : public eng::Node {
public:
    static NewMagicLayer* create(std::vector<MagicDataStruct> items, int kind, std::vector<MagicDataStruct> items2,
                                 int number);
    bool init() override { return eng::Node::init(); }
    int getKind() const { return m_kind; }

private:
    int m_kind = 0;
};
