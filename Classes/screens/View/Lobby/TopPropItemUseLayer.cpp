/*
 * Shows the player's running prop effects as a row of icons with countdowns. onDataRec reads the
 * server's list, starts a countdown in UserData for each prop under its timeKey and calls
 * reflashView, which rebuilds the children from items. From then on updateTimer runs once a
 * second, refreshes the labels and drops what has run out. An entry's slot ties it to its
 * children: the icon's tag is the slot, the label's is the slot plus 100, and -1 means the entry
 * has no icon. Slots are handed out afresh at each rebuild, so a slot must not be remembered
 * across reflashView.
 */
#include "View/Lobby/TopPropItemUseLayer.h"
#include "Control/Data/ProfileRules.h"
#include <cstdio>
#include <vector>
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Net/FrameRead.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "base/Console.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"

namespace {
// Every entry costs at least its four fields' smallest widths.
constexpr long kMinEntryBytes = 4 + 4 + 2 + 4;
}  // namespace

// Returns an autoreleased layer, or null when init fails. The plain delete is right there because
// autorelease has not run yet; the caller has to add or retain the result to keep it.
TopPropItemUseLayer* TopPropItemUseLayer::create() {
    TopPropItemUseLayer* layer = new TopPropItemUseLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

TopPropItemUseLayer::TopPropItemUseLayer() = default;
TopPropItemUseLayer::~TopPropItemUseLayer() = default;

// Alpha 0 leaves the layer's own colour invisible, so only its children are seen.
bool TopPropItemUseLayer::init() { return eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 0)); }

// Hours are not wrapped into days: 3725 gives 01:02:05 and 360000 gives 100:00:00.
std::string TopPropItemUseLayer::getTimeString(int seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
    return buffer;
}

void TopPropItemUseLayer::onDataRec() {
    // The whole list is read before the shown one is replaced.
    const char* reader = "TopPropItemUseLayer::onDataRec";
    const int count = FrameRead::i16();
    // An entry takes at least 14 bytes, so a count of 3 needs 42; the count is checked against
    // this before the loop starts reading.
    if (!FrameRead::countFits(count, kMinEntryBytes, reader, "the props in use")) return;
    std::vector<ItemUseStruct> read;
    for (int i = 0; i < count; ++i) {
        ItemUseStruct item;
        item.itemId = FrameRead::i32();
        item.seconds = FrameRead::i32();
        item.picName = FrameRead::text();
        item.tipValue = FrameRead::i32();
        read.push_back(item);
    }
    // Leaving here keeps items, their countdowns and the row on screen as they were, since only
    // the local list has been filled so far.
    if (!FrameRead::whole(reader, "the props in use")) return;
    UserData* user = UserData::getInstance();
    // The old countdowns go first, while items still holds their keys. A prop in both lists gets
    // the same key again, so deleting after the new ones were started would remove the new
    // countdown.
    for (const ItemUseStruct& old : items)
        if (!old.timeKey.empty()) user->deleteTimeLineByKey(old.timeKey);
    items.clear();
    for (ItemUseStruct& item : read) {
        item.timeKey = std::to_string(item.itemId);
        // A prop listed twice counts down once: its second entry is dropped.
        bool listed = false;
        for (const ItemUseStruct& other : items) listed = listed || other.itemId == item.itemId;
        if (listed) {
            eng::log("TopPropItemUseLayer: prop %d listed twice, kept once", item.itemId);
            continue;
        }
        user->applyHandleSchduleTime(item.timeKey, item.seconds, false);
        items.push_back(item);
    }
    reflashView();
}

void TopPropItemUseLayer::reflashView() {
    // Stopping the timer first and starting it last lets updateTimer itself call this; with no
    // items left startTimer schedules nothing. Removing all children also closes an open bubble.
    endTimer();
    removeAllChildrenWithCleanup(true);
    slotCount = 0;
    for (ItemUseStruct& item : items) addItemImage(item);
    startTimer();
}

void TopPropItemUseLayer::addItemImage(ItemUseStruct& item) {
    // Tags of icons and labels must not meet: at most 100 icons, the rest only count down.
    if (slotCount >= kLabelTagOffset) {
        item.slot = -1;
        return;
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string path = ProfileRules::itemPicture(item.picName);
    // A prop whose picture is missing stays in items and counts down, but takes no slot, so the
    // next prop's icon closes the gap.
    if (!files->isFileExist(path)) {
        item.slot = -1;
        return;
    }
    removeChildByTag(slotCount);
    ZQTouchSprite* icon =
        ZQTouchSprite::createWithFile(path, this, zq_press_selector(TopPropItemUseLayer::onTouchSpritePrs));
    if (!icon) {
        item.slot = -1;
        return;
    }
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    eng::Size size = icon->getContentSize();
    float startX = UserData::getInstance()->getVipGrade() > 9 ? 0.23f : 0.205f;
    // Neighbours stand 0.66 picture widths apart (1.5 * 0.44) while an icon is drawn at 0.44: a
    // picture 100 wide is drawn 44 wide with 22 free before the next.
    eng::Vec2 place(visible.width * startX + slotCount * (size.width * 1.5f * 0.44f),
                    visible.height - size.height * 1.5f * 0.4f);
    icon->setPosition(place);
    icon->setScale(0.44f);
    addChild(icon, 1000, slotCount);
    if (eng::Label* label = eng::Label::createWithTTF("", kFont, VisibleRect::getSinglePointByDesign(34))) {
        label->setHorizontalAlignment(eng::TextHAlignment::CENTER);
        label->setVerticalAlignment(eng::TextVAlignment::CENTER);
        label->setTextColor(eng::Color4B(255, 61, 1, 255));
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label->setPosition(eng::Vec2(place.x, place.y - size.height * 0.6f * 0.44f - label->getContentSize().height));
        addChild(label, 1000, slotCount + kLabelTagOffset);
    }
    item.slot = slotCount;
    ++slotCount;
}

void TopPropItemUseLayer::startTimer() {
    if (!items.empty()) schedule(&TopPropItemUseLayer::updateTimer, 1.0f);
}

void TopPropItemUseLayer::endTimer() { unschedule(&TopPropItemUseLayer::updateTimer); }

void TopPropItemUseLayer::updateTimer(float) {
    UserData* user = UserData::getInstance();
    // The index moves on only when the entry stays, because an erase shifts the next entry into
    // place i. reflashView has by then given the remaining entries new slots, so the rest of this
    // pass finds their labels under the new tags.
    for (size_t i = 0; i < items.size();) {
        ItemUseStruct& item = items[i];
        bool exists = user->timeLineMap.count(item.timeKey) != 0;
        long long left = exists ? user->getCurTimeOfTimeLine(item.timeKey).remaining : 0;
        // A countdown missing from the map counts as 0 and is dropped as well. Entries go at 1, so
        // the lowest time a label is given is 00:00:02.
        if (left <= 1) {
            user->deleteTimeLineByKey(item.timeKey);
            items.erase(items.begin() + long(i));
            reflashView();
            continue;
        }
        user->updateTimeLine(item.timeKey);
        if (item.slot >= 0)
            if (eng::Label* label = dynamic_cast<eng::Label*>(getChildByTag(item.slot + kLabelTagOffset)))
                label->setString(getTimeString(int(left)));
        ++i;
    }
}

void TopPropItemUseLayer::onTouchSpritePrs(eng::Ref* sender) {
    eng::Node* icon = dynamic_cast<eng::Node*>(sender);
    if (!icon) return;
    // The old bubble goes before the new one is made, so there is at most one, and a second tap on
    // an icon starts its time again.
    removeChildByTag(kBubbleTag);
    const ItemUseStruct* item = nullptr;
    for (const ItemUseStruct& it : items)
        if (it.slot == icon->getTag()) item = &it;
    if (!item) return;
    // The speed prop's text takes no number; the text for the others is filled with tipValue
    // twice.
    std::string tip =
        item->itemId == kSpeedProp
            ? ZQXMLManager::getInstance()->getZQStringFromXML("h_UseTip_bjs", "HallScene")
            : ZQXMLManager::getInstance()->formatZQString("h_UseTip_jyq", "HallScene", item->tipValue, item->tipValue);
    eng::Scale9Sprite* bubble = eng::Scale9Sprite::createWithSpriteFrameName("CommonGrayBgp9.png");
    if (!bubble) return;
    eng::Label* label = eng::Label::createWithTTF(tip, kFont, VisibleRect::getSinglePointByDesign(25));
    // The bubble fits its text and stands below the icon.
    eng::Size textSize = label ? label->getContentSize() : eng::Size(0, 0);
    bubble->setContentSize(eng::Size(textSize.width * 1.2f, textSize.height * 1.1f));
    bubble->setAnchorPoint(eng::Vec2(0, 1));
    bubble->setPosition(icon->getPosition());
    if (label) {
        label->setHorizontalAlignment(eng::TextHAlignment::LEFT);
        label->setVerticalAlignment(eng::TextVAlignment::CENTER);
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label->setPosition(eng::Vec2(bubble->getContentSize().width / 2, bubble->getContentSize().height / 2));
        bubble->addChild(label, 1000);
    }
    bubble->setOpacity(0);
    bubble->runAction(
        eng::Sequence::create(eng::FadeIn::create(0.5f), eng::DelayTime::create(3.f), eng::RemoveSelf::create()));
    addChild(bubble, 1000, kBubbleTag);
}

void TopPropItemUseLayer::onEnter() {
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void TopPropItemUseLayer::onExit() {
    eng::LayerColor::onExit();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}
