#pragma once
#include <string>
#include <vector>
#include "2d/Layer.h"
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Net/MsgRoutes.h"
#include "Control/Net/NetRecvExecute.h"

namespace eng {
class LayerColor;
class Sprite;
class EventListenerTouchOneByOne;
}  // namespace eng
class BottomBarLayer;
class Scroller;
class TopBarLayer;
class TopPropItemUseLayer;
class ZQTouchSprite;

// The lobby's landscape: three ground pictures side by side that the player drags sideways, with
// the room entrances standing in them, small animations, drifting clouds and three depths of
// parallax. Above it, fixed to the screen, the touch layer holds the top bar, the active-prop list
// and the feature-button bar. It opens the room chooser, the match list and the private-room
// window, and hands them the messages the lobby scene passes on.
class MainViewLayer : public eng::Layer {
public:
    // The entrances on the near layer, by tag.
    enum EntranceTag : int {
        kClassicEntrance = 1,
        kWildcardEntrance = 2,  // or the hundred-player mode's
        kMatchEntrance = 3,
        kPrivateRoomEntrance = 5,
        kMailEntrance = 7,
        kGuildEntrance = 8,
        kOtherMailEntrance = 11,  // opens the mail as kMailEntrance does
    };
    // The step of a touch an entrance follows.
    enum TouchPhase : int { kTouchBegan = 0, kTouchMoved = 1, kTouchCancelled = 2, kTouchTapped = 3 };
    // The red dot on the mail entrance.
    static constexpr int kMailDotTag = 1;
    // Its own children: the room chooser of the match list, the private-room window.
    static constexpr int kMatchListTag = 1003;
    static constexpr int kInviteFightTag = 1004;
    static constexpr int kTopBarTag = 3;
    static constexpr int kPropListTag = 4;
    static constexpr int kArrowTag = 10088;
    static constexpr const char* kLockMarkName = "lockMark";
    static constexpr const char* kHotPointEvent = "HotPointEvent";
    // A touch counts as a tap while its squared length stays under the visible width times this.
    static constexpr float kTapFraction = 0.0146484375f;

    static MainViewLayer* create();
    MainViewLayer();
    ~MainViewLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    ZQ_PROPERTY_P(Scroller*, Scroller)
    ZQ_PROPERTY_P(eng::LayerColor*, BottomLayer)
    ZQ_PROPERTY_P(eng::LayerColor*, CenterLayer)
    ZQ_PROPERTY_P(eng::LayerColor*, ScrollLayer)
    ZQ_PROPERTY_P(eng::Layer*, TouchLayer)
    ZQ_PROPERTY(eng::LayerColor*, LayerNew)
    ZQ_PROPERTY_P(TopBarLayer*, TopBar)
    ZQ_PROPERTY_P(TopPropItemUseLayer*, PropItemUseLayer)
    ZQ_PROPERTY_P(BottomBarLayer*, BottomBar)

public:
    void TouchSpriteBtnEvent(eng::Ref* sender);
    void RoomTouchLogic(const eng::Vec2& point, int phase);
    void ClickRoomMusic();
    void CloudMovement(float dt);
    void openRoomListNomal(int kind);
    void openMatchRoomList(bool request, int haveMatches);
    void openInviteFight();
    void onDataReceiver(int type);
    void onRootDataReceiver(int type, int userId, int result, std::string reason, int reasonType);
    // The tables of the two: the private-room window (child 1004) and the match chooser (1003).
    static const MsgRoutes<MainViewLayer>& dataRoutes();
    static const MsgRoutes<MainViewLayer, const RootResult&>& rootRoutes();
    void onMatchReqCallBack(int code);
    void onMatchCancellCallBack(int matchId);
    void updateRoomList();
    virtual void notifyRoomLockStatus();
    void sendHotEventCustom(int feature);
    void setScrollInit();

    int getLandscapeWidth() const { return landscapeWidth; }
    // The entrance under its tag on the near layer, or null.
    ZQTouchSprite* getEntrance(int tag) const;
    static bool hasLockMark(eng::Node* entrance);
    // The arrow rule: today's date number minus the last opening's is more than 2.
    static bool arrowShows(int todayNumber, int lastOpened);

private:
    void createForwardLayer();
    void createCentreLayer();
    void createBehindLayer();
    void createFuncMenuFrame();
    ZQTouchSprite* addEntrance(int tag, const char* frame, float x, float y);
    void addNamePicture(eng::Node* entrance, const char* frame, float x, float y);
    void addDecoration(eng::Node* entrance, const char* first, const char* pattern, int frames, float fx, float fy,
                       float wait, int plays, float delay);
    static void addLockMark(eng::Node* entrance, float fx);
    void applyLock(int tag, const char* key, bool refresh, bool wanren);

    std::vector<eng::Sprite*> cloudSprites;
    int landscapeWidth = 0;
    eng::Vec2 m_touchStart;
};
