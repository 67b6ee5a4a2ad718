#pragma once

// One row of the guild's contribution list.
struct GuildContribEntry {
    int contribValue1 = 0;
    int contribValue2 = 0;
};
