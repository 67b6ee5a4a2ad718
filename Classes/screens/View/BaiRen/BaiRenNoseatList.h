/*
 * Declares a dialog that is its own table's data source and delegate: the table calls back into it
 * for the count, size and content of its cells, which are worked out from the stored player list
 * and row size.
 */
#pragma once
#include <vector>
#include "2d/LayerColor.h"
#include "BaseCore/ZQTableViewDataSource.h"
#include "BaseCore/ZQTableViewDelegate.h"
#include "base/Ref.h"

class BaiRenInfos;
class ZQTableView;
namespace eng {
class MenuItem;
class Sprite;
}  // namespace eng

// The players without a seat, four to a row. Modal; nothing in the game opens it yet, and its
// close button closes nothing.
class BaiRenNoseatList : public eng::LayerColor, public ZQTableViewDataSource, public ZQTableViewDelegate {
public:
    enum { kTitleTag = 1, kRowTag = 123, kCloseTag = 10 };

    static BaiRenNoseatList* create(const std::vector<eng::RefPtr<BaiRenInfos>>& players);
    bool init(const std::vector<eng::RefPtr<BaiRenInfos>>& players);
    // Claiming every touch is what makes the dialog modal.
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }

    long numberOfCellsInTableView(ZQTableView* table) override;
    eng::Size cellSizeForTable(ZQTableView* table) override;
    ZQTableViewCell* tableCellAtIndex(ZQTableView* table, long index) override;
    void tableCellTouched(ZQTableView*, ZQTableViewCell*) override {}
    void menuCallback(eng::Ref* sender);

    eng::Sprite* getBackground() const { return m_bg; }
    ZQTableView* getTable() const { return m_table; }
    eng::MenuItem* getCloseButton() const { return m_close; }

private:
    // Counted references, so the records stay alive for rows that are built only when scrolled to.
    std::vector<eng::RefPtr<BaiRenInfos>> m_players;
    // The size of one row without its gap, read once in init; cellSizeForTable adds the gap.
    eng::Size m_row;
    eng::Sprite* m_bg = nullptr;
    ZQTableView* m_table = nullptr;
    eng::MenuItem* m_close = nullptr;
};
