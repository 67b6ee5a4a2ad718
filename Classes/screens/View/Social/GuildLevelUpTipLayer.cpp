/*
 * Draws a window wholly from the guild data in UserData: a level computed from the stored one, and
 * a message rendered as markup. It sends no command and its button is bound to close, so the level
 * and the message must be in place before initView runs.
 */
#include "View/Social/GuildLevelUpTipLayer.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/RichMarkupLayer.h"
#include "BaseCore/SuperRichText.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "BaseCore/UiBuild.h"
#include "View/Social/GuildCommands.h"

using namespace UiBuild;

GuildLevelUpTipLayer* GuildLevelUpTipLayer::create() {
    auto* w = new GuildLevelUpTipLayer();
    if (!w->init()) {
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool GuildLevelUpTipLayer::init() { return initNamed("GuildLevelUpTipLayer"); }

void GuildLevelUpTipLayer::initView() {
    eng::Node* bg = buildBackground("GuildLayerBg4.png", 1255, 715, false, 0, 0, "");
    eng::Node* inner = buildPanels(1228, 466, 617, 357);
    eng::Sprite* title = frame("GuildLayerLevelUpLabel.png");
    title->setPosition(DP(629, 770));
    bg->addChild(title);
    // With a stored level of 4 the label shows 5. Were myGuild already refreshed to 5 at this
    // point, the same sum would show 6, so this window has to be built first.
    const MyGuildInfoStruct& g = UserData::getInstance()->myGuild;
    // The tip opens before the new guild information: the new level is the stored one plus one.
    eng::Label* level = label(fmt("guild_level_up_tip_level_text", "GuildLayer", g.guildLevel + 1), 72,
                              eng::Color3B(255, 42, 0));
    level->setAnchorPoint(eng::Vec2(0, 0.5f));
    level->setPosition(DP(474, 392));
    level->setName("level");
    inner->addChild(level);
    eng::Sprite* up = frame("GuildLayerLevelUp.png");
    up->setPosition(DP(706, 392));
    inner->addChild(up);
    // If the rich text cannot be created, the message is left out and the close button is still
    // built.
    if (SuperRichText* text = SuperRichText::create(DS(726, 319))) {
        text->setPosition(DP(251, -7));
        text->renderHtml(g.levelUpMessage.c_str());
        inner->addChild(text);
    }
    labelledButton("GuildLayerButton0.png", zq_press_selector(GuildLevelUpTipLayer::close), m_outer, 619, 60,
                   zqText("guild_level_up_tip_button_text", "GuildLayer"));
}
