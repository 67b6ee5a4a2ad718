// The room chooser's leader heads, its two boards and the one-time guide to the heads.
#include "Control/Data/ProfileRules.h"
#include <algorithm>
#include "2d/ActionInterval.h"
#include "2d/Animate.h"
#include "2d/ClippingNode.h"
#include "2d/DrawNode.h"
#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/MaskNode.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQAnimation.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQShanderFactory.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserBasicInfoData.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/ZQDataManager.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Rank/BoardRowKit.h"
#include "View/Rank/RankRead.h"
#include "View/Rank/TopAwardInfoDialog.h"
#include "View/Room/RoomKinds.h"
#include "View/Room/RoomListLayer.h"
#include "View/Room/RoomLobbyReaders.h"
#include "BaseCore/UiBuild.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/Text.h"

using namespace UiBuild;

namespace {

// User-defaults flag read with a default of true, so a player with no stored value still counts as
// not guided. It turns false when the guide opens in refreshRankList or when any room board page
// arrives in parseRankListData.
const char* const kGuideKey = "roomList_rank_key4";
const eng::Color3B kRowBrown(120, 77, 54);

using BoardRowKit::headInFrame;

// A red nickname needs both a vip level above 0 and the Active state. On board rows that state is
// filled in by parseRankListData, so this must be asked after the page has been merged.
bool redName(const RankInfoListCell& row) { return row.vip > 0 && row.vipLapsed == VipState::Active; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Leader heads

void RoomListLayer::parseTopForRoom() {
    RoomLobbyReaders::RoomLeadersReply reply;
    if (!RoomLobbyReaders::topForRoom(reply)) return;
    m_roomLeaders = reply.leaders;
    m_flaggedRoom = reply.flaggedRoom;
    refreshRankList();
}

// Redraws the three heads beside each room in the list from m_roomLeaders. It works on the
// existing list items, finding the head holders by name, so it can run again whenever new leaders
// arrive without rebuilding the list. It also decides whether the one-time guide opens.
void RoomListLayer::refreshRankList() {
    m_guideRoom = -1;
    std::vector<GameRoom*>* rooms = currentRooms();
    if (!m_pListView || !rooms) return;
    const char* medals[] = {"rank_icon_one.png", "rank_icon_two.png", "rank_icon_three.png"};
    const char* names[] = {"headBg1", "headBg2", "headBg3"};
    bool flaggedShown = false;
    eng::Vector<eng::ui::Widget*>& items = m_pListView->getItems();
    for (ssize_t pos = 0; pos < ssize_t(items.size()); ++pos) {
        eng::ui::Widget* item = items.at(pos);
        eng::Node* heads[3];
        for (int i = 0; i < 3; ++i) {
            heads[i] = item->getChildByName(names[i]);
            if (!heads[i]) continue;
            // Emptying the holder first keeps repeated refreshes from stacking heads, names and
            // medals on top of each other.
            heads[i]->removeAllChildren();
            eng::Sprite* medal = frame(medals[i]);
            medal->setPosition(DP(60, 140));
            medal->setScale(0.5f);
            // The high z-order keeps the medal above the head, which is added to the same holder
            // later with the default order.
            heads[i]->addChild(medal, 100);
        }
        if (!heads[0]) continue;
        // The tag of the first head is the room's index in the store's list, not its id. The list
        // may have shrunk since the item was built, so the index is checked before use and a stale
        // item keeps its bare medals.
        int index = heads[0]->getTag();
        if (index < 0 || size_t(index) >= rooms->size() || !(*rooms)[size_t(index)]) continue;
        int gzid = (*rooms)[size_t(index)]->getGZID();
        // The guide waits for one particular room. Its list position is kept here and later read
        // by rankBgClick and showRoomRank.
        if (gzid == m_flaggedRoom) {
            m_guideRoom = int(pos);
            flaggedShown = true;
        }
        int received = 0;
        auto it = m_roomLeaders.find(gzid);
        if (it != m_roomLeaders.end()) {
            received = int(it->second.size());
            for (const RankInfoListCell& leader : it->second) {
                // Places count from 1 while heads counts from 0, so the leader with no 2 goes to
                // heads[1]. A place outside 1 to 3, or one whose holder the item lacks, is passed
                // over.
                if (leader.no < 1 || leader.no > 3 || !heads[leader.no - 1]) continue;
                eng::Node* holder = heads[leader.no - 1];
                eng::Label* nick =
                    label(leader.nickName, 18, redName(leader) ? eng::Color3B(255, 0, 0) : eng::Color3B::WHITE);
                nick->setPosition(DP(64, 14));
                holder->addChild(nick);
                eng::Sprite* f = headInFrame(StringTool::stringToint(leader.iconFramePic), leader.iconID, 0.65f);
                f->setPosition(DP(64, 84));
                holder->addChild(f);
            }
        }
        // Places without a leader get a stock head. With one leader received the loop runs for
        // places 2 and 3, with none for all three, and with three or more not at all. It goes by
        // the number of leaders, which assumes they fill the places from 1 upwards.
        for (int place = received + 1; place <= 3; ++place) {
            if (!heads[place - 1]) continue;
            eng::Sprite* f = headInFrame(2710, 10, 0.65f);
            f->setPosition(DP(64, 84));
            heads[place - 1]->addChild(f);
        }
    }
    eng::UserDefault* defaults = eng::UserDefault::getInstance();
    // The flag is spent only when the flagged room is really in the list; otherwise the guide
    // stays due for a later refresh. It is cleared before the guide opens, so the next refresh
    // does not open it again.
    if (defaults->getBoolForKey(kGuideKey, true) && flaggedShown) {
        defaults->setBoolForKey(kGuideKey, false);
        showGuide();
    } else {
        // Without a guide the position must be dropped, because rankBgClick takes any value of 0
        // or more as a guide in progress and would open that room whatever head was tapped.
        m_guideRoom = -1;
    }
}

// ---------------------------------------------------------------------------------------------
// The guide

void RoomListLayer::showGuide() {
    if (m_guideLayer) return;
    if (m_pListView) {
        // The list is frozen so that the heads cannot scroll away from under the window. endGuide
        // has to undo both settings.
        m_pListView->setTouchEnabled(false);
        m_pListView->setDirection(eng::ui::ScrollView::Direction::NONE);
    }
    eng::Size win = getContentSize();
    m_guideLayer = eng::ui::Layout::create();
    m_guideLayer->setContentSize(win);
    addChild(m_guideLayer, 200);
    createMask();
    m_guideLayer->addChild(setGril(DP(1697, 338), DP(1332, 542), "点击房间旁边任意头像，可查看该房间的连胜排名"));

    m_overlayLayer = eng::ui::Layout::create();
    m_overlayLayer->setContentSize(win);
    addChild(m_overlayLayer);
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    eng::DrawNode* hole = eng::DrawNode::create();
    // Lower left corner and size of the window. createMask repeats the same numbers for its touch
    // areas, so a change here must be made there too.
    eng::Vec2 corner = DP(100, 190);
    eng::Size hs = DS(130, 500);
    // Corners in order round the rectangle: top left, top right, bottom right, bottom left.
    // Another order could make the polygon cross itself.
    eng::Vec2 pts[4] = {corner + eng::Vec2(0, hs.height), corner + eng::Vec2(hs.width, hs.height),
                        corner + eng::Vec2(hs.width, 0), corner};
    hole->drawPolygon(pts, 4, eng::Color4F(1, 0, 0, 1), 1, eng::Color4F(1, 0, 0, 1));
    eng::ClippingNode* clip = eng::ClippingNode::create(hole);
    // Inverted clipping draws the dark layer where the stencil is not, which leaves the rectangle
    // clear. The stencil's red colour is not seen.
    clip->setInverted(true);
    clip->setContentSize(visible);
    clip->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 130), visible.width, visible.height));
    m_overlayLayer->addChild(clip);

    eng::Sprite* arrow = frame("icon_arrow.png");
    arrow->setPosition(DP(150, 785));
    m_guideLayer->addChild(arrow, 1);
    // The arrow rises slowly and drops back fast by the same distance, 40 up in 1.2 seconds and 40
    // down in 0.3, so the endless loop does not drift.
    arrow->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(1.2f, eng::Vec2(0, D(40))), eng::MoveBy::create(0.3f, eng::Vec2(0, -D(40))))));
}

// Lays five mask nodes over the guide layer that together tile the window: a full-height strip on
// the left, another on the right, the pieces above and below the opening, and the opening itself.
// It needs m_guideLayer to exist, so showGuide creates that first.
void RoomListLayer::createMask() {
    if (!m_guideLayer) return;
    eng::Size win = getContentSize();
    eng::Vec2 o = DP(100, 190);
    eng::Size h = DS(130, 500);
    struct Part {
        int tag;
        eng::Rect r;
        bool blocks;
    };
    // With a corner of 100, 190 and a size of 130 by 500, the opening covers x 100 to 230 and y
    // 190 to 690. The right strip therefore starts at 230, the upper piece at 690, and the lower
    // piece ends at 190. Touch is enabled on the left strip alone.
    const Part parts[] = {
        {100, eng::Rect(0, 0, o.x, win.height), true},
        {101, eng::Rect(o.x + h.width, 0, win.width - o.x - h.width, win.height), false},
        {102, eng::Rect(o.x, o.y + h.height, h.width, win.height - o.y - h.height), false},
        {103, eng::Rect(o.x, 0, h.width, o.y), false},
        {104, eng::Rect(o.x, o.y, h.width, h.height), false},
    };
    for (const Part& part : parts) {
        MaskNode* m = MaskNode::create();
        m->setContentSize(part.r.size);
        m->setPosition(part.r.origin);
        m->setTouchEnabled(part.blocks);
        m_guideLayer->addChild(m, 0, part.tag);
    }
}

// Returns a layout with the speaking girl and her bubble, which the caller adds where it wants;
// both positions are relative to that parent. The guide uses it on the full screen and
// showRoomRank on the board. If the girl cannot be created, the bubble and its text still appear.
eng::ui::Layout* RoomListLayer::setGril(const eng::Vec2& characterPosition, const eng::Vec2& bubblePosition,
                                        const std::string& t) {
    eng::ui::Layout* layout = eng::ui::Layout::create();
    if (PlayerObj* girl = PlayerObj::create(kPlayerObjGirl, "", false, 1.2f)) {
        girl->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        girl->setPosition(characterPosition);
        layout->addChild(girl, 1000);
        girl->play("puting_01", false, 0, 1);
    }
    eng::Sprite* bubble = picture("res/Images/Common/OfficeTipBg.png");
    // The flip mirrors the bubble's picture and not its children, so the words added below stay
    // readable.
    bubble->setFlippedX(true);
    bubble->setPosition(bubblePosition);
    layout->addChild(bubble);
    eng::Label* words = label(t, 36, eng::Color3B(120, 77, 54));
    words->setAnchorPoint(eng::Vec2(0, 0.5f));
    words->setMaxLineWidth(D(330));
    words->setPosition(DP(62, 103));
    bubble->addChild(words);
    return layout;
}

// Safe to call with no guide up: the layers are checked for null and the list merely gets its
// normal horizontal scrolling again. The guide's room position is left alone, since showRoomRank
// still needs it for the second hint.
void RoomListLayer::endGuide() {
    if (m_pListView) {
        m_pListView->setTouchEnabled(true);
        m_pListView->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    }
    if (m_guideLayer) m_guideLayer->removeFromParent();
    if (m_overlayLayer) m_overlayLayer->removeFromParent();
    m_guideLayer = nullptr;
    m_overlayLayer = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Boards

void RoomListLayer::rankBgClick(eng::Ref* head, eng::ui::Widget::TouchEventType type) {
    if (type != eng::ui::Widget::TouchEventType::ENDED) return;
    auto* node = dynamic_cast<eng::Node*>(head);
    if (!node) return;
    // While a guide waits, a tap on any head opens the guide's room. With m_guideRoom at 2,
    // tapping a head tagged 0 still takes entry 2 of the list; without a guide the head's own tag
    // decides.
    int index = m_guideRoom >= 0 ? m_guideRoom : node->getTag();
    bool guided = m_guideRoom >= 0;
    endGuide();
    std::vector<GameRoom*>* rooms = currentRooms();
    if (!rooms || index < 0 || size_t(index) >= rooms->size() || !(*rooms)[size_t(index)]) return;
    // Pages are appended to m_roomRows, so the rows of the room viewed before must go first.
    // Places 1 to 10 are requested below, which is why the next page starts at 11.
    m_roomNextStart = 11;
    m_roomRows.clear();
    int gzid = (*rooms)[size_t(index)]->getGZID();
    MsgCommonRequest::sendTopScoreList(TopCode::RoomPage, gzid, 1, 10);
    // Kept for the later pages: sendTopScoreList runs from a timer and has no other way to know
    // the room.
    m_boardRoom = gzid;
    if (!guided) m_guideRoom = -1;
    showRoomRank(gzid);
}

// Forgets the widgets of both boards at once. It removes no node, so a dialog still attached stays
// on screen but is no longer updated.
void RoomListLayer::closeRankDialogs() {
    m_roomBoard = nullptr;
    m_matchBoard = nullptr;
    m_roomBoardTitle = nullptr;
    m_lianRankListView = nullptr;
    m_Btn_start = nullptr;
    m_Cur_rank = nullptr;
    m_Rank_bottom_tip = nullptr;
    m_matchRankListView = nullptr;
    m_Cur_match_rank = nullptr;
    m_Rank_match_bottom_tip = nullptr;
}

namespace {

// The common frame of both boards; the dialog's exit lets the chooser forget its widgets.
class BoardDialog : public CommDialog {
public:
    // Two-step creation: the owner is set before initCommon runs, a failed init deletes the object
    // and gives null, and a good one is autoreleased, so the caller must add it to a parent to
    // keep it.
    static BoardDialog* create(RoomListLayer* owner) {
        auto* d = new BoardDialog();
        d->m_owner = owner;
        if (!d->initCommon()) {
            delete d;
            return nullptr;
        }
        d->autorelease();
        return d;
    }
    void onExit() override {
        CommDialog::onExit();
        // The owner is told only if this dialog is still its child under the same tag. A dialog
        // that is no longer the one found there must not wipe the pointers of its successor.
        if (m_owner && m_owner->getChildByTag(getTag()) == this) m_owner->onBoardClosed(this);
    }
    RoomListLayer* m_owner = nullptr;
};

}  // namespace

// The two boards are told apart by pointer, so closing one leaves the widgets of the other in
// place. The pointers have to go because the dialog takes its labels and list with it, and a reply
// arriving later would otherwise write to them.
void RoomListLayer::onBoardClosed(eng::Node* dialog) {
    if (dialog == m_roomBoard) {
        m_roomBoard = nullptr;
        m_roomBoardTitle = nullptr;
        m_lianRankListView = nullptr;
        m_Btn_start = nullptr;
        m_Cur_rank = nullptr;
        m_Rank_bottom_tip = nullptr;
    }
    if (dialog == m_matchBoard) {
        m_matchBoard = nullptr;
        m_matchRankListView = nullptr;
        m_Cur_match_rank = nullptr;
        m_Rank_match_bottom_tip = nullptr;
    }
    // A scheduled next page of a closed board asks nothing.
    m_pageFlag = false;
    unschedule(&RoomListLayer::sendTopScoreList);
    unschedule(&RoomListLayer::sendTopScoreList9);
}

// Makes the scrolling list that both boards share. The two listeners are different overloads, one
// for scrolling and one for item selection. Neither says which board it came from, so the handlers
// go by m_lastBoardType.
static eng::ui::ListView* boardList(RoomListLayer* owner, eng::Node* bg) {
    eng::ui::ListView* list = eng::ui::ListView::create();
    list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    list->setContentSize(DS(1102, 444));
    list->setItemsMargin(D(5));
    list->setAnchorPoint(eng::Vec2(0, 0.5f));
    list->setPosition(DP(75, 322));
    list->addEventListener(
        [owner](eng::Ref* s, eng::ui::ScrollView::EventType e) { owner->rankListviewScrollEvent(s, e); });
    list->addEventListener([owner](eng::Ref* s, eng::ui::ListView::EventType e) { owner->rankListItemClick(s, e); });
    bg->addChild(list, 100);
    return list;
}

// Both arrays must hold at least n entries, as title i is placed at xs[i]. The positions are meant
// to line up with the columns laid out in createCell.
static void boardHeaders(eng::Node* bg, const char* const* titles, const float* xs, int n) {
    for (int i = 0; i < n; ++i) {
        eng::Label* h = label(titles[i], 30, eng::Color3B(255, 213, 124));
        h->setPosition(DP(xs[i], 574));
        bg->addChild(h, 100);
    }
}

// Builds the room board without rows; reflashLianRankView fills it once a page is in. An older
// board is removed first, and its exit runs onBoardClosed, which clears the old pointers before
// the new ones are set. If the dialog cannot be made, no board is left.
void RoomListLayer::showRoomRank(int roomId) {
    if (m_roomBoard) m_roomBoard->removeFromParent();
    BoardDialog* dlg = BoardDialog::create(this);
    if (!dlg || !dlg->getpBg()) return;
    addChild(dlg, 1000, kRoomBoardTag);
    m_roomBoard = dlg;
    eng::Sprite* bg = dlg->getpBg();
    eng::Size bs = bg->getContentSize();
    m_roomBoardTitle = label("房间排行榜", 50, eng::Color3B(92, 48, 0));
    m_roomBoardTitle->setPosition(bs.width / 2, bs.height * 0.93f);
    bg->addChild(m_roomBoardTitle, 100);
    // Second step of the guide: the girl explains the board the first time it opens from the
    // guide. Resetting the position ends the guide, so the next tap on a head follows its own tag.
    if (m_guideRoom >= 0) {
        bg->addChild(setGril(DP(1380, 140), DP(1010, 370), "房间连胜榜以日为单位，上榜用户可获得相应奖励哦~"), 1000);
        m_guideRoom = -1;
    }
    const char* titles[] = {"排名", "头像", "昵称", "VIP等级", "官职", "当前最大连胜数"};
    const float xs[] = {156, 272, 461, 676, 828, 1038};
    boardHeaders(bg, titles, xs, 6);
    m_roomNextStart = 11;
    setlianRankListView(boardList(this, bg));
    ZQTouchSprite* start = ZQTouchSprite::createWithSpriteFrameName("Common2Button1.png", this,
                                                                    zq_press_selector(RoomListLayer::onTouchStart));
    if (start) {
        // The button carries the room id, not a list index, so it still means the same room if the
        // list changes while the board is open.
        start->setTag(roomId);
        start->setPosition(DP(895, 49));
        bg->addChild(start, 100);
        putOnButton(start, label(zqText("rank_btn_start", "RankLayer"), 48, eng::Color3B(88, 17, 1)));
    }
    // May store null when the button could not be created; refreshSelfRank checks for that.
    setBtn_start(start);
    eng::Label* cur = label(zqText("rank_cur_rank1", "RankLayer"), 48, eng::Color3B(221, 193, 132));
    cur->setAnchorPoint(eng::Vec2(0, 0.5f));
    cur->setPosition(DP(251, 50));
    bg->addChild(cur, 100);
    setCur_rank(cur);
    eng::Label* tip = label("", 30, eng::Color3B(252, 205, 115));
    tip->setAnchorPoint(eng::Vec2(0, 0.5f));
    tip->setPosition(DP(30, -30));
    bg->addChild(tip, 100);
    setRank_bottom_tip(tip);
    ZQTouchSprite* help = ZQTouchSprite::createWithSpriteFrameName("rank_icon_question.png", this,
                                                                   zq_press_selector(RoomListLayer::onTouchHelp));
    if (help) {
        help->setTag(roomId);
        help->setPosition(DP(1196, 55));
        bg->addChild(help, 100);
    }
}

// The match counterpart of showRoomRank, with its own list and labels but no start or help button.
// It sends no request itself, so the first page has to be asked for elsewhere.
void RoomListLayer::showMatchRankDialog() {
    if (m_matchBoard) m_matchBoard->removeFromParent();
    BoardDialog* dlg = BoardDialog::create(this);
    if (!dlg || !dlg->getpBg()) return;
    addChild(dlg, 1000, kMatchBoardTag);
    m_matchBoard = dlg;
    eng::Sprite* bg = dlg->getpBg();
    eng::Size bs = bg->getContentSize();
    eng::Label* title = label("比赛排行榜", 50, eng::Color3B(92, 48, 0));
    title->setPosition(bs.width / 2, bs.height * 0.93f);
    bg->addChild(title, 100);
    const char* titles[] = {"排名", "头像", "昵称", "第一名", "第二名", "第三名"};
    const float xs[] = {156, 272, 461, 676, 828, 1038};
    boardHeaders(bg, titles, xs, 6);
    m_matchNextStart = 11;
    setmatchRankListView(boardList(this, bg));
    eng::Label* cur = label(zqText("rank_cur_rank1", "RankLayer"), 48, eng::Color3B(221, 193, 132));
    cur->setAnchorPoint(eng::Vec2(0, 0.5f));
    cur->setPosition(DP(251, 50));
    bg->addChild(cur, 100);
    setCur_match_rank(cur);
    eng::Label* tip = label("", 30, eng::Color3B(252, 205, 115));
    tip->setAnchorPoint(eng::Vec2(0, 0.5f));
    tip->setPosition(DP(30, -30));
    bg->addChild(tip, 100);
    setRank_match_bottom_tip(tip);
}

namespace {

// The chooser's line for each row of a board page it takes; the reader logs the header.
void logBoardRows(const BoardPage& page) {
    for (const RankInfoListCell& row : page.rows)
        eng::log(
            "RoomListLayer parseRankListData for----->> no = %d,userID = %d,nickName = %s,iconID = %d,vip = "
            "%d,iconShow = %s,officeName = %s,score = %s,iconFramePic = %s",
            row.no, row.userID, row.nickName.c_str(), row.iconID, row.vip, row.iconShow.c_str(),
            row.officeName.c_str(), row.score.c_str(), row.iconFramePic.c_str());
}

}  // namespace

// Turns one page of either board into rows and redraws that board. Awards and vip states come
// apart from the rows and are merged in here, then the rows are added after those already held, so
// pages must arrive in order. A page of another type changes no board's rows.
void RoomListLayer::parseRankListData() {
    BoardPage page;
    if (!RankRead::readBoardPage(page, "RoomListLayer ")) return;
    logBoardRows(page);
    const int topType = page.topType;
    std::vector<AwardInfoListCell> awards;
    // Indexed directly by place, so slot 0 stays unused. An award for place 2 lands in slot 2 and
    // is copied below to the row whose no is 2; rows from place 4 on keep the award text they came
    // with.
    std::string placeAward[4];
    for (const RankInfoListCell& holder : page.awards) {
        AwardInfoListCell a;
        a.firstPlace = a.lastPlace = holder.no;
        a.awardText = holder.awardText;
        if (a.firstPlace >= 1 && a.firstPlace <= 3) placeAward[a.firstPlace] = a.awardText;
        awards.push_back(a);
    }
    std::vector<RankInfoListCell>& rows = page.rows;
    for (size_t i = 0; i < rows.size(); ++i) {
        RankInfoListCell& r = rows[i];
        if (r.no >= 1 && r.no <= 3) r.awardText = placeAward[r.no];
        // The states run parallel to the rows by position in this page, not by place. A row beyond
        // the end of the flags gets 0.
        r.vipLapsed = i < page.flags.size() ? page.flags[i] : 0;
    }
    const int total = page.totalTopCount;
    const int myNo = page.myNo;
    const std::string& period = page.timeStr;
    const std::string& closing = page.closing;
    m_lastBoardType = topType;
    // The awaited page is here. This must happen before the redraw, since rebuildBoard shows its
    // placeholder only when no page is pending, and it lets the next scroll to the bottom ask
    // again.
    m_pageFlag = false;
    if (topType == TopBoard::Room) {
        // A player who has seen a room board needs no guide to it any more, even if the guide was
        // not shown.
        eng::UserDefault::getInstance()->setBoolForKey(kGuideKey, false);
        m_awardRows = awards;
        m_roomRows.insert(m_roomRows.end(), rows.begin(), rows.end());
        m_roomOwnPlace = rows.empty() ? 0 : myNo;
        m_periodText = period;
        m_closingText = closing;
        m_roomTotal = total;
        reflashLianRankView();
    } else if (topType == TopBoard::Match) {
        m_matchRows.insert(m_matchRows.end(), rows.begin(), rows.end());
        // An empty page says nothing new about the player, so the place from an earlier page
        // stands.
        if (!rows.empty()) m_matchOwnPlace = myNo;
        m_matchTotal = total;
        reflashMatchRankView();
    }
}

// Refills a board's list from all rows held so far, which also drops the loading row at its end. A
// null list means the board was closed before the reply came, and the rows are simply kept.
static void rebuildBoard(RoomListLayer* owner, eng::ui::ListView* list, const std::vector<RankInfoListCell>& rows,
                         bool pageFlag) {
    if (!list) return;
    bool hadItems = list->getItemsCount() > 0;
    list->removeAllItems();
    if (rows.empty()) {
        if (!pageFlag) {
            eng::ui::Layout* empty = eng::ui::Layout::create();
            empty->setContentSize(DS(1094, 476));
            empty->setTouchEnabled(true);
            eng::Label* l = label(zqText("rank_no_data", "RankLayer"), 55, kRowBrown);
            l->setPosition(empty->getContentSize().width / 2, empty->getContentSize().height / 2);
            empty->addChild(l);
            list->pushBackCustomItem(empty);
        }
    } else {
        for (size_t i = 0; i < rows.size(); ++i) list->pushBackCustomItem(owner->createCell(int(i), 0));
    }
    list->refreshView();
    // Only the first fill jumps to the top. When a further page is added the list had items
    // already, and jumping would take the player away from the place reached.
    if (!hadItems) list->scrollToTop(0.1f, false);
}

// Place 0 stands for not being on the board and gives a text of its own; any other number is put
// into the rank text.
static std::string ownPlaceText(int place) {
    return place != 0 ? fmt("rank_cur_rank", "RankLayer", place) : zqText("rank_cur_no_rank", "RankLayer");
}

// The shown count is what the next scroll to the bottom passes to the paging rule. Since
// createCell picks its rows and columns by m_lastBoardType, the type is set to the room board
// during the rebuild and then put back.
void RoomListLayer::reflashLianRankView() {
    m_roomShown = int(m_roomRows.size());
    int saved = m_lastBoardType;
    m_lastBoardType = TopBoard::Room;
    rebuildBoard(this, m_lianRankListView, m_roomRows, m_pageFlag);
    m_lastBoardType = saved;
    refreshSelfRank();
}

void RoomListLayer::reflashMatchRankView() {
    m_matchShown = int(m_matchRows.size());
    int saved = m_lastBoardType;
    m_lastBoardType = TopBoard::Match;
    rebuildBoard(this, m_matchRankListView, m_matchRows, m_pageFlag);
    m_lastBoardType = saved;
    if (m_Cur_match_rank) m_Cur_match_rank->setString(ownPlaceText(m_matchOwnPlace));
}

// Each widget is checked on its own because the page may arrive after the board has closed. The
// start button is hidden for the player in first place and shown for place 0 or any place from 2
// on.
void RoomListLayer::refreshSelfRank() {
    if (m_roomBoardTitle) m_roomBoardTitle->setString(m_closingText);
    if (m_Rank_bottom_tip) m_Rank_bottom_tip->setString(m_periodText);
    if (m_Cur_rank) m_Cur_rank->setString(ownPlaceText(m_roomOwnPlace));
    if (m_Btn_start) m_Btn_start->setVisible(m_roomOwnPlace != 1);
}

// Builds one row for the board named by m_lastBoardType, so that must be right before the call. An
// index outside the rows gives an empty cell of the normal size instead of null, which keeps the
// caller free of checks.
eng::ui::Widget* RoomListLayer::createCell(int index, int) {
    const std::vector<RankInfoListCell>& rows = m_lastBoardType == TopBoard::Match ? m_matchRows : m_roomRows;
    eng::ui::Layout* cell = eng::ui::Layout::create();
    cell->setContentSize(DS(1098, 133));
    cell->setTouchEnabled(true);
    if (index < 0 || size_t(index) >= rows.size()) return cell;
    const RankInfoListCell& r = rows[size_t(index)];
    eng::Scale9Sprite* bg = eng::Scale9Sprite::createWithSpriteFrameName("Common2Bg3.png");
    // If the frame is missing, a blank sprite takes its place, as everything else in the row is
    // attached to it.
    if (!bg) bg = eng::Scale9Sprite::create();
    bg->setContentSize(DS(1088, 132));
    bg->setPosition(cell->getContentSize().width / 2, cell->getContentSize().height / 2);
    cell->addChild(bg);
    const char* medals[] = {"rank_icon_one.png", "rank_icon_two.png", "rank_icon_three.png"};
    // The cast gives both branches a common type, as a sprite and a label share just the node
    // base. Places 1 to 3 get a medal, the rest their number.
    eng::Node* place = r.no >= 1 && r.no <= 3 ? static_cast<eng::Node*>(frame(medals[r.no - 1]))
                                              : label(std::to_string(r.no), 36, kRowBrown);
    place->setPosition(DP(72, 67));
    bg->addChild(place);
    eng::Sprite* head = headInFrame(StringTool::stringToint(r.iconFramePic), r.iconID, 0.6f);
    head->setPosition(DP(190, 68));
    bg->addChild(head);
    // Three equal labels lie on the same point, so their soft edges add up and the name looks
    // heavier. They share one name, and a lookup by name returns just the first, so a later change
    // of text or colour must reach all three.
    for (int copy = 0; copy < 3; ++copy) {
        eng::Label* nick = systemLabel(r.nickName, 35, redName(r) ? eng::Color3B(255, 0, 0) : kRowBrown);
        nick->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        nick->setPosition(DP(383, 65));
        nick->setName("nickname");
        bg->addChild(nick);
    }
    const float xs[] = {596, 750, 954};
    std::string cols[3];
    if (m_lastBoardType == TopBoard::Match) {
        std::vector<std::string> pieces = StringTool::split(r.score, ",");
        // A match score holds three counts joined by commas: "5,2,1" fills the columns with 5, 2
        // and 1. With any other number of pieces the columns stay blank.
        if (pieces.size() == 3)
            for (int i = 0; i < 3; ++i) cols[i] = pieces[size_t(i)];
    } else {
        // The first column stays empty on the room board because the vip icon is drawn in its
        // place.
        cols[1] = r.officeName;
        cols[2] = r.score;
        eng::Sprite* vip = frame(UserData::getVipIconName(r.vip));
        vip->setPosition(DP(593, 68));
        vip->setScale(0.7f);
        // The icon is grey for level 0 and for a lapsed vip, while the level number is still
        // written on it.
        if (r.vip == 0 || r.vipLapsed == VipState::Lapsed) ZQShanderFactory::convSpriteGray(vip);
        eng::Label* grade = label(std::to_string(r.vip), 34, eng::Color3B::WHITE);
        grade->setPosition(vip->getContentSize().width * 0.7f, vip->getContentSize().height * 0.18f);
        vip->addChild(grade);
        bg->addChild(vip);
    }
    for (int i = 0; i < 3; ++i) {
        eng::Label* c = label(cols[i], 34, kRowBrown);
        c->setName("column" + std::to_string(i + 1));
        c->setPosition(DP(xs[i], 65));
        bg->addChild(c);
    }
    return cell;
}

// The row put at the end of a list while a page is awaited. If the animation or its sprite is
// missing the text appears alone. Nothing removes the row singly; the next rebuildBoard clears it
// with the others.
eng::ui::Widget* RoomListLayer::createLoadingLayout() {
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setContentSize(DS(1242, 102));
    row->setTouchEnabled(true);
    row->setName("loadingRow");
    if (eng::Animation* anim = ZQAnimation::getInstance()->animationUnCache("loading", 12, 0.04f, 0)) {
        if (eng::Sprite* s = ZQAnimation::getInstance()->createAnimationSprite("loading")) {
            s->setPosition(row->getContentSize().width * 0.4f, row->getContentSize().height / 2);
            s->runAction(eng::RepeatForever::create(eng::Animate::create(anim)));
            row->addChild(s);
        }
    }
    eng::Label* more = label(zqText("mail_getmoreing", "MailLayer"), 35, eng::Color3B::WHITE);
    more->setAnchorPoint(eng::Vec2(0, 0.5f));
    more->setPosition(row->getContentSize().width * 0.45f, row->getContentSize().height / 2);
    row->addChild(more, 100);
    return row;
}

// Reaching the bottom asks for the next page of the board that last received data. Every type
// other than Room is treated as the match board here.
void RoomListLayer::rankListviewScrollEvent(eng::Ref*, eng::ui::ScrollView::EventType type) {
    if (type != eng::ui::ScrollView::EventType::SCROLL_TO_BOTTOM) return;
    bool room = m_lastBoardType == TopBoard::Room;
    int next = room ? m_roomNextStart : m_matchNextStart;
    int shown = room ? m_roomShown : m_matchShown;
    int total = room ? m_roomTotal : m_matchTotal;
    eng::ui::ListView* list = room ? m_lianRankListView : m_matchRankListView;
    if (!list || !BoardRules::mayAskNextPage(m_pageFlag, next, shown, total)) return;
    // Set before the request is scheduled, so that further bottom events during the wait can be
    // refused by the paging rule. A reply or the closing of the board clears it.
    m_pageFlag = true;
    list->pushBackCustomItem(createLoadingLayout());
    if (room)
        scheduleOnce(&RoomListLayer::sendTopScoreList, 1.1f);
    else
        scheduleOnce(&RoomListLayer::sendTopScoreList9, 1.1f);
}

// Runs from the timer. The start moves on as soon as the request is sent, not when the reply
// comes: after a request from 11, the next one begins at 11 plus the page size.
void RoomListLayer::sendTopScoreList(float) {
    if (!m_roomBoard) return;
    MsgCommonRequest::sendTopScoreList(TopCode::RoomPage, m_boardRoom, m_roomNextStart, BoardRules::kPageSize);
    m_roomNextStart += BoardRules::kPageSize;
}

// The match form of the same step. It sends m_lastBoardType as the board, so that field must still
// hold the type of the board being scrolled.
void RoomListLayer::sendTopScoreList9(float) {
    if (!m_matchBoard) return;
    MsgCommonRequest::sendTopScoreList(TopCode::Page, m_lastBoardType, m_matchNextStart, BoardRules::kPageSize);
    m_matchNextStart += BoardRules::kPageSize;
}

void RoomListLayer::rankListItemClick(eng::Ref* sender, eng::ui::ListView::EventType type) {
    // Selection reports a start and an end for one tap; acting on the end alone opens a single
    // profile.
    if (type != eng::ui::ListView::EventType::ON_SELECTED_ITEM_END) return;
    auto* list = dynamic_cast<eng::ui::ListView*>(sender);
    if (!list) return;
    // The loading row and the placeholder have no row behind them.
    const std::vector<RankInfoListCell>& rows = m_lastBoardType == TopBoard::Match ? m_matchRows : m_roomRows;
    // List position and row index agree because rebuildBoard adds one item for each row in order.
    // With 10 rows held, a loading row sits at position 10 and is refused by the range check.
    ssize_t index = list->getCurSelectedIndex();
    if (index < 0 || size_t(index) >= rows.size()) return;
    UserInfoLayer2* profile = UserInfoLayer2::createWithUserid(std::to_string(rows[size_t(index)].userID), 0);
    if (!profile) return;
    profile->setPosition(eng::Vec2::ZERO);
    addToRunning(profile, 300, LobbyTag::Profile);
}

// Shows the award table sent by the server in a dialog on the running scene. The rows come from
// this reply and not from m_awardRows, so it does not depend on a board page having arrived. An
// unreadable reply opens nothing.
void RoomListLayer::parseTopAwardInfo() {
    AwardTable table;
    if (!RankRead::readAwardTable(table)) return;
    const int boardType = table.boardType;
    const int number = table.ruleNumber;
    const std::vector<AwardInfoListCell>& rows = table.rows;
    if (TopAwardInfoDialog* dlg = TopAwardInfoDialog::create(boardType, number, "天", rows)) {
        dlg->setPosition(eng::Vec2::ZERO);
        addToRunning(dlg, 1000);
    }
}
