#include "View/Office/LevelUpLayer.h"

LevelUpLayer* LevelUpLayer::create(const std::string& rewards, int value) {
    LevelUpLayer* layer = eng::createAutoreleased<LevelUpLayer>();
    if (!layer) return nullptr;
    layer->rewards = rewards;
    layer->value = value;
    layer->setName("LevelUpLayer");
    return layer;
}
