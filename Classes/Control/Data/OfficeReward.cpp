#include "Control/Data/OfficeReward.h"

OfficeReward* OfficeReward::getInstance() {
    static OfficeReward instance;  // destroyed at process exit
    return &instance;
}
