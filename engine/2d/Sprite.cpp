#include "2d/Sprite.h"
#include "2d/Placeholders.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "base/Director.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace eng {

namespace {

// A frame for a null frame or texture handed to a creator, under the placeholder policy.
SpriteFrame* placeholderForNull(const char* what) {
    Placeholders::reportMissing(what, "(null)");
    return Placeholders::isEnabled() ? SpriteFrame::createPlaceholder("") : nullptr;
}

}  // namespace

Sprite::Sprite() { m_anchorPoint = Vec2(0.5f, 0.5f); }

Sprite::~Sprite() {
    if (m_frame) m_frame->release();
}

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& filename) {
    return createAutoreleasedWith<Sprite>([&](Sprite* s) { return s->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return createAutoreleasedWith<Sprite>([&](Sprite* s) { return s->initWithFile(filename, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createAutoreleasedWith<Sprite>([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return createAutoreleasedWith<Sprite>([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createAutoreleasedWith<Sprite>([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createAutoreleasedWith<Sprite>([&](Sprite* s) { return s->initWithSpriteFrameName(frameName); });
}

// The init forms never call the overridable init(): subclasses call them from their own.
bool Sprite::init() { return true; }

bool Sprite::initWithFile(const std::string& filename) {
    SpriteFrame* f = SpriteFrame::create(filename);
    if (!f) return false;
    showFrame(f, filename, true);
    return true;
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    SpriteFrame* f = SpriteFrame::create(filename);
    if (!f) return false;
    // A placeholder keeps its own size; a real picture shows the asked part.
    if (!f->isPlaceholder()) f = SpriteFrame::createWithTexture(f->getTexture(), rect);
    showFrame(f, filename, true);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return initWithTexture(nullptr, Rect::ZERO, false);
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    SpriteFrame* f = texture ? SpriteFrame::createWithTexture(texture, rect, rotated, Vec2::ZERO, rect.size)
                             : placeholderForNull("texture");
    if (!f) return false;
    showFrame(f, texture ? texture->getPath() : "", true);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    SpriteFrame* f = frame ? frame : placeholderForNull("sprite frame");
    if (!f) return false;
    showFrame(f, f->getName(), true);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameOrPlaceholder(frameName);
    if (!f) return false;
    showFrame(f, frameName, true);
    return true;
}

void Sprite::showFrame(SpriteFrame* frame, const std::string& name, bool takeSize) {
    if (frame) frame->retain();
    if (m_frame) m_frame->release();
    m_frame = frame;
    m_pictureName = frame ? name : std::string();
    if (frame && takeSize) Node::setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameOrPlaceholder(frameName);
    if (f) showFrame(f, frameName, true);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame || frame == m_frame) return;
    showFrame(frame, frame->getName(), true);
}

void Sprite::setTexture(const std::string& filename) {
    if (filename.empty()) {
        showFrame(nullptr, "", false);
        return;
    }
    Texture2D* tex = Director::getInstance()->getTextureCache()->addImage(filename);
    if (!tex) {
        showFrame(nullptr, "", false);
        return;
    }
    setTexture(tex);
    if (m_frame) m_pictureName = filename;
}

void Sprite::setTexture(Texture2D* texture) {
    if (!texture) {
        showFrame(nullptr, "", false);
        return;
    }
    if (m_frame && m_frame->getTexture() == texture) return;
    if (m_frame) {
        SpriteFrame* f = SpriteFrame::createWithTexture(texture, m_frame->getRect(), m_frame->isRotated(),
                                                        m_frame->getOffset(), m_frame->getOriginalSize());
        f->setName(texture->getPath());
        showFrame(f, texture->getPath(), false);
    } else {
        SpriteFrame* f = SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
        f->setName(texture->getPath());
        showFrame(f, texture->getPath(), true);
    }
}

Texture2D* Sprite::getTexture() const { return m_frame ? m_frame->getTexture() : nullptr; }

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    SpriteFrame* f = SpriteFrame::createWithTexture(getTexture(), rect, rotated, Vec2::ZERO, untrimmedSize);
    f->setName(m_frame ? m_frame->getName() : m_pictureName);
    std::string name = m_pictureName;  // showFrame may release the frame that owns the old name
    showFrame(f, name, true);
}

Rect Sprite::getTextureRect() const { return m_frame ? m_frame->getRect() : Rect::ZERO; }

bool Sprite::isPlaceholder() const { return m_frame && m_frame->isPlaceholder(); }

}  // namespace eng
