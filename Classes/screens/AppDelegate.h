#pragma once
#include "base/Director.h"
#include "base/Types.h"
#include "platform/Application.h"

// The engine's application object for this game: the surface attributes, the launch (the
// configuration, design resolution, search path, volumes, first scene and log file), and the
// trips to the background and back.
class AppDelegate : public eng::Application {
public:
    // More than this many whole seconds away restarts the application at the logo scene.
    static constexpr long long kRestartAfterSeconds = 180;

    AppDelegate() = default;
    ~AppDelegate() override = default;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Fixed height when the design is relatively narrower than the frame (design width / frame
    // width below design height / frame height), else fixed width, equality included.
    static eng::ResolutionPolicy chooseResolutionPolicy(const eng::Size& design, const eng::Size& frame);
};
