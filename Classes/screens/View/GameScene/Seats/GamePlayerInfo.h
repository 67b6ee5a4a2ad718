#pragma once
#include <string>
#include "2d/LayerColor.h"
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "View/GameScene/PlayerSite.h"

namespace eng {
class Sprite;
}

// The card of a seat's player, opened by a touch on the seat's avatar: head and frame, money,
// six leaderboard badges, user id, region, best multiple, longest streak, win rate and games;
// on an opponent's card also six props to throw at him and an add-friend button. A touch that
// starts and ends outside the card closes it.
class GamePlayerInfo : public eng::LayerColor {
public:
    static constexpr int kAddFriendTag = 1004;
    static constexpr const char* kSheet = "res/Images/GameScene/GameInfo.plist";

    static GamePlayerInfo* create(PlayerSite site);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    virtual bool init(PlayerSite site);
    using eng::LayerColor::init;
    ZQ_PROPERTY(eng::Sprite*, pBg)

public:
    void createView(PlayerSite site);
    void onTouchSpriteDepress(eng::Ref* sender);
    void onTouchDaoju(eng::Ref* sender);
    static bool parseOffice(int grade, int halfGradeFlag);
    static std::string getOfficeGradeName(int grade);
    const std::string& getShownUserId() const { return shownUserId; }

private:
    std::string shownUserId;
};
