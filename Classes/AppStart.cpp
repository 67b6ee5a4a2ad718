#include "AppStart.h"
#include <memory>
#include "AppDelegate.h"
#include "Control/Platform/PlatformCallbacks.h"
#include "base/Console.h"

namespace {
// The delegate lives until the process ends; a new start (tests) replaces it.
std::unique_ptr<AppDelegate> g_delegate;
}  // namespace

void startApplication() {
    eng::platformLog(eng::LogPriority::Debug, "main", "startApplication");
    PlatformCallbacks::registerAll();
    g_delegate.reset();
    g_delegate.reset(new AppDelegate());
    g_delegate->launch();
}
