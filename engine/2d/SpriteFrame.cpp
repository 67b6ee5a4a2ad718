#include "2d/SpriteFrame.h"
#include "2d/Placeholders.h"
#include "base/Director.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace eng {

SpriteFrame::~SpriteFrame() {
    if (m_texture) m_texture->release();
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize) {
    setTexture(texture);
    m_rect = rect;
    m_rotated = rotated;
    m_offset = offset;
    m_originalSize = (originalSize.width > 0 && originalSize.height > 0) ? originalSize : rect.size;
    return true;
}

void SpriteFrame::setTexture(Texture2D* texture) {
    if (texture == m_texture) return;
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    auto* f = createAutoreleased<SpriteFrame>();
    f->initWithTexture(texture, rect, rotated, offset, originalSize);
    if (texture) f->m_placeholder = texture->isPlaceholder();
    return f;
}

SpriteFrame* SpriteFrame::create(const std::string& filename) {
    Texture2D* tex = Director::getInstance()->getTextureCache()->addImage(filename);
    if (!tex) return nullptr;
    SpriteFrame* f = createWithTexture(tex, Rect(Vec2::ZERO, tex->getContentSize()));
    f->m_name = filename;
    return f;
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    Texture2D* tex = Director::getInstance()->getTextureCache()->addImage(filename);
    if (!tex) return nullptr;
    SpriteFrame* f = createWithTexture(tex, rect);
    f->m_name = filename;
    return f;
}

SpriteFrame* SpriteFrame::createPlaceholder(const std::string& name) {
    Texture2D* tex = Director::getInstance()->getTextureCache()->getPlaceholderTexture(name);
    auto* f = createAutoreleased<SpriteFrame>();
    f->initWithTexture(tex, Rect(Vec2::ZERO, Placeholders::size()), false, Vec2::ZERO, Placeholders::size());
    f->m_name = name;
    f->m_placeholder = true;
    return f;
}

SpriteFrame* SpriteFrame::clone() const {
    auto* f = createAutoreleased<SpriteFrame>();
    f->initWithTexture(m_texture, m_rect, m_rotated, m_offset, m_originalSize);
    f->m_name = m_name;
    f->m_placeholder = m_placeholder;
    return f;
}

}  // namespace eng
