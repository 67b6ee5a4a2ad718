#pragma once
#include <string>
#include "2d/Scene.h"
#include "Control/Data/ChargeMenuData.h"
#include "Control/Net/NetRecvExecute.h"
#include "base/EventKeyboard.h"
#include "ui/Widget.h"

class BaiRenCardsLayer;
namespace bairenread {
struct EnterState;
}
class BaiRenChatLayer;
class BaiRenWinLine;
class CommDialog;
class SuperRichText;
namespace eng {
class Label;
class Sprite;
namespace ui {
class LoadingBar;
}
}  // namespace eng

// The hundred-player scene: its background, the fixed buttons (back, results, help, quick charge,
// the players without a seat, chat), the clock and battery corner, and the table once the server
// has accepted the entry. Its receive step hands every message of the mode to its readers; the
// table's messages wait while the table is missing or the scene waits for the last round.
class BaiRenBasicScene : public eng::Scene, public NetRecvExecute {
public:
    enum {
        kTableTag = 100,
        kBackTag = 11,
        kResultsTag = 12,
        kHelpTag = 13,
        kChargeTag = 14,
        kNoSeatTag = 15,
        kChatTag = 16,
        kStatusTag = 17,
        kBannerTag = 18,
    };

    static BaiRenBasicScene* create() { return eng::createAutoreleased<BaiRenBasicScene>(); }
    ~BaiRenBasicScene() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // ---- the table and the entry
    void createView();
    // Back to the lobby through the loading scene; a reason is kept for the lobby to show.
    void leaveForLobby(const char* why);
    // The entry result of `mode` and its enter state: read from the frame being dispatched, or
    // given as the lobby read it before leaving.
    void parseEnterInMsg(int mode, int result);
    void parseEnterInMsg(int mode, int result, const bairenread::EnterState& state);
    BaiRenCardsLayer* getCardsLayer() const { return m_table; }

    // ---- buttons, keys and the status corner
    void onBackPro(eng::Ref* sender);
    void onKeyReleased(eng::KeyCode code, eng::Event* event);
    void onNoSeatPro(eng::Ref* sender);
    void onWinLinePro(eng::Ref* sender);
    void onHelpPro(eng::Ref* sender);
    void onChatPro(eng::Ref* sender);
    void onChargePro(eng::Ref* sender);
    void updateTimeStatu();
    void updateBatteryStatu();
    void updateAllStatu(float dt);
    void betAnimation();
    void removeBetAnimation(eng::Node* node);
    virtual void updataSelfGold();
    void isItemClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void showChatContent(int site, const std::string& text, int userId);
    void closeAllUI() {}

    // ---- messages
    void onMsgRecv(int type) override;
    void onRootMsgRecv(int type, int userId, int result, std::string reason, int reasonType) override;
    static const MsgRoutes<BaiRenBasicScene>& msgRoutes();
    static const MsgRoutes<BaiRenBasicScene, const RootResult&>& rootRoutes();
    // The entry reply by its result; a result without a row is the refusal of an unfinished round.
    static const MsgRoutes<BaiRenBasicScene, const bairenread::EnterState&>& enterResults();
    // Whether the table may act on its messages now.
    bool tableReady() const;

    void parseEnterInMsg();
    void parseCommSettleRes();
    void parseDownUpRes();
    void parseFresBetChipRes();
    void parseGameOver();
    void parseStartBetShowRes();
    void patseChatRes();
    void parseBetRes();
    void parsePokerTrendRes();
    void parseNoSeatUserRes();
    void parseMainUserInfoRes();
    void parseFirPrizeRes();
    void parseFlashMsg();
    void parseIMatchBeginNotify();
    void parseChargeResultInfo();
    void parseFasterChargeMenuInfo();
    // The quick-charge menu of the last reply read; its channel and pay presses.
    void showFasterChargeMenu();
    void typeCallBack(eng::Ref* sender);
    void onPaySpritePro(eng::Ref* sender);

    virtual SuperRichText* getpChargeInfoSuperTxt() const { return m_pChargeInfoSuperTxt; }
    virtual void setpChargeInfoSuperTxt(SuperRichText* text) { m_pChargeInfoSuperTxt = text; }
    virtual ChargeItems getFasterChargeMenus() const { return m_FasterChargeMenus; }
    virtual void setFasterChargeMenus(ChargeItems items) { m_FasterChargeMenus = std::move(items); }

    eng::Sprite* getBetBanner() const { return m_banner; }
    BaiRenChatLayer* getChatLayer() const { return m_chat; }
    eng::Label* getClockLabel() const { return m_clock; }
    eng::ui::LoadingBar* getBatteryBar() const { return m_battery; }

private:
    BaiRenCardsLayer* m_table = nullptr;      // a child
    eng::Sprite* m_banner = nullptr;          // a child for 1.4 s
    BaiRenWinLine* m_winLine = nullptr;       // on the running scene; a reference only
    BaiRenChatLayer* m_chat = nullptr;        // on the running scene, kept
    CommDialog* m_chargeDialog = nullptr;     // on the running scene; a reference only
    eng::Label* m_clock = nullptr;
    eng::Sprite* m_batteryFrame = nullptr;
    eng::ui::LoadingBar* m_battery = nullptr;
    SuperRichText* m_pChargeInfoSuperTxt = nullptr;
    ChargeItems m_FasterChargeMenus;
    QuickChargeReply m_fasterChargeReply;  // the menu's title and items
};
