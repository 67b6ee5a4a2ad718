#pragma once
#include <string>
#include <vector>
#include "2d/Label.h"
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Net/MsgRoutes.h"
#include "Control/Data/BuyMagicResp.h"
#include "Control/Data/HeadShopStruct.h"
#include "Control/Data/ProfileRules.h"
#include "View/Reward/MagicDataStruct.h"
#include "ui/CheckBox.h"
#include "ui/EditBoxDelegate.h"
#include "ui/Widget.h"
#include "BaseCore/CommDialog.h"

namespace eng {
class Scale9Sprite;
class Sprite;
namespace ui {
class EditBox;
class ImageView;
class ListView;
}  // namespace ui
}  // namespace eng
namespace ProfileRead {
struct IconList;
}
class CommDialog;
class GameInfoData;
class UserBasicInfoData;
class ZQTouchSprite;

// The profile window of the own player or of another one, under its fixed tag on the running
// scene. It asks for the basic information (56) and the game record (58) when it is made; the
// scene's receivers hand it the answers, and only answers about the viewed player are drawn.
// Its dialogs (figures 23, head shop 24, frames 25, honours 26, nickname 600, phone 1006) are its
// own children, one of each at a time.
//
// Open modes: -2 the own profile from the top bar, -1 a friend application, -3 a search result
// already applied to, 0 another player, 1 a friend, 3 a search result. A profile of the own id
// counts as the own one for the bottom bar, the honours and the gender question in any mode.
class UserInfoLayer2 : public ZQFrameBase, public eng::ui::EditBoxDelegate {
public:
    static constexpr int kFigureTag = 23, kHeadShopTag = 24, kFrameTag = 25, kHonorTag = 26, kTipTag = 19,
                         kFigureNodeTag = 666, kNickDialogTag = 600, kBindDialogTag = 1006;
    static constexpr int kDialogZ = 1000;

    // The profile of a player, by decimal id; null when the window cannot be made.
    static UserInfoLayer2* createWithUserid(std::string userId, int mode);

    // The frame alone (the base window); init(userId, mode) runs it first.
    bool init() override;
    virtual bool init(std::string userId, int mode);

    void editBoxEditingDidBegin(eng::ui::EditBox* box) override;
    void editBoxEditingDidEnd(eng::ui::EditBox* box) override;
    void editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(eng::ui::EditBox* box) override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void close(eng::Ref* sender) override;

    // ---- view
    virtual void createView();
    virtual void showTip(int type);
    virtual void tipTimer(float seconds);
    virtual void onTouchSpritePree(eng::Ref* sender);
    // The steps of the buttons (ProfileKinds.h).
    void askNickname();
    void openChargeCentre(int tab);
    void openVip();
    void answerApplication(int answer);
    void applyAsFriend();
    void confirmDeleteFriend();
    void switchAccount();
    void openSettings();

    // ---- the replies (the scene's receivers call these while the window is open)
    virtual void parseGameUserBasicInfo();
    virtual void refreshBasicInfo(UserBasicInfoData* info);
    virtual void refreshUserGameInfo(GameInfoData* info);
    virtual void refreshBottomBtnLayer();
    virtual void parseUserHonorList();
    virtual void onListDataRev();
    // The rows of an icon list, by its kind (ProfileKinds.h).
    static const MsgRoutes<UserInfoLayer2, const ProfileRead::IconList&>& iconListRoutes();
    void showHeadShop();
    void showFrames();
    void showFigures(const ProfileRead::IconList& list);
    // Takes the purchase result as the lobby read it: the reply is read once there and handed on,
    // so a cut reply reaches no window and the shop and this window cannot read it twice.
    virtual void onBuySuccessRev(const BuyMagicResp& resp);
    virtual void onSaveRev(int result, std::string reason);
    virtual void showAwardFrame(std::vector<MagicDataStruct> items);

    // ---- friends
    virtual void onAddResultBack();
    virtual void onDeleteSure(eng::Ref* sender);
    virtual void onDeleteCancel(eng::Ref* sender);

    // ---- nickname and gender
    virtual void showNickDialog(std::string message);
    virtual void onBtnProNick(eng::Ref* sender);
    virtual void checkOfNickName(std::string name, int byteLimit);
    virtual void maleCallback(eng::Ref* sender, eng::ui::CheckBox::EventType type);
    virtual void onChangGander(eng::Ref* sender);
    virtual void onChangGanderCansle(eng::Ref* sender);

    // ---- phone binding
    virtual void showBindDialog();
    virtual void onBtnMa(eng::Ref* sender);
    virtual void updateBtn(float seconds);
    virtual void stopMaTime();
    virtual void onBtnBindUser(eng::Ref* sender);
    virtual void onCloseDialog(eng::Ref* sender);
    virtual void getCountryListCallBack(eng::Ref* sender);
    virtual eng::ui::Widget* createCountryItem(int row, int ignored);
    virtual void getSelectedCodeCallBack(eng::Ref* sender);

    // ---- account
    virtual void onLoginOut();
    virtual void onLoginOutSure(eng::Ref* sender);
    virtual void onReLogin(std::string message);
    virtual void tipBindTimer(float seconds);

    // ---- head shop
    virtual void createHeadShopDialog();
    virtual void reflashView();
    virtual eng::ui::Widget* createHeadCell();
    virtual void isItemClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    virtual void selectItemDone(eng::ui::ImageView* view, bool flag);
    virtual void buyCall(eng::Ref* sender);
    virtual void onSaveHeadImage(eng::Ref* sender);
    virtual void onChangHeadFreame(eng::Ref* sender);

    // ---- properties, in the window's accessor order
    ZQ_PROPERTY(ZQTouchSprite*, mFacebook)
    ZQ_PROPERTY(eng::Sprite*, mBg)
    ZQ_PROPERTY(eng::Scale9Sprite*, mContentBg)
    ZQ_PROPERTY(eng::Scale9Sprite*, mLayerBg)
    ZQ_PROPERTY(eng::Sprite*, mTitle)
    ZQ_PROPERTY(eng::Node*, mHotNode)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_day)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_season)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_office)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_wealth)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_vip)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_renqi)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_start)
    ZQ_PROPERTY(ZQTouchSprite*, mLoginOut)
    ZQ_PROPERTY(ZQTouchSprite*, mBindUser)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_bind_phone)
    // The dialogs are held while the window keeps them and read back only while they are shown: a
    // dialog's own close button takes it away without telling the window.
    virtual CommDialog* getmDialog() const { return shown(mDialog); }
    virtual void setmDialog(CommDialog* dialog) { mDialog = dialog; }
    virtual CommDialog* getmHeadDialog() const { return shown(mHeadDialog); }
    virtual void setmHeadDialog(CommDialog* dialog) { mHeadDialog = dialog; }
    ZQ_PROPERTY(eng::ui::EditBox*, mNewNameEdit)
    ZQ_PROPERTY(std::string, mUserId)
    ZQ_PROPERTY(eng::Sprite*, pHeadBg)
    ZQ_PROPERTY(eng::Sprite*, pHeadImage)
    ZQ_PROPERTY(eng::Sprite*, m_pNameImage)
    ZQ_PROPERTY(eng::Sprite*, pHeadShopBgFrame)
    ZQ_PROPERTY(eng::ui::ListView*, pHeadListView)
    ZQ_PROPERTY(eng::ui::ListView*, pFrameListView)
    ZQ_PROPERTY(eng::ui::ImageView*, pSelectedHead)
    ZQ_PROPERTY(eng::ui::ImageView*, pSelectedBuyHead)
    ZQ_PROPERTY(eng::ui::ImageView*, pSelectedFrame)
    virtual CommDialog* getpHeadDialog() const { return shown(pHeadDialog); }
    virtual void setpHeadDialog(CommDialog* dialog) { pHeadDialog = dialog; }
    ZQ_PROPERTY(eng::Sprite*, pLeftArraySprite)
    ZQ_PROPERTY(eng::Sprite*, pRightArraySprite)
    ZQ_PROPERTY(eng::Sprite*, pLeftFrameArraySprite)
    ZQ_PROPERTY(eng::Sprite*, pRightFrameArraySprite)
    ZQ_PROPERTY(eng::Sprite*, User_ren_bg)
    ZQ_PROPERTY(int, mMsgId)
    ZQ_PROPERTY(std::string, pOldFrameID)
    ZQ_PROPERTY(std::string, pOldHeadID)
    ZQ_PROPERTY(std::string, mNewName)
    ZQ_PROPERTY(eng::Sprite*, SetImage)
    ZQ_PROPERTY(eng::Label*, NameLabel)
    ZQ_PROPERTY(eng::Label*, NameLabel2)
    ZQ_PROPERTY(eng::Label*, NameLabel3)
    ZQ_PROPERTY(eng::ui::CheckBox*, mMaleCheckBox)
    ZQ_PROPERTY(eng::Label*, GoldLabel)
    ZQ_PROPERTY(eng::Label*, DiamondLabel)
    virtual CommDialog* getpCommonDialog() const { return shown(pCommonDialog); }
    virtual void setpCommonDialog(CommDialog* dialog) { pCommonDialog = dialog; }
    ZQ_PROPERTY(eng::Node*, IconTip)
    ZQ_PROPERTY(eng::Node*, BindTip)
    ZQ_PROPERTY(eng::Label*, TipLabel)
    ZQ_PROPERTY(ZQTouchSprite*, m_CountryCode)
    ZQ_PROPERTY(eng::ui::ListView*, DayRankListView)

    // ---- what the lobby, the common events and the dialogs also reach
    virtual eng::Label* getFbNameLabel() const { return mBindFBLabel; }
    virtual eng::Label* getBindPhoneLabel() const { return mBindPhoneLabel; }
    virtual int getmOpenMode() const { return mOpenMode; }
    virtual eng::ui::EditBox* getmPhoneEdit() const { return mPhoneEdit; }
    virtual eng::ui::EditBox* getmMaEdit() const { return mMaEdit; }
    virtual ZQTouchSprite* getmMaBtn() const { return mMaBtn; }
    virtual eng::Label* getmMaBtnLabel() const { return mMaBtnLabel; }
    virtual eng::Label* getmCountryLabel() const { return mCountryLabel; }
    virtual CommDialog* getmCountryDialog() const { return shown(mCountryDialog); }
    virtual eng::Sprite* getmHeadSprite() const { return mHeadSprite; }
    virtual eng::Sprite* getmHeadFrameSprite() const { return mHeadFrameSprite; }
    virtual eng::Node* getmAddFriendBtn() const { return mAddFriendBtn; }
    virtual eng::Node* getmAppliedLabel() const { return mAppliedLabel; }
    virtual ZQTouchSprite* getBtn(int boardType) const;
    const std::vector<HeadShopStruct>& getHeadShopList() const { return headShopList; }
    int getmGender() const { return mGender; }
    int getmOldGender() const { return mOldGender; }
    int getmMaTime() const { return mMaTime; }
    std::string getmFullPhone() const { return mFullPhone; }
    std::string getmSelectedCode() const { return mSelectedCode; }

protected:
    // A dialog the window keeps, while it is shown.
    static CommDialog* shown(const eng::RefPtr<CommDialog>& dialog);
    bool viewsOwnId() const;
    bool isOwnProfile() const { return mOpenMode == ProfileRules::OpenMode::OwnFromTopBar || viewsOwnId(); }
    long long viewedId() const;
    // Removes a dialog child of this window under its tag, so a new one replaces it.
    void replaceDialog(int tag);
    void buildRecordPanel(GameInfoData* info);
    void setHeadPicture(const std::string& path);
    void setMaButton(bool enabled);
    // The figure on its stand, replacing the one shown.
    void showFigure(const std::string& suffix, float scale);

    int mOpenMode = 0;
    // The basic-information panel, the record panel and the bottom bar, each rebuilt whole.
    eng::Node* mBasicPanel = nullptr;
    eng::Node* mRecordPanel = nullptr;
    eng::Node* mBottomBar = nullptr;
    eng::Sprite* mHeadFrameSprite = nullptr;
    eng::Sprite* mHeadSprite = nullptr;
    // The own-profile buttons of the panel: change head, nickname and the two top-ups.
    ZQTouchSprite* mChangeHeadBtn = nullptr;
    ZQTouchSprite* mNickBtn = nullptr;
    ZQTouchSprite* mChargeBtn = nullptr;
    ZQTouchSprite* mChargeBtn2 = nullptr;
    eng::Label* mBindFBLabel = nullptr;
    eng::Label* mBindPhoneLabel = nullptr;
    int mOldGender = 0;
    // The gender chosen since the panel was built; the panel's builder calls it the new gender
    // (mNewGender), the window's own name is kept.
    int mGender = 0;
    eng::Node* mAddFriendBtn = nullptr;
    eng::Node* mAppliedLabel = nullptr;
    eng::RefPtr<CommDialog> pCommonDialog;
    eng::RefPtr<CommDialog> mDialog;
    // Phone binding.
    eng::Label* mCountryLabel = nullptr;
    std::string mSelectedCode;
    eng::ui::EditBox* mPhoneEdit = nullptr;
    eng::ui::EditBox* mMaEdit = nullptr;
    ZQTouchSprite* mMaBtn = nullptr;
    eng::Label* mMaBtnLabel = nullptr;
    int mMaTime = 300;
    std::string mFullPhone;
    eng::RefPtr<CommDialog> mCountryDialog;
    std::vector<std::string> mCountryNames;
    std::vector<std::string> mCountryCodes;
    // The next country to place in a chooser row (the chooser's mCountryItemIndex).
    int mCountryIndex = 0;
    // Head shop.
    // The last icon list and the head and frame in use, under the head shop's own names (the
    // readers call them mHeadShopList, mCurHeadId and mCurFrameId).
    std::vector<HeadShopStruct> headShopList;
    int listHeadID = 0;
    int listFrameID = 0;
    int headCellIndex = 0;
    int buyHeadIndex = 0;
    eng::RefPtr<CommDialog> mHeadDialog;
    eng::RefPtr<CommDialog> pHeadDialog;
    // A head save whose root result is awaited (1); the choosers keep their own.
    bool mPendingSave = false;
    // A head purchase whose result is awaited.
    bool mBuyPending = false;
};
