/*
 * Lays out a dimmed layer holding a panel, a header of area icons and a scrolling list of past
 * rounds. init fixes four measures first; the header and createItem then place their children
 * through columnX, which is computed from those measures, so a mark stands under its area's icon.
 * The lines are built once, from the rounds given to create. A touch takes the layer off its
 * parent, which may end its life.
 */
#include "View/BaiRen/BaiRenPokerTrend.h"
#include <cstdio>
#include "2d/Scale9Sprite.h"
#include "BaseCore/ZQUiKit.h"
#include "BaseCore/UiBuild.h"
#include "base/Console.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

namespace {
// A round's byte for an area that won; any other value lost.
constexpr char kAreaWon = 1;
const char* const kIcon = "res/Images/WanRenScene/dialog/bairen_result_icon_%d.png";
const char* const kNew = "res/Images/WanRenScene/dialog/bairen_result_icon_new.png";
const char* const kLatestLine = "res/Images/WanRenScene/dialog/bairen_result_latest_line_bg.png";
const char* const kNormalLine = "res/Images/WanRenScene/dialog/bairen_result_normal_line_bg.png";
const char* const kTitle = "res/Images/WanRenScene/dialog/game_text_result_title.png";
const char* const kLose = "res/Images/WanRenScene/dialog/game_text_lose.png";
const char* const kWin = "res/Images/WanRenScene/dialog/game_text_win.png";
const char* const kPanel = "res/Images/WanRenScene/dialog/game_bg_for_chat_or_result.png";

// A nine-slice picture, or an empty one of the same use when the picture is missing.
eng::Scale9Sprite* slice(const char* file) {
    eng::Scale9Sprite* s = eng::Scale9Sprite::create(file);
    return s ? s : eng::Scale9Sprite::create();
}
}  // namespace

BaiRenPokerTrend* BaiRenPokerTrend::create(const std::vector<std::string>& rounds) {
    return eng::createAutoreleasedWith<BaiRenPokerTrend>([&](BaiRenPokerTrend* t) { return t->init(rounds); });
}

bool BaiRenPokerTrend::init(const std::vector<std::string>& rounds) {
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 160))) return false;
    // These measures come before any layout because columnX and createItem read them; while they
    // are zero a line has no size.
    m_lineWidth = D(330);
    m_lineHeight = D(58);
    m_columnGap = D(80);
    m_listHeight = D(570);
    // The panel holds the title, the icons' header and the list, a column's gap around them.
    m_panel = slice(kPanel);
    // In the units passed to D the height is 570 + 240 + 58 = 868. From the top, 80 go to the
    // title, 58 to the header, 20 to a gap and 570 to the list, which leaves 140 below it.
    m_panel->setPreferredSize(eng::Size(m_lineWidth + m_columnGap, m_listHeight + 3 * m_columnGap + m_lineHeight));
    m_panel->setPosition(VisibleRect::center());
    addChild(m_panel, 1);
    // Read after setPreferredSize, so that the children are placed by the stretched size and not
    // by the picture's own.
    const eng::Size p = m_panel->getContentSize();
    eng::Sprite* title = UiBuild::picture(kTitle);
    title->setPosition(eng::Vec2(p.width / 2, p.height - m_columnGap / 2));
    m_panel->addChild(title, 2, kTitleTag);
    eng::Node* header = eng::Node::create();
    header->setContentSize(eng::Size(m_lineWidth, m_lineHeight));
    header->setAnchorPoint(eng::Vec2(0.5f, 1));
    header->setPosition(eng::Vec2(p.width / 2, p.height - m_columnGap));
    for (int a = 0; a < kAreas; ++a) {
        char file[96];
        std::snprintf(file, sizeof file, kIcon, a + 1);
        eng::Sprite* icon = UiBuild::picture(file);
        icon->setPosition(eng::Vec2(columnX(a), m_lineHeight / 2));
        header->addChild(icon, 1, a + 1);
    }
    m_panel->addChild(header, 2, kHeaderTag);
    m_list = eng::ui::ListView::create();
    m_list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    m_list->setBounceEnabled(true);
    m_list->setContentSize(eng::Size(m_lineWidth, m_listHeight));
    m_list->setAnchorPoint(eng::Vec2(0.5f, 1));
    m_list->setPosition(eng::Vec2(p.width / 2, header->getPositionY() - m_lineHeight - m_columnGap / 4));
    m_panel->addChild(m_list, 2, kListTag);
    if (rounds.size() > size_t(kMaxLines))
        eng::log("BaiRenPokerTrend: %d rounds, the first %d shown", int(rounds.size()), kMaxLines);
    // Index 0 alone gets the latest look, so the caller must pass the newest round first; nothing
    // here sorts them.
    for (size_t i = 0; i < rounds.size() && i < size_t(kMaxLines); ++i)
        m_list->pushBackCustomItem(createItem(rounds[i], i == 0));
    setTouchEnabled(true);
    return true;
}

float BaiRenPokerTrend::columnX(int area) const {
    // Centres the columns on the line: with a width of 330 and a gap of 80 the first stands at
    // (330 - 240) / 2 = 45, the others at 125, 205 and 285, which is again 45 from the right edge.
    return (m_lineWidth - float(kAreas - 1) * m_columnGap) / 2 + float(area) * m_columnGap;
}

eng::ui::Layout* BaiRenPokerTrend::createItem(const std::string& round, bool latest) {
    eng::ui::Layout* line = eng::ui::Layout::create();
    line->setContentSize(eng::Size(m_lineWidth, m_lineHeight));
    eng::Scale9Sprite* bg = slice(latest ? kLatestLine : kNormalLine);
    bg->setPreferredSize(line->getContentSize());
    bg->setPosition(eng::Vec2(m_lineWidth / 2, m_lineHeight / 2));
    line->addChild(bg, 1, kLineBgTag);
    if (round.size() < size_t(kAreas))
        eng::log("BaiRenPokerTrend: a round of %d results, the missing areas left blank", int(round.size()));
    // Both bounds are needed: a round of 2 bytes fills the first two columns, and bytes past the
    // fourth are ignored.
    for (int a = 0; a < kAreas && a < int(round.size()); ++a) {
        // Compares the raw byte value 1, so the character '1' (49) would count as lost.
        const bool won = round[size_t(a)] == kAreaWon;
        eng::Sprite* mark = UiBuild::picture(won ? kWin : kLose);
        mark->setName(won ? "win" : "lose");
        mark->setPosition(eng::Vec2(columnX(a), m_lineHeight / 2));
        line->addChild(mark, 2, a + 1);
    }
    if (latest) {
        eng::Sprite* mark = UiBuild::picture(kNew);
        mark->setAnchorPoint(eng::Vec2(1, 1));
        mark->setPosition(eng::Vec2(m_lineWidth, m_lineHeight));
        line->addChild(mark, 3, kNewTag);
    }
    return line;
}

bool BaiRenPokerTrend::onTouchBegan(eng::Touch*, eng::Event*) {
    // The parent may hold the last reference, so removal could destroy this object while the
    // method still runs; keep delays that until the return.
    eng::RefPtr<BaiRenPokerTrend> keep(this);
    removeFromParentAndCleanup(true);
    return true;
}
