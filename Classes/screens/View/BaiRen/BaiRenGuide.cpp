/*
 * A clear layer that claims touches and removes itself from inside its own touch handler.
 */
#include "View/BaiRen/BaiRenGuide.h"
#include "BaseCore/ZQUiKit.h"
#include "BaseCore/UiBuild.h"

BaiRenGuide* BaiRenGuide::create() { return eng::createAutoreleased<BaiRenGuide>(); }

bool BaiRenGuide::init() {
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 0))) return false;
    eng::Sprite* picture = UiBuild::picture("res/Images/WanRenScene/bairen_game_zhiyin.png");
    picture->setPosition(DP(640, 360));
    addChild(picture, 1, kPictureTag);
    setTouchEnabled(true);
    return true;
}

bool BaiRenGuide::onTouchBegan(eng::Touch*, eng::Event*) {
    // Removal can drop the last reference to the layer, so keep holds it alive until the handler
    // returns.
    eng::RefPtr<BaiRenGuide> keep(this);
    removeFromParentAndCleanup(true);
    return true;
}
