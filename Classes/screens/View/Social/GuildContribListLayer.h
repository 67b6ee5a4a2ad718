#pragma once
#include "View/Social/GuildDialogKit.h"
#include <vector>
namespace eng { class Sprite; namespace ui { class ListView; } }
// The guild contribution list (tag 1015): the choices the server offers; one ticked row is sent on confirm.
class GuildContribListLayer : public GuildDialog {
public:
    static GuildContribListLayer* create();
    bool init() override;
    void initView() override;
    void ListItemClick(eng::Ref* sender, int event);
    void onTouchSpriteOK(eng::Ref* sender);
    int getSelected() const { return m_selected; }
    eng::ui::ListView* getListView() const { return m_list; }
    ZQTouchSprite* getConfirm() const { return m_confirm; }
    const std::vector<eng::Sprite*>& getMarks() const { return m_marks; }

private:
    int m_selected = -1;
    eng::ui::ListView* m_list = nullptr;
    ZQTouchSprite* m_confirm = nullptr;
    std::vector<eng::Sprite*> m_marks;
};
