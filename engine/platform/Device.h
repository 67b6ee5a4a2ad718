#pragma once

namespace eng {

// Device queries and switches. Headless: the keep-screen-on switch is recorded, the DPI is fixed.
class Device {
public:
    static void setKeepScreenOn(bool on);
    static bool isKeepScreenOn();
    static int getDPI();
    // Tests may pretend another screen; 160 is the default.
    static void setDPI(int dpi);
    // Back to the defaults (tests).
    static void reset();
};

}  // namespace eng
