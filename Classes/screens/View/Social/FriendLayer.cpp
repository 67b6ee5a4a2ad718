/*
 * Shows one list of players at a time, as friends, applications, search results or offered
 * players, and sends what the player does with them. A press sends a request through ask(); the
 * reply enters by onDataReceiver, which fills m_mFUserList, m_mPageKind and the totals and then
 * builds the matching view. Those fields must be set before a view is built, because rows, headers
 * and page bar are derived from them. Each view starts with commonViewSteps, which clears the
 * previous one. Row buttons find their entry through a tag holding the row number, so the rows
 * must be rebuilt whenever the list changes. Gold results arrive separately, by onRootMsgRecv.
 */
#include "View/Social/FriendLayer.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/ProfileRules.h"
#include "Control/Data/SocialRules.h"
#include "Control/Data/UserBasicInfoData.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Platform/UmengUtils.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Social/SocialRead.h"
#include "BaseCore/UiBuild.h"
#include "BaseCore/ZQUiKit.h"
#include "View/Social/FriendKinds.h"
#include "View/Social/FriendRow.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

using namespace UiBuild;

namespace {

constexpr const char* kSheet = "res/Images/Lobby/friend.plist";
constexpr const char* kFriends = "FriendLayer";
using FriendRow::kBrown;
using FriendRow::kGrey;
const eng::Color3B kRed(255, 0, 0);
const eng::Color3B kHeader(204, 186, 133);

const TextSection kTexts{kFriends};

// The meaning of a and b depends on the operation: first entry and entry count for a page, user id
// and 0 for an action on a player, message id and answer for an application.
void ask(int operation, int a, int b) { MsgCommonRequest::sendBuddyInfoReq(operation, a, b, 0, ""); }

}  // namespace

// Returns null when init fails; the window is deleted directly then, as it is not yet in the
// autorelease pool. On success it is autoreleased, so the caller has to add it to a parent or
// retain it.
FriendLayer* FriendLayer::createWithOpenType(int openType) {
    auto* w = new FriendLayer();
    if (!w->init(openType)) {
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

FriendLayer::FriendLayer() {
    m_Title_img = nullptr;
    m_mBg = nullptr;
    m_pListView = nullptr;
    m_mPageNum = nullptr;
    m_mIsShowNone = false;
    m_NoShengQing = false;
}

FriendLayer::~FriendLayer() = default;

// The sheet is loaded first because createView takes its title picture from it by frame name. The
// base init must also have run by then, since createView works on the background it gets from
// getpBg().
bool FriendLayer::init(int openType) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!ZQFrameBase::init()) return false;
    UmengUtils::event("lobby_Friends_Display");
    createView(openType);
    setTouchClose(false);
    return true;
}

// ---- replies

const MsgRoutes<FriendLayer>& FriendLayer::dataRoutes() {
    static const MsgRoutes<FriendLayer> table("the friends window",
                                              {{Msg::FriendApplications, on<&FriendLayer::readApplications>},
                                               {Msg::FriendPage, on<&FriendLayer::readPlayers>}});
    return table;
}

// A message type that the table does not take empties the list and its rows; the header and
// buttons of the current view stay.
void FriendLayer::onDataReceiver(int messageType) {
    if (dataRoutes().tryRoute(*this, messageType)) return;
    m_mFUserList.clear();
    reflashListView();
}

// When the reader returns false nothing is changed, so the view on screen stays as it was.
void FriendLayer::readApplications() {
    SocialRead::FriendApplications list;
    if (SocialRead::friendApplications(list)) showApplications(list);
}

void FriendLayer::readPlayers() {
    SocialRead::FriendPage page;
    if (SocialRead::friendPage(page)) showPlayers(page);
}

void FriendLayer::showApplications(const SocialRead::FriendApplications& list) {
    m_mFUserList.clear();
    m_mPageKind = kKindApplications;
    m_mTotal = list.total;
    // With no applications the page is still built, with its search field. Exactly 0 after a press
    // on the applications button also brings a toast and a request for ten offered players from
    // entry 1; m_NoShengQing then makes showPlayers choose the view with the search field. A
    // negative count stops at the empty page.
    if (list.count <= 0) {
        reflashFriendApply();
        if (list.count == 0 && m_mIsShowNone) {
            ZQToast::makeText(kTexts("friend_now_apply_none"), 4);
            m_NoShengQing = true;
            ask(FriendOp::OfferedPage, 1, 10);
        }
        return;
    }
    m_NoShengQing = false;
    changeHot();
    for (FriendData* f : list.rows) m_mFUserList.pushBack(f);
    reflashFriendApply();
}

void FriendLayer::showPlayers(const SocialRead::FriendPage& page) {
    m_mFUserList.clear();
    m_mPageKind = page.kind;
    m_mLimit = page.limit;
    m_mTotal = page.total;
    if (page.count == 0 && m_mPageKind == kKindSearch) ZQToast::makeText(kTexts("friend_seach_none"), 4);
    for (FriendData* f : page.rows) m_mFUserList.pushBack(f);
    const int rows = int(m_mFUserList.size());
    if (m_mPageKind == kKindSearch || m_mPageKind == kKindOffered) {
        // Resets the row of the last gift, so that the next friends page opens at its top.
        m_mGiveIndex = 0;
        // Set by an empty applications reply and kept until a reply with applications arrives, so
        // searches made in between keep the search field too.
        if (m_NoShengQing)
            reflashFriendSeach2(rows);
        else
            reflashFriendSeach(rows);
    } else {
        reflashFriendList();
    }
}

// ---- requests and buttons

void FriendLayer::requestPage(int operation, int page) { ask(operation, SocialRules::firstEntry(page), 10); }

// Runs from the search icon and from the end of editing. The typed id counts as missing when
// typedId gives 0, and nothing is sent then; just the icon's press says so with a toast.
void FriendLayer::search(bool toastWhenEmpty) {
    if (!m_mEditBox) return;
    const std::string typed = m_mEditBox->getText();
    const int id = SocialRules::typedId(typed);
    if (id == 0) {
        if (toastWhenEmpty) ZQToast::makeText(kTexts("friend_sach_none"), 2.5f);
        return;
    }
    // Kept apart from the edit box, which is destroyed when the reply rebuilds the view;
    // onAddResultBack repeats the search from this text.
    m_mSearchText = typed;
    ask(FriendOp::Search, id, 0);
}

void FriendLayer::onTouchSpriteDepress(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
        case kAddFriendsTag:
            requestPage(FriendOp::ApplicationPage, m_mCurPage);
            // Remembers that the player asked for the applications. Without it an empty reply, for
            // instance when the window opens on them, shows the bare page with no toast and no
            // offered players.
            m_mIsShowNone = true;
            break;
        case kSearchTag:
            search(true);
            break;
        case kFriendsTag:
            m_mCurPage = 1;
            requestPage(FriendOp::FriendPage, 1);
            break;
        case kPreviousTag:
        case kNextTag: {
            const bool back = node->getTag() == kPreviousTag;
            // An arrow at its end of the list is disabled; a press that slipped through stays put.
            if (back ? m_mCurPage <= 1 : m_mCurPage >= m_mPageCount) return;
            // The arrows are updated at once, before the reply rebuilds the bar. On page 2 of 3 a
            // press on next gives page 3, disables next and enables previous. The request must
            // match the list on screen, hence the choice by m_mPageKind.
            m_mCurPage += back ? -1 : 1;
            if (m_mPrevArrow) m_mPrevArrow->setEnabled(m_mCurPage != 1);
            if (m_mNextArrow) m_mNextArrow->setEnabled(m_mCurPage != m_mPageCount);
            if (m_mPageKind == kKindApplications)
                requestPage(FriendOp::ApplicationPage, m_mCurPage);
            else if (m_mPageKind == kKindFriends)
                requestPage(FriendOp::FriendPage, m_mCurPage);
            break;
        }
        default:
            break;
    }
}

// Leaving the field empty is no search, so it passes without a toast.
void FriendLayer::editBoxEditingDidEnd(eng::ui::EditBox*) { search(false); }

namespace {
std::string friendResultName(int kind) { return "friend result kind " + std::to_string(kind); }
}  // namespace

// Keyed by the reason type: 8 leads to goldReceived and 7 to goldGiven. A handler takes a single
// argument, so result and reason travel together in a GiftResult.
const MsgRoutes<FriendLayer, const FriendLayer::GiftResult&>& FriendLayer::resultRoutes() {
    static const MsgRoutes<FriendLayer, const GiftResult&> table(
        "the friends window's results",
        {{FriendResult::GoldReceived, on<&FriendLayer::goldReceived>}, {FriendResult::GoldGiven, on<&FriendLayer::goldGiven>}},
        friendResultName);
    return table;
}

void FriendLayer::onRootMsgRecv(int, int, int result, std::string reason, int reasonType) {
    // Other results of the friend operation are the lobby's and the table's to show.
    resultRoutes().tryRoute(*this, reasonType, GiftResult{result, reason});
}

// The gold taken is added to the balance at once; the page is asked again to show it taken.
void FriendLayer::goldReceived(const GiftResult& r) {
    // The reason has two meanings: on a refusal it is the text to show, on success it is the
    // amount of gold.
    if (r.result != FriendOutcome::Done) {
        ZQToast::makeText(r.reason, 5);
        return;
    }
    UserData* user = UserData::getInstance();
    // Balances are kept as text, so the sum is made in 64-bit numbers and written back as text:
    // "1500" and a reason of "200" give "1700".
    const long long gold = StringTool::readBalance(user->getGameGold()) + StringTool::readBalance(r.reason);
    user->setGameGold(StringTool::longLongToString(gold));
    user->setpModifyUserUi(true);
    ZQToast::makeText(fmt("friend_lingqu", kFriends, r.reason), 0.8f);
    requestPage(FriendOp::FriendPage, m_mCurPage);
}

// The reason is shown for success and refusal alike, but the page is asked again on success alone,
// as a refusal changes no row.
void FriendLayer::goldGiven(const GiftResult& r) {
    if (r.result == FriendOutcome::Done) requestPage(FriendOp::FriendPage, m_mCurPage);
    ZQToast::makeText(r.reason, 5);
}

// Repeats the last search so that the row is rebuilt with the player's new relation. The offered
// list needs no such request: its row was dropped when the application was sent.
void FriendLayer::onAddResultBack() {
    if (m_mPageKind != kKindSearch) return;
    const int id = SocialRules::typedId(m_mSearchText);
    if (id != 0) ask(FriendOp::Search, id, 0);
}

void FriendLayer::changeHot() {
    auto* main = findWindow<MainViewLayer>(LobbyTag::MainView);
    if (!main) return;
    BottomBarLayer* bar = main->getpBottomBar();
    if (!bar) return;
    // The flash time is stored before the event goes out, so a handler that reads the key finds
    // the new value. Without the main view or its bottom bar nothing is stored or sent.
    eng::UserDefault::getInstance()->setStringForKey("friendFlashKey", bar->getFriendEventFlashTime());
    main->sendHotEventCustom(BottomBarLayer::kFriendHot);
}

// ---- lifecycle

void FriendLayer::onEnter() {
    // A plain node's entering: the window does not switch the dispatcher on again.
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void FriendLayer::onExit() {
    ZQFrameBase::onExit();
    // The frames go before the textures: a sprite frame holds a reference to its texture, so while
    // the frames are cached the sheet's texture does not count as unused.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// The touch is claimed whatever the base answers, so that its end is delivered to this window too.
bool FriendLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    ZQFrameBase::onTouchBegan(touch, event);
    return true;
}

void FriendLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) { ZQFrameBase::onTouchEnded(touch, event); }

void FriendLayer::close(eng::Ref* sender) {
    ZQFrameBase::close(sender);
    UmengUtils::event("lobby_Friends_Close");
}

// ---- the frame and the views

void FriendLayer::createView(int openType) {
    // Opening from the lobby starts on the friends; other open types start on the applications.
    // The request goes out before the background check, so it is sent even if there is no
    // background to build on.
    requestPage(openType == kOpenInLobby ? FriendOp::FriendPage : FriendOp::ApplicationPage, m_mCurPage);
    m_mBg = getpBg();
    if (!m_mBg) return;
    repicture(m_mBg, "res/Images/Common/CommonNeBg.png");
    if (getpClose()) getpClose()->setPosition(DP(1820, 810));
    eng::Sprite* plate = picture("res/Images/Common/CommonNewTitle.png");
    plate->setPosition(DP(936, 850));
    m_mBg->addChild(plate, 2);
    m_Title_img = frame("friend_list_title.png");
    m_Title_img->setPosition(DP(299, 84));
    plate->addChild(m_Title_img);
    // Built once and added to m_mBg directly instead of through keep(), so the list survives a
    // change of view; the views just refill, resize and scroll it.
    if (!m_pListView) {
        eng::ui::ListView* list = FriendRow::rowList(1633, 615, 9);
        list->setPosition(eng::Vec2(m_mBg->getContentSize().width * 0.5f, D(325)));
        list->addEventListener([this](eng::Ref* sender, eng::ui::ListView::EventType type) {
            listItemClick(sender, int(type));
        });
        m_mBg->addChild(list, 100);
        m_pListView = list;
    }
}

// Views add their nodes to the background through here, because what is recorded in m_mFriendList
// is what removeNodes takes away at the next change. A node added to m_mBg directly stays on
// screen across views.
void FriendLayer::keep(eng::Node* node, int z) {
    if (!node || !m_mBg) return;
    m_mBg->addChild(node, z);
    m_mFriendList.push_back(node);
}

eng::Node* FriendLayer::headerLabel(const std::string& t, float x, float y, int z) {
    eng::Label* l = label(t, 34, kHeader);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    l->setPosition(DP(x, y));
    keep(l, z);
    return l;
}

ZQTouchSprite* FriendLayer::bottomButton(int tag, float y, const std::string& caption) {
    ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName("Common2Button0.png", this,
                                                                zq_press_selector(FriendLayer::onTouchSpriteDepress));
    if (!b) return nullptr;
    b->setTag(tag);
    b->setPosition(DP(350, y));
    eng::Label* l = label(caption, 60, eng::Color3B(88, 17, 1));
    // The name lets reflashFriendSeach find the label again and change its text.
    l->setName("caption");
    putOnButton(b, l, 1);
    keep(b, 100);
    return b;
}

// Has to run before a view adds its own nodes: removeNodes clears whatever is recorded at that
// moment and would take the new ones as well. The rows are filled here from the current list and
// page kind.
void FriendLayer::commonViewSteps(const char* title) {
    if (m_Title_img) m_Title_img->setSpriteFrame(title);
    reflashListView();
    removeNodes();
    if (m_pListView && m_mBg) {
        m_pListView->setContentSize(DS(1633, 615));
        m_pListView->setPosition(eng::Vec2(m_mBg->getContentSize().width * 0.5f, D(325)));
    }
}

void FriendLayer::reflashFriendList() {
    commonViewSteps("friend_list_title.png");
    if (m_pListView) {
        // Refilling the list loses its scroll position, so the half holding the last gift is shown
        // again: after a gift to the eighth row (index 7) it goes to the bottom, for indexes 0 to
        // 4 to the top.
        if (m_mGiveIndex <= 4)
            m_pListView->scrollToTop(0.1f, false);
        else
            m_pListView->scrollToBottom(0.1f, false);
    }
    headerLabel(fmt("friend_youcount_txt", kFriends, m_mTotal), 183, 695, 3);
    headerLabel(fmt("friend_most_txt", kFriends, m_mLimit), 1447, 695, 3);
    if (ZQTouchSprite* add = bottomButton(kAddFriendsTag, -65, kTexts("friend_add_txt"))) {
        eng::Sprite* dot = frame("CommonRedPointer.png");
        dot->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        const eng::Size bs = add->getContentSize(), ds = dot->getContentSize();
        // Half the dot's size inward puts it flush in the button's top right corner: on a button
        // of 300 by 100 a dot of 30 by 30 has its centre at 285, 85.
        dot->setPosition(bs.width - ds.width / 2, bs.height - ds.height / 2);
        dot->setVisible(eng::UserDefault::getInstance()->getBoolForKey("new_friend", false));
        add->addChild(dot, 1, kRedDotTag);
    }
    pageBar();
}

void FriendLayer::reflashFriendApply() {
    commonViewSteps("friend_add_title.png");
    searchHeader();
    headerLabel(fmt("friend_now_apply", kFriends, m_mTotal), 550, 696, 2);
    pageBar();
    bottomButton(kFriendsTag, -65, kTexts("friend_list_txt"));
}

void FriendLayer::reflashFriendSeach(int rowCount) {
    commonViewSteps("friend_add_title.png");
    // The cast holds because headerLabel returns the label it has just made. The 0 stands for
    // offered players; a search replaces it below with the number found.
    auto* counterA = static_cast<eng::Label*>(headerLabel(fmt("friend_youcount_txt", kFriends, 0), 182, 696, 3));
    headerLabel(fmt("friend_most_txt", kFriends, m_mLimit), 1326, 696, 3);
    ZQTouchSprite* add = bottomButton(kAddFriendsTag, -70, kTexts("friend_add_txt"));
    eng::Label* desc = label(kTexts("friend_add_desc"), 36, kHeader);
    desc->setAnchorPoint(eng::Vec2(0, 0.5f));
    desc->setPosition(DP(552, -75));
    keep(desc, 5);
    if (m_mPageKind != kKindSearch) return;
    auto* caption = add ? dynamic_cast<eng::Label*>(add->getChildByName("caption")) : nullptr;
    // Just the caption changes with the number of rows. The tag stays kAddFriendsTag, so a press
    // still asks for the applications.
    if (caption) caption->setString(rowCount == 0 ? std::string("搜索好友") : kTexts("friend_shenq_txt"));
    counterA->setString(fmt("friend_seach_num_txt", kFriends, m_mTotal));
    desc->setVisible(false);
}

// The view while there are no applications: the search field stays above the rows, whether they
// are offered players or search results, and there is no page bar. The row count plays no part.
void FriendLayer::reflashFriendSeach2(int) {
    commonViewSteps("friend_add_title.png");
    searchHeader();
    bottomButton(kFriendsTag, -65, kTexts("friend_list_txt"));
}

void FriendLayer::searchHeader() {
    headerLabel(fmt("friend_youid_txt", kFriends, StringTool::intToString(UserData::getInstance()->getUserID())), 63,
                696, 3);
    eng::Scale9Sprite* field = eng::Scale9Sprite::createWithSpriteFrameName("friend_serch_bg.png");
    // An empty sprite stands in when the frame is not found, so the lines below have a node to
    // place and record.
    if (!field) field = eng::Scale9Sprite::create();
    field->setPosition(DP(1489, 701));
    keep(field, 3);
    m_mEditBox = eng::ui::EditBox::create(DS(280, 70), eng::Scale9Sprite::create());
    if (m_mEditBox) {
        m_mEditBox->setPosition(DP(1376, 701));
        m_mEditBox->setFont(kFont, int(D(34)));
        m_mEditBox->setPlaceHolder(kTexts("friend_sach_holder").c_str());
        m_mEditBox->setPlaceholderFont(kFont, int(D(34)));
        m_mEditBox->setMaxLength(11);
        m_mEditBox->setReturnType(eng::ui::EditBox::KeyboardReturnType::DONE);
        // Makes the end of editing arrive at editBoxEditingDidEnd, which starts the search without
        // a press on the icon.
        m_mEditBox->setDelegate(this);
        keep(m_mEditBox, 110);
    }
    ZQTouchSprite* icon = ZQTouchSprite::createWithSpriteFrameName(
        "friend_serch_icon.png", this, zq_press_selector(FriendLayer::onTouchSpriteDepress));
    if (icon) {
        icon->setTag(kSearchTag);
        icon->setPosition(DP(1700, 701));
        icon->setScale(1.3f);
        keep(icon, 5);
    }
}

void FriendLayer::pageBar() {
    m_mPrevArrow = ZQTouchSprite::createWithSpriteFrameName("friend_jiantou_nor.png", this,
                                                            zq_press_selector(FriendLayer::onTouchSpriteDepress));
    if (m_mPrevArrow) {
        m_mPrevArrow->setTag(kPreviousTag);
        m_mPrevArrow->setPosition(DP(830, -70));
        m_mPrevArrow->setEnabled(m_mCurPage != 1);
        keep(m_mPrevArrow, 100);
    }
    eng::Sprite* plate = frame("friend_page_bg.png");
    plate->setPosition(DP(969, -70));
    keep(plate, 3);
    // Derived from m_mTotal, so the total must be current before the bar is built. A count of 0 is
    // shown as 1 in the label but kept as 0, which leaves the next arrow disabled, since 1 < 0 is
    // false.
    m_mPageCount = SocialRules::pageCount(m_mTotal);
    m_mPageNum = label(fmt("friend_page", kFriends, m_mCurPage, m_mPageCount == 0 ? 1 : m_mPageCount), 36,
                       eng::Color3B(225, 219, 199));
    m_mPageNum->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(m_mPageNum, 1);
    m_mNextArrow = ZQTouchSprite::createWithSpriteFrameName("friend_jiantou_nor.png", this,
                                                            zq_press_selector(FriendLayer::onTouchSpriteDepress));
    if (m_mNextArrow) {
        m_mNextArrow->setTag(kNextTag);
        // Both arrows use the same picture; the negative scale mirrors it to point the other way.
        m_mNextArrow->setScaleX(-1);
        m_mNextArrow->setPosition(DP(1107, -70));
        m_mNextArrow->setEnabled(m_mCurPage < m_mPageCount);
        keep(m_mNextArrow, 100);
    }
}

void FriendLayer::reflashListView() {
    if (!m_pListView) return;
    m_pListView->removeAllItems();
    // An empty list of whatever kind clears the stored new_friend flag. In reflashFriendList this
    // happens before the red dot reads the flag, so the dot is hidden there.
    if (m_mFUserList.empty()) {
        eng::UserDefault::getInstance()->setBoolForKey("new_friend", false);
        return;
    }
    // Row numbers start at 1 and go into the button tags; entryOf takes the 1 off again.
    int n = 1;
    for (FriendData* f : m_mFUserList)
        if (eng::ui::Widget* row = createItem(f, n++)) m_pListView->pushBackCustomItem(row);
    m_pListView->refreshView();
}

void FriendLayer::removeNodes() {
    // The view just built is recorded after this runs; what is recorded now is the previous view's.
    for (std::vector<eng::Node*>* list : {&m_mFriendApply, &m_mFriendList, &m_mFriendSeach}) {
        // The parent check passes over a node that has already left the background.
        for (eng::Node* node : *list)
            if (m_mBg && node->getParent() == m_mBg) m_mBg->removeChild(node, true);
        list->clear();
    }
    // These pointers lead to nodes just removed. They are cleared so that search() and the arrow
    // handling, which test them for null, do not use destroyed nodes in a view without a search
    // field or page bar.
    m_mEditBox = nullptr;
    m_mPrevArrow = nullptr;
    m_mNextArrow = nullptr;
    m_mPageNum = nullptr;
}

// ---- rows

eng::ui::Widget* FriendLayer::createItem(FriendData* f, int n) {
    if (!f) return nullptr;
    eng::ui::Layout* item = eng::ui::Layout::create();
    const bool online = f->getmOnline() == FriendPresence::Online;
    // Being offline outranks VIP: an offline player is grey even with an active VIP, an online one
    // is red with an active VIP above grade 0 and brown otherwise.
    const eng::Color3B nickColour =
        !online ? kGrey : (f->getm_Vip() > 0 && f->getm_VipStatus() == VipState::Active ? kRed : kBrown);
    eng::Node* bg = FriendRow::buildRow(item, f, nickColour);

    auto button = [&](const char* frameName, int tag, float x, ZQPressSelector handler, const char* caption, int z) {
        ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName(frameName, this, handler);
        if (!b) return;
        // The press is the button's alone: passed on to the row, it would also open the player's
        // profile over the window.
        b->setPropagateTouchEvents(false);
        b->setPosition(DP(x, 63));
        bg->addChild(b, z, tag);
        if (caption) putOnButton(b, label(kTexts(caption), 36, eng::Color3B(88, 17, 1)), 2);
    };
    auto stateLabel = [&](const char* key, float x) {
        eng::Label* l = label(kTexts(key), 36, eng::Color3B(189, 40, 0));
        l->setPosition(DP(x, 63));
        l->setName(key);
        bg->addChild(l, 1);
    };
    // The gift places of a friend; `strictGiven` shows "given" only for the flag 1.
    auto giftPlaces = [&](bool strictGiven) {
        // The gold to take and the gold to give are independent, so a row can show a button in one
        // place and a label in the other. A receive flag that is neither Waiting nor Taken leaves
        // the first place empty.
        if (f->getmReceiveFlag() == FriendGold::Waiting)
            button("friend_linqu.png", kFirstPlaceBase + n, 1191, zq_press_selector(FriendLayer::onTouchSpriteBuddyGet),
                   nullptr, 1);
        else if (f->getmReceiveFlag() == FriendGold::Taken)
            stateLabel("friend_geted", 1191);
        // On the friends page a flag other than No reads as given; in search and offered rows,
        // where strictGiven is set, an unknown value shows nothing.
        if (f->getmDonateFlag() == FriendGiven::No)
            button("friend_zengsong.png", kSecondPlaceBase + n, 1430, zq_press_selector(FriendLayer::onTouchSpriteBuddyGive),
                   nullptr, 1);
        else if (!strictGiven || f->getmDonateFlag() == FriendGiven::Yes)
            stateLabel("friend_gived", 1430);
    };
    // The two buttons of a row carry the same row number on different bases, so each handler must
    // pass entryOf the base its button was made with.
    if (m_mPageKind == kKindApplications) {
        button("Common2Button2.png", kFirstPlaceBase + n, 1191, zq_press_selector(FriendLayer::onTouchSpriteBuddyAgree),
               "friend_agree", 1);
        button("Common2Button3.png", kSecondPlaceBase + n, 1430, zq_press_selector(FriendLayer::onTouchSpriteBuddyUagree),
               "friend_uagree", 1);
    } else if (m_mPageKind == kKindFriends) {
        giftPlaces(false);
    } else if (m_mPageKind == kKindSearch || m_mPageKind == kKindOffered) {
        // The relation decides what the row offers: a stranger gets the add button, unless the row
        // is the player himself; a pending application gets a label; a friend gets the gift
        // places.
        if (f->getmRelationship() == FriendRelation::None) {
            if (f->getmUserId() != UserData::getInstance()->getUserID())
                button("Common2Button3.png", kFirstPlaceBase + n, 1430, zq_press_selector(FriendLayer::onTouchSpriteBuddyAdd),
                       "friend_add_txt", 2);
        } else if (f->getmRelationship() == FriendRelation::Applied) {
            stateLabel("friend_yiShenq", 1430);
        } else if (f->getmRelationship() == FriendRelation::Friend) {
            giftPlaces(true);
        }
    }
    return item;
}

// Finds the entry behind a pressed row button, with base being the one the button's tag was built
// on. Null means that the sender is no node or the row does not exist, and the handlers then do
// nothing.
FriendData* FriendLayer::entryOf(eng::Ref* sender, int base, int* index) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return nullptr;
    // The third row has the tag base + 3, which gives index 2.
    const int i = node->getTag() - base - 1;
    if (i < 0 || size_t(i) >= m_mFUserList.size()) {
        eng::log("FriendLayer: a row button of no row (tag %d)", node->getTag());
        return nullptr;
    }
    if (index) *index = i;
    return m_mFUserList.at(size_t(i));
}

// Rebuilding the rows renumbers their tags: when the second of four entries goes, the former third
// row becomes row 2. Erasing without it would make the later buttons act on the wrong player.
void FriendLayer::dropEntry(FriendData* entry) {
    m_mFUserList.eraseObject(entry);
    reflashListView();
}

// The row is left as it is; goldReceived asks for the page again once the gold has been granted.
void FriendLayer::onTouchSpriteBuddyGet(eng::Ref* sender) {
    if (FriendData* f = entryOf(sender, kFirstPlaceBase)) ask(FriendOp::ReceiveGold, f->getmUserId(), 0);
}

void FriendLayer::onTouchSpriteBuddyGive(eng::Ref* sender) {
    int index = 0;
    FriendData* f = entryOf(sender, kSecondPlaceBase, &index);
    if (!f) return;
    // Remembered for reflashFriendList, which scrolls back to this row's half when the page is
    // built again.
    m_mGiveIndex = index;
    ask(FriendOp::GiveGold, f->getmUserId(), 0);
}

void FriendLayer::onTouchSpriteBuddyAgree(eng::Ref* sender) {
    FriendData* f = entryOf(sender, kFirstPlaceBase);
    if (!f) return;
    // An application is answered by its message id, not by the user id.
    ask(FriendOp::Answer, f->getmMsgId(), FriendAnswer::Accept);
    // Keeps the entry alive until the handler ends, even if the list held the last other reference
    // to it.
    eng::RefPtr<FriendData> keepAlive(f);
    dropEntry(f);
    // Once an application has been answered, a later empty reply just shows the empty page, until
    // the applications button is pressed again.
    m_mIsShowNone = false;
}

void FriendLayer::onTouchSpriteBuddyUagree(eng::Ref* sender) {
    FriendData* f = entryOf(sender, kSecondPlaceBase);
    if (!f) return;
    ask(FriendOp::Answer, f->getmMsgId(), FriendAnswer::Refuse);
    eng::RefPtr<FriendData> keepAlive(f);
    dropEntry(f);
    m_mIsShowNone = false;
}

void FriendLayer::onTouchSpriteBuddyAdd(eng::Ref* sender) {
    UmengUtils::event("lobby_Friends_add");
    FriendData* f = entryOf(sender, kFirstPlaceBase);
    if (!f) return;
    ask(FriendOp::Apply, f->getmUserId(), 0);
    // A searched player stays in the list, as onAddResultBack repeats the search to show the new
    // state; an offered player is dropped at once.
    if (m_mPageKind == kKindSearch) return;
    eng::RefPtr<FriendData> keepAlive(f);
    dropEntry(f);
}

// Reacts to the end of a press on a row, not to its start. Rows are added in list order, so the
// selected index is also the index of the entry; the range check covers a press with no row
// selected.
void FriendLayer::listItemClick(eng::Ref*, int eventType) {
    if (eventType != int(eng::ui::ListView::EventType::ON_SELECTED_ITEM_END) || !m_pListView) return;
    const ssize_t selected = m_pListView->getCurSelectedIndex();
    if (selected < 0 || size_t(selected) >= m_mFUserList.size()) return;
    FriendData* f = m_mFUserList.at(size_t(selected));
    const int mode = SocialRules::profileMode(m_mPageKind, f->getmRelationship());
    UserInfoLayer2* profile = UserInfoLayer2::createWithUserid(StringTool::intToString(f->getmUserId()), mode);
    if (!profile) return;
    profile->setPosition(eng::Vec2::ZERO);
    // The message id is needed just where the profile is opened for an application, since
    // answering one goes by that id.
    if (mode == ProfileRules::OpenMode::Application) profile->setmMsgId(f->getmMsgId());
    addToRunning(profile, 300, LobbyTag::Profile);
}
