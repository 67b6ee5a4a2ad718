#pragma once
#include "2d/Layer.h"

namespace eng {

// A layer filled with one colour. The colour's alpha becomes the node's opacity. Window-sized
// unless a width and height are given; transparent black when created without a colour.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    // Colour and opacity as one value.
    Color4B getColor4B() const { return Color4B(getColor(), getOpacity()); }

    void setBlendFunc(const BlendFunc& blendFunc) { m_blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }

    LayerColor();

private:
    BlendFunc m_blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace eng
