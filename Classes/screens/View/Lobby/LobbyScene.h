#pragma once
#include <string>
#include <vector>
#include "2d/Scene.h"
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/GameRoom.h"
#include "Control/Data/GameTaskListCell.h"
#include "Control/Data/ChargeMenuData.h"
#include "Control/Net/MsgRoutes.h"
#include "Control/Net/NetRecvExecute.h"
#include "View/Room/RoomPlayListStruct.h"
#include "base/EventKeyboard.h"
#include "ui/Widget.h"

namespace eng {
class Event;
class Scale9Sprite;
}  // namespace eng
class CommDialog;
class FriendLayer;
class MainViewLayer;
class SuperRichText;
struct NewItemsMsg;

// The lobby: the landscape (main view, tag 101), the broadcast banner and a mask that fades away
// when the lobby is first shown. It polls the connection every frame, sends the lobby's entry
// requests, plays the lobby music and answers the back key, and it is the one receiver of the
// lobby's replies: each type is routed by a table to a reader of the scene or to the open window
// of its feature, found by tag (LobbyTag) and class; list replies create their window.
class LobbyScene : public eng::Scene, public NetRecvExecute {
public:
    static constexpr int kMainViewTag = 101;
    static constexpr int kMaskZOrder = 1000;
    static constexpr int kWindowZOrder = 200;
    static constexpr int kInnerDialogZOrder = 300;
    static constexpr int kOverlayZOrder = 1000;

    static LobbyScene* create();
    LobbyScene();
    ~LobbyScene() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // The hub.
    void onMsgRecv(int type) override;
    void onRootMsgRecv(int type, int userId, int result, std::string reason, int reasonType) override;

    // The quick-charge menu's information line; the menu holds its own while it is open.
    ZQ_PROPERTY_P(SuperRichText*, ChargeInfoSuperTxt)
    ZQ_PROPERTY(ChargeItems, FasterChargeMenus)
    ZQ_PROPERTY(int, UITag)
    ZQ_PROPERTY_P(MainViewLayer*, MainView)
    ZQ_PROPERTY(CommDialog*, MDialog)
    ZQ_PROPERTY_P(eng::Scale9Sprite*, Mot)

public:
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event);
    void fadeIn(float dt);
    // Stops the lobby's update and goes through the loading scene to the card table.
    void enterMatch(float dt);
    void openCharge(eng::Ref* sender);

    // Game start from the lobby.
    bool checkStartGameCondition(GameRoom* room);
    void LobbyStartGame(GameRoom* room);

    // Prompts and invitations.
    virtual void onRecvBroadInvitedMsg();
    void onJoinInviteFight(eng::Ref* sender);
    void onRejectInvite(eng::Ref* sender);
    virtual void showVipTipView(int kind, std::string title, std::string body);
    virtual void showGoToAPPStore(std::string body);
    void onGoToAPPStore(eng::Ref* sender);
    virtual void showBigBorn(int amount, int kind, std::string text);
    void isItemClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type);

    // Members no screen of the lobby calls yet.
    void exitGame(eng::Ref* sender);
    void goToLogin();
    void onBind(eng::Ref* sender);
    void changeFlagOnBackground(float dt);
    void loadOfficeListDataOnBackground(float dt);
    void goToGameFromStore();

    // The charge-menu router of Msg::ChargeMenu.
    void parseChargeMenuInfo();

    // Readers of the lobby (one message each).
    // The readers of two types each hand the type to its row of the hub's table.
    void parseStoreMagicList(int type);
    void parseBuyMagicResp();
    void parseBatchSaleRep();
    // The friends window's two replies, a page of players and the applications: both rows of the
    // hub come here, and the applications go on to parseBuddyApplications.
    void parseBuddyList(int type);
    void parseBuddyApplications(int type);
    void parseOfficePrivilegeDesc();
    void parseBackpackReq(int type);
    void parseItemUseReq();
    void parseHeadShopReq(int type);
    void parseUserHonorList();
    void parseUserBaicInfo();
    void parseSignInInfo(int type);
    void parseNoticeList(int type);
    void parseNoticeContent(int type);
    // A mail page (4.1.3; opens the mail window when it is closed) or a mail detail (4.1.4).
    void parseMail(int type);
    void parseTopScore();
    void parseTopAwardInfo();
    void parseTopForRoom();
    void parseFundInfo();
    void parseOfficePackList();
    void parseRoomListChest(int type);
    void parseHotPoint();
    void parseActivityList();
    void parseActivityDetail();
    void parseActivityResult();
    void parseActivityUpdate();
    void parseVIPPrivilegeDesc();
    void parsePackInfoMsg();
    void parseDailyTaskList();
    void parseBankBeanList();
    void parseMainViewData(int type);
    void parseFlashMsg();
    void parseHeadSaveReq(int type, int userId, int result, std::string reason, int reasonType);

    // Readers of the replies of the other features: each reads its reply and hands what it made to
    // the feature's window or store.
    virtual void parseMediaURL();
    virtual void parseGameUserGameInfo();
    virtual void parseGameUserGameInfoNew();
    virtual void parseNewMagicMsg();
    virtual void parseTaskListData();
    virtual void parseOfficeInfo();
    virtual void parseAcNotifyMsg();
    virtual void parseRightCardInfo();
    virtual void parseRightCardAward();
    virtual void parseGuildManageRsp();
    virtual void parseGuildInfoList();
    virtual void parseGuildMemberListInfo();
    virtual void parseGuildDailyRecordRsp();
    virtual void parseGuildJoinListRsp();
    virtual void parseGuildContribListRsp();
    virtual void parseRoomListData();
    virtual void parseRoomPlayList();
    virtual void parseIMatchListResp();
    virtual void parseIMatchLastWinList();
    virtual void parseIMatchSignupNotify();
    virtual void parseIMatchSignupResp();
    virtual void parseIMatchBeginNotify();
    virtual void parseEnterInMsg();
    virtual void parseChargeResultInfo();
    virtual void parseChargeAddList();
    virtual void parseChargeAddListNew();
    virtual void parseFasterChargeMenuInfo();
    // The quick-charge menu of the last 100.1.16 reply read, and its channel and pay presses.
    void showFasterChargeMenu();
    void typeCallBack(eng::Ref* sender);
    void onPaySpritePro(eng::Ref* sender);

    // The office task list the office readers fill; the older office window gets a copy.
    std::vector<GameTaskListCell>& getOfficeTaskList() { return officeTasks; }

    // The hub's tables: one row per reply type, one per root-result type.
    static const MsgRoutes<LobbyScene>& msgRoutes();
    static const MsgRoutes<LobbyScene, const RootResult&>& rootRoutes();
    // The generic request's results, by reason type.
    static const MsgRoutes<LobbyScene, const RootResult&>& infoReplyRoutes();
    // The new-items message by its kind.
    static const MsgRoutes<LobbyScene, NewItemsMsg&>& newItemKinds();
    // A charge result by what it bought.
    static const MsgRoutes<LobbyScene, const ChargeResultData&>& purchaseKinds();

private:
    // Adds a window the hub creates: anchor in the middle where asked, centred on the visible
    // area, on the running scene at the window order under its tag.
    static void placeWindow(eng::Node* window, int tag, bool middleAnchor);
    // The open friends window, else a new one placed under its tag.
    static FriendLayer* friendsWindow();
    bool closeOneByBackKey();

    // The steps of the readers that take two or more types, one per type (each has its row).
    void readStoreList();
    void readSellableList();
    void readItemDone();
    void readItemUsed();

    int m_maskAlpha = 200;
    eng::Node* m_bindNode = nullptr;
    eng::RefPtr<CommDialog> m_tipDialog;
    std::vector<GameTaskListCell> officeTasks;
    // The private-room score record, refilled by every room play list; each record window shows a
    // copy of its own.
    RoomPlayListStruct m_roomPlayList;
    QuickChargeReply m_fasterChargeReply;  // the quick-charge menu's title and items
};
