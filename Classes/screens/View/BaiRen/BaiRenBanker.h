#pragma once
#include <string>
#include "View/BaiRen/BaiRenBasePokers.h"
#include "base/Ref.h"

class BaiRenInfos;
namespace eng {
class Label;
class Sprite;
}  // namespace eng

// The banker's place at the top of the table: the bar with head, name and gold, the become-banker
// button, and the banker's hand.
class BaiRenBanker : public BaiRenBasePokers {
public:
    static BaiRenBanker* create(BaiRenInfos* record);
    bool init(BaiRenInfos* record);

    void showPokersAffter(eng::Node*) override {}
    void updateClips(const std::string& gold);
    void upDownBanker(eng::Ref* sender);
    void showAUserInfos(eng::Ref* sender);

    BaiRenInfos* getUserInfos() const { return m_record.get(); }
    eng::Vec2 getClipPosition() const { return m_clipPosition; }
    void setClipPosition(const eng::Vec2& p) { m_clipPosition = p; }
    eng::Vec2 getUserIconPosition() const { return m_iconPosition; }
    eng::Label* getLabelName() const { return m_name; }

private:
    void build();

    eng::RefPtr<BaiRenInfos> m_record;
    bool m_built = false;
    eng::Sprite* m_bar = nullptr;
    eng::Label* m_name = nullptr;
    eng::Label* m_gold = nullptr;
    eng::Vec2 m_clipPosition;
    eng::Vec2 m_iconPosition;
};
