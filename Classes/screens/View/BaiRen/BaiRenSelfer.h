#pragma once
#include <vector>
#include "2d/Sprite.h"
#include "base/Ref.h"

class BaiRenInfos;
class BaiRenTimeer;
namespace eng {
class Label;
}

// The own bar along the bottom of the table: head, nickname and gold, and the row of chip buttons
// from which a touch on an area bets. It keeps the own gold text, picks a chip the gold affords and
// knows whether betting is open.
class BaiRenSelfer : public eng::Sprite {
public:
    enum { kChipRowTag = 50, kChipLabelTag = 100 };

    static BaiRenSelfer* create(BaiRenInfos* record);
    // The first call builds the bar; a later one takes the server's own record.
    bool init(BaiRenInfos* record);

    void addButtonArea(const std::vector<int>& values);
    // A chip button pressed (sender), or a refresh against the gold (null).
    void chooseBets(eng::Ref* sender);
    // The own gold less the amount (or plus it when `subtract` is false).
    void onBets(long long amount, bool subtract);
    void updateClips(const std::string& goldText);
    // The banker's bar hides the chips; any other shows them and opens betting.
    void clear(bool hide);
    void onCloseBets();
    // The chosen chip while betting is open, else 0.
    int getCurDownClip() const { return m_open ? curDownClip : 0; }

    virtual BaiRenInfos* getUserInfos() const { return m_record.get(); }
    virtual eng::Sprite* getHeadIcon() const { return m_head; }
    virtual void setHeadIcon(eng::Sprite* head) { m_head = head; }
    // The centre of the head frame, in the bar.
    virtual eng::Vec2 getUserIconPosition() const { return m_iconPosition; }
    virtual eng::Label* getLabelName() const { return m_name; }
    virtual void setLabelName(eng::Label* name) { m_name = name; }
    virtual eng::Label* getLabelClip() const { return m_gold; }
    virtual void setLabelClip(eng::Label* gold) { m_gold = gold; }
    virtual eng::Vec2 getMyClipPosition() const;
    virtual bool getIsInit() const { return m_IsInit; }
    virtual void setIsInit(bool done) { m_IsInit = done; }
    virtual long long getRevenue() const { return m_revenue; }
    virtual void setRevenue(long long revenue) { m_revenue = revenue; }
    virtual BaiRenTimeer* getBaiRenTimeer() const { return m_timer; }
    virtual void setBaiRenTimeer(BaiRenTimeer* timer) { m_timer = timer; }
    eng::Node* getChipRow() const { return m_row; }

private:
    void build();
    void chosenLook(eng::Node* button);
    void plainLook(eng::Node* button, bool enabled);

    eng::RefPtr<BaiRenInfos> m_record;
    std::vector<int> m_offered;
    int curDownClip = 0;
    bool m_open = false;
    bool m_IsInit = false;
    bool m_built = false;
    BaiRenTimeer* m_timer = nullptr;  // the table's, living as long as the bar
    long long m_revenue = 0;
    eng::Sprite* m_head = nullptr;  // the head picture inside the head frame
    eng::Vec2 m_iconPosition;
    eng::Node* m_panel = nullptr;
    eng::Label* m_name = nullptr;
    eng::Label* m_gold = nullptr;
    eng::Node* m_row = nullptr;
};
