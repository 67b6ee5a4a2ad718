/*
 * Shows the friends who can be invited into the current private room, one page at a time. Building
 * the window already sends the first page request; the reply comes in through onDataReceiver, and
 * parseFriendPage replaces the held list, works out the pages and redraws the rows. The arrows
 * only move m_currentPage and ask again, so the rows change when the reply arrives, not at the
 * touch. Zone, room and password are read from GameInviteDataManager at each send, so that state
 * must be filled before the window is created.
 */
#include "View/Room/InviteFriendLayer.h"
#include "View/Social/FriendKinds.h"
#include "View/Room/RoomKinds.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/Net/MsgCommonRequest.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/Room/RoomLobbyReaders.h"
#include "BaseCore/UiBuild.h"
#include "View/Social/FriendRow.h"
#include "base/Console.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

using namespace UiBuild;

namespace {

// init loads these sheets and onExit drops them from this same list, so a sheet added here is
// covered at both ends.
const char* const kSheets[] = {"res/Images/Lobby/friend.plist", "res/Images/GameScene/GameInvite.plist",
                               "res/Images/Lobby/invite.plist"};

// A text field of the invitation must not carry the separator.
std::string field(const std::string& text) { return StringTool::replaceAll(text, ",", "，"); }

}  // namespace

// Returns null when init fails. The window is autoreleased, so the caller has to add it to a
// parent in the same frame to keep it.
InviteFriendLayer* InviteFriendLayer::create() {
    auto* w = new InviteFriendLayer();
    if (!w->init()) {
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

// createView builds the list only while m_pListView is null, and updatePaging and reflashListView
// test these pointers, so both must be null before init runs.
InviteFriendLayer::InviteFriendLayer() {
    m_pListView = nullptr;
    m_mPageNum = nullptr;
}

InviteFriendLayer::~InviteFriendLayer() = default;

// The order matters: the sheets come first because createView looks pictures up by frame name, and
// the middle frame comes before createView because the widgets are placed on its background.
bool InviteFriendLayer::init() {
    for (const char* sheet : kSheets) eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    if (!initMiddleFrame()) return false;
    setTouchClose(false);
    createView();
    return true;
}

// Zone 3, room 120, 8 hands and password 55 start the text as "3,120,8,55,". Only the free texts
// go through field(), since a printed integer cannot contain a comma.
std::string InviteFriendLayer::invitationText() {
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    return std::to_string(invite->getGameZoneId()) + "," + std::to_string(invite->getRoomId()) + "," +
           std::to_string(invite->getPlayCount()) + "," + field(invite->getPassWordStr()) + "," +
           field(invite->getPlayTypeName()) + "," + field(UserData::getInstance()->getNickname());
}

// Positions count from 1: page 1 asks for ten friends from position 1, page 3 from position 21.
// The ten here must agree with the division by ten that gives m_pageCount, or pages would overlap
// or leave gaps.
void InviteFriendLayer::requestPage() {
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    MsgCommonRequest::sendBuddyInfoReq(
        9, (m_currentPage - 1) * 10 + 1, 10, 0,
        std::to_string(invite->getGameZoneId()) + "," + std::to_string(invite->getRoomId()));
}

// The request goes out first and the window is then built from the fields as they stand, at first
// an empty list on page 1. If there is no background, it stops with the label, arrow and list
// pointers still null, which the later updates allow for.
void InviteFriendLayer::createView() {
    requestPage();
    eng::Sprite* bg = getpBg();
    if (!bg) return;
    repicture(bg, "res/Images/Common/CommonNeBg.png");
    if (getpClose()) getpClose()->setPosition(DP(1820, 810));
    eng::Sprite* plate = picture("res/Images/Common/CommonNewTitle.png");
    plate->setPosition(DP(858, 848));
    bg->addChild(plate, 2);
    eng::Sprite* title = frame("invite_first.png");
    title->setPosition(plate->getContentSize().width * 0.5f, plate->getContentSize().height * 0.45f);
    plate->addChild(title, 2);
    if (!m_pListView) {
        eng::ui::ListView* list = eng::ui::ListView::create();
        list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        list->setTouchEnabled(true);
        list->setBounceEnabled(true);
        list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        list->setItemsMargin(D(10));
        list->setContentSize(DS(1633, 615));
        list->setPosition(eng::Vec2(bg->getContentSize().width * 0.5f, D(325)));
        list->addEventListener([this](eng::Ref* s, eng::ui::ListView::EventType e) { listItemClick(s, e); });
        bg->addChild(list, 100);
        setpListView(list);
    }
    m_countLine =
        label(fmt("friend_invite_online_count_txt", "FriendLayer", m_friendCount), 34, eng::Color3B(204, 186, 133));
    m_countLine->setAnchorPoint(eng::Vec2(0, 0.5f));
    m_countLine->setPosition(DP(183, 695));
    bg->addChild(m_countLine, 3);
    // Rounds up: 10 friends make 1 page and 11 make 2. No friends make 0 pages, which updatePaging
    // shows as 1.
    m_pageCount = (m_friendCount + 9) / 10;
    // Both arrows call the same handler, which tells them apart by tag.
    m_previous = ZQTouchSprite::createWithSpriteFrameName("friend_jiantou_nor.png", this,
                                                          zq_press_selector(InviteFriendLayer::onTouchSpriteDepress));
    if (m_previous) {
        m_previous->setTag(kPreviousTag);
        m_previous->setPosition(DP(830, -70));
        bg->addChild(m_previous, 2);
    }
    eng::Sprite* pagePlate = frame("friend_page_bg.png");
    pagePlate->setPosition(DP(969, -70));
    bg->addChild(pagePlate, 3);
    m_mPageNum = label("", 34, eng::Color3B(225, 219, 199));
    m_mPageNum->setPosition(pagePlate->getContentSize().width / 2, pagePlate->getContentSize().height / 2);
    pagePlate->addChild(m_mPageNum, 1);
    m_next = ZQTouchSprite::createWithSpriteFrameName("friend_jiantou_nor.png", this,
                                                      zq_press_selector(InviteFriendLayer::onTouchSpriteDepress));
    if (m_next) {
        m_next->setTag(kNextTag);
        // The two arrows share one picture; the negative scale mirrors it for this side.
        m_next->setScaleX(-1);
        m_next->setPosition(DP(1107, -70));
        bg->addChild(m_next, 2);
    }
    updatePaging();
    reflashListView();
}

// On page 1 of 3 only the next arrow is enabled, on page 3 only the previous one. With a single
// page both are off.
void InviteFriendLayer::updatePaging() {
    if (m_mPageNum) m_mPageNum->setString(fmt("friend_page", "FriendLayer", m_currentPage, std::max(m_pageCount, 1)));
    if (m_previous) m_previous->setEnabled(m_currentPage != 1);
    if (m_next) m_next->setEnabled(m_currentPage < m_pageCount);
}

// The table is built on the first call and shared by all windows of this class; another message is
// handled by adding an entry here.
const MsgRoutes<InviteFriendLayer>& InviteFriendLayer::dataRoutes() {
    static const MsgRoutes<InviteFriendLayer> kRoutes("the friend invitation",
                                                      {{Msg::FriendPage, on<&InviteFriendLayer::parseFriendPage>}});
    return kRoutes;
}

void InviteFriendLayer::onDataReceiver(int type) { dataRoutes().route(*this, type); }

// A reply that cannot be read, or that is of another kind, is dropped and the page on show stays
// as it is.
void InviteFriendLayer::parseFriendPage() {
    RoomLobbyReaders::FriendPageReply page;
    if (!RoomLobbyReaders::invitableFriends(page) || page.kind != kInvitableFriendsKind) return;
    if (page.count == 0) {
        // No friend to invite: the table says so, and the window goes.
        m_mFUserList.clear();
        // The table is told before the window goes. removeFromParent may destroy this object, so
        // nothing after it may touch a member.
        if (GameGlobalDataManager::getInstance()->getCurSceneType() == SceneType::Table)
            if (GameBasicScene* table = runningAs<GameBasicScene>()) table->onInviteFightNoFriend();
        removeFromParent();
        return;
    }
    const int total = page.total;
    m_mFUserList = page.friends;
    m_friendCount = int(m_mFUserList.size());
    // Departs from the window as it first was, whose pages came only from the friends of one reply
    // (never more than one page, so the arrows never woke): the reply's first number is the whole
    // list's length and gives the pages, and an arrow asks for its page, so friends past the first
    // ten can be invited too.
    int all = std::max(total, m_friendCount);
    // With a total of 23 and ten friends in this reply, all is 23 and there are 3 pages. Taking
    // the larger number keeps a total below the received rows from giving too few pages.
    m_pageCount = std::max(1, (all + 9) / 10);
    updatePaging();
    reflashListView();
}

// Rows are numbered from 1, so row n shows list entry n - 1; onTouchSpriteInvite relies on this,
// and the list and its rows must therefore change together. The new rows are laid out before the
// jump so that it works with their height.
void InviteFriendLayer::reflashListView() {
    if (!m_pListView) return;
    m_pListView->removeAllItems();
    int row = 1;
    for (FriendData* f : m_mFUserList) m_pListView->pushBackCustomItem(createItem(f, row++));
    m_pListView->refreshView();
    m_pListView->jumpToTop();
    if (m_countLine) m_countLine->setString(fmt("friend_invite_online_count_txt", "FriendLayer", m_friendCount));
}

// Needs a valid friend. The online state picks only the row's colours; the invite status alone
// decides between a button and the "invited" mark. Row 3 gets button tag 10003.
eng::ui::Widget* InviteFriendLayer::createItem(FriendData* f, int row) {
    eng::ui::Layout* item = eng::ui::Layout::create();
    eng::Node* bg = FriendRow::buildRow(item, f, f->getmOnline() == FriendPresence::Online ? FriendRow::kBrown : FriendRow::kGrey);
    if (f->getmInviteStatus() == FriendInvite::Open) {
        ZQTouchSprite* invite = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button3.png", this, zq_press_selector(InviteFriendLayer::onTouchSpriteInvite));
        if (invite) {
            invite->setTag(kInviteButtonBase + row);
            invite->setPosition(DP(1460, 63));
            bg->addChild(invite, 1, kInviteButtonBase + row);
            putOnButton(invite, label(zqText("friend_invite", "FriendLayer"), 46, eng::Color3B(88, 17, 1)), 2);
        }
    } else {
        eng::Label* invited = label(zqText("friend_invited", "FriendLayer"), 36, eng::Color3B(189, 40, 0));
        invited->setPosition(DP(1460, 63));
        invited->setName("invited");
        bg->addChild(invited, 1);
    }
    return item;
}

// Turns the tag back into a list index: 10003 gives 2, the third friend. An index outside the
// current list is ignored.
void InviteFriendLayer::onTouchSpriteInvite(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    int index = node->getTag() - kInviteButtonBase - 1;
    if (index < 0 || size_t(index) >= m_mFUserList.size()) return;
    // For this operation the second argument carries the friend's user id, where requestPage
    // passes a start position.
    MsgCommonRequest::sendBuddyInfoReq(FriendOp::InviteToRoom, m_mFUserList.at(size_t(index))->getmUserId(), 0, 0, invitationText());
}

// The row is not altered here; the same page is asked for again, and its reply brings the friend's
// new invite status.
void InviteFriendLayer::onSendInvitedSuccess() {
    ZQToast::makeText(zqText("g_Game_Invite_Send_Success", "GameScene"), 3);
    requestPage();
}

// A touch at either end of the pages falls through to the return and sends nothing. The page
// number must move before requestPage, which computes its start position from it.
void InviteFriendLayer::onTouchSpriteDepress(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    if (node->getTag() == kPreviousTag && m_currentPage > 1)
        --m_currentPage;
    else if (node->getTag() == kNextTag && m_currentPage < m_pageCount)
        ++m_currentPage;
    else
        return;
    updatePaging();
    requestPage();
}

// The window's own pictures were set up in init and are in use by now, so this frees only textures
// that nothing holds.
void InviteFriendLayer::onEnter() {
    ZQFrameBase::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// The frames go before the textures: a cached frame keeps its texture in use, so in the other
// order the purge would leave these sheets in memory.
void InviteFriendLayer::onExit() {
    ZQFrameBase::onExit();
    for (const char* sheet : kSheets) eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}
