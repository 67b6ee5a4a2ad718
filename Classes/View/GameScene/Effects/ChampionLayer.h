#pragma once
#include "2d/Node.h"

class FriendData;

// The match champion card (least form: a node that keeps the row's user id).
class ChampionLayer : public eng::Node {
public:
    static ChampionLayer* createWithData(FriendData* row);
    bool init() override { return eng::Node::init(); }
    int getChampionUserId() const { return m_userId; }

private:
    int m_userId = 0;
};
