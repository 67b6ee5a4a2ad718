#include "platform/Device.h"

namespace eng {

namespace {
bool g_keepScreenOn = false;
int g_keepScreenOnCalls = 0;
int g_dpi = 160;
}  // namespace

void Device::setKeepScreenOn(bool on) {
    g_keepScreenOn = on;
    ++g_keepScreenOnCalls;
}

bool Device::isKeepScreenOn() { return g_keepScreenOn; }
int Device::getKeepScreenOnCallCount() { return g_keepScreenOnCalls; }
int Device::getDPI() { return g_dpi; }
void Device::setDPI(int dpi) { g_dpi = dpi > 0 ? dpi : 160; }

void Device::reset() {
    g_keepScreenOn = false;
    g_keepScreenOnCalls = 0;
    g_dpi = 160;
}

}  // namespace eng
