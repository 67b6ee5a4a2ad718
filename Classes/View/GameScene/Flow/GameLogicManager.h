#pragma once
#include <map>
#include <string>
#include <vector>
#include "Control/Data/BackpackDataStruct.h"
#include "View/GameScene/Cards/kWeightValue.h"
#include "base/Console.h"
#include "base/Ref.h"

class GameBasicScene;
class GamePlayerLayer;
class GameStartData;
class GameTopMenuLayer;
class MyCardsLayer;
class PokerObject;
namespace eng {
class Node;
}

// The game-flow controller of the card table (least form: the properties and operations the
// global network handlers use; the operations record that they were called).
class GameLogicManager : public eng::Ref {
public:
    static GameLogicManager* getInstance();
    // Drops the instance; the next getInstance() makes a fresh one.
    static void destroyInstance();

    virtual eng::Node* getpDialog() const { return m_pDialog; }
    virtual void setpDialog(eng::Node* v) { m_pDialog = v; }
    virtual GameBasicScene* getpUIgameScene() const { return m_pUIgameScene; }
    virtual void setpUIgameScene(GameBasicScene* v) { m_pUIgameScene = v; }
    virtual MyCardsLayer* getpUIMyCardLayer() const { return m_pUIMyCardLayer; }
    virtual void setpUIMyCardLayer(MyCardsLayer* v) { m_pUIMyCardLayer = v; }
    virtual int getMultiple() const { return m_Multiple; }
    virtual void setMultiple(int v) { m_Multiple = v; }
    virtual int getBaseMultiple() const { return m_BaseMultiple; }
    virtual void setBaseMultiple(int v) { m_BaseMultiple = v; }
    virtual int getCurRoomType() const { return m_CurRoomType; }
    virtual void setCurRoomType(int v) { m_CurRoomType = v; }
    virtual int getCurInvitePlayType() const { return m_CurInvitePlayType; }
    virtual void setCurInvitePlayType(int v) { m_CurInvitePlayType = v; }
    virtual int getCurRoomBase() const { return m_CurRoomBase; }
    virtual void setCurRoomBase(int v) { m_CurRoomBase = v; }
    virtual std::string getCurJinDu() const { return m_CurJinDu; }
    virtual void setCurJinDu(std::string v) { m_CurJinDu = v; }
    virtual int getnSevenDayRPTime() const { return m_nSevenDayRPTime; }
    virtual void setnSevenDayRPTime(int v) { m_nSevenDayRPTime = v; }
    virtual bool getpIsThisRoundResume() const { return m_pIsThisRoundResume; }
    virtual void setpIsThisRoundResume(bool v) { m_pIsThisRoundResume = v; }
    virtual GameTopMenuLayer* getpUIGameTopMenuLayer() const { return m_pUIGameTopMenuLayer; }
    virtual void setpUIGameTopMenuLayer(GameTopMenuLayer* v) { m_pUIGameTopMenuLayer = v; }
    virtual GamePlayerLayer* getpUIGamePlayerLayer() const { return m_pUIGamePlayerLayer; }
    virtual void setpUIGamePlayerLayer(GamePlayerLayer* v) { m_pUIGamePlayerLayer = v; }
    // Seats as seen from the own player: 0 self, 1 right, 2 left; -1 nobody has played this round.
    virtual int getCurOutCardUser() const { return m_CurOutCardUser; }
    virtual void setCurOutCardUser(int v) { m_CurOutCardUser = v; }
    virtual int getLastOutCardUser() const { return m_LastOutCardUser; }
    virtual void setLastOutCardUser(int v) { m_LastOutCardUser = v; }
    virtual int getGameState() const { return m_GameState; }
    virtual void setGameState(int v) { m_GameState = v; }

    // The weight of the last hand played in this round, {0, 0, 0} when there is none.
    void SetLastPlayPokers(kWeightValue w) { m_lastPlayPokers = w; }
    kWeightValue GetLastPlayPokers() const { return m_lastPlayPokers; }
    void clearLastPlayPokers() { m_lastPlayPokers = kWeightValue{0, 0, 0}; }

    // Hides the own play buttons and sends the pass (7.1.3 with the card string "0").
    void requestPass();
    // Sends the open-hand request with the cards in wire form and moves to the playing state.
    void requestMinPai(std::vector<PokerObject*>* cards);
    // Least forms of the table flow that is not built yet: each writes one log line naming the call.
    // The wildcard reveal of the own hand has ended.
    void onLaiZiAnimEnd() { eng::log("GameLogicManager::onLaiZiAnimEnd"); }

    void requestBackGame() { eng::log("GameLogicManager::requestBackGame"); }
    void showMatchStatusView() { eng::log("GameLogicManager::showMatchStatusView"); }
    void showMatchWaitForOtherView() { eng::log("GameLogicManager::showMatchWaitForOtherView"); }
    void onInvitePlayerResume(int userId) { eng::log("GameLogicManager::onInvitePlayerResume %d", userId); }
    void onInviteResumeNotPlay() { eng::log("GameLogicManager::onInviteResumeNotPlay"); }
    void ProcessResumeGame(GameStartData*) { eng::log("GameLogicManager::ProcessResumeGame"); }
    void ProcessMatchStart(GameStartData*) { eng::log("GameLogicManager::ProcessMatchStart"); }
    void ProcessMatchResume(GameStartData*) { eng::log("GameLogicManager::ProcessMatchResume"); }

    // The table's items by item id; records are replaced per id and never removed.
    std::map<int, BackpackDataStruct>& getBackPackInfoMap() { return m_backPackInfo; }
    BackpackDataStruct getBackPackInfoByFid(int itemId) const;

private:
    GameLogicManager() = default;
    eng::Node* m_pDialog = nullptr;
    GameBasicScene* m_pUIgameScene = nullptr;
    MyCardsLayer* m_pUIMyCardLayer = nullptr;
    int m_Multiple = 1;
    int m_BaseMultiple = 1;
    int m_CurRoomType = 0;
    int m_CurInvitePlayType = 2;
    int m_CurRoomBase = 0;
    std::string m_CurJinDu;
    int m_nSevenDayRPTime = 0;
    bool m_pIsThisRoundResume = false;
    std::map<int, BackpackDataStruct> m_backPackInfo;
    GameTopMenuLayer* m_pUIGameTopMenuLayer = nullptr;
    GamePlayerLayer* m_pUIGamePlayerLayer = nullptr;
    int m_CurOutCardUser = 0;
    int m_LastOutCardUser = -1;
    int m_GameState = 10;
    kWeightValue m_lastPlayPokers{0, 0, 0};
};
