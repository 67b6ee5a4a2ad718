/*
 * Declares a guild dialog that is also the delegate of its own edit box, so the end of an edit
 * reaches the object that holds the confirm button.
 */
#pragma once
#include "View/Social/GuildDialogKit.h"
#include "ui/EditBoxDelegate.h"
namespace eng { namespace ui { class EditBox; } }
// The guild name editor (tag 1013): one field of at most 12 characters; confirm sends the new name.
class GuildNameEditLayer : public GuildDialog, public eng::ui::EditBoxDelegate {
public:
    static GuildNameEditLayer* create();
    bool init() override;
    void initView() override;
    void onTouchSpriteOK(eng::Ref* sender);
    void editBoxEditingDidBegin(eng::ui::EditBox*) override {}
    void editBoxEditingDidEnd(eng::ui::EditBox* box) override;
    void editBoxTextChanged(eng::ui::EditBox*, const std::string&) override {}
    void editBoxReturn(eng::ui::EditBox*) override {}
    eng::ui::EditBox* getEditBox() const { return m_edit; }
    ZQTouchSprite* getConfirm() const { return m_confirm; }

private:
    // Null until initView has run; afterwards the node it was added to keeps it alive.
    eng::ui::EditBox* m_edit = nullptr;
    ZQTouchSprite* m_confirm = nullptr;
};
