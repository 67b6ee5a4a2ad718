#pragma once
// The lobby the reward tests start from: player 31 signed in, the lobby running, nothing sent yet.
#include <functional>
#include <vector>
#include <gtest/gtest.h>
#include "2d/Sprite.h"
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/UserData.h"
#include "View/Lobby/LobbyScene.h"
#include "scene/RewardPayloads.h"
#include "support/GameFixture.h"
#include "support/SceneHelpers.h"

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

    // The ways out of a framed window that `open` shows under `tag` on the running scene: its close
    // button and a tap that begins and ends outside its background close it; a drag from inside its
    // background to outside leaves it open.
    void checkTheWaysOut(const std::function<void()>& open, int tag) {
        enum How { CloseButton, TapOutside, FromInsideOut };
        const struct {
            How how;
            bool closes;
        } cases[] = {{CloseButton, true}, {TapOutside, true}, {FromInsideOut, false}};
        for (const auto& c : cases) {
            SCOPED_TRACE(int(c.how));
            open();
            auto* window = dynamic_cast<ZQFrameBase*>(scene()->getChildByTag(tag));
            ASSERT_NE(window, nullptr);
            stepSeconds(1.0f);  // the opening animation has grown the background to its size
            const eng::Vec2 corner = window->getpBg()->convertToWorldSpace(eng::Vec2::ZERO);
            ASSERT_GT(corner.x, 10.f) << "room outside the background";
            const eng::Vec2 outside(corner.x - 5, corner.y + 5), inside(corner.x + 5, corner.y + 5);
            if (c.how == CloseButton) {
                ASSERT_TRUE(test::tapNode(window->getpClose()));
            }
            if (c.how == TapOutside) test::tap(outside);
            if (c.how == FromInsideOut) test::drag(inside, outside);
            step();
            EXPECT_EQ(scene()->getChildByTag(tag) != nullptr, !c.closes);
            scene()->removeChildByTag(tag);
            step();
        }
    }

    LobbyScene* lobby = nullptr;
};

}  // namespace rewardtest
