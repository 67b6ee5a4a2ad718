#include "View/BaiRen/BaiRenZhuanLayer.h"
#include "BaseCore/ZQUiKit.h"
#include "View/BaiRen/BaiRenSelfLayer.h"
#include "View/Room/RoomUi.h"

BaiRenZhuanLayer* BaiRenZhuanLayer::create() { return eng::createAutoreleased<BaiRenZhuanLayer>(); }

bool BaiRenZhuanLayer::init() {
    if (!eng::Layer::init()) return false;
    m_bar = RoomUi::picture("res/Images/WanRenScene/game_top_bg_for_bairen.png");
    m_bar->setAnchorPoint(VisibleRect::anchTop());
    m_bar->setPosition(VisibleRect::top());
    addChild(m_bar);
    const eng::Size bar = m_bar->getContentSize();
    m_button = addIdleBarButton(m_bar, VisibleRect::anchRight(), eng::Vec2(bar.width, bar.height / 2));
    return true;
}
