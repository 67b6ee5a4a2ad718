/*
 * Shows the sign-in window: a calendar in pages of five days, a row of milestones for consecutive
 * days, and buttons to sign in, make up a day, get VIP or start a game. A reply goes from
 * onDataReceiver through parseSignInResponce into members and two lists in UserData, and the view
 * is drawn from those; the first reply builds the window, later ones refresh it. Tapping the
 * sign-in button only sends a request. The state moves on in onSignSuccess and
 * onSignSupplySuccess, where showAwardFrame must run before markNextSigned, because the redraw
 * uses the figures it sets.
 */
#include "View/Reward/SignInLayer.h"
#include <cstdio>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/SuperRichText.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQShanderFactory.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Data/RewardRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Reward/RewardRead.h"
#include "BaseCore/UiBuild.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "renderer/TextureCache.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "Control/Data/ShopKinds.h"
#include "Control/Platform/UmengUtils.h"
#include "View/Lobby/BottomBarLayer.h"

using namespace UiBuild;

const char* const SignInLayer_list_plist = "res/Images/Lobby/SignInLayer.plist";

namespace {

constexpr const char* kSection = "SignInLayer";
const eng::Color3B kBrown(88, 17, 1);
const eng::Color3B kYellow(255, 225, 84);

const TextSection kTexts{kSection};


// The buttons made here share TouchSpriteBtnEvent, which tells them apart by tag, so the caller
// has to set one when adding the button. The callers also test for null and go on without that
// button.
ZQTouchSprite* button(const std::string& frameName, SignInLayer* target) {
    return ZQTouchSprite::createWithSpriteFrameName(frameName, target, zq_press_selector(SignInLayer::TouchSpriteBtnEvent));
}

// A sprite gets both the grey shader and the tint. Labels and ImageView widgets aren't sprites, so
// the cast gives null and they get the tint alone, 166 of 255 or about 65 percent brightness.
void grey(eng::Node* node) {
    if (eng::Sprite* s = dynamic_cast<eng::Sprite*>(node)) ZQShanderFactory::convSpriteGray(s);
    node->setColor(eng::Color3B(166, 166, 166));
}

}  // namespace

bool SignInLayer::init() {
    if (!ZQFrameBase::init()) return false;
    UmengUtils::event("lobby_Sign_Close");
    setName("SignInLayer");
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(SignInLayer_list_plist);
    return true;
}

// A reply that can't be read whole changes nothing: the members, the lists and an already open
// window stay as they were.
void SignInLayer::onDataReceiver(int) {
    SignInReply reply;
    if (RewardRead::signInInfo(reply)) showSignIn(reply);
}

// Parsing comes first because the builders take their values from the members and UserData, not
// from the reply. createView leaves the calendar list empty, so reflashListView has to follow in
// both cases.
void SignInLayer::showSignIn(const SignInReply& reply) {
    parseSignInResponce(reply);
    if (!m_built) {
        createView();
        m_built = true;
    } else {
        // A later reply to the open window stands for the whole of it, not the calendar alone.
        if (m_monthTitle) m_monthTitle->setString(kTexts.format("SignInLayer_month", monthNo));
        createSeriesSignView();
        // Days to make up that the server grants again are shown again.
        if (pLastCanSignAgainDay && buqianDaysLeft != 0) pLastCanSignAgainDay->setVisible(true);
        // This call hides the make-up label at 0 days but never shows it again, which is why the
        // label is made visible just before.
        createFuncBtn();
        modifyLabelBuqian();
    }
    reflashListView();
}

void SignInLayer::onEnter() {
    ZQFrameBase::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void SignInLayer::onExit() {
    ZQFrameBase::onExit();
    // The dialog's confirm button calls back into this layer, so the dialog is taken away together
    // with it.
    if (m_buqianDialog) {
        m_buqianDialog->removeFromParentAndCleanup(true);
        m_buqianDialog = nullptr;
    }
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(SignInLayer_list_plist);
}

bool SignInLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) { return ZQFrameBase::onTouchBegan(touch, event); }
void SignInLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) { ZQFrameBase::onTouchEnded(touch, event); }

void SignInLayer::close(eng::Ref* sender) {
    ZQFrameBase::close(sender);
    UmengUtils::event("lobby_Sign_Close");
}

// Takes over a reply. An empty list leaves the one in UserData in place, so signedCount is counted
// from whichever list stands afterwards, not from the reply: the states Signed, Signed, Today,
// Ahead give 2. The flag code is stored for the next sendSignInInfoRequest.
void SignInLayer::parseSignInResponce(const SignInReply& r) {
    signState = r.signState;
    monthNo = r.monthNo;
    continuousDays = r.continuousDays;
    buqianDaysLeft = r.buqianDaysLeft;
    buqianCost = r.buqianCost;
    buqianKind = r.buqianKind;
    eng::UserDefault::getInstance()->setStringForKey("SignFlagCode", r.flagCode);
    UserData* user = UserData::getInstance();
    if (r.hasMilestones) user->continuousArrVector = r.milestones;
    signedCount = 0;
    if (r.hasDays) user->signInDayVector = r.days;
    for (const SignInDayStruct& d : user->signInDayVector)
        if (d.state == RewardRules::SignDay::Signed) ++signedCount;
}

void SignInLayer::createView() {
    eng::Sprite* bg = getpBg();
    if (!bg) return;
    repicture(bg, "res/Images/Common/CommonNeBg.png");
    if (getpClose()) getpClose()->setPosition(DP(1820, 810));
    const eng::Size bs = bg->getContentSize();

    eng::Sprite* titleBar = frame("signinTilteBag.png");
    titleBar->setPosition(DP(957, 767));
    bg->addChild(titleBar, 2);
    m_monthTitle = label(kTexts.format("SignInLayer_month", monthNo), 60, kBrown);
    m_monthTitle->setPosition(titleBar->getContentSize().width * 0.5f, titleBar->getContentSize().height * 0.5f);
    titleBar->addChild(m_monthTitle, 100);

    const int vip = UserData::getInstance()->getVipGrade();
    if (ZQTouchSprite* b = button("Common2Button0.png", this)) {
        b->setPosition(DP(443, -66));
        // At the top grade the button is hidden. Below that, a grade of 0 or less gets the
        // open-VIP tag and text, and a higher one the upgrade pair; the tag decides which branch
        // TouchSpriteBtnEvent takes.
        b->setVisible(vip != RewardRules::kTopVipGrade);
        bg->addChild(b, 2, vip <= 0 ? kOpenVipTag : kUpgradeVipTag);
        putOnButton(b, label(kTexts.format(vip <= 0 ? "SignInLayer_openVip" : "SignInLayer_upgradeVip"), 60, kBrown));
    }
    if (ZQTouchSprite* b = button("Common2Button0.png", this)) {
        b->setPosition(DP(1553, -66));
        bg->addChild(b, 100, kPlayTag);
        putOnButton(b, label(zqText("sheng_game", "ButtonTxt"), 60, eng::Color3B(80, 17, 1)), 101);
    }
    if (ZQTouchSprite* b = button("Common2Help.png", this)) {
        b->setPosition(DP(1613, 665));
        bg->addChild(b, 2, kHelpTag);
    }
    if ((m_summary = SuperRichText::create(DS(665, 40)))) {
        m_summary->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_summary->setIgnoreAnchorPointForPosition(false);
        m_summary->setPosition(eng::Vec2(bs.width * 0.5f, D(660)));
        bg->addChild(m_summary, 2);
    }
    createSeriesSignView();
    if (!pListView) {
        pListView = eng::ui::ListView::create();
        pListView->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
        pListView->setTouchEnabled(true);
        pListView->setBounceEnabled(true);
        pListView->setContentSize(DS(1594, 241));
        pListView->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        pListView->setScrollBarEnabled(false);
        pListView->setPosition(eng::Vec2(bs.width * 0.5f, D(232)));
        bg->addChild(pListView, 2);
    }
    // Created empty. modifyLabelBuqian writes the text and createFuncBtn hides the label at 0
    // days, and both skip a null label, so it must be made before those two calls.
    pLastCanSignAgainDay = eng::Label::createWithTTF("", kFont, D(36));
    if (pLastCanSignAgainDay) {
        pLastCanSignAgainDay->setTextColor(eng::Color4B(250, 211, 57, 255));
        pLastCanSignAgainDay->setAnchorPoint(eng::Vec2(0, 0.5f));
        pLastCanSignAgainDay->setPosition(DP(1165, -65));
        bg->addChild(pLastCanSignAgainDay, 3);
    }
    createFuncBtn();
    modifyLabelBuqian();
}

// Replaces the action button. Signable gives the sign-in button, Signed with days left to make up
// gives the make-up button with its price, Signed with none left gives a grey picture, and another
// state gives nothing. The old form is removed first, whichever it was, or two would lie at the
// same position. signState and the buqian members must be up to date before the call.
void SignInLayer::createFuncBtn() {
    eng::Sprite* bg = getpBg();
    if (!bg) return;
    RewardRead::dropChild(bg, kFuncSignTag);
    RewardRead::dropChild(bg, kFuncMakeUpTag);
    if (eng::Node* done = bg->getChildByName("signedButton")) done->removeFromParentAndCleanup(true);
    if (buqianDaysLeft == 0 && pLastCanSignAgainDay) pLastCanSignAgainDay->setVisible(false);
    if (signState == RewardRules::SignState::Signable) {
        if (ZQTouchSprite* b = button("Common2Button0.png", this)) {
            b->setPosition(DP(963, -65));
            bg->addChild(b, 2, kFuncSignTag);
            putOnButton(b, label(kTexts.format("SignInLayer_GetDone"), 60, kBrown));
        }
    } else if (signState == RewardRules::SignState::Signed && buqianDaysLeft > 0) {
        if (ZQTouchSprite* b = button("Common2Button0.png", this)) {
            b->setPosition(DP(963, -65));
            bg->addChild(b, 2, kFuncMakeUpTag);
            const eng::Size s = b->getContentSize();
            if (SuperRichText* rich = SuperRichText::create(s)) {
                rich->setPosition(eng::Vec2(10, -0.25f * s.height));
                const char* icon = buqianKind == RewardRules::MakeUpKind::Diamonds      ? "CommonDiamondSmall.png"
                                   : buqianKind == RewardRules::MakeUpKind::MakeUpCards ? "CommPropResign.png"
                                                                                         : nullptr;
                if (icon) {
                    char markup[512];
                    std::snprintf(markup, sizeof markup,
                                  "[font color='581101' size='45' face='res/Fonts/FounderSemiBold.ttf']补签1天 (%d[/font]"
                                  "[img opacity='255' src='%s' /][font color='581101' size='45' "
                                  "face='res/Fonts/FounderSemiBold.ttf' align='center'])[/font]",
                                  buqianCost, icon);
                    rich->renderHtml(markup);
                }
                b->addChild(rich, 100);
            }
        }
    } else if (signState == RewardRules::SignState::Signed) {
        // A plain sprite and not a touch button, so tapping it sends nothing. It carries a name
        // instead of a tag, and the removal at the top of this method finds it by that name.
        eng::Sprite* done = frame("Common2Button0.png");
        done->setName("signedButton");
        done->setPosition(DP(963, -65));
        ZQShanderFactory::convSpriteGray(done);
        bg->addChild(done, 2);
        putOnButton(done, label(kTexts.format("SignInLayer_HadSignin"), 60, eng::Color3B(54, 48, 48)));
    }
}

// Returns the number of pages, rounded up: 30 days give 34 / 5 = 6, 31 days give 35 / 5 = 7, and
// an empty list gives 0. It also refreshes dayCount, the limit createCell works with, so it must
// run before the pages are built.
int SignInLayer::calcCellCount() {
    dayCount = int(UserData::getInstance()->signInDayVector.size());
    return (dayCount + 4) / 5;
}

// Maps a day index to a scroll position in steps of a sixth, which fits seven pages. Index 12 is
// on page 2 and gives 33.3; index 30 is on page 6 and gives 100, as does a higher one. A negative
// index gives the start.
float SignInLayer::focusPercent(int index) {
    static const float kPages[] = {0.f, 16.666668f, 33.333336f, 50.f, 66.66667f, 83.33333f, 100.f};
    if (index < 0) return 0.f;
    const int page = index / 5;
    return page >= 6 ? 100.f : kPages[page];
}

// Builds one page of at most five days, starting at cellCursor where the previous page stopped.
// The caller resets the cursor before the first page. The last page holds what remains, such as a
// single cell when there are 31 days.
eng::ui::Layout* SignInLayer::createCell() {
    eng::ui::Layout* page = eng::ui::Layout::create();
    page->setTouchEnabled(true);
    page->setContentSize(DS(1378, 176 + 27));
    const float gap = (D(1378) - 5 * D(241)) / 6;
    for (int k = 0; cellCursor < dayCount && k < 5; ++k) {
        eng::ui::Widget* cell = createCellItem(cellCursor);
        cell->setPosition(eng::Vec2(D(251) * 0.5f + gap + k * (gap + D(241)), page->getContentSize().height * 0.5f));
        // The tag is the day's index in signInDayVector; isItemClick reads it back to find the
        // item.
        page->addChild(cell, 1000, cellCursor);
        ++cellCursor;
    }
    return page;
}

// Builds one day's cell. The index isn't checked here and must lie inside signInDayVector, which
// createCell ensures through dayCount. A cell can also set focusIndex, so building the pages
// decides where reflashListView scrolls to.
eng::ui::Widget* SignInLayer::createCellItem(int index) {
    const SignInDayStruct day = UserData::getInstance()->signInDayVector[size_t(index)];
    eng::ui::ImageView* cell = eng::ui::ImageView::create("signinlayer_daybg.png", eng::ui::Widget::TextureResType::PLIST);
    cell->setTouchEnabled(true);
    const eng::Size cs = cell->getContentSize();
    eng::Label* title = label(kTexts.format("SignInLayer_day", index + 1), 24, eng::Color3B(255, 255, 255));
    title->setPosition(DP(197, 215));
    cell->addChild(title, 1000);
    eng::Sprite* reward = picture(FactoryTools::getItemPicturePath(day.picture));
    reward->setPosition(cs.width * 0.5f, cs.height * 0.65f);
    reward->setScale(0.62f);
    cell->addChild(reward);
    char count[32];
    std::snprintf(count, sizeof count, " X%d", day.count < 2 ? 1 : day.count);
    eng::Label* name = label(day.name + count, 32, kBrown);
    name->setPosition(cs.width * 0.5f, cs.height * 0.2f);
    cell->addChild(name, 1000);
    eng::ui::ImageView* mark = eng::ui::ImageView::create();
    cell->addChild(mark);
    const size_t last = UserData::getInstance()->signInDayVector.size() - 1;
    auto topCentre = [&](const char* frameName) {
        mark->loadTexture(frameName, eng::ui::Widget::TextureResType::PLIST);
        mark->setPosition(eng::Vec2(cs.width * 0.5f, cs.height - mark->getContentSize().height * 0.5f));
    };
    if (day.state == RewardRules::SignDay::Signed) {
        grey(cell);
        grey(reward);
        grey(title);
        mark->loadTexture("signinlayer_getted.png", eng::ui::Widget::TextureResType::PLIST);
        mark->setPosition(eng::Vec2(cs.width * 0.5f, cs.height * 0.65f));
    } else if (day.state == RewardRules::SignDay::Today) {
        topCentre("signinlayer_coreblue.png");
        focusIndex = index;
        eng::Sprite* today = frame("signinlayer_today.png");
        today->setPosition(DP(221, 35));
        cell->addChild(today, 1001);
    } else if (day.state == RewardRules::SignDay::Ahead) {
        // With the signed days at the front of the list, index signedCount is the first unsigned
        // one: after 3 signed days it is index 3, shown as day 4. If that day is in state Today,
        // the branch above has already taken it. The last day is left out here and can still get
        // the double-award mark below.
        if (index == signedCount && size_t(index) != last) {
            topCentre("signinlayer_coretommrow.png");
            focusIndex = index;
        } else if (day.doubleFlag == 1) {
            mark->loadTexture("signinlayer_coreyellow.png", eng::ui::Widget::TextureResType::PLIST);
            const eng::Size ms = mark->getContentSize();
            mark->setPosition(eng::Vec2(0.52f * ms.width, cs.height - 0.78f * ms.height));
            eng::Label* twice = label(kTexts.format("SignInLayer_awardDouble", day.doubleValue), 30, eng::Color3B(255, 255, 255));
            twice->setPosition(DP(75, 21));
            mark->addChild(twice, 1000);
        }
    }
    cell->addTouchEventListener([this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
        isItemClick(sender, int(type));
    });
    return cell;
}

void SignInLayer::isItemClick(eng::Ref* sender, int touchEvent) {
    eng::Node* cell = dynamic_cast<eng::Node*>(sender);
    if (!cell) return;
    using T = eng::ui::Widget::TouchEventType;
    if (touchEvent == int(T::BEGAN)) cell->setScale(0.98f);
    if (touchEvent == int(T::CANCELED)) cell->setScale(1.0f);
    if (touchEvent != int(T::ENDED)) return;
    cell->setScale(1.0f);
    const std::vector<SignInDayStruct>& days = UserData::getInstance()->signInDayVector;
    const int index = cell->getTag();
    // The tag is checked against the present list, because a later reply may have put a shorter
    // one in its place since the cell was built.
    if (index < 0 || size_t(index) >= days.size()) return;
    RewardRead::sendItemClick(days[size_t(index)].itemId, days[size_t(index)].picture, false);
}

// Rebuilds the pages from UserData, in an order that matters. cellCursor goes back to 0, or
// createCell would find no days left; calcCellCount sets dayCount; building the cells may set
// focusIndex; and only then is the scroll position worked out. When no cell claims the focus,
// focusIndex keeps its earlier value.
void SignInLayer::reflashListView() {
    if (!pListView) return;
    pListView->removeAllItems();
    cellCursor = 0;
    const int pages = calcCellCount();
    for (int i = 0; i < pages; ++i) pListView->pushBackCustomItem(createCell());
    pListView->refreshView();
    pListView->scrollToPercentHorizontal(focusPercent(focusIndex), 0.01f, false);
    renderSummary();
}

void SignInLayer::renderSummary() {
    if (!m_summary) return;
    m_summary->renderHtml(
        ZQXMLManager::getInstance()->formatZQString("sale_info_more", "RichText", signedCount, continuousDays).c_str());
}

void SignInLayer::reflashSeriesSignItemView() { createSeriesSignView(); }

// Rebuilds the milestone row with at most five nodes. The limit matches the removal loop, which
// clears just the five tags from kMilestoneTag on; a sixth node would survive the next rebuild.
void SignInLayer::createSeriesSignView() {
    renderSummary();
    eng::Sprite* bg = getpBg();
    if (!bg) return;
    for (int i = 0; i < 5; ++i) RewardRead::dropChild(bg, kMilestoneTag + i);
    const std::vector<SignInContinuousStruct>& list = UserData::getInstance()->continuousArrVector;
    const size_t n = std::min<size_t>(list.size(), 5);
    for (size_t i = 0; i < n; ++i) {
        const SignInContinuousStruct& c = list[i];
        eng::ui::ImageView* node = eng::ui::ImageView::create("signinlayer_notget.png", eng::ui::Widget::TextureResType::PLIST);
        node->setTouchEnabled(true);
        node->addTouchEventListener([this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
            isLXItemClick(sender, int(type));
        });
        const eng::Size ns = node->getContentSize();
        node->setPosition(eng::Vec2(D(450) + float(i) * (D(83) + ns.width), D(510)));
        bg->addChild(node, 2, kMilestoneTag + int(i));
        eng::Sprite* link = frame("signinlayer_line2.png");
        link->setPosition(-0.48f * link->getContentSize().width, ns.height * 0.5f);
        link->setVisible(i != 0);
        node->addChild(link, 1);
        eng::ui::Button* bag =
            eng::ui::Button::create("signinlayer_bag" + std::to_string(i + 1) + ".png", "", "", eng::ui::Widget::TextureResType::PLIST);
        bag->setPosition(eng::Vec2(ns.width * 0.5f, ns.height * 0.5f));
        node->addChild(bag, 1);
        eng::Sprite* claimed = frame("signinlayer_getted.png");
        claimed->setPosition(ns.width * 0.5f, ns.height * 0.5f);
        claimed->setVisible(false);
        node->addChild(claimed, 2);
        eng::Sprite* current = frame("signinlayer_today.png");
        current->setPosition(DP(161, 20));
        current->setVisible(false);
        node->addChild(current, 2);
        eng::Label* caption = label(c.caption, 30, eng::Color3B(250, 211, 57));
        caption->setPosition(DP(88, -22));
        node->addChild(caption);
        // A milestone counts as reached by its own state or by the local run of days, so it can
        // light up after a sign-in without a new list. With continuousDays at 7, milestones at 3
        // and 7 days are lit, and one at 15 only if its state is Signed.
        if (c.state == RewardRules::SignDay::Signed || continuousDays >= c.requiredDays) {
            node->loadTexture("signinlayer_getit.png", eng::ui::Widget::TextureResType::PLIST);
            bag->setBright(false);
            claimed->setVisible(true);
            link->setSpriteFrame("signinlayer_line1.png");
        } else if (c.state == RewardRules::SignDay::Today) {
            current->setVisible(true);
        }
    }
}

void SignInLayer::modifyLabelBuqian() {
    if (pLastCanSignAgainDay) pLastCanSignAgainDay->setString(kTexts.format("SignInLayer_canSignInDayNum", buqianDaysLeft));
}

void SignInLayer::TouchSpriteBtnEvent(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
        case kOpenVipTag:
            UmengUtils::event("lobby_Sign_Open_VIP");
            openVipChargeView();
            break;
        case kUpgradeVipTag: openVipChargeView(); break;
        case kHelpTag:
            UmengUtils::event("lobby_Sign_button");
            showHelpView();
            break;
        case kFuncSignTag:
            UmengUtils::event("lobby_sign_Receive");
            MsgCommonRequest::sendOwnRequestInfo(InfoCode::SignInToday, kGameId);
            break;
        case kFuncMakeUpTag: {
            const long long diamonds = StringTool::readBalance(UserData::getInstance()->getGameDiamond());
            // With 50 diamonds and a cost of 60 the difference is -10, so the quick-charge menu is
            // requested and no dialog opens. An exact match goes on to the dialog.
            if (diamonds - buqianCost < 0) {
                MsgChargeRequest::requestFasterChargeMenu(ChargeMenuKind::QuickCharge, Currency::Diamonds, QuickChargeFrom::SignIn, QuickChargeGroup::Purchase, buqianCost);
                return;
            }
            UmengUtils::event("lobby_Sign_Retroactive");
            CommDialog* dialog = CommDialog::createTwoBtn(zqText("cancel", "ButtonTxt"), zqText("sure", "ButtonTxt"), this,
                                                          nullptr, zq_press_selector(SignInLayer::onBuQianDialogSure));
            if (!dialog) return;
            m_buqianDialog = dialog;
            if (eng::Sprite* dbg = dialog->getpBg()) {
                eng::Label* title = label(kTexts.format("SignInLayer_diamBuytitle"), 60, eng::Color3B(92, 48, 0));
                title->setPosition(DP(632, 659));
                dbg->addChild(title, 1001);
                if (SuperRichText* rich = SuperRichText::create(DS(900, 50))) {
                    rich->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                    rich->setIgnoreAnchorPointForPosition(false);
                    rich->setPosition(DP(557, 400));
                    // These icon names go into the sale_info_dialog text without an extension,
                    // unlike the ones in createFuncBtn, which end in .png.
                    const char* icon = buqianKind == RewardRules::MakeUpKind::Diamonds      ? "CommonDiamondSmall"
                                       : buqianKind == RewardRules::MakeUpKind::MakeUpCards ? "CommPropResign"
                                                                                             : nullptr;
                    if (icon)
                        rich->renderHtml(ZQXMLManager::getInstance()
                                             ->formatZQString("sale_info_dialog", "RichText", std::string(icon), buqianCost)
                                             .c_str());
                    dbg->addChild(rich, 1001);
                }
            }
            dialog->ShowFrame();
            break;
        }
        case kPlayTag:
            MsgCommonRequest::sendHallReq(HallKind::QuickStart, eng::UserDefault::getInstance()->getIntegerForKey("last_gameZID_key", 0));
            break;
        default: break;
    }
}

// Sends the make-up request and removes the dialog; the calendar changes only once
// onSignSupplySuccess is called. The pointer is cleared because onExit would otherwise use a
// dialog that is already gone.
void SignInLayer::onBuQianDialogSure(eng::Ref*) {
    MsgCommonRequest::sendOwnRequestInfo(InfoCode::SignInMakeUp, kGameId);
    if (m_buqianDialog) m_buqianDialog->removeFromParentAndCleanup(true);
    m_buqianDialog = nullptr;
}

void SignInLayer::openVipChargeView() {
    MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::Centre, ChargeMenu::Diamonds);
    // This may destroy the layer, so no member may be touched afterwards; the switch cases that
    // call this method leave at once.
    removeFromParentAndCleanup(true);
}

void SignInLayer::showHelpView() {
    CommDialog* dialog = CommDialog::createOneBtn(kTexts.format("SignInLayer_knowNow"), nullptr, nullptr, false);
    if (!dialog) return;
    if (eng::Sprite* bg = dialog->getpBg()) {
        const eng::Size bs = bg->getContentSize();
        eng::Label* title = label(kTexts.format("SignInLayer_awardTitle"), 60, eng::Color3B(92, 48, 0));
        title->setPosition(bs.width * 0.5f, bs.height * 0.93f);
        bg->addChild(title, 100);
        eng::Label* body = label(kTexts.format("SignInLayer_awardDerail"), 36, kYellow, eng::Size(bs.width * 0.9f, bs.height * 0.5f));
        body->setPosition(bs.width * 0.5f, bs.height * 0.55f);
        bg->addChild(body, 102);
    }
    dialog->ShowFrame();
}

// Marks the day at index signedCount, which is the first unsigned one while the signed days stand
// at the front: with 4 signed, index 4 becomes Signed and the count 5. The count is raised before
// reflashListView because the summary and the next-day mark use it. createFuncBtn comes last and
// reads the new signState.
void SignInLayer::markNextSigned() {
    signState = RewardRules::SignState::Signed;
    std::vector<SignInDayStruct>& days = UserData::getInstance()->signInDayVector;
    if (signedCount >= 0 && size_t(signedCount) < days.size()) days[size_t(signedCount)].state = RewardRules::SignDay::Signed;
    ++signedCount;
    reflashListView();
    createFuncBtn();
}

// After the redraw the lobby is told through its main view. When the running scene has no such
// view under the tag, that step is skipped.
void SignInLayer::onSignSuccess(UserResultInfoStruct& record) {
    showAwardFrame(record, true);
    markNextSigned();
    if (eng::Scene* scene = runningScene())
        if (MainViewLayer* view = dynamic_cast<MainViewLayer*>(scene->getChildByTag(LobbyTag::MainView)))
            view->sendHotEventCustom(BottomBarLayer::kSignInHot);
}

// Passes false so that a made-up day doesn't lengthen the run of days by itself; the run changes
// only if the record brings a new figure.
void SignInLayer::onSignSupplySuccess(UserResultInfoStruct& record) {
    showAwardFrame(record, false);
    markNextSigned();
    ZQToast::makeText(kTexts.format("SignInLayer_buQianSuss"), 5.0f);
}

// Takes the new figures from the record and shows the award. ParamText2 is a comma list of make-up
// kind, cost, consecutive days and total days: "1,20,5,12" sets buqianKind to 1, buqianCost to 20
// and continuousDays to 5, and puts 12 in the title as the total. The figures are applied before
// dialog is tested, so the window is updated even when no dialog could be made.
void SignInLayer::showAwardFrame(UserResultInfoStruct& record, bool afterSignIn) {
    CommDialog* dialog = CommDialog::createOneBtn(kTexts.format("SignInLayer_knowNow"), nullptr, nullptr, false);
    std::vector<std::string> f;
    if (!record.ParamText2.empty()) {
        f = StringTool::splitByArr(record.ParamText2, ",");
        buqianKind = RewardRules::intFieldOr(f, 0);
    }
    const std::string continuous = RewardRules::fieldOr(f, 2), cumulative = RewardRules::fieldOr(f, 3);
    buqianDaysLeft = record.Param;
    buqianCost = RewardRules::intFieldOr(f, 1);
    const int c = StringTool::stringToint(continuous), total = StringTool::stringToint(cumulative);
    // A run of days named in the record replaces the local one, and the milestones are redrawn
    // with it. Without one, a normal sign-in counts one day on.
    if (c > 0) {
        continuousDays = c;
        reflashSeriesSignItemView();
    } else if (afterSignIn) {
        ++continuousDays;
    }
    modifyLabelBuqian();
    if (!dialog) return;
    addChild(dialog, 1000, kAwardFrameTag);
    eng::Sprite* bg = dialog->getpBg();
    if (!bg) return;
    const eng::Size bs = bg->getContentSize();
    std::string title;
    if (c > 0 && total > 0)
        title = kTexts.format("SignInLayer_titleLjqd2", continuous, cumulative);
    else if (c > 0)
        title = kTexts.format("SignInLayer_titleLx", continuous);
    else if (total > 0)
        title = kTexts.format("SignInLayer_titleLjqd", cumulative);
    eng::Label* t = label(title, 60, eng::Color3B(92, 48, 0));
    t->setPosition(bs.width * 0.5f, bs.height * 0.93f);
    bg->addChild(t, 100);
    eng::Label* desc = label(kTexts.format("SignInLayer_LxDes"), 60, kYellow);
    desc->setPosition(bs.width * 0.5f, bs.height * 0.75f);
    bg->addChild(desc, 100);
    // ParamText3 holds the items, parted by commas, with the fields name, count, picture and id
    // parted by colons. "Rose:3:12:7" gives the caption "Rose X3", the picture 12 and the item id
    // 7.
    const std::vector<std::string> pieces = StringTool::splitByArr(record.ParamText3, ",");
    const size_t n = pieces.size();
    for (size_t k = 0; k < n; ++k) {
        const std::vector<std::string> item = StringTool::splitByArr(pieces[k], ":");
        if (item.empty()) break;
        eng::ui::ImageView* holder = eng::ui::ImageView::create("res/Images/Common/CommomMagicBg.png");
        holder->setTouchEnabled(true);
        holder->addTouchEventListener([this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
            isImageViewClick(sender, int(type));
        });
        // The items divide the width evenly: three of them stand at 1/4, 1/2 and 3/4. n is taken
        // before the loop, so stopping at an empty piece leaves the places after it free.
        holder->setPosition(eng::Vec2(float(k + 1) / float(n + 1) * bs.width, 0.51f * bs.height));
        bg->addChild(holder, 100);
        const eng::Size hs = holder->getContentSize();
        const int itemId = RewardRules::intFieldOr(item, 3);
        if (eng::ui::ImageView* pic = FactoryTools::getItemImageView(RewardRules::fieldOr(item, 2), itemId)) {
            pic->setPosition(eng::Vec2(hs.width * 0.5f, hs.height * 0.5f));
            holder->addChild(pic, 1);
        }
        char count[32];
        std::snprintf(count, sizeof count, " X%d", RewardRules::intFieldOr(item, 1));
        eng::Label* l = label(RewardRules::fieldOr(item, 0) + count, 40, kYellow);
        l->setPosition(holder->getPosition().x,
                       holder->getPosition().y - hs.height * 0.5f - 0.6f * l->getContentSize().height);
        bg->addChild(l, 100);
    }
}
