#pragma once
#include <string>
#include <vector>
#include "View/GameScene/PlayerSite.h"
#include "View/GameScene/Seats/Player.h"

namespace eng {
class Event;
class EventListenerTouchOneByOne;
class Label;
class Sprite;
class Touch;
}  // namespace eng
class CoverDimLayer;
class GameStartData;
class NpcPlayer;
class PokerObject;
class ZQTouchSprite;
struct EnterRoomNotifyStruct;

// Tags of the own seat's buttons, one press handler for all of them.
enum SeatButtonTag : int {
    kBtnUnOut = 1,
    kBtnTips = 2,
    kBtnDown = 3,
    kBtnChupai = 4,
    kBtnJiaoDiZhu = 5,
    kBtnBuJiaoDiZhu = 6,
    kBtnGrapLord = 7,
    kBtnNotGrapLord = 8,
    kBtnMingpai = 9,
    kBtnBuMingpai = 10,
    kBtnJiaBei = 11,
    kBtnSurperJiaBei = 12,
    kBtnBuJiaBei = 13,
    kBtnInviteFriend = 14,
    kBtnReady = 15,
    kBtnLeaveGame = 21,
    kBtnContinueGame = 22,
    kBtnInviteRecord = 23,
};

// Where the turn clock stands: the three seats, the middle of the table, a private room's wait.
enum ClockSite : int { kClockOwn = kSiteSelf, kClockRight = kSiteRight, kClockLeft = kSiteLeft, kClockCentre = 3, kClockInviteWait = 4 };

// The own seat, and the layer of the whole seat area: the desk, both opponent seats, the room or
// match name on the desk, the opponents' low-cards lights, the own figure, the avatar touch areas,
// the own action buttons, the turn clock, the private-room seating and the first-game guides.
//
// One per table scene (added at draw order 3). Its countdown "roomClock" lives in the player
// state so that time in the background shortens it; leaving the scene deletes it and stops the tick.
class GamePlayerLayer : public Player {
public:
    static constexpr const char* kClockKey = "roomClock";
    static constexpr const char* kDeskPicture = "res/Images/GameScene/desk.png";
    static constexpr int kClockShakeTag = 101101;
    static constexpr int kGuideWindowZ = 1002;
    static constexpr const char* kGuideWindowName = "firstGuideLayer";

    static GamePlayerLayer* create();
    GamePlayerLayer();
    ~GamePlayerLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    void resetAllData() override {}
    bool createPlayStatus() override;
    void updateUserInfo(bool resetFigure) override;
    void updateLeftCardCount(int delta) override;

    ZQ_PROPERTY(eng::Sprite*, ImgDesk)
    virtual eng::Sprite* getClock() const { return Clock; }
    virtual eng::Label* getpTimeLabel() const { return pTimeLabel; }
    ZQ_PROPERTY(NpcPlayer*, npcLeft)
    ZQ_PROPERTY(NpcPlayer*, npcRight)
    ZQ_PROPERTY(ZQTouchSprite*, lInviteFriend)
    ZQ_PROPERTY(ZQTouchSprite*, lReady)
    ZQ_PROPERTY(ZQTouchSprite*, lUnOut)
    ZQ_PROPERTY(ZQTouchSprite*, lTips)
    ZQ_PROPERTY(ZQTouchSprite*, lDown)
    ZQ_PROPERTY(ZQTouchSprite*, lchupai)
    ZQ_PROPERTY(ZQTouchSprite*, lJiaoDiZhu)
    ZQ_PROPERTY(ZQTouchSprite*, lBuJiaoDiZhu)
    ZQ_PROPERTY(ZQTouchSprite*, lGrapLord)
    ZQ_PROPERTY(ZQTouchSprite*, lNotGrapLord)
    ZQ_PROPERTY(ZQTouchSprite*, lBuMingpai)
    ZQ_PROPERTY(ZQTouchSprite*, lMingpai)
    ZQ_PROPERTY(ZQTouchSprite*, lBuJiaBei)
    ZQ_PROPERTY(ZQTouchSprite*, lJiaBei)
    ZQ_PROPERTY(ZQTouchSprite*, lSurperJiaBei)
    ZQ_PROPERTY(ZQTouchSprite*, lLeaveGame)
    ZQ_PROPERTY(ZQTouchSprite*, lContinueGame)
    ZQ_PROPERTY(ZQTouchSprite*, InviteRecordBtn)
    ZQ_PROPERTY(eng::Label*, lContinueTx)
    ZQ_PROPERTY(eng::Label*, lTimeTx)
    ZQ_PROPERTY(bool, IsGameOverTimeUp)
    ZQ_PROPERTY(bool, IsInviteHost)
    ZQ_PROPERTY(bool, IsInviteReady)
    ZQ_PROPERTY(bool, IsStartInviteCountDown)
    ZQ_PROPERTY(eng::Sprite*, MyCoinImg)
    ZQ_PROPERTY(bool, IsCardSelecting)
    ZQ_PROPERTY(bool, pIsCallLord)
    ZQ_PROPERTY(bool, IsTouchCard)
    ZQ_PROPERTY(eng::Sprite*, pJiaBeiSprite)
    ZQ_PROPERTY(eng::Sprite*, pOweMingPaiSprite)
    ZQ_PROPERTY(eng::Sprite*, BaojingImg1)
    ZQ_PROPERTY(eng::Sprite*, BaojingImg2)

public:
    // ---- the seat area ----
    // False, with a log line, when a seat or the desk cannot be made: the layer is then unusable.
    bool createView();
    void addButtonToDesk(NpcPlayer* seat);
    void showRoomName();
    void updateLeftCardCountById(int userId, int delta);
    void updateMingpaiDataById(int userId, std::vector<PokerObject*>* cards);
    void setPlayerRole(PlayerSite landlordSite);
    void hidePlayerStatus(PlayerSite site);
    void hideAllPlayerStatus();
    void showMinPaiResult(std::vector<PokerObject*>* cards, PlayerSite site);
    void addPlayerObj(bool left);
    void showGameOverAction(int own, int right, int left);
    void updateGameOverTime(int seconds);
    void colseTimeShow();

    // ---- seats from the start message ----
    // Fills the three seats. Refuses (false, nothing changed) a message whose player list lacks
    // the own user id or whose per-seat lists hold fewer than three entries.
    bool initPlayerData(GameStartData* message);

    // ---- buttons ----
    void createInteractionView();
    void setShowPlayCardFrame(bool show);
    void setShowLandlordFrame(bool show, int noCallCount);
    void setShowGraplordFrame(bool show);
    void setShowMingPaiFrame(bool show);
    void setShowJiaBeiFrame(bool show);
    void setShowGameOverFrame(bool show);
    void setShowInviteFrame(bool show, bool hostLayout);
    void hideAllBtnFrame();
    void onTouchSpriteDepress(eng::Ref* sender);
    void touchJiaodizhu(float);
    void touchQiangdizhu(float);
    void touchNoMing(float);
    void touchNoJia(float);
    void reset(bool keepSeats);
    void gameOverReset();
    void setPlayerStatus(int status, PlayerSite site);
    void dealNpcPoker(PlayerSite site, int count, bool resume);
    void jiaBeiX2Show() {}
    void jiaBeiX4Show();

    // ---- the turn clock ----
    void startToCountdown(int seconds, PlayerSite site);
    void tick(float);
    virtual void showOutLine();
    void updateClockRotate(float);
    void stopClockShake();
    void endCountdown();
    void setOutBtnEnable(bool enabled);
    void setDownBtnEnable(bool enabled);
    void setPassBtnEnable(bool enabled);
    void setSuperJiaBeiBtnEnable(bool enabled);
    int getClockSeconds() const { return clockSeconds; }
    int getClockSite() const { return clockSite; }

    // ---- private room ----
    void onInviteUserEnter(EnterRoomNotifyStruct record);
    void onInviteUserLeaveGame(PlayerSite site);
    void onKnockUser(PlayerSite site);
    void onCleanInvitePoint();
    void updateInviteUserStatus();
    void updateKnockStatus();
    int getInviteSeatId() const override { return mInviteSeatId; }

    // ---- first-game guides ----
    void showFirstGuide();
    void showJiaBeiGuide();
    void showMingGuide();
    void showRuleGuide();
    void showJiaoDiZhuGuide();
    void showQiangGuide();
    void showGuideOver();
    void createGuideView(int tag, int seconds);
    void closeFirst(float);
    void closeFirstGuide(eng::Ref* sender);
    void hideGuideLayer();
    void showjiabeiHelp();

    // The place of the clock for a site.
    static eng::Vec2 clockPlace(int site);

private:
    // The buttons of each group, for showing and hiding them together.
    std::vector<ZQTouchSprite*> group(int first, int last) const;
    void showButtons(const std::vector<ZQTouchSprite*>& buttons, bool show);
    ZQTouchSprite* makeButton(int tag, const char* background, const char* label, float x, float y, int z);
    void queueMovements(const char* right, const char* left, const char* own);
    void spotlight(ZQTouchSprite* button, void (GamePlayerLayer::*autoPress)(float));

    eng::Label* matchNameLabel = nullptr;
    eng::Sprite* Clock = nullptr;
    int clockSeconds = 0;
    int clockSite = kClockCentre;
    eng::Label* roomNameLabel = nullptr;
    CoverDimLayer* guideCover = nullptr;
    eng::Label* pTimeLabel = nullptr;
    int mInviteSeatId = 1;
    int guideSeconds = 0;
    eng::EventListenerTouchOneByOne* m_touchListener = nullptr;
};
