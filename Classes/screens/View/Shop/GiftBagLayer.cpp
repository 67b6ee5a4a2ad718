/*
 * Builds the gift window, fills it from a charge-menu reply and hands a buy press to the offer
 * chooser. init makes the chooser first and then the view, whose price labels hold the policy's
 * amounts until onChargeMenu overwrites them and rebuilds the reward row from the first record.
 * The charge lists stored there are what showSecondChargeMenu reads, so a press before an accepted
 * reply does nothing. The sprite sheets are loaded while the view is built and dropped in onExit,
 * which also takes down the pay dialog.
 */
#include "View/Shop/GiftBagLayer.h"
#include "Control/Data/ShopKinds.h"
#include <cinttypes>
#include <cstdio>
#include "2d/ActionEase.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Net/MsgChargeRequest.h"
#include "BaseCore/UiBuild.h"
#include "View/Shop/ChargeMenuReader.h"
#include "base/Director.h"
#include "base/Random.h"
#include "renderer/TextureCache.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

using namespace UiBuild;

namespace {

constexpr const char* kGiftSheet = "res/Images/Lobby/GiftBagLayer.plist";
constexpr const char* kChargeSheet = "res/Images/Lobby/charge.plist";
const GiftPackLayer::Policy kGiftBag{ChargeMenuKind::GiftBags, true, "res/Images/Common/gift_bag_bg.png", "0", "0", false};

// The star area, in the window's design coordinates.
constexpr float kStarX = 468, kStarY = 760, kStarW = 1466, kStarH = 144;

float r01() { return float(eng::Random::getInstance()->nextDouble()); }

// With r01 running from 0 to 1, x spans 468 to 1934 and y spans 760 to 904 before DP converts
// them.
eng::Vec2 starPoint() { return DP(kStarX + kStarW * r01(), kStarY + kStarH * r01()); }

// A sparkle that swells, fades and rests, for ever.
void sparkle(eng::Node* parent, float fx, float fy) {
    eng::Sprite* s = frame("anim_icon_line.png");
    const eng::Size ps = parent->getContentSize();
    // The position is a fraction of the parent's size and may lie outside it: createView's -0.2
    // puts one sparkle a fifth of the panel's height below its lower edge.
    s->setPosition(ps.width * fx, ps.height * fy);
    s->setScale(0.4f);
    // One round takes 0.6 + 2.8 + 3.0 = 6.4 seconds. The swell stretches more in height than in
    // width (1.0 by 1.3), then shrinks back to the starting 0.4 so that the next round begins
    // without a jump.
    s->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::Spawn::create(eng::FadeIn::create(0.6f), eng::ScaleTo::create(0.6f, 1.0f, 1.3f)),
        eng::Spawn::create(eng::ScaleTo::create(2.8f, 0.4f), eng::FadeOut::create(2.8f)), eng::DelayTime::create(3.0f))));
    parent->addChild(s, 1);
}

}  // namespace

GiftBagLayer::GiftBagLayer() : GiftPackLayer(kGiftBag) {}
GiftBagLayer* GiftBagLayer::create() { return eng::createAutoreleased<GiftBagLayer>(); }

GiftPackLayer::~GiftPackLayer() {
    // The pay dialog is put up through ShowFrame and not added to this window as a child here, so
    // it is taken down explicitly. The chooser is null when the base init failed.
    if (m_chooser) m_chooser->dismiss();
}

bool GiftPackLayer::init() {
    if (!ZQFrameBase::init()) return false;
    // No dialog is built yet: that waits for a buy press, when the channels are known.
    m_chooser = OfferChooser::create(OfferChooser::giftPackStyle());
    createView();
    return true;
}

void GiftPackLayer::createView() {
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    // The sheets come first because the sprites and the button below are requested by frame name.
    frames->addSpriteFramesWithFile(kGiftSheet);
    frames->addSpriteFramesWithFile(kChargeSheet);
    // Sent before the background check, so a reply can arrive for a window whose build stopped
    // below. onChargeMenu therefore tests the labels and the list before it fills them.
    if (m_policy.asksOnBuild) MsgChargeRequest::requestChargeCenterMenu(m_policy.kind, ChargeMenu::Whole);
    mBg = getpBg();
    if (!mBg) return;
    repicture(mBg, m_policy.background);
    if (getpClose()) getpClose()->setPosition(DP(1644, 758));

    MoneyBg = frame("gift_money_bg_new.png");
    MoneyBg->setPosition(DP(1034, 592));
    mBg->addChild(MoneyBg);
    const eng::Size ms = MoneyBg->getContentSize();
    const eng::Color3B gold(255, 216, 0);
    Txt_money1 = label(m_policy.money1, 93, gold);
    Txt_money1->setPosition(ms.width * 0.24f, ms.height * 0.5f);
    MoneyBg->addChild(Txt_money1, 1);
    Txt_money2 = label(m_policy.money2, 93, gold);
    Txt_money2->setPosition(ms.width * 0.87f, ms.height * 0.5f);
    MoneyBg->addChild(Txt_money2, 1);

    Btn_buy = ZQTouchSprite::createWithSpriteFrameName("Common2Button0.png", this,
                                                       zq_press_selector(GiftPackLayer::onTouchSpritePree));
    if (Btn_buy) {
        Btn_buy->setPosition(DP(1028, 78));
        // The tag is what onTouchSpritePree compares; a button added without it would be ignored
        // when pressed.
        addChild(Btn_buy, 1, kBuyTag);
        BuyTxt = label("购  买", 60, eng::Color3B(80, 17, 1));
        putOnButton(Btn_buy, BuyTxt);
    }
    sparkle(MoneyBg, 0.75f, 1.0f);
    sparkle(MoneyBg, 0.25f, -0.2f);

    // A list set through setDataListView before the build is kept as it is; otherwise one is made
    // here and becomes a child of the background.
    if (!DataListView) {
        DataListView = eng::ui::ListView::create();
        DataListView->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
        DataListView->setTouchEnabled(true);
        DataListView->setBounceEnabled(true);
        DataListView->setContentSize(DS(1161, 383));
        DataListView->setItemsMargin(D(35));
        DataListView->setAnchorPoint(eng::Vec2(0, 0.5f));
        DataListView->setPosition(DP(446, 321));
        DataListView->setBackGroundImageScale9Enabled(true);
        if (!m_policy.scrollBar) DataListView->setScrollBarEnabled(false);
        mBg->addChild(DataListView);
    }
    addSuijiGuang();
}

void GiftPackLayer::addSuijiGuang() {
    // The count is cut to a whole number: a draw of 0 gives 3 stars and a draw of 0.5 gives 13.
    const int stars = int(3 + 20 * r01());
    for (int i = 0; i < stars; ++i) {
        eng::Sprite* star = frame("anim_icon_star.png");
        star->setName("star");
        // Additive blending: the star's colour is added to what lies behind it, so overlapping
        // stars brighten and black parts of the picture leave no trace.
        star->setBlendFunc(eng::BlendFunc{eng::BlendFunc::ONE, eng::BlendFunc::ONE});
        star->setPosition(starPoint());
        addChild(star, 1000);
        // The random wait of up to three seconds staggers the first glides, so the stars do not
        // set off together.
        star->runAction(eng::Sequence::create(eng::DelayTime::create(3 * r01()),
                                              eng::CallFunc::create([this, star]() { affterSuijiGuang(star); })));
    }
}

// Sends the star on one three-second curve to a new random point and then calls itself again from
// the end of the action, which keeps the star drifting without a timer.
void GiftPackLayer::affterSuijiGuang(eng::Node* star) {
    const eng::Vec2 from = star->getPosition();
    const eng::Vec2 to = starPoint();
    eng::BezierConfig path;
    path.endPosition = to;
    // The control points sit at one and two thirds of the way in x, which keeps the sideways
    // motion even. In y they stray from the target's height by up to half of kStarH, 72 design
    // units, up or down, which bends the path.
    path.controlPoint_1 = eng::Vec2(from.x + (to.x - from.x) / 3, to.y + D(kStarH) * (r01() - 0.5f));
    path.controlPoint_2 = eng::Vec2(from.x + 2 * (to.x - from.x) / 3, to.y + D(kStarH) * (r01() - 0.5f));
    // The star belongs to the window, so the glide ends with it.
    star->runAction(eng::Sequence::create(eng::EaseSineInOut::create(eng::BezierTo::create(3.0f, path)),
                                          eng::CallFunc::create([this, star]() { affterSuijiGuang(star); })));
}

std::string GiftPackLayer::countText(long long n) {
    ZQXMLManager* texts = ZQXMLManager::getInstance();
    // The thresholds are tested on the size without the sign, so a negative count is shortened
    // like a positive one.
    const long long magnitude = n < 0 ? -n : n;
    // Keeps the fraction: 1250000000 is passed on as 12.5. Counts up to 999999999 still go to the
    // ten-thousands form below.
    if (magnitude > 999999999) return texts->formatZQString("common_txt_billion", "Other", double(n) / 100000000.0);
    // The division is done in whole numbers before the conversion, so 25000 is passed on as 2.0,
    // not 2.5.
    if (magnitude > 9999) return texts->formatZQString("common_txt_mill3", "Other", double(n / 10000));
    char text[32];
    std::snprintf(text, sizeof text, "%" PRId64, int64_t(n));
    return text;
}

// Builds the cell for one reward of the first record, or returns null when there is no such
// reward.
eng::ui::Widget* GiftPackLayer::createCell(int index) {
    if (ChargeMenus.empty()) return nullptr;
    QVChargeData& pack = *ChargeMenus[0];
    const size_t i = size_t(index);
    // Names, counts and pictures are parallel lists that may differ in length, so the index has to
    // fit all three. The caller skips a null cell.
    if (index < 0 || i >= pack.getMagicNames().size() || i >= pack.getMagicCounts().size() ||
        i >= pack.getMagicPicInfos().size())
        return nullptr;
    eng::ui::Layout* cell = eng::ui::Layout::create();
    cell->setTouchEnabled(true);
    cell->setContentSize(DS(230, 450));
    const eng::Size cs = cell->getContentSize();
    eng::Sprite* bg = frame("gift_item_bg.png");
    bg->setPosition(cs.width / 2, cs.height / 2);
    cell->addChild(bg);
    const eng::Size bs = bg->getContentSize();
    eng::Sprite* glow = frame("anim_icon_yuan.png");
    glow->setScale(1.05f);
    glow->setPosition(bs.width * 0.5f, bs.height * 0.4f);
    glow->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::FadeOut::create(1.3f), eng::FadeIn::create(1.1f), eng::DelayTime::create(0.8f))));
    bg->addChild(glow);
    eng::Sprite* pic = picture(FactoryTools::getItemPicturePath(pack.getMagicPicInfos()[i]));
    pic->setScale(0.7f);
    pic->setPosition(bs.width * 0.5f, bs.height * 0.38f);
    bg->addChild(pic, 1);
    eng::Label* amount = label("x" + countText(pack.getMagicCounts()[i]), 32, eng::Color3B::WHITE);
    amount->setPosition(DP(144, 25));
    bg->addChild(amount, 1);
    eng::Label* name = label(pack.getMagicNames()[i], 36, eng::Color3B::WHITE);
    name->setPosition(cs.width * 0.5f, cs.height * 0.13f);
    cell->addChild(name, 1);
    return cell;
}

void GiftPackLayer::parseChargeMenu() {
    ChargeMenuReply reply;
    // A menu that cannot be read leaves the window's current content in place.
    if (ChargeMenuReader::readChargeMenu(reply)) onChargeMenu(reply);
}

void GiftPackLayer::onChargeMenu(const ChargeMenuReply& reply) {
    // Recorded before the kind test, so getRequestKind tells the kind of the last reply seen,
    // including one that is then dropped.
    m_requestKind = reply.kind;
    // Another window's pack: taken and dropped.
    if (reply.kind != m_policy.kind) return;
    // Both lists start out equal, but each has its own setter. The chooser takes its channels and
    // title from ChargeMenus and its description from oldChargeMenus.
    oldChargeMenus = reply.items;
    ChargeMenus = reply.items;
    ChargeFristMenus.clear();
    // The old cells go before the new ones are pushed; without this a second reply would append
    // its rewards to the first reply's.
    if (DataListView) DataListView->removeAllItems();
    // A reply of the right kind without records closes the window. The return is needed because
    // the code below reads ChargeMenus[0].
    if (ChargeMenus.empty()) {
        eng::RefPtr<GiftPackLayer> keep(this);  // alive to the end of this call
        ZQToast::makeText("很抱歉，本商品销售太火爆已经被抢购完，请您下次早点再来！", 3);
        removeFromParentAndCleanup(true);
        return;
    }
    QVChargeData& pack = *ChargeMenus[0];
    // Both amounts are divided in whole numbers, so 1000 shows as 10 and 1250 as 12.
    if (Txt_money1) Txt_money1->setString(std::to_string(pack.getMoney() / 100));
    if (Txt_money2) Txt_money2->setString(std::to_string(pack.getDisplayMoney() / 100));
    // The count comes from the record's own number, not from the list sizes; createCell turns down
    // an index that the lists do not reach.
    const int rewards = chargerules::rewardCount(pack.getMagicNum());
    if (DataListView)
        for (int j = 0; j < rewards; ++j)
            if (eng::ui::Widget* cell = createCell(j)) DataListView->pushBackCustomItem(cell);
}

void GiftPackLayer::onTouchSpritePree(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (node && node->getTag() == kBuyTag) showSecondChargeMenu();
}

void GiftPackLayer::showSecondChargeMenu() {
    // Nothing has been offered until a reply fills both lists, and the first element of each is
    // read below.
    if (ChargeMenus.empty() || oldChargeMenus.empty() || !m_chooser) return;
    m_chooser->show(ChargeMenus, ChargeMenus[0]->getName(), oldChargeMenus[0]->getDescripition1());
}

// Returning true claims the touch for this window, which then does nothing with it.
bool GiftPackLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
void GiftPackLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void GiftPackLayer::onEnter() {
    ZQFrameBase::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void GiftPackLayer::onExit() {
    ZQFrameBase::onExit();
    // Done on leaving the stage and not left to the destructor, since a reference held elsewhere
    // could keep the window alive with its pay dialog still up.
    if (m_chooser) m_chooser->dismiss();
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    // The frames go before the texture purge: a cached frame holds its texture, which would
    // otherwise still count as used.
    frames->removeSpriteFramesFromFile(kChargeSheet);
    frames->removeSpriteFramesFromFile(kGiftSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}
