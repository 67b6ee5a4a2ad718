#pragma once
#include <map>
#include <string>
#include <vector>
#include "Control/Data/GuildContribEntry.h"
#include "Control/Data/GuildJoinStruct.h"
#include "Control/Data/MyGuildMemberInfoStruct.h"

// The own guild, kept between the guild replies. The page maps hold the stamp text of each page,
// sent back with the next request for that page. Assigning a new value empties it.
struct MyGuildInfoStruct {
    int myRank = 0;
    int benefitCount = 0;
    int bonusCount = 0;
    int infoValue4 = 0;
    std::string guildName;
    int guildIcon = 0;
    int guildId = -2;  // -2 no answer yet, -1 in no guild
    int guildPoints = 0;
    int guildCash = 0;
    int fame = 0;
    int fameNeeded = 0;
    int guildLevel = 0;
    std::string guildNotice;
    int myContribution = 0;
    int memberCount = 0;
    int maxMembers = 0;
    bool myCanTalk = false;
    std::string redDotMarks;
    std::string levelUpText;  // the player-state code calls this `guildCommandText`
    std::map<int, std::string> memberStamps;
    std::vector<MyGuildMemberInfoStruct> members;
    int joinTotal = 0;
    std::map<int, std::string> joinStamps;
    std::vector<GuildJoinStruct> joinList;
    std::map<int, std::string> loginStamps;
    std::map<int, std::string> weekStamps;
    std::vector<MyGuildMemberInfoStruct> membersByLogin;
    std::vector<MyGuildMemberInfoStruct> membersByWeek;
    std::string contribStamp;
    std::vector<GuildContribEntry> contribList;
    int recordTotal = 0;
    std::map<int, std::string> recordStamps;
    std::vector<std::string> dailyRecords;
    std::string levelUpMessage;
};
