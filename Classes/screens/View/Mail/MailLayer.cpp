/*
 * Shows the mails in a list on the left and the selected mail's text and attachments on the right,
 * and claims the attachments. Entering the window requests a page; its answer is appended to
 * mMailList, the rows are rebuilt and the first mail's detail is requested, while scrolling to the
 * bottom may request a further page. Picks, detail answers and claim results meet in
 * mSelectedIndex, a position in mMailList that is checked before use because claims can shorten
 * the list. mClaimedIds holds the claims still waiting, oldest first, and results are matched to
 * its front.
 */
#include "View/Mail/MailLayer.h"
#include "View/Mail/MailKinds.h"
#include "View/Mail/WindowSteps.h"
#include <algorithm>
#include "2d/ActionInterval.h"
#include "2d/Animate.h"
#include "2d/Animation.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Platform/PlatformUtils.h"
#include "Control/Platform/UmengUtils.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Mail/MailRead.h"
#include "View/Rank/RankLayer.h"
#include "View/Reward/AwardGlow.h"
#include "BaseCore/UiBuild.h"
#include "base/Console.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ScrollView.h"
#include "View/Lobby/BottomBarLayer.h"

using namespace UiBuild;

namespace {

const char* const kMailSection = "MailLayer";
const eng::Color3B kCaption(229, 212, 134);
const eng::Color3B kContent(244, 238, 216);
const char* const kAwardDialog = "mailAwardDio";

// With the anchor at the left edge, texts of different lengths start in the same column and
// setString does not shift their beginning.
eng::Label* leftLabel(const std::string& t, float size, const eng::Color3B& colour) {
    eng::Label* l = label(t, size, colour);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    return l;
}

}  // namespace

MailLayer* MailLayer::create() { return eng::createAutoreleased<MailLayer>(); }

MailLayer::MailLayer() = default;
MailLayer::~MailLayer() = default;

// The sheet is loaded before createView, which looks up its pictures by frame name, and onExit
// gives the same sheet to WindowSteps.
bool MailLayer::init() {
    if (!ZQFrameBase::initMiddleFrame()) return false;
    UmengUtils::event("lobby_Mail_display");
    setName("MailLayer");
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    createView();
    return true;
}

// Builds the fixed parts of the window once. The list rows, the title and time on the right, the
// mail text and the attachment boxes are filled in later by showMailPage and
// createMailDetailFrame.
void MailLayer::createView() {
    eng::Sprite* bg = getpBg();
    repicture(bg, "res/Images/Common/CommonNeBg.png");
    setmBg(bg);
    if (getpClose()) getpClose()->setPosition(DP(1821, 808));
    const eng::Size bs = bg->getContentSize();

    // A pictureless sprite as large as the background holds the list and the detail pane, so
    // reflashListView can hide or show both with one call.
    eng::Scale9Sprite* all = eng::Scale9Sprite::create();
    all->setContentSize(bs);
    all->setPosition(bs.width * 0.5f, bs.height * 0.5f);
    bg->addChild(all, 2);
    setmAllContentBg(all);
    eng::Sprite* titleBar = picture("res/Images/Common/CommonNewTitle.png");
    titleBar->setPosition(DP(936, 850));
    bg->addChild(titleBar);
    eng::Sprite* title = frame("mail_title.png");
    title->setPosition(DP(299, 84));
    titleBar->addChild(title);

    if (!m_pListView) {
        eng::ui::ListView* list = eng::ui::ListView::create();
        list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        list->setTouchEnabled(true);
        list->setBounceEnabled(true);
        list->setContentSize(DS(892, 677));
        list->setItemsMargin(D(8));
        list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        list->setPosition(DP(588, 371));
        // The two listeners are overloads told apart by their event type: the scroll one asks for
        // further pages, the item one handles picks.
        list->addEventListener(
            [this](eng::Ref* s, eng::ui::ScrollView::EventType e) { listviewScrollEvent(s, e); });
        list->addEventListener([this](eng::Ref* s, eng::ui::ListView::EventType e) { listItemClick(s, e); });
        all->addChild(list);
        setpListView(list);
    }
    eng::Label* caption = leftLabel(zqText("mail_tip1", kMailSection), 30, kCaption);
    caption->setPosition(DP(169, 736));
    all->addChild(caption);

    mGetAttachmentBtn =
        ZQTouchSprite::createWithSpriteFrameName("Common2Button1.png", this, zq_press_selector(MailLayer::CommonCallBack));
    if (mGetAttachmentBtn) {
        mGetAttachmentBtn->setPosition(DP(1528, 68));
        mGetAttachmentBtn->setName("claim");
        putOnButton(mGetAttachmentBtn, label(zqText("mail_getAttachment", kMailSection), 50, eng::Color3B(80, 17, 1)));
        // The button hangs on the window itself and not on the content container, so hiding the
        // container does not hide it; reflashListView has to do that separately.
        addChild(mGetAttachmentBtn);
    }
    eng::Sprite* divider = frame("mail_line2.png");
    divider->setPosition(DP(1051, 415));
    all->addChild(divider);
    // This label and the next start empty and get their text when a mail's detail arrives.
    eng::Label* rightTitle = leftLabel("", 30, kCaption);
    rightTitle->setPosition(DP(1074, 730));
    all->addChild(rightTitle);
    setm_pRightTitle(rightTitle);
    eng::Label* sendPerson = leftLabel("", 30, kCaption);
    sendPerson->setPosition(DP(1074, 686));
    all->addChild(sendPerson);
    setm_pSendPerson(sendPerson);

    eng::Scale9Sprite* right = eng::Scale9Sprite::createWithSpriteFrameName("content_bg.png");
    // If the frame is missing, an empty sprite keeps the pane's geometry, on which the positions
    // below depend.
    if (!right) right = eng::Scale9Sprite::create();
    right->setContentSize(DS(675, 591));
    right->setPosition(DP(1411, 358));
    all->addChild(right);
    setRightContentBg(right);
    const eng::Size rs = right->getContentSize();
    eng::Scale9Sprite* strip = eng::Scale9Sprite::create();
    strip->setContentSize(DS(636, 150));
    // Half its own height above the pane's lower edge, so the attachment strip rests on that edge.
    // createMailDetailFrame empties and refills it for each mail shown.
    strip->setPosition(rs.width * 0.5f, strip->getContentSize().height * 0.5f);
    right->addChild(strip, 100);
    setRightFujContentBg(strip);
    eng::ui::ScrollView* scroll = eng::ui::ScrollView::create();
    scroll->setContentSize(DS(668, 360));
    scroll->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    scroll->setPosition(eng::Vec2(rs.width * 0.5f, rs.height * 0.6f));
    scroll->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    scroll->setBackGroundImageScale9Enabled(true);
    scroll->setTouchEnabled(true);
    scroll->setBounceEnabled(true);
    right->addChild(scroll);
    setmScrollView(scroll);
    eng::Label* contentTip = label(zqText("mail_content_tip", kMailSection), 36, kContent);
    contentTip->setPosition(rs.width * 0.15f, rs.height * 0.95f);
    right->addChild(contentTip);
    eng::Sprite* line = frame("mail_line1.png");
    line->setAnchorPoint(eng::Vec2(0, 0.5f));
    line->setPosition(rs.width * 0.05f, rs.height * 0.28f);
    right->addChild(line);
}

// The request follows the shared enter steps. Each entry goes through requestList, whose checks
// stop it while a page is still awaited.
void MailLayer::onEnter() {
    WindowSteps::enterWithFrame(*this);
    requestList();
}

void MailLayer::onExit() { WindowSteps::leave(*this, kSheet); }

bool MailLayer::onTouchBegan(eng::Touch* t, eng::Event* e) { return ZQFrameBase::onTouchBegan(t, e); }
void MailLayer::onTouchEnded(eng::Touch* t, eng::Event* e) { ZQFrameBase::onTouchEnded(t, e); }

void MailLayer::close(eng::Ref* sender) {
    ZQFrameBase::close(sender);
    UmengUtils::event("lobby_Mail_close_button");
}

// ---------------------------------------------------------------------------------------------
// Pages and rows

void MailLayer::parseMailListData() {
    // The rows and the selection are touched only when readMailPage reports a page it could read.
    std::vector<MailListCell> page;
    if (MailRead::readMailPage(page)) showMailPage(page);
}

void MailLayer::showMailPage(std::vector<MailListCell> page) {
    // Takes off the last row while a later page is awaited, the place where a loading row stands.
    // reflashListView below rebuilds every row in any case.
    if (mIsLoading && mNextStart > MailRules::kPageSize && m_pListView && m_pListView->getItemsCount() > 0)
        m_pListView->removeLastItem();
    // The time is turned into local date text once, on arrival, and stored that way. Later
    // rebuilds show it as it is, so a mail must not pass through this step twice.
    for (MailListCell& mail : page) {
        mail.time = PlatformUtils::getLocalDate("yyyy-MM-dd HH:mm:ss", mail.time);
        mMailList.push_back(mail);
    }
    // Cleared before the rebuild: with an empty list, reflashListView would otherwise show the
    // loading row instead of the no-mail text.
    mIsLoading = false;
    // A new page moves the selection back to the first mail. The index, the highlighted row and
    // the requested detail must all name the same mail.
    mSelectedIndex = 0;
    reflashListView(0);
    if (!mMailList.empty()) askDetail(0);
}

// Asks by mail id, not by row, and shows nothing itself; the answer is taken up by
// createMailDetailFrame. An index outside the list, as with an empty box, sends nothing.
void MailLayer::askDetail(int index) {
    if (index < 0 || size_t(index) >= mMailList.size()) return;
    MsgCommonRequest::sendNoticeList(NoticeOp::MailDetail, mMailList[size_t(index)].id, 0, 0);
}

// Sends at most one page request at a time and none once the start lies beyond kMostMails. The
// start moves on by a page as soon as the request is sent, not when the answer comes, so the next
// call asks for the page after it.
void MailLayer::requestList() {
    if (mNextStart > MailRules::kMostMails || mIsLoading) return;
    mIsLoading = true;
    MsgCommonRequest::sendNoticeList(NoticeOp::MailPage, 0, mNextStart, MailRules::kPageSize);
    mNextStart += MailRules::kPageSize;
}

// Reacts only to reaching the bottom. MailRules decides from the loading mark, the next start, the
// number of mails shown and the list's current row whether another page is due.
void MailLayer::listviewScrollEvent(eng::Ref*, eng::ui::ScrollView::EventType type) {
    if (type != eng::ui::ScrollView::EventType::SCROLL_TO_BOTTOM || !m_pListView) return;
    if (MailRules::scrollAsksNextPage(mIsLoading, mNextStart, mMailCount, long(m_pListView->getCurSelectedIndex())))
        requestList();
}

// Acts when the touch on a row ends. Picking the mail already selected does nothing, so its detail
// is not requested again.
void MailLayer::listItemClick(eng::Ref*, eng::ui::ListView::EventType type) {
    if (type != eng::ui::ListView::EventType::ON_SELECTED_ITEM_END || !m_pListView) return;
    const long picked = long(m_pListView->getCurSelectedIndex());
    // The loading row and rows of mails no longer in the box address nothing.
    if (picked < 0 || size_t(picked) >= mMailList.size() || picked == mSelectedIndex) return;
    mSelectedIndex = int(picked);
    // Swaps the background pictures of the standing rows instead of rebuilding them. The text
    // colours keep their old state until the detail arrives and reflashListView makes the rows
    // anew. The loop is bounded by both counts, as the list can hold a loading row beyond the
    // mails.
    for (int i = 0; i < int(mMailList.size()) && i < int(m_pListView->getItemsCount()); ++i) {
        eng::ui::Widget* row = m_pListView->getItem(i);
        auto* bg = row ? dynamic_cast<eng::Sprite*>(row->getChildByTag(kRowBgTag)) : nullptr;
        if (!bg) continue;
        eng::SpriteFrame* f = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(
            i == mSelectedIndex ? "mail_selected_bg.png" : "mail_unselected_bg.png");
        if (f) bg->setSpriteFrame(f);
        bg->setName(i == mSelectedIndex ? "selected" : "unselected");
    }
    askDetail(mSelectedIndex);
}

// Reads the picture's tag as an index into mMailList. Unlike listItemClick it leaves the row
// backgrounds alone; they change when the detail arrives and the rows are rebuilt.
void MailLayer::isItemClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    auto* picture = dynamic_cast<eng::ui::ImageView*>(sender);
    if (type != eng::ui::Widget::TouchEventType::ENDED || !picture) return;
    const int index = picture->getTag();
    if (index < 0 || size_t(index) >= mMailList.size()) {
        eng::log("MailLayer: a picture tagged %d names no mail", index);
        return;
    }
    mSelectedIndex = index;
    askDetail(mSelectedIndex);
}

// Rebuilds every row from mMailList and settles which of three states the box shows: mails, a
// loading row while a page is awaited, or the no-mail text. It does not change mSelectedIndex, so
// the caller must keep that in line with the row it passes.
void MailLayer::reflashListView(int selected) {
    if (!m_pListView) return;
    m_pListView->removeAllItems();
    // Called on each rebuild, so marking a mail as read or removing the last unread one reaches
    // the lobby without a separate call.
    onChangeHot();
    mMailCount = int(mMailList.size());
    // The earlier no-mail text is found by name and removed first; otherwise repeated empty
    // results would pile up labels, or one would stay over a filled list.
    if (m_mBg)
        if (eng::Node* old = m_mBg->getChildByName("mailNoData")) old->removeFromParentAndCleanup(true);
    if (mMailCount > 0) {
        // An empty box before hid the list and the detail pane.
        if (m_mAllContentBg) m_mAllContentBg->setVisible(true);
        for (int i = 0; i < mMailCount; ++i) m_pListView->pushBackCustomItem(createCell(i, selected));
        if (MailRules::showsLoadingRow(mMailCount)) m_pListView->pushBackCustomItem(createLoadingLayout());
    } else if (mIsLoading) {
        m_pListView->pushBackCustomItem(createLoadingLayout());
    } else {
        // The detail pane is hidden along with the list here, and the claim button on its own. The
        // button comes back in createMailDetailFrame, when a mail with attachments is shown.
        if (mGetAttachmentBtn) mGetAttachmentBtn->setVisible(false);
        if (m_mAllContentBg) m_mAllContentBg->setVisible(false);
        if (m_mBg) {
            eng::Label* none = label(zqText("mail_nodata", kMailSection), 60, eng::Color3B(248, 219, 124));
            none->setPosition(m_mBg->getContentSize().width / 2, m_mBg->getContentSize().height / 2);
            none->setName("mailNoData");
            m_mBg->addChild(none, 1000);
        }
    }
}

// Makes one row, highlighted when index equals selected. The selection is a parameter because a
// caller may redraw before it updates mSelectedIndex, as showAwardFrame does. An index outside the
// list gives a bare row of the usual size.
eng::ui::Widget* MailLayer::createCell(int index, int selected) {
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setTouchEnabled(true);
    row->setContentSize(DS(871, 140));
    if (index < 0 || size_t(index) >= mMailList.size()) return row;
    const MailListCell& mail = mMailList[size_t(index)];
    const bool chosen = index == selected;
    eng::Sprite* bg = frame(chosen ? "mail_selected_bg.png" : "mail_unselected_bg.png");
    bg->setContentSize(DS(871, 140));
    bg->setPosition(row->getContentSize().width * 0.5f, row->getContentSize().height * 0.4f);
    bg->setName(chosen ? "selected" : "unselected");
    // listItemClick finds the background through this tag to swap its picture, and passes over
    // rows that lack it.
    row->addChild(bg, 1, kRowBgTag);
    eng::Sprite* icon = frame("mail_ico.png");
    icon->setPosition(DP(84, 66));
    bg->addChild(icon);
    if (!mail.attachments.empty()) {
        eng::Sprite* clip = frame("mail_fujian.png");
        clip->setPosition(DP(138, 48));
        clip->setName("attachmentMark");
        bg->addChild(clip);
    }
    if (mail.readState == MailState::Unread) {
        eng::Sprite* mark = frame("mail_new.png");
        const eng::Size ms = mark->getContentSize();
        // Puts the mark into the upper left corner: a mark of 40 by 30 on a background 140 high is
        // centred at 20 and 125, so it touches both edges.
        mark->setPosition(ms.width / 2, bg->getContentSize().height - ms.height / 2);
        mark->setName("newMark");
        bg->addChild(mark);
    }
    const eng::Color3B picked(121, 64, 4);
    eng::Label* title = leftLabel(mail.title, 36, chosen ? picked : eng::Color3B(254, 253, 170));
    title->setPosition(DP(179, 104));
    title->setName("title");
    bg->addChild(title, 100);
    eng::Label* sender = leftLabel(fmt("mail_sendPerson", kMailSection, mail.sender), 36,
                                   chosen ? picked : eng::Color3B(243, 233, 190));
    sender->setPosition(DP(179, 34));
    bg->addChild(sender, 100);
    eng::Label* time = leftLabel(mail.time, 32, chosen ? picked : eng::Color3B(243, 233, 190));
    time->setPosition(DP(550, 31));
    time->setName("time");
    bg->addChild(time, 100);
    return row;
}

eng::ui::Widget* MailLayer::createLoadingLayout() { return RankLayer::createLoadingLayout(); }

// Sends the lobby its mail event when no loaded mail is unread, which includes an empty list. The
// first unread mail ends the check, and without a lobby window nothing is sent.
void MailLayer::onChangeHot() {
    for (const MailListCell& mail : mMailList)
        if (mail.readState == MailState::Unread) return;
    if (MainViewLayer* lobby = findWindow<MainViewLayer>(LobbyTag::MainView)) lobby->sendHotEventCustom(BottomBarLayer::kMailHot);
}

// ---------------------------------------------------------------------------------------------
// Detail and claim

void MailLayer::createMailDetailFrame() {
    // Both values are filled by readMailDetail; if it fails, the pane keeps what it showed.
    int id = 0;
    std::string content;
    if (!MailRead::readMailDetail(id, content)) return;
    // The list may have become shorter since the detail was requested, so the selection is checked
    // again before it is used.
    if (mSelectedIndex < 0 || size_t(mSelectedIndex) >= mMailList.size()) {
        eng::log("MailLayer: a mail detail with no mail selected is dropped");
        return;
    }
    // An answer is turned away only when its id belongs to another mail in the list. With mails 7
    // and 9 listed and 9 selected, a detail for 7 is dropped, while an id found nowhere in the
    // list is taken as the selected mail's.
    MailListCell& mail = mMailList[size_t(mSelectedIndex)];
    // The answer to an earlier pick must not fill the mail picked since.
    if (id != mail.id && std::any_of(mMailList.begin(), mMailList.end(), [id](const MailListCell& m) { return m.id == id; })) {
        eng::log("MailLayer: the detail of mail %d, no longer selected, is dropped", id);
        return;
    }
    // Marked in the local list at once. The rebuild at the end of this method then drops the new
    // mark and lets onChangeHot check what is still unread.
    mail.readState = MailState::Read;
    if (m_m_pRightTitle) m_m_pRightTitle->setString(fmt("mail_title", kMailSection, mail.title));
    // Despite its name, this label shows the mail's time; the sender appears in the list row.
    if (m_m_pSendPerson) m_m_pSendPerson->setString(mail.time);
    if (m_mScrollView && m_RightContentBg) {
        m_mScrollView->removeAllChildren();
        const float w = m_RightContentBg->getContentSize().width * 0.85f;
        // Made with a fixed width and no height so that the wrapped text can be measured. The
        // measured height then becomes the label's box and the height of the scroll area.
        eng::Label* text = label(content, 30, kContent, eng::Size(w, 0));
        const float h = text->getContentSize().height;
        text->setDimensions(w, h);
        text->setHorizontalAlignment(eng::TextHAlignment::LEFT);
        text->setVerticalAlignment(eng::TextVAlignment::TOP);
        text->setAnchorPoint(eng::Vec2(0, 1));
        const float viewH = m_mScrollView->getContentSize().height;
        // The anchor is the upper left corner, so this y is the top of the text. In a view 360
        // high, a text 500 high has its top at 500, the top of the scroll area, while one 100 high
        // starts at 324, a little below the top of the view.
        text->setPosition(D(60), h > viewH ? h : viewH * 0.9f);
        text->setName("content");
        m_mScrollView->setInnerContainerSize(eng::Size(m_mScrollView->getContentSize().width, h));
        m_mScrollView->addChild(text);
    }
    if (m_RightFujContentBg) {
        m_RightFujContentBg->removeAllChildren();
        std::vector<MailAttachment> items = MailRules::splitAttachments(mail.attachments, false);
        for (size_t i = 0; i < items.size(); ++i) {
            eng::Scale9Sprite* box = eng::Scale9Sprite::create();
            box->setContentSize(DS(224, 224));
            box->setScale(0.65f);
            // The step uses the unscaled width, while the box is drawn at 0.65 of it. For a width
            // of 224 the centres lie at about 67 and 242 and the boxes are drawn about 146 wide,
            // which leaves some 29 between them.
            box->setPosition((0.3f + 0.78f * float(i)) * box->getContentSize().width,
                             m_RightFujContentBg->getContentSize().height / 2);
            box->setName("attachment");
            m_RightFujContentBg->addChild(box, 100);
            const eng::Size s = box->getContentSize();
            // Without a picture for the item, the box still shows its count.
            if (eng::ui::ImageView* pic = FactoryTools::getItemImageView(items[i].picture, items[i].itemId)) {
                pic->setPosition(eng::Vec2(s.width * 0.5f, s.height * 0.6f));
                pic->setScale(0.7f);
                box->addChild(pic);
            }
            eng::Label* count = systemLabel("x" + items[i].count, 36, kContent);
            count->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            count->setPosition(s.width * 0.5f, s.height * 0.15f);
            box->addChild(count);
        }
        // Depends on the attachment text being present, not on how many boxes were made from it.
        if (mGetAttachmentBtn) mGetAttachmentBtn->setVisible(!mail.attachments.empty());
    }
    // Comes last, so the rows are built from the new read state with the current selection
    // highlighted.
    reflashListView(mSelectedIndex);
}

void MailLayer::CommonCallBack(eng::Ref*) {
    if (mSelectedIndex < 0 || size_t(mSelectedIndex) >= mMailList.size()) return;
    const int id = mMailList[size_t(mSelectedIndex)].id;
    // A mail's claim waits for its own result; other mails can be claimed meanwhile.
    if (std::find(mClaimedIds.begin(), mClaimedIds.end(), id) != mClaimedIds.end()) return;
    // Noted before sending, so a second press for the same mail is ignored while the claim waits.
    // The id leaves the queue in showAwardFrame or claimRefused.
    mClaimedIds.push_back(id);
    MsgCommonRequest::sendNoticeList(NoticeOp::ClaimMail, id, 0, 0);
}

// A refusal comes without an id here, so it is counted against the oldest waiting claim. With
// claims for mails 4 and 9 waiting, 4 is released and can be claimed again, while 9 stays blocked.
// This relies on answers arriving in the order of the claims.
void MailLayer::claimRefused() {
    if (!mClaimedIds.empty()) mClaimedIds.erase(mClaimedIds.begin());
}

// Handles a successful claim in two parts: it shows the received items in a dialog, then brings
// the list up to date. The second part runs even if no dialog could be made.
void MailLayer::showAwardFrame(UserResultInfoStruct& info) {
    CommDialog* dialog = CommDialog::createOneBtn(zqText("SignInLayer_knowNow", "SignInLayer"), nullptr, nullptr, false);
    if (dialog) {
        dialog->setName(kAwardDialog);
        addChild(dialog, 1000);
        if (eng::Node* dbg = dialog->getpBg()) {
            const eng::Size ds = dbg->getContentSize();
            eng::Label* title = label(zqText("mail_getsuccess", kMailSection), 60, eng::Color3B(88, 17, 1));
            title->setPosition(ds.width * 0.5f, ds.height * 0.93f);
            dbg->addChild(title, 100);
            std::vector<MailAttachment> items = MailRules::splitAttachments(info.ParamText2, true);
            // Counts the comma-separated entries of the result text; the spacing below divides the
            // width by this count, not by the number of items made from them.
            const size_t n = StringTool::splitByArr(info.ParamText2, ",").size();
            for (size_t i = 0; i < items.size(); ++i) {
                eng::ui::ImageView* itemBg = eng::ui::ImageView::create("res/Images/Common/CommomMagicBg.png");
                itemBg->setTouchEnabled(true);
                // Spreads the items evenly with equal margins: three entries put the centres at
                // 1/4, 2/4 and 3/4 of the dialog's width, and a single one sits in the middle.
                itemBg->setPosition(eng::Vec2(float(i + 1) / float(n + 1) * ds.width, ds.height * 0.55f));
                itemBg->setName("awardItem");
                dbg->addChild(itemBg, 100);
                if (eng::ui::ImageView* pic = FactoryTools::getItemImageView(items[i].picture, items[i].itemId)) {
                    pic->setPosition(eng::Vec2(itemBg->getContentSize().width / 2, itemBg->getContentSize().height / 2));
                    itemBg->addChild(pic, 1);
                }
                eng::Label* name = systemLabel(items[i].name + "x" + std::to_string(StringTool::stringToint(items[i].count)),
                                               40, eng::Color3B(254, 242, 100));
                name->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                name->setPosition(itemBg->getPositionX(), itemBg->getPositionY() - itemBg->getContentSize().height / 2 -
                                                              0.6f * name->getContentSize().height);
                dbg->addChild(name, 100);
            }
        }
    }
    // The result is the claimed mail's, whichever mail is shown now.
    int claimed = 0;
    // The front of the queue is the claim sent first, the same order that claimRefused assumes.
    // With nothing waiting, the result is taken to belong to the selected mail.
    if (!mClaimedIds.empty()) {
        claimed = mClaimedIds.front();
        mClaimedIds.erase(mClaimedIds.begin());
    } else if (mSelectedIndex >= 0 && size_t(mSelectedIndex) < mMailList.size()) {
        claimed = mMailList[size_t(mSelectedIndex)].id;
    }
    // A Param of 1 keeps the mail and replaces its attachments with the text in ParamText3. Any
    // other value removes the mail from the list.
    if (info.Param == 1) {
        for (MailListCell& mail : mMailList)
            if (mail.id == claimed) mail.attachments = info.ParamText3;
    } else {
        mMailList.erase(std::remove_if(mMailList.begin(), mMailList.end(),
                                       [claimed](const MailListCell& m) { return m.id == claimed; }),
                        mMailList.end());
    }
    // Sorting and removal can put a different mail at the selected position. The selection stays
    // with the position, not with the mail, which is why the detail is requested again below.
    std::sort(mMailList.begin(), mMailList.end(), MailRules::sortCallBack);
    // Of five mails with index 2 selected, removing one leaves index 2 valid and whichever mail
    // now stands there is shown. With index 4 selected, the position no longer exists and the
    // selection returns to 0.
    if (mSelectedIndex >= 0 && size_t(mSelectedIndex) < mMailList.size()) {
        reflashListView(mSelectedIndex);
    } else {
        reflashListView(0);
        mSelectedIndex = 0;
    }
    if (!mMailList.empty()) askDetail(mSelectedIndex);
    showAwardEffect();
    // Runs showAwardEffect a second time 0.12 seconds later, so a second light is requested on the
    // dialog after the first.
    scheduleOnce(&MailLayer::showEffectDt, 0.12f);
}

// Finds the dialog by the name given in showAwardFrame, so the delayed call needs no stored
// pointer to it. The light is named only if addTo returned one.
void MailLayer::showAwardEffect() {
    if (eng::Sprite* light = AwardGlow::addTo(getChildByName(kAwardDialog))) light->setName("turnLight");
}

void MailLayer::showEffectDt(float) { showAwardEffect(); }
