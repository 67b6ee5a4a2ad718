#include "View/Office/LevelUpLayer2.h"

LevelUpLayer2* LevelUpLayer2::create(int value) {
    LevelUpLayer2* layer = eng::createAutoreleased<LevelUpLayer2>();
    if (!layer) return nullptr;
    layer->value = value;
    layer->setName("LevelUpLayer2");
    return layer;
}
