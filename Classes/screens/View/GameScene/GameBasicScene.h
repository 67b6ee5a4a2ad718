#pragma once
#include <string>
#include <vector>
#include "2d/Scene.h"
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/ChargeMenuData.h"
#include "Control/Data/EnterRoomNotifyStruct.h"
#include "Control/Data/GameTaskListCell.h"
#include "Control/Net/MsgRoutes.h"
#include "Control/Net/NetRecvExecute.h"
#include "View/GameScene/Cards/kWeightValue.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/Reward/MagicDataStruct.h"
#include "View/Room/RoomPlayListStruct.h"
#include "View/Shop/OfferChooser.h"
#include "base/Types.h"

class GameChatData;
class GamePlayerLayer;
class GameSetMenu;
class GameStartData;
class GameSubstituteData;
class JiaBeiData;
class LordGameOverData;
class MatchGameOver;
class MatchPerformance;
class MingPaiData;
class PlayCardData;
class PockerRecordLayer;
class PokerObject;
class PropUseInfoData;
class RoomInfo;
class SuperRichText;
class CallLordData;
class CommDialog;
class GrabLordData;
namespace eng {
class CallFunc;
class Event;
class Layer;
class Scale9Sprite;
class Sprite;
namespace ui {
class Layout;
}
}  // namespace eng

// One award of the in-game award window, as the award text carries it.
struct AwardInfoStruct {
    int itemId = 0;  // 1102 gold, 1103 diamonds
    int count = 0;
    std::string name;
    std::string picture;
    int further = 0;
    int corner = 0;  // 1 active, 2 best, 3 keep-win badge; other values the active one
};

// The card-table scene: builds the table's layers and registers them with the game-flow
// controller, decides on entry what the table does first, runs the receive step every frame and
// routes every message: the table messages through the controller's table (the scene's readers
// make the records), the rest through its own table. It hosts the table's popups in a layer of their own (tags of TablePopupTag) beside its own children
// (tags of TableChildTag).
class GameBasicScene : public eng::Scene, public NetRecvExecute {
public:
    // Window name of the item notice dialog of the new-items reply (kind 1110).
    static constexpr const char* kMagicDialogName = "magicDialog";

    static GameBasicScene* create();
    GameBasicScene();
    ~GameBasicScene() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool init() override;
    void onMsgRecv(int type) override;
    void onRootMsgRecv(int type, int userId, int result, std::string reason, int reasonType) override;

    ZQ_PROPERTY(eng::Scale9Sprite*, pMot)
    ZQ_PROPERTY(GameSetMenu*, pSetMenu)
    ZQ_PROPERTY(eng::Vec2, pGameScenePos)
    ZQ_PROPERTY(int, GameOverTime)
    ZQ_PROPERTY(PockerRecordLayer*, pPockerRecordLayer)
    ZQ_PROPERTY(SuperRichText*, pChargeInfoSuperTxt)
    ZQ_PROPERTY(ChargeItems, ChargeFristMenus)
    ZQ_PROPERTY(ChargeItems, ChargeMenus)
    ZQ_PROPERTY(ChargeItems, FasterChargeMenus)

public:
    // --- popup layer ---
    void openGlobalUI(eng::Node* node, int tag);
    void openGlobalAnim(eng::Node* node, int tag);
    void closeGlobalUI(eng::Node* node);
    void closeGlobalUI(int tag);
    void closeAllUI();
    void closeAllTouch();
    eng::Node* getGlobalUINode() const { return m_pSence; }
    // Whether the node is one of the popups now open (it is never dereferenced).
    bool holdsPopup(const eng::Node* node) const;
    RoomInfo* getRoomInfo() const;

    // --- back key, guide ---
    void onKeyReleased(int keyCode, eng::Event* event);
    void showGuideBegin();
    void onNoNeedGuide(eng::Ref* sender);
    void onNeedGuide(eng::Ref* sender);

    // --- chat, chooser, waiting animation, menus ---
    void showChatMenuBtn();
    void hideChatMenuBtn();
    void showChatContent(int site, std::string text);
    // Host of the wildcard chooser: one row per way the raised cards can be played (tag 153).
    virtual void ChooseLaiziCardsToPlay(std::vector<PokerObject*>* cards, std::vector<kWeightValue>* weights);
    virtual void removeChooseLaiziTable();
    void showWaitAnimation();
    void closeWaitAnimation();
    void setSubstituteEnable(bool enabled);
    virtual void showNameOrKeepwin(bool showName);
    void showLeftCard(PlayerSite site, std::vector<PokerObject*>* cards, bool isLandlord, eng::CallFunc* done);

    // --- timers ---
    void fadeIn(float dt);
    void recoverStand(float dt);
    void setDaojFalse();
    void setDaojuTime(float dt);
    void toStopMusic();
    void stopBoomMusic(float dt);
    void startGameOverTime();
    void endGameOverTime();
    void updataGameOverTime(float dt);
    void startContinueTimer();
    virtual void endContinueTimer();
    void updateContinueTimer(float dt);
    void showGameOverLayer(float dt);
    void showWinMaxDialog();
    void onWinMaxPro(eng::Ref* sender);

    // --- match views ---
    void showMatchNoticeDlg(std::string title, std::string content);
    void showMatchNoticeDlg2(std::string title);
    void setMatchNoticeContent(std::string text);
    void hideMatchNoticeDlg();
    void hideMatchNoticeDlg2();
    void hideMatchPromotion();
    void hideMatchTipsToast();
    void showMatchTipsToast();
    void showMatchPromotion();
    void showMatchRanking();
    void updateMatchRanking();
    void hideMatchRanking();
    void resetMatchRoomImage();
    void updateFinalMatchImage();

    // --- private room ---
    void showInviteRoomName();
    void hideInviteRoomName();
    void showInviteBrnBar() {}
    // Refreshes the voice bar of a private room (tag 169) from the voice switch.
    void updateInviteBtnStatus();
    // The voice button's press (tag 170): the microphone on or off, then the bar refreshed.
    void switchVoice();
    void showInvitePSWToast();
    void hideInvitePSWToast();
    void showInviteRecordView();
    void showInvitedNoticeView();
    void onInviteFightOver(int reason);
    void onInviteFightWaitTimeUp();
    void onInviteKnockOut();
    void onCreateInvitedSuccess();
    virtual void onRecvJoinInviteFight();
    void onJoinInviteFight(eng::Ref* sender);
    void onRejectInvite(eng::Ref* sender);
    void onInviteReturnToLobby(eng::Ref* sender);
    void onInviteOverCloseCallBack(eng::Ref* sender);
    void onInviteCreateRoom(eng::Ref* sender);
    void onTouchShare(eng::Ref* sender);
    void shareDt(float dt);
    virtual void onRecvJoinInviteFailed(std::string reason);
    virtual void onRecvBroadInvitedMsg();
    virtual void onSendInvitedSuccess();
    void onInviteFightNoFriend();

    // --- office and task lists ---
    void showOffice(float dt);
    virtual void showInGameAward(std::string award, int kind);

    // --- in-game award window ---
    void showGameAward(int streak);
    void showAwardAndLian(int streak);
    void showOnlyAward();
    eng::ui::Layout* createDialogItem(int index, float scale);
    void showAwardEffect();
    void flCallbackNlight(eng::Node* node);
    void affterSuijiGuang(eng::Node* star);
    void DialogListItemClick(eng::Ref*, int) {}
    void listViewDialogScrollEvent(eng::Ref*, int) {}
    const std::vector<AwardInfoStruct>& getAwardList() const { return m_awardList; }
    void showlianAwardBox(std::vector<MagicDataStruct> items, std::string description, std::string control);
    void getLianAward(eng::Ref* sender);
    void parsePackInfoMsg();
    void showMagicDialog();

    // --- charge menus ---
    void parseChargeMenu();
    void showSecondChargeMenu();
    void typeCallBackFirst(eng::Ref* sender);
    void onPaySpriteProFirst(eng::Ref* sender);
    void closeSecondChargeMenu(eng::Ref* sender);
    void parseChargeResultInfo();
    // The quick-charge menu (100.1.16) and its close button 175.
    void parseFasterChargeMenuInfo();
    void showFasterChargeMenu();
    void typeCallBack(eng::Ref* sender);
    void onPaySpritePro(eng::Ref* sender);
    void closeFasterChargeMenu();
    // The button of the item notice dialog (window name kMagicDialogName): closes it when it is open.
    void onMagicPro(eng::Ref* sender);
    void onTouchSpriteContinue(eng::Ref* sender);
    void onTouchSpriteDepress(eng::Ref* sender);
    // Touch handler of item pictures (type: eng::ui::Widget::TouchEventType); a release asks for the details.
    void isItemClick(eng::Ref* sender, int type);
    const std::vector<GameTaskListCell>& getCurTaskList() const { return m_curTaskList; }
    const std::vector<GameTaskListCell>& getPrevTaskList() const { return m_prevTaskList; }

    // --- readers (each reads one message; a table record comes back owned by the caller, or null
    // when it is dropped) ---
    GameStartData* parseStartGame();
    GameChatData* parseGameChat();
    GameSubstituteData* parseGameSubstitute();
    MatchPerformance* parseMatchPerformance();
    MatchGameOver* parseIMatchGameOver();
    PlayCardData* parsePlayCard();
    LordGameOverData* parseGameOver();
    CallLordData* parseCallLord();
    GrabLordData* parseGrabLord();
    MingPaiData* parseMingPai();
    JiaBeiData* parseJiaBei();
    PropUseInfoData* parsePropUseToInfo();
    void parseRoomUserAction();
    void parseEnterRoomNotify();
    void parseGameUserGameInfo();
    void parseGameUserGameInfoNew();
    void parseFlashMsg();
    void parseRoomPlayList();
    void parsePlayerMagicUseSuccess();
    void parseBuddyList(int type);
    void parseIMatchBeginNotify();
    void parseTaskListData();
    void parseOfficeInfo();
    void parseOfficePrivilegeDesc();
    void parseGameUserBasicInfo();
    void parseVipDescInfo();
    void parseInviteFightData(int type);

    const RoomUserActionStruct& getLastRoomUserAction() const { return m_lastRoomUserAction; }
    const EnterRoomNotifyStruct& getLastEnterRoomNotify() const { return m_lastEnterRoomNotify; }

    // The scene's own messages (the table messages go to the controller's table first) and its
    // root results, one row each.
    static const MsgRoutes<GameBasicScene>& msgRoutes();
    static const MsgRoutes<GameBasicScene, const RootResult&>& rootRoutes();
    // The first step of each way into the table (the start-game type), one row each.
    static const MsgRoutes<GameBasicScene>& entryRoutes();

private:
    void enterByQuickStart();
    void enterAsPrivateHost();
    void enterAsPrivateGuest();
    void hideRecordButtons(GamePlayerLayer* seats);
    // The friend page: the invite-friends window reads it when it is open, else the friends window.
    void handleFriendPage(int type);
    void hideLowCardsWarnings();
    // The user id of a table message is one of the three at the table (or the table is empty).
    bool fromTable(int userId, const char* what) const;
    // The shared play-id rule of the dropping readers.
    template <class T>
    T* dropStale(T* record, int playId, const char* what);
    void addMatchNotice(eng::Node* notice);
    // The table becomes the private room just created (host) or joined (guest).
    void switchIntoInviteRoom(bool host);
    // The one-button dialog of a series' end, a time-out or a failed join (tag 165).
    void showInviteEndDialog(const std::string& message);
    void placeInviteDialog(CommDialog* dialog, int tag);
    bool isInviteHost() const;
    // Adds a popup to the popup layer at draw order z; who names the caller in the log.
    void openPopup(eng::Node* node, int tag, int z, const char* who);

    eng::Node* m_pSence = nullptr;
    RoomInfo* m_pRoomInfo = nullptr;
    eng::Sprite* m_pChooseLaiziTitle = nullptr;
    int m_maskOpacity = 200;
    PlayerSite m_recoverSeat = kSiteSelf;
    bool m_isWaitAnimation = false;
    bool m_isBoomMusic = false;
    bool m_isFinalImage = false;
    bool m_isVoiceOn = false;
    RoomUserActionStruct m_lastRoomUserAction;
    EnterRoomNotifyStruct m_lastEnterRoomNotify;
    RoomPlayListStruct m_roomPlayList;
    std::vector<GameTaskListCell> m_curTaskList;
    std::vector<GameTaskListCell> m_prevTaskList;
    std::vector<AwardInfoStruct> m_awardList;
    int m_lianAwardItemId = 0;
    eng::RefPtr<OfferChooser> m_chargeChooser;  // the pay-channel chooser, made when first shown
    QuickChargeReply m_fasterChargeReply;        // the quick-charge menu's title and items
};
