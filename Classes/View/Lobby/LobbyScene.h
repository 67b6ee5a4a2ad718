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

    virtual void showBigBorn(int a, int b, std::string text) {
        ++bigBornCalls;
        lastA = a;
        lastB = b;
        lastText = text;
    }
    virtual void showVipTipView(int kind, std::string title, std::string text) {
        ++vipTipCalls;
        lastA = kind;
        lastTitle = title;
        lastText = text;
    }
    virtual void showGoToAPPStore(std::string text) {
        ++appStoreCalls;
        lastText = text;
    }
    virtual void onRecvBroadInvitedMsg() { ++broadInvitedCalls; }
    // Stops the lobby's update and goes through the loading scene to the card table.
    void enterMatch(float dt);

    int bigBornCalls = 0;
    int vipTipCalls = 0;
    int appStoreCalls = 0;
    int broadInvitedCalls = 0;
    int lastA = 0, lastB = 0;
    std::string lastTitle, lastText;

protected:
    MainViewLayer* m_pMainView = nullptr;
};
