/*
 * Builds the widgets that pay-channel windows share, as free functions that keep no state of their
 * own: the tags on the nodes carry it instead. addChannelButtons numbers its buttons from
 * kChannelTagBase, channelIndex turns a pressed one back into an index and markChannel finds them
 * again by the same numbers, so the item list must keep its order while the buttons stand. The pay
 * button is looked up by kPayButtonTag among the direct children of the node passed in. infoMarkup
 * and fillProductArea describe one record in text and in pictures, and both count its rewards
 * through rewardsOf.
 */
#include "View/Shop/ChargeChooserKit.h"
#include "Control/Data/ShopKinds.h"
#include <algorithm>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/RichMarkupLayer.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Platform/PlantformChargeUtils.h"
#include "base/Console.h"
#include "ui/ImageView.h"

namespace chargekit {

namespace {

constexpr const char* kSection = "ChargeLayer";
constexpr const char* kMark = "charge_type_select.png";

// An empty sprite stands in for a missing frame, so the naming and placing below have a node to
// work on. The centre is taken from the button's content size, so the button needs its picture
// before it is marked.
eng::Sprite* markSprite(eng::Node* button) {
    eng::Sprite* mark = eng::Sprite::createWithSpriteFrameName(kMark);
    if (!mark) mark = eng::Sprite::create();
    mark->setName("chargeSelect");
    const eng::Size b = button->getContentSize();
    mark->setPosition(eng::Vec2(b.width * 0.5f, b.height * 0.5f));
    return mark;
}

// The tag tells the touch handler what was pressed: kGoldFrameTag or kDiamondFrameTag for the
// product, the item's id for a reward.
eng::ui::ImageView* frame(int tag, const eng::ui::Widget::ccWidgetTouchCallback& touch) {
    eng::ui::ImageView* f = eng::ui::ImageView::create("charge_magic_bg.png", eng::ui::Widget::TextureResType::PLIST);
    if (!f) f = eng::ui::ImageView::create();
    f->setTag(tag);
    f->setTouchEnabled(true);
    f->addTouchEventListener(touch);
    return f;
}

// The smallest of the stated reward number and the four list lengths, so an index below the result
// is valid in all four lists. With a stated 2, two ids, two names, two pictures but one count, the
// result is 1 and the second reward is left out.
size_t rewardsOf(const QVChargeData& item) {
    QVChargeData& c = const_cast<QVChargeData&>(item);
    return std::min({size_t(chargerules::rewardCount(c.getMagicNum())), c.getMagicIds().size(),
                     c.getMagicNames().size(), c.getMagicCounts().size(), c.getMagicPicInfos().size()});
}

}  // namespace

// A null from the font loader is passed on, so a caller has to test the result before using it.
eng::Label* label(const std::string& text, float size, const eng::Color4B& colour) {
    eng::Label* l = eng::Label::createWithTTF(text, kFont, D(size));
    if (l) l->setTextColor(colour);
    return l;
}

ZQTouchSprite* channelButton(int chargeType, eng::Ref* target, ZQPressSelector press,
                             const ChannelPicture& otherPicture, const char* type11Picture) {
    // The channels with a picture of their own; a text message's is the caller's, when it has one.
    static const struct {
        int type;
        ChannelPicture picture;
    } kPictures[] = {
        {ChargeType::GooglePlay, {"res/Images/Common/charge_type_google.png", false}},
        {ChargeType::Alipay, {"charge_type_zhifubao.png", true}},
        {ChargeType::WeChatPay, {"charge_type_weixi.png", true}},
        {ChargeType::AppStore, {"charge_type_appstore.png", true}},
    };
    // A channel found here returns at once, even when its picture fails to load; the result is
    // then null and does not fall back to otherPicture.
    for (const auto& own : kPictures)
        if (own.type == chargeType)
            return own.picture.frame ? ZQTouchSprite::createWithSpriteFrameName(own.picture.name, target, press)
                                     : ZQTouchSprite::createWithFile(own.picture.name, target, press);
    if (chargeType == ChargeType::Sms && type11Picture)
        return ZQTouchSprite::createWithFile(type11Picture, target, press);
    return otherPicture.frame ? ZQTouchSprite::createWithSpriteFrameName(otherPicture.name, target, press)
                              : ZQTouchSprite::createWithFile(otherPicture.name, target, press);
}

int addChannelButtons(eng::Node* bg, const ChargeItems& items, eng::Ref* target, ZQPressSelector press,
                      const ChannelPicture& otherPicture, const char* type11Picture, int zOrder) {
    int made = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        ZQTouchSprite* button = channelButton(items[i]->getChargeType(), target, press, otherPicture, type11Picture);
        if (!button) {
            eng::log("chargekit: no picture for channel %d", items[i]->getChargeType());
            continue;
        }
        // Place and tag come from the item's index, not from the count of buttons made. The item
        // at index 2 stands at x 464 with tag 100002 even if the one before it had no picture, so
        // tags keep matching the item list.
        button->setPosition(DP(132 + 166.0f * float(i), 105));
        button->setTag(kChannelTagBase + int(i));
        bg->addChild(button, zOrder);
        if (i == 0) button->addChild(markSprite(button), 101);
        ++made;
    }
    return made;
}

// A tag outside the channel range gives -1: with three channels, tag 100003 yields index 3 and is
// refused, and the pay button's 10086 yields a negative index. A null sender, or one that is not a
// node, fails the cast and gives -1 too.
int channelIndex(eng::Ref* sender, size_t count) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return -1;
    const int index = node->getTag() - kChannelTagBase;
    return index >= 0 && size_t(index) < count ? index : -1;
}

// Clearing removes whatever hangs on a channel button, so the mark has to be its sole child. When
// no node carries the tag of the chosen index, the old mark is gone and no new one is set.
void markChannel(eng::Node* bg, size_t count, int index) {
    if (!bg) return;
    for (size_t i = 0; i < count; ++i)
        if (eng::Node* button = bg->getChildByTag(kChannelTagBase + int(i))) button->removeAllChildren();
    if (eng::Node* pressed = bg->getChildByTag(kChannelTagBase + index)) pressed->addChild(markSprite(pressed), 100);
}

void setPayLabel(eng::Node* payButton, const std::string& text, float size) {
    if (!payButton) return;
    payButton->removeAllChildren();
    if (eng::Label* l = label(text, size, eng::Color4B(88, 17, 1, 255))) {
        l->setName("payPrice");
        const eng::Size b = payButton->getContentSize();
        l->setPosition(eng::Vec2(b.width * 0.5f, b.height * 0.55f));
        payButton->addChild(l, 1);
    }
}

void relabelPay(eng::Node* bg, const QVChargeData& item) {
    if (bg) setPayLabel(bg->getChildByTag(kPayButtonTag), chargerules::priceText(item), 56);
}

// The store is asked, by the record's menu data, just when storePrice is set; otherwise the text
// stays empty and the record's own price is used.
void repricePay(eng::Node* bg, const QVChargeData& item, bool storePrice) {
    const std::string store =
        storePrice ? PlantformChargeUtils::getInstance()->getPriceInfo(const_cast<QVChargeData&>(item).getMenuData())
                   : std::string();
    if (store.empty()) return relabelPay(bg, item);
    if (bg) setPayLabel(bg->getChildByTag(kPayButtonTag), store, 56);
}

// Chooses one of three opening texts, then appends the rewards. For gold with a bonus the key is
// c_Charge_info_jinbi; without a bonus but with rewards it ends in 1, with neither in 2.
std::string infoMarkup(bool gold, const QVChargeData& item) {
    QVChargeData& c = const_cast<QVChargeData&>(item);
    ZQXMLManager* texts = ZQXMLManager::getInstance();
    const int cash = c.getCash(), donate = c.getDonateCash();
    const size_t n = rewardsOf(item);
    const std::string prefix = gold ? "c_Charge_info_jinbi" : "c_Charge_info";
    std::string markup;
    if (donate != 0)
        markup = texts->formatZQString(prefix, kSection, cash, donate);
    else if (n > 0)
        markup = texts->formatZQString(prefix + "1", kSection, cash);
    else
        markup = texts->formatZQString(prefix + "2", kSection, cash);
    for (size_t i = 0; i < n; ++i) {
        // The joining text goes between two parts. With no bonus the first reward follows the
        // opening text directly; with a bonus it needs the joiner as well.
        if (i > 0 || donate != 0) markup += texts->getZQStringFromXML("c_charge_add", kSection);
        markup += texts->formatZQString("c_charge_magic", kSection, RichMarkupLayer::escapeText(c.getMagicNames()[i]),
                                        c.getMagicCounts()[i]);
    }
    return markup;
}

// Rebuilds the area from nothing, so it can be called again for another record. With one reward
// the row is product 406, plus 558, reward 710, even about the middle of the 1116 width.
void fillProductArea(eng::Node* area, const QVChargeData& item, bool gold, float labelSize, const PlusLook& plusLook,
                     const eng::ui::Widget::ccWidgetTouchCallback& touch) {
    if (!area) return;
    QVChargeData& c = const_cast<QVChargeData&>(item);
    area->removeAllChildren();
    const eng::Size a = area->getContentSize();
    const float high = a.height * 0.6f, low = a.height * 0.1f;
    const eng::Color4B red(255, 69, 11, 255);
    const size_t n = rewardsOf(item);
    const float productX = n == 1 ? D(406) : n == 2 ? D(286) : a.width * 0.5f;
    eng::ui::ImageView* product = frame(gold ? kGoldFrameTag : kDiamondFrameTag, touch);
    product->setName("chargeProduct");
    product->setPosition(eng::Vec2(productX, high));
    area->addChild(product, 1);
    // Widened before adding, since two int amounts may sum past the int range. The picture and the
    // caption both follow this sum of bought and bonus amounts.
    const long long total = (long long)c.getCash() + c.getDonateCash();
    const std::string picture = std::string(gold ? "charge_jinbi_" : "charge_zuanshi_") +
                                std::to_string(chargerules::pictureIndex(total)) + ".png";
    if (eng::Sprite* p = eng::Sprite::createWithSpriteFrameName(picture)) {
        const eng::Size f = product->getContentSize();
        p->setPosition(eng::Vec2(f.width * 0.5f, f.height * 0.5f));
        product->addChild(p);
    }
    const std::string amount = ZQXMLManager::getInstance()->formatZQString(
        gold ? "c_charge_jinbi_num" : "c_charge_zuanshi_num", kSection, (long long)total);
    if (eng::Label* l = label(amount, labelSize, red)) {
        l->setName("chargeAmount");
        l->setPosition(eng::Vec2(productX, low));
        area->addChild(l, 1);
    }
    // The row has room for two rewards. With three or more the product stands alone in the middle,
    // while infoMarkup still lists them.
    if (n == 0 || n > 2) return;
    // The second entries are read just when there are two rewards.
    const float plusX[] = {n == 1 ? a.width * 0.5f : D(420), D(696)};
    const float rewardX[] = {n == 1 ? D(710) : a.width * 0.5f, a.width * 0.75f};
    for (size_t i = 0; i < n; ++i) {
        if (eng::Label* plus = label("+", plusLook.size, plusLook.colour)) {
            plus->setPosition(eng::Vec2(plusX[i], high));
            area->addChild(plus, 1);
        }
        eng::ui::ImageView* reward = frame(c.getMagicIds()[i], touch);
        reward->setName("chargeReward");
        reward->setPosition(eng::Vec2(rewardX[i], high));
        area->addChild(reward, 1);
        if (eng::Sprite* p = eng::Sprite::create(FactoryTools::getItemPicturePath(c.getMagicPicInfos()[i]))) {
            const eng::Size f = reward->getContentSize();
            p->setPosition(eng::Vec2(f.width * 0.5f, f.height * 0.5f));
            reward->addChild(p);
        }
        char caption[256];
        // The caption is cut to fit the buffer, terminator included, so a very long name can lose
        // its end and the count after it.
        std::snprintf(caption, sizeof caption, "%sx%d", c.getMagicNames()[i].c_str(), c.getMagicCounts()[i]);
        if (eng::Label* l = label(caption, labelSize, red)) {
            l->setPosition(eng::Vec2(rewardX[i], low));
            area->addChild(l, 1);
        }
    }
}

}  // namespace chargekit
