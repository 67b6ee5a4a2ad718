#pragma once
#include <string>

// One guild of a guild-list page.
struct GuildInfoStruct {
    int guildId = 0;
    int guildIcon = 0;
    std::string guildName;
    int guildLevel = 0;
    int memberCount = 0;
    int maxMembers = 0;
    bool isApplied = false;
};
