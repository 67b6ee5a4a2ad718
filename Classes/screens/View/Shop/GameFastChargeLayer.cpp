#include "View/Shop/GameFastChargeLayer.h"

namespace {
const GiftPackLayer::Policy kQuickGift{18, false, "res/Images/Common/gift_bag_bg_new.png", "10", "20", true};
}

GameFastChargeLayer::GameFastChargeLayer() : GiftPackLayer(kQuickGift) {}

GameFastChargeLayer* GameFastChargeLayer::create() { return eng::createAutoreleased<GameFastChargeLayer>(); }
