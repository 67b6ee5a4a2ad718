#pragma once
#include "2d/LayerColor.h"
#include "base/Ref.h"

class DNPerSonInfos;
namespace eng {
class Sprite;
}

// The small card of a player's information beside the chair (or the banker's place) where the
// player sits; a touch outside the card closes it, and every touch is taken while it is open.
class DNPerSonInfoLayer : public eng::LayerColor {
public:
    static DNPerSonInfoLayer* create(DNPerSonInfos* info);
    bool init(DNPerSonInfos* info);
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    eng::Sprite* getCard() const { return m_bg; }

private:
    eng::RefPtr<DNPerSonInfos> m_info;
    eng::Sprite* m_bg = nullptr;
    bool m_canClose = true;
};
