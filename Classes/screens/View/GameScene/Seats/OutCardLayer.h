#pragma once
#include <vector>
#include "2d/Node.h"
#include "View/GameScene/PlayerSite.h"

namespace eng {
class CallFunc;
}
class CardSprite;
class PokerObject;

// The cards an opponent has just played, flying in from above his seat and shrinking to the
// played-card size, laid out by the hand's type (a fan for fours, a spread for threes, a row for
// the rest); or, for a last play of more than ten cards and for the cards left at the end of a
// hand, a ready card group handed to the opponent's seat.
//
// The flight is computed once when the layer is built; each frame only evaluates it at the
// layer's elapsed time. A fly-in layer stays until the seat removes it.
class OutCardLayer : public eng::Node {
public:
    // Site 2 is the left opponent, any other value the right one. onEnd is not used.
    static OutCardLayer* showOutCardOther(PlayerSite site, std::vector<PokerObject*>* cards, int handType, bool isLandlord,
                                          bool lastPlay, eng::CallFunc* onEnd = nullptr);
    static OutCardLayer* showLeftCardOther(PlayerSite site, std::vector<PokerObject*>* cards, bool isLandlord,
                                           eng::CallFunc* onEnd = nullptr);

    ~OutCardLayer() override;
    void onEnter() override;
    void onExit() override;
    virtual bool initViewAsOtherOutCard(int site, std::vector<PokerObject*>* cards, int handType, bool isLandlord,
                                        bool lastPlay, eng::CallFunc* onEnd);
    virtual bool initViewAsOtherLeftCard(int site, std::vector<PokerObject*>* cards, bool isLandlord,
                                         eng::CallFunc* onEnd);

    void intLeftOutCardsAndRunAnim(std::vector<PokerObject*>* cards, int handType, bool isLandlord, eng::CallFunc*);
    void intRightOutCardsAndRunAnim(std::vector<PokerObject*>* cards, int handType, bool isLandlord, eng::CallFunc*);
    void showLeftLeftCards(std::vector<PokerObject*>* cards, bool isLandlord, eng::CallFunc*);
    void showRightLeftCards(std::vector<PokerObject*>* cards, bool isLandlord, eng::CallFunc*);
    void AnimationSchedule(float dt);
    void onActionEnd();

    // The flight of one card picture, in the layer's coordinates and on its elapsed clock.
    struct Flight {
        CardSprite* card = nullptr;
        int kind = 0;  // 0 one phase, 1 fly then slide and turn
        eng::Vec2 start, end1, end2;
        float startTime = 0, endTime1 = 0.2f, endTime2 = 0.4f;
        float rotation = 0;
    };
    const std::vector<Flight>& getFlights() const { return m_flights; }
    float getElapsed() const { return m_elapsed; }

private:
    void buildFlight(std::vector<PokerObject*>* cards, int handType, bool isLandlord, bool left);
    void showLeftGroup(std::vector<PokerObject*>* cards, bool isLandlord, bool left);
    static void place(const Flight& f, float t);

    float m_elapsed = 0;
    std::vector<Flight> m_flights;
};
