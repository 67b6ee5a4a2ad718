#include "View/BaiRen/BaiRenSelfLayer.h"
#include "2d/Menu.h"
#include "BaseCore/ZQMenuItemNode.h"
#include "BaseCore/ZQUiKit.h"
#include "View/Room/RoomUi.h"

eng::MenuItem* addIdleBarButton(eng::Node* bar, const eng::Vec2& anchor, const eng::Vec2& point) {
    ZQMenuItemNode* button = ZQMenuItemNode::create("res/Images/WanRenScene/btn_bg_green.png", [](eng::Ref*) {});
    button->setAnchorPoint(anchor);
    button->setPosition(point);
    eng::Menu* menu = eng::Menu::create(button);
    menu->setPosition(eng::Vec2::ZERO);
    bar->addChild(menu, 1);
    return button;
}

BaiRenSelfLayer* BaiRenSelfLayer::create() { return eng::createAutoreleased<BaiRenSelfLayer>(); }

bool BaiRenSelfLayer::init() {
    if (!eng::Layer::init()) return false;
    m_bar = RoomUi::picture("res/Images/WanRenScene/game_bottom_bg_for_bairen.png");
    m_bar->setAnchorPoint(VisibleRect::anchBottom());
    m_bar->setPosition(VisibleRect::bottom());
    addChild(m_bar);
    m_button = addIdleBarButton(m_bar, eng::Vec2(0.5f, 0.5f), DP(200, 60));
    return true;
}
