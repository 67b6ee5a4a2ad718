#pragma once
#include <string>
#include <vector>
#include "2d/Scene.h"
#include "Control/Net/NetRecvExecute.h"
#include "View/GameScene/Cards/kWeightValue.h"

class PockerRecordLayer;
class PokerObject;
namespace eng {
class Sprite;
}

// The card-table scene (least form: the operations the global network handlers call).
class GameBasicScene : public eng::Scene, public NetRecvExecute {
public:
    static GameBasicScene* create() { return eng::createAutoreleased<GameBasicScene>(); }
    bool init() override { return eng::Scene::init(); }

    virtual void showNameOrKeepwin(bool) {}
    virtual void endContinueTimer() {}
    virtual void onRecvJoinInviteFight() {}
    virtual void onRecvJoinInviteFailed(std::string) {}
    virtual void onRecvBroadInvitedMsg() {}
    virtual void onSendInvitedSuccess() {}
    virtual void showInGameAward(std::string, int) {}

    // Host of the wildcard chooser: one row per way the raised cards can be played (tag 153).
    virtual void ChooseLaiziCardsToPlay(std::vector<PokerObject*>* cards, std::vector<kWeightValue>* weights);
    virtual void removeChooseLaiziTable();

    virtual PockerRecordLayer* getpPockerRecordLayer() const { return m_pPockerRecordLayer; }
    virtual void setpPockerRecordLayer(PockerRecordLayer* layer) { m_pPockerRecordLayer = layer; }

protected:
    PockerRecordLayer* m_pPockerRecordLayer = nullptr;
    eng::Sprite* m_pChooseLaiziTitle = nullptr;
};
