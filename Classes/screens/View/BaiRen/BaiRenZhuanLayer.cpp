/*
 * Lets initBar build the bar at the top edge, then puts the button at half height on its right
 * end.
 */
#include "View/BaiRen/BaiRenZhuanLayer.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQUiKit.h"

BaiRenZhuanLayer* BaiRenZhuanLayer::create() { return eng::createAutoreleased<BaiRenZhuanLayer>(); }

bool BaiRenZhuanLayer::init() {
    if (!initBar("res/Images/WanRenScene/game_top_bg_for_bairen.png", VisibleRect::anchTop(), VisibleRect::top()))
        return false;
    const eng::Size bar = m_bar->getContentSize();
    addButton(VisibleRect::anchRight(), eng::Vec2(bar.width, bar.height / 2));
    return true;
}
