/*
 * Builds a dialog whose table asks this same object for its rows. The player list and the row size
 * are stored first, because the table's callbacks read them; reloadData then fills the table. Each
 * cell holds one ItemOtherList under kRowTag, which is refilled when the table hands the cell back
 * for another index.
 */
#include "View/BaiRen/BaiRenNoseatList.h"
#include "2d/Menu.h"
#include "BaseCore/ZQMenuItemNode.h"
#include "BaseCore/ZQTableView.h"
#include "BaseCore/ZQTableViewCell.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenInfos.h"
#include "View/BaiRen/ItemOtherList.h"
#include "BaseCore/UiBuild.h"

namespace {
// Rows shown at once; more scroll.
constexpr int kVisibleRows = 4;
float rowGap() { return D(12); }
}  // namespace

BaiRenNoseatList* BaiRenNoseatList::create(const std::vector<eng::RefPtr<BaiRenInfos>>& players) {
    return eng::createAutoreleasedWith<BaiRenNoseatList>([&](BaiRenNoseatList* list) { return list->init(players); });
}

bool BaiRenNoseatList::init(const std::vector<eng::RefPtr<BaiRenInfos>>& players) {
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 160))) return false;
    m_players = players;
    m_row = ItemOtherList::rowSize();
    m_bg = UiBuild::picture("res/Images/WanRenScene/dialog/bairen_no_seat_list_dialog_bg.png");
    m_bg->setPosition(VisibleRect::center());
    addChild(m_bg);
    const eng::Size b = m_bg->getContentSize();
    eng::Sprite* title = UiBuild::picture("res/Images/WanRenScene/dialog/bairen_no_seat_list_dialog_title.png");
    title->setPosition(eng::Vec2(b.width / 2, b.height - D(60)));
    m_bg->addChild(title, 2, kTitleTag);
    // The view's height is a whole number of cells, gap included, so four full rows fit without a
    // cut one.
    const eng::Size view(m_row.width, kVisibleRows * (m_row.height + rowGap()));
    m_table = ZQTableView::create(this, view);
    m_table->setDirection(ZQScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(ZQTableView::VerticalFillOrder::TOP_DOWN);
    m_table->setDelegate(this);
    // Below the title, centred across the background.
    m_table->setPosition(eng::Vec2((b.width - view.width) / 2, b.height - D(120) - view.height));
    m_bg->addChild(m_table, 1);
    m_table->reloadData();
    ZQMenuItemNode* close =
        ZQMenuItemNode::create("res/Images/WanRenScene/dialog_btn_close.png", [this](eng::Ref* s) { menuCallback(s); });
    // With this anchor on the background's top right corner, 15 percent of the button's width and
    // height stick out past the edges.
    close->setAnchorPoint(eng::Vec2(0.85f, 0.85f));
    close->setPosition(eng::Vec2(b.width, b.height));
    close->setTag(kCloseTag);
    m_close = close;
    eng::Menu* menu = eng::Menu::create(close);
    menu->setPosition(eng::Vec2::ZERO);
    m_bg->addChild(menu, 3);
    setTouchEnabled(true);
    return true;
}

long BaiRenNoseatList::numberOfCellsInTableView(ZQTableView*) {
    // Rounds up so that a partly filled last row still gets a cell: at four to a row, 9 players
    // give (9 + 3) / 4 = 3 cells, and an empty list gives 0.
    return long((m_players.size() + ItemOtherList::kPerRow - 1) / ItemOtherList::kPerRow);
}

eng::Size BaiRenNoseatList::cellSizeForTable(ZQTableView*) { return eng::Size(m_row.width, m_row.height + rowGap()); }

ZQTableViewCell* BaiRenNoseatList::tableCellAtIndex(ZQTableView* table, long index) {
    // The index in m_players of the row's first player: at four to a row, row 2 starts at player
    // 8. A negative index counts as row 0.
    const size_t first = index > 0 ? size_t(index) * ItemOtherList::kPerRow : 0;
    if (ZQTableViewCell* cell = table->dequeueCell()) {
        // A reused cell still shows the players of its former index, so its row must be refilled
        // before the cell is returned.
        if (auto* row = dynamic_cast<ItemOtherList*>(cell->getChildByTag(kRowTag))) row->initWithInfos(m_players, first);
        return cell;
    }
    ZQTableViewCell* cell = ZQTableViewCell::create();
    if (ItemOtherList* row = ItemOtherList::create(m_players, first)) {
        row->setAnchorPoint(eng::Vec2::ZERO);
        // The cell is one gap taller than the row; raising the row by half of it leaves equal
        // space above and below.
        row->setPosition(eng::Vec2(0, rowGap() / 2));
        cell->addChild(row, 0, kRowTag);
    }
    return cell;
}

void BaiRenNoseatList::menuCallback(eng::Ref*) {
    // The list has no close of its own yet: the button only shows.
}
