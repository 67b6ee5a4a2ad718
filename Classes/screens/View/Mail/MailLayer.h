#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/MailListCell.h"
#include "Control/Net/UserResultInfoStruct.h"
#include "ui/ListView.h"

namespace eng {
class Label;
class Scale9Sprite;
class Sprite;
namespace ui {
class ScrollView;
class Slider;
class Widget;
}  // namespace ui
}  // namespace eng
class ZQTouchSprite;

// The mail box: the player's mails in pages of twenty (at most one hundred), new and attachment
// marks, the selected mail's detail on the right and the claim of its attachments. The lobby's hub
// creates it on the first mail page and hands it every page and detail.
class MailLayer : public ZQFrameBase {
public:
    static constexpr const char* kSheet = "res/Images/Lobby/maillayer.plist";
    static constexpr int kRowBgTag = 10010;

    static MailLayer* create();
    MailLayer();
    ~MailLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void close(eng::Ref* sender) override;

    ZQ_PROPERTY(eng::ui::Slider*, pProcessStep)
    ZQ_PROPERTY(eng::Label*, pLastCanSignAgainDay)
    ZQ_PROPERTY(eng::Label*, m_pRightTitle)
    ZQ_PROPERTY(eng::Label*, m_pSendPerson)
    ZQ_PROPERTY(eng::Label*, ContentLabel)
    ZQ_PROPERTY(eng::Scale9Sprite*, RightContentBg)
    ZQ_PROPERTY(eng::Scale9Sprite*, RightFujContentBg)
    ZQ_PROPERTY(eng::Sprite*, mBg)
    ZQ_PROPERTY(eng::Scale9Sprite*, mAllContentBg)
    ZQ_PROPERTY(eng::ui::ScrollView*, mScrollView)
    ZQ_PROPERTY(eng::ui::ListView*, pListView)

    // The claim button.
    ZQTouchSprite* getClaimButton() const { return mGetAttachmentBtn; }

    void createView();
    // Reads one mail page from the frame being dispatched.
    virtual void parseMailListData();
    // Adds a mail page already read.
    void showMailPage(std::vector<MailListCell> page);
    // Reads one mail detail and shows it for the selected mail.
    virtual void createMailDetailFrame();
    void requestList();
    void listviewScrollEvent(eng::Ref* sender, eng::ui::ScrollView::EventType type);
    void listItemClick(eng::Ref* sender, eng::ui::ListView::EventType type);
    void reflashListView(int selected);
    eng::ui::Widget* createCell(int index, int selected);
    static eng::ui::Widget* createLoadingLayout();
    void onChangeHot();
    // A row picture's touch handler, registered by no row: on release its tag picks the mail.
    void isItemClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void TouchSpriteBtnEvent(eng::Ref*) {}
    void saveMailDetailJson() {}

    void CommonCallBack(eng::Ref* sender);
    // A claim's result (the user result of the claim).
    virtual void showAwardFrame(UserResultInfoStruct& info);
    // The server refused the oldest unanswered claim: that mail may be claimed again; the list, the
    // selection and the pane stay as they are.
    void claimRefused();
    void showAwardEffect();
    void showEffectDt(float dt);

private:
    void askDetail(int index);

    ZQTouchSprite* mGetAttachmentBtn = nullptr;
    int mMailCount = 0;
    std::vector<MailListCell> mMailList;
    int mSelectedIndex = 0;
    int mNextStart = 21;
    bool mIsLoading = false;
    // Mails whose claim is unanswered, in the order sent. The server answers claims in order, so
    // each result belongs to the first of them, whichever mail is shown by then.
    std::vector<int> mClaimedIds;
};
