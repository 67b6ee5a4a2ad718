#pragma once
#include "2d/Node.h"

// The own hand of the card table (least form: the bottom card shown early, recorded).
class MyCardsLayer : public eng::Node {
public:
    static MyCardsLayer* create() { return eng::createAutoreleased<MyCardsLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual void showPerCard(int index, int serverByte) {
        ++showPerCardCalls;
        lastIndex = index;
        lastByte = serverByte;
    }

    int showPerCardCalls = 0;
    int lastIndex = -1;
    int lastByte = 0;
};
