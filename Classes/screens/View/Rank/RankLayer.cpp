/*
 * Draws the ranking window and keeps the rows of its boards while it is open. A tab press on an
 * empty board, or a scroll to the bottom, sends a request; the reply enters through
 * parseRankListData, showRankList stores it in the board's entry of m_boards, and reflashBoard
 * redraws the window from that entry. m_curType names the shown board, and m_pageLoading marks a
 * page that is on its way. BoardRules::kBoards, kLooks, kBoardMembers and m_boards are all read by
 * one slot number, so their orders must agree.
 */
#include "View/Rank/RankLayer.h"
#include "View/Rank/BoardRowKit.h"
#include "Control/Data/ProfileRules.h"
#include "2d/ActionInterval.h"
#include "2d/Animate.h"
#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/SwallowingTouch.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQAnimation.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQShanderFactory.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/ShopKinds.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Data/BoardPage.h"
#include "Control/Data/UserBasicInfoData.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgCommonRequest.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Rank/RankRead.h"
#include "View/Rank/RankShareLayer.h"
#include "View/Rank/TopAwardInfoDialog.h"
#include "BaseCore/UiBuild.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"
#include "ui/Layout.h"

using namespace UiBuild;

namespace {

const char* const kRankSection = "RankLayer";
const eng::Color3B kTextBrown(120, 77, 54);

// One board's pictures and texts, in the tab order of BoardRules::kBoards.
struct BoardLook {
    int tag;
    const char* unselected;
    const char* selected;
    // May be null, as for the match board; showTip then writes an empty text.
    const char* tipKey;
    const char* icon;
    // May be null too; reflashBoard tests it before looking the key up.
    const char* bottomTip;
    // Headings of the last three columns. The place, head and nickname headings are the same on
    // all boards and are set once in createView.
    const char* heads[3];
};

// The row index is the slot that BoardRules::slotOf returns. A row moved here alone would give a
// board the tag, pictures and headings of another one.
const BoardLook kLooks[BoardRules::kBoardCount] = {
    {RankLayer::kTabDay, "rank_day_unselected.png", "rank_day_selected.png", "rank_icon_tip1", "rank_icon_day.png",
     "rank_day_bottom_tip", {"rank_txt_viplevel", "rank_txt_office", "rank_txt_score1"}},
    {RankLayer::kTabSeason, "rank_season_unselected.png", "rank_season_selected.png", "rank_icon_tip2",
     "rank_icon_season.png", "rank_season_bottom_tip", {"rank_txt_viplevel", "rank_txt_office", "rank_txt_score1"}},
    {RankLayer::kTabOffice, "rank_office_unselected.png", "rank_office_selected.png", "rank_icon_tip3",
     "rank_icon_office.png", "rank_office_bottom_tip", {"rank_txt_viplevel", "rank_txt_office", "rank_txt_score3"}},
    {RankLayer::kTabWealth, "rank_wealth_unselected.png", "rank_wealth_selected.png", "rank_icon_tip4",
     "rank_icon_wealth.png", "rank_wealth_bottom_tip", {"rank_txt_viplevel", "rank_txt_office", "rank_txt_score4"}},
    {RankLayer::kTabVip, "rank_vip_unselected.png", "rank_vip_selected.png", "rank_icon_tip5", "rank_icon_vip.png",
     "rank_vip_bottom_tip", {"rank_txt_viplevel", "rank_txt_office", "rank_txt_score5"}},
    {RankLayer::kTabRenqi, "rank_renqi_unselected.png", "rank_renqi_selected.png", "rank_icon_tip6",
     "rank_icon_renqi.png", "rank_renqi_bottom_tip", {"rank_txt_viplevel", "rank_txt_office", "rank_txt_score6"}},
    {RankLayer::kTabMatch, "rank_match_unselected.png", "rank_match_selected.png", nullptr, "", nullptr,
     {"rank_txt_match1", "rank_txt_match2", "rank_txt_match3"}},
};

const TextSection kTexts{kRankSection};

// A label of the window's font, left-aligned and vertically centred.
eng::Label* ttf(const std::string& t, float size, const eng::Color3B& colour, const eng::Vec2& anchor = {0.5f, 0.5f}) {
    // The anchor decides which point of the text sits on its position. Callers pass (0, 0.5) where
    // a text of changing length must keep its left edge in place.
    eng::Label* l = label(t, size, colour);
    l->setAnchorPoint(anchor);
    l->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    l->setVerticalAlignment(eng::TextVAlignment::CENTER);
    return l;
}

// Every button made here reports to onTouchSpritePree, which tells them apart by tag alone. The
// result is null when the picture cannot be made, so callers test it before use.
ZQTouchSprite* button(const std::string& frameName, int tag, RankLayer* owner) {
    ZQTouchSprite* b =
        ZQTouchSprite::createWithSpriteFrameName(frameName, owner, zq_press_selector(RankLayer::onTouchSpritePree));
    if (!b) {
        eng::log("RankLayer: button %s could not be made", frameName.c_str());
        return nullptr;
    }
    b->setTag(tag);
    return b;
}

}  // namespace

RankLayer* RankLayer::create() { return eng::createAutoreleased<RankLayer>(); }

RankLayer::RankLayer() = default;
RankLayer::~RankLayer() = default;

bool RankLayer::init() {
    // createView builds on the background that getpBg() gives, so it may run only after the base
    // window has been set up.
    if (!ZQFrameBase::init()) return false;
    createView();
    return true;
}

// Pointers to members, so that a loop over the slots can reach each board's tab, list and page
// timer without a switch. The rows follow the order of kLooks.
const RankLayer::BoardMembers RankLayer::kBoardMembers[BoardRules::kBoardCount] = {
    {&RankLayer::m_Btn_day, &RankLayer::m_DayRankListView, &RankLayer::sendTopScoreList1},
    {&RankLayer::m_Btn_season, &RankLayer::m_SeasonRankListView, &RankLayer::sendTopScoreList2},
    {&RankLayer::m_Btn_office, &RankLayer::m_OfficeRankListView, &RankLayer::sendTopScoreList3},
    {&RankLayer::m_Btn_wealth, &RankLayer::m_WealthRankListView, &RankLayer::sendTopScoreList4},
    {&RankLayer::m_Btn_vip, &RankLayer::m_VipRankListView, &RankLayer::sendTopScoreList5},
    {&RankLayer::m_Btn_renqi, &RankLayer::m_RenqiRankListView, &RankLayer::sendTopScoreList6},
    {&RankLayer::m_Btn_match, &RankLayer::m_MatchRankListView, &RankLayer::sendTopScoreList9},
};

// Null for a type without a slot. slotOf gives a negative number for it, which must not be used as
// an index.
eng::ui::ListView* RankLayer::listOf(int type) const {
    const int slot = BoardRules::slotOf(type);
    return slot < 0 ? nullptr : this->*kBoardMembers[slot].list;
}

// A tab whose button could not be made is never assigned in createView, so reflashBoard tests the
// result here as well.
ZQTouchSprite* RankLayer::tabOf(int type) const {
    const int slot = BoardRules::slotOf(type);
    return slot < 0 ? nullptr : this->*kBoardMembers[slot].tab;
}

void RankLayer::createView() {
    // Loaded before anything else is built, because the buttons are made by sprite frame name.
    // onExit unloads the same sheet.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    eng::Sprite* bg = getpBg();
    repicture(bg, "res/Images/Common/CommonNeBg.png");
    setmBg(bg);
    if (getpClose()) getpClose()->setPosition(DP(1821, 808));

    eng::Sprite* titleBar = picture("res/Images/Common/CommonNewTitle.png");
    titleBar->setPosition(DP(936, 850));
    bg->addChild(titleBar);
    eng::Sprite* title = frame("rank_title.png");
    title->setPosition(DP(299, 84));
    titleBar->addChild(title);

    eng::Scale9Sprite* content = eng::Scale9Sprite::create("res/Images/Common/CommonNewContentBg.png");
    // An empty sprite stands in for a picture that fails to load, so the calls below still have an
    // object to place and to hang the right panel on.
    if (!content) content = eng::Scale9Sprite::create();
    content->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    content->setPosition(DP(958, 367));
    bg->addChild(content, 2);
    setmContentBg(content);

    // The tabs stand in one row, the match tab first, each 16 to the right of the one before.
    const int tabOrder[] = {6, 0, 1, 2, 3, 4, 5};
    // x is the centre of the next tab, not its left edge. Two neighbours of equal width w have
    // centres w + 16 apart, which leaves a gap of 16 between them.
    float x = DP(180, 706).x;
    for (int s : tabOrder) {
        const BoardLook& look = kLooks[s];
        const int type = BoardRules::kBoards[size_t(s)];
        // The match tab starts as the selected one, in step with the list that is made visible
        // further down.
        ZQTouchSprite* tab = button(type == BoardRules::kMatchBoard ? look.selected : look.unselected, look.tag, this);
        // A missing tab leaves no hole in the row: x has not moved yet, so the next tab takes its
        // place.
        if (!tab) continue;
        tab->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        tab->setPosition(eng::Vec2(x, DP(180, 706).y));
        x += tab->getContentSize().width + D(16);
        bg->addChild(tab);
        this->*kBoardMembers[s].tab = tab;
    }

    const char* heads[] = {"rank_txt_rank",   "rank_txt_head",   "rank_txt_nickname",
                           "rank_txt_match1", "rank_txt_match2", "rank_txt_match3"};
    // One x for each heading. The last three start with the match texts because the match list is
    // the one visible at first.
    const float headXs[] = {195, 311, 500, 715, 867, 1064};
    for (int i = 0; i < 6; ++i) {
        eng::Label* h = ttf(kTexts(heads[i]), 30, eng::Color3B(255, 213, 124));
        h->setPosition(DP(headXs[i], 623));
        bg->addChild(h);
        // These three headings are kept because reflashBoard rewrites them for each board; the
        // first three never change.
        if (i == 3) setLab_txt_vip(h);
        if (i == 4) setLab_txt_office(h);
        if (i == 5) setLab_txt_score(h);
    }

    if (ZQTouchSprite* share = button("Common2Button0.png", kShare, this)) {
        share->setPosition(DP(1700, 70));
        share->setVisible(false);
        putOnButton(share, label("分 享", 60, eng::Color3B(80, 17, 1)));
        addChild(share, 100);
        setmShare(share);
    }
    if (ZQTouchSprite* medal = button("rank_icon_day.png", kMedal, this)) {
        medal->setPosition(DP(228, 66));
        bg->addChild(medal);
        setBtn_medal_icon(medal);
    }
    eng::Label* cur = ttf(kTexts("rank_cur_rank1"), 48, eng::Color3B(221, 193, 132), eng::Vec2(0, 0.5f));
    cur->setPosition(DP(293, 62));
    bg->addChild(cur);
    setCur_rank(cur);
    eng::Label* tip = ttf(kTexts("rank_day_bottom_tip"), 36, eng::Color3B(224, 159, 33), eng::Vec2(0, 0.5f));
    tip->setPosition(DP(88, 70));
    addChild(tip);
    setRank_bottom_tip(tip);
    if (ZQTouchSprite* start = button("Common2Button1.png", kStart, this)) {
        start->setPosition(DP(887, 61));
        putOnButton(start, label(kTexts("rank_btn_start"), 48, eng::Color3B(88, 17, 1)));
        bg->addChild(start);
        setBtn_start(start);
    }

    eng::Sprite* right = frame("rank_bg.png");
    right->setPosition(DP(1458, 279));
    content->addChild(right);
    setRight_rank_Bg(right);
    if (ZQTouchSprite* ask = button("rank_icon_question.png", kAsk, this)) {
        ask->setPosition(DP(522, 591));
        right->addChild(ask);
        setBtn_ask(ask);
    }
    eng::Label* rankTitle = ttf("", 30, eng::Color3B::WHITE);
    rankTitle->setPosition(DP(266, 611));
    right->addChild(rankTitle);
    setRank_title_txt(rankTitle);
    // Index 0 is the first place: its plate stands in the middle and highest, the second's on the
    // left and the third's on the right. createIconShow puts its figures in the same left, middle
    // and right columns.
    const eng::Vec2 plates[] = {DP(259, 527), DP(107, 515), DP(427, 500)};
    const eng::Vec2 awards[] = {DP(16, 99), DP(16, 68), DP(16, 39)};
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* plate = frame("rank_nickname_bg.png");
        plate->setPosition(plates[i]);
        right->addChild(plate);
        eng::Label* nick = systemLabel("", 25, i == 0 ? eng::Color3B(246, 48, 28) : eng::Color3B::WHITE);
        // The nickname is centred on its plate and is its child, so hiding the plate in
        // drawTopThree hides the name too.
        nick->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
        plate->addChild(nick);
        eng::Label* award = ttf("", 24, eng::Color3B(244, 220, 164), eng::Vec2(0, 0.5f));
        award->setPosition(awards[i]);
        right->addChild(award);
        if (i == 0) setFirst_nick_bg(plate), setFirst_nick_txt(nick), setFirst_txt(award);
        if (i == 1) setSecond_nick_bg(plate), setSecond_nick_txt(nick), setSecond_txt(award);
        if (i == 2) setThird_nick_bg(plate), setThird_nick_txt(nick), setThird_txt(award);
    }
    eng::Label* rule = label("", 25, eng::Color3B(244, 220, 164), DS(480, 180));
    rule->setAnchorPoint(eng::Vec2(0, 0.5f));
    rule->setPosition(DP(16, 65));
    right->addChild(rule);
    setRule_txt(rule);

    // The lists lie on top of each other at one position, and switching boards is a matter of
    // showing one and hiding the rest.
    for (int slot = 0; slot < BoardRules::kBoardCount; ++slot) {
        const int type = BoardRules::kBoards[size_t(slot)];
        eng::ui::ListView* list = eng::ui::ListView::create();
        list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        list->setTouchEnabled(true);
        list->setBounceEnabled(true);
        list->setItemsMargin(D(5));
        list->setAnchorPoint(eng::Vec2(0, 0.5f));
        list->setPosition(DP(120, 361));
        list->setContentSize(type == TopBoard::Day || type == TopBoard::Match ? DS(1092, 477) : DS(1094, 476));
        list->setVisible(type == BoardRules::kMatchBoard);
        if (type == TopBoard::Popularity) list->setScrollBarEnabled(false);
        // The event type in the lambda's signature selects the overload: this listener hears
        // scrolling, the next one hears touches on items.
        list->addEventListener(
            [this](eng::Ref* s, eng::ui::ScrollView::EventType e) { listviewScrollEvent(s, e); });
        list->addEventListener([this](eng::Ref* s, eng::ui::ListView::EventType e) { listItemClick(s, e); });
        bg->addChild(list);
        // Stored by slot, so listOf can find it again from the board type.
        this->*kBoardMembers[slot].list = list;
    }
    MsgCommonRequest::sendOwnRequestInfo(InfoCode::GameRecords, kGameId);
}

void RankLayer::onEnter() {
    // Calls LayerColor by name, so an onEnter of ZQFrameBase would be passed over; onExit does the
    // same.
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    // Added on each entry and removed in onExit, so the two stay balanced.
    addSwallowingTouchListener(this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); });
}

void RankLayer::onExit() {
    // The listeners go with the window, so none is left pointing at it once it is gone.
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    eng::LayerColor::onExit();
    // The cached frames hold references to their texture, so they go before the sweep below, which
    // frees only textures that nothing else holds. After this the sheet's frame names can no
    // longer be counted on, so the window must not be redrawn.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// Returning true claims the touch, which is what lets the swallowing listener keep it from the
// nodes beneath the window.
bool RankLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
void RankLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

// ---------------------------------------------------------------------------------------------
// Pages

void RankLayer::parseRankListData() {
    // The page names its own board in topType, so a late reply is stored with the right board
    // whatever tab has been pressed since.
    BoardPage page;
    if (RankRead::readBoardPage(page)) showRankList(page);
}

void RankLayer::showRankList(const BoardPage& page) {
    // Negative for a board this window does not have; the test comes only after the loading flag
    // has been cleared.
    const int slot = BoardRules::slotOf(page.topType);
    // Four entries, so that places 1 to 3 index the array directly; entry 0 stays unused.
    std::string placeAward[4];
    for (const RankInfoListCell& a : page.awards)
        if (a.no >= 1 && a.no <= 3) placeAward[a.no] = a.awardText;
    // Cleared before the early returns, so a dropped page does not hold up later ones. It also has
    // to be false before reflashBoard, since rebuildList shows the empty-board text only when no
    // page is loading.
    m_pageLoading = false;
    if (slot < 0) {
        eng::log("RankLayer: a page of board %d, which this window has not, is dropped", page.topType);
        return;
    }
    Board& board = m_boards[size_t(slot)];
    // An empty board asks on every press of its tab, so its first page may come twice: the rows it
    // holds already are not added a second time.
    if (!page.rows.empty() && !board.rankList.empty() && page.rows.front().no <= board.rankList.back().no) {
        // Rows are taken to come in rising place order. With places 1 to 10 held, a page that
        // starts at 1 is dropped (1 <= 10) and one that starts at 11 is added. A dropped page
        // changes nothing on the board and causes no redraw.
        eng::log("RankLayer: a page of board %d from place %d, which it holds, is dropped", page.topType,
                 page.rows.front().no);
        return;
    }
    // Replaced as a whole, not appended: the top three are drawn from the latest page that was
    // accepted.
    board.awardList = page.awards;
    for (RankInfoListCell row : page.rows) {
        // The award text travels apart from the rows, in page.awards, and is joined by place. A
        // row outside places 1 to 3 has its award text cleared.
        row.awardText = row.no >= 1 && row.no <= 3 ? placeAward[row.no] : std::string();
        // Set along with the rows, so a page without rows leaves the place known so far.
        board.myNo = page.myNo;
        board.rankList.push_back(row);
    }
    // The flags land by the board's own start: a page it asked lands on its own rows.
    for (size_t i = 0; i < page.flags.size(); ++i) {
        // sendNextPage has already moved nextStart past the page it asked for, hence the step
        // back. With nextStart at 21 the first flag goes to index 10, with 11 to index 0. Indexes
        // below 0 or beyond the rows held are skipped.
        long index = long(board.nextStart) - 11 + long(i);
        if (index >= 0 && size_t(index) < board.rankList.size()) board.rankList[size_t(index)].vipLapsed = page.flags[i];
    }
    board.totalTopCount = page.totalTopCount;
    // Comes last because it draws from the fields set above. It also makes this board the shown
    // one, which is how a tab press on an empty board takes effect once the page is there.
    reflashBoard(page.topType);
}

void RankLayer::listviewScrollEvent(eng::Ref*, eng::ui::ScrollView::EventType type) {
    // A list reports many kinds of scroll event; reaching the bottom is the one that may lead to a
    // request.
    if (type != eng::ui::ScrollView::EventType::SCROLL_TO_BOTTOM) return;
    // The sender is not needed: the other lists are hidden, so the one being scrolled is that of
    // m_curType.
    const int slot = BoardRules::slotOf(m_curType);
    eng::ui::ListView* list = listOf(m_curType);
    if (slot < 0 || !list) return;
    const Board& board = m_boards[size_t(slot)];
    if (!BoardRules::mayAskNextPage(m_pageLoading, board.nextStart, board.shownCount, board.totalTopCount)) return;
    // Set before the delay, so that mayAskNextPage already sees a page on its way if the list
    // reports its bottom again within the 1.1 s.
    m_pageLoading = true;
    // Stands after the last row, so its index equals the number of rows and listItemClick ignores
    // it. rebuildList clears it away with the other items.
    list->pushBackCustomItem(createLoadingLayout());
    scheduleOnce(kBoardMembers[slot].pageTimer, 1.1f);
}

void RankLayer::sendNextPage(int type) {
    const int slot = BoardRules::slotOf(type);
    if (slot < 0) return;
    Board& board = m_boards[size_t(slot)];
    // The board that was scrolled, not the one shown when the timer fires: a tab pressed in the
    // 1.1 s would have the other board's places appended to the shown board (its page goes to
    // the board it names), while the scrolled board's start moved on past a page it never got.
    MsgCommonRequest::sendTopScoreList(TopCode::Page, type, board.nextStart, BoardRules::kPageSize);
    // Moved on only after the request has taken the old start, and without waiting for the reply.
    // The flag index in showRankList counts on this order.
    board.nextStart += BoardRules::kPageSize;
}

// A timer callback receives nothing but the elapsed time, so each board has a function of its own
// to carry its type to sendNextPage.
void RankLayer::sendTopScoreList1(float) { sendNextPage(TopBoard::Day); }
void RankLayer::sendTopScoreList2(float) { sendNextPage(TopBoard::Season); }
void RankLayer::sendTopScoreList3(float) { sendNextPage(TopBoard::Office); }
void RankLayer::sendTopScoreList4(float) { sendNextPage(TopBoard::Wealth); }
void RankLayer::sendTopScoreList5(float) { sendNextPage(TopBoard::Vip); }
void RankLayer::sendTopScoreList6(float) { sendNextPage(TopBoard::Popularity); }
void RankLayer::sendTopScoreList9(float) { sendNextPage(TopBoard::Match); }

// The animation is optional: if it or its sprite cannot be made, the row still shows its text.
eng::ui::Widget* RankLayer::createLoadingLayout() {
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setTouchEnabled(true);
    // The height is 170 * 0.6 = 102, a little lower than the 133 of a normal row.
    row->setContentSize(DS(1242, 170 * 0.6f));
    row->setName("loadingRow");
    if (eng::Animation* anim = ZQAnimation::getInstance()->animationUnCache("loading", 12, 0.04f, 1)) {
        if (eng::Sprite* s = ZQAnimation::getInstance()->createAnimationSprite("loading")) {
            s->setPosition(row->getContentSize().width * 0.4f, row->getContentSize().height * 0.5f);
            s->runAction(eng::RepeatForever::create(eng::Animate::create(anim)));
            row->addChild(s);
        }
    }
    // The wording is borrowed from the MailLayer section, so changing it there changes it here
    // too.
    eng::Label* more = ttf(zqText("mail_getmoreing", "MailLayer"), 35, eng::Color3B::WHITE, eng::Vec2(0, 0.5f));
    more->setPosition(row->getContentSize().width * 0.45f, row->getContentSize().height * 0.5f);
    row->addChild(more, 100);
    return row;
}

// ---------------------------------------------------------------------------------------------
// Buttons

void RankLayer::onTouchSpritePree(eng::Ref* sender) {
    // The cast also turns away a null sender.
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    // Tabs are tried first and return at once. The tags of the other buttons must therefore differ
    // from all tab tags, or the switch below would not be reached for them.
    for (int slot = 0; slot < BoardRules::kBoardCount; ++slot) {
        if (kLooks[slot].tag != tag) continue;
        const int type = BoardRules::kBoards[size_t(slot)];
        Board& board = m_boards[size_t(slot)];
        if (board.rankList.empty()) {
            // Asked again on each press: a first page that was dropped or never came leaves no dead tab.
            MsgCommonRequest::sendTopScoreList(TopCode::Page, type, 1, BoardRules::kPageSize);
        } else if (type != m_curType) {
            // Rows already held are drawn again without a request. Pressing the tab of the shown
            // board does nothing.
            reflashBoard(type);
        }
        return;
    }
    switch (tag) {
        case kAsk:
            // The table is asked for the board on show; parseTopAwardInfo opens it when a reply
            // can be read.
            MsgCommonRequest::sendTopScoreList(TopCode::AwardTable, m_curType, 0, 0);
            break;
        case kStart:
            // On these two boards the start button leads to the charge menu; on the others, the
            // match board apart, it asks for a quick start.
            if (m_curType == TopBoard::Wealth || m_curType == TopBoard::Vip) {
                // Leaving the parent may release the last reference to the window while this
                // method is still running. The extra reference keeps it alive until the block
                // ends.
                eng::RefPtr<RankLayer> self(this);
                removeFromParentAndCleanup(true);
                MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::Centre, ChargeMenu::Diamonds);
            } else if (m_curType != BoardRules::kMatchBoard) {
                // The number stored under this key goes with the request, or 0 when nothing has
                // been stored yet.
                MsgCommonRequest::sendHallReq(HallKind::QuickStart, eng::UserDefault::getInstance()->getIntegerForKey("last_gameZID_key", 0));
            }
            break;
        case kMedal:
            showTip();
            break;
        case kShare:
            if (RankShareLayer* card = RankShareLayer::create(m_curType, ShareCardKind::Places, "", "")) {
                if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene()) scene->addChild(card, 1000);
            }
            break;
        default:
            break;
    }
}

void RankLayer::listItemClick(eng::Ref* sender, eng::ui::ListView::EventType type) {
    // A touch on an item reports both its start and its end. Acting on the end alone opens one
    // profile per tap.
    if (type != eng::ui::ListView::EventType::ON_SELECTED_ITEM_END) return;
    auto* list = dynamic_cast<eng::ui::ListView*>(sender);
    const int slot = BoardRules::slotOf(m_curType);
    if (!list || slot < 0) return;
    const std::vector<RankInfoListCell>& rows = m_boards[size_t(slot)].rankList;
    // The item index can serve as a row index because rebuildList adds the cells in the order of
    // rankList.
    const ssize_t index = list->getCurSelectedIndex();
    // The loading row and the empty-board item have no row behind them.
    if (index < 0 || size_t(index) >= rows.size()) return;
    UserInfoLayer2* profile = UserInfoLayer2::createWithUserid(std::to_string(rows[size_t(index)].userID), 0);
    if (!profile) return;
    profile->setPosition(eng::Vec2::ZERO);
    if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene())
        scene->addChild(profile, 300, LobbyTag::Profile);
}

void RankLayer::showTip() {
    if (!m_mBg) return;
    // Found by tag, so a second press replaces the bubble instead of laying another over it.
    if (eng::Node* old = m_mBg->getChildByTag(kTipTag)) {
        // Cleared before the node goes, so that the pointer does not outlive it.
        m_IconTip = nullptr;
        old->removeFromParentAndCleanup(true);
    }
    eng::Scale9Sprite* bubble = eng::Scale9Sprite::createWithSpriteFrameName("rank_qipao_bg.png");
    if (!bubble) bubble = eng::Scale9Sprite::create();
    bubble->setContentSize(DS(370, 100));
    bubble->setPosition(DP(274, 66));
    bubble->setAnchorPoint(eng::Vec2(0, 0.5f));
    setIconTip(bubble);
    const int slot = BoardRules::slotOf(m_curType);
    // A board without a slot or a tip key gives an empty bubble, since a null key must not reach
    // kTexts.
    eng::Label* l = label(slot >= 0 && kLooks[slot].tipKey ? kTexts(kLooks[slot].tipKey) : std::string(), 30, eng::Color3B::WHITE, DS(330, 100));
    l->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    l->setVerticalAlignment(eng::TextVAlignment::CENTER);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    l->setPosition(DP(30, 52));
    bubble->addChild(l);
    // The high draw order puts the bubble above the other children of the background, and the tag
    // is what the next call looks for.
    m_mBg->addChild(bubble, 1000, kTipTag);
    scheduleOnce(&RankLayer::tipTimer, 3.0f);
}

void RankLayer::tipTimer(float) {
    // The pointer may already be null, for instance when the timer has run before; it is cleared
    // below so that a later run does not touch the removed bubble.
    if (m_IconTip) m_IconTip->removeFromParentAndCleanup(true);
    m_IconTip = nullptr;
}

// createIconShow only adds figures, so this has to run before each redraw or those of the previous
// board would stay. The list and the three named pointers refer to the same nodes and are emptied
// together.
void RankLayer::removeIconNodes() {
    for (eng::Node* n : m_mIconNodes) n->removeFromParentAndCleanup(true);
    m_mIconNodes.clear();
    m_First_icon_show = m_Second_icon_show = m_Third_icon_show = nullptr;
}

void RankLayer::showAwardTxt() {
    // The casts give the braced list a single element type; labels and a button side by side would
    // not compile in this loop.
    for (eng::Node* n : {static_cast<eng::Node*>(m_First_txt), static_cast<eng::Node*>(m_Second_txt),
                         static_cast<eng::Node*>(m_Third_txt), static_cast<eng::Node*>(m_Btn_ask)})
        if (n) n->setVisible(true);
}

// Takes only the three award labels; the ask button, which showAwardTxt also shows, is left as it
// is.
void RankLayer::hideAwardTxt() {
    for (eng::Label* l : {m_First_txt, m_Second_txt, m_Third_txt})
        if (l) l->setVisible(false);
}

// ---------------------------------------------------------------------------------------------
// The award table

void RankLayer::parseTopAwardInfo() {
    // The table carries its own board type, so the dialog is made for that board even if another
    // tab has been chosen in the meantime. A table that cannot be read opens nothing.
    AwardTable table;
    if (!RankRead::readAwardTable(table)) return;
    TopAwardInfoDialog* dialog =
        TopAwardInfoDialog::create(table.boardType, table.ruleNumber, table.ruleText, table.rows);
    if (!dialog) return;
    dialog->setPosition(eng::Vec2::ZERO);
    if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene()) scene->addChild(dialog, 1000);
}

// ---------------------------------------------------------------------------------------------
// Board views

void RankLayer::reflashDayRankView() { reflashBoard(TopBoard::Day); }
// Unlike a tab press, these switch to their board at once and send no request. A board without
// rows then shows the empty-board text, unless a page is loading.
void RankLayer::reflashSeasonRankView() { reflashBoard(TopBoard::Season); }
void RankLayer::reflashOfficeRankView() { reflashBoard(TopBoard::Office); }
void RankLayer::reflashWealthRankView() { reflashBoard(TopBoard::Wealth); }
void RankLayer::reflashVipRankView() { reflashBoard(TopBoard::Vip); }
void RankLayer::reflashRenQiRankView() { reflashBoard(TopBoard::Popularity); }
void RankLayer::reflashMatchRankView() {
    eng::log("enter------------------->>reflashMatchRankView");
    reflashBoard(TopBoard::Match);
}

// Switches the window to a board and redraws everything that depends on it. A type without a slot
// returns before anything is touched, so the old board stays on show.
void RankLayer::reflashBoard(int type) {
    const int slot = BoardRules::slotOf(type);
    if (slot < 0) return;
    const BoardLook& look = kLooks[slot];
    const Board& board = m_boards[size_t(slot)];
    const bool match = type == BoardRules::kMatchBoard;
    removeIconNodes();
    // Reset on each switch, because drawTopThree replaces this title when a board has no award
    // holders.
    if (m_Rank_title_txt) m_Rank_title_txt->setString(kTexts("rank_txt_last"));
    // Must be set before rebuildList below: createCell takes its rows and its column layout from
    // m_curType, not from an argument.
    m_curType = type;
    if (m_Btn_medal_icon) {
        m_Btn_medal_icon->loadTextureNormal(look.icon, eng::ui::Widget::TextureResType::PLIST);
        m_Btn_medal_icon->setVisible(!match);
    }
    if (m_Rank_bottom_tip) {
        m_Rank_bottom_tip->setString(look.bottomTip ? kTexts(look.bottomTip) : std::string());
        m_Rank_bottom_tip->setPosition(DP(88, 70));
    }
    // All tabs and lists are gone through, not just the old and the new one, so no record of the
    // previous board is needed.
    for (int s = 0; s < BoardRules::kBoardCount; ++s) {
        const int t = BoardRules::kBoards[size_t(s)];
        if (ZQTouchSprite* tab = tabOf(t))
            tab->loadTextures(t == type ? kLooks[s].selected : kLooks[s].unselected, "", "",
                              eng::ui::Widget::TextureResType::PLIST);
        if (eng::ui::ListView* list = listOf(t)) list->setVisible(t == type);
    }
    eng::Label* heads[] = {m_Lab_txt_vip, m_Lab_txt_office, m_Lab_txt_score};
    for (int i = 0; i < 3; ++i)
        if (heads[i]) heads[i]->setString(kTexts(look.heads[i]));
    // Place 0 stands for a player who is not on the board: the text says so and the medal is shown
    // dimmed.
    if (board.myNo == 0) {
        if (m_Cur_rank) m_Cur_rank->setString(kTexts("rank_cur_no_rank"));
        if (m_Btn_medal_icon) m_Btn_medal_icon->setBright(false);
        if (m_mShare) m_mShare->setVisible(false);
    } else {
        if (m_Btn_medal_icon) m_Btn_medal_icon->setBright(true);
        if (m_Cur_rank) m_Cur_rank->setString(kTexts.format("rank_cur_rank", board.myNo));
    }
    // The start button is hidden from the leader and on the match board. Away from the match
    // board, places 0 and 2 show it and place 1 does not.
    if (m_Btn_start) m_Btn_start->setVisible(!match && board.myNo != 1);
    drawTopThree(board);
    rebuildList(type);
}

void RankLayer::drawTopThree(const Board& board) {
    const std::vector<RankInfoListCell>& a = board.awardList;
    eng::Label* awards[] = {m_First_txt, m_Second_txt, m_Third_txt};
    eng::Label* nicks[] = {m_First_nick_txt, m_Second_nick_txt, m_Third_nick_txt};
    eng::Sprite* plates[] = {m_First_nick_bg, m_Second_nick_bg, m_Third_nick_bg};
    // The old figures are gone already, since reflashBoard removed them; only the texts and plates
    // are left to clear.
    if (a.empty()) {
        if (m_Rank_title_txt) m_Rank_title_txt->setString(kTexts("rank_txt_no_last"));
        for (int i = 0; i < 3; ++i) {
            if (awards[i]) awards[i]->setString("");
            if (plates[i]) plates[i]->setVisible(false);
        }
        return;
    }
    // Undoes the hiding above, which a board without holders may have left behind.
    for (eng::Sprite* p : plates)
        if (p) p->setVisible(true);
    // More than three holders show the first three, never what the previous board left.
    const size_t n = std::min<size_t>(a.size(), 3);
    // The position in awardList decides the place here, not the entry's own number, so the list
    // has to come in place order.
    const char* keys[] = {"rank_txt_first", "rank_txt_second", "rank_txt_third"};
    std::string figures[3];
    // All three places are written, filled or not. With two holders n is 2: the third award and
    // nickname are blanked, its plate stays, and createIconShow is asked for two figures.
    for (size_t i = 0; i < 3; ++i) {
        const bool has = i < n;
        if (awards[i]) awards[i]->setString(has ? kTexts.format(keys[i], a[i].awardText) : std::string());
        if (nicks[i]) nicks[i]->setString(has ? a[i].nickName : std::string());
        if (has) figures[i] = a[i].iconShow;
    }
    createIconShow(int(n), figures[0], figures[1], figures[2]);
}

// Builds the list anew from all rows held, so a further page redraws the earlier rows as well.
void RankLayer::rebuildList(int type) {
    const int slot = BoardRules::slotOf(type);
    eng::ui::ListView* list = listOf(type);
    if (slot < 0 || !list) return;
    Board& board = m_boards[size_t(slot)];
    // Also takes out the loading row and the empty-board item, neither of which has a row in
    // rankList.
    list->removeAllItems();
    // Records how many rows the list really shows; listviewScrollEvent hands this number to
    // mayAskNextPage.
    board.shownCount = int(board.rankList.size());
    for (int i = 0; i < board.shownCount; ++i) list->pushBackCustomItem(createCell(i, 0));
    // While a page is on its way the list is left blank, so the player is not told there is no
    // data too early.
    if (board.shownCount == 0 && !m_pageLoading) {
        eng::ui::Layout* empty = eng::ui::Layout::create();
        empty->setTouchEnabled(true);
        empty->setContentSize(DS(1094, 476));
        empty->setName("emptyBoard");
        eng::Label* l = label(kTexts("rank_no_data"), 55, kTextBrown);
        l->setPosition(empty->getContentSize().width / 2, empty->getContentSize().height / 2);
        empty->addChild(l);
        list->pushBackCustomItem(empty);
    }
}

eng::ui::Widget* RankLayer::createCell(int index, int) {
    eng::ui::Layout* cell = eng::ui::Layout::create();
    cell->setTouchEnabled(true);
    cell->setContentSize(DS(1098, 133));
    const int slot = BoardRules::slotOf(m_curType);
    // An index without a row still gives a cell of full size, never null, so the list can add the
    // result unchecked.
    if (slot < 0 || index < 0 || size_t(index) >= m_boards[size_t(slot)].rankList.size()) return cell;
    const RankInfoListCell& r = m_boards[size_t(slot)].rankList[size_t(index)];
    eng::Scale9Sprite* bg = eng::Scale9Sprite::createWithSpriteFrameName("Common2Bg3.png");
    if (!bg) bg = eng::Scale9Sprite::create();
    bg->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    bg->setContentSize(DS(1088, 132));
    bg->setPosition(cell->getContentSize().width / 2, cell->getContentSize().height / 2);
    cell->addChild(bg);

    const char* medals[] = {"rank_icon_one.png", "rank_icon_two.png", "rank_icon_three.png"};
    // Place 1 takes medals[0] and place 3 medals[2]; any other number, such as 4, is written out.
    // The casts give both branches the same type.
    eng::Node* place = r.no >= 1 && r.no <= 3 ? static_cast<eng::Node*>(frame(medals[r.no - 1]))
                                              : static_cast<eng::Node*>(label(std::to_string(r.no), 36, kTextBrown));
    place->setPosition(DP(72, 67));
    place->setName("place");
    bg->addChild(place);

    // The frame number is kept as text in the row and has to be turned into an integer first.
    eng::Sprite* headFrame = BoardRowKit::headInFrame(StringTool::stringToint(r.iconFramePic), r.iconID, 0.6f);
    headFrame->setPosition(DP(190, 68));
    bg->addChild(headFrame);

    // Red needs an active state, while the grey badge below needs a lapsed one or grade 0. These
    // are not opposites: any other state with a grade above 0 would give a brown name beside a
    // coloured badge.
    const bool red = r.vip > 0 && r.vipLapsed == VipState::Active;
    // Three copies on one spot make the name look bolder, as their soft edges add up. They share
    // one node name, so a lookup by name finds a single copy; a later change of text must reach
    // all three.
    for (int copy = 0; copy < 3; ++copy) {
        eng::Label* nick = systemLabel(r.nickName, 35, red ? eng::Color3B(255, 0, 0) : kTextBrown);
        nick->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        nick->setPosition(DP(383, 65));
        nick->setName("nickname");
        bg->addChild(nick);
    }

    // The first column is blank because the badge stands there, at x 593 against the column's 596.
    std::array<std::string, 3> cols = {std::string(), r.officeName, r.score};
    const bool match = m_curType == BoardRules::kMatchBoard;
    if (match) {
        // The match board draws no badge, so its score text is turned into all three columns.
        cols = BoardRules::matchColumns(r.score);
    } else {
        // A grade without a badge of its own (outside 0 to 16, or missing from the sheet) wears the first.
        std::string badge = UserData::getVipIconName(r.vip);
        if (badge.empty() || !eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(badge))
            badge = UserData::getVipIconName(0);
        eng::Sprite* vip = frame(badge);
        vip->setPosition(DP(593, 68));
        vip->setScale(0.7f);
        vip->setName("vip");
        if (r.vip == 0 || r.vipLapsed == VipState::Lapsed) ZQShanderFactory::convSpriteGray(vip);
        eng::Label* grade = label(std::to_string(r.vip), 34, eng::Color3B::WHITE);
        // Placed in the badge's unscaled coordinates; as its child, the number shrinks to 0.7
        // along with it.
        grade->setPosition(vip->getContentSize().width * 0.7f, vip->getContentSize().height * 0.18f);
        vip->addChild(grade);
        bg->addChild(vip);
    }
    const float xs[] = {596, 750, 954};
    for (int i = 0; i < 3; ++i) {
        eng::Label* c = label(cols[size_t(i)], 34, kTextBrown);
        c->setPosition(DP(xs[i], 65));
        // The names run from column1 to column3, one above the array index.
        c->setName("column" + std::to_string(i + 1));
        bg->addChild(c);
    }
    return cell;
}

void RankLayer::createIconShow(int count, const std::string& figure1, const std::string& figure2,
                               const std::string& figure3) {
    // Without the right panel there is nothing to hang the figures on, and a count below 1 leaves
    // the panel without any.
    if (!m_Right_rank_Bg || count < 1) return;
    struct Place {
        // Points at the caller's string instead of copying it; the table lives no longer than this
        // call, so the strings outlast it.
        const std::string* figure;
        float scale;
        eng::Vec2 at;
    };
    // The first place stands in the middle and is drawn larger, 0.48 against 0.38 for the two at
    // its sides.
    const Place places[] = {{&figure1, 0.48f, DP(273, 201)}, {&figure2, 0.38f, DP(101, 238)},
                            {&figure3, 0.38f, DP(443, 238)}};
    for (int i = 0; i < count && i < 3; ++i) {
        PlayerObj* figure = PlayerObj::create(kPlayerObjBoy, *places[i].figure, true, places[i].scale);
        // A figure that cannot be made is skipped, and the remaining places are still drawn.
        if (!figure) continue;
        figure->setPosition(places[i].at);
        m_Right_rank_Bg->addChild(figure);
        figure->play("daiji", true, -1, -1);
        // removeIconNodes works from this list, so a figure left out of it would stay on the panel
        // when the board changes.
        m_mIconNodes.push_back(figure);
        if (i == 0) m_First_icon_show = figure;
        if (i == 1) m_Second_icon_show = figure;
        if (i == 2) m_Third_icon_show = figure;
    }
}
