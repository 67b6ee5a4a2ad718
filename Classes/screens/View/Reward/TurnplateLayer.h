#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQFrameBase.h"
#include "View/Reward/RewardRead.h"

namespace eng {
class Label;
class Sprite;
namespace ui {
class ListView;
class Widget;
}  // namespace ui
}  // namespace eng
class ZQTouchSprite;

// The lottery wheel, paid with tickets (kind 0), gold (1) or diamonds (2): the server draws the
// prize, the pointer turns to it, the award dialog shows it, and the recent winners slide in.
class TurnplateLayer : public ZQFrameBase {
public:
    static constexpr int kIconTag = 1001, kTextTag = 2001;
    // What a spin is paid with: the wheel's kind and its tab.
    enum Kind : int { kTickets = 0, kGold = 1, kDiamonds = 2 };
    // The operations of the wheel request, and the value its winners list asks with.
    enum Op : int { kSpin = 1, kWheelContent = 2, kWinners = 3 };
    static constexpr int kWinnersValue = 6;
    static constexpr int kTabTags[3] = {10, 11, 12};

    static TurnplateLayer* create(int kind) {
        return eng::createAutoreleasedWith<TurnplateLayer>([kind](TurnplateLayer* w) { return w->init(kind); });
    }
    bool init() override { return ZQFrameBase::init(); }
    virtual bool init(int kind);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    int getKind() const { return m_kind; }

    // Msg::TurnplateResult, Msg::Turnplate, Msg::TurnplateHistory.
    virtual void parseTurnplateResult();
    virtual void parseTurnplate();
    virtual void parseTurnplateOldList();
    // Rewrites the balance of the current kind (the lobby calls it when the player's wealth changed).
    virtual void setGoLdNum(std::string gold);

    void onBtnStart(eng::Ref* sender);
    void pressTab(int kind);
    void onBtnPaper(eng::Ref* sender);
    void onBtnGold(eng::Ref* sender);
    void onBtnDimond(eng::Ref* sender);
    void touchBtnHelp(eng::Ref* sender);
    // A touch of a wheel icon or of the award item: on its end, the item's information is asked.
    void isItemClick(eng::Ref* sender, int touchEvent);
    void sendToSever(int op, int value, const std::string& text);

    ZQTouchSprite* getPointer() const { return m_pointer; }
    eng::Sprite* getWheel() const { return m_wheel; }
    eng::Label* getBalance() const { return m_balance; }
    eng::ui::ListView* getWinners() const { return m_winnersView; }
    int getTickets() const { return m_tickets; }
    const std::vector<TurnPlateCell>& cellsOf(int kind) const { return m_cells[size_t(kind < 0 || kind > 2 ? 0 : kind)]; }
    size_t queued() const { return m_queue.size(); }

private:
    void createView();
    void setBtnEn(bool enabled);
    void upDataTaskList(int kind);
    void setRewardCost();
    void turnEffect(const TurnPlateCell& cell);
    // The end of a spin: the glow turns, the award shows and the winners are asked again.
    void callbackC();
    void showAward();
    // The award dialog's item; building it credits the prize.
    eng::ui::Widget* createDialogItem(const TurnPlateCell& cell);
    void showAwardEffect();
    void showEffectDt(float dt);
    void updateListData(float dt);
    void updataOldList();
    void addWightToList(float dt);
    eng::ui::Widget* winnerItem(const std::string& text);
    const TurnPlateCell* getTurnCellByID(int kind, const std::string& id) const;
    static std::string cellPicture(const TurnPlateCell& cell);

    int m_kind = 1;
    int m_tickets = 0;
    long long m_cost = 0;
    std::string m_costText = "1000";
    std::string m_help;
    std::vector<TurnPlateCell> m_cells[3];
    std::vector<OldListCell> m_winners, m_queue;
    bool m_listBusy = false;
    int m_resultKind = 0, m_result = 0;
    std::string m_prizeId, m_prizeCount, m_third;
    eng::Sprite* m_wheel = nullptr;
    ZQTouchSprite* m_pointer = nullptr;
    eng::Sprite* m_pointerGlow = nullptr;
    eng::Sprite* m_costIcon = nullptr;
    eng::Label* m_costLabel = nullptr;
    eng::Label* m_balance = nullptr;
    ZQTouchSprite* m_tabs[3] = {nullptr, nullptr, nullptr};
    eng::ui::ListView* m_winnersView = nullptr;
};
