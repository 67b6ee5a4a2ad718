/*
 * Shows notices as a list of titles beside a rich-text pane, and remembers on the device which of
 * them were opened. showNotices fills m_notices, stores first-time marks and has reflashListView
 * build the rows and ask the server for the selected content. The answer comes back through
 * onDataReceiver and dataRoutes to readContent, which hands the markup to showContent. A tap on a
 * row sends the same request and restyles the existing rows. init has to build the view first,
 * because the list and the pane are null until createView has run.
 */
#include "View/Mail/NoticeLayer.h"
#include "View/Mail/MailKinds.h"
#include "View/Mail/WindowSteps.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/SwallowingTouch.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgTypes.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Mail/MailRead.h"
#include "BaseCore/UiBuild.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/UserDefault.h"
#include "renderer/TextureCache.h"
#include "ui/Layout.h"
#include "ui/ScrollView.h"

using namespace UiBuild;

namespace {
const eng::Color3B kTitlePlain(253, 252, 170);
const eng::Color3B kTitlePicked(122, 65, 4);

// Each notice has its own key in the user defaults: id 42 is stored under "msg42".
std::string markKey(int id) { return "msg" + std::to_string(id); }
}  // namespace

NoticeLayer* NoticeLayer::create() { return eng::createAutoreleased<NoticeLayer>(); }
NoticeLayer::~NoticeLayer() = default;

// An id without a stored value reads as kNeverListed, and reading stores nothing. That default is
// how showNotices recognises a notice this device has not listed before.
int NoticeLayer::readMark(int id) { return eng::UserDefault::getInstance()->getIntegerForKey(markKey(id).c_str(), kNeverListed); }

void NoticeLayer::storeMark(int id, int mark) {
    eng::UserDefault::getInstance()->setIntegerForKey(markKey(id).c_str(), mark);
}

bool NoticeLayer::init() {
    // createView takes pictures by frame name, so the sheet is put into the frame cache before it
    // runs.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!ZQFrameBase::init()) return false;
    createView();
    return true;
}

void NoticeLayer::createView() {
    eng::Sprite* bg = getpBg();
    repicture(bg, "res/Images/Common/CommonNeBg.png");
    setmBg(bg);
    if (getpClose()) getpClose()->setPosition(DP(1820, 810));
    eng::Sprite* plate = picture("res/Images/Common/CommonNewTitle.png");
    plate->setPosition(DP(936, 850));
    bg->addChild(plate, 2);
    eng::Sprite* title = frame("notic_title.png");
    title->setPosition(DP(299, 84));
    plate->addChild(title);
    eng::Scale9Sprite* outer = eng::Scale9Sprite::create();
    outer->setContentSize(DS(1648, 749));
    outer->setPosition(DP(848, 410));
    bg->addChild(outer, 2);
    eng::Scale9Sprite* listPanel = eng::Scale9Sprite::create();
    listPanel->setContentSize(DS(590, 722));
    listPanel->setPosition(listPanel->getContentSize().width * 0.5f, listPanel->getContentSize().height * 0.51f);
    outer->addChild(listPanel, 2);
    if (!m_pListView) {
        eng::ui::ListView* list = eng::ui::ListView::create();
        list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        list->setTouchEnabled(true);
        list->setBounceEnabled(true);
        list->setItemsMargin(D(17));
        list->setContentSize(DS(567, 720));
        list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        list->setPosition(eng::Vec2(listPanel->getContentSize().width / 2, listPanel->getContentSize().height / 2));
        list->addEventListener([this](eng::Ref* s, eng::ui::ListView::EventType e) { listItemClick(s, e); });
        listPanel->addChild(list, 100);
        setpListView(list);
    }
    eng::Sprite* contentPlate = frame("notic_item_bg.png");
    contentPlate->setPosition(DP(1152, 400));
    bg->addChild(contentPlate, 1);
    eng::ui::ScrollView* scroll = eng::ui::ScrollView::create();
    scroll->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    scroll->setTouchEnabled(true);
    scroll->setBounceEnabled(true);
    scroll->setContentSize(DS(1000, 690));
    scroll->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    scroll->setPosition(
        eng::Vec2(contentPlate->getContentSize().width / 2, contentPlate->getContentSize().height / 2));
    contentPlate->addChild(scroll, 2);
    m_contentView = scroll;
    SuperRichText2* text = SuperRichText2::create(DS(900, 550));
    text->setPosition(eng::Vec2::ZERO);
    text->setName("noticeContent");
    scroll->addChild(text, 1);
    setmContentLabel(text);
}

void NoticeLayer::onEnter() {
    WindowSteps::enterPlain(*this);
    addSwallowingTouchListener(
        this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); },
        [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); });
}

void NoticeLayer::onExit() { WindowSteps::leave(*this, kSheet, true); }

bool NoticeLayer::onTouchBegan(eng::Touch* t, eng::Event* e) {
    ZQFrameBase::onTouchBegan(t, e);
    return true;
}
void NoticeLayer::onTouchMoved(eng::Touch*, eng::Event*) {}
void NoticeLayer::onTouchEnded(eng::Touch* t, eng::Event* e) { ZQFrameBase::onTouchEnded(t, e); }
void NoticeLayer::onTouchCancelled(eng::Touch*, eng::Event*) {}

// The table is built once, on the first call, and shared by all notice windows; route gets the
// window to act on as its first argument.
const MsgRoutes<NoticeLayer>& NoticeLayer::dataRoutes() {
    static const MsgRoutes<NoticeLayer> kRoutes("the notice window", {{Msg::NoticeList, on<&NoticeLayer::readList>},
                                                                      {Msg::NoticeContent, on<&NoticeLayer::readContent>}});
    return kRoutes;
}

void NoticeLayer::onDataReceiver(int type) { dataRoutes().route(*this, type); }

// Replaces the whole list. A notice new to the device goes from 3 to 1, while one already at 1 or
// 2 keeps its mark. With id 7 stored as 2 and id 9 not stored, 7 stays opened and 9 becomes
// listed. The marks are written before the rows are built, since createItem shows the new mark
// just for kListed.
void NoticeLayer::showNotices(const std::vector<MailRead::Notice>& read) {
    m_notices.clear();
    for (const MailRead::Notice& n : read) {
        m_notices.push_back({n.id, n.second, n.title, n.secondText});
        if (readMark(n.id) == kNeverListed) storeMark(n.id, kListed);
    }
    reflashListView(0);
    // reflashListView has just marked the first notice opened, so with a single notice nothing is
    // left unopened and the red dot can be acknowledged without waiting for a tap.
    if (m_notices.size() == 1) changeHot();
}

// Rebuilds the rows from m_notices and scrolls to the top, then requests the content of the
// selected notice. An empty list clears the rows and sends nothing.
void NoticeLayer::reflashListView(int selectedIndex) {
    if (!m_pListView) return;
    m_pListView->removeAllItems();
    for (size_t i = 0; i < m_notices.size(); ++i) m_pListView->pushBackCustomItem(createItem(int(i), selectedIndex));
    m_pListView->refreshView();
    m_pListView->jumpToTop();
    if (m_notices.empty()) return;
    // The first notice counts as opened as soon as the list is shown. This happens after the rows
    // are made, which is why createItem leaves index 0 without a new mark by its own test.
    storeMark(m_notices[0].id, kOpened);
    // The negative test comes before the cast, because -1 as size_t would be a huge number.
    if (selectedIndex < 0 || size_t(selectedIndex) >= m_notices.size()) return;
    MsgCommonRequest::sendNoticeList(NoticeOp::Notice, m_notices[size_t(selectedIndex)].id, 0, 0);
}

// Builds one row. Its background, title and new mark carry tags, by which listItemClick finds them
// again to restyle the row. An index outside the list gives a blank row of the normal size, so the
// caller gets a widget in either case.
eng::ui::Widget* NoticeLayer::createItem(int index, int selectedIndex) {
    eng::ui::Layout* item = eng::ui::Layout::create();
    item->setTouchEnabled(true);
    item->setContentSize(DS(540, 140));
    if (index < 0 || size_t(index) >= m_notices.size()) return item;
    const MsgList& n = m_notices[size_t(index)];
    const bool picked = index == selectedIndex;
    eng::Sprite* bg = frame(picked ? "notic_item_select.png" : "notic_item_unselect.png");
    bg->setPosition(bg->getContentSize().width / 2, bg->getContentSize().height / 2);
    item->addChild(bg, 1, kItemBgTag);
    if (readMark(n.id) == kListed && index != 0) {
        eng::Sprite* mark = frame("notic_new.png");
        mark->setPosition(DP(57, 118));
        item->addChild(mark, 100, kNewMarkTag);
    }
    eng::Label* title = label(n.title, 36, picked ? kTitlePicked : kTitlePlain);
    title->setPosition(eng::Vec2(bg->getContentSize().width / 2, DP(0, 104).y));
    item->addChild(title, 1, kTitleTag);
    return item;
}

// Acts when the tap on a row ends and ignores the event for its start. The notice is marked opened
// before the marks are checked at the end, so the tapped one no longer counts as unopened there.
void NoticeLayer::listItemClick(eng::Ref*, eng::ui::ListView::EventType type) {
    if (type != eng::ui::ListView::EventType::ON_SELECTED_ITEM_END || !m_pListView) return;
    const long picked = long(m_pListView->getCurSelectedIndex());
    if (picked < 0 || size_t(picked) >= m_notices.size()) return;
    storeMark(m_notices[size_t(picked)].id, kOpened);
    MsgCommonRequest::sendNoticeList(NoticeOp::Notice, m_notices[size_t(picked)].id, 0, 0);
    // The rows are restyled in place instead of rebuilt, so the list keeps its scroll position.
    // The loop visits all rows because the one picked before must go back to its plain look.
    for (long i = 0; i < long(m_pListView->getItemsCount()); ++i) {
        eng::ui::Widget* item = m_pListView->getItem(i);
        if (!item) continue;
        const bool chosen = i == picked;
        if (auto* bg = dynamic_cast<eng::Sprite*>(item->getChildByTag(kItemBgTag))) {
            // If the frame is not in the cache, the row keeps the picture it has.
            if (eng::SpriteFrame* f = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                    chosen ? "notic_item_select.png" : "notic_item_unselect.png"))
                bg->setSpriteFrame(f);
        }
        if (auto* title = dynamic_cast<eng::Label*>(item->getChildByTag(kTitleTag))) {
            const eng::Color3B c = chosen ? kTitlePicked : kTitlePlain;
            title->setTextColor(eng::Color4B(c.r, c.g, c.b, 255));
        }
        if (chosen)
            if (eng::Node* mark = item->getChildByTag(kNewMarkTag)) mark->removeFromParentAndCleanup(true);
    }
    // One notice still at kListed ends the method and leaves the red dot alone. With marks 2, 1, 2
    // a tap on the first row stops here; a tap on the second makes them 2, 2, 2 and goes on to
    // changeHot.
    for (const MsgList& n : m_notices)
        if (readMark(n.id) == kListed) return;
    changeHot();
}

// Tells the lobby that the notices were seen; without a lobby window nothing is stored or sent.
// The flash time is stored before the event goes out, and a missing bottom bar skips just that
// storing.
void NoticeLayer::changeHot() {
    MainViewLayer* lobby = findWindow<MainViewLayer>(LobbyTag::MainView);
    if (!lobby) return;
    if (BottomBarLayer* bar = lobby->getpBottomBar())
        eng::UserDefault::getInstance()->setStringForKey("noticeFlashKey", bar->getNoticeEventFlashTime());
    lobby->sendHotEventCustom(BottomBarLayer::kNoticeHot);
}

// The list is read into a local vector, so a dropped frame leaves the shown notices as they are.
void NoticeLayer::readList() {
    std::vector<MailRead::Notice> read;
    if (MailRead::readNoticeList(read)) showNotices(read);
}

void NoticeLayer::onTouchSpriteDepress(eng::Ref* sender) {
    if (auto* node = dynamic_cast<eng::Node*>(sender)) (void)node->getTag();
}

void NoticeLayer::readContent() {
    int id = 0;
    std::string content;
    // On a dropped frame the pane keeps the text it had.
    if (!MailRead::readMailDetail(id, content)) return;
    showContent(content);
}

void NoticeLayer::showContent(const std::string& content) {
    if (!m_mContentLabel || !m_contentView) return;
    const eng::Size pane = m_contentView->getContentSize();
    m_mContentLabel->setContentSize(pane);
    m_contentView->setInnerContainerSize(pane);
    m_mContentLabel->renderHtml(content.c_str());
    eng::Size size = m_mContentLabel->getContentSize();
    size.height = std::max(size.height, m_mContentLabel->GetMaxHeight());
    m_mContentLabel->setContentSize(size);
    m_contentView->setInnerContainerSize(size);
    m_mContentLabel->renderHtml(content.c_str());
}
