#pragma once
#include "2d/LayerColor.h"

// The card table's task panel (least form: the dimming colour layer the chat menu opens; the
// frame, the task rows and the task-list reply come with the table's panels).
class GameTaskLayer : public eng::LayerColor {
public:
    // The panel, empty until the task-list reply fills it; null when it cannot be made.
    static GameTaskLayer* createWithData();
    bool init() override;
};
