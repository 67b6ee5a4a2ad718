/*
 * Builds the frame chooser and turns taps in it into a preview and a save request. init lays out
 * the panel, the preview and the list, then reflreshListView fills the list row by row through
 * createFrameCell. A tap goes through isItemClick to selectItemDone, which finds the entry by the
 * view's tag and stores it in selectedFrame. The save button sends that entry's ItemID. The tags
 * are positions in frameList, so the list and the rows must be changed together.
 */
#include "View/Profile/HeadFrameDialog.h"
#include "View/Profile/ProfileKinds.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/ProfileRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "BaseCore/UiBuild.h"
#include "base/Director.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

using namespace UiBuild;

namespace {
constexpr const char* kProfileTexts = "UserInfoLayer";
}

HeadFrameDialog* HeadFrameDialog::create(std::vector<HeadShopStruct> list, int frameInUse) {
    // The list is captured by reference and moved on into init, so the lambda can pass it on only
    // once.
    return eng::createAutoreleasedWith<HeadFrameDialog>(
        [&](HeadFrameDialog* d) { return d->init(std::move(list), frameInUse); });
}

// Without a panel it still returns true: the dialog then exists with no preview, list or save
// button, and the passed list is not kept.
bool HeadFrameDialog::init(std::vector<HeadShopStruct> list, int frameInUse) {
    if (!ZQFrameBase::init()) return false;
    curFrameID = frameInUse;
    eng::Sprite* panel = dialogPanel();
    if (!panel) return true;
    eng::Label* title = label(zqText("user_txt_title_frame", kProfileTexts), 60, eng::Color3B(88, 17, 1));
    title->setPosition(panel->getContentSize().width * 0.5f, panel->getContentSize().height * 0.93f);
    panel->addChild(title);
    UserData* user = UserData::getInstance();
    m_Head_frame = picture(UserData::getHeadFramePic(user->getIconFrameID()));
    m_Head_frame->setPosition(DP(1040, 480));
    panel->addChild(m_Head_frame);
    m_Frame_tip = label("", 36, eng::Color3B(255, 225, 84));
    m_Frame_tip->setPosition(DP(1040, 345));
    panel->addChild(m_Frame_tip);
    // The head is a child of the frame sprite, so its position is relative to the frame: centred
    // across it and at 57 % of its height.
    m_m_pHeadIcon = picture(ProfileRules::headPicture(user->getIconID()));
    m_m_pHeadIcon->setPosition(m_Head_frame->getContentSize().width * 0.5f, m_Head_frame->getContentSize().height * 0.57f);
    m_Head_frame->addChild(m_m_pHeadIcon);
    if (ZQTouchSprite* save = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button0.png", this, zq_press_selector(HeadFrameDialog::onTouchSpritePree))) {
        // onTouchSpritePree reacts to this tag alone.
        save->setTag(kSaveButton);
        save->setPosition(DP(1040, 240));
        putOnButton(save, label(zqText("user_txt_use_head", kProfileTexts), 50, eng::Color3B(88, 17, 1)));
        panel->addChild(save);
    }
    eng::Scale9Sprite* box = eng::Scale9Sprite::create();
    box->setContentSize(DS(800, 585));
    box->setPosition(DP(420, 320));
    panel->addChild(box);
    m_FrameListView = eng::ui::ListView::create();
    m_FrameListView->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    m_FrameListView->setTouchEnabled(true);
    m_FrameListView->setBounceEnabled(true);
    m_FrameListView->setContentSize(DS(780, 570));
    m_FrameListView->setPosition(DP(8, 8));
    box->addChild(m_FrameListView);
    // The copy must be in place before reflreshListView runs, as the rows are built from frameList
    // and not from the argument.
    if (!list.empty()) frameList = std::move(list);
    reflreshListView();
    return true;
}

// Rebuilds all rows from frameList. nextFrameIndex is the cursor that the createFrameCell calls
// share: it goes back to 0 here, and each call moves it on by up to four. Ten frames give rows of
// 4, 4 and 2. The loop ends because a call made with entries left takes at least one of them.
void HeadFrameDialog::reflreshListView() {
    nextFrameIndex = 0;
    if (!m_FrameListView) return;
    m_FrameListView->removeAllItems();
    std::vector<eng::ui::Widget*> rows;
    while (nextFrameIndex < int(frameList.size())) rows.push_back(createFrameCell(0));
    m_FrameListView->pushBackCustomItems(rows);
}

// Builds one row from the entries at nextFrameIndex onward and leaves the cursor behind the last
// one used. The argument is ignored, so rows come out right only when built in order after the
// cursor was reset.
eng::ui::Widget* HeadFrameDialog::createFrameCell(int) {
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setTouchEnabled(true);
    row->setContentSize(DS(780, 200));
    for (int c = 0; c < 4 && nextFrameIndex < int(frameList.size()); ++c, ++nextFrameIndex) {
        const HeadShopStruct& e = frameList[size_t(nextFrameIndex)];
        eng::ui::ImageView* view = eng::ui::ImageView::create(ProfileRules::framePicture(e.PicID));
        const float w = view->getContentSize().width;
        // Spaces four places by the picture's own width. With a scale of 1, a row of 780 and a
        // picture 180 wide, the first centre is at 30 + 66.6 = 96.6 and the next ones follow 195
        // apart. A last row with fewer frames fills from the left with the same places.
        view->setPosition(eng::Vec2((row->getContentSize().width - 4 * w) / 2 + 0.37f * w + c * (w + D(15)),
                                    row->getContentSize().height / 2));
        view->setTouchEnabled(true);
        view->addTouchEventListener([this](eng::Ref* s, eng::ui::Widget::TouchEventType t) { isItemClick(s, t); });
        const eng::Vec2 centre(view->getContentSize().width / 2, view->getContentSize().height / 2);
        // PicID is text, so it is checked to be a decimal number before it is converted and
        // compared.
        const bool inUse = ProfileRules::isDecimalId(e.PicID) && ProfileRules::decimalId(e.PicID) == curFrameID;
        if (e.Owned == IconOwned::No) {
            eng::Sprite* lock = frame("user_head_lock.png");
            lock->setName("lock");
            lock->setPosition(DP(161, 155));
            view->addChild(lock);
        } else if (!inUse) {
            eng::Label* free = label("可使用", 38, eng::Color3B(255, 232, 92));
            free->setName("usable");
            free->setPosition(centre);
            view->addChild(free);
        }
        if (inUse) {
            eng::Sprite* mark = frame("user_icon_using.png");
            mark->setName("inUse");
            mark->setScale(0.8f);
            mark->setPosition(centre);
            view->addChild(mark);
            // The frame in use becomes the starting selection, so saving without a tap sends the
            // frame already worn.
            selectedFrame = e;
            if (m_Frame_tip) m_Frame_tip->setString(e.ItemName);
        }
        // The tag is the entry's position in frameList, which selectItemDone uses to find it
        // again.
        row->addChild(view, 100, nextFrameIndex);
    }
    return row;
}

// Acts on the release only; the begin, move and cancel events of the same touch are dropped.
void HeadFrameDialog::isItemClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    if (type != eng::ui::Widget::TouchEventType::ENDED) return;
    if (eng::ui::ImageView* view = dynamic_cast<eng::ui::ImageView*>(sender)) selectItemDone(view);
}

// An owned frame becomes the selection and shows in the preview. A locked one only raises a toast
// with the grade it needs, and leaves the selection and the preview as they were. Nothing is sent
// until the save button is pressed.
void HeadFrameDialog::selectItemDone(eng::ui::ImageView* view) {
    if (!view) return;
    const int index = view->getTag();
    if (index < 0 || index >= int(frameList.size())) return;
    const HeadShopStruct& e = frameList[size_t(index)];
    if (e.Owned != IconOwned::No) {
        selectedFrame = e;
        if (m_Head_frame) m_Head_frame->setTexture(ProfileRules::framePicture(e.PicID));
        if (m_Frame_tip) m_Frame_tip->setString(e.ItemName);
        return;
    }
    ZQToast::makeText(
        fmt("user_unlock_level", kProfileTexts, UserData::getOfficeGradeName(e.UnlockLevel, e.UnlockOfficeLevel)), 0.8f);
}

void HeadFrameDialog::setHeadIcon(const std::string& path) {
    if (m_m_pHeadIcon) m_m_pHeadIcon->setTexture(path);
}

void HeadFrameDialog::onTouchSpritePree(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node || node->getTag() != kSaveButton) return;
    // Marks the coming save result as this dialog's; takeSavePending hands the mark out once and
    // clears it.
    m_savePending = true;
    MsgCommonRequest::sendRequestHeadInfoSave("", std::to_string(selectedFrame.ItemID), "");
}


void HeadFrameDialog::close(eng::Ref* sender) {
    // The head list is asked for on each close through here, whether or not a frame was saved.
    MsgCommonRequest::sendRequestIconList(IconListKind::Heads);
    ZQFrameBase::close(sender);
}
