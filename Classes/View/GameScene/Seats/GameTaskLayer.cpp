/*
 * Builds the task panel as a black layer with alpha 180 of 255, about 71 percent opaque.
 */
#include "View/GameScene/Seats/GameTaskLayer.h"

GameTaskLayer* GameTaskLayer::createWithData() { return eng::createAutoreleased<GameTaskLayer>(); }

bool GameTaskLayer::init() { return eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 180)); }
