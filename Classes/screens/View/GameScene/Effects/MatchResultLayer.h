#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQFrameBase.h"

class MatchPerformance;

// The dialog that ends a match for the player: the place, the match's title, the award (item
// picture and count for the first three places, a text for the others) or the elimination text,
// the award date and a confirm button. Closing stores the award notice for the lobby.
class MatchResultLayer : public ZQFrameBase {
public:
    static constexpr int kConfirmTag = 3;
    static MatchResultLayer* createWithData(MatchPerformance* data);
    MatchResultLayer() = default;
    ~MatchResultLayer() override = default;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void close(eng::Ref* sender) override;

    void createView(MatchPerformance* data);
    void showView();
    void onTouchSpritePree(eng::Ref* sender);
    bool getIsWin() const { return isWin; }
    const std::vector<std::string>& getAwardParts() const { return awardParts; }

private:
    void closing();

    std::vector<std::string> awardParts;
    bool isWin = false;
};
