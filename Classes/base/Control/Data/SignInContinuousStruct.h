#pragma once
#include <string>

// One continuous sign-in milestone, in reply order.
struct SignInContinuousStruct {
    int requiredDays = 0;
    int value1 = 0;
    std::string caption;
    int value2 = 0;
    int state = 0;  // 1 claimed, 3 current
    std::string text;
};
