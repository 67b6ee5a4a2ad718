/*
 * Funnels the ways of making a coloured layer into the three-argument initWithColor, which splits
 * the colour into the node's RGB and opacity.
 */
#include "2d/LayerColor.h"
#include "base/Director.h"

namespace eng {

LayerColor::LayerColor() = default;

LayerColor* LayerColor::create() { return createAutoreleased<LayerColor>(); }
LayerColor* LayerColor::create(const Color4B& color) {
    return createAutoreleasedWith<LayerColor>([&](LayerColor* l) { return l->initWithColor(color); });
}
LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createAutoreleasedWith<LayerColor>([&](LayerColor* l) { return l->initWithColor(color, width, height); });
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

// Layer::init() sets the window size, so the requested size must be set after it. Color4B(255, 0,
// 0, 128) with 100 x 50 gives red at opacity 128 in a 100 x 50 box.
bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

// The side that is not given is read back from the current content size and so stays as it was.
void LayerColor::changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
void LayerColor::changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }
void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

}  // namespace eng
