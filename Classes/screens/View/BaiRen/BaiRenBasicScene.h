#pragma once
#include "2d/Scene.h"
#include "Control/Net/NetRecvExecute.h"

// The hundred-player scene (least form: the gold refresh the relief grant calls).
class BaiRenBasicScene : public eng::Scene, public NetRecvExecute {
public:
    static BaiRenBasicScene* create() { return eng::createAutoreleased<BaiRenBasicScene>(); }
    bool init() override { return eng::Scene::init(); }

    virtual void updataSelfGold() {}
};
