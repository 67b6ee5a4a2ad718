#pragma once
#include "Control/Net/MsgRoutes.h"
#include "View/Social/SocialRead.h"

class LobbyScene;

// The lobby's rows for a guild management result that succeeded, one per result kind
// (GuildResult in MsgCodes.h); a refusal is shown before any row is looked up.
const MsgRoutes<LobbyScene, const SocialRead::GuildManageResult&>& guildResultRoutes();
