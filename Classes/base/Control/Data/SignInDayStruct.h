#pragma once
#include <string>

// One sign-in slot of the month: the reward and the double reward, in reply order.
struct SignInDayStruct {
    int firstByte = 0;
    int state = 0;  // 1 signed, 2 not yet reached, 3 today's slot
    int count = 0;
    std::string name;
    int itemId = 0;
    std::string picture;
    int doubleFlag = 0;
    int doubleValue = 0;
    int doubleCount = 0;
    std::string doubleName;
    int doubleItemId = 0;
    std::string doublePicture;
};
