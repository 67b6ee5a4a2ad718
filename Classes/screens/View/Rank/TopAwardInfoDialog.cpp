/*
 * Shows the awards of a ranking board in a dialog. Everything is built in init from the arguments:
 * the rule text is chosen by board type, and the rows are copied into the dialog before cells are
 * made from them by index. On entry a swallowing listener is added that passes touches to the
 * dialog's own handlers, and on exit it is removed. A touch that both starts and ends outside the
 * frame removes the dialog.
 */
#include "View/Rank/TopAwardInfoDialog.h"
#include "Control/Data/BoardRules.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/SwallowingTouch.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/UiBuild.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/Touch.h"
#include "renderer/TextureCache.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

using namespace UiBuild;

namespace {
const char* const kRankSection = "RankLayer";
const eng::Color3B kRowText(255, 253, 223);
}  // namespace

TopAwardInfoDialog* TopAwardInfoDialog::create(int boardType, int number, const std::string& text,
                                               const std::vector<AwardInfoListCell>& rows) {
    return eng::createAutoreleasedWith<TopAwardInfoDialog>(
        [&](TopAwardInfoDialog* d) { return d->init(boardType, number, text, rows); });
}

TopAwardInfoDialog::~TopAwardInfoDialog() = default;

// Looks the board up in a fixed table and formats the text stored under its key. A board type that
// is not in the table gives an empty string.
std::string TopAwardInfoDialog::ruleText(int boardType, int number, const std::string& text) {
    // The rule text of each board; the popularity board's format takes the number first, the room
    // board's carries its line breaks escaped.
    struct Rule {
        int board;
        const char* key;
        // Chooses the argument order: true passes number, text, text and false passes text,
        // number, number. It has to agree with the placeholders of the stored format.
        bool numberFirst;
    };
    static const Rule kRules[] = {
        {TopBoard::Day, "rank_tip_day_content", false},       {TopBoard::Season, "rank_tip_season_content", false},
        {TopBoard::Office, "rank_tip_office_content", false}, {TopBoard::Wealth, "rank_tip_wealth_content", false},
        {TopBoard::Vip, "rank_tip_vip_content", false},       {TopBoard::Popularity, "rank_tip_renqi_content", true},
        {TopBoard::Room, "room_keepWin_content", false},
    };
    for (const Rule& r : kRules) {
        if (r.board != boardType) continue;
        const std::string out = r.numberFirst ? fmt(r.key, kRankSection, number, text, text)
                                              : fmt(r.key, kRankSection, text, number, number);
        // For the room board, the two characters backslash and n become one real line break, so
        // the label can split the text into lines.
        return boardType == TopBoard::Room ? StringTool::replaceAll(out, "\\n", "\n") : out;
    }
    return std::string();
}

bool TopAwardInfoDialog::init(int boardType, int number, const std::string& text,
                              const std::vector<AwardInfoListCell>& rows) {
    if (!ZQFrameBase::init()) return false;
    eng::Sprite* frameBg = getpBg();
    // The frame's own picture is dropped and its size set by hand; the background added below
    // provides the look. This size is also the area onTouchEnded tests.
    frameBg->setTexture("");
    frameBg->setContentSize(DS(1255, 715));
    if (getpClose()) getpClose()->setPosition(DP(1245, 703));
    eng::Sprite* bg = picture("res/Images/Common/CommonDialogBg.png");
    bg->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Stretches the picture to the dialog's size, axis by axis. A width or height of 0 keeps the
    // scale at 1 instead of dividing by zero.
    bg->setScaleX(bg->getContentSize().width > 0 ? DS(1255, 715).width / bg->getContentSize().width : 1.0f);
    bg->setScaleY(bg->getContentSize().height > 0 ? DS(1255, 715).height / bg->getContentSize().height : 1.0f);
    // A picture with no width cannot be scaled up, so it is given the dialog's size directly.
    if (bg->getContentSize().width <= 0) bg->setContentSize(DS(1255, 715));
    bg->setPosition(frameBg->getContentSize().width / 2, frameBg->getContentSize().height / 2);
    frameBg->addChild(bg, 3);

    eng::Scale9Sprite* panel = eng::Scale9Sprite::create();
    panel->setContentSize(DS(1234, 597));
    panel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    panel->setPosition(DP(627, 320));
    bg->addChild(panel);
    // Wrapped at the rule box's width and centred on its middle line, as high as its lines.
    eng::Label* rule = label(ruleText(boardType, number, text), 36, eng::Color3B(255, 225, 84), DS(1030, 0));
    // Anchored at the middle of its left edge, the label grows equally up and down as the rule
    // text takes more lines.
    rule->setAnchorPoint(eng::Vec2(0, 0.5f));
    rule->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    rule->setVerticalAlignment(eng::TextVAlignment::CENTER);
    rule->setPosition(DP(90, 480));
    rule->setName("rule");
    panel->addChild(rule);
    eng::Scale9Sprite* box = eng::Scale9Sprite::create();
    box->setContentSize(DS(1089, 401));
    box->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    box->setPosition(DP(617, 181));
    panel->addChild(box);
    eng::Label* title = label(zqText("rank_list_title", kRankSection), 48, eng::Color3B(255, 240, 0));
    title->setPosition(DP(554, 369));
    box->addChild(title);
    eng::ui::ListView* list = eng::ui::ListView::create();
    list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    list->setItemsMargin(D(5));
    list->setContentSize(DS(1044, 326));
    list->setAnchorPoint(eng::Vec2::ZERO);
    list->setPosition(DP(22, 10));
    list->setName("awardList");
    box->addChild(list);
    if (boardType == TopBoard::Room) {
        eng::Label* heading = label("连胜榜规则", 60, eng::Color3B(92, 48, 0));
        heading->setPosition(frameBg->getContentSize().width * 0.5f, frameBg->getContentSize().height * 0.93f);
        heading->setName("heading");
        frameBg->addChild(heading, 100);
    }
    // The copy must be in place before the loop, because createAwardCell reads its row from
    // m_rows.
    m_rows = rows;
    for (size_t i = 0; i < m_rows.size(); ++i) list->pushBackCustomItem(createAwardCell(int(i)));
    return true;
}

// Makes the row for one entry of m_rows, with the place on the left and the award beginning at 40
// percent of the width.
eng::ui::Widget* TopAwardInfoDialog::createAwardCell(int index) {
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setTouchEnabled(true);
    row->setContentSize(DS(1034, 50));
    // An index outside the rows gives an empty row of the normal height rather than a null
    // pointer.
    if (index < 0 || size_t(index) >= m_rows.size()) return row;
    const AwardInfoListCell& a = m_rows[size_t(index)];
    eng::Scale9Sprite* bg = eng::Scale9Sprite::createWithSpriteFrameName("rank_item_bg.png");
    if (!bg) bg = eng::Scale9Sprite::create();
    bg->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    bg->setContentSize(DS(1088, 50));
    bg->setPosition(row->getContentSize().width / 2, row->getContentSize().height / 2);
    row->addChild(bg);
    // A range of one place uses the single-number format: 1 to 1 passes just 1, while 4 to 10
    // passes both 4 and 10.
    std::string place = a.lastPlace == a.firstPlace ? fmt("rank_txt_no", kRankSection, a.firstPlace)
                                                     : fmt("rank_txt_no_no", kRankSection, a.firstPlace, a.lastPlace);
    const eng::Size s = bg->getContentSize();
    eng::Label* p = label(place, 36, kRowText);
    p->setAnchorPoint(eng::Vec2(0, 0.5f));
    p->setPosition(s.width * 0.1f, s.height / 2);
    p->setName("place");
    bg->addChild(p);
    eng::Label* award = label(a.awardText, 36, kRowText);
    award->setAnchorPoint(eng::Vec2(0, 0.5f));
    award->setPosition(s.width * 0.4f, s.height / 2);
    award->setName("award");
    bg->addChild(award);
    return row;
}

void TopAwardInfoDialog::onEnter() {
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    // The lambdas forward to the virtual handlers, so a subclass that overrides them is still
    // reached.
    addSwallowingTouchListener(
        this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); },
        [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); });
}

void TopAwardInfoDialog::onExit() {
    // Takes off the listener added in onEnter, so entering again does not leave two of them on the
    // dialog.
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    eng::LayerColor::onExit();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// The touch must be claimed here for onTouchEnded to be called for it.
bool TopAwardInfoDialog::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void TopAwardInfoDialog::onTouchEnded(eng::Touch* touch, eng::Event*) {
    eng::Sprite* bg = getpBg();
    // Without a parent the dialog has already been taken off the screen and there is nothing to
    // close.
    if (!bg || !getParent()) return;
    const eng::Size s = bg->getContentSize();
    const eng::Rect rect(0, 0, s.width, s.height);
    // Both ends of the touch are tested in the frame's own coordinates. A drag that begins on the
    // list and ends outside, or the reverse, leaves the dialog open.
    if (rect.containsPoint(bg->convertToNodeSpace(touch->getStartLocation())) ||
        rect.containsPoint(bg->convertToNodeSpace(touch->getLocation())))
        return;
    // Removal can release the last reference to the dialog while this method is still running; the
    // local reference keeps it alive until the return.
    eng::RefPtr<TopAwardInfoDialog> self(this);
    removeFromParentAndCleanup(true);
}
