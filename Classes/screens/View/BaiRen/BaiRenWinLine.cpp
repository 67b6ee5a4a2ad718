/*
 * Draws the win or lose marks of recent rounds as rows on a panel at the right of the screen.
 * parsePokerTrendRes reads the reply and hands it to showPokerTrend, which appends to the stored
 * lines up to a limit; flashPokerTrend then builds a row for each stored line. The rows hang
 * directly on the panel, so init must have made it first.
 */
#include "View/BaiRen/BaiRenWinLine.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenRules.h"
#include "View/BaiRen/BaiRenRead.h"
#include "base/Console.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

BaiRenWinLine* BaiRenWinLine::create() { return eng::createAutoreleased<BaiRenWinLine>(); }

bool BaiRenWinLine::init() {
    if (!eng::Layer::init()) return false;
    eng::Scale9Sprite* bg = eng::Scale9Sprite::create("res/Images/WanRenScene/game_bg_for_chat_or_result.png");
    bg->setPreferredSize(DS(692, 1048));
    const eng::Rect visible = VisibleRect::getVisibleRect();
    // The panel's centre lies 0.55 of its width in from the right, which leaves a margin of 0.05
    // of its width.
    bg->setPosition(eng::Vec2(visible.size.width - 0.55f * bg->getContentSize().width, visible.size.height / 2));
    addChild(bg, 1);
    m_panel = bg;
    m_list = eng::ui::ListView::create();
    m_list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    m_list->setBounceEnabled(false);
    m_list->setItemsMargin(3);
    m_list->setContentSize(DS(400, 750));
    m_list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_list->setPosition(eng::Vec2(0.55f * bg->getContentSize().width, 0.45f * bg->getContentSize().height));
    bg->addChild(m_list, 100);
    return true;
}

void BaiRenWinLine::onEnter() {
    eng::Layer::onEnter();
    setTouchEnabled(true);
}

bool BaiRenWinLine::onTouchBegan(eng::Touch*, eng::Event*) {
    // Removal can release the last reference held by the parent; this one keeps the object alive
    // until the method returns.
    eng::RefPtr<BaiRenWinLine> keep(this);
    removeFromParentAndCleanup(true);
    return true;
}

void BaiRenWinLine::parsePokerTrendRes() {
    std::vector<WinLine> lines;
    // A reply that can't be read leaves the stored lines and the panel as they were.
    if (bairenread::trend(lines)) showPokerTrend(lines);
}

void BaiRenWinLine::showPokerTrend(const std::vector<WinLine>& lines) {
    int dropped = 0;
    for (const WinLine& line : lines) {
        // The limit counts lines already stored as well as the new ones, and the earliest lines in
        // the vector are kept.
        if (int(m_lines.size()) < bairen::kMaxTrendRows) m_lines.push_back(line);
        else ++dropped;
    }
    if (dropped > 0)
        eng::log("BaiRenWinLine: %d rounds past the %d the panel shows are dropped", dropped, bairen::kMaxTrendRows);
    flashPokerTrend();
}

void BaiRenWinLine::flashPokerTrend() {
    for (size_t i = 0; i < m_lines.size(); ++i) {
        eng::ui::Layout* row = createItem(m_lines[i]);
        // createItem has already given the row its normal background; this call swaps it for the
        // highlighted one.
        if (i == 0) lineBackground(row, "res/Images/WanRenScene/bairen_result_new_line_bg.png");
        const float h = row->getContentSize().height;
        row->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // Rows climb from the bottom in steps of 1.1 row heights: with a height of 100 the centres
        // lie at 85, 195, 305, leaving gaps of 10.
        row->setPosition(eng::Vec2(m_panel->getContentSize().width / 2, float(i) * 1.1f * h + 0.85f * h));
        m_panel->addChild(row, 101);
    }
}

void BaiRenWinLine::lineBackground(eng::Node* row, const char* picture) {
    // Removing by tag first lets the same call set or replace a background without stacking two.
    row->removeChildByTag(kLineBackgroundTag);
    eng::Scale9Sprite* bg = eng::Scale9Sprite::create(picture);
    bg->setPreferredSize(row->getContentSize());
    bg->setPosition(eng::Vec2(row->getContentSize().width / 2, row->getContentSize().height / 2));
    row->addChild(bg, 1, kLineBackgroundTag);
}

eng::ui::Layout* BaiRenWinLine::createItem(const WinLine& line) {
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setContentSize(DS(625, 75));
    lineBackground(row, "res/Images/WanRenScene/bairen_result_normal_line_bg.png");
    const float xs[4] = {65, 230, 388, 557};
    for (int a = 0; a < 4; ++a) {
        // Just kLost gives the lose picture; any other value of an area counts as a win.
        eng::Sprite* mark = eng::Sprite::create(line.areas[a] == WinLine::kLost ? "res/Images/WanRenScene/game_text_lose.png"
                                                                   : "res/Images/WanRenScene/game_text_win.png");
        mark->setName(line.areas[a] == WinLine::kLost ? "lose" : "win");
        mark->setPosition(DP(xs[a], 35));
        row->addChild(mark, 2);
    }
    return row;
}
