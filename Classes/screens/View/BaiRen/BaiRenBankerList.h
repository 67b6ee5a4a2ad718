#pragma once
#include <vector>
#include "2d/LayerColor.h"
#include "BaseCore/ZQTableViewDataSource.h"
#include "BaseCore/ZQTableViewDelegate.h"
#include "base/Ref.h"

namespace eng {
class Label;
}
class BaiRenInfos;
class ZQTableView;

// The players waiting to become the banker, one row each, the banker in red. Modal; nothing in the
// game opens it yet, and its close button closes nothing.
class BaiRenBankerList : public eng::LayerColor, public ZQTableViewDataSource, public ZQTableViewDelegate {
public:
    enum { kRowTag = 123, kStatusTag = 100, kCloseTag = 10 };

    static BaiRenBankerList* create(const std::vector<eng::RefPtr<BaiRenInfos>>& players, long long first,
                                    long long second);
    virtual bool init(const std::vector<eng::RefPtr<BaiRenInfos>>& players, long long first, long long second);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }

    long numberOfCellsInTableView(ZQTableView*) override { return long(m_players.size()); }
    eng::Size cellSizeForTable(ZQTableView*) override { return eng::Size(617, 58); }
    ZQTableViewCell* tableCellAtIndex(ZQTableView* table, long index) override;
    void tableCellTouched(ZQTableView*, ZQTableViewCell*) override {}
    void menuCallback(eng::Ref* sender);
    // The list keeps no bar of its own to follow the scroll.
    void scrollBar() {}

    ZQTableView* getTable() const { return m_table; }

private:
    std::vector<eng::RefPtr<BaiRenInfos>> m_players;
    long long m_first = 0, m_second = 0;
    float m_offset = 0;
    ZQTableView* m_table = nullptr;
    eng::Label* m_label = nullptr;  // the text label built last
};
