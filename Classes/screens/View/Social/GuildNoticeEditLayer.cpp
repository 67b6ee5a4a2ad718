/*
 * Edits a text that is typed raw but displayed as rendered markup. m_notice holds the real text
 * between edits: the start of an edit copies it into the box, and the end of an edit takes it
 * back, empties the box and renders it in the view. The confirm button follows the length of
 * m_notice, which is also what gets sent.
 */
#include "View/Social/GuildNoticeEditLayer.h"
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

GuildNoticeEditLayer* GuildNoticeEditLayer::create() {
    auto* w = new GuildNoticeEditLayer();
    if (!w->init()) {
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool GuildNoticeEditLayer::init() { return initNamed("GuildNoticeEditLayer"); }

void GuildNoticeEditLayer::initView() {
    buildBackground("GuildLayerBg4.png", 1255, 715, true, 1245, 703,
                    zqText("guild_notice_edit_title_text", "GuildLayer"));
    eng::Node* inner = buildPanels(1228, 466, 617, 357);
    eng::Scale9Sprite* field = eng::Scale9Sprite::createWithSpriteFrameName("GuildLayerBg7.png");
    m_edit = eng::ui::EditBox::create(DS(944, 396), field ? field : eng::Scale9Sprite::create());
    if (m_edit) {
        m_edit->setPosition(DP(614, 240));
        m_edit->setFont(kFont, int(D(40)));
        m_edit->setFontColor(eng::Color3B(120, 77, 54));
        m_edit->setMaxLength(100);
        m_edit->setReturnType(eng::ui::EditBox::KeyboardReturnType::DONE);
        m_edit->setDelegate(this);
        inner->addChild(m_edit, 1);
        // The notice starts out equal to the hint, which is how editBoxEditingDidBegin recognises
        // that nothing has been written yet.
        m_notice = zqText("guild_notice_edit_holder", "GuildLayer");
        m_view = SuperRichText::create(DS(908, 360));
        if (m_view) {
            m_view->setPosition(DP(18, 18));
            m_view->setName("noticeView");
            // As a child of the edit box, the view lies over the area the player taps to type.
            m_edit->addChild(m_view);
            show(m_notice, true);
        }
    }
    m_confirm = labelledButton("GuildLayerButton0.png", zq_press_selector(GuildNoticeEditLayer::onTouchSpriteOK),
                               m_outer, 619, 60, zqText("guild_name_edit_button_text", "GuildLayer"));
    if (m_confirm) m_confirm->setEnabled(false);
}

void GuildNoticeEditLayer::show(const std::string& shown, bool withFace) {
    if (!m_view) return;
    // The notice is the player's own markup; the renderer keeps its pictures and fonts to resource names.
    const std::string open = withFace ? "[font color = '784d36' face = 'res/Fonts/FounderSemiBold.ttf' size = '40' "
                                        "align = 'left']"
                                      : "[font color = '784d36' size = '40' align = 'left']";
    // With withFace false, the notice "Hi" is rendered as [font color = '784d36' size = '40' align
    // = 'left']Hi[/font].
    m_view->renderHtml((open + shown + "[/font]").c_str());
}

void GuildNoticeEditLayer::editBoxEditingDidBegin(eng::ui::EditBox* box) {
    if (box != m_edit) return;
    // The hint is detected by comparing texts, so it is replaced by an empty box, while a stored
    // notice comes back for further editing.
    box->setText(m_notice == zqText("guild_notice_edit_holder", "GuildLayer") ? std::string() : m_notice);
}

void GuildNoticeEditLayer::editBoxEditingDidEnd(eng::ui::EditBox* box) {
    if (box != m_edit) return;
    if (m_confirm) m_confirm->setEnabled(false);
    // The text must be taken before the box is cleared. Clearing keeps the raw text from showing
    // beneath the rendered view.
    m_notice = box->getText();
    box->setText("");
    // For an empty notice only the display falls back to the hint; m_notice stays empty, so the
    // button stays disabled.
    show(m_notice.empty() ? zqText("guild_notice_edit_holder", "GuildLayer") : m_notice, false);
    if (m_confirm && GetUtf8StringLength(m_notice.c_str()) != 0) m_confirm->setEnabled(true);
}

void GuildNoticeEditLayer::onTouchSpriteOK(eng::Ref*) {
    // The hint the editor opens with never gets here: the button waits for an edit to store a notice.
    if (GetUtf8StringLength(m_notice.c_str()) == 0) return;
    GuildCommands::send(GuildOp::Notice, 0, 0, 0, m_notice);
}
