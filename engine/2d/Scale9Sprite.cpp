#include "2d/Scale9Sprite.h"
#include "2d/Placeholders.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"

namespace eng {

Scale9Sprite::Scale9Sprite() { m_anchorPoint = Vec2(0.5f, 0.5f); }

Scale9Sprite::~Scale9Sprite() {
    if (m_frame) m_frame->release();
}

Scale9Sprite* Scale9Sprite::create() { return createAutoreleased<Scale9Sprite>(); }

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    return createAutoreleasedWith<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithFile(file); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    return createAutoreleasedWith<Scale9Sprite>(
        [&](Scale9Sprite* s) { return s->initWithFile(file, rect, capInsets); });
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) {
    return createAutoreleasedWith<Scale9Sprite>(
        [&](Scale9Sprite* s) { return s->initWithFile(file, Rect::ZERO, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return createAutoreleasedWith<Scale9Sprite>(
        [&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    return createAutoreleasedWith<Scale9Sprite>(
        [&](Scale9Sprite* s) { return s->initWithSpriteFrameName(frameName, capInsets); });
}

bool Scale9Sprite::init() { return true; }

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
    SpriteFrame* f = SpriteFrame::create(file);
    if (!f) return false;
    if (!f->isPlaceholder() && rect.size.width > 0 && rect.size.height > 0)
        f = SpriteFrame::createWithTexture(f->getTexture(), rect);
    return show(f, file, capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) {
        Placeholders::reportMissing("sprite frame", "(null)");
        if (!Placeholders::isEnabled()) return false;
        frame = SpriteFrame::createPlaceholder("");
    }
    return show(frame, frame->getName(), capInsets);
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameOrPlaceholder(frameName);
    if (!f) return false;
    return show(f, frameName, capInsets);
}

bool Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return false;
    bool hadPicture = m_frame != nullptr;
    Size keep = getContentSize();
    show(frame, frame->getName(), capInsets);
    if (hadPicture) setContentSize(keep);
    return true;
}

bool Scale9Sprite::show(SpriteFrame* frame, const std::string& name, const Rect& capInsets) {
    frame->retain();
    if (m_frame) m_frame->release();
    m_frame = frame;
    m_pictureName = name;
    m_originalSize = frame->getOriginalSize();
    m_capInsets = capInsets;
    m_insetLeft = capInsets.origin.x;
    m_insetTop = capInsets.origin.y;
    m_insetRight = capInsets.size.width > 0 ? m_originalSize.width - capInsets.getMaxX() : 0;
    m_insetBottom = capInsets.size.height > 0 ? m_originalSize.height - capInsets.getMaxY() : 0;
    setContentSize(m_originalSize);
    return true;
}

void Scale9Sprite::setInsetLeft(float v) {
    m_insetLeft = v;
    insetsChanged();
}
void Scale9Sprite::setInsetTop(float v) {
    m_insetTop = v;
    insetsChanged();
}
void Scale9Sprite::setInsetRight(float v) {
    m_insetRight = v;
    insetsChanged();
}
void Scale9Sprite::setInsetBottom(float v) {
    m_insetBottom = v;
    insetsChanged();
}

void Scale9Sprite::insetsChanged() {
    m_capInsets = Rect(m_insetLeft, m_insetTop, m_originalSize.width - m_insetLeft - m_insetRight,
                       m_originalSize.height - m_insetTop - m_insetBottom);
}

bool Scale9Sprite::isPlaceholder() const { return m_frame && m_frame->isPlaceholder(); }

}  // namespace eng
