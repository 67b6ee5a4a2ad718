#pragma once
#include "2d/Layer.h"

// The lottery-wheel window (least form: created for a payment kind, 1 the gold wheel).
class TurnplateLayer : public eng::Layer {
public:
    static TurnplateLayer* create(int kind) {
        auto* layer = new TurnplateLayer();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->m_kind = kind;
        layer->autorelease();
        return layer;
    }
    int getKind() const { return m_kind; }

private:
    int m_kind = 0;
};
