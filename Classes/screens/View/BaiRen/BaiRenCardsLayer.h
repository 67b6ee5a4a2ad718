#pragma once
#include <functional>
#include <string>
#include <vector>
#include "2d/Layer.h"
#include "base/Ref.h"

class BaiRenAwardPool;
class BaiRenBanker;
class BaiRenChips;
class BaiRenDirection;
class BaiRenInfos;
class BaiRenOther;
class BaiRenSelfer;
class BaiRenTimeer;
class ChatAMessageList;
namespace eng {
class SpriteBatchNode;
}
namespace bairenread {
struct EnterState;
struct GoldAfter;
struct Hand;
struct RoundResult;
}

// The table of the hundred-player scene: the jackpot, the own bar, the banker, six chairs and the
// place of the unseated players, the four areas, the chip layer, the timer and the chat ticker.
// The server decides seats, bets, hands and payouts; the table shows them and keeps its elements
// consistent. The layer stands at the screen centre, so (0, 0) is the centre.
class BaiRenCardsLayer : public eng::Layer {
public:
    // Children of the table by tag.
    enum {
        kAccountsTag = 100,  // the round's settlement
        kJackpotAccountsTag = 103,
        kBackCardsTag = 110,
        // The delayed steps of a round end, stopped together when the next round starts.
        kRoundStepTag = 4601,
    };

    static BaiRenCardsLayer* create();
    bool init() override;

    // ---- sitting, bets, rounds
    BaiRenOther* getUserSite(int userId) const;
    void seatDownUp(int kind, BaiRenInfos* record);
    void updtateDirection(int area, const std::string& total);
    void startDistributeClips(int seat, const std::string& amount, int area);
    void onSelfBets(int result, int area, const std::string& amount);
    bool isOnBets() const;
    void updateAllClips();
    void reStartGame();
    void clear(eng::Node* node);
    void clearFlyClips(eng::Node* node);

    // ---- the enter state and the round result, read from the frame being dispatched (a frame
    // cut short is dropped and changes nothing), or shown from a record read before
    bool initStartGameData();
    void initGameOverData();
    void showStartGameData(const bairenread::EnterState& state);
    void showGameOverData(const bairenread::RoundResult& round);

    // ---- dealing and payout
    void initBackCards(int count);
    void startDistributeCards(eng::Node* node);
    // One payout phase (0, 1, 2) with the settlement found by its tag (0: none).
    void showGameOver(int accountsTag, int phase);
    void showJiangChi(int accountsTag, const std::string& amount);
    void showGameAccounts(int accountsTag);

    // ---- the wandering light dots
    void addSuiJiXX();
    void affterSuiJiXX(eng::Node* dot);
    // The charge button's inner light, pulsing for ever.
    void addChargeGuangxiao();
    void showTaskRedPoint() {}
    void _menuClick(eng::Ref* sender);

    // The table's parts. The setters only repoint the table at another part; adding it to the table
    // stays the caller's.
    virtual std::vector<BaiRenOther*> getOtherPlayers() const { return m_others; }
    virtual void setOtherPlayers(std::vector<BaiRenOther*> others) { m_others = std::move(others); }
    virtual BaiRenBanker* getBanker() const { return m_banker; }
    virtual void setBanker(BaiRenBanker* banker) { m_banker = banker; }
    virtual BaiRenSelfer* getSelfer() const { return m_selfer; }
    virtual void setSelfer(BaiRenSelfer* selfer) { m_selfer = selfer; }
    virtual long long getMyCurClip() const { return m_myCurClip; }
    virtual void setMyCurClip(long long clip) { m_myCurClip = clip; }
    virtual BaiRenTimeer* getTimer() const { return m_timer; }
    virtual void setTimer(BaiRenTimeer* timer) { m_timer = timer; }
    virtual BaiRenChips* getChipser() const { return m_chips; }
    virtual void setChipser(BaiRenChips* chips) { m_chips = chips; }
    virtual BaiRenAwardPool* getAwardPool() const { return m_pool; }
    virtual void setAwardPool(BaiRenAwardPool* pool) { m_pool = pool; }
    virtual std::vector<BaiRenDirection*> getDirections() const { return m_directions; }
    virtual void setDirections(std::vector<BaiRenDirection*> directions) { m_directions = std::move(directions); }
    virtual ChatAMessageList* getChatAMessageList() const { return m_chat; }
    virtual void setChatAMessageList(ChatAMessageList* chat) { m_chat = chat; }
    eng::SpriteBatchNode* getBackCards() const { return m_backCards; }

private:
    // Runs `step` on the table after `seconds`, as one of the round's delayed steps.
    void later(float seconds, const std::function<void()>& step);
    BaiRenDirection* area(int index) const;
    bool bankerIsOwn() const;
    // The area's own bets become `amount` rather than growing by it: a first entry brings the enter
    // state twice (the lobby's reply and the scene's own), and adding both would double the bets.
    void setOwnBets(int area, long long amount);
    // The steps of a round's result, in their order.
    eng::RefPtr<BaiRenInfos> takeOwnResult(const bairenread::RoundResult& round);
    void layHands(const std::vector<bairenread::Hand>& hands);
    void takeGoldAfter(const std::vector<bairenread::GoldAfter>& golds);
    std::vector<eng::RefPtr<BaiRenInfos>> jackpotList(const bairenread::RoundResult& round, const BaiRenInfos* own);
    void schedulePayout(const bairenread::RoundResult& round, const std::vector<eng::RefPtr<BaiRenInfos>>& results,
                        const std::vector<eng::RefPtr<BaiRenInfos>>& jackpot);

    eng::SpriteBatchNode* m_backCards = nullptr;
    int m_dealt = 0;
    std::vector<BaiRenOther*> m_others;  // children: chairs 1 to 6, then seat 0
    BaiRenBanker* m_banker = nullptr;
    BaiRenSelfer* m_selfer = nullptr;
    long long m_myCurClip = 0;
    BaiRenTimeer* m_timer = nullptr;
    BaiRenChips* m_chips = nullptr;
    BaiRenAwardPool* m_pool = nullptr;
    std::vector<BaiRenDirection*> m_directions;  // children: areas 0 to 3
    ChatAMessageList* m_chat = nullptr;
};
