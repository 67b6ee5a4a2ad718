/*
 * Builds a dialog with one text field and a confirm button, and sends the typed text as a guild
 * rename command. The button starts disabled and is set again whenever an edit of the field ends,
 * according to whether the field holds text. The press handler reads the field itself and repeats
 * the length check, so it does not depend on the button's state.
 */
#include "View/Social/GuildNameEditLayer.h"
#include "Control/Net/MsgCodes.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/RichMarkupLayer.h"
#include "BaseCore/SuperRichText.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "BaseCore/UiBuild.h"
#include "View/Social/GuildCommands.h"
#include "View/Social/GuildDialogKit.h"
#include "ui/EditBox.h"

using namespace UiBuild;

GuildNameEditLayer* GuildNameEditLayer::create() {
    auto* w = new GuildNameEditLayer();
    if (!w->init()) {
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool GuildNameEditLayer::init() { return initNamed("GuildNameEditLayer"); }

void GuildNameEditLayer::initView() {
    buildBackground("GuildLayerBg4.png", 1255, 715, true, 1245, 703, zqText("guild_name_edit_title_text", "GuildLayer"));
    eng::Node* inner = buildPanels(1228, 466, 617, 357);
    eng::Scale9Sprite* field = eng::Scale9Sprite::createWithSpriteFrameName("GuildLayerBg7.png");
    // When the frame is not found, an empty sprite stands in, so the edit box still receives a
    // background.
    m_edit = eng::ui::EditBox::create(DS(334, 74), field ? field : eng::Scale9Sprite::create());
    if (m_edit) {
        m_edit->setPosition(DP(612, 264));
        m_edit->setFont(kFont, int(D(40)));
        m_edit->setFontColor(eng::Color3B(120, 77, 54));
        m_edit->setPlaceHolder(zqText("guild_name_edit_holder", "GuildLayer").c_str());
        m_edit->setPlaceholderFont(kFont, int(D(40)));
        m_edit->setPlaceholderFontColor(eng::Color3B(120, 77, 54));
        m_edit->setMaxLength(12);
        m_edit->setReturnType(eng::ui::EditBox::KeyboardReturnType::DONE);
        m_edit->setDelegate(this);
        inner->addChild(m_edit, 1);
    }
    m_confirm = labelledButton("GuildLayerButton0.png", zq_press_selector(GuildNameEditLayer::onTouchSpriteOK), m_outer,
                               619, 60, zqText("guild_name_edit_button_text", "GuildLayer"));
    // The field opens empty, and only the end of an edit can enable the button.
    if (m_confirm) m_confirm->setEnabled(false);
}

void GuildNameEditLayer::editBoxEditingDidEnd(eng::ui::EditBox* box) {
    if (box != m_edit || !m_confirm) return;
    // Switching off first covers a field that was emptied again; typing "Club" gives length 4 and
    // switches the button back on.
    m_confirm->setEnabled(false);
    if (GetUtf8StringLength(box->getText()) != 0) m_confirm->setEnabled(true);
}

void GuildNameEditLayer::onTouchSpriteOK(eng::Ref*) {
    if (!m_edit) return;
    const std::string name = m_edit->getText();
    if (GetUtf8StringLength(name.c_str()) == 0) return;
    GuildCommands::send(GuildOp::Rename, 0, 0, 0, name);
}
