#pragma once
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "BaseCore/ZQFrameBase.h"

namespace eng {
class Label;
}
class LordGameOverData;
class MatchGameOver;

// The result dialog that closes a hand: the own figure winning or losing, the multiple, the own
// change and balance, both opponents' names and changes, the tax, and the way on (continue with
// the automatic-continue countdown, the private room's hand history, or close). The match form
// shows ranks and match scores, shows itself for 4 s and closes through the controller.
// Per-seat lists are read only after their length is checked; a missing entry reads as 0.
class GameOverLayer : public ZQFrameBase {
public:
    static constexpr int kContinueTag = 1;
    static constexpr int kRecordTag = 2;
    static constexpr int kShareTag = 3;
    static constexpr const char* kSheet = "res/Images/GameScene/GameOver.plist";

    static GameOverLayer* createWithData(LordGameOverData* data);
    static GameOverLayer* createWithData(MatchGameOver* data);
    GameOverLayer() { m_Times = 15; }
    ~GameOverLayer() override = default;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void close(eng::Ref* sender) override;
    ZQ_PROPERTY(int, Times)
    ZQ_PROPERTY(eng::Label*, mPTime)
    ZQ_PROPERTY(int, BeanChange)

public:
    void createView(LordGameOverData* data);
    void createView(MatchGameOver* data);
    void showThis();
    void onDelayActionEnd();
    void onMatchDelayActionEnd();
    void onMatchShowActionEnd();
    void updataTime(int seconds);
    void onTouchSpritePree(eng::Ref* sender);
    void onTouchShare(eng::Ref* sender);
    void shareLiansheng();
    void shareDt(float);
    void shareLianshengDt(float);

    int getShowMultiple() const { return ShowMultiple; }
    int getShowScore() const { return ShowScore; }
    int getShowKeepWins() const { return ShowKeepWins; }
    bool isMatchResult() const { return matchResult; }
    // Whether the dialog's room offers the way on (continue) rather than only closing.
    bool offersContinue() const { return continueOffered; }

private:
    eng::Node* button(int tag, const char* frame, const std::string& text, float size);
    void shareCard(bool streak);

    int ShowMultiple = 0;
    int ShowScore = 0;
    int ShareKind = 0;
    int ShowKeepWins = 0;
    bool matchResult = false;
    bool continueOffered = false;
};
