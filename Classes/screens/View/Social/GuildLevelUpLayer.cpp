/*
 * Builds a confirmation window from the guild data held in UserData and turns the confirm press
 * into a guild command. initView reads the stored guild name and requirement text, joins them into
 * one markup line and adds two buttons below it, one bound to close and the other to
 * onTouchSpriteOK. The text is composed once, so a later change of the stored data does not alter
 * a window already drawn.
 */
#include "View/Social/GuildLevelUpLayer.h"
#include "Control/Net/MsgCodes.h"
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

GuildLevelUpLayer* GuildLevelUpLayer::create() {
    auto* w = new GuildLevelUpLayer();
    // Autorelease follows a successful init, so a failed window is deleted just once. A caller
    // keeps the result alive by adding it to a parent or retaining it.
    if (!w->init()) {
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool GuildLevelUpLayer::init() { return initNamed("GuildLevelUpLayer"); }

void GuildLevelUpLayer::initView() {
    buildBackground("GuildLayerBg4.png", 1255, 715, true, 1245, 703, zqText("guild_level_up_title_text", "GuildLayer"));
    eng::Node* inner = buildPanels(1228, 466, 617, 357);
    const MyGuildInfoStruct& g = UserData::getInstance()->myGuild;
    const std::string& need = g.levelUpText;
    // The split is at the first colon: "a:b:c" gives "a" and "b:c". Without a colon both parts are
    // empty and the line is still drawn.
    const size_t colon = need.find(':');
    const std::string first = colon == std::string::npos ? "" : need.substr(0, colon);
    const std::string second = colon == std::string::npos ? "" : need.substr(colon + 1);
    // The line is markup; the player-chosen guild name inside it is text only.
    const std::string line = fmt("guild_level_up_label_text2", "GuildLayer", RichMarkupLayer::escapeText(g.guildName),
                                 first, second);
    if (SuperRichText* text = SuperRichText::create(DS(999, 322))) {
        text->setPosition(DP(155, 0));
        text->renderHtml(line.c_str());
        text->setName("levelUpLine");
        inner->addChild(text);
    }
    labelledButton("GuildLayerButton0.png", zq_press_selector(GuildLevelUpLayer::close), m_outer, 337, 60,
                   zqText("guild_level_up_button1_text", "GuildLayer"));
    labelledButton("GuildLayerButton0.png", zq_press_selector(GuildLevelUpLayer::onTouchSpriteOK), m_outer, 892, 60,
                   zqText("guild_level_up_button2_text", "GuildLayer"))
        ->setName("confirm");
}

void GuildLevelUpLayer::onTouchSpriteOK(eng::Ref*) { GuildCommands::send(GuildOp::LevelUp, 0, 0, 0); }
