/*
 * Declares a window that keeps the latest office data in its own fields and draws its task page,
 * privilege page and dialogs from them. Tasks, cards, privileges and rewards are held by value,
 * the view nodes as plain pointers, and the three dialogs as counted references. Children report
 * back through handlers that take an eng::Ref sender. As the window is also the edit box delegate,
 * it has to outlive any edit box that uses it as one.
 */
#pragma once
#include <string>
#include <vector>
#include "BaseCore/CommDialog.h"
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/AwardListCell.h"
#include "Control/Data/GameTaskListCell.h"
#include "Control/Data/TeQuanInfoListCell.h"
#include "View/Office/OfficeLayer.h"
#include "View/Reward/MagicDataStruct.h"
#include "base/Ref.h"
#include "ui/EditBoxDelegate.h"

namespace eng {
// Only pointers to these types appear below, so forward declarations are enough. The data cells,
// the base classes and CommDialog are included in full because they are held by value, inherited
// or wrapped in RefPtr.
class Label;
class Sprite;
namespace ui {
class EditBox;
class ListView;
class Widget;
}  // namespace ui
}  // namespace eng
class ZQTouchSprite;

// The official-rank window: the player's figure and step, the office tasks with the price of the
// next promotion, the rewards of the next step, the privileges of every step and the use of the
// office cards. The server decides everything: the window sends the requests and draws what the
// replies (task list, privileges, event 25, item-use result) say.
class OfficeLayerNew : public ZQFrameBase, public eng::ui::EditBoxDelegate {
public:
    // The buttons, by tag: the privilege page, the ladder arrows, the promotion, the week and day
    // bags, the card-count steps, and the two confirmations (task cards, promotion card).
    enum Button : int {
        // The numbers serve as node tags. They run from 0 to 11, well below kCountDialogTag and
        // kRowTagBase, so a button tag cannot equal one of the constants below.
        kPrivilegeButton = 0,
        kNextStepButton = 1,
        kPreviousStepButton = 2,
        kUpgradeButton = 3,
        kWeekBagButton = 4,
        kDayBagButton = 5,
        kCountMinButton = 6,
        kCountMaxButton = 7,
        kCountDownButton = 8,
        kCountUpButton = 9,
        kUseTaskCardsButton = 10,
        kUseUpgradeCardButton = 11,
    };
    static constexpr int kCountDialogTag = 1000;
    // kCardBgTag and kGlowTag lie 10 and 86 above this base, so a tag made by adding an index to
    // the base equals them at index 10 and 86. Equal tags can only be told apart by their parent.
    static constexpr int kRowTagBase = 10000;
    static constexpr int kCardBgTag = 10010;
    static constexpr int kGlowTag = 10086;

    // Without an argument the kind is 2, the value taskListKind also starts with.
    static OfficeLayerNew* create() { return create(2); }
    static OfficeLayerNew* create(int kind);
    // This runs the base setup only. init(int) is an overload and not an override, so a call
    // without the kind skips whatever that version prepares.
    bool init() override { return ZQFrameBase::init(); }
    bool init(int kind);
    ~OfficeLayerNew() override;

    void onEnter() override;
    void onExit() override;
    // Returning true claims the touch; the engine sends no ended event to a listener that answered
    // false.
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void close(eng::Ref* sender) override;

    // The edit events change nothing. The typed number is read on demand through countValue, so no
    // field has to be kept in step with the typing.
    void editBoxEditingDidBegin(eng::ui::EditBox*) override {}
    void editBoxEditingDidEnd(eng::ui::EditBox*) override {}
    void editBoxTextChanged(eng::ui::EditBox*, const std::string&) override {}
    void editBoxReturn(eng::ui::EditBox*) override {}

    // The node accessors are virtual and only swap pointers: a setter neither retains the new node
    // nor removes the old one from its parent.
    virtual eng::Sprite* getmBg() const { return mBg; }
    virtual void setmBg(eng::Sprite* v) { mBg = v; }
    virtual eng::Sprite* getTitle_img() const { return Title_img; }
    virtual void setTitle_img(eng::Sprite* v) { Title_img = v; }
    virtual eng::Sprite* getBottom_bg() const { return Bottom_bg; }
    virtual void setBottom_bg(eng::Sprite* v) { Bottom_bg = v; }
    virtual eng::Node* getmScrollView() const { return mScrollView; }
    virtual void setmScrollView(eng::Node* v) { mScrollView = v; }
    virtual eng::ui::ListView* getpAwardListView() const { return pAwardListView; }
    virtual void setpAwardListView(eng::ui::ListView* v) { pAwardListView = v; }
    virtual eng::ui::ListView* getpRenWuListView() const { return pRenWuListView; }
    virtual void setpRenWuListView(eng::ui::ListView* v) { pRenWuListView = v; }
    virtual ZQTouchSprite* getBtn_left_arrow() const { return Btn_left_arrow; }
    virtual void setBtn_left_arrow(ZQTouchSprite* v) { Btn_left_arrow = v; }
    virtual ZQTouchSprite* getBtn_right_arrow() const { return Btn_right_arrow; }
    virtual void setBtn_right_arrow(ZQTouchSprite* v) { Btn_right_arrow = v; }
    virtual ZQTouchSprite* getBtn_tequan() const { return Btn_tequan; }
    virtual void setBtn_tequan(ZQTouchSprite* v) { Btn_tequan = v; }
    virtual ZQTouchSprite* getBtn_upGrade() const { return Btn_upGrade; }
    virtual void setBtn_upGrade(ZQTouchSprite* v) { Btn_upGrade = v; }
    virtual eng::Sprite* getRedNode() const { return RedNode; }
    virtual void setRedNode(eng::Sprite* v) { RedNode = v; }
    virtual eng::Label* getTxt_bottom_tip() const { return Txt_bottom_tip; }
    virtual void setTxt_bottom_tip(eng::Label* v) { Txt_bottom_tip = v; }
    virtual eng::Label* getTxt_upGrade_tip() const { return Txt_upGrade_tip; }
    virtual void setTxt_upGrade_tip(eng::Label* v) { Txt_upGrade_tip = v; }
    virtual eng::Label* getTxt_card_count() const { return Txt_card_count; }
    virtual void setTxt_card_count(eng::Label* v) { Txt_card_count = v; }
    // Returned by reference, so a caller that adds or erases entries changes the window's own
    // list.
    virtual std::vector<eng::Node*>& getmBgNodes() { return mBgNodes; }

    void createView();
    // Takes both values because each ladder step in the office information carries a grade and a
    // separate half flag.
    int getIndex(int grade, int halfFlag);
    std::string getOfficeName(int index);
    void clearAll();
    void onTouchSpritePree(eng::Ref* sender);
    void itemCallBack(eng::Ref* sender);
    void openRoomListNomal(int playType) { openOfficeRoomList(this, playType); }

    // The task page.
    void setMagicData(std::vector<MagicDataStruct> items);
    // The list arrives by value, so a call may pass taskList itself and the parameter stays intact
    // while the member is rewritten.
    void refreshTaskListView(std::vector<GameTaskListCell> tasks);
    eng::ui::Widget* createRenWuCell();
    void listItemClick(eng::Ref* sender, int eventType);

    // The privileges page.
    virtual void parseOfficePrivilegeDesc();
    void reflashTequanView();

    // The cards and the reward strip.
    void showUseCardView();
    void cardListItemClick(eng::Ref* sender, int eventType);
    void createCardDialog();
    void CommDialogBtn_confrim(eng::Ref* sender);
    virtual void showCardDetailView(std::string rewards, std::string texts);
    virtual void refreshBottomView(std::string rewards);
    virtual void onUseDoneRespone();

    // Both cards are copies, not pointers into upgradeCards. Refilling that vector cannot leave
    // them dangling, but they do not follow its new counts either.
    MagicDataStruct taskCard;
    MagicDataStruct selectedCard;
    std::vector<MagicDataStruct> upgradeCards;
    std::vector<GameTaskListCell> taskList;
    std::vector<TeQuanInfoListCell> privilegeList;
    std::vector<AwardListCell> weekAwardList;
    std::vector<AwardListCell> dayAwardList;
    int upgradeCost = 0;
    int upgradeCostType = 0;
    // A RefPtr keeps its dialog alive even after removal from the parent, so a non-null value does
    // not prove that the dialog is on screen.
    eng::RefPtr<CommDialog> countDialog;
    eng::RefPtr<CommDialog> useCardDialog;
    eng::RefPtr<CommDialog> cardDetailDialog;
    // These indexes start at 0, which is also a real position, so 0 does not show that something
    // was chosen. With an empty list even 0 is out of range.
    int selectedCardIndex = 0;
    int taskRowIndex = 0;
    int ladderIndex = 0;
    int weekBagId = 0;
    int dayBagId = 0;
    int taskListKind = 2;
    int taskCardCount = 0;
    // Wider than the int counts around it: a need of 3,000,000,000 fits here but would overflow an
    // int.
    long long cardsNeeded = 0;
    int upgradeCardCount = 0;
    std::string cardTaskText;
    bool canPromote = false;
    // Not an owning pointer, unlike countDialog. It is valid only while the edit box lives, so it
    // must not be used after the dialog holding the field is destroyed.
    eng::ui::EditBox* countEditBox = nullptr;

    // The count the count dialog's field holds: its leading digits, 0 without any.
    int countValue() const;

private:
    // bagId is a non-const reference, so the call can write straight into a field such as
    // weekBagId or dayBagId.
    void panelEntries(eng::Sprite* panel, const std::vector<AwardListCell>& list, int bagTag, int& bagId);
    void fillRewards(eng::ui::ListView* list, const std::string& rewards, float height, bool glow);
    // Takes the same width as cardsNeeded, so a large value arrives uncut.
    void setCount(long long n);

    // The node pointers start as null, so a getter called before its node is set returns null.
    eng::Sprite* mBg = nullptr;
    eng::Sprite* Title_img = nullptr;
    eng::Sprite* Bottom_bg = nullptr;
    eng::Node* mScrollView = nullptr;
    eng::ui::ListView* pAwardListView = nullptr;
    eng::ui::ListView* pRenWuListView = nullptr;
    ZQTouchSprite* Btn_left_arrow = nullptr;
    ZQTouchSprite* Btn_right_arrow = nullptr;
    ZQTouchSprite* Btn_tequan = nullptr;
    ZQTouchSprite* Btn_upGrade = nullptr;
    eng::Sprite* RedNode = nullptr;
    eng::Label* Txt_bottom_tip = nullptr;
    eng::Label* Txt_upGrade_tip = nullptr;
    eng::Label* Txt_card_count = nullptr;
    std::vector<eng::Node*> mBgNodes;
};
