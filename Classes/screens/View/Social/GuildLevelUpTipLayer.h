#pragma once
#include "View/Social/GuildDialogKit.h"

// The level-up result: the new level and the server message, closed by its one button.
class GuildLevelUpTipLayer : public GuildDialog {
public:
    static GuildLevelUpTipLayer* create();
    bool init() override;
    void initView() override;

};
