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
//
// Button tags: 15 office, 26 leaderboard, 16 charge, 17 shop, 31 horn, 12 friends, 13 backpack,
// 25 sign-in, 18 activities, 32 fold, 41 daily tasks, 6 notices, 34 quick start. Each button's
// red dot is its child 10086, a glow 10088.
class BottomBarLayer : public eng::Layer {
public:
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
    ZQTouchSprite* addButton(int tag, const std::string& picture, bool frame, const eng::Vec2& place, int z);
    void setDot(eng::Node* button, bool visible);

    eng::EventListenerCustom* hotPointListener = nullptr;
    bool isMenuOpen = false;
    std::vector<hotInfoStruct> pHotStructArr;
    eng::ui::Layout* guideLayer = nullptr;
    eng::ui::Layout* guideShadeLayer = nullptr;
};
