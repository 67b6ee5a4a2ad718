/*
 * Keeps the one process-wide call list the probe windows append to.
 */
#include "support/LobbyWindowProbes.h"

namespace test {

std::vector<std::string>& windowCalls() {
    static std::vector<std::string> calls;
    return calls;
}

}  // namespace test
