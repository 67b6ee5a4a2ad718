#pragma once
#include <string>

// One member of the own guild.
struct MyGuildMemberInfoStruct {
    std::string nickName;
    int userId = 0;
    std::string memberText;
    int memberValue1 = 0;
    int memberRank = 0;  // 0 member, 1 deputy, 2 leader
    int contribution = 0;
    int headId = 0;
    int memberValue2 = 0;
    bool canTalk = false;
    int weekContribution = 0;
    std::string lastLoginTime;
    int memberValue3 = 0;
    std::string headFrameId;
};
