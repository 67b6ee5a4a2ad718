/*
 * Builds one eased Bezier move. The control points' x values are interpolated by f1 and f2: from 0
 * to 1000, f1 = 0.25 gives 250. `start` only shapes these points and is not handed to the Bezier
 * action.
 */
#include "BaseCore/ParabolaTo.h"
#include <cmath>
#include "2d/ActionEase.h"
#include "2d/ActionInterval.h"

eng::ActionInterval* ParabolaTo::create(float duration, const eng::Vec2& start, const eng::Vec2& end, float f1,
                                        float f2, float height, float angle) {
    const float slope = std::cos(angle * float(M_PI) / 180.f);
    const float x1 = start.x + (end.x - start.x) * f1;
    const float x2 = start.x + (end.x - start.x) * f2;
    eng::BezierConfig config;
    config.controlPoint_1 = eng::Vec2(x1, x1 * slope + height + start.y);
    config.controlPoint_2 = eng::Vec2(x2, x2 * slope + height + start.y);
    config.endPosition = end;
    return eng::EaseInOut::create(eng::BezierTo::create(duration, config), duration);
}
