#pragma once
#include "View/Social/GuildDialogKit.h"
#include <string>
#include "ui/EditBoxDelegate.h"
namespace eng { namespace ui { class EditBox; } }
class SuperRichText;
// The guild notice editor (tag 1014): the notice is typed into an empty box and shown as markup in the view above it; the hint shown while it is empty is never sent.
class GuildNoticeEditLayer : public GuildDialog, public eng::ui::EditBoxDelegate {
public:
    static GuildNoticeEditLayer* create();
    bool init() override;
    void initView() override;
    void onTouchSpriteOK(eng::Ref* sender);
    void editBoxEditingDidBegin(eng::ui::EditBox* box) override;
    void editBoxEditingDidEnd(eng::ui::EditBox* box) override;
    void editBoxTextChanged(eng::ui::EditBox*, const std::string&) override {}
    void editBoxReturn(eng::ui::EditBox*) override {}
    eng::ui::EditBox* getEditBox() const { return m_edit; }
    ZQTouchSprite* getConfirm() const { return m_confirm; }
    const std::string& getNotice() const { return m_notice; }
    SuperRichText* getNoticeView() const { return m_view; }

private:
    void show(const std::string& shown, bool withFace);
    eng::ui::EditBox* m_edit = nullptr;
    ZQTouchSprite* m_confirm = nullptr;
    std::string m_notice;
    SuperRichText* m_view = nullptr;
};
