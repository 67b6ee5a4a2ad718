/*
 * Builds a gift-pack window from a fixed policy that sends no charge-menu request and shows 10 and
 * 20 until a reply.
 */
#include "View/Shop/GameFastChargeLayer.h"
#include "Control/Data/ShopKinds.h"

namespace {
const GiftPackLayer::Policy kQuickGift{ChargeMenuKind::QuickPurchaseGift, false, "res/Images/Common/gift_bag_bg_new.png", "10", "20", true};
}

GameFastChargeLayer::GameFastChargeLayer() : GiftPackLayer(kQuickGift) {}

GameFastChargeLayer* GameFastChargeLayer::create() { return eng::createAutoreleased<GameFastChargeLayer>(); }
