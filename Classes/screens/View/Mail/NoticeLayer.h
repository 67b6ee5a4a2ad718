#pragma once
#include "Control/Net/MsgRoutes.h"
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "BaseCore/ZQFrameBase.h"
#include "View/Mail/MailRead.h"
#include "ui/ListView.h"

namespace eng {
class Sprite;
namespace ui {
class ScrollView;
class Widget;
}  // namespace ui
}  // namespace eng
class SuperRichText2;

// The notice window: the server's notice titles on the left, the selected notice's content as
// rich text on the right. Read marks live on the device ("msg%d": 3 never listed, 1 listed,
// 2 opened); the lobby's notices red dot is acknowledged once no notice is left unopened.
class NoticeLayer : public ZQFrameBase {
public:
    static constexpr const char* kSheet = "res/Images/Lobby/notice.plist";
    static constexpr int kItemBgTag = 10010;
    static constexpr int kNewMarkTag = 10011;
    static constexpr int kTitleTag = 100011;
    // A notice's stored read mark.
    enum Mark : int { kListed = 1, kOpened = 2, kNeverListed = 3 };

    struct MsgList {
        int id = 0;
        int second = 0;
        std::string title;
        std::string secondText;
    };

    static NoticeLayer* create();
    ~NoticeLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // Reads the notice list or a notice's content from the frame being dispatched. The lobby
    // reads the list itself before it opens the window and hands it over (showNotices), so a list
    // it cannot read opens nothing.
    virtual void onDataReceiver(int type);
    static const MsgRoutes<NoticeLayer>& dataRoutes();
    // Shows a notice list already read.
    void showNotices(const std::vector<MailRead::Notice>& notices);
    ZQ_PROPERTY(eng::Sprite*, mBg)
    ZQ_PROPERTY(eng::ui::ListView*, pListView)
    ZQ_PROPERTY(SuperRichText2*, mContentLabel)

    void createView();
    void reflashListView(int selectedIndex);
    eng::ui::Widget* createItem(int index, int selectedIndex);
    void listItemClick(eng::Ref* sender, eng::ui::ListView::EventType type);
    void changeHot();
    // Declared for the window's buttons and root results; the window has neither to act on.
    void onTouchSpriteDepress(eng::Ref* sender);
    void onRootMsgRecv(int, int, int, std::string, int) {}
    // Lays the content markup out in the pane: measured once, then drawn into a box as high as
    // its lines, so short content starts at the top and long content scrolls.
    void showContent(const std::string& markup);
    // The stored read mark of a notice.
    static int readMark(int id);

private:
    void readList();
    void readContent();
    static void storeMark(int id, int mark);

    eng::ui::ScrollView* m_contentView = nullptr;
    std::vector<MsgList> m_notices;
};
