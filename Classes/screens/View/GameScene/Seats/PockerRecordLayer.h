#pragma once
#include <map>
#include <vector>
#include "2d/LayerColor.h"
#include "BaseCore/ZQBTools/ZQProperty.h"

namespace eng {
class Label;
class Sprite;
namespace ui {
class ImageView;
}
}  // namespace eng
class PokerObject;
class ZQTouchSprite;

// The card counter: for each of the fifteen ranks, how many cards have not been played in this
// hand. A paid aid: the card-counter item used for one hand, or a time-limited counter whose time
// left shows on the button; without either a press opens a small panel offering the item.
// One per table scene (draw order 5); the countdown "sevenRP" ends when it leaves the scene.
class PockerRecordLayer : public eng::LayerColor {
public:
    static constexpr int kRecordIconTag = 19;
    static constexpr int kUseButtonTag = 20;
    static constexpr int kTimeBadgeTag = 1000;
    static constexpr int kCounterItem = 10011107;
    static constexpr const char* kCountdownKey = "sevenRP";
    // Card numbers left to right: big joker, small joker, 2, A, K ... 3.
    static const int kDisplayOrder[15];

    static PockerRecordLayer* create();
    PockerRecordLayer() = default;
    ~PockerRecordLayer() override = default;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    ZQ_PROPERTY(ZQTouchSprite*, RecordIcon)
    ZQ_PROPERTY(eng::Sprite*, RecordBg)
    ZQ_PROPERTY(eng::Label*, lRecordLastTime)
    ZQ_PROPERTY(eng::ui::ImageView*, m_pImageRPbg)
    ZQ_PROPERTY(eng::Label*, lRPDetail)
    ZQ_PROPERTY(ZQTouchSprite*, pBtn)
    ZQ_PROPERTY(bool, IsUsedRecord)
    ZQ_PROPERTY(bool, pIsCanUseInRound)

public:
    void createRPView();
    void updataRecord(std::vector<PokerObject*>* cards);
    void resetRecord();
    // Fifteen counts, entry k-1 for card number k; a shorter list counts the missing ranks as 0.
    void updataReopenRecord(std::vector<int> counts);
    void touchRecordBtn();
    void onTouchSpriteDepress(eng::Ref* sender);
    void onRPUseSuccess();
    virtual void addTimeDickByRec();
    bool canUseRP() const;
    void addRecord();
    void showRPCtr();
    void closeRPCtr();
    void endRPPanelOpen();
    void startTimer();
    void endTimer();
    void updateTimer(float);
    static std::string getTimeString(int seconds);

    // The remaining count of a card number (0 for one that is not counted).
    int remainingOf(int cardNumber) const;
    bool isPanelOpen() const { return rpPanelOpen; }

private:
    void redraw();

    std::map<int, int> recordMap;
    int sevenDaySeconds = 0;
    bool rpPanelOpen = false;
};
