#pragma once
#include "2d/LayerColor.h"
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

namespace eng {
class EventListenerTouchOneByOne;
class Sprite;
}  // namespace eng
class ZQTouchSprite;

// Where the close button sits: on the large, the middle or the small frame's corner. The
// background is the same in all three.
namespace FrameMode {
enum : int {
    AsSet = 0,  // init keeps the mode already set
    Large = 1,
    Middle = 2,
    Small = 3,
};
}  // namespace FrameMode

// The modal window base of the popups: a full-window dim layer, the background picture at the
// centre of the visible area, a close button placed by the frame mode (1 large, 2 middle, 3
// small), a listener that claims and swallows every touch, closing by a tap that starts and ends
// outside the background, and a short opening scale of the background.
//
// A subclass's creator constructs, runs init / initMiddleFrame / initSmallFrame, builds its content
// on getpBg() and returns the window autoreleased; the opener places it at (0, 0) and adds it.
// The close button calls the virtual close(); a tap outside removes the window without it, so a
// subclass's close() may send requests or navigate. Whatever must happen on every removal (the close
// button, a tap outside, the owner removing the window), such as letting go of what other classes
// hold of the window, goes in the subclass's onExit.
class ZQFrameBase : public eng::LayerColor {
public:
    ZQFrameBase();
    ~ZQFrameBase() override;

    bool init() override;
    virtual bool initMiddleFrame();
    virtual bool initSmallFrame();
    virtual void initView();
    virtual void close(eng::Ref* sender);
    virtual void setBackKeyEnabled(bool) {}
    ZQ_PROPERTY_P(eng::Sprite*, Bg)
    ZQ_PROPERTY_P(ZQTouchSprite*, Close)
    ZQ_PROPERTY_P(int, FrameMode)
    ZQ_PROPERTY(bool, TouchClose)

public:
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // An opening slide of the background from 1.5 x its x back to its place (no screen uses it).
    void runOpenAction1();

    eng::EventListenerTouchOneByOne* getFrameTouchListener() const { return m_frameListener.get(); }

    static constexpr const char* kBackgroundFile = "res/Images/Common/CommonDialogBg.png";
    static constexpr const char* kCloseFrame = "Common2Close.png";

protected:
    // Dim layer of the given alpha, the touch listener, then initView; mode 0 keeps the frame mode.
    bool initFrame(int dimAlpha, int frameMode);

private:
    eng::RefPtr<eng::EventListenerTouchOneByOne> m_frameListener;
};
