// The lobby's readers of the player records: the game record of one play type (read, dropped) and
// the game record with board places (the own games-played count, the open profile, the
// leaderboard's own record).
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "Control/Data/GameInfoData.h"
#include "Control/Data/UserData.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Profile/ProfileRead.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Rank/RankLayer.h"

void LobbyScene::parseGameUserGameInfo() {
    // Nothing in the lobby shows this older record.
    eng::RefPtr<GameInfoData> info(eng::createAutoreleased<GameInfoData>());
    if (info && ProfileRead::gameInfo(*info)) ProfileRead::logGameInfo(*info);
}

void LobbyScene::parseGameUserGameInfoNew() {
    GameInfoData* info = eng::createAutoreleased<GameInfoData>();
    if (!info || !ProfileRead::gameInfoNew(*info)) return;
    UserData* user = UserData::getInstance();
    const bool own = info->getUserID() == user->getUserID();
    if (own) user->setTotalPlay(info->getTotalPlay());
    if (UserInfoLayer2* profile = findWindow<UserInfoLayer2>(LobbyTag::Profile)) profile->refreshUserGameInfo(info);
    if (own && findWindow<RankLayer>(LobbyTag::Leaderboards)) user->setGameInfoRank(info);
}
