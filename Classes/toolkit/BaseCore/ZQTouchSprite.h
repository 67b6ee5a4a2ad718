#pragma once
#include <string>
#include "base/Ref.h"
#include "ui/Button.h"

// A press callback: a member function of the target's class that takes the pressed object.
using ZQPressSelector = void (eng::Ref::*)(eng::Ref*);
#define zq_press_selector(fn) static_cast<ZQPressSelector>(&fn)

// The one debounce of every button: true when more than 0.33 s passed since the previous call
// (from any button), measured on the engine's monotonic clock. Every call, passed or refused,
// becomes the new previous call.
bool IsButtonInterval();

// The button of every screen: the engine's button that plays the click sound when a finger goes
// down and, when the finger is lifted over it and the debounce allows, runs its target's member
// function with itself as argument.
//
// The target is held while the button is in the running scene, so a press can never reach a
// freed object; a target node that has left the scene gets no more presses.
class ZQTouchSprite : public eng::ui::Button {
public:
    static constexpr const char* kClickSound = "res/Audio/mp3/Audio_Button_Click.mp3";

    static ZQTouchSprite* createWithSpriteFrameName(const std::string& frameName, eng::Ref* target,
                                                    ZQPressSelector selector);
    static ZQTouchSprite* createWithFile(const std::string& file, eng::Ref* target, ZQPressSelector selector);
    // A button of the first frame with a picture of the second on it, a little above its centre.
    static ZQTouchSprite* createCrossButtonWithSpriteFrameName(const std::string& bgFrameName,
                                                               const std::string& fgFrameName, eng::Ref* target,
                                                               ZQPressSelector selector);
    // A button of the first file with a plain button of the second file at its centre.
    static ZQTouchSprite* createCrossButton(const std::string& bgFile, const std::string& fgFile, eng::Ref* target,
                                            ZQPressSelector selector);

    ZQTouchSprite();
    ~ZQTouchSprite() override;

    void onEnter() override;
    void onExit() override;
    // Also enables or disables (and dims) the buttons inside it; other children are left alone.
    void setEnabled(bool enabled) override;

    void touchEvent(eng::Ref* sender, eng::ui::Widget::TouchEventType type);

    eng::Ref* getTarget() const { return m_target; }
    ZQPressSelector getSelector() const { return m_selector; }

private:
    bool initWith(const std::string& name, TextureResType type, eng::Ref* target, ZQPressSelector selector);

    eng::Ref* m_target = nullptr;
    ZQPressSelector m_selector = nullptr;
    // The reference taken on the target while in the running scene.
    eng::Ref* m_heldTarget = nullptr;
};
