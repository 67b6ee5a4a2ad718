#pragma once
#include <string>
#include <vector>
#include "2d/Layer.h"
#include "BaseCore/ZQBTools/ZQProperty.h"

namespace eng {
class EventListenerCustom;
namespace ui {
class Layout;
}
}  // namespace eng
class ZQTouchSprite;

// One red dot of the lobby: its feature, its number, the server's latest flash time and whether
// the dot is on.
struct hotInfoStruct {
    std::string hotName;
    int hotId = 0;
    std::string flashTime;
    bool isShow = false;
};

// The lobby's feature buttons (office, sign-in, activities, charge, shop along the bottom; the
// fold-out column of friends, backpack, leaderboard and horn; daily tasks, notices, quick start)
// and the five hot points: refreshed from the server every "vexel.tavin.hotnotifytimes" seconds,
// compared with the flash times remembered in the stored settings and redrawn on every
// "HotPointEvent".
// Each button's red dot is its child kRedDotTag, a glow kGlowTag.
class BottomBarLayer : public eng::Layer {
public:
    // The tags of the bar's buttons, which its press handler tells apart.
    enum ButtonTag : int {
        kNoticeButton = 6,
        kFriendButton = 12,  // in the fold-out column
        kBackpackButton = 13,  // in the fold-out column
        kGuildButton = 14,
        kOfficeButton = 15,
        kChargeButton = 16,
        kShopButton = 17,
        kActivityButton = 18,
        kSignInButton = 25,
        kRankButton = 26,  // in the fold-out column
        kHornButton = 31,  // in the fold-out column
        kFoldButton = 32,
        kQuickStartButton = 34,
        kDailyTaskButton = 41,
    };
    // The features of the red dots, the numbers the server and the hot-point event name them by;
    // the dot list holds them in this order.
    enum HotFeature : int { kMailHot = 1, kShopHot = 2, kNoticeHot = 3, kSignInHot = 4, kFriendHot = 5 };
    static constexpr int kHotFeatures = 5;
    static constexpr int kRedDotTag = 10086;
    static constexpr int kGlowTag = 10088;
    static constexpr int kRedrawAll = 99;

    static BottomBarLayer* create();
    BottomBarLayer();
    ~BottomBarLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    ZQ_PROPERTY_P(ZQTouchSprite*, GuildBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, ShopBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, MailBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, FriendBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, SigninBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, ActivityBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, NoticeBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, OfficeBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, BackupBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, PushpBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, DailyBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, ExitBtn)
    ZQ_PROPERTY(ZQTouchSprite*, RankBtn)

public:
    virtual std::vector<hotInfoStruct> getpHotStructArr() const { return pHotStructArr; }
    virtual void setpHotStructArr(std::vector<hotInfoStruct> list) { pHotStructArr = std::move(list); }

    void initHotDataStruct();
    void addHotPoint();
    void SynHotInfomation(float dt);
    void parseNewMessageNotify();
    void modifyFuncHotPoint(int featureNumber);
    bool isShowPropShop();
    bool isShowNoticeFrameHot();
    bool isShowFriendFrameHot();
    std::string getPropFlashTime();
    std::string getNoticeEventFlashTime();
    std::string getFriendEventFlashTime();
    void logicIfFirstSign();
    void menuFadeIn();
    void menuFadeOut();
    void requestCharge(float dt);
    void onTouchSpriteDepress(eng::Ref* sender);
    void setShowSignHot();
    // The office-promotion guide: a dimmed screen with a hole over the office button, touch masks
    // around it, the hint figure and a bobbing arrow. The office press removes it.
    void showUpGradeTip();
    void createMask();
    void setGril(eng::Vec2 figurePos, eng::Vec2 tipPos, const std::string& text);

    bool getIsMenuOpen() const { return isMenuOpen; }

private:
    // The dot of a feature; `holds` says whether the list reaches it.
    hotInfoStruct& hot(int feature) { return pHotStructArr[size_t(feature - 1)]; }
    bool holds(int feature) const { return pHotStructArr.size() >= size_t(feature); }
    ZQTouchSprite* addButton(int tag, const std::string& picture, bool frame, const eng::Vec2& place, int z);
    void setDot(eng::Node* button, bool visible);

    eng::EventListenerCustom* hotPointListener = nullptr;
    bool isMenuOpen = false;
    std::vector<hotInfoStruct> pHotStructArr;
    eng::ui::Layout* guideLayer = nullptr;
    eng::ui::Layout* guideShadeLayer = nullptr;
};
