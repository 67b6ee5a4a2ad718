#pragma once
#include "2d/Node.h"

namespace eng {

// A screen. Window-sized, placed by its lower-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

    Scene();
};

}  // namespace eng
