// The profile's head shop, the purchase and save results of its picture windows, and the honour
// reward frame.
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/SuperRichText.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/ProfileRules.h"
#include "Control/Data/ShopKinds.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgCommonRequest.h"
#include "View/Profile/FigureLayer.h"
#include "View/Profile/HeadFrameDialog.h"
#include "View/Profile/ProfileKinds.h"
#include "View/Profile/UserInfoLayer2.h"
#include "BaseCore/UiBuild.h"
#include "base/Console.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

using namespace UiBuild;

namespace {
constexpr const char* kProfileTexts = "UserInfoLayer";

void toast(const std::string& text) { ZQToast::makeText(text, 0.8f); }

// The entry a cell's tag names, or null.
const HeadShopStruct* entryAt(const std::vector<HeadShopStruct>& list, int index) {
    // The sign is tested before the cast, so -1 gives null and doesn't turn into a huge index. The
    // pointer leads into the list itself and is good only until that list is replaced.
    return index >= 0 && index < int(list.size()) ? &list[size_t(index)] : nullptr;
}
}  // namespace

void UserInfoLayer2::createHeadShopDialog() {
    replaceDialog(kHeadShopTag);
    // One button saves the chosen head. The other, for frames, changes nothing itself; it asks the
    // server for the frame list.
    mHeadDialog = CommDialog::createTwoBtn(zqText("u_savebtn", kProfileTexts), zqText("user_txt_title_frame", kProfileTexts),
                                           this, zq_press_selector(UserInfoLayer2::onSaveHeadImage),
                                           zq_press_selector(UserInfoLayer2::onChangHeadFreame));
    // Both point into the former dialog. They are cleared before the creation test, so a failed
    // creation doesn't leave them behind.
    m_pHeadListView = nullptr;
    m_pSelectedHead = nullptr;
    if (!mHeadDialog) return;
    addChild(mHeadDialog.get(), kDialogZ, kHeadShopTag);
    if (eng::Sprite* bg = mHeadDialog->getpBg()) {
        const eng::Size s = bg->getContentSize();
        eng::Label* title = label(zqText("user_txt_chage_head", kProfileTexts), 60, eng::Color3B(88, 17, 1));
        title->setPosition(s.width * 0.5f, s.height * 0.93f);
        bg->addChild(title, 100);
        m_pHeadListView = eng::ui::ListView::create();
        m_pHeadListView->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
        m_pHeadListView->setTouchEnabled(true);
        m_pHeadListView->setBounceEnabled(true);
        m_pHeadListView->setContentSize(eng::Size(s.width * 0.9f, s.height * 0.48f));
        m_pHeadListView->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pHeadListView->setPosition(eng::Vec2(s.width / 2, s.height / 2));
        m_pHeadListView->setItemsMargin(D(3));
        m_pHeadListView->setName("m_pHeadListView");
        bg->addChild(m_pHeadListView, 100);
    }
    UserData* user = UserData::getInstance();
    // The ids in use when the shop opens, kept as text; a successful purchase or head save writes
    // them anew.
    m_pOldFrameID = std::to_string(user->getIconFrameID());
    m_pOldHeadID = std::to_string(user->getIconID());
}

// Rebuilds all the cells from headShopList. The member headCellIndex is the loop counter and also
// the way createHeadCell learns which entry to draw.
void UserInfoLayer2::reflashView() {
    headCellIndex = 0;
    // The old cells are about to be dropped, so the selection must go first; otherwise
    // selectItemDone would reload the picture of a removed cell.
    m_pSelectedHead = nullptr;
    if (!m_pHeadListView || !shown(mHeadDialog)) return;
    m_pHeadListView->removeAllItems();
    std::vector<eng::ui::Widget*> cells;
    for (; headCellIndex < int(headShopList.size()); ++headCellIndex)
        if (eng::ui::Widget* cell = createHeadCell()) cells.push_back(cell);
    m_pHeadListView->pushBackCustomItems(cells);
}

eng::ui::Widget* UserInfoLayer2::createHeadCell() {
    const HeadShopStruct* e = entryAt(headShopList, headCellIndex);
    if (!e) return nullptr;
    // Created before the cell because the cell takes its height from this picture.
    eng::ui::ImageView* bg = eng::ui::ImageView::create("UserInfoHeadBg.png", eng::ui::Widget::TextureResType::PLIST);
    eng::ui::Layout* cell = eng::ui::Layout::create();
    // Each cell is a fifth of 1200 less 96, so 1104 / 5 = 220.8 design units wide.
    cell->setContentSize(eng::Size(D((1200 - 96) / 5.0f), bg->getContentSize().height));
    bg->setPosition(eng::Vec2(cell->getContentSize().width / 2, cell->getContentSize().height / 2));
    bg->setTouchEnabled(true);
    bg->addTouchEventListener([this](eng::Ref* s, eng::ui::Widget::TouchEventType t) { isItemClick(s, t); });
    // The tag is the entry's index in headShopList. Selecting, buying and saving all find their
    // entry through it, so the order of the list mustn't change while cells are shown.
    cell->addChild(bg, 1000, headCellIndex);
    eng::ui::ImageView* head = eng::ui::ImageView::create(ProfileRules::headPicture(e->PicID));
    head->setPosition(eng::Vec2(bg->getContentSize().width * 0.5f, bg->getContentSize().height * 0.645f));
    bg->addChild(head, 1, 1);
    // Starts empty and stays so for an unowned head whose currency is neither diamonds nor gold.
    eng::Label* l = label("", 30, eng::Color3B::WHITE);
    l->setPosition(bg->getContentSize().width * 0.5f, bg->getContentSize().height * 0.17f);
    if (e->Owned != IconOwned::No) {
        l->setTextColor(eng::Color4B(80, 17, 1, 255));
        l->setString(zqText("u_hadget", kProfileTexts));
    } else {
        eng::Sprite* lock = frame("user_head_lock.png");
        lock->setPosition(DP(173, 228));
        bg->addChild(lock);
        const char* key = e->PriceType == Currency::Diamonds ? "u_info_format_dimd" : e->PriceType == Currency::Gold ? "u_info_format_gold" : nullptr;
        // The price text is cut at 99 bytes.
        if (key) l->setString(fmt(key, kProfileTexts, FactoryTools::formatMoney(e->Price)).substr(0, 99));
    }
    bg->addChild(l, 1);
    // The id is a number and PicID is text, so the comparison is made on text: 7 matches "7" but
    // wouldn't match "07".
    if (e->PicID == std::to_string(listHeadID)) {
        // Set before the call, so selectItemDone first puts the plain picture on this same cell
        // and then the selected one, and the cell ends up highlighted.
        m_pSelectedHead = bg;
        selectItemDone(bg, false);
    }
    return cell;
}

void UserInfoLayer2::isItemClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    // Acts on a completed touch; the start, the movement and a cancelled touch are passed over.
    if (type != eng::ui::Widget::TouchEventType::ENDED) return;
    if (eng::ui::ImageView* view = dynamic_cast<eng::ui::ImageView*>(sender)) selectItemDone(view, false);
}

// An owned head becomes the selection, which waits for the save button. An unowned one opens its
// buy dialog and leaves the selection as it was; flag set to true suppresses that dialog.
void UserInfoLayer2::selectItemDone(eng::ui::ImageView* view, bool flag) {
    if (!view) return;
    const HeadShopStruct* e = entryAt(headShopList, view->getTag());
    if (!e) return;
    if (e->Owned == IconOwned::Yes) {
        // The plain picture goes on before the selected one, because both views are the same when
        // the selected head is tapped again; in the other order it would lose its highlight.
        if (m_pSelectedHead) m_pSelectedHead->loadTexture("UserInfoHeadBg.png", eng::ui::Widget::TextureResType::PLIST);
        view->loadTexture("UserInfoHeadBgSelect.png", eng::ui::Widget::TextureResType::PLIST);
        m_pSelectedHead = view;
        return;
    }
    if (e->Owned != IconOwned::No || flag) return;
    // One buy dialog at a time: an older one left beneath would show its own head but buy this one,
    // since every buy button reads buyHeadIndex.
    if (pHeadDialog) pHeadDialog->removeFromParent();
    pHeadDialog = CommDialog::createOneBtn(zqText("PropShopLayer_BuyBtnLabel", "PropShopLayer"), this,
                                           zq_press_selector(UserInfoLayer2::buyCall), false);
    if (!pHeadDialog) return;
    pHeadDialog->setPosition(eng::Vec2::ZERO);
    addChild(pHeadDialog.get(), kDialogZ, view->getTag());
    if (eng::Sprite* bg = pHeadDialog->getpBg()) {
        const eng::Size s = bg->getContentSize();
        // Previews the head inside the frame the player has now, at the same 0.57 height that the
        // profile panel uses.
        eng::Sprite* frameSprite = picture(UserData::getHeadFramePic(UserData::getInstance()->getIconFrameID()));
        frameSprite->setPosition(s.width * 0.5f, s.height * 0.7f);
        bg->addChild(frameSprite, 100);
        eng::Sprite* head = picture(ProfileRules::headPicture(e->PicID));
        head->setPosition(frameSprite->getContentSize().width * 0.5f, frameSprite->getContentSize().height * 0.57f);
        frameSprite->addChild(head);
        if (SuperRichText* desc = SuperRichText::create(eng::Size(s.width * 0.7f, D(300)))) {
            // A rich-text layer stands on its lower-left corner unless told otherwise; the box is
            // placed by its middle.
            desc->setIgnoreAnchorPointForPosition(false);
            desc->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            desc->setPosition(eng::Vec2(s.width * 0.5f, s.height * 0.3f));
            desc->renderHtml(e->ItemDesc.c_str());
            bg->addChild(desc, 300);
        }
    }
    // Reached only once the dialog exists. buyCall and onBuySuccessRev look up the entry by this
    // index.
    buyHeadIndex = view->getTag();
    m_pSelectedBuyHead = view;
}

// Looks the entry up afresh by index, since the list may have been replaced while the dialog was
// open and a kept pointer would then be invalid.
void UserInfoLayer2::buyCall(eng::Ref*) {
    const HeadShopStruct* e = entryAt(headShopList, buyHeadIndex);
    if (!e || !shown(pHeadDialog)) return;
    // Raised before the request goes out, because onBuySuccessRev drops an answer that comes
    // without it.
    mBuyPending = true;
    MsgCommonRequest::sendBuyMagicReq(e->ItemID, e->ShopID, e->Price, e->PriceType);
}

void UserInfoLayer2::onBuySuccessRev(const BuyMagicResp& resp) {
    // Only a head purchase of this window takes the answer.
    if (!mBuyPending) return;
    // Lowered for success and failure alike, so one request takes one answer.
    mBuyPending = false;
    if (resp.result != kShopDone) {
        toast(resp.message);
    } else if (const HeadShopStruct* e = entryAt(headShopList, buyHeadIndex)) {
        toast(zqText("PropShopLayer_Success", "PropShopLayer"));
        // The local list is corrected by hand, so no new list has to be fetched for the cell to
        // show as owned.
        headShopList[size_t(buyHeadIndex)].Owned = IconOwned::Yes;
        // This and the Owned mark must both come before reflashView. The rebuild highlights the
        // entry that matches listHeadID, and selectItemDone would open the buy dialog again if
        // that entry still counted as unowned.
        listHeadID = int(ProfileRules::decimalId(e->PicID));
        const std::string path = ProfileRules::headPicture(e->PicID);
        reflashView();
        setHeadPicture(path);
        // If the frame dialog is open, its preview is given the new head as well.
        if (HeadFrameDialog* frames = dynamic_cast<HeadFrameDialog*>(getChildByTag(kFrameTag)))
            frames->setHeadIcon(path);
        // A bought head becomes the one in use straight away: the id is stored here without a
        // separate save request.
        UserData* user = UserData::getInstance();
        user->setIconID(listHeadID);
        user->setpModifyUserUi(true);
        m_pOldFrameID = std::to_string(user->getIconFrameID());
        m_pOldHeadID = std::to_string(user->getIconID());
    }
    // Closes the buy dialog after a refusal too; the player sees the reason in the toast.
    if (pHeadDialog) pHeadDialog->removeFromParent();
    pHeadDialog = nullptr;
}

void UserInfoLayer2::setHeadPicture(const std::string& path) {
    // The sprite exists only once the basic information panel has been built.
    if (mHeadSprite) mHeadSprite->setTexture(path);
}

void UserInfoLayer2::onSaveHeadImage(eng::Ref*) {
    if (!m_pSelectedHead) return;
    const HeadShopStruct* e = entryAt(headShopList, m_pSelectedHead->getTag());
    // Saving the head that is already in use sends nothing. The ids are compared as numbers here,
    // unlike the text comparison in createHeadCell.
    if (!e || ProfileRules::decimalId(e->PicID) == UserData::getInstance()->getIconID()) return;
    // onSaveRev reads this flag to tell a head save from a frame or figure save.
    mPendingSave = true;
    // The request carries the shop's ItemID and not the PicID that names the picture.
    MsgCommonRequest::sendRequestHeadInfoSave(std::to_string(e->ItemID), "", "");
}

// The answer arrives in onListDataRev, whose route for frames opens the frame dialog.
void UserInfoLayer2::onChangHeadFreame(eng::Ref*) { MsgCommonRequest::sendRequestIconList(IconListKind::Frames); }

void UserInfoLayer2::onSaveRev(int result, std::string reason) {
    // Acts only on a save this window's dialogs are waiting for, and on that kind.
    HeadFrameDialog* frames = dynamic_cast<HeadFrameDialog*>(getChildByTag(kFrameTag));
    FigureLayer* figures = dynamic_cast<FigureLayer*>(getChildByTag(kFigureTag));
    const bool headShop = shown(mHeadDialog) != nullptr;
    // What was saved, by the icon list it was chosen from.
    int kind = 0;
    // The chain stops at the first match, so one answer settles one save: frames are asked first,
    // then heads, then figures. A later dialog's pending state isn't touched when an earlier one
    // matches.
    if (frames && frames->takeSavePending())
        kind = IconListKind::Frames;
    else if (headShop && mPendingSave)
        kind = IconListKind::Heads;
    else if (figures && figures->takeSavePending())
        kind = IconListKind::Figures;
    // 0 stands for "nothing was pending", so no icon list kind may have the value 0.
    if (kind == 0) {
        eng::log("UserInfoLayer2: a save result with no save of its own pending, ignored");
        return;
    }
    // The head flag lives in this layer, while the other two dialogs are asked through
    // takeSavePending. It is lowered before the result is looked at, so a failed save also ends
    // the wait.
    if (kind == IconListKind::Heads) mPendingSave = false;
    // On failure the server's reason is shown and the dialogs stay open, so the player can try
    // again.
    if (result != IconSave::Done) {
        toast(reason);
        return;
    }
    toast(zqText("u_savesuccess", kProfileTexts));
    UserData* user = UserData::getInstance();
    if (kind == IconListKind::Frames) {
        // frames can't be null here, since this kind is set only when that dialog reported a save.
        // The picture id is copied before the dialog's list is refreshed.
        const std::string pic = frames->getSelectedFrame().PicID;
        frames->setCurFrameID(int(ProfileRules::decimalId(pic)));
        frames->reflreshListView();
        if (mHeadFrameSprite) mHeadFrameSprite->setTexture(ProfileRules::framePicture(pic));
        user->setIconFrameID(int(ProfileRules::decimalId(pic)));
        user->setpModifyUserUi(true);
    } else if (kind == IconListKind::Heads) {
        // The selection may have been cleared by a rebuild since the save was sent; then there is
        // no entry to take the picture from.
        const HeadShopStruct* e = m_pSelectedHead ? entryAt(headShopList, m_pSelectedHead->getTag()) : nullptr;
        if (!e) return;
        user->setIconID(int(ProfileRules::decimalId(e->PicID)));
        user->setpModifyUserUi(true);
        setHeadPicture(ProfileRules::headPicture(e->PicID));
        m_pOldFrameID = std::to_string(user->getIconFrameID());
        m_pOldHeadID = std::to_string(user->getIconID());
    } else {
        user->setpIconShowPic(figures->getChosenFigure());
        showFigure(ProfileRules::figureSuffix(user->getpIconShowPic(), user->getLevel()), 0.7f);
        // Comes last because the chosen figure is read from this dialog just above.
        figures->removeFromParentAndCleanup(true);
    }
}

void UserInfoLayer2::showAwardFrame(std::vector<MagicDataStruct> items) {
    replaceDialog(kHonorTag);
    CommDialog* dialog = CommDialog::createOneBtn(zqText("SignInLayer_knowNow", "SignInLayer"), nullptr, nullptr, false);
    if (dialog) {
        addChild(dialog, 1002);
        if (eng::Sprite* bg = dialog->getpBg()) {
            const eng::Size s = bg->getContentSize();
            eng::Label* title = label(zqText("mail_getsuccess", "MailLayer"), 60, eng::Color3B(86, 53, 35));
            title->setPosition(s.width * 0.5f, s.height * 0.93f);
            bg->addChild(title, 100);
            const int k = int(items.size());
            for (int i = 0; i < k; ++i) {
                const MagicDataStruct& item = items[size_t(i)];
                eng::Sprite* box = picture("res/Images/Common/CommomMagicBg.png");
                // Spreads k items evenly inside the width: one item sits at 1/2, three sit at 1/4,
                // 2/4 and 3/4. With no items the loop doesn't run, so there is no division to
                // worry about.
                box->setPosition(float(i + 1) / float(k + 1) * s.width, s.height * 0.55f);
                bg->addChild(box, 100);
                eng::Sprite* pic = picture(ProfileRules::itemPicture(item.MagicPic));
                pic->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
                box->addChild(pic, 1);
                eng::Label* name = systemLabel(item.MagicName + "x" + std::to_string(item.MagicCount), 40,
                                               eng::Color3B(255, 225, 84));
                // Measured from the bottom edge of the box. The label is placed by its middle, so
                // 0.6 of its height leaves a gap of a tenth of its height.
                name->setPosition(box->getPositionX(), box->getPositionY() - box->getContentSize().height / 2 -
                                                           0.6f * name->getContentSize().height);
                bg->addChild(name, 100);
            }
        }
    }
    // Stands outside the test for the dialog, so the request goes out even when the reward window
    // couldn't be created.
    MsgCommonRequest::sendRequestInfo(viewedId(), InfoCode::ProfileAward, kGameId, 0, "");
}
