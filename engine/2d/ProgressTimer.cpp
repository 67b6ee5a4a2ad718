#include "2d/ProgressTimer.h"
#include "2d/Sprite.h"

namespace eng {

ProgressTimer::ProgressTimer() { m_anchorPoint = Vec2(0.5f, 0.5f); }

ProgressTimer::~ProgressTimer() {
    if (m_sprite) m_sprite->release();
}

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createAutoreleasedWith<ProgressTimer>([&](ProgressTimer* p) { return p->initWithSprite(sprite); });
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == m_sprite) return;
    if (sprite) sprite->retain();
    if (m_sprite) m_sprite->release();
    m_sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

float ProgressTimer::getShownFraction() const { return clampf(m_percentage, 0, 100) / 100.f; }

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    m_midpoint = Vec2(clampf(midpoint.x, 0, 1), clampf(midpoint.y, 0, 1));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    m_barChangeRate = Vec2(clampf(rate.x, 0, 1), clampf(rate.y, 0, 1));
}

}  // namespace eng
