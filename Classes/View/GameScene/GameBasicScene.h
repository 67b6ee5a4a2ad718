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

// The card-table scene (least form: the operations the global network handlers call, each
// recording that it was called).
class GameBasicScene : public eng::Scene, public NetRecvExecute {
public:
    static GameBasicScene* create() { return eng::createAutoreleased<GameBasicScene>(); }
    bool init() override { return eng::Scene::init(); }

    virtual void showNameOrKeepwin(bool showName) {
        ++showNameOrKeepwinCalls;
        lastShowName = showName;
    }
    virtual void endContinueTimer() { ++endContinueTimerCalls; }
    virtual void onRecvJoinInviteFight() { ++joinInviteFightCalls; }
    virtual void onRecvJoinInviteFailed(std::string reason) {
        ++joinInviteFailedCalls;
        lastText = reason;
    }
    virtual void onRecvBroadInvitedMsg() { ++broadInvitedCalls; }
    virtual void onSendInvitedSuccess() { ++sendInvitedSuccessCalls; }
    virtual void showInGameAward(std::string award, int kind) {
        ++inGameAwardCalls;
        lastText = award;
        lastKind = kind;
    }

    // Host of the wildcard chooser: one row per way the raised cards can be played (tag 153).
    virtual void ChooseLaiziCardsToPlay(std::vector<PokerObject*>* cards, std::vector<kWeightValue>* weights);
    virtual void removeChooseLaiziTable();
    int chooseLaiziCalls = 0;

    virtual PockerRecordLayer* getpPockerRecordLayer() const { return m_pPockerRecordLayer; }
    virtual void setpPockerRecordLayer(PockerRecordLayer* layer) { m_pPockerRecordLayer = layer; }

    int showNameOrKeepwinCalls = 0;
    bool lastShowName = false;
    int endContinueTimerCalls = 0;
    int joinInviteFightCalls = 0;
    int joinInviteFailedCalls = 0;
    int broadInvitedCalls = 0;
    int sendInvitedSuccessCalls = 0;
    int inGameAwardCalls = 0;
    int lastKind = 0;
    std::string lastText;

protected:
    PockerRecordLayer* m_pPockerRecordLayer = nullptr;
    eng::Sprite* m_pChooseLaiziTitle = nullptr;
};
