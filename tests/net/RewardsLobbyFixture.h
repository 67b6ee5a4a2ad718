#pragma once
// The lobby the reward tests start from: player 31 signed in, the lobby running, nothing sent yet.
#include <vector>
#include "Control/Data/UserData.h"
#include "View/Lobby/LobbyScene.h"
#include "scene/RewardPayloads.h"
#include "support/GameFixture.h"

namespace rewardtest {

class RewardsLobbyFixture : public test::GameFixture {
protected:
    void enterLobby(const char* gold, const char* diamond) {
        UserData* user = UserData::getInstance();
        user->setUserID(31);
        user->setGameGold(gold);
        user->setGameDiamond(diamond);
        lobby = LobbyScene::create();
        runScene(lobby);
        step();
        clearRequests();
    }
    // The generic requests sent since, in order.
    std::vector<Info> infos() {
        std::vector<Info> out;
        for (const test::ClientFrame& f : requestsOf(kRequestInfo)) out.push_back(info(f));
        return out;
    }

    LobbyScene* lobby = nullptr;
};

}  // namespace rewardtest
