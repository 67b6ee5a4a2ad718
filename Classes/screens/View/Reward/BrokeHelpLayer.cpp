#include "View/Reward/BrokeHelpLayer.h"

BrokeHelpLayer* BrokeHelpLayer::create(int first, int second, const std::string& rewards) {
    BrokeHelpLayer* layer = eng::createAutoreleased<BrokeHelpLayer>();
    if (!layer) return nullptr;
    layer->first = first;
    layer->second = second;
    layer->rewards = rewards;
    return layer;
}
