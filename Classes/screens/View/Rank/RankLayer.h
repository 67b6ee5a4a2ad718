#pragma once
#include "2d/Node.h"

// The leaderboards window (least form: its readers of a board page and the award table).
class RankLayer : public eng::Node {
public:
    static RankLayer* create() { return eng::createAutoreleased<RankLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual void parseRankListData() {}
    virtual void parseTopAwardInfo() {}
};
