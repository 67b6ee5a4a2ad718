/*
 * Shows one picture through a Scale9Sprite kept as a protected child. Loading records the file and
 * the picture's size, then hands that size to the base widget. adaptRenderers turns this state,
 * the nine-slice switch and the flip flags into the sprite's size, scale and position.
 */
#include "ui/ImageView.h"
#include "2d/Scale9Sprite.h"

namespace eng {
namespace ui {

ImageView::ImageView() = default;
ImageView::~ImageView() = default;

ImageView* ImageView::create() { return createAutoreleased<ImageView>(); }

ImageView* ImageView::create(const std::string& imageFileName, TextureResType texType) {
    return createAutoreleased<ImageView>(imageFileName, texType);
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    m_ignoreSize = true;
    return true;
}

bool ImageView::init(const std::string& imageFileName, TextureResType texType) {
    // The base set-up has to succeed first, because loadTexture works on m_renderer.
    if (!init()) return false;
    loadTexture(imageFileName, texType);
    return true;
}

std::string ImageView::getDescription() const { return "ImageView"; }

void ImageView::initRenderer() {
    m_renderer = Scale9Sprite::create();
    addProtectedChild(m_renderer, -1);
}

void ImageView::loadTexture(const std::string& fileName, TextureResType texType) {
    m_file = fileName;
    m_type = texType;
    m_hasPicture = loadPictureWithInsets(m_renderer, fileName, texType, -1, m_capInsets);
    // A failed load gives a zero size, which adaptRenderers must not divide by.
    m_textureSize = m_hasPicture ? m_renderer->getOriginalSize() : Size::ZERO;
    updateContentSizeWithTextureSize(m_textureSize);
}

void ImageView::setScale9Enabled(bool enabled) { switchScale9(enabled); }

void ImageView::setCapInsets(const Rect& capInsets) {
    m_capInsets = capInsets;
    if (m_renderer) m_renderer->setCapInsets(capInsets);
}

void ImageView::setFlippedX(bool flipped) {
    // The base call goes first, since adaptRenderers takes the mirroring from m_flippedX.
    Widget::setFlippedX(flipped);
    adaptRenderers();
}

void ImageView::setFlippedY(bool flipped) {
    Widget::setFlippedY(flipped);
    adaptRenderers();
}

Node* ImageView::getVirtualRenderer() { return m_renderer; }

void ImageView::adaptRenderers() {
    if (!m_renderer) return;
    const Size& size = m_contentSize;
    float sx = 1, sy = 1;
    if (m_scale9 || !m_hasPicture) {
        m_renderer->setContentSize(m_hasPicture || m_scale9 ? size : Size::ZERO);
    } else {
        m_renderer->setContentSize(m_textureSize);
        // Without nine-slice the sprite keeps the picture's size and is scaled instead: a 100 x 50
        // picture in a 200 x 50 widget gets sx = 2 and sy = 1, and a horizontal flip makes sx -2.
        if (!m_ignoreSize && m_textureSize.width > 0 && m_textureSize.height > 0) {
            sx = size.width / m_textureSize.width;
            sy = size.height / m_textureSize.height;
        }
    }
    m_renderer->setScaleX(m_flippedX ? -sx : sx);
    m_renderer->setScaleY(m_flippedY ? -sy : sy);
    m_renderer->setPosition(size.width / 2, size.height / 2);
}

}  // namespace ui
}  // namespace eng
