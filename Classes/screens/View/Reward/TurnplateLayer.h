#pragma once
#include <string>
#include "2d/Layer.h"

// The lottery-wheel window (least form: created for a payment kind, 1 the gold wheel; the readers
// the lobby hands its replies to and the balance it refreshes).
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

    virtual void parseTurnplateResult() {}
    virtual void parseTurnplate() {}
    virtual void parseTurnplateOldList() {}
    virtual void setGoLdNum(std::string gold) { (void)gold; }

private:
    int m_kind = 0;
};
