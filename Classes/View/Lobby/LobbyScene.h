#pragma once
#include <string>
#include "2d/Scene.h"
#include "Control/Net/NetRecvExecute.h"

class MainViewLayer;

// The lobby scene (least form: the operations the global network handlers call).
class LobbyScene : public eng::Scene, public NetRecvExecute {
public:
    static LobbyScene* create() { return eng::createAutoreleased<LobbyScene>(); }
    bool init() override { return eng::Scene::init(); }

    virtual MainViewLayer* getpMainView() const { return m_pMainView; }
    virtual void setpMainView(MainViewLayer* v) { m_pMainView = v; }

    virtual void showBigBorn(int, int, std::string) {}
    virtual void showVipTipView(int, std::string, std::string) {}
    virtual void showGoToAPPStore(std::string) {}
    virtual void onRecvBroadInvitedMsg() {}
    // Stops the lobby's update and goes through the loading scene to the card table.
    void enterMatch(float dt);

protected:
    MainViewLayer* m_pMainView = nullptr;
};
