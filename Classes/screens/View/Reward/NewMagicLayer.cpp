#include "View/Reward/NewMagicLayer.h"

NewMagicLayer* NewMagicLayer::create(std::vector<MagicDataStruct> items, int kind, std::vector<MagicDataStruct> items2,
                                     int number) {
    (void)items, (void)items2, (void)number;
    NewMagicLayer* layer = eng::createAutoreleased<NewMagicLayer>();
    if (layer) layer->m_kind = kind;
    return layer;
}
