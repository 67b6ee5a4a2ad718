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
    enum { kButtonTag = 1 };
    static BaiRenBanker* create(BaiRenInfos* record);
    bool init(BaiRenInfos* record);

    void showPokersAffter(eng::Node*) override {}
    void updateClips(const std::string& gold);
    void upDownBanker(eng::Ref* sender);
    void showAUserInfos(eng::Ref* sender);
    // The head frame with the head picture inside it, touchable.
    void addHeadIcon(BaiRenInfos* record);
    void removeSelf(eng::Node* node);
    void selfDownBank() {}

    virtual BaiRenInfos* getUserInfos() const { return m_record.get(); }
    virtual eng::Vec2 getClipPosition() const { return m_clipPosition; }
    virtual void setClipPosition(const eng::Vec2& p) { m_clipPosition = p; }
    virtual eng::Vec2 getUserIconPosition() const { return m_iconPosition; }
    virtual void setUserIconPosition(const eng::Vec2& p) { m_iconPosition = p; }
    virtual eng::Sprite* getHeadIcon() const { return m_head; }
    virtual void setHeadIcon(eng::Sprite* head) { m_head = head; }
    virtual eng::Label* getLabelName() const { return m_name; }
    virtual void setLabelName(eng::Label* name) { m_name = name; }

private:
    void build(BaiRenInfos* record);

    eng::RefPtr<BaiRenInfos> m_record;
    bool m_built = false;
    eng::Sprite* m_bar = nullptr;
    eng::Sprite* m_frame = nullptr;
    eng::Sprite* m_head = nullptr;
    eng::Label* m_name = nullptr;
    eng::Label* m_gold = nullptr;
    eng::Vec2 m_clipPosition;
    eng::Vec2 m_iconPosition;
};
