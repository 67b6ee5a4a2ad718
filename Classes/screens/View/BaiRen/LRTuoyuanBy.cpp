/*
 * Computes the target's place afresh from the elapsed fraction, so where the target stood before
 * has no influence.
 */
#include "View/BaiRen/LRTuoyuanBy.h"
#include <algorithm>
#include <cmath>
#include "2d/Node.h"

LRTuoyuanBy* LRTuoyuanBy::create(float duration, const _lrTuoyuanConfig& config) {
    return eng::createAutoreleasedWith<LRTuoyuanBy>([&](LRTuoyuanBy* a) { return a->initWithDuration(duration, config); });
}

bool LRTuoyuanBy::initWithDuration(float duration, const _lrTuoyuanConfig& config) {
    m_config = config;
    return eng::ActionInterval::initWithDuration(duration);
}

void LRTuoyuanBy::update(float t) {
    if (!m_target) return;
    // At t = 0 both senses give sine -1, the bottom; at t = 0.25 direction 0 is at the left end,
    // any other at the right.
    const float angle = (m_config.direction != 0 ? 0.75f - t : t - 0.25f) * 6.2831852f;
    const float a = m_config.aLength;
    // A focal distance beyond the axis has no minor axis: the path flattens to the line.
    const float b = std::sqrt(std::max(0.f, a * a - m_config.cLength * m_config.cLength));
    m_target->setPosition(eng::Vec2(m_config.centerPosition.x - a * std::cos(angle),
                                    m_config.centerPosition.y + b * std::sin(angle)));
}
