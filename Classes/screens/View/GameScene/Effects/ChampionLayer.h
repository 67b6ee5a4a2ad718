#pragma once
#include "BaseCore/ZQFrameBase.h"

class FriendData;

// The card that announces a match's winner to the other players: the champion's head in its
// frame, the congratulation with his nickname and an add-friend button.
class ChampionLayer : public ZQFrameBase {
public:
    static constexpr int kAddFriendTag = 1;
    static ChampionLayer* createWithData(FriendData* row);
    ChampionLayer() = default;
    ~ChampionLayer() override = default;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void close(eng::Ref* sender) override;

    void createView(FriendData* row);
    void showView();
    void onTouchSpritePree(eng::Ref* sender);
    int getChampionUserId() const { return championUserId; }

private:
    int championUserId = 0;
};
