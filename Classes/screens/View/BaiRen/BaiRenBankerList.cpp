/*
 * Shows the banker candidates in a scrolling table and, below it, a strip that depends on whether
 * the own user is among them. init stores the list first, because the table calls back into
 * tableCellAtIndex for its rows and that method reads the stored list. Cells are recycled: one
 * ItemBanker per cell is found again by its tag and filled with another record.
 */
#include "View/BaiRen/BaiRenBankerList.h"
#include "2d/Label.h"
#include "2d/Menu.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQMenuItemNode.h"
#include "BaseCore/ZQTableView.h"
#include "BaseCore/ZQTableViewCell.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenInfos.h"
#include "View/BaiRen/BaiRenGameManager.h"
#include "View/BaiRen/ItemBanker.h"

BaiRenBankerList* BaiRenBankerList::create(const std::vector<eng::RefPtr<BaiRenInfos>>& players, long long first,
                                           long long second) {
    return eng::createAutoreleasedWith<BaiRenBankerList>(
        [&](BaiRenBankerList* list) { return list->init(players, first, second); });
}

bool BaiRenBankerList::init(const std::vector<eng::RefPtr<BaiRenInfos>>& players, long long first, long long second) {
    // The copied vector holds counted references, so the records outlive the caller's list and can
    // still be read when a row scrolls into view.
    m_players = players;
    m_first = first;
    m_second = second;
    m_offset = 0;
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 160))) return false;
    // The window's own layout of 1280 x 720 points.
    eng::Scale9Sprite* frame = eng::Scale9Sprite::create("DN/common/dialog_bg.png");
    // Keeps borders of 75 unstretched and stretches just the single point between them, so the
    // corners hold their shape at any size.
    frame->setCapInsets(eng::Rect(75, 75, 1, 1));
    frame->setPreferredSize(eng::Size(719, 612));
    frame->setPosition(eng::Vec2(640, 360));
    addChild(frame);
    const eng::Size f = frame->getContentSize();
    eng::Scale9Sprite* inner = eng::Scale9Sprite::create("res/Images/WanRenScene/dialog/bairen_shangzhuang_dialog_inner_bg.png");
    inner->setCapInsets(eng::Rect(42, 39, 1, 1));
    inner->setPreferredSize(eng::Size(618, 300));
    inner->setAnchorPoint(eng::Vec2(0.5f, 1));
    // Hung by its top edge: 612 - 50 puts the top at 562, and a height of 300 puts the bottom at
    // 262.
    inner->setPosition(eng::Vec2(f.width / 2, f.height - 50));
    frame->addChild(inner);
    // The window is its own data source. A table of 240 placed at y 30 leaves 30 free above and
    // below within the inner height of 300.
    m_table = ZQTableView::create(this, eng::Size(617, 240));
    m_table->setDirection(ZQScrollView::Direction::VERTICAL);
    m_table->setPosition(eng::Vec2(0, 30));
    m_table->setDelegate(this);
    // Puts index 0 at the top, so the rows read in the order of the list.
    m_table->setVerticalFillOrder(ZQTableView::VerticalFillOrder::TOP_DOWN);
    inner->addChild(m_table, 1);
    // Called after the direction, the fill order and m_players are set, since the rows are laid
    // out from them.
    m_table->reloadData();
    const int own = BaiRenGameManager::getInstance()->getMyUserId();
    bool listed = false;
    // Null entries are skipped; an empty list counts as not listed.
    for (const auto& p : m_players) listed = listed || (p && p->getUserId() == own);
    // The inner panel is anchored at its top, so its bottom is its y minus its height, 562 - 300 =
    // 262. The strip below hangs at 252 when the user is listed; the other one hangs at 267 and
    // overlaps the panel by 5.
    const float innerBottom = inner->getPositionY() - inner->getContentSize().height;
    if (listed) {
        eng::Scale9Sprite* strip = eng::Scale9Sprite::create("res/Images/WanRenScene/dialog/bairen_shangzhuang_text_yellow_bg.png");
        strip->setCapInsets(eng::Rect(69, 24, 1, 1));
        strip->setPreferredSize(eng::Size(540, 48));
        strip->setAnchorPoint(eng::Vec2(0.5f, 1));
        strip->setPosition(eng::Vec2(f.width / 2, innerBottom - 10));
        eng::Label* text = eng::Label::createWithTTF("", kFont, D(24));
        // The centre of the strip of 540 x 48; a new strip size needs a new point here.
        text->setPosition(eng::Vec2(270, 24));
        strip->addChild(text);
        frame->addChild(strip);
    } else if (eng::Sprite* strip = eng::Sprite::create("res/Images/WanRenScene/dialog/bairen_shangzhuang_process_dabg.png")) {
        strip->setAnchorPoint(eng::Vec2(0.5f, 1));
        strip->setPosition(eng::Vec2(f.width / 2, innerBottom + 5));
        frame->addChild(strip);
    }
    // Starts with dots for a user who isn't listed and empty for one who is. It can be reached
    // later through m_label or kStatusTag.
    eng::Label* status = eng::Label::createWithTTF(listed ? "" : "...", kFont, D(24));
    m_label = status;
    status->setTextColor(eng::Color4B(154, 105, 78, 255));
    status->setPosition(eng::Vec2(f.width / 2, 155));
    frame->addChild(status, 1, kStatusTag);
    if (eng::Sprite* title = eng::Sprite::create("res/Images/WanRenScene/dialog/bairen_shangzhuang_title.png")) {
        title->setPosition(eng::Vec2(f.width / 2, f.height - 40));
        frame->addChild(title, 2);
    }
    ZQMenuItemNode* close = ZQMenuItemNode::create("DN/common/dialog_btn_close.png", [this](eng::Ref* s) { menuCallback(s); });
    // Sets the button mostly inside the window's corner: one 60 wide reaches 51 to the left of the
    // edge and 9 beyond it.
    close->setAnchorPoint(eng::Vec2(0.85f, 0.85f));
    close->setPosition(eng::Vec2(f.width, f.height));
    close->setTag(kCloseTag);
    eng::Menu* menu = eng::Menu::create(close);
    menu->setPosition(eng::Vec2::ZERO);
    frame->addChild(menu, 3);
    setTouchEnabled(true);
    return true;
}

ZQTableViewCell* BaiRenBankerList::tableCellAtIndex(ZQTableView* table, long index) {
    // An index outside the list gives a null record instead of reading past the end, and the row
    // is then built or refilled with null.
    BaiRenInfos* record = index >= 0 && index < long(m_players.size()) ? m_players[size_t(index)].get() : nullptr;
    if (ZQTableViewCell* cell = table->dequeueCell()) {
        // A recycled cell still shows the candidate it held before, so its row is refilled before
        // the cell goes back to the table.
        if (auto* row = dynamic_cast<ItemBanker*>(cell->getChildByTag(kRowTag))) row->initWithInfos(record);
        return cell;
    }
    ZQTableViewCell* cell = ZQTableViewCell::create();
    if (ItemBanker* row = ItemBanker::create(record)) {
        row->setAnchorPoint(eng::Vec2::ZERO);
        row->setPosition(eng::Vec2::ZERO);
        // The tag is what lets the branch above find the row when this cell is used again; without
        // it a recycled cell would keep its old candidate.
        cell->addChild(row, 0, kRowTag);
    }
    return cell;
}

// The candidates' window has no action of its own yet.
void BaiRenBankerList::menuCallback(eng::Ref*) {}
