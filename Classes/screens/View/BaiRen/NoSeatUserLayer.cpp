/*
 * Builds a popup with a headline that counts the players and a scrolling list of them. The work is
 * done once, during init: createView makes the frame's content, asks calcCellCount for the number
 * of rows and calls createCell for each. The rows share m_next, the index of the next player to
 * place, so they must be made in order from the top. The user list itself is not kept; what is
 * shown is copied into labels.
 */
#include "View/BaiRen/NoSeatUserLayer.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "Control/Data/ProfileRules.h"
#include "Control/Data/VipState.h"
#include <cstdio>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/ZQBTools/GlobalTool.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenRules.h"
#include "Control/Data/UserData.h"
#include "View/BaiRen/BaiRenKit.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

NoSeatUserLayer* NoSeatUserLayer::create(std::vector<NoSeatUser> users) {
    return eng::createAutoreleasedWith<NoSeatUserLayer>([&](NoSeatUserLayer* layer) { return layer->init(users); });
}

bool NoSeatUserLayer::init(const std::vector<NoSeatUser>& users) {
    if (!ZQFrameBase::init()) return false;
    createView(users);
    return true;
}

void NoSeatUserLayer::createView(const std::vector<NoSeatUser>& users) {
    eng::Sprite* bg = getpBg();
    // Without a background there is nothing to attach to, so no list is made and m_list stays
    // null.
    if (!bg) return;
    bg->setContentSize(DS(1255, 714));
    if (ZQTouchSprite* close = getpClose()) close->setPosition(DP(1245, 703));
    // A node of the background's size, centred on it, so the positions below count from the
    // background's lower left corner.
    eng::Node* content = eng::Node::create();
    content->setContentSize(DS(1255, 714));
    content->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    content->setPosition(eng::Vec2(bg->getContentSize().width / 2, bg->getContentSize().height / 2));
    bg->addChild(content, 3);
    char count[16];
    std::snprintf(count, sizeof count, "%d", int(users.size()));
    const std::string parts[3] = {zqText("wuzuorenshu1", "Other"), count, zqText("wuzuorenshu2", "Other")};
    // The headline is three labels in a line, because the count in the middle has its own colour;
    // x moves on by the width of each.
    float x = D(323);
    for (int i = 0; i < 3; ++i) {
        eng::Label* label = eng::Label::createWithTTF(parts[i], kFont, D(60));
        // The name lets the count label be looked up among the children.
        label->setName(i == 1 ? "noSeatCount" : "");
        label->setTextColor(i == 1 ? eng::Color4B(205, 9, 9, 255) : eng::Color4B(92, 48, 0, 255));
        label->setAnchorPoint(eng::Vec2(0, 0.5f));
        label->setPosition(eng::Vec2(x, D(665)));
        x += label->getContentSize().width;
        content->addChild(label, 4);
    }
    m_list = eng::ui::ListView::create();
    m_list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    m_list->setBounceEnabled(true);
    m_list->setContentSize(DS(1190, 555));
    m_list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_list->setPosition(DP(634, 311));
    m_list->setItemsMargin(D(16));
    content->addChild(m_list, 2);
    // createCell goes on from m_next, so it has to start at 0 before the first row.
    m_next = 0;
    const int rows = calcCellCount(users);
    for (int i = 0; i < rows; ++i) m_list->pushBackCustomItem(createCell(users));
}

int NoSeatUserLayer::calcCellCount(const std::vector<NoSeatUser>& users) {
    m_count = int(users.size());
    // Rounds up: 7 users give (7 + 2) / 3 = 3 rows, and none give 0.
    return (m_count + 2) / 3;
}

eng::ui::Layout* NoSeatUserLayer::createCell(const std::vector<NoSeatUser>& users) {
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setContentSize(DS(1190, 155));
    // Stops at the end of the list too, so 7 users fill rows of 3, 3 and 1.
    for (int j = 0; j < 3 && m_next < users.size(); ++j, ++m_next) {
        eng::Node* one = item(users[m_next]);
        const eng::Size s = one->getContentSize();
        // Positions are centres: the first plate touches the row's left edge, and each next one is
        // a plate's width and a gap further.
        one->setPosition(eng::Vec2(s.width / 2 + float(j) * (s.width + D(32)), s.height / 2));
        row->addChild(one);
    }
    return row;
}

eng::Node* NoSeatUserLayer::item(const NoSeatUser& user) {
    eng::Sprite* bg = eng::Sprite::create("res/Images/WanRenScene/WanRenNoSeatItemBg.png");
    // A null frame just leaves the plate without a head picture.
    if (eng::Sprite* frame = bairenkit::headInFrame(bairenkit::headFramePicture(user.headFrame),
                                                    ProfileRules::headPicture(bairenkit::headNumber(user.userIcon)), 0.9f,
                                                    0.57f)) {
        frame->setScale(0.7f);
        frame->setPosition(DP(76, 76));
        bg->addChild(frame, 1);
    }
    if (eng::Sprite* badge = eng::Sprite::createWithSpriteFrameName(UserData::getVipIconName(user.vipLv))) {
        badge->setScale(0.6f);
        badge->setPosition(DP(172, 109));
        // Level 0 and a lapsed membership both grey the badge; a lapsed one still shows its level
        // number.
        if (user.vipLv == 0 || user.vipStatus == VipState::Lapsed) badge->setGrey(true);
        eng::Label* level = eng::Label::createWithTTF(std::to_string(user.vipLv), kFont, D(36));
        // The number is a child of the badge, so it shrinks with the badge's 0.6 scale and is
        // placed by the unscaled size.
        level->setPosition(eng::Vec2(0.7f * badge->getContentSize().width, 0.25f * badge->getContentSize().height));
        badge->addChild(level);
        bg->addChild(badge, 1);
    }
    eng::Label* name = eng::Label::createWithSystemFont(user.userName, "", D(24));
    // White is the fallback colour passed to vipNameColour.
    name->setTextColor(bairenkit::vipNameColour(user.vipLv, user.vipStatus, eng::Color4B(255, 255, 255, 255)));
    name->setAnchorPoint(eng::Vec2(0, 0.5f));
    name->setPosition(DP(206, 102));
    bg->addChild(name, 1);
    if (eng::Sprite* icon = eng::Sprite::create("res/Images/WanRenScene/clip_icon.png")) {
        icon->setScale(0.8f);
        icon->setPosition(DP(171, 38));
        bg->addChild(icon, 1);
    }
    // The balance arrives as text, so it is parsed before it is formatted for display.
    eng::Label* gold = eng::Label::createWithTTF(GlobalTool::formatGoldNum(StringTool::readBalance(user.gold)), kFont, D(24));
    gold->setTextColor(eng::Color4B(255, 248, 84, 255));
    gold->setAnchorPoint(eng::Vec2(0, 0.5f));
    gold->setPosition(DP(206, 40));
    bg->addChild(gold, 1);
    return bg;
}

void NoSeatUserLayer::onEnter() {
    ZQFrameBase::onEnter();
    // Drops cached textures that nothing holds any more; the pictures of this layer are already
    // held by its sprites.
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

bool NoSeatUserLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) { return ZQFrameBase::onTouchBegan(touch, event); }

void NoSeatUserLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) { ZQFrameBase::onTouchEnded(touch, event); }

void NoSeatUserLayer::close(eng::Ref* sender) { ZQFrameBase::close(sender); }

void NoSeatUserLayer::onExit() {
    ZQFrameBase::onExit();
    // The frame cache is shared by the whole program, so code that needs frames of this sheet
    // after this layer has gone must load it again.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("res/Images/SetLayer/SetLayer.plist");
}
