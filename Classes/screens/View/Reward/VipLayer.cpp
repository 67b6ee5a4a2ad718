/*
 * Shows the player's VIP standing in a header and one level's description and awards in a panel
 * below, with arrows to page between levels. On init it asks the server for both parts and builds
 * a frame without their data; refreshTopView and refreshBottomView then fill it from the values
 * passed to them. The paged level lives in m_pageLevel, which the arrow buttons change before they
 * send the next request and which refreshBottomView reads when it draws. All the buttons share one
 * handler that tells them apart by node tag.
 */
#include "View/Reward/VipLayer.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/HelpDialog.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/SuperRichText.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQShanderFactory.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Data/RewardRules.h"
#include "Control/Data/ShopKinds.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgCommonRequest.h"
#include "View/Reward/RewardRead.h"
#include "BaseCore/UiBuild.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "Control/Data/VipState.h"

using namespace UiBuild;

namespace {

// The VIP status under which the header wears its ice mark.
constexpr int kVipActive = 1;

// init loads the sheet and onExit drops it under this same path, so the sprites taken from it by
// name must be built between the two.
constexpr const char* kSheet = "res/Images/Lobby/VipLayer.plist";

const TextSection kTexts{"VipLayer"};

// Never returns null: with an empty name or a frame that cannot be found it gives an empty sprite,
// so callers position it and add children without a check.
eng::Sprite* badge(int grade) {
    const std::string name = UserData::getVipIconName(grade);
    eng::Sprite* s = name.empty() ? nullptr : eng::Sprite::createWithSpriteFrameName(name);
    return s ? s : eng::Sprite::create();
}

}  // namespace

// Lifts a small but non-zero share so that it shows on the bar: a result of 3 from percentOf
// becomes 6, while 0 and anything from 6 up pass unchanged. Keeping 0 as it is matters, because
// refreshTopView hides the bar on exactly 0.
int VipLayer::shownPercent(long long current, long long target, bool top) {
    const int p = RewardRules::percentOf(current, target, top);
    return p >= 1 && p <= 5 ? 6 : p;
}

bool VipLayer::init() {
    if (!ZQFrameBase::init()) return false;
    const int grade = UserData::getInstance()->getVipGrade();
    MsgCommonRequest::sendOwnRequestInfo(InfoCode::VipOpen, kGameId);
    // Pages start at 1, so a player of grade 0 opens on the first level and any other player on
    // their own grade.
    m_pageLevel = grade == 0 ? 1 : grade;
    MsgCommonRequest::sendOwnRequestInfo(InfoCode::VipLevel, m_pageLevel);
    // The frames have to be in the cache before createView runs, since it builds its sprites by
    // frame name.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    createView();
    return true;
}

void VipLayer::createView() {
    m_mBg = getpBg();
    // Without a background nothing is built, which is why the refresh methods test the nodes they
    // use before drawing.
    if (!m_mBg) return;
    repicture(m_mBg, "res/Images/Common/CommonNeBg.png");
    if (getpClose()) getpClose()->setPosition(DP(1821, 808));
    eng::Sprite* plate = frame("vip_title_bg.png");
    plate->setPosition(DP(936, 850));
    m_mBg->addChild(plate);
    eng::Sprite* title = frame("vip_title.png");
    title->setPosition(DP(299, 84));
    plate->addChild(title);
    eng::Sprite* bottom = frame("vip_bottom_bg.png");
    bottom->setPosition(DP(956, 264));
    m_mBg->addChild(bottom);
    m_Bottom_bg = bottom;
    eng::Sprite* namePlate = frame("vip_level_name.png");
    namePlate->setPosition(DP(123, 346));
    bottom->addChild(namePlate);
    // The 1 is only a starting text; refreshBottomView writes the level of the current page over
    // it.
    m_Txt_level_name = label(kTexts.format("vip_txt_level_name", 1), 36, eng::Color3B(255, 231, 72));
    m_Txt_level_name->setPosition(namePlate->getContentSize().width * 0.5f, namePlate->getContentSize().height * 0.5f);
    namePlate->addChild(m_Txt_level_name);
    eng::Label* caption = label(kTexts.format("vip_txt_award"), 48, eng::Color3B(252, 224, 64));
    caption->setPosition(DP(1259, 346));
    bottom->addChild(caption);
    m_mScrollView = eng::ui::ScrollView::create();
    m_mScrollView->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    m_mScrollView->setBounceEnabled(true);
    m_mScrollView->setContentSize(DS(844, 272));
    m_mScrollView->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_mScrollView->setPosition(DP(439, 139));
    bottom->addChild(m_mScrollView);
    m_pAwardListView = eng::ui::ListView::create();
    m_pAwardListView->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    m_pAwardListView->setTouchEnabled(true);
    m_pAwardListView->setBounceEnabled(true);
    m_pAwardListView->setItemsMargin(D(15));
    m_pAwardListView->setContentSize(DS(720, 272));
    m_pAwardListView->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pAwardListView->setPosition(DP(1283, 139));
    m_pAwardListView->addEventListener([this](eng::Ref* sender, eng::ui::ListView::EventType type) {
        listItemClick(sender, int(type));
    });
    bottom->addChild(m_pAwardListView);
    m_Btn_left_arrow = ZQTouchSprite::createWithSpriteFrameName("vip_arrow.png", this, zq_press_selector(VipLayer::onTouchSpritePree));
    if (m_Btn_left_arrow) {
        m_Btn_left_arrow->setFlippedX(true);
        m_Btn_left_arrow->setPosition(DP(72, 404));
        // Matches the page chosen in init: grades 0 and 1 both open on page 1, which has no page
        // before it. The right arrow gets no such test here, because the highest level first
        // arrives with refreshBottomView.
        m_Btn_left_arrow->setVisible(UserData::getInstance()->getVipGrade() > 1);
        m_mBg->addChild(m_Btn_left_arrow, 1, kPreviousPageButton);
    }
    m_Btn_right_arrow = ZQTouchSprite::createWithSpriteFrameName("vip_arrow.png", this, zq_press_selector(VipLayer::onTouchSpritePree));
    if (m_Btn_right_arrow) {
        m_Btn_right_arrow->setPosition(DP(1848, 404));
        m_mBg->addChild(m_Btn_right_arrow, 1, kNextPageButton);
    }
}

void VipLayer::onEnter() {
    // The plain node entry: opening this window leaves the event dispatcher as it is.
    eng::LayerColor::onEnter();
    // Drops the cached textures that nothing uses any longer; a texture still held by a sprite or
    // a sprite frame stays.
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void VipLayer::onExit() {
    ZQFrameBase::onExit();
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
}

// Returning true claims the touch for this layer, and its end is then deliberately without effect
// here.
bool VipLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
void VipLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

// Rebuilds the whole header on each call. The value 1 for top marks the highest grade, where the
// tip changes and the next badge is left out. Below it, current 300, target 500 and grade 2 give a
// tip with 200 still to go and grade 3 as the goal.
void VipLayer::refreshTopView(int current, int target, int top, std::string text) {
    if (!m_mBg) return;
    // A later header replaces the one drawn before.
    RewardRead::dropChild(m_mBg, kHeaderTag);
    // The text line hangs on the background rather than on the header, so dropping the header does
    // not remove it and it has to go by name.
    m_mBg->removeChildByName("vipHeaderLine");
    UserData* user = UserData::getInstance();
    const int grade = user->getVipGrade();
    const bool atTop = top == 1;
    eng::Sprite* header = frame("vip_pro_bg.png");
    header->setPosition(DP(980, 612));
    m_mBg->addChild(header, 1, kHeaderTag);
    eng::Sprite* badgePlate = frame("vip_icon_bg.png");
    badgePlate->setPosition(DP(265, 101));
    header->addChild(badgePlate);
    eng::Sprite* own = badge(grade);
    own->setPosition(DP(89, 101));
    if (grade == 0) ZQShanderFactory::convSpriteGray(own);
    badgePlate->addChild(own);
    // The size of the player's own badge also places the number on the next badge, so both numbers
    // sit at the same offset.
    const eng::Size bs = own->getContentSize();
    eng::Label* g = label(std::to_string(grade), 34, eng::Color3B(255, 255, 255));
    g->setPosition(bs.width * 0.7f, bs.height * 0.18f);
    own->addChild(g);
    eng::Label* tip = label(atTop ? kTexts.format("vip_txt_tip_max") : kTexts.format("vip_txt_tip", target - current, grade + 1), 30,
                            eng::Color3B(235, 249, 82));
    tip->setAnchorPoint(eng::Vec2(0, 0.5f));
    tip->setPosition(DP(492, 132));
    tip->setName("tip");
    header->addChild(tip);
    if (!atTop) {
        eng::Sprite* next = badge(grade + 1);
        next->setAnchorPoint(eng::Vec2(0, 0.5f));
        next->setPosition(DP(1121, 117));
        next->setName("nextBadge");
        header->addChild(next);
        eng::Label* n = label(std::to_string(grade + 1), 34, eng::Color3B(255, 255, 255));
        n->setPosition(bs.width * 0.7f, bs.height * 0.18f);
        next->addChild(n);
    }
    eng::Scale9Sprite* track = eng::Scale9Sprite::createWithSpriteFrameName("vip_seek_bg.png");
    if (!track) track = eng::Scale9Sprite::create();
    track->setContentSize(DS(700, 48));
    track->setPosition(DP(703, 91));
    header->addChild(track);
    // The slider serves as a progress bar: it gets a fill texture but no track or thumb, and the
    // separate track sprite of the same size lies behind it.
    eng::ui::Slider* slider = eng::ui::Slider::create();
    slider->setScale9Enabled(true);
    slider->setCapInsets(eng::Rect(0, 0, 0, 0));
    slider->loadProgressBarTexture(user->getVipStatus() != VipState::Active ? "vip_seek_pro2.png" : "vip_seek_pro.png",
                                   eng::ui::Widget::TextureResType::PLIST);
    slider->setContentSize(DS(700, 48));
    slider->setPosition(DP(703, 91));
    slider->setName("progress");
    const int percent = shownPercent(current, target, atTop);
    slider->setPercent(percent);
    header->addChild(slider);
    // This format string comes from the UserInfoLayer section, not from the VipLayer section that
    // kTexts reads.
    eng::Label* amount = eng::Label::createWithBMFont(
        "res/Fonts/myVipNum.fnt", ZQXMLManager::getInstance()->formatZQString("user_txt_honor_pro", "UserInfoLayer", current, target));
    if (!amount) amount = eng::Label::create();
    amount->setName("progressText");
    // Track and slider have the same size, so one position suits the label under either parent.
    const eng::Size ts = track->getContentSize();
    amount->setPosition(ts.width * 0.5f, ts.height * (user->getpIsMyGameRetina() ? 0.5f : 0.2f));
    // A hidden node hides its children, so at 0 percent the amount goes on the track instead of
    // the slider. At the top grade with a filled bar it is added to neither, and no amount
    // appears.
    if (percent == 0) {
        slider->setVisible(false);
        track->addChild(amount);
    } else if (!atTop) {
        slider->addChild(amount);
    }
    if (user->getVipStatus() == kVipActive && grade > 0) {
        eng::Sprite* ice = frame("vip_ice.png");
        ice->setPosition(DP(497, 92));
        header->addChild(ice);
    }
    if (ZQTouchSprite* charge = ZQTouchSprite::createWithSpriteFrameName("Common2Button0.png", this,
                                                                         zq_press_selector(VipLayer::onTouchSpritePree))) {
        charge->setPosition(DP(1490, 95));
        // The tag is what onTouchSpritePree switches on, so a button added here without a matching
        // case would do nothing.
        header->addChild(charge, 1, kChargeButton);
        putOnButton(charge, label(kTexts.format("vip_txt_charge"), 48, eng::Color3B(80, 17, 1)));
    }
    if (ZQTouchSprite* help = ZQTouchSprite::createWithSpriteFrameName("Common2Help.png", this,
                                                                       zq_press_selector(VipLayer::onTouchSpritePree))) {
        help->setPosition(DP(1760, 105));
        header->addChild(help, 1, kHelpButton);
    }
    eng::Label* line = label(text, 32, eng::Color3B(238, 197, 72));
    line->setPosition(m_mBg->getContentSize().width * 0.49f, m_mBg->getContentSize().height * 0.91f);
    line->setName("vipHeaderLine");
    m_mBg->addChild(line, 1);
}

// Draws the level held in m_pageLevel, which is not among the arguments, so rewards and
// description must belong to the page last requested.
void VipLayer::refreshBottomView(int topLevel, std::string rewards, std::string description) {
    m_topLevel = topLevel;
    if (m_Txt_level_name) m_Txt_level_name->setString(kTexts.format("vip_txt_level_name", m_pageLevel));
    // The arrows follow the page: with a top level of 10, page 1 shows only the right one, page 10
    // only the left one, and the pages between show both.
    if (m_Btn_left_arrow) m_Btn_left_arrow->setVisible(m_pageLevel != 1);
    if (m_Btn_right_arrow) m_Btn_right_arrow->setVisible(m_pageLevel != m_topLevel);
    if (m_mScrollView) {
        m_mScrollView->removeAllChildren();
        if (SuperRichText* box = SuperRichText::create(DS(844, 262))) {
            box->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            box->setPosition(eng::Vec2(12, 0));
            m_mScrollView->addChild(box);
            m_mScrollView->setInnerContainerSize(m_mScrollView->getContentSize());
            // Server markup: the renderer keeps its pictures and faces to resource names.
            box->renderHtml(description.c_str());
            // The first rendering gives the height the text needs. If the box is 262 high and the
            // text measures 400, box and scroll area both grow to 400 so that the end can be
            // scrolled to, and the text is rendered again at the final size. A shorter text keeps
            // the box height.
            eng::Size size = box->getContentSize();
            if (box->GetMaxHeight() > size.height) size.height = box->GetMaxHeight();
            box->setContentSize(size);
            m_mScrollView->setInnerContainerSize(size);
            box->renderHtml(description.c_str());
        }
    }
    if (!m_pAwardListView) return;
    // Old items go first, so an empty reward list leaves an empty row rather than the awards of
    // the previous page.
    m_pAwardListView->removeAllItems();
    for (const RewardRules::RewardEntry& e : RewardRules::parse(rewards)) {
        eng::ui::Layout* item = eng::ui::Layout::create();
        item->setContentSize(DS(282, 272));
        const eng::Size is = item->getContentSize();
        eng::Sprite* bg = frame("vip_item_bg.png");
        bg->setPosition(is.width * 0.5f, is.height * 0.5f);
        item->addChild(bg);
        eng::Sprite* icon = picture(FactoryTools::getItemPicturePath(e.MagicPic));
        icon->setPosition(is.width * 0.5f, is.height * 0.6f);
        // Picture 1100 is the special case: it keeps its full size and its item can be tapped.
        // Other pictures shrink to 0.7 and their items are not made touchable.
        if (e.MagicPic != "1100")
            icon->setScale(0.7f);
        else {
            item->setTouchEnabled(true);
            // The tag carries the item's id to listItemClick, which sends it with the information
            // request.
            item->setTag(e.MagicID);
        }
        item->addChild(icon);
        eng::Label* name = label(kTexts.format("vip_txt_name_num", e.MagicName, e.MagicCount), 36, eng::Color3B(255, 255, 255));
        name->setPosition(is.width * 0.5f, is.height * 0.12f);
        item->addChild(name);
        m_pAwardListView->pushBackCustomItem(item);
    }
    m_pAwardListView->refreshView();
}

void VipLayer::showHelpView(std::string title, std::string text) { showHelpDialog(title, text); }

// Handles the arrows, the charge button and the help button. A page press changes only m_pageLevel
// and sends a request; the panel keeps its old content until refreshBottomView runs.
void VipLayer::onTouchSpritePree(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
        case kChargeButton:
            // Removal can destroy this layer and the pressed button with it, so nothing after it
            // may touch a member or the node. The request that follows uses only a static call and
            // constants.
            removeFromParentAndCleanup(true);
            MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::Centre, ChargeMenu::Diamonds);
            break;
        // The prefix form matters: from page 3 the request asks for level 4, the same value that
        // m_pageLevel then holds.
        case kNextPageButton: MsgCommonRequest::sendOwnRequestInfo(InfoCode::VipLevel, ++m_pageLevel); break;
        case kPreviousPageButton: MsgCommonRequest::sendOwnRequestInfo(InfoCode::VipLevel, --m_pageLevel); break;
        case kHelpButton: MsgCommonRequest::sendOwnRequestInfo(InfoCode::VipButton); break;
        default: break;
    }
}

void VipLayer::listItemClick(eng::Ref* sender, int event) {
    // The list reports both the start and the end of a selection; acting on the end alone sends
    // one request per tap.
    if (event != int(eng::ui::ListView::EventType::ON_SELECTED_ITEM_END)) return;
    auto* list = dynamic_cast<eng::ui::ListView*>(sender);
    eng::ui::Widget* item = list ? list->getItem(list->getCurSelectedIndex()) : nullptr;
    // Only items made touchable in refreshBottomView carry an item id in their tag, so the others
    // are passed over here.
    if (item && item->isTouchEnabled()) MsgCommonRequest::sendOwnRequestInfo(InfoCode::ItemInfo, item->getTag());
}
