/*
 * Runs the office window with its four tabs for salary, tasks, privileges and VIP, along with the
 * first-entry tip and the way to the room chooser. createWithData makes the frame and the empty
 * panels once; a tab press then either redraws from data at hand or sends a request, whose reply
 * reaches the page through a parse and a show method. Each page is redrawn by a reflash method
 * that starts with switchPage, which shows one panel, empties the right side and restarts the row
 * counter. The office list lives in ZQDataManager and not in the window; its first entry carries
 * the claim status of the salary, and onExit empties it.
 */
#include "View/Office/OfficeLayer.h"
#include "Control/Data/ProfileRules.h"
#include "2d/ActionInterval.h"
#include "2d/Animate.h"
#include "2d/Animation.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/SuperRichText.h"
#include "BaseCore/SwallowingTouch.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Data/OfficeInfoData.h"
#include "Control/Data/OfficeRules.h"
#include "Control/Data/RewardRules.h"
#include "Control/Data/ShopKinds.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgLobbyRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/UmengUtils.h"
#include "Control/ZQDataManager.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Office/OfficePictures.h"
#include "View/Office/OfficeStrip.h"
#include "View/Office/OfficeRead.h"
#include "View/Room/RoomListLayer.h"
#include "BaseCore/UiBuild.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/UserDefault.h"
#include "renderer/TextureCache.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"

using namespace UiBuild;

// Works in two rounds: without room data for the play type it only sends the request, and the
// chooser opens in a later call, once the data is there.
void openOfficeRoomList(eng::Node* office, int playType) {
    // The old child goes before the data is checked, so it disappears even when this call ends
    // with a request.
    if (office) office->removeChildByTag(1001);
    if (!ZQDataManager::getInstance()->m_gameZone.getGameRooms(playType)) {
        MsgLobbyRequest::requestRoomDatas(kGameId, playType);
        return;
    }
    // Only these two play types open the chooser, although data may have been requested for
    // others.
    if (playType != RoomPlay::Classic && playType != RoomPlay::Wildcard) return;
    // One chooser at a time: a second one replaces the first, so the kind asked for last shows.
    while (RoomListLayer* open = findWindow<RoomListLayer>(LobbyTag::RoomList)) open->removeFromParent();
    if (RoomListLayer* chooser = RoomListLayer::create(playType)) {
        chooser->setPosition(eng::Vec2::ZERO);
        addToRunning(chooser, 200, LobbyTag::RoomList);
    }
}

namespace {

constexpr const char* kOfficeSheet = "res/Images/Lobby/office.plist";
constexpr const char* kGlowSheet = "res/Images/Animation/liuguang.plist";
constexpr const char* kOfficeSection = "OfficeLayer";
const eng::Color3B kCardTitle(249, 247, 228);
const eng::Color3B kReward(251, 230, 95);

UserData* user() { return UserData::getInstance(); }
eng::UserDefault* defaults() { return eng::UserDefault::getInstance(); }

// A null or unknown frame name gives an empty nine-slice instead of null, so callers use the
// result unchecked. createView passes null on purpose to get panels without a picture.
eng::Scale9Sprite* nine(const char* frameName) {
    eng::Scale9Sprite* s = frameName ? eng::Scale9Sprite::createWithSpriteFrameName(frameName) : nullptr;
    return s ? s : eng::Scale9Sprite::create();
}

// Turns fractions of the parent's size into a position in its space: 0.5 and 0.8 in a parent of
// 400 by 600 give (200, 480).
eng::Vec2 at(eng::Node* parent, float fx, float fy) {
    const eng::Size s = parent->getContentSize();
    return eng::Vec2(s.width * fx, s.height * fy);
}

// Null target and selector make a plain decoration. The result can be null when the frame is
// unknown, so callers check it.
ZQTouchSprite* press(const char* frameName, eng::Ref* target, ZQPressSelector selector) {
    return ZQTouchSprite::createWithSpriteFrameName(frameName, target, selector);
}

// Any half other than 0 picks the c series: grade 3 gives office_grade_3.png with half 0 and
// office_grade_c3.png with half 1.
std::string gradePicture(int grade, int half) {
    return OfficePictures::sheetFrame((half != 0 ? "office_grade_c" : "office_grade_") + std::to_string(grade) + ".png",
                                      "office_grade_0.png");
}

// Same choice as gradePicture, but for picture files on a path and not for sheet frames; the grade
// is handed over as text for the placeholder.
std::string officeFrameFile(int grade, int half) {
    return OfficePictures::named(std::to_string(grade),
                                 half != 0 ? "res/Images/character/head/office_frame_c%s.png"
                                           : "res/Images/character/head/office_frame_%s.png",
                                 "res/Images/character/head/office_frame_0.png");
}

void glow(eng::Node* box) {
    eng::Sprite* shine = frame("liuguang_1.png");
    shine->setScale(1.37f);
    shine->setPosition(at(box, 0.5f, 0.5f));
    // The glow sits on the plate under the red dot tag, and showAwardFrameNew finds it there to
    // remove it. A change of the tag has to be made in both places.
    box->addChild(shine, 100, OfficeLayer::kRedDotTag);
    std::vector<std::string> names;
    // Eight frames of 0.1 seconds make a turn of 0.8 seconds, repeated until the node goes.
    for (int i = 1; i <= 8; ++i) names.push_back("liuguang_" + std::to_string(i) + ".png");
    if (eng::Animation* turn = eng::Animation::createWithSpriteFrameNames(names, 0.1f, 1))
        shine->runAction(eng::RepeatForever::create(eng::Animate::create(turn)));
}

// Rich text in a vertical scroll area, grown to the text's height. Either card's text stands by its
// lower-left corner (the layer's way); a privilege card's is first laid out at its own size, a VIP
// card's at the area's size (and grows from it).
enum class RichCard { Privilege, Vip };
void richArea(eng::Node* parent, const eng::Vec2& where, const eng::Size& area, const eng::Size& text,
              const eng::Vec2& offset, const std::string& markup, RichCard kind) {
    eng::ui::ScrollView* view = eng::ui::ScrollView::create();
    view->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    view->setBounceEnabled(true);
    view->setTouchEnabled(true);
    view->setContentSize(area);
    view->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    view->setPosition(where);
    parent->addChild(view);
    SuperRichText* rich = SuperRichText::create(text);
    // Leaves the card with an empty scroll area when the text node cannot be made.
    if (!rich) return;
    const bool vip = kind == RichCard::Vip;
    // The VIP text is given a centre anchor, but its layer still ignores it for position: placed by
    // its centre at this offset, three quarters of the text would lie outside the scroll area.
    if (vip) rich->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    rich->setPosition(offset);
    view->addChild(rich);
    // The starting size also sets the final width, as only the height grows below.
    const eng::Size first = vip ? area : text;
    if (vip) rich->setContentSize(area);
    // The first pass only serves to measure the text, since its height is unknown before the
    // markup is laid out.
    rich->renderHtml(markup.c_str());
    // A privilege text starts at 200 high: a measured 320 makes it 320, so it scrolls within the
    // 210 high area, while a measured 150 leaves it at 200.
    const eng::Size grown(first.width, std::max(first.height, rich->GetMaxHeight()));
    rich->setContentSize(grown);
    view->setInnerContainerSize(grown);
    // Laid out again because the content size has changed since the first pass.
    rich->renderHtml(markup.c_str());
}

}  // namespace

// ---- creation and frame

OfficeLayer* OfficeLayer::createWithData(std::vector<GameTaskListCell> tasks) {
    OfficeLayer* layer = eng::createAutoreleased<OfficeLayer>();
    // The view is built outside init so that the tasks can be handed in; it needs the background
    // that the base init provides.
    if (layer) layer->createView(std::move(tasks));
    return layer;
}

OfficeLayer::~OfficeLayer() = default;

bool OfficeLayer::init() {
    if (!ZQFrameBase::init()) return false;
    UmengUtils::event("lobby_set_display");
    return true;
}

void OfficeLayer::createView(std::vector<GameTaskListCell> tasks) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kGlowSheet);
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kOfficeSheet);
    mBg = getpBg();
    // Without a background no tab or panel is made, which is why the reflash methods test their
    // panels before use.
    if (!mBg) return;
    repicture(mBg, "res/Images/Common/office_dialog_bg.png");
    if (ZQTouchSprite* x = getpClose()) {
        x->loadTextureNormal("office_btn_close.png", eng::ui::Widget::TextureResType::PLIST);
        x->setPosition(DP(1715, 875));
    }
    mLayerBg = nine("Common2Bg4.png");
    mLayerBg->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    mLayerBg->setContentSize(DS(1735, 904));
    mLayerBg->setPosition(at(mBg, 0.5f, 0.5f));
    // The negative order puts this plate behind the background's own picture.
    mBg->addChild(mLayerBg, -1);
    mContentBg1 = nine("Common2Bg2.png");
    mContentBg1->setContentSize(DS(1646, 800));
    mContentBg1->setPosition(DP(848, 441));
    mBg->addChild(mContentBg1, 2);
    mRightBg = nine("Common2Bg3.png");
    mRightBg->setContentSize(DS(1190, 791));
    mRightBg->setPosition(DP(1048, 399));
    mContentBg1->addChild(mRightBg, 2);
    mArrow = frame("office_tag_selected.png");
    mArrow->setPosition(DP(433, 520));
    mContentBg1->addChild(mArrow, 3);

    eng::Sprite* headPanel = frame("office_head_bg.png");
    headPanel->setPosition(DP(231, 732));
    mContentBg1->addChild(headPanel, 2);
    const int grade = user()->getLevel(), half = user()->getOfficeLevel();
    pHeadFrame = picture(officeFrameFile(grade, half));
    pHeadFrame->setPosition(DP(155, 180));
    headPanel->addChild(pHeadFrame);
    pHeadIcon = picture(ProfileRules::headPicture(user()->getIconID()));
    pHeadIcon->setPosition(at(pHeadFrame, 0.44f, 0.42f));
    // Portrait and name hang on the head frame, so they are placed as fractions or points of the
    // frame and move with it.
    pHeadFrame->addChild(pHeadIcon);
    m_pOfficeNameIcon = picture(OfficePictures::named(std::to_string(grade),
                                                      half != 0 ? "res/Images/character/head/office_name_c%s.png"
                                                                : "res/Images/character/head/office_name_%s.png",
                                                      "res/Images/character/head/office_name_0.png"));
    m_pOfficeNameIcon->setPosition(DP(66, 142));
    pHeadFrame->addChild(m_pOfficeNameIcon);
    if (ZQTouchSprite* vip = press("CommonVipBg.png", nullptr, nullptr)) {
        vip->setTouchEnabled(false);
        vip->setPosition(DP(141, 64));
        headPanel->addChild(vip);
        const int vipGrade = user()->getVipGrade();
        // The picture holds the digits in a row from 0, each 56 by 64, so the label can show
        // numbers only.
        eng::Label* digits = eng::Label::createWithCharMap("res/Images/Common/CommonVipNum.png", 56, 64, '0');
        if (digits) {
            digits->setString(std::to_string(vipGrade));
            digits->setAnchorPoint(eng::Vec2(0, 0.5f));
            // The number grows to the right from its left edge, so two digits start further left:
            // 9 at 0.6 of the badge, 10 at 0.52.
            digits->setPosition(at(vip, vipGrade > 9 ? 0.52f : 0.6f, 0.5f));
            digits->setScale(0.55f);
            digits->setVisible(vipGrade != 0);
            vip->addChild(digits);
        }
        if (ZQTouchSprite* none = press("CommonVipLv0.png", nullptr, nullptr)) {
            none->setTouchEnabled(false);
            none->setEnabled(false);
            none->setScale(0.55f);
            none->setPosition(at(vip, 0.5f, 0.5f));
            // Shown exactly when the digits are hidden: grade 0 has a picture of its own and no
            // number.
            none->setVisible(vipGrade == 0);
            vip->addChild(none);
        }
        if (vipGrade == 0) vip->setEnabled(false);
    }

    struct Tab {
        // Points at the member that receives the button, so one loop can fill all four; the member
        // is set even when the button could not be made.
        ZQTouchSprite** slot;
        int tag;
        const char* caption;
    };
    const Tab tabs[] = {{&mFengLu, kSalaryTab, "office_btn_fenglu.png"},
                        {&mRenWu, kTasksTab, "office_btn_renwu.png"},
                        {&mTeQuan, kPrivilegesTab, "office_btn_tequan.png"},
                        {&mVip, kVipTab, "office_btn_vip.png"}};
    float y = D(509);
    for (const Tab& t : tabs) {
        ZQTouchSprite* tab = press(t.tag == kSalaryTab ? "office_btn_selected.png" : "office_btn_unselected.png", this,
                                   zq_press_selector(OfficeLayer::onTouchSpritePree));
        *t.slot = tab;
        if (!tab) continue;
        // The salary tab keeps the start height, and each later one goes down by its own height
        // plus 13. With a height of 137 and no scaling they stand at 509, 359, 209 and 59. The
        // arrow heights given to switchPage are fixed numbers for the same rows, so the two have
        // to be changed together.
        if (t.tag != kSalaryTab) y -= D(13) + tab->getContentSize().height;
        tab->setPosition(eng::Vec2(D(234), y));
        mContentBg1->addChild(tab, 100, t.tag);
        if (ZQTouchSprite* caption = press(t.caption, nullptr, nullptr)) {
            caption->setTouchEnabled(false);
            caption->setPosition(at(tab, 0.5f, 0.5f));
            tab->addChild(caption);
        }
    }
    const std::pair<ZQTouchSprite*, const char*> dots[] = {{mFengLu, "office_hot_1"}, {mRenWu, "office_hot_2"}};
    for (const auto& d : dots) {
        if (!d.first) continue;
        eng::Sprite* dot = frame("CommonRedPointer.png");
        dot->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        dot->setPosition(DP(335, 115));
        // The dot shows the stored flag as it is when the window is built; a later change of the
        // flag does not move it by itself.
        dot->setVisible(defaults()->getBoolForKey(d.second, false));
        d.first->addChild(dot, 1, kRedDotTag);
    }
    if (!pRenWuListView) {
        pRenWuListView = eng::ui::ListView::create();
        pRenWuListView->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        pRenWuListView->setTouchEnabled(true);
        pRenWuListView->setBounceEnabled(true);
        pRenWuListView->setContentSize(DS(1062, 607));
        pRenWuListView->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        pRenWuListView->setItemsMargin(D(18));
        pRenWuListView->setPosition(DP(1062, 455));
        mContentBg1->addChild(pRenWuListView, 100);
    }
    // The three panels lie on the same spot, so at most one of them may be visible with contents;
    // switchPage sees to that.
    for (eng::Scale9Sprite** panel : {&mFengLuBg, &mVipBg, &mTeQuanBg}) {
        *panel = nine(nullptr);
        (*panel)->setContentSize(DS(1176, 617));
        (*panel)->setPosition(DP(1052, 439));
        mContentBg1->addChild(*panel, 100);
    }
    mTeQuanBg->setVisible(false);
    // An empty argument leaves mRenwuList alone. No page is drawn here: that happens with the
    // first reflash call.
    if (!tasks.empty()) mRenwuList = std::move(tasks);
}

void OfficeLayer::clearAll() {
    // The listed nodes go first: most of them are children of the right panel, which frees them.
    for (std::vector<eng::Node*>* list : {&mRenwuNodes, &mFengluNodes, &mTequanNodes, &mVipNodes}) {
        for (eng::Node* n : *list)
            if (n) n->removeFromParentAndCleanup(true);
        // Clearing the list drops the pointers to the removed nodes, so the next page change does
        // not touch them again.
        list->clear();
    }
    if (mRightBg) mRightBg->removeAllChildren();
}

// Has to run before a page adds its own nodes, because it empties the right panel and would remove
// them too.
void OfficeLayer::switchPage(int tab, float arrowY, eng::Node* panel) {
    if (mArrow) mArrow->setPosition(DP(433, arrowY));
    for (ZQTouchSprite* t : {mRenWu, mFengLu, mTeQuan, mVip})
        if (t)
            t->loadTextureNormal(t->getTag() == tab ? "office_btn_selected.png" : "office_btn_unselected.png",
                                 eng::ui::Widget::TextureResType::PLIST);
    // The other panels are hidden but keep their children. That is why the task rows survive a
    // change of tab and reflashRenwuView can find them again.
    for (eng::Node* p : std::initializer_list<eng::Node*>{pRenWuListView, mFengLuBg, mTeQuanBg, mVipBg})
        if (p) p->setVisible(p == panel);
    clearAll();
    // createRenWuCell counts on from here, so the rows of a new build begin with the first task.
    mCellIndex = 0;
}

// Serves the four tabs and the upgrade button alike and tells them apart by tag. A tab without
// data at hand does not switch yet: the page changes when it is redrawn after the reply.
void OfficeLayer::onTouchSpritePree(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
        case kTasksTab:
            // At the top step an empty task list is normal, so the page is drawn with its notice
            // instead of asking the server again.
            if (!mRenwuList.empty() || OfficeRules::isTopStep(user()->getLevel(), user()->getOfficeLevel()))
                reflashRenwuView();
            else
                MsgCommonRequest::sendGameTaskList(0, TaskListKind::Tasks);
            break;
        case kSalaryTab:
            // onExit empties this list, so a newly opened window asks for it once and later
            // presses draw from memory.
            if (!ZQDataManager::getInstance()->getOfficeListData().empty())
                reflashFengLuView();
            else
                MsgCommonRequest::sendOfficeInfoList();
            break;
        case kPrivilegesTab:
            // Asked for on each press, with the page start kept by the arrows, so the tab comes
            // back to the page last asked for.
            MsgCommonRequest::sendOwnRequestInfo(InfoCode::PrivilegePage, mTequanGrade, 2);
            break;
        case kVipTab:
            MsgCommonRequest::sendOwnRequestInfo(InfoCode::OfficeVipPage, mVipGrade, 2);
            break;
        case kUpgradeTag:
            // Stored before the request goes out, so the flag is already set when the reply is
            // handled.
            defaults()->setBoolForKey("in_lobby_key", true);
            MsgCommonRequest::sendUserLevelUp(0);
            break;
        default:
            break;
    }
}

// ---- readers

void OfficeLayer::parseOfficeListData() {
    // A list the lobby has filled from this reply, or a reply the lobby has read to its end (a
    // negative count fills nothing), is not read again.
    if (OfficeRead::officeInfoIntoEmptyList()) showOfficeList();
}

void OfficeLayer::showOfficeList() { reflashFengLuView(); }

void OfficeLayer::parseVipDescListData() {
    std::vector<OfficeRead::VipInfoListCell> read;
    // The rows are read into a local list first; a failed read leaves the cards on screen
    // untouched.
    if (OfficeRead::vipDesc(read)) showVipDesc(std::move(read));
}

void OfficeLayer::showVipDesc(std::vector<OfficeRead::VipInfoListCell> read) {
    mVipDescList = std::move(read);
    // reflashVipView adds its cards without emptying the panel, so the old ones must be removed
    // here or they would stay beneath the new.
    if (mVipBg) mVipBg->removeAllChildren();
    reflashVipView();
}

void OfficeLayer::parseOfficePrivilegeDesc() {
    std::vector<TeQuanInfoListCell> read;
    if (OfficeRead::classicPrivileges(read)) showOfficePrivilegeDesc(std::move(read));
}

void OfficeLayer::showOfficePrivilegeDesc(std::vector<TeQuanInfoListCell> read) {
    mTequanList = std::move(read);
    // Needed for the same reason as on the VIP page: reflashTequanView only adds cards and arrows.
    if (mTeQuanBg) mTeQuanBg->removeAllChildren();
    reflashTequanView();
}

// ---- the salary page

void OfficeLayer::fillSalaryCard(eng::Scale9Sprite* card, const OfficeInfoData& step, bool current) {
    // The claim status is read from the first entry of the list, whichever step is being drawn.
    // The list must not be empty, which reflashFengLuView ensures by finding the player's step
    // first.
    const OfficeInfoData* first = ZQDataManager::getInstance()->getOfficeListData().at(0);
    // Only the current step's card can be lit; the preview of the next step is always drawn
    // closed.
    const bool dayOpen = current && first->getDayMagicStatus() == OfficeRules::SalaryStatus::Unclaimed;
    const bool weekOpen = current && first->getWeekMagicStatus() == OfficeRules::SalaryStatus::Unclaimed;
    struct Box {
        float x;
        bool open;
        const char* bag;
        eng::Sprite** plate;
        ZQTouchSprite** button;
    };
    // Collected in locals because this method also draws the next step's card; written straight to
    // the members, that second call would replace the nodes of the current card.
    eng::Sprite* dayPlate = nullptr;
    eng::Sprite* weekPlate = nullptr;
    ZQTouchSprite* dayBag = nullptr;
    ZQTouchSprite* weekBag = nullptr;
    const Box boxes[] = {{116, dayOpen, "office_day_bag.png", &dayPlate, &dayBag},
                         {298, weekOpen, "office_week_bag.png", &weekPlate, &weekBag}};
    for (const Box& b : boxes) {
        eng::Sprite* plate = frame(b.open ? "office_fenglu_bg.png" : "office_fenglu_bg2.png");
        plate->setName(b.open ? "office_fenglu_bg.png" : "office_fenglu_bg2.png");
        plate->setPosition(DP(b.x, 311));
        card->addChild(plate);
        if (b.open) glow(plate);
        ZQTouchSprite* bag = press(b.bag, nullptr, nullptr);
        if (bag) {
            bag->setScale(0.8f);
            bag->setPosition(at(plate, 0.5f, 0.5f));
            // A bag that cannot be claimed now is shown disabled, on a plate without glow.
            bag->setEnabled(b.open);
            plate->addChild(bag);
        }
        *b.plate = plate;
        *b.button = bag;
    }
    // These members are what showAwardFrameNew turns off after a claim, so they must point at the
    // current card.
    if (current) {
        mLeftDayGoodsBg = dayPlate;
        mWeekDayGoodsBg = weekPlate;
        mLeftDayGoods = dayBag;
        mLeftWeekGoods = weekBag;
    }
    eng::Sprite* emblem = frame("office_grade_bg.png");
    emblem->setPosition(at(card, 0.5f, 0.83f));
    card->addChild(emblem);
    const std::string gradeFrame = gradePicture(step.getOfficeGrade(), step.getOfficeLevl());
    eng::Sprite* gradePic = frame(gradeFrame);
    gradePic->setName(gradeFrame);
    gradePic->setPosition(at(card, 0.5f, 0.85f));
    card->addChild(gradePic);

    const std::pair<float, const char*> titles[] = {{116, "office_fenglu_dayMagic"}, {297, "office_fenglu_weekMagic"}};
    for (const auto& t : titles) {
        eng::Label* l = label(zqText(t.second, kOfficeSection), 36, kReward);
        l->setPosition(DP(t.first, 408));
        card->addChild(l);
    }
    // Entries are parted by a bar and fields by a colon; field 1 is the count and field 3 the
    // picture id. An entry a:100:b:1102 shows x100 beside the small gold picture.
    const std::vector<std::string> day = StringTool::splitByArr(step.getDayMagic(), "|");
    for (size_t i = 0; i < day.size(); ++i) {
        const std::vector<std::string> f = StringTool::splitByArr(day[i], ":");
        // An entry that is too short ends the list, so later ones are not drawn either.
        if (f.size() < 4) break;
        eng::Label* count = label("x" + f[1], 30, kReward);
        count->setAnchorPoint(eng::Vec2(0, 0.5f));
        // The counts go down in steps of 60: 211, 151, 91. The pictures use steps of their own, 50
        // for gold and 70 for the others.
        count->setPosition(DP(92, 211 - 60.f * i));
        card->addChild(count);
        eng::Sprite* pic = nullptr;
        if (f[3] == "1102") {
            pic = frame("CommonGoldSmall.png");
            pic->setPosition(DP(66, 211 - 50.f * i));
        } else {
            pic = picture(ProfileRules::itemPicture(f[3]));
            pic->setScale(0.25f);
            // A single entry on the current card stands at 211, level with its count; otherwise
            // the pictures start at 221 and go on at 151 and 81.
            pic->setPosition(DP(66, (current && day.size() == 1 ? 211 : 221) - 70.f * i));
        }
        card->addChild(pic);
    }
    // Same format as the daily reward, drawn in the right column. Here 1103 gets the small sheet
    // picture, and a single entry has no position of its own.
    const std::vector<std::string> week = StringTool::splitByArr(step.getWeekMagic(), "|");
    for (size_t i = 0; i < week.size(); ++i) {
        const std::vector<std::string> f = StringTool::splitByArr(week[i], ":");
        if (f.size() < 4) break;
        eng::Label* count = label("x" + f[1], 30, kReward);
        count->setAnchorPoint(eng::Vec2(0, 0.5f));
        count->setPosition(DP(270, 211 - 60.f * i));
        card->addChild(count);
        eng::Sprite* pic = nullptr;
        if (f[3] == "1103") {
            pic = frame("CommonDiamondSmall.png");
            pic->setPosition(DP(242, 211 - 50.f * i));
        } else {
            pic = picture(ProfileRules::itemPicture(f[3]));
            pic->setScale(0.27f);
            pic->setPosition(DP(242, 221 - 70.f * i));
        }
        card->addChild(pic);
    }
}

void OfficeLayer::reflashFengLuView() {
    switchPage(kSalaryTab, 510, mFengLuBg);
    if (!mFengLuBg) return;
    mFengLuBg->removeAllChildren();
    // The nodes behind these members have just been removed with the panel's children.
    // showAwardFrameNew tests the members for null, so they must not keep the old addresses when
    // this method returns early.
    mDayBg = mWeekBg = nullptr;
    mBtn_get = nullptr;
    mLeftDayGoodsBg = mWeekDayGoodsBg = nullptr;
    mLeftDayGoods = mLeftWeekGoods = nullptr;
    eng::Vector<OfficeInfoData*>& list = ZQDataManager::getInstance()->getOfficeListData();
    const int grade = user()->getLevel(), half = user()->getOfficeLevel();
    // The list size stands for not found, as no valid index can reach it.
    size_t current = list.size();
    for (size_t i = 0; i < list.size(); ++i)
        if (list.at(i)->getOfficeGrade() == grade && list.at(i)->getOfficeLevl() == half) {
            current = i;
            break;
        }
    // Without the player's step there is nothing to show.
    if (current >= list.size()) {
        eng::log("OfficeLayer: the office list holds no step %d/%d", grade, half);
        return;
    }
    // The end of the list counts as the top as well, so current + 1 is a valid index whenever the
    // second card is made.
    const bool top = OfficeRules::isTopStep(grade, half) || current + 1 >= list.size();
    // This member holds the card of the current step and mWeekBg that of the next, each with both
    // a daily and a weekly reward. At the top the single card moves to the middle and mWeekBg
    // stays null.
    mDayBg = nine("office_item_bg.png");
    mDayBg->setName("current");
    mDayBg->setPosition(at(mFengLuBg, top ? 0.5f : 0.25f, 0.5f));
    mFengLuBg->addChild(mDayBg);
    if (!top) {
        eng::Sprite* arrow = frame("office_arrow.png");
        arrow->setPosition(at(mFengLuBg, 0.5f, 0.5f));
        mFengLuBg->addChild(arrow);
        mWeekBg = nine("office_item_bg.png");
        mWeekBg->setName("next");
        mWeekBg->setPosition(at(mFengLuBg, 0.75f, 0.5f));
        mFengLuBg->addChild(mWeekBg);
    }
    eng::Label* title = label(zqText("office_fenglu_cur_office", kOfficeSection), 30, kCardTitle);
    // The title's centre lies one text height below the card's upper edge.
    title->setPosition(mDayBg->getContentSize().width / 2, mDayBg->getContentSize().height - title->getContentSize().height);
    mDayBg->addChild(title);
    fillSalaryCard(mDayBg, *list.at(current), true);
    if (mWeekBg) fillSalaryCard(mWeekBg, *list.at(current + 1), false);

    const OfficeInfoData* first = list.at(0);
    mBtn_get = press("Common2Button5.png", this, zq_press_selector(OfficeLayer::getFengLuCallBack));
    if (mBtn_get) {
        mBtn_get->setPosition(DP(211, 70));
        mDayBg->addChild(mBtn_get);
        putOnButton(mBtn_get, label(zqText("office_fenglu_get", kOfficeSection), 36, eng::Color3B(80, 17, 1)));
    }
    // Both rewards must be claimed before the notice takes the button's place; with one still open
    // the button stays.
    if (first->getDayMagicStatus() == OfficeRules::SalaryStatus::Claimed &&
        first->getWeekMagicStatus() == OfficeRules::SalaryStatus::Claimed) {
        if (mBtn_get) mBtn_get->setVisible(false);
        eng::Label* got = label(zqText("office_fenglu_has_get", kOfficeSection), 46, kReward);
        got->setName("office_fenglu_has_get");
        got->setPosition(DP(211, 70));
        mDayBg->addChild(got);
    }
}

// One request without a day or week choice, so both rewards hang on the same press.
void OfficeLayer::getFengLuCallBack(eng::Ref*) { MsgCommonRequest::sendOwnRequestInfo(InfoCode::OfficeSalary); }

// Shows what a claim brought and then brings the open window, the stored list and the red dots in
// line with it. That second part runs even when the dialog could not be made.
void OfficeLayer::showAwardFrameNew(UserResultInfoStruct& result) {
    CommDialog* dialog = CommDialog::createOneBtn(zqText("SignInLayer_knowNow", "SignInLayer"), this, nullptr, false);
    if (dialog) {
        addChild(dialog, 1000);
        if (eng::Sprite* bg = dialog->getpBg()) {
            eng::Label* title = label(zqText("mail_getsuccess", "MailLayer"), 60, eng::Color3B(248, 219, 124));
            title->setPosition(at(bg, 0.5f, 0.93f));
            bg->addChild(title, 100);
            // Entries are parted by commas, with name, count and picture id as fields:
            // Gold:100:1102 becomes the text Gold x100.
            const std::vector<std::string> entries = StringTool::split(result.ParamText3, ",");
            const int n = int(entries.size());
            eng::ui::ListView* list = OfficeStrip::list(eng::ui::ScrollView::Direction::HORIZONTAL,
                                                        DS(n >= 4 ? 1103 : OfficeRules::listWidth(n), 306), 25);
            list->setPosition(eng::Vec2(bg->getContentSize().width / 2, D(400)));
            list->setName("rewards");
            bg->addChild(list, 100);
            for (const std::string& e : entries) {
                const std::vector<std::string> f = StringTool::split(e, ":");
                // Unlike on the salary cards, a short entry is only passed over and the following
                // ones still appear.
                if (f.size() < 3) continue;
                eng::ui::Layout* cell = eng::ui::Layout::create();
                cell->setContentSize(DS(284, 296));
                cell->setTouchEnabled(true);
                eng::Sprite* pic = picture(ProfileRules::itemPicture(f[2]));
                pic->setPosition(at(cell, 0.5f, 0.65f));
                cell->addChild(pic, 1);
                eng::Label* name =
                    systemLabel(f[0] + " x" + std::to_string(StringTool::stringToint(f[1])), 42, eng::Color3B(123, 77, 54));
                name->setPosition(DP(133, 24));
                cell->addChild(name, 1);
                list->pushBackCustomItem(cell);
            }
        }
    }
    // Either plate may be null, as when the salary page has not been drawn yet.
    for (eng::Sprite* plate : {mLeftDayGoodsBg, mWeekDayGoodsBg}) {
        if (!plate) continue;
        plate->setSpriteFrame("office_fenglu_bg2.png");
        plate->setName("office_fenglu_bg2.png");
        // This is the glow added by glow under the same tag; a plate that was not lit has none.
        if (eng::Node* shine = plate->getChildByTag(kRedDotTag)) {
            shine->stopAllActions();
            shine->removeFromParent();
        }
    }
    eng::Vector<OfficeInfoData*>& list = ZQDataManager::getInstance()->getOfficeListData();
    // The stored status is changed too, because the salary page is redrawn from this list without
    // a new request and would otherwise light the bags again.
    if (!list.empty()) {
        list.at(0)->setDayMagicStatus(OfficeRules::SalaryStatus::Claimed);
        list.at(0)->setWeekMagicStatus(OfficeRules::SalaryStatus::Claimed);
    }
    if (mBtn_get) mBtn_get->setVisible(false);
    // Looked up by name so that the notice is not put on the card twice.
    if (mDayBg && !mDayBg->getChildByName("office_fenglu_has_get")) {
        eng::Label* got = label(zqText("office_fenglu_has_get", kOfficeSection), 46, kReward);
        got->setName("office_fenglu_has_get");
        got->setPosition(DP(211, 70));
        mDayBg->addChild(got);
    }
    for (ZQTouchSprite* bag : {mLeftDayGoods, mLeftWeekGoods})
        if (bag) bag->setEnabled(false);
    if (mFengLu)
        if (eng::Node* dot = mFengLu->getChildByTag(kRedDotTag)) {
            dot->setVisible(false);
            // Saved as well as hidden, so the dot stays off when the window is built again.
            defaults()->setBoolForKey("office_hot_1", false);
        }
    // The lobby's office button stands for salary and tasks together, so its dot and glow go only
    // when the task flag is off too. Each step of the chain may be missing, for instance when
    // another scene is running.
    if (!defaults()->getBoolForKey("office_hot_2", false))
        if (LobbyScene* lobby = runningAs<LobbyScene>())
            if (MainViewLayer* view = lobby->getpMainView())
                if (BottomBarLayer* bar = view->getpBottomBar())
                    if (eng::Node* button = bar->getpOfficeBtn())
                        for (int tag : {BottomBarLayer::kRedDotTag, BottomBarLayer::kGlowTag})
                            if (eng::Node* dot = button->getChildByTag(tag)) dot->setVisible(false);
}

// ---- the task page

void OfficeLayer::reflashRenwuView() {
    // Clears the right panel first, so the bar, the tip and the button below are made afresh on
    // each visit, while the rows in the list view may remain.
    switchPage(kTasksTab, 360, pRenWuListView);
    if (!mRightBg || !pRenWuListView) return;
    eng::Sprite* bar = frame("office_task_bottom_bg.png");
    bar->setPosition(at(mRightBg, 0.5f, 0.1f));
    mRightBg->addChild(bar, 3);
    mRenwuNodes.push_back(bar);
    // The currency picks the sentence and the cost is filled into it.
    std::string tipText = fmt(upgradeCostType == Currency::Diamonds ? "office_renwu_upgrade_tip1" : "office_renwu_upgrade_tip2",
                              kOfficeSection, upgradeCost);
    // A text may carry the line break as a backslash and an n; these two characters are turned
    // into a real break here.
    eng::Label* tip = label(StringTool::replaceAll(tipText, "\\n", "\n"), 36, eng::Color3B(142, 105, 80));
    tip->setName("tip");
    tip->setPosition(at(mRightBg, 0.4f, 0.1f));
    mRightBg->addChild(tip, 3);
    mRenwuNodes.push_back(tip);
    ZQTouchSprite* up = press("Common2Button0.png", this, zq_press_selector(OfficeLayer::onTouchSpritePree));
    if (up) {
        up->setPosition(at(mRightBg, 0.8f, 0.1f));
        mRightBg->addChild(up, 100, kUpgradeTag);
        mRenwuNodes.push_back(up);
        putOnButton(up, label(zqText("office_renwu_upgrade", kOfficeSection), 48, eng::Color3B(80, 17, 1)));
    }
    // Hides all three parts of the upgrade strip together; it is needed both without a cost and at
    // the top step.
    auto hideUpgrade = [&] {
        bar->setVisible(false);
        tip->setVisible(false);
        if (up) up->setVisible(false);
    };
    if (upgradeCost == OfficeRules::kNoCost) hideUpgrade();
    if (mRenwuList.empty() && OfficeRules::isTopStep(user()->getLevel(), user()->getOfficeLevel())) {
        // Rows from the step before may still be in the list view, so they are taken out before
        // the notice is shown.
        pRenWuListView->removeAllItems();
        eng::Label* none = label(zqText("office_renwu_none", kOfficeSection), 55, eng::Color3B(97, 15, 0));
        none->setName("office_renwu_none");
        none->setPosition(at(mRightBg, 0.5f, 0.5f));
        mRightBg->addChild(none, 1);
        hideUpgrade();
        return;
    }
    // Rows that are already there are kept, since a change of tab only hides them. The loop
    // variable merely counts: each call takes the task at mCellIndex and moves it on.
    if (pRenWuListView->getItemsCount() == 0)
        for (size_t i = 0; i < mRenwuList.size(); ++i)
            if (eng::ui::Widget* row = createRenWuCell()) pRenWuListView->pushBackCustomItem(row);
    // The button opens once the whole list is finished; a press goes through onTouchSpritePree
    // with the upgrade tag.
    if (up) up->setEnabled(OfficeRules::allFinished(mRenwuList));
}

eng::ui::Widget* OfficeLayer::createRenWuCell() {
    // Takes its task from mCellIndex and not from an argument, so the calls must come in list
    // order after switchPage has set it to 0. Past the end it returns null.
    if (mCellIndex < 0 || size_t(mCellIndex) >= mRenwuList.size()) return nullptr;
    const GameTaskListCell& t = mRenwuList[size_t(mCellIndex)];
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setContentSize(DS(1000, 72));
    row->setTouchEnabled(true);
    const bool open = t.status == GameTaskListCell::kOpen;
    // Progress is joined to the name, as in Win games(2/5); an open task has a different colour
    // from the others.
    eng::Label* name = label(t.name + "(" + std::to_string(t.progress) + "/" + std::to_string(t.target) + ")", 42,
                             open ? eng::Color3B(120, 77, 54) : eng::Color3B(184, 103, 77));
    name->setAnchorPoint(eng::Vec2(0, 0.5f));
    name->setPosition(at(row, 0.01f, 0.5f));
    row->addChild(name, 3);
    // An open task gets the go button only while there is an upgrade cost; without one the row
    // shows its text alone. A finished task gets the mark instead.
    if (open && upgradeCost != OfficeRules::kNoCost) {
        if (ZQTouchSprite* go = press("office_item_btn.png", this, zq_press_selector(OfficeLayer::itemCallBack))) {
            go->setPosition(at(row, 0.92f, 0.5f));
            // itemCallBack subtracts the same base to get the task's index back.
            row->addChild(go, 3, kRowTagBase + mCellIndex);
            putOnButton(go, label(zqText("office_renwu_go", kOfficeSection), 36, eng::Color3B(88, 17, 32)));
        }
    } else if (t.status == GameTaskListCell::kFinished) {
        eng::Sprite* done = frame("office_finish.png");
        done->setName("office_finish.png");
        done->setPosition(at(row, 0.92f, 0.5f));
        row->addChild(done, 3);
    }
    ++mCellIndex;
    return row;
}

// Sends the player where the task can be done, and the order of the tests decides: a top-up task
// comes before a zone, and a zone before a room list. A task that fits none of them does nothing.
void OfficeLayer::itemCallBack(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    const int index = node->getTag() - kRowTagBase;
    if (index < 0 || size_t(index) >= mRenwuList.size()) return;
    const GameTaskListCell& t = mRenwuList[size_t(index)];
    if (t.taskType == GameTaskListCell::kTopUpTask) {
        MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::Exchange, ChargeMenu::Gold);
        // Can destroy this window and the list that t refers to, so nothing may follow it in this
        // branch.
        removeFromParent();
    } else if (t.zoneId != 0) {
        MsgCommonRequest::sendHallReq(HallKind::QuickStart, t.zoneId);
    } else if (const int rooms = OfficeRules::roomListOf(t)) {
        openRoomListNomal(rooms);
    }
}

// ---- the privilege and VIP pages

void OfficeLayer::reflashTequanView() {
    switchPage(kPrivilegesTab, 210, mTeQuanBg);
    if (!mTeQuanBg || mTequanList.empty()) return;
    // A page holds up to two steps. A single one leaves the right card and the arrow between them
    // hidden.
    const bool two = mTequanList.size() >= 2;
    eng::Scale9Sprite* cards[2] = {nine("office_item_bg.png"), nine("office_item_bg.png")};
    cards[0]->setPosition(at(mTeQuanBg, 0.28f, 0.5f));
    cards[1]->setPosition(at(mTeQuanBg, 0.72f, 0.5f));
    cards[1]->setVisible(two);
    for (eng::Scale9Sprite* c : cards) mTeQuanBg->addChild(c);
    ZQTouchSprite* middle = press("office_arrow.png", this, zq_press_selector(OfficeLayer::getPreviouTeQuanCallBack));
    ZQTouchSprite* prev = press("office_arrow_btn.png", this, zq_press_selector(OfficeLayer::getPreviouTeQuanCallBack));
    ZQTouchSprite* next = press("office_arrow_btn.png", this, zq_press_selector(OfficeLayer::getNextTeQuanCallBack));
    if (middle) {
        middle->setName("middle");
        middle->setPosition(at(mTeQuanBg, 0.5f, 0.5f));
        middle->setVisible(two);
        mTeQuanBg->addChild(middle);
    }
    if (prev) {
        prev->setName("previous");
        prev->setFlippedX(true);
        prev->setPosition(at(mTeQuanBg, 0.05f, 0.5f));
        // The page that begins with grade 0 has nothing before it, so the back arrow is hidden
        // there.
        prev->setVisible(mTequanList[0].pageValue1 != 0);
        mTeQuanBg->addChild(prev);
    }
    if (next) {
        next->setName("next");
        next->setPosition(at(mTeQuanBg, 0.95f, 0.5f));
        // Only a full page offers the next one; a single entry is taken as the end of the ladder.
        next->setVisible(two);
        mTeQuanBg->addChild(next);
    }
    // Entries after the second are not drawn, as there are two cards.
    for (size_t i = 0; i < (two ? 2u : 1u); ++i) {
        const TeQuanInfoListCell& e = mTequanList[i];
        eng::Scale9Sprite* card = cards[i];
        eng::Sprite* emblem = frame("office_grade_bg.png");
        emblem->setPosition(at(card, 0.5f, 0.83f));
        card->addChild(emblem);
        eng::Sprite* badge = frame(gradePicture(e.pageValue1, e.pageValue2));
        badge->setPosition(at(card, 0.5f, 0.85f));
        card->addChild(badge);
        // Grade and half must both match, because steps of the same grade can differ in the half.
        if (e.pageValue1 == user()->getLevel() && e.pageValue2 == user()->getOfficeLevel()) {
            eng::Label* cur = label(zqText("office_fenglu_cur_office", kOfficeSection), 30, kCardTitle);
            cur->setName("current");
            cur->setPosition(card->getContentSize().width / 2, card->getContentSize().height - cur->getContentSize().height);
            card->addChild(cur);
        }
        eng::Sprite* headFrame = picture(officeFrameFile(e.pageValue1, e.pageValue2));
        headFrame->setPosition(at(card, 0.5f, 0.61f));
        card->addChild(headFrame);
        // The name field of the entry carries the markup shown on the card. The area is 10 higher
        // than the starting text, so a short text does not scroll.
        richArea(card, at(card, 0.5f, 0.25f), DS(366, 210), DS(366, 200), DP(12, 0), e.name, RichCard::Privilege);
    }
}

void OfficeLayer::vipCard(eng::Node* card, int level, const std::string& text) {
    // Marks the card of the player's own VIP grade; on other cards the line is left out.
    if (level == user()->getVipGrade()) {
        eng::Label* cur = label(zqText("office_fenglu_cur_grade", kOfficeSection), 30, kCardTitle);
        cur->setName("current");
        cur->setPosition(at(card, 0.5f, 0.93f));
        card->addChild(cur);
    }
    if (ZQTouchSprite* badge = press("CommonVipBg.png", nullptr, nullptr)) {
        badge->setTouchEnabled(false);
        badge->setPosition(at(card, 0.5f, 0.84f));
        card->addChild(badge);
        if (eng::Label* digits = eng::Label::createWithCharMap("res/Images/Common/CommonVipNum.png", 56, 64, '0')) {
            digits->setString(std::to_string(level));
            digits->setAnchorPoint(eng::Vec2(0, 0.5f));
            digits->setPosition(at(badge, 0.6f, 0.5f));
            digits->setScale(0.55f);
            badge->addChild(digits);
        }
    }
    eng::Sprite* t = frame("office_tequan_txt.png");
    t->setPosition(at(card, 0.5f, 0.7f));
    card->addChild(t);
    // The scroll area is 366 by 310 and the text starts out at 355 by 300; richArea then widens it
    // to the area.
    richArea(card, at(card, 0.5f, 0.36f), DS(366, 310), DS(355, 300), eng::Vec2(8, 0), text, RichCard::Vip);
}

void OfficeLayer::reflashVipView() {
    switchPage(kVipTab, 60, mVipBg);
    if (!mVipBg || !mRightBg) return;
    eng::Label* tip = label(zqText("office_vip_bottom_tip", kOfficeSection), 36, eng::Color3B(131, 98, 76));
    // Stands one text height below the 10 percent line: in a panel 791 high, a text of 40 is
    // centred at about 39.
    tip->setPosition(mRightBg->getContentSize().width / 2, mRightBg->getContentSize().height * 0.1f - tip->getContentSize().height);
    mRightBg->addChild(tip, 3);
    mVipNodes.push_back(tip);
    const size_t n = mVipDescList.size();
    // With no rows the page shows just the tip at the bottom.
    if (n == 0) return;
    // One row fills the left values only, and two rows the right ones as well.
    if (n <= 2) {
        mVipLevel1 = mVipDescList[0].level;
        mVipDesc1 = mVipDescList[0].desc;
    }
    if (n == 2) {
        mVipLevel2 = mVipDescList[1].level;
        mVipDesc2 = mVipDescList[1].desc;
    }
    eng::Scale9Sprite* left = nine("office_item_bg.png");
    left->setPosition(at(mVipBg, 0.28f, 0.5f));
    mVipBg->addChild(left);
    eng::Scale9Sprite* right = nine("office_item_bg.png");
    right->setPosition(at(mVipBg, 0.72f, 0.5f));
    right->setVisible(n != 1);
    mVipBg->addChild(right);
    // The right end is reached when only one row came or the right card shows the top grade; the
    // middle and next arrows are then hidden.
    const bool lastRight = n == 1 || mVipLevel2 == RewardRules::kTopVipGrade;
    if (ZQTouchSprite* middle = press("office_arrow.png", this, zq_press_selector(OfficeLayer::getPreviouVipCallBack))) {
        middle->setName("middle");
        middle->setPosition(at(mVipBg, 0.5f, 0.5f));
        middle->setVisible(!lastRight);
        mVipBg->addChild(middle);
    }
    if (ZQTouchSprite* prev = press("office_arrow_btn.png", this, zq_press_selector(OfficeLayer::getPreviouVipCallBack))) {
        prev->setName("previous");
        prev->setFlippedX(true);
        prev->setPosition(at(mVipBg, 0.05f, 0.5f));
        // Grade 1 on the left is the first page, so there is nothing to go back to.
        prev->setVisible(mVipLevel1 != 1);
        mVipBg->addChild(prev);
    }
    if (ZQTouchSprite* next = press("office_arrow_btn.png", this, zq_press_selector(OfficeLayer::getNextVipCallBack))) {
        next->setName("next");
        next->setPosition(at(mVipBg, 0.95f, 0.5f));
        next->setVisible(!lastRight);
        mVipBg->addChild(next);
    }
    vipCard(left, mVipLevel1, mVipDesc1);
    if (n != 1) vipCard(right, mVipLevel2, mVipDesc2);
}

// The arrows are not bounded here: the server answers every page it is asked for.
void OfficeLayer::getNextVipCallBack(eng::Ref*) { MsgCommonRequest::sendOwnRequestInfo(InfoCode::OfficeVipPage, mVipGrade += 2, 2); }
// The page start moves first and the new value is sent: at 5 a press asks for 3. It changes with
// the press and not with the reply. The only limit is that reflashVipView hides the arrow at the
// first page.
void OfficeLayer::getPreviouVipCallBack(eng::Ref*) { MsgCommonRequest::sendOwnRequestInfo(InfoCode::OfficeVipPage, mVipGrade -= 2, 2); }
// Steps by 2 because a page shows two cards, so neighbouring pages neither overlap nor leave a
// gap.
void OfficeLayer::getNextTeQuanCallBack(eng::Ref*) { MsgCommonRequest::sendOwnRequestInfo(InfoCode::PrivilegePage, mTequanGrade += 2, 2); }
void OfficeLayer::getPreviouTeQuanCallBack(eng::Ref*) { MsgCommonRequest::sendOwnRequestInfo(InfoCode::PrivilegePage, mTequanGrade -= 2, 2); }

// ---- entering, leaving, closing

void OfficeLayer::onEnter() {
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    // A missing key counts as true, so the tip shows on the first entry. The flag is cleared
    // before the tip is made, so it is not tried again later even if making it fails.
    if (defaults()->getBoolForKey("first_officeLayer_key", true)) {
        defaults()->setBoolForKey("first_officeLayer_key", false);
        if (OfficeInfoDialog* tip = OfficeInfoDialog::create()) {
            tip->setPosition(eng::Vec2::ZERO);
            // Put on the running scene and not on this window, so it has to close itself.
            addToRunning(tip, 1001);
        }
    }
}

void OfficeLayer::onExit() {
    // The next window therefore finds the list empty and asks for a fresh one, with the current
    // claim status.
    ZQDataManager::getInstance()->getOfficeListData().clear();
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    eng::LayerColor::onExit();
    // The frames go before the sweep below, as a cached frame keeps its texture in use.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kOfficeSheet);
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kGlowSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void askSignInIfPending() {
    if (!user()->getpNewFlag()) return;
    // The stored SignFlagCode is sent along only when continuousArrVector has entries.
    MsgCommonRequest::sendRequestInfoSigin(
        user()->getUserID(), InfoCode::SignInInfo, kGameId, 0,
        user()->continuousArrVector.empty() ? "" : defaults()->getStringForKey("SignFlagCode", ""));
}

void OfficeLayer::close(eng::Ref* sender) {
    // Only this way out asks for the sign-in data; the removal in itemCallBack for a top-up task
    // does not pass through here.
    askSignInIfPending();
    ZQFrameBase::close(sender);
}

// ---- the first-entry tip

bool OfficeInfoDialog::init() {
    // Black at an alpha of 128 out of 255, so the window beneath is dimmed to about half.
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 128))) return false;
    setName("OfficeInfoDialog");
    eng::Sprite* mode = picture("res/Images/Common/CommomMode.png");
    mode->setPosition(DP(207, 394));
    addChild(mode, 1000);
    // Kept as a member because onTouchEnded measures touches against this picture.
    pBg = picture("res/Images/Common/OfficeTipBg.png");
    pBg->setPosition(DP(879, 436));
    addChild(pBg, 1000);
    eng::Label* text = label(zqText("office_info", "OfficeLayer"), 36, eng::Color3B(120, 77, 54), DS(760, 360));
    // Anchored at its upper left corner, so the text runs down from the given point, which lies
    // slightly above the picture's top edge.
    text->setAnchorPoint(eng::Vec2(0, 1));
    text->setPosition(at(pBg, 0.13f, 1.06f));
    pBg->addChild(text, 1);
    return true;
}

void OfficeInfoDialog::onEnter() {
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    // Added at each entry and removed in onExit. The callbacks hold a bare this, so the listener
    // must not outlast the node.
    addSwallowingTouchListener(
        this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); },
        [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); });
}

void OfficeInfoDialog::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!pBg) return;
    const eng::Size s = pBg->getContentSize();
    // The rectangle starts at 0, 0 because the touches are converted to the picture's own space
    // first.
    const eng::Rect r(0, 0, s.width, s.height);
    // The tip closes only when the touch both began and ended outside the picture. A drag from
    // inside to outside, or the other way round, leaves it open.
    if (r.containsPoint(pBg->convertToNodeSpace(touch->getStartLocation())) ||
        r.containsPoint(pBg->convertToNodeSpace(touch->getLocation())))
        return;
    // removeFromParent may give up the last reference; this one keeps the object alive until the
    // method has returned.
    eng::RefPtr<OfficeInfoDialog> self(this);
    removeFromParent();
}

void OfficeInfoDialog::onExit() {
    // Counterpart of the listener added in onEnter: without it a second entry would add another
    // one beside the first.
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    eng::LayerColor::onExit();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}
