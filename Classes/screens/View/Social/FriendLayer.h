#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "BaseCore/ZQFrameBase.h"
#include "Control/Net/MsgRoutes.h"
#include "Control/Data/FriendData.h"
#include "Control/Data/ProfileRules.h"
#include "base/RefVector.h"
#include "View/Social/SocialRead.h"
#include "ui/EditBoxDelegate.h"

namespace eng {
class Label;
class Sprite;
namespace ui {
class EditBox;
class ListView;
class Widget;
}  // namespace ui
}  // namespace eng

// The friends window (tag 1002): the friend list, the applications, a search by player id and the
// players offered for adding, ten rows a page. A button only asks the server; every page is built
// from the list reply that answers it (1.1.63 players, 1.1.67 applications), and the window itself
// is opened by the first such reply (open type 202 in the lobby, 200 at the card table).
class FriendLayer : public ZQFrameBase, public eng::ui::EditBoxDelegate {
public:
    // Page kinds of the list shown.
    // A page kind is the profile mode its rows open with (a search result's rows by relation).
    static constexpr int kKindFriends = ProfileRules::OpenMode::Friend;
    static constexpr int kKindApplications = ProfileRules::OpenMode::Application;
    static constexpr int kKindSearch = ProfileRules::OpenMode::SearchResult;
    static constexpr int kKindOffered = ProfileRules::OpenMode::OtherPlayer;
    // Window buttons.
    // How the window is opened: from the lobby on the friends, at the card table on the applications.
    static constexpr int kOpenInLobby = 202;
    static constexpr int kOpenAtTable = 200;

    static constexpr int kAddFriendsTag = 200;
    static constexpr int kSearchTag = 201;
    static constexpr int kFriendsTag = 202;
    static constexpr int kPreviousTag = 300;
    static constexpr int kNextTag = 301;
    // Row buttons: first place (agree, take, add) and second place (refuse, give), plus the row number.
    static constexpr int kFirstPlaceBase = 10000;
    static constexpr int kSecondPlaceBase = 2000;
    static constexpr int kRedDotTag = 1024;

    static FriendLayer* createWithOpenType(int openType);
    FriendLayer();
    ~FriendLayer() override;

    using ZQFrameBase::init;
    virtual bool init(int openType);
    // Reads a friend list or application reply and shows it; a dropped frame changes nothing.
    virtual void onDataReceiver(int messageType);
    // A read reply shown: the rows taken into the list, the page redrawn.
    void showPlayers(const SocialRead::FriendPage& page);
    void showApplications(const SocialRead::FriendApplications& list);
    void editBoxEditingDidBegin(eng::ui::EditBox*) override {}
    void editBoxEditingDidEnd(eng::ui::EditBox* box) override;
    void editBoxTextChanged(eng::ui::EditBox*, const std::string&) override {}
    void editBoxReturn(eng::ui::EditBox*) override {}

    ZQ_PROPERTY(eng::Sprite*, Title_img)
    ZQ_PROPERTY(eng::Sprite*, mBg)
    ZQ_PROPERTY(eng::ui::ListView*, pListView)
    ZQ_PROPERTY(eng::Label*, mPageNum)
    ZQ_PROPERTY(bool, mIsShowNone)
    virtual std::vector<eng::Node*>& getmFriendApply() { return m_mFriendApply; }
    virtual std::vector<eng::Node*>& getmFriendList() { return m_mFriendList; }
    virtual std::vector<eng::Node*>& getmFriendSeach() { return m_mFriendSeach; }
    virtual eng::Vector<FriendData*>& getmFUserList() { return m_mFUserList; }
    ZQ_PROPERTY(bool, NoShengQing)

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    void close(eng::Ref* sender) override;

    // The gift results (root results of 1.1.64): reason type 8 gold taken, 7 gold given.
    virtual void onRootMsgRecv(int type, int userId, int result, std::string reason, int reasonType);
    // A gift result: the root result's code and its reason text.
    struct GiftResult {
        int result;
        std::string reason;
    };
    // The rows of the replies the window reads, by message type, and of the gift results, by
    // result kind (FriendKinds.h).
    static const MsgRoutes<FriendLayer>& dataRoutes();
    static const MsgRoutes<FriendLayer, const GiftResult&>& resultRoutes();
    // The server accepted an application: a search result is asked for again.
    virtual void onAddResultBack();
    // The lobby's friends red dot was seen.
    void changeHot();
    void onTouchSpriteDepress(eng::Ref* sender);

    // The frame (built once) and the four page views.
    void createView(int openType);
    void reflashFriendList();
    void reflashFriendApply();
    void reflashFriendSeach(int rowCount);
    void reflashFriendSeach2(int rowCount);
    void reflashListView();
    void removeNodes();

    // Rows and their buttons.
    eng::ui::Widget* createItem(FriendData* entry, int n);
    void onTouchSpriteBuddyGet(eng::Ref* sender);
    void onTouchSpriteBuddyGive(eng::Ref* sender);
    void onTouchSpriteBuddyAgree(eng::Ref* sender);
    void onTouchSpriteBuddyUagree(eng::Ref* sender);
    void onTouchSpriteBuddyAdd(eng::Ref* sender);
    void listItemClick(eng::Ref* sender, int eventType);

    int getmPageKind() const { return m_mPageKind; }
    int getmCurPage() const { return m_mCurPage; }
    int getmPageCount() const { return m_mPageCount; }
    int getmTotal() const { return m_mTotal; }
    int getmLimit() const { return m_mLimit; }
    int getmGiveIndex() const { return m_mGiveIndex; }
    ZQTouchSprite* getmPrevArrow() const { return m_mPrevArrow; }
    ZQTouchSprite* getmNextArrow() const { return m_mNextArrow; }
    eng::ui::EditBox* getmEditBox() const { return m_mEditBox; }

private:
    // Asks for a page of the friends (operation 1) or applications (operation 2).
    void requestPage(int operation, int page);
    void readApplications();
    void readPlayers();
    void goldReceived(const GiftResult& r);
    void goldGiven(const GiftResult& r);
    void search(bool toastWhenEmpty);
    // The entry a row button stands for (its tag less the place base), or null for a stale tag.
    FriendData* entryOf(eng::Ref* sender, int base, int* index = nullptr);
    // Takes the answered or added entry out and refills the rows.
    void dropEntry(FriendData* entry);
    void commonViewSteps(const char* title);
    void keep(eng::Node* node, int z);
    eng::Node* headerLabel(const std::string& text, float x, float y, int z);
    ZQTouchSprite* bottomButton(int tag, float y, const std::string& text);
    void searchHeader();
    void pageBar();

    ZQTouchSprite* m_mPrevArrow = nullptr;
    ZQTouchSprite* m_mNextArrow = nullptr;
    eng::ui::EditBox* m_mEditBox = nullptr;
    std::vector<eng::Node*> m_mFriendApply;
    std::vector<eng::Node*> m_mFriendList;
    std::vector<eng::Node*> m_mFriendSeach;
    std::string m_mSearchText;
    eng::Vector<FriendData*> m_mFUserList;
    int m_mCurPage = 1;
    int m_mPageCount = 1;
    int m_mTotal = 0;
    int m_mPageKind = 0;
    int m_mLimit = 0;
    int m_mGiveIndex = 0;
};
