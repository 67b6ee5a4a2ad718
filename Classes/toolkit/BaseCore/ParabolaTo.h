#pragma once
#include "base/Types.h"

namespace eng {
class ActionInterval;
}

// A parabola-like throw: an eased Bezier move to `end` whose control points lie at the fractions
// f1 and f2 of the way across, raised by `height` along a line tilted by `angle` degrees.
class ParabolaTo {
public:
    static eng::ActionInterval* create(float duration, const eng::Vec2& start, const eng::Vec2& end, float f1, float f2,
                                       float height, float angle);
};
