#pragma once
#include <string>
#include <vector>
#include "2d/LayerColor.h"
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/GameTaskListCell.h"
#include "Control/Data/TeQuanInfoListCell.h"
#include "Control/Net/UserResultInfoStruct.h"
#include "View/Office/OfficeRead.h"

namespace eng {
class Scale9Sprite;
class Sprite;
namespace ui {
class ListView;
class Widget;
}  // namespace ui
}  // namespace eng
class ZQTouchSprite;

// What both office windows do to open the room chooser: their own child 1001 goes first.
void openOfficeRoomList(eng::Node* office, int playType);
// What both office windows do when their close button closes them: a pending sign-in is asked for.
void askSignInIfPending();

// The classic office window: four tabs (salary, tasks, privileges, VIP) beside the player's head,
// grade and VIP badge. No button opens it: the office replies open it when it is missing, and it
// asks for its pages itself.
class OfficeLayer : public ZQFrameBase {
public:
    static constexpr int kTasksTab = 500, kSalaryTab = 501, kPrivilegesTab = 502, kVipTab = 503, kUpgradeTag = 504;
    static constexpr int kRedDotTag = 10086;
    static constexpr int kRowTagBase = 10000;


    // A window without tasks.
    static OfficeLayer* create() { return createWithData({}); }
    // The window with a copy of the office task list its opener keeps.
    static OfficeLayer* createWithData(std::vector<GameTaskListCell> tasks);
    bool init() override;
    ~OfficeLayer() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override { return ZQFrameBase::onTouchBegan(touch, event); }
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override { ZQFrameBase::onTouchEnded(touch, event); }
    void close(eng::Ref* sender) override;

    virtual eng::Sprite* getmBg() const { return mBg; }
    virtual void setmBg(eng::Sprite* v) { mBg = v; }
    virtual eng::Sprite* getmArrow() const { return mArrow; }
    virtual void setmArrow(eng::Sprite* v) { mArrow = v; }
    virtual eng::Scale9Sprite* getmContentBg1() const { return mContentBg1; }
    virtual void setmContentBg1(eng::Scale9Sprite* v) { mContentBg1 = v; }
    virtual eng::Scale9Sprite* getmContentBg2() const { return mContentBg2; }
    virtual void setmContentBg2(eng::Scale9Sprite* v) { mContentBg2 = v; }
    virtual eng::Scale9Sprite* getmRightBg() const { return mRightBg; }
    virtual void setmRightBg(eng::Scale9Sprite* v) { mRightBg = v; }
    virtual eng::Scale9Sprite* getmLayerBg() const { return mLayerBg; }
    virtual void setmLayerBg(eng::Scale9Sprite* v) { mLayerBg = v; }
    virtual eng::Scale9Sprite* getmFengLuBg() const { return mFengLuBg; }
    virtual void setmFengLuBg(eng::Scale9Sprite* v) { mFengLuBg = v; }
    virtual eng::Scale9Sprite* getmVipBg() const { return mVipBg; }
    virtual void setmVipBg(eng::Scale9Sprite* v) { mVipBg = v; }
    virtual eng::Scale9Sprite* getmTeQuanBg() const { return mTeQuanBg; }
    virtual void setmTeQuanBg(eng::Scale9Sprite* v) { mTeQuanBg = v; }
    virtual ZQTouchSprite* getmRenWu() const { return mRenWu; }
    virtual void setmRenWu(ZQTouchSprite* v) { mRenWu = v; }
    virtual ZQTouchSprite* getmFengLu() const { return mFengLu; }
    virtual void setmFengLu(ZQTouchSprite* v) { mFengLu = v; }
    virtual ZQTouchSprite* getmTeQuan() const { return mTeQuan; }
    virtual void setmTeQuan(ZQTouchSprite* v) { mTeQuan = v; }
    virtual ZQTouchSprite* getmVip() const { return mVip; }
    virtual void setmVip(ZQTouchSprite* v) { mVip = v; }
    virtual ZQTouchSprite* getmBtn_get() const { return mBtn_get; }
    virtual void setmBtn_get(ZQTouchSprite* v) { mBtn_get = v; }
    virtual eng::Node* getmDialog() const { return mDialog; }
    virtual void setmDialog(eng::Node* v) { mDialog = v; }
    virtual eng::Sprite* getpHeadBg() const { return pHeadBg; }
    virtual void setpHeadBg(eng::Sprite* v) { pHeadBg = v; }
    virtual eng::Sprite* getpHeadFrame() const { return pHeadFrame; }
    virtual void setpHeadFrame(eng::Sprite* v) { pHeadFrame = v; }
    virtual eng::Sprite* getpHeadIcon() const { return pHeadIcon; }
    virtual void setpHeadIcon(eng::Sprite* v) { pHeadIcon = v; }
    virtual eng::Sprite* getm_pOfficeNameIcon() const { return m_pOfficeNameIcon; }
    virtual void setm_pOfficeNameIcon(eng::Sprite* v) { m_pOfficeNameIcon = v; }
    virtual std::vector<eng::Node*>& getmRenwuNodes() { return mRenwuNodes; }
    virtual std::vector<eng::Node*>& getmFengluNodes() { return mFengluNodes; }
    virtual std::vector<eng::Node*>& getmTequanNodes() { return mTequanNodes; }
    virtual std::vector<eng::Node*>& getmVipNodes() { return mVipNodes; }
    virtual eng::Scale9Sprite* getmDayBg() const { return mDayBg; }
    virtual void setmDayBg(eng::Scale9Sprite* v) { mDayBg = v; }
    virtual eng::Scale9Sprite* getmWeekBg() const { return mWeekBg; }
    virtual void setmWeekBg(eng::Scale9Sprite* v) { mWeekBg = v; }
    virtual eng::Sprite* getmLeftDayGoodsBg() const { return mLeftDayGoodsBg; }
    virtual void setmLeftDayGoodsBg(eng::Sprite* v) { mLeftDayGoodsBg = v; }
    virtual eng::Sprite* getmWeekDayGoodsBg() const { return mWeekDayGoodsBg; }
    virtual void setmWeekDayGoodsBg(eng::Sprite* v) { mWeekDayGoodsBg = v; }
    virtual ZQTouchSprite* getmLeftDayGoods() const { return mLeftDayGoods; }
    virtual void setmLeftDayGoods(ZQTouchSprite* v) { mLeftDayGoods = v; }
    virtual ZQTouchSprite* getmLeftWeekGoods() const { return mLeftWeekGoods; }
    virtual void setmLeftWeekGoods(ZQTouchSprite* v) { mLeftWeekGoods = v; }
    virtual eng::ui::ListView* getpRenWuListView() const { return pRenWuListView; }
    virtual void setpRenWuListView(eng::ui::ListView* v) { pRenWuListView = v; }

    void createView(std::vector<GameTaskListCell> tasks);
    void onTouchSpritePree(eng::Ref* sender);
    void clearAll();
    // Readers of the office information, the VIP description and the privilege description.
    virtual void parseOfficeListData();
    virtual void parseVipDescListData();
    // The salary page redrawn from the office list already stored.
    void showOfficeList();
    // VIP descriptions already read: the VIP page redrawn with them.
    void showVipDesc(std::vector<OfficeRead::VipInfoListCell> entries);
    virtual void parseOfficePrivilegeDesc();
    // Privilege descriptions already read: the privilege page redrawn with them.
    void showOfficePrivilegeDesc(std::vector<TeQuanInfoListCell> entries);
    void reflashFengLuView();
    void reflashRenwuView();
    void reflashTequanView();
    void reflashVipView();
    eng::ui::Widget* createRenWuCell();
    void itemCallBack(eng::Ref* sender);
    void getFengLuCallBack(eng::Ref* sender);
    void getNextVipCallBack(eng::Ref* sender);
    void getPreviouVipCallBack(eng::Ref* sender);
    void getNextTeQuanCallBack(eng::Ref* sender);
    void getPreviouTeQuanCallBack(eng::Ref* sender);
    virtual void showAwardFrameNew(UserResultInfoStruct& result);
    // The room chooser of a play type, or the request for its rooms (the room-list reply calls
    // this again once they are stored).
    void openRoomListNomal(int playType) { openOfficeRoomList(this, playType); }

    std::vector<GameTaskListCell> mRenwuList;  // also called `mTaskList`
    std::vector<OfficeRead::VipInfoListCell> mVipDescList;
    std::vector<TeQuanInfoListCell> mTequanList;
    int mVipLevel1 = 0;      // the left VIP card's level, also called `mLeftVipLevel`
    std::string mVipDesc1;   // its text, also called `mLeftVipText`
    int mVipLevel2 = 0;      // the right VIP card's level, also called `mRightVipLevel`
    std::string mVipDesc2;   // its text, also called `mRightVipText`
    int mCellIndex = 0;      // the next task row to build, also called `mRowIndex`
    // -2 when opened at the card table: no button then leads away from the table. Also called
    // `mUpgradeCount`.
    int upgradeCost = 1;
    int upgradeCostType = 0;  // which upgrade tip shows, also called `mUpgradeTipKind`
    int mTequanGrade = 1;     // also called `mTequanPage`
    int mVipGrade = 2;        // also called `mVipPage`

private:
    void switchPage(int tab, float arrowY, eng::Node* panel);
    void fillSalaryCard(eng::Scale9Sprite* card, const class OfficeInfoData& step, bool current);
    void vipCard(eng::Node* card, int level, const std::string& text);

    eng::Sprite* mBg = nullptr;
    eng::Sprite* mArrow = nullptr;
    eng::Scale9Sprite* mContentBg1 = nullptr;
    eng::Scale9Sprite* mContentBg2 = nullptr;
    eng::Scale9Sprite* mRightBg = nullptr;
    eng::Scale9Sprite* mLayerBg = nullptr;
    eng::Scale9Sprite* mFengLuBg = nullptr;
    eng::Scale9Sprite* mVipBg = nullptr;
    eng::Scale9Sprite* mTeQuanBg = nullptr;
    ZQTouchSprite* mRenWu = nullptr;
    ZQTouchSprite* mFengLu = nullptr;
    ZQTouchSprite* mTeQuan = nullptr;
    ZQTouchSprite* mVip = nullptr;
    ZQTouchSprite* mBtn_get = nullptr;
    eng::Node* mDialog = nullptr;
    eng::Sprite* pHeadBg = nullptr;
    eng::Sprite* pHeadFrame = nullptr;
    eng::Sprite* pHeadIcon = nullptr;
    eng::Sprite* m_pOfficeNameIcon = nullptr;
    std::vector<eng::Node*> mRenwuNodes;
    std::vector<eng::Node*> mFengluNodes;
    std::vector<eng::Node*> mTequanNodes;
    std::vector<eng::Node*> mVipNodes;
    eng::Scale9Sprite* mDayBg = nullptr;
    eng::Scale9Sprite* mWeekBg = nullptr;
    eng::Sprite* mLeftDayGoodsBg = nullptr;
    eng::Sprite* mWeekDayGoodsBg = nullptr;
    ZQTouchSprite* mLeftDayGoods = nullptr;
    ZQTouchSprite* mLeftWeekGoods = nullptr;
    eng::ui::ListView* pRenWuListView = nullptr;
};

// The classic window's first-entry tip: a tap outside it closes it.
class OfficeInfoDialog : public eng::LayerColor {
public:
    static OfficeInfoDialog* create() { return eng::createAutoreleased<OfficeInfoDialog>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    virtual eng::Sprite* getpBg() const { return pBg; }
    virtual void setpBg(eng::Sprite* v) { pBg = v; }

private:
    eng::Sprite* pBg = nullptr;
};
