#pragma once
#include "2d/Node.h"

namespace eng {

class Sprite;

// Shows part of a sprite by a percentage: a sweep (RADIAL) or a bar growing from the midpoint
// along the bar change rate (BAR). Headless the shown part is a recorded value. The percentage is
// kept as given, so -1 reads back as -1; what is shown is cut to 0..100 (below 0 shows nothing).
// The node takes the sprite's size; the sprite is held, not added as a child.
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL = 0, BAR = 1 };

    static ProgressTimer* create(Sprite* sprite);
    ProgressTimer();
    ~ProgressTimer() override;
    bool initWithSprite(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite; }
    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }
    void setPercentage(float percentage) { m_percentage = percentage; }
    float getPercentage() const { return m_percentage; }
    // The shown fraction, 0..1.
    float getShownFraction() const;
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return m_midpoint; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return m_barChangeRate; }
    void setReverseDirection(bool reverse) { m_reverse = reverse; }
    bool isReverseDirection() const { return m_reverse; }

private:
    Sprite* m_sprite = nullptr;  // retained
    Type m_type = Type::RADIAL;
    float m_percentage = 0;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1, 1};
    bool m_reverse = false;
};

}  // namespace eng
