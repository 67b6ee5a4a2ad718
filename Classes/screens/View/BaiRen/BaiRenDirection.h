#pragma once
#include "View/BaiRen/BaiRenBasePokers.h"

class BaiRenSelfer;
class BaiRenChips;
namespace eng {
class Label;
class Sprite;
}  // namespace eng

// The areas' numbers, left to right.
enum DirectionType { kDirection0 = 0, kDirection1, kDirection2, kDirection3 };

// One of the four betting areas: the total bet on it, the own bet, its hand and, once the hand is
// turned, what the player won or lost on it. A touch bets the own bar's chosen chip.
class BaiRenDirection : public BaiRenBasePokers {
public:
    enum { kTouchTag = 20, kTotalTag = 21, kOwnBoxTag = 22, kResultTag = 23, kWinHolderTag = 24 };

    static BaiRenDirection* create(int type, BaiRenSelfer* selfer);
    bool init(int type, BaiRenSelfer* selfer);

    void onBets(eng::Ref* sender, int amount);
    void setMyBets(long long added);
    void setBets(long long total);
    long long getWinClips() const;
    void addGuangQuan();
    void clear();
    void showPokersAffter(eng::Node* node) override;
    void showResult(eng::Node* node);

    virtual DirectionType getDirectionType() const { return m_type; }
    virtual void setDirectionType(DirectionType type) { m_type = type; }
    virtual long long getBets() const { return m_bets; }
    virtual long long getMyBets() const { return m_myBets; }
    virtual eng::Vec2 getClipsPosition() const { return m_clipsPosition; }
    virtual void setClipsPosition(eng::Vec2 at) { m_clipsPosition = at; }
    virtual long long getLastTimeBets() const { return m_lastTimeBets; }
    virtual void setLastTimeBets(long long amount) { m_lastTimeBets = amount; }
    virtual BaiRenSelfer* getSelfer() const { return m_selfer; }
    virtual BaiRenChips* getCliper() const { return m_cliper; }
    void setCliper(BaiRenChips* chips) { m_cliper = chips; }
    eng::Sprite* getPicture() const { return m_picture; }

private:
    DirectionType m_type = kDirection0;
    long long m_bets = 0, m_myBets = 0, m_lastTimeBets = 0;
    eng::Vec2 m_clipsPosition;
    BaiRenSelfer* m_selfer = nullptr;  // the table's own bar, not held
    BaiRenChips* m_cliper = nullptr;   // the table's chip layer, not held
    eng::Sprite* m_picture = nullptr;
    eng::Label* m_total = nullptr;
    eng::Label* m_own = nullptr;
    eng::Label* m_result = nullptr;
    eng::Node* m_ownBox = nullptr;
    eng::Node* m_winHolder = nullptr;
};
