/*
 * Creates an autoreleased champion layer; a null row leaves its user id at 0.
 */
#include "View/GameScene/Effects/ChampionLayer.h"
#include "Control/Data/FriendData.h"

ChampionLayer* ChampionLayer::createWithData(FriendData* row) {
    ChampionLayer* layer = eng::createAutoreleased<ChampionLayer>();
    if (layer && row) layer->m_userId = row->getmUserId();
    return layer;
}
