#pragma once
#include <string>
#include "2d/Layer.h"
#include "BaseCore/ZQBTools/ZQProperty.h"

namespace eng {
class Label;
class Scale9Sprite;
class Sprite;
namespace ui {
class Button;
}
}  // namespace eng
class ZQTouchSprite;

// The strip along the top of the lobby: the head in its frame, the name plate with the VIP badge,
// the leaderboard title icons, the gold and diamond counters, the prize wheel, the discount gift
// bag, the welfare button with its fold-out panel and the rewarded-video button, and two timed
// tips beside the head.

class TopBarLayer : public eng::Layer {
public:
    // The tags of the bar's buttons, which its press handler tells apart; the welfare panel's
    // four sit in the panel (kWelfarePanelTag).
    enum ButtonTag : int {
        kMenuButton = 9,
        kHeadButton = 20,
        kGoldButton = 21,
        kDiamondButton = 22,
        kBroadcastButton = 31,
        kVipButton = 33,
        kWelfareButton = 36,
        kPrivilegeCardButton = 37,  // in the welfare panel
        kFundButton = 38,           // in the welfare panel
        kFirstPurchaseButton = 39,  // in the welfare panel
        kGiftBagButton = 40,
        kPrizeWheelButton = 42,
        kOfficePackButton = 43,  // in the welfare panel
        kAdVideoButton = 44,
        kFirstTitleButton = 1001,  // the leaderboard title icons follow, one per board
    };
    // The red dot on a button.
    static constexpr int kRedDotTag = 1;
    static constexpr int kWelfarePanelTag = 11222;
    static constexpr int kTipZOrder = 105;
    static constexpr int kTitleTipTag = 35;

    static TopBarLayer* create();
    TopBarLayer();
    ~TopBarLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    ZQ_PROPERTY(eng::Scale9Sprite*, IconTip)
    ZQ_PROPERTY(eng::Scale9Sprite*, OfficeFuLiBg)
    ZQ_PROPERTY_P(eng::Label*, GoldLabel)
    ZQ_PROPERTY_P(eng::Label*, DiamondLabel)
    ZQ_PROPERTY_P(eng::Label*, NameLabel)
    ZQ_PROPERTY_P(eng::Label*, NameLabel2)
    ZQ_PROPERTY_P(eng::Label*, NameLabel3)
    ZQ_PROPERTY_P(eng::ui::Button*, VipBg)
    ZQ_PROPERTY_P(eng::Label*, VipLvLabel)
    ZQ_PROPERTY_P(eng::ui::Button*, VipLvImage)
    ZQ_PROPERTY_P(ZQTouchSprite*, HeadFrame)
    ZQ_PROPERTY_P(ZQTouchSprite*, VipBtn)
    ZQ_PROPERTY_P(eng::Label*, VipLabel)
    ZQ_PROPERTY_P(eng::Sprite*, HeadIcon)
    ZQ_PROPERTY(eng::Sprite*, m_pNameIcon)
    ZQ_PROPERTY(eng::Scale9Sprite*, BindTip)
    ZQ_PROPERTY(eng::Scale9Sprite*, AchievementTip)
    ZQ_PROPERTY(eng::Sprite*, mHotNode)
    ZQ_PROPERTY(eng::Sprite*, mTeHotNode)
    ZQ_PROPERTY_P(ZQTouchSprite*, LiBaoBtn)
    ZQ_PROPERTY_P(ZQTouchSprite*, TableBtn)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_showAD)

public:
    void updataUserInfo();
    void showAwardTip();
    void showFuLi();
    void onTouchSpritePrs(eng::Ref* sender);
    void requestJBCharge(float dt);
    void requestZSCharge(float dt);
    void tipTimer(float dt);
    void tipTimer2(float dt);
    void tipMedalTimer(float dt);
    void showTip(int kind);

    // The name plate's text for a nickname: the "h_levelTxt" format filled with it.
    static std::string nameText(const std::string& nickname);

    // Toasted when the video-ad button is pressed and no ad is ready.
    std::string adNotReadyTip;
    // Stored with the others; shown nowhere.
    std::string adSpareTip;
    // Handed to the host's video-ad call.
    std::string adVideoParam;

private:
    void closeFuLi();
    void setNames(const std::string& nickname, bool red);
    // A counter button with its twinkling star, handed out through starOut.
    eng::Node* addCounter(int tag, const char* frame, float x, float y, eng::Sprite** starOut = nullptr);
};
