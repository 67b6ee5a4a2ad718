#pragma once
#include "View/GameScene/GameBasicScene.h"

namespace test {

// The table scene without its own layers and without its entry (no requests, no receive step): a
// fixture adds and registers the layers it tests.
class BareTable : public GameBasicScene {
public:
    static BareTable* create() { return eng::createAutoreleased<BareTable>(); }
    bool init() override { return eng::Scene::init(); }
    void onEnter() override { eng::Scene::onEnter(); }
};

}  // namespace test
