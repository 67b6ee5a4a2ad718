#pragma once
#include <string>
#include <vector>
#include "2d/Label.h"
#include "BaseCore/ZQFrameBase.h"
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

    // ---- what the lobby and the common events reach
    virtual std::string getmNewName() const { return mNewName; }
    virtual void setmNewName(std::string v) { mNewName = std::move(v); }
    virtual eng::Label* getNameLabel() const { return NameLabel; }
    virtual eng::Label* getNameLabel2() const { return NameLabel2; }
    virtual eng::Label* getNameLabel3() const { return NameLabel3; }
    virtual eng::Node* getmBindUser() const { return mBindUser; }
    virtual eng::Node* getmLoginOut() const { return mLoginOut; }
    virtual eng::Node* getmFacebook() const { return mFacebook; }
    virtual eng::Label* getFbNameLabel() const { return mBindFBLabel; }
    virtual eng::Label* getBindPhoneLabel() const { return mBindPhoneLabel; }
    virtual int getmMsgId() const { return mMsgId; }
    virtual void setmMsgId(int id) { mMsgId = id; }
    virtual std::string getmUserId() const { return mUserId; }
    virtual int getmOpenMode() const { return mOpenMode; }
    virtual eng::Sprite* getmBg() const { return mBg; }
    virtual eng::Node* getmHotNode() const { return mHotNode; }
    virtual eng::Node* getIconTip() const { return IconTip; }
    virtual eng::Node* getBindTip() const { return BindTip; }
    virtual CommDialog* getmDialog() const { return shown(mDialog); }
    virtual CommDialog* getpCommonDialog() const { return shown(pCommonDialog); }
    virtual CommDialog* getmHeadDialog() const { return shown(mHeadDialog); }
    virtual CommDialog* getpHeadDialog() const { return shown(pHeadDialog); }
    virtual eng::ui::EditBox* getmNewNameEdit() const { return mNewNameEdit; }
    virtual eng::ui::EditBox* getmPhoneEdit() const { return mPhoneEdit; }
    virtual eng::ui::EditBox* getmMaEdit() const { return mMaEdit; }
    virtual ZQTouchSprite* getmMaBtn() const { return mMaBtn; }
    virtual eng::Label* getmMaBtnLabel() const { return mMaBtnLabel; }
    virtual eng::Label* getmCountryLabel() const { return mCountryLabel; }
    virtual CommDialog* getmCountryDialog() const { return shown(mCountryDialog); }
    virtual eng::ui::CheckBox* getmMaleCheckBox() const { return mMaleCheckBox; }
    virtual eng::ui::ListView* getpHeadListView() const { return pHeadListView; }
    virtual eng::ui::ImageView* getpSelectedHead() const { return pSelectedHead; }
    virtual eng::Sprite* getmHeadSprite() const { return mHeadSprite; }
    virtual eng::Sprite* getmHeadFrameSprite() const { return mHeadFrameSprite; }
    virtual eng::Sprite* getUser_ren_bg() const { return User_ren_bg; }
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

    std::string mUserId;
    int mOpenMode = 0;
    int mMsgId = 0;
    eng::Sprite* mBg = nullptr;
    ZQTouchSprite* Btn_day = nullptr;
    ZQTouchSprite* Btn_season = nullptr;
    ZQTouchSprite* Btn_office = nullptr;
    ZQTouchSprite* Btn_wealth = nullptr;
    ZQTouchSprite* Btn_vip = nullptr;
    ZQTouchSprite* Btn_renqi = nullptr;
    eng::Node* IconTip = nullptr;
    eng::Node* mHotNode = nullptr;
    // The basic-information panel, the record panel and the bottom bar, each rebuilt whole.
    eng::Node* mBasicPanel = nullptr;
    eng::Node* mRecordPanel = nullptr;
    eng::Node* mBottomBar = nullptr;
    eng::Sprite* User_ren_bg = nullptr;
    eng::Sprite* mHeadFrameSprite = nullptr;
    eng::Sprite* mHeadSprite = nullptr;
    eng::Label* NameLabel = nullptr;
    eng::Label* NameLabel2 = nullptr;
    eng::Label* NameLabel3 = nullptr;
    eng::Label* GoldLabel = nullptr;
    eng::Label* DiamondLabel = nullptr;
    eng::Label* mBindFBLabel = nullptr;
    eng::Label* mBindPhoneLabel = nullptr;
    eng::ui::CheckBox* mMaleCheckBox = nullptr;
    int mOldGender = 0;
    int mGender = 0;
    eng::Node* mAddFriendBtn = nullptr;
    eng::Node* mAppliedLabel = nullptr;
    ZQTouchSprite* mLoginOut = nullptr;
    ZQTouchSprite* mBindUser = nullptr;
    ZQTouchSprite* mFacebook = nullptr;
    eng::Node* BindTip = nullptr;
    eng::Label* TipLabel = nullptr;
    eng::RefPtr<CommDialog> pCommonDialog;
    eng::RefPtr<CommDialog> mDialog;
    eng::ui::EditBox* mNewNameEdit = nullptr;
    std::string mNewName;
    // Phone binding.
    ZQTouchSprite* m_CountryCode = nullptr;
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
    int mCountryIndex = 0;
    // Head shop.
    std::vector<HeadShopStruct> headShopList;
    int listHeadID = 0;
    int listFrameID = 0;
    int headCellIndex = 0;
    int buyHeadIndex = -1;
    eng::RefPtr<CommDialog> mHeadDialog;
    eng::RefPtr<CommDialog> pHeadDialog;
    eng::ui::ListView* pHeadListView = nullptr;
    eng::ui::ImageView* pSelectedHead = nullptr;
    eng::ui::ImageView* pSelectedBuyHead = nullptr;
    std::string pOldHeadID;
    std::string pOldFrameID;
    // A head save whose root result is awaited (1); the choosers keep their own.
    bool mPendingSave = false;
    // A head purchase whose result is awaited.
    bool mBuyPending = false;
};
