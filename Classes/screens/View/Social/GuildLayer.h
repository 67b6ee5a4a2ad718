#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/ZQFrameBase.h"
#include "ui/EditBoxDelegate.h"
#include "View/Social/GuildKinds.h"

namespace eng {
class Label;
class Node;
class Scale9Sprite;
namespace ui {
class EditBox;
class ListView;
class ScrollView;
class Widget;
}  // namespace ui
}  // namespace eng
class SuperRichText;
class ZQTouchSprite;
struct MyGuildMemberInfoStruct;

// The guild window (tag 1011, named "GuildLayer"). Its frame is built once; every guild reply
// stores what it read in the player state and has the window redraw its current page from there.
// The pages are named in GuildKinds.h: for a player in no guild the guild list, founding and a
// search result; for a member the own guild, management, join applications and the member lists
// by last login and by weekly contribution.
class GuildLayer : public ZQFrameBase, public eng::ui::EditBoxDelegate {
public:
    static constexpr int kFirstButton = GuildButton::ListTab;
    static constexpr int kLastButton = GuildButton::Benefit;

    static GuildLayer* create();
    // Anchors a window at its middle and centres it on the visible area.
    static void centre(eng::Node* window);
    // One search text for the whole program, put back on the search result page.
    static std::string& rememberedSearch();

    GuildLayer();
    ~GuildLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void initView() override;
    void close(eng::Ref* sender) override;
    void editBoxEditingDidBegin(eng::ui::EditBox*) override {}
    void editBoxEditingDidEnd(eng::ui::EditBox* box) override;
    void editBoxTextChanged(eng::ui::EditBox*, const std::string&) override {}
    void editBoxReturn(eng::ui::EditBox*) override {}
    ZQ_PROPERTY(eng::ui::ScrollView*, mScrollView)

    // Redraws the content for the current page.
    virtual void UpdateView();
    // A member counts as in a guild, and so does a player whose guild is not known yet (-2).
    static bool GetIsInGuild();
    int getCurPage() const { return m_curPage; }
    void setCurPage(int page) { m_curPage = page; }

    void onTouchSpritePage(eng::Ref* sender);
    void onTouchSpriteApplyGuild(eng::Ref* sender);
    void onTouchSpriteJoinAccept(eng::Ref* sender);
    void onTouchSpriteJoinRefused(eng::Ref* sender);
    void OnGuildQuit(eng::Ref* sender);
    void ListItemClick(eng::Ref* sender, int event);
    void ListViewScrollEvent(eng::Ref* sender, int event);
    void JoinItemClick(eng::Ref* sender, int event);

    // What the pages built, valid until the next redraw.
    eng::Node* getContent() const { return m_content; }
    eng::ui::EditBox* getSearchField() const { return m_searchField; }
    eng::ui::EditBox* getNameField() const { return m_nameField; }
    ZQTouchSprite* getCreateButton() const { return m_createButton; }
    CommDialog* getQuitDialog() const { return m_quitDialog.get(); }
    eng::ui::ListView* getListView() const { return m_listView; }

private:
    // The steps of the buttons that do more than send one command.
    void searchTyped();
    void foundTyped();
    void backOnePage();
    void confirmQuit();
    // Pages of a player in no guild.
    void drawTopBar();
    void drawGuildList(bool searchResult);
    void drawFounding();
    eng::ui::Widget* guildRow(size_t index);
    // Pages of a member.
    void drawHeader(bool noticeInScrollView);
    void drawMyGuild();
    void drawManagement();
    void drawJoinList();
    void drawMemberList(int page);
    eng::ui::Widget* memberRow(const MyGuildMemberInfoStruct& m, float width, int lastColumn);
    eng::ui::Widget* loadMoreRow(float x);
    eng::ui::ListView* makeList(float w, float h, float x, float y, int tag, bool scrollEvents);
    ZQTouchSprite* pageButton(const std::string& frame, int tag, float x, float y, eng::Node* parent,
                              const std::string& caption = std::string(), float size = 36);
    eng::Label* valueAfter(eng::Label* caption, int value, bool anchoredLeft);

    int m_curPage = 0;
    eng::Scale9Sprite* m_frame = nullptr;
    eng::Node* m_content = nullptr;
    eng::ui::EditBox* m_searchField = nullptr;
    eng::ui::EditBox* m_nameField = nullptr;
    ZQTouchSprite* m_createButton = nullptr;
    eng::RefPtr<CommDialog> m_quitDialog;
    eng::ui::ListView* m_listView = nullptr;
    SuperRichText* m_richNotice = nullptr;
};
