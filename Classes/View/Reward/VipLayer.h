/*
 * Each refresh or help call bumps its own counter and overwrites a shared set of last-argument
 * fields, so only the newest arguments can be read back.
 */
#pragma once
#include <string>
#include "2d/Node.h"

// The VIP window (least form: the calls of the common events, recorded).
class VipLayer : public eng::Node {
public:
    static VipLayer* create() { return eng::createAutoreleased<VipLayer>(); }
    bool init() override { return eng::Node::init(); }

    virtual void refreshTopView(int current, int target, int maxFlag, std::string text) {
        ++topCalls;
        lastA = current;
        lastB = target;
        lastC = maxFlag;
        lastText = text;
    }
    virtual void refreshBottomView(int level, std::string rewards, std::string text) {
        ++bottomCalls;
        lastA = level;
        lastRewards = rewards;
        lastText = text;
    }
    virtual void showHelpView(std::string title, std::string text) {
        ++helpCalls;
        lastRewards = title;
        lastText = text;
    }

    int topCalls = 0, bottomCalls = 0, helpCalls = 0;
    // After refreshTopView lastA is the current value, after refreshBottomView the level;
    // showHelpView leaves all three numbers alone.
    int lastA = 0, lastB = 0, lastC = 0;
    std::string lastText, lastRewards;
};
