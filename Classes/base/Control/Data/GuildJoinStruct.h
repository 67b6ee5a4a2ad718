#pragma once
#include <string>

// One application to join the own guild.
struct GuildJoinStruct {
    int headId = 0;
    std::string nickName;
    std::string lastLoginTime;
    int applyId = 0;
    int userId = 0;
    std::string joinText1;
    int joinValue3 = 0;
    int joinValue4 = 0;
    std::string headFrameId;
};
