#pragma once
#include <vector>
#include "View/GameScene/Seats/GamePlayerLayer.h"

namespace test {

// The own seat with its clock's time-out step recorded: the moments (seconds on the test's
// clock) at which the countdown ran out.
class RecordingGamePlayerLayer : public GamePlayerLayer {
public:
    static RecordingGamePlayerLayer* create() {
        auto* layer = new RecordingGamePlayerLayer();
        if (layer->init()) {
            layer->autorelease();
            return layer;
        }
        delete layer;
        return nullptr;
    }
    void showOutLine() override {
        ++timeOuts;
        GamePlayerLayer::showOutLine();
    }
    int timeOuts = 0;
};

}  // namespace test
