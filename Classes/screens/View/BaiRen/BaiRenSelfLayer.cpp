/*
 * Anchors a picture to the bottom of the screen and puts a menu button on it. initBar must run
 * before addButton, which attaches the menu to the bar made there.
 */
#include "View/BaiRen/BaiRenSelfLayer.h"
#include "2d/Menu.h"
#include "BaseCore/ZQMenuItemNode.h"
#include "BaseCore/ZQUiKit.h"
#include "BaseCore/UiBuild.h"

BaiRenSelfLayer* BaiRenSelfLayer::create() { return eng::createAutoreleased<BaiRenSelfLayer>(); }

bool BaiRenSelfLayer::init() {
    if (!initBar("res/Images/WanRenScene/game_bottom_bg_for_bairen.png", VisibleRect::anchBottom(),
                 VisibleRect::bottom()))
        return false;
    addButton(eng::Vec2(0.5f, 0.5f), DP(200, 60));
    return true;
}

bool BaiRenSelfLayer::initBar(const std::string& picture, const eng::Vec2& anchor, const eng::Vec2& point) {
    if (!eng::Layer::init()) return false;
    m_bar = UiBuild::picture(picture);
    m_bar->setAnchorPoint(anchor);
    m_bar->setPosition(point);
    addChild(m_bar);
    return true;
}

void BaiRenSelfLayer::addButton(const eng::Vec2& anchor, const eng::Vec2& point) {
    ZQMenuItemNode* button = ZQMenuItemNode::create("res/Images/WanRenScene/btn_bg_green.png", [](eng::Ref*) {});
    button->setAnchorPoint(anchor);
    button->setPosition(point);
    eng::Menu* menu = eng::Menu::create(button);
    // With the menu at the origin, the button's point is measured from the bar's lower left
    // corner. The menu owns the button; m_button is a plain pointer to it.
    menu->setPosition(eng::Vec2::ZERO);
    m_bar->addChild(menu, 1);
    m_button = button;
}
