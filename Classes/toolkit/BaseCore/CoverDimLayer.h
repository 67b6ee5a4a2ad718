#pragma once
#include "2d/Layer.h"

namespace eng {
namespace ui {
class Layout;
}
}  // namespace eng

// A guide overlay: darkens the whole screen except a rectangular hole and surrounds the hole with
// touch-blocking masks, so only what lies under the hole can be pressed. The hole (lower-left
// corner and size, window space) is built each time the layer enters a scene.
class CoverDimLayer : public eng::Layer {
public:
    static CoverDimLayer* create(const eng::Vec2& position, const eng::Size& size);

    CoverDimLayer();
    ~CoverDimLayer() override;
    using eng::Layer::init;
    virtual bool init(const eng::Vec2& position, const eng::Size& size);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // Four blocking strips (tags 100 to 103) around the hole and a disabled mask over it (104).
    void createMask(const eng::Vec2& position, const eng::Size& size);
    // The dark cover with the hole cut out by an inverted stencil.
    void createHoleMask(const eng::Vec2& position, const eng::Size& size);

    eng::ui::Layout* getMaskHolder() const { return m_maskHolder; }
    eng::ui::Layout* getHoleHolder() const { return m_holeHolder; }
    const eng::Vec2& getHolePosition() const { return m_holePosition; }
    const eng::Size& getHoleSize() const { return m_holeSize; }

    static constexpr int kDimOpacity = 130;

private:
    eng::Vec2 m_holePosition;
    eng::Size m_holeSize;
    eng::ui::Layout* m_maskHolder = nullptr;  // children of this layer
    eng::ui::Layout* m_holeHolder = nullptr;
};
