#pragma once
#include "View/Social/GuildDialogKit.h"

// The level-up confirmation (tag 1016): the guild name and the two parts of the level-up requirement; confirm asks for the level-up and the dialog stays until the result.
class GuildLevelUpLayer : public GuildDialog {
public:
    static GuildLevelUpLayer* create();
    bool init() override;
    void initView() override;
    void onTouchSpriteOK(eng::Ref* sender);
};
