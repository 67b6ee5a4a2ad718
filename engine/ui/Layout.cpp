/*
 * Keeps up to two background renderers behind a container's children: a colour layer and a
 * picture. Either pointer is null while its background is absent, so setters store their value
 * first and touch the renderer only if it exists. A later-built renderer starts from the stored
 * values, and a size change refits both.
 */
#include "ui/Layout.h"
#include "2d/LayerColor.h"
#include "2d/Scale9Sprite.h"

namespace eng {
namespace ui {

namespace {
// Lower than kImageZ, so the picture covers the colour.
constexpr int kColorZ = -2;
constexpr int kImageZ = -1;
}  // namespace

Layout::Layout() = default;
Layout::~Layout() = default;

Layout* Layout::create() { return createAutoreleased<Layout>(); }

bool Layout::init() {
    if (!Widget::init()) return false;
    m_anchorPoint = Vec2::ZERO;
    m_ignoreSize = false;
    return true;
}

std::string Layout::getDescription() const { return "Layout"; }

void Layout::setBackGroundColorType(BackGroundColorType type) {
    // Setting the same type again keeps the existing layer; any real change drops it and builds a
    // new one from the remembered colours and opacity.
    if (type == m_colorType) return;
    m_colorType = type;
    if (m_colorRenderer) {
        removeProtectedChild(m_colorRenderer, true);
        m_colorRenderer = nullptr;
    }
    if (type == BackGroundColorType::NONE) return;
    m_colorRenderer =
        LayerColor::create(Color4B(m_color, uint8_t(m_colorOpacity)), m_contentSize.width, m_contentSize.height);
    if (type == BackGroundColorType::GRADIENT) m_colorRenderer->setColor(m_startColor);
    addProtectedChild(m_colorRenderer, kColorZ);
}

void Layout::setBackGroundColor(const Color3B& color) {
    m_color = color;
    if (m_colorRenderer && m_colorType == BackGroundColorType::SOLID) m_colorRenderer->setColor(color);
}

void Layout::setBackGroundColor(const Color3B& start, const Color3B& end) {
    m_startColor = start;
    m_endColor = end;
    if (m_colorRenderer && m_colorType == BackGroundColorType::GRADIENT) m_colorRenderer->setColor(start);
}

void Layout::setBackGroundColorOpacity(int opacity) {
    // Clamped to 0..255 (300 becomes 255, -5 becomes 0), so the uint8_t cast made when the colour
    // layer is built cannot wrap.
    m_colorOpacity = std::min(255, std::max(0, opacity));
    if (m_colorRenderer) m_colorRenderer->setOpacity(m_colorOpacity);
}

void Layout::setBackGroundImage(const std::string& fileName, TextureResType type) {
    if (fileName.empty()) {
        removeBackGroundImage();
        return;
    }
    // The old picture goes before the new one is loaded, so a failed load leaves no picture at
    // all.
    if (m_bgRenderer) removeProtectedChild(m_bgRenderer, true);
    m_bgFile = fileName;
    m_bgType = type;
    m_bgRenderer = createPictureRenderer(fileName, type);
    // This renderer was not yet added as a child, so dropping the pointer is enough. It keeps the
    // rule that m_bgRenderer is null without a picture, while m_bgFile still holds the requested
    // name.
    if (!m_bgRenderer->hasPicture()) {
        m_bgRenderer = nullptr;
        return;
    }
    // Insets that are zero in both dimensions count as unset here, and the new renderer keeps its
    // own.
    if (m_bgCapInsets.size.width > 0 || m_bgCapInsets.size.height > 0) m_bgRenderer->setCapInsets(m_bgCapInsets);
    addProtectedChild(m_bgRenderer, kImageZ);
    fitBackground();
}

void Layout::removeBackGroundImage() {
    if (m_bgRenderer) removeProtectedChild(m_bgRenderer, true);
    m_bgRenderer = nullptr;
    m_bgFile.clear();
}

void Layout::setBackGroundImageScale9Enabled(bool enabled) {
    m_bgScale9 = enabled;
    fitBackground();
}

void Layout::setBackGroundImageCapInsets(const Rect& capInsets) {
    m_bgCapInsets = capInsets;
    if (m_bgRenderer) m_bgRenderer->setCapInsets(capInsets);
}

Size Layout::getBackGroundImageTextureSize() const {
    return m_bgRenderer ? m_bgRenderer->getOriginalSize() : Size::ZERO;
}

void Layout::onSizeChanged() {
    Widget::onSizeChanged();
    if (m_colorRenderer) m_colorRenderer->setContentSize(m_contentSize);
    fitBackground();
}

void Layout::fitBackground() {
    if (!m_bgRenderer) return;
    // Centred in both cases: with nine-slice off, a 50 x 50 picture in a 200 x 100 layout stays 50
    // x 50 at (100, 50); with it on, it fills 200 x 100.
    m_bgRenderer->setContentSize(m_bgScale9 ? m_contentSize : m_bgRenderer->getOriginalSize());
    m_bgRenderer->setPosition(m_contentSize.width / 2, m_contentSize.height / 2);
}

}  // namespace ui
}  // namespace eng
