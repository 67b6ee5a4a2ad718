/*
 * Builds the shared generator on first use and returns it thereafter.
 */
#include "base/Random.h"

namespace eng {

Random* Random::getInstance() {
    static Random instance;
    return &instance;
}

}  // namespace eng
