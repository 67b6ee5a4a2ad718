/*
 * Holds the device settings as process-wide values; a DPI of 0 or less falls back to 160, as does
 * reset().
 */
#include "platform/Device.h"

namespace eng {

namespace {
bool g_keepScreenOn = false;
int g_dpi = 160;
}  // namespace

void Device::setKeepScreenOn(bool on) {
    g_keepScreenOn = on;
}

bool Device::isKeepScreenOn() { return g_keepScreenOn; }
int Device::getDPI() { return g_dpi; }
void Device::setDPI(int dpi) { g_dpi = dpi > 0 ? dpi : 160; }

void Device::reset() {
    g_keepScreenOn = false;
    g_dpi = 160;
}

}  // namespace eng
