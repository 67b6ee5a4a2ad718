#pragma once
#include <string>
#include "base/Types.h"

namespace eng {

// What happens when a picture, sheet frame or animation frame is missing. With placeholders on
// (the default) creators return a working object of kSize points that stands in for the art;
// with them off they fail as they would without the art, so missing-art branches can be tested.
// Either way each missing name is logged once per run.
class Placeholders {
public:
    static constexpr float kSize = 100.f;
    static Size size() { return Size(kSize, kSize); }

    static void setEnabled(bool enabled);
    static bool isEnabled();

    // Logs "missing <what>: <name>" the first time a name is reported; later reports are silent.
    // Returns true when the line was written.
    static bool reportMissing(const char* what, const std::string& name);
    static bool wasReported(const std::string& name);
    // Forgets which names were logged (tests start from a clean run).
    static void resetLogged();
};

}  // namespace eng
