#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/FriendData.h"
#include "Control/Net/MsgRoutes.h"
#include "Control/Data/UserData.h"
#include "base/RefVector.h"
#include "ui/ListView.h"

namespace eng {
class Label;
}  // namespace eng

// At a private room's table: the friends who can be invited into the room, ten to a page, each with
// an invite button (tag 10000 + row) or the mark of an invitation already sent. Table popup 156.
class InviteFriendLayer : public ZQFrameBase {
public:
    static InviteFriendLayer* create();
    InviteFriendLayer();
    ~InviteFriendLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    virtual void onDataReceiver(int type);
    static const MsgRoutes<InviteFriendLayer>& dataRoutes();
    // The friend page: the online friends to invite, ten to a page.
    void parseFriendPage();
    ZQ_PROPERTY_P(eng::ui::ListView*, ListView)
    ZQ_PROPERTY(eng::Label*, mPageNum)
    virtual eng::Vector<FriendData*>& getmFUserList() { return m_mFUserList; }

public:
    void createView();
    void reflashListView();
    eng::ui::Widget* createItem(FriendData* friendData, int row);
    void onTouchSpriteInvite(eng::Ref* sender);
    void onSendInvitedSuccess();
    void onTouchSpriteDepress(eng::Ref* sender);
    // The list's event handler; a row acts through its invite button only.
    void listItemClick(eng::Ref*, eng::ui::ListView::EventType) {}
    // A grade's name without the half flag; the rows name grades through UserData.
    std::string getOfficeGradeName(int grade) { return UserData::getOfficeGradeName(grade, 0); }

    // The invitation text: zone, room, hands, password, play-type name and own nickname joined by
    // ","; a "," inside a text field is written as a full-width comma so no field shifts.
    static std::string invitationText();

    int getCurrentPage() const { return m_currentPage; }
    int getPageCount() const { return m_pageCount; }

    static constexpr int kInviteButtonBase = 10000;
    static constexpr int kPreviousTag = 10;
    static constexpr int kNextTag = 11;

private:
    void requestPage();
    void updatePaging();

    eng::Vector<FriendData*> m_mFUserList;
    eng::Label* m_countLine = nullptr;
    ZQTouchSprite* m_previous = nullptr;
    ZQTouchSprite* m_next = nullptr;
    int m_currentPage = 1;
    int m_pageCount = 1;
    int m_friendCount = 0;
};
