#pragma once
#include <map>
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/BackpackDataStruct.h"
#include "Control/Net/MsgRoutes.h"
#include "View/GameScene/Cards/kWeightValue.h"
#include "View/GameScene/PlayerSite.h"
#include "View/GameScene/TableKinds.h"
#include "base/Ref.h"

class CallLordData;
class CommDialog;
class GameBasicScene;
class GameChatData;
class GameOverCommonData;
class GameOverLayer;
class GamePlayerLayer;
class GameStartData;
class GameSubstituteData;
class GameTopMenuLayer;
class GrabLordData;
class JiaBeiData;
class LordGameOverData;
struct MagicUseInfo;
class MatchGameOver;
class MatchPerformance;
class MatchResultLayer;
class MingPaiData;
class MingPaiLayer;
class MyCardsLayer;
class NpcPlayer;
class PlayCardData;
class PokerObject;
namespace eng {
class Node;
}

// A private-room action of one player, as the server reports it.
struct RoomUserActionStruct {
    int GamezoneID = 0;
    int RoomID = 0;
    int UserID = 0;
    short Act = 0;
    short ToSeat = 0;
    short reasonType = 0;
};

// Flow states of the table.
enum kGameState : int {
    kGameStateInviteWait = 1,
    kGameStateLastWaiting = 2,  // states up to this one: a private room still waits for its players
    kGameStateCallLord = 4,
    kGameStateGrabLord = 5,
    kGameStateMingPai = 6,
    kGameStateJiaBei = 7,
    kGameStatePlaying = 9,
    kGameStateIdle = 10,
    kGameStateMatchHandOver = 11,
};

// The game-flow controller of the card table: one object for the whole run holding the state of
// the hand being played and plain pointers to the table's layers. The scene owns the layers; the
// controller forgets them whenever the scene leaves the stage (onExit) and when the player leaves.
// Seats: 0 own, 1 right, 2 left.
class GameLogicManager : public eng::Ref {
public:
    static GameLogicManager* getInstance();
    // Back to a fresh controller (the next getInstance builds one).
    static void destroyInstance();
    ~GameLogicManager() override;

    ZQ_PROPERTY(CommDialog*, pDialog)
    ZQ_PROPERTY_IS(ShowOffice)
    ZQ_PROPERTY(GameBasicScene*, pUIgameScene)
    ZQ_PROPERTY(GameTopMenuLayer*, pUIGameTopMenuLayer)
    ZQ_PROPERTY(GamePlayerLayer*, pUIGamePlayerLayer)
    ZQ_PROPERTY(MyCardsLayer*, pUIMyCardLayer)
    ZQ_PROPERTY(eng::Node*, pUIToast)
    ZQ_PROPERTY(GameOverLayer*, pUIGameOverLayer)
    ZQ_PROPERTY(MatchResultLayer*, pUIMatchResultLayer)
    ZQ_PROPERTY(MingPaiLayer*, pMingPaiLayer)
    ZQ_PROPERTY_IS(GameStart)
    ZQ_PROPERTY(PlayerSite, CurOutCardUser)
    ZQ_PROPERTY(int, LastOutCardUser)
    ZQ_PROPERTY(int, LandLordId)
    ZQ_PROPERTY(int, StepTime)
    ZQ_PROPERTY(int, JiaBeiTime)
    ZQ_PROPERTY(int, Multiple)
    ZQ_PROPERTY(int, BaseMultiple)
    ZQ_PROPERTY_IS(XuJu)
    ZQ_PROPERTY_IS(InviteFightOver)
    ZQ_PROPERTY_IS(MatchOver)
    ZQ_PROPERTY_IS(GameOver)
    ZQ_PROPERTY(int, pGlobelTag)
    ZQ_PROPERTY(int, pNoCallCount)
    ZQ_PROPERTY_IS(NewGameOver)
    ZQ_PROPERTY(int, GameState)
    ZQ_PROPERTY(int, CurRoomType)
    ZQ_PROPERTY(int, CurInvitePlayType)
    // The table plays with wildcards (a wildcard room, or a private room of that kind).
    bool isWildcardRoom() const;
    ZQ_PROPERTY(int, CurRoomBase)
    ZQ_PROPERTY(std::string, CurJinDu)
    ZQ_PROPERTY(int, LeftUserId)
    ZQ_PROPERTY(int, RightUserId)
    ZQ_PROPERTY(int, FristUserId)
    ZQ_PROPERTY(int, nSevenDayRPTime)
    ZQ_PROPERTY(bool, pIsThisRoundResume)
    ZQ_PROPERTY(bool, pCanDaoju)

public:
    // --- dispatch, resets, seats ---
    // Hands a table message to its handler: the row of the type reads the frame with the scene's
    // reader and gives the typed record to the handler; the record goes when the handler returns,
    // and a record the reader drops reaches no handler. False when the type is no table message
    // (nothing is logged: the scene routes it on).
    // It takes the scene, not a `BaseMessage*` record: each row pairs a reader with its typed
    // handler, so no untyped record crosses here for the caller to keep and delete.
    bool dataDistributedLogic(int type, GameBasicScene& message);
    static const MsgRoutes<GameLogicManager, GameBasicScene&>& tableRoutes();
    void resetGameInfo(bool keepMatchNotices, bool keepSeats);
    void resetInstanceData();
    // Lets go of every layer of the table scene (the scene is leaving the stage).
    void forgetTableLayers();
    PlayerSite getPlaySite(int userId) const;
    // Whether the user sits at this table (own seat or an opponent's).
    bool isAtTable(int userId) const;
    void SetLastPlayPokers(kWeightValue w) { m_lastPlayPokers = w; }
    kWeightValue GetLastPlayPokers() const { return m_lastPlayPokers; }
    void clearLastPlayPokers() { m_lastPlayPokers = kWeightValue{0, 0, 0}; }

    // The table's items by item id; records are replaced per id and never removed.
    std::map<int, BackpackDataStruct>& getBackPackInfoMap() { return m_backPackInfo; }
    BackpackDataStruct getBackPackInfoByFid(int itemId) const;
    void minusPropNumOfGame(int itemId);
    static int GradeToNumber(int grade, int half);

    void playBaoJinAgain(float dt);
    void canceluseKeepWin(eng::Ref* sender);
    void autoTestStartGame(float dt);
    void autoTestEndGame(float dt);

    // --- start of a hand ---
    void ProcessStartGame(GameStartData* start);
    void ProcessMatchStart(GameStartData* start);

    // --- bidding ---
    void ProcessCallLoard(CallLordData* data);
    void ProcessGrabLoard(GrabLordData* data);
    void ProcessMinPai(MingPaiData* data);
    void ProcessJiaBei(JiaBeiData* data);
    void onLaiZiAnimEnd();

    // --- own frames and requests ---
    void requestEnterGame(bool withGuide);
    void requestBackGame();
    void sendQuickStartGame();
    void requestContinueGame();
    // Hides the own play buttons and sends the pass (Msg::PlayCards with the card string "0").
    void requestPass();
    // Sends the open-hand request with the cards in wire form and moves to the playing state.
    void requestMinPai(std::vector<PokerObject*>* cards);
    void requestNoMinPai();
    void showMyJDZFrame(int noCallCount);
    void showMyQDZFrame();
    void showMyMinPaiFrame();
    void showMyJiaBeiFrame();
    void showMyPlayBtnFrame();
    void showClockByUserId(int userId, bool shortClock, bool addDoubleTime);
    void showTimeAndBtn(eng::Node* node);
    void dealMyPoker(std::string cards, bool laidOut);
    void setSetingEnble(bool enabled);
    void showRoomBaseTx();

    // --- time-out, trustee, chat ---
    void onClockTimeOut();
    void TopMenuTrusteeCallback(eng::Ref* sender = nullptr);
    void ProcessSubstitute(GameSubstituteData* data);
    void ProcessChat(GameChatData* data);

    // --- playing, multiples, effects ---
    void ProcessOutCard(PlayCardData* data);
    void showBeBombAction(int bomberUserId, int handType);
    void showSpecialCardAnimation(PlayerSite site, PlayerSite lastSite, int handType, int cardCount);
    bool playSpecialCardEffect(PlayerSite site, std::vector<PokerObject*>* cards);
    void showX2Animation();
    void showX4Animation();
    void onX2AnimationEnd();
    void showBombAction(eng::Node* node, int bomberUserId);
    static void updateLaiziCards(std::vector<PokerObject*>* realCards, std::vector<PokerObject*>* countedCards);
    void updateMyLaiZiCards();

    // --- end of a hand ---
    void ProcessGameOver(LordGameOverData* data);
    void ProcessCommonGameOver(GameOverCommonData* data);

    // --- popups and toasts ---
    void closeFrontGlobalUI();
    void UserInfoCloseCallBack(eng::Ref* sender = nullptr);
    void GameSettingCloseCallBack(eng::Ref* sender = nullptr);
    void removeGameOverView();
    void showToast(const std::string& text, float seconds, bool lowered);
    void removeToast();
    void showWaitForStartToast();

    // --- resume ---
    void ProcessResumeGame(GameStartData* start);
    void ProcessMatchResume(GameStartData* start);
    void resumeClockAndMultiples(GameStartData* start, int status, int base);

    // --- leaving ---
    void TopMenuReturnCallback(eng::Ref* sender = nullptr);
    void exitGame(eng::Ref* sender);
    void cancelExit(eng::Ref* sender);
    void useKeepWin(eng::Ref* sender);

    // --- match ---
    void ProcessMatchGameOver(MatchGameOver* data);
    void ProcessMatchPerformance(MatchPerformance* data);
    void showMatchStatusView();
    using MatchStatusRoutes = MsgRoutes<GameLogicManager, int>;
    static const MatchStatusRoutes& matchStatusRoutes();
    void showMatchWaitForOtherView();
    void MatchResultCloseCallBack(eng::Ref* sender = nullptr);
    void exitMatch(eng::Ref* sender);

    // --- private room ---
    void GameInviteKnockOutCallBack(int userId, int seat);
    void knockUser(eng::Ref* sender);
    void requestKnockUser();
    void GameInviteFriendCallBack(eng::Ref* sender = nullptr);
    void GameOverInviteRecordCallBack(eng::Ref* sender = nullptr);
    void InviteRecordCloseCallBack(eng::Ref* sender = nullptr);
    void ProcessRoomUserAction(RoomUserActionStruct action);
    using RoomActRoutes = MsgRoutes<GameLogicManager, const RoomUserActionStruct&>;
    static const RoomActRoutes& roomActRoutes();
    // A resumed hand as its phase's row reads it.
    struct ResumedHand {
        GameStartData* start;
        bool match;      // the match resume's side of each difference
        bool ownTurn;    // the own player moves next
        bool wildcards;  // a wildcard room (never a match)
    };
    using ResumePhaseRoutes = MsgRoutes<GameLogicManager, const ResumedHand&>;
    static const ResumePhaseRoutes& resumePhaseRoutes();
    void onInvitePlayerResume(int userId);
    void onInviteResumeNotPlay();
    bool isInviteGameAndNoStart() const;

    // --- after the hand, table windows ---
    void showPlayerInfo(int site);
    void TopMenuSetCallback(eng::Ref* sender = nullptr);
    void TopMenuRuleCallback(eng::Ref* sender = nullptr);
    void GameOverCloseCallBack(eng::Ref* sender = nullptr);
    void GameOverContinueCallBack(eng::Ref* sender = nullptr);
    void HideGameOverBarCallBack(eng::Ref* sender = nullptr);

    // The opponents' seats, through the own seat layer (null while there is none).
    NpcPlayer* leftSeat() const;
    NpcPlayer* rightSeat() const;

private:
    GameLogicManager();
    void roomActReady(const RoomUserActionStruct& action);
    void roomActLeave(const RoomUserActionStruct& action);
    void roomActRemoved(const RoomUserActionStruct& action);
    void roomActSeriesOver(const RoomUserActionStruct& action);
    void roomActPointsCleared();
    // The match notices, one per stored match status.
    void matchPartOver();
    void matchPartTablesLeft();
    void matchFinalTablesLeft();
    void matchWaitOthers();
    void matchJoined();
    void matchWaiting();
    void matchTablesLeft();
    void closeMatchWait();
    void showMatchEntryFortune();
    void resumeCalling(const ResumedHand& hand);
    void resumeGrabbing(const ResumedHand& hand);
    void resumeDoubling(const ResumedHand& hand);
    void resumeOpenHand(const ResumedHand& hand);
    void resumePlaying(const ResumedHand& hand);
    void resumeOver(const ResumedHand& hand);
    // The end of a hand, step by step.
    struct HandScores {
        int own = 0, right = 0, left = 0;
        size_t ownIndex = 0;
        bool ownFound = false;
    };
    static bool handResultFits(LordGameOverData& data);
    void stopTableAtHandEnd();
    // A hand is on the table again (dealt or taken up): what still waits on the one before goes.
    void endPreviousHandsWayOn();
    HandScores settleSeats(LordGameOverData& data);
    void showHandResult(LordGameOverData& data, const HandScores& scores);
    void offerToKeepStreak(LordGameOverData& data, size_t own);
    void askToKeepStreak(LordGameOverData& data, size_t own, const BackpackDataStruct& coupon,
                         const MagicUseInfo& rule);
    static void addCouponFrame(eng::Node& bg, const BackpackDataStruct& coupon);
    void noticeStreakLost(LordGameOverData& data, size_t own);
    bool ownIsLandlord() const;
    void applyPlayerMultiple(int factor, int doublerSite);
    void restoreLastPlay(GameStartData* start, bool wildcards);
    // The steps both starts share, from the deal to the multiples, the trustee entry and the test
    // hook; `match` takes the match start's side of each difference (no wildcard, the first caller
    // at once, the match stake and points). False when the seats refuse the record.
    bool dealHand(GameStartData* start, bool match);
    // The steps both resumes share, from the wildcard rank to the clocks and multiples; `match`
    // takes the match resume's side of each difference (no wildcard, no card counter, no own
    // open-hand mark, doubling buttons for the own turn only, phase 6 idle, the match stake).
    // False when the seats refuse the record.
    bool restoreHand(GameStartData* start, bool match);
    void lowCardsWarning(bool ownToo);
    void openConfirm(CommDialog* dialog);
    // The play id the pending deal delay was armed for (0: none pending).
    int m_dealDelayPlayId = 0;

    std::map<int, BackpackDataStruct> m_backPackInfo;
    kWeightValue m_lastPlayPokers{0, 0, 0};
};
