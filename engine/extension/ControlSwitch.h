#pragma once
#include <functional>
#include "2d/ActionTween.h"
#include "2d/Node.h"
#include "base/Ref.h"

namespace eng {

class ClippingNode;
class Event;
class EventListenerTouchOneByOne;
class Label;
class Sprite;
class Touch;

// A two-state switch: a track of the on picture, the thumb and the off picture slides inside the
// mask's shape, the thumb at the right end when on and at the left end when off; each label
// sits on the visible part of its picture. The switch is as large as the mask, anchored at its
// centre. A tap (down and up inside) flips it, slides the thumb in kSlideSeconds and reports
// through the value-changed callback; setOn changes the state silently. Takes touches while
// enabled and visible, and swallows them.
class ControlSwitch : public Node, public ActionTweenDelegate {
public:
    using ValueChangedCallback = std::function<void(Ref* sender)>;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr int kSlideActionTag = 0x5157;

    // Every picture is required; labels may be null. Nodes that already have a parent are refused.
    static ControlSwitch* create(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb);
    static ControlSwitch* create(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Label* onLabel, Label* offLabel);
    bool init() override { return false; }  // a switch needs its pictures
    virtual bool init(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Label* onLabel, Label* offLabel);

    bool isOn() const { return m_on; }
    void setOn(bool on) { setOn(on, false); }
    // Animated: the thumb slides from where it is; otherwise it jumps.
    virtual void setOn(bool on, bool animated);
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    void setValueChangedCallback(const ValueChangedCallback& callback) { m_callback = callback; }

    // The thumb's centre along the track, between its off and on ends.
    float getSliderXPosition() const { return m_sliderX; }
    void setSliderXPosition(float x);
    float getOnPosition() const { return m_onX; }
    float getOffPosition() const { return m_offX; }
    void updateTweenAction(float value, const std::string& key) override;

    Sprite* getMaskSprite() const { return m_mask; }
    Sprite* getOnSprite() const { return m_onSprite; }
    Sprite* getOffSprite() const { return m_offSprite; }
    Sprite* getThumbSprite() const { return m_thumb; }
    Label* getOnLabel() const { return m_onLabel; }
    Label* getOffLabel() const { return m_offLabel; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);

    ControlSwitch();
    ~ControlSwitch() override;

private:
    bool isInside(Touch* touch) const;

    Sprite* m_mask = nullptr;  // the clipping node's stencil
    Sprite* m_onSprite = nullptr;
    Sprite* m_offSprite = nullptr;
    Sprite* m_thumb = nullptr;
    Label* m_onLabel = nullptr;
    Label* m_offLabel = nullptr;
    ClippingNode* m_clip = nullptr;  // children of this node from here up
    RefPtr<EventListenerTouchOneByOne> m_listener;
    ValueChangedCallback m_callback;
    bool m_on = true;
    bool m_enabled = true;
    float m_sliderX = 0, m_onX = 0, m_offX = 0;
};

}  // namespace eng
