/*
 * Draws progress by resizing one nine-slice sprite. The setters for percent and direction record a
 * value and call adaptRenderers(), which works out the sprite's anchor, position, size and scale
 * afresh from the stored fields, so their order does not matter.
 */
#include "ui/LoadingBar.h"
#include "2d/Scale9Sprite.h"

namespace eng {
namespace ui {

LoadingBar::LoadingBar() = default;
LoadingBar::~LoadingBar() = default;

LoadingBar* LoadingBar::create() { return createAutoreleased<LoadingBar>(); }

LoadingBar* LoadingBar::create(const std::string& textureName, float percentage) {
    return create(textureName, TextureResType::LOCAL, percentage);
}

LoadingBar* LoadingBar::create(const std::string& textureName, TextureResType texType, float percentage) {
    LoadingBar* bar = create();
    if (!bar) return nullptr;
    bar->loadTexture(textureName, texType);
    bar->setPercent(percentage);
    return bar;
}

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    m_ignoreSize = true;
    return true;
}

std::string LoadingBar::getDescription() const { return "LoadingBar"; }

void LoadingBar::initRenderer() {
    m_bar = Scale9Sprite::create();
    addProtectedChild(m_bar, -1);
}

void LoadingBar::loadTexture(const std::string& texture, TextureResType texType) {
    m_file = texture;
    // m_loaded has to be set before the next line, because getVirtualRendererSize() returns zero
    // while it is false.
    m_loaded = loadPictureWithInsets(m_bar, texture, texType, -1, m_capInsets);
    updateContentSizeWithTextureSize(getVirtualRendererSize());
}

void LoadingBar::setDirection(Direction direction) {
    m_direction = direction;
    adaptRenderers();
}

void LoadingBar::setPercent(float percent) {
    m_percent = clampf(percent, 0, 100);
    adaptRenderers();
}

void LoadingBar::setScale9Enabled(bool enabled) { switchScale9(enabled); }

void LoadingBar::setCapInsets(const Rect& capInsets) {
    // Kept as well as applied, since loadTexture() passes the stored insets along with each new
    // picture.
    m_capInsets = capInsets;
    if (m_bar) m_bar->setCapInsets(capInsets);
}

// Asks for the original size because adaptRenderers() overwrites the sprite's content size with
// the shown part.
Size LoadingBar::getVirtualRendererSize() const { return m_loaded ? m_bar->getOriginalSize() : Size::ZERO; }
Node* LoadingBar::getVirtualRenderer() { return m_bar; }

void LoadingBar::adaptRenderers() {
    if (!m_bar) return;
    const Size& size = m_contentSize;
    float shown = getShownWidth();
    bool left = m_direction == Direction::LEFT;
    // The sprite is pinned at the end the bar grows from: x = 0 for LEFT, the right edge for
    // RIGHT.
    m_bar->setAnchorPoint(Vec2(left ? 0.f : 1.f, 0.5f));
    m_bar->setPosition(left ? 0.f : size.width, size.height / 2);
    Size natural = m_loaded ? m_bar->getOriginalSize() : Size::ZERO;
    if (m_scale9 && m_loaded) {
        m_bar->setContentSize(Size(shown, size.height));
        m_bar->setScale(1.f);
    } else {
        // The picture is cut to the shown part: recorded as its width.
        float fullScaleX = natural.width > 0 && !m_ignoreSize ? size.width / natural.width : 1.f;
        float sy = natural.height > 0 && !m_ignoreSize ? size.height / natural.height : 1.f;
        // The percent goes into the width and the stretch into the scale. A 200 wide picture at 50
        // percent in a 100 wide bar gets width 100 and scale 0.5, so 50 shows.
        m_bar->setContentSize(Size(natural.width * m_percent / 100.f, natural.height));
        m_bar->setScale(fullScaleX, sy);
    }
}

}  // namespace ui
}  // namespace eng
