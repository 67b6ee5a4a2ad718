#pragma once
#include "2d/Node.h"

// The room chooser (least form: the calls the lobby and its main view make on it).
class RoomListLayer : public eng::Node {
public:
    static RoomListLayer* create(int kind) {
        RoomListLayer* layer = eng::createAutoreleased<RoomListLayer>();
        if (layer) layer->m_kind = kind;
        return layer;
    }
    // The kind it was opened for: 1 matches, 2 classic rooms, 4 wildcard rooms.
    int getKind() const { return m_kind; }
    bool init() override { return eng::Node::init(); }

    virtual void reflashListView() {}
    virtual void startTimeMatchCountDown() {}
    virtual void onDataReceiver(int type) { (void)type; }
    virtual void parseRankListData() {}
    virtual void parseTopAwardInfo() {}
    virtual void parseTopForRoom() {}
    virtual void onMatchReqCallBack(int code) { (void)code; }
    virtual void onMatchCancellCallBack(int matchId) { (void)matchId; }

private:
    int m_kind = 0;
};
