#pragma once
#include <string>
#include "2d/Sprite.h"
#include "base/Ref.h"

class BaiRenInfos;
namespace eng {
class Label;
class Menu;
}  // namespace eng

// One chair of the hundred-player table (seats 1 to 6), or the place of the players without a seat
// (seat 0, which draws nothing). An empty chair invites the player to sit; a seated head asks for
// that player's information.
class BaiRenOther : public eng::Sprite {
public:
    enum { kSitMenuTag = 10, kHeadTag = 11, kNameTag = 12, kGoldTag = 13 };

    static BaiRenOther* create(BaiRenInfos* record);
    bool init(BaiRenInfos* record);

    void initwithBaiRenInfos(BaiRenInfos* record);
    void updateClips(const std::string& goldText);

    virtual BaiRenInfos* getUserInfos() const { return m_record.get(); }
    virtual eng::Vec2 getUserIconPosition() const { return m_iconPosition; }
    virtual void setUserIconPosition(const eng::Vec2& p) { m_iconPosition = p; }

    // The least gold to take and keep a chair, and its short text; set from the enter state.
    static int sitNeedMoney;
    static std::string sitNeedMoneyStr;
    // The own player's seat, shared by the chairs.
    static int selfSite;

    void onSitDown(eng::Ref* sender);
    void onHeadTouch(eng::Ref* sender);

private:
    eng::RefPtr<BaiRenInfos> m_record;
    int m_seat = 0;
    eng::Vec2 m_iconPosition{-1000, -1000};
    eng::Menu* m_sit = nullptr;
    eng::Label* m_gold = nullptr;
};
