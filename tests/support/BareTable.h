#pragma once
#include "View/GameScene/GameBasicScene.h"

namespace test {

// The table scene without its own layers: a fixture adds and registers the layers it tests.
class BareTable : public GameBasicScene {
public:
    static BareTable* create() { return eng::createAutoreleased<BareTable>(); }
    bool init() override { return eng::Scene::init(); }
};

}  // namespace test
