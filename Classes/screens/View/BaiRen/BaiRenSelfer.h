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
    int getCurDownClip() const { return m_open ? m_cur : 0; }

    BaiRenInfos* getUserInfos() const { return m_record.get(); }
    eng::Vec2 getMyClipPosition() const;
    bool getIsInit() const { return m_IsInit; }
    void setIsInit(bool done) { m_IsInit = done; }
    BaiRenTimeer* getBaiRenTimeer() const { return m_timer; }
    void setBaiRenTimeer(BaiRenTimeer* timer) { m_timer = timer; }
    eng::Label* getLabelName() const { return m_name; }
    eng::Label* getLabelClip() const { return m_gold; }
    eng::Node* getChipRow() const { return m_row; }

private:
    void build();
    void chosenLook(eng::Node* button);
    void plainLook(eng::Node* button, bool enabled);

    eng::RefPtr<BaiRenInfos> m_record;
    std::vector<int> m_offered;
    int m_cur = 0;
    bool m_open = false;
    bool m_IsInit = false;
    bool m_built = false;
    BaiRenTimeer* m_timer = nullptr;  // the table's, living as long as the bar
    eng::Node* m_panel = nullptr;
    eng::Label* m_name = nullptr;
    eng::Label* m_gold = nullptr;
    eng::Node* m_row = nullptr;
};
