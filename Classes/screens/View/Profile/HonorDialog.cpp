/*
 * Shows a list of honours as scrolling cells and sends the claim for a waiting reward. init stores
 * the texts, the ownership flag and the list first, because createHonorCell reads them from the
 * members. Each cell shows its stars, picture, texts and rewards, then a state area that depends
 * on the status and on whose list it is. A claim button carries its cell's list position in its
 * tag, and itemCallBack turns that back into the honour's id.
 */
#include "View/Profile/HonorDialog.h"
#include "View/Profile/ProfileKinds.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/ProfileRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgCommonRequest.h"
#include "BaseCore/UiBuild.h"
#include "base/Director.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/Slider.h"

using namespace UiBuild;

namespace {
constexpr const char* kProfileTexts = "UserInfoLayer";
const eng::Color3B kText(254, 242, 100);
}  // namespace

HonorDialog* HonorDialog::create(std::vector<HonorInfoListCell> list, bool own) {
    return eng::createAutoreleasedWith<HonorDialog>([&](HonorDialog* d) { return d->init(std::move(list), own); });
}

// Level 2 gives user_icon_star1.png while in progress or waiting for its claim, and
// user_icon_star2.png once done. The range check keeps the index within the four pictures: level 1
// not yet done uses index 0, level 3 done uses index 3.
const char* HonorDialog::starFrame(int level, int status) {
    // A level shows its own stars once done, the stars of the level below until then.
    static const char* const kStars[] = {"user_icon_star0.png", "user_icon_star1.png", "user_icon_star2.png",
                                         "user_icon_star3.png"};
    if (level < 1 || level > kLastHonorLevel) return "";
    return kStars[status == HonorStatus::Done ? level : level - 1];
}

// Widths are in design units, and a reward entry is 200 wide. One to three rewards fit with room
// to spare (three take 600 of 650), while five take 1000 and have to be scrolled within 800.
float HonorDialog::stripWidth(int rewards) {
    if (rewards <= 1) return 300;
    if (rewards == 2) return 500;
    if (rewards == 3) return 650;
    return 800;
}

bool HonorDialog::init(std::vector<HonorInfoListCell> list, bool own) {
    if (!ZQFrameBase::init()) return false;
    // The flag and the three texts must be set before the first cell is built, since
    // createHonorCell picks its state area from them.
    m_own = own;
    m_finish = zqText("user_txt_finish", kProfileTexts);
    m_unfinish = zqText("user_txt_unfinish", kProfileTexts);
    m_claim = zqText("office_fenglu_get", "OfficeLayer");
    eng::Sprite* panel = dialogPanel();
    // Returns true without a panel, so the dialog is still created, but with an empty list and no
    // cells.
    if (!panel) return true;
    eng::Scale9Sprite* box = eng::Scale9Sprite::create();
    box->setContentSize(DS(1234, 597));
    box->setPosition(DP(627, 310));
    panel->addChild(box);
    eng::Label* title = label(zqText("user_txt_title_honor", kProfileTexts), 60, eng::Color3B(88, 17, 1));
    title->setPosition(panel->getContentSize().width * 0.5f, panel->getContentSize().height * 0.93f);
    panel->addChild(title);
    m_listView = eng::ui::ListView::create();
    m_listView->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    m_listView->setContentSize(DS(1222, 575));
    m_listView->setPosition(DP(8, 10));
    m_listView->setTouchEnabled(true);
    m_listView->setBounceEnabled(true);
    m_listView->setItemsMargin(D(3));
    box->addChild(m_listView);
    if (!list.empty()) {
        // The cells are built from m_list, and their claim tags are positions in it, so it is
        // filled first and its order must not change while the cells are shown.
        m_list = std::move(list);
        std::vector<eng::ui::Widget*> cells;
        for (int i = 0; i < int(m_list.size()); ++i)
            if (eng::ui::Widget* cell = createHonorCell(i)) cells.push_back(cell);
        m_listView->pushBackCustomItems(cells);
    }
    return true;
}

// Builds the cell of one list position, or returns null for a position outside the list, which
// init then leaves out.
eng::ui::Widget* HonorDialog::createHonorCell(int index) {
    if (index < 0 || index >= int(m_list.size())) return nullptr;
    m_index = index;
    const HonorInfoListCell& h = m_list[size_t(index)];
    eng::ui::Layout* item = eng::ui::Layout::create();
    item->setTouchEnabled(true);
    item->setContentSize(DS(1228, 284));
    eng::Scale9Sprite* bg = eng::Scale9Sprite::createWithSpriteFrameName("user_item_bg.png");
    // Falls back to an empty sprite when the picture's frame can't be had, so the children below
    // still have a parent to sit on.
    if (!bg) bg = eng::Scale9Sprite::create();
    bg->setContentSize(DS(1228, 284));
    bg->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
    item->addChild(bg);
    const char* star = starFrame(h.level, h.status);
    // A level outside 1 to 3 has an empty name and gets no star sprite.
    if (*star) {
        eng::Sprite* stars = frame(star);
        stars->setPosition(DP(143, 243));
        bg->addChild(stars);
    }
    // The resolver is part of namedPicture's key, so an honour and a reward with the same picture
    // name don't share a texture by mistake.
    eng::Sprite* pic = namedPicture(h.icon, ProfileRules::honorPicture);
    pic->setPosition(DP(143, 119));
    bg->addChild(pic);
    eng::Sprite* plate = frame("user_name_bg.png");
    plate->setPosition(DP(515, 247));
    bg->addChild(plate);
    eng::Label* name = label(h.name, 36, kText);
    name->setPosition(DP(210, 31));
    plate->addChild(name);
    eng::Label* desc = label(h.desc, 36, kText);
    desc->setPosition(DP(514, 156));
    bg->addChild(desc);

    eng::ui::ListView* strip = eng::ui::ListView::create();
    strip->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    strip->setTouchEnabled(true);
    strip->setBounceEnabled(true);
    // The width follows awardNum while the entries below follow awardList. ProfileRead::honorList
    // keeps the two equal; a list filled elsewhere has to do the same.
    strip->setContentSize(DS(stripWidth(h.awardNum), 70));
    strip->setPosition(DP(348, 48));
    std::vector<eng::ui::Widget*> entries;
    for (const AwardListCell& a : h.awardList) {
        eng::ui::Layout* entry = eng::ui::Layout::create();
        entry->setTouchEnabled(true);
        entry->setContentSize(DS(200, 60));
        eng::Sprite* itemPic = namedPicture(a.picture, ProfileRules::itemPicture);
        itemPic->setScale(0.3f);
        itemPic->setAnchorPoint(eng::Vec2(0, 0.5f));
        // Picture and count are both anchored at their left middle, so they start at 24 and 88 of
        // the entry's 200 and a longer count grows to the right.
        itemPic->setPosition(DP(0.12f * 200, 30));
        entry->addChild(itemPic);
        eng::Label* count = label("x" + std::to_string(a.count), 30, kText);
        count->setAnchorPoint(eng::Vec2(0, 0.5f));
        count->setPosition(DP(0.44f * 200, 30));
        entry->addChild(count);
        entries.push_back(entry);
    }
    strip->pushBackCustomItems(entries);
    bg->addChild(strip);

    auto stateText = [&](const std::string& text, const eng::Color3B& colour) {
        eng::Label* l = label(text, 50, colour);
        l->setPosition(DP(968, 140));
        bg->addChild(l);
    };
    // Another player's honour counts as finished only when its last level is done: level 2 done
    // still reads as unfinished. The early return keeps the progress bar and the claim button out
    // of such a list.
    if (!m_own) {
        if (h.status == HonorStatus::Done && h.level == kLastHonorLevel)
            stateText(m_finish, eng::Color3B(255, 253, 84));
        else
            stateText(m_unfinish, eng::Color3B(47, 17, 0));
        return item;
    }
    if (h.status == HonorStatus::InProgress) {
        const int p = ProfileRules::honorPercent(h.progress, h.target);
        eng::Scale9Sprite* track = eng::Scale9Sprite::createWithSpriteFrameName("user_seek_bg.png");
        if (!track) track = eng::Scale9Sprite::create();
        track->setContentSize(DS(420, 48));
        track->setPosition(DP(988, 140));
        bg->addChild(track);
        eng::ui::Slider* bar = eng::ui::Slider::create();
        bar->loadProgressBarTexture("user_seek_pro.png", eng::ui::Widget::TextureResType::PLIST);
        bar->setScale9Enabled(true);
        bar->setContentSize(DS(420, 48));
        bar->setPosition(DP(988, 140));
        bar->setPercent(p);
        // At 0 percent the bar is hidden and just the track and the counter remain.
        bar->setVisible(p != 0);
        bar->setName("honorBar");
        bg->addChild(bar);
        eng::Label* counter = label(fmt("user_txt_honor_pro", kProfileTexts, h.progress, h.target), 40, eng::Color3B::WHITE);
        counter->setPosition(DP(988, 140));
        // The higher z-order keeps the numbers above the bar.
        bg->addChild(counter, 1);
    } else if (h.status == HonorStatus::RewardWaiting) {
        if (ZQTouchSprite* claim = ZQTouchSprite::createWithSpriteFrameName(
                "Common2Button1.png", this, zq_press_selector(HonorDialog::itemCallBack))) {
            // The offset keeps a list position apart from small tags: the cell at position 3 gets
            // 10003, and itemCallBack takes the 10000 off again.
            claim->setTag(kClaimTagBase + index);
            claim->setPosition(DP(968, 140));
            putOnButton(claim, label(m_claim, 36, eng::Color3B(88, 17, 32)));
            item->addChild(claim);
        }
    } else if (h.status == HonorStatus::Done) {
        stateText(m_finish, eng::Color3B(255, 253, 84));
    }
    return item;
}

// Sends the claim for the honour behind the pressed button. The tag is checked against the list
// before use. The cell and m_list stay as they are here, so the button remains after the press.
void HonorDialog::itemCallBack(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    const int index = node->getTag() - kClaimTagBase;
    if (index < 0 || index >= int(m_list.size())) return;
    MsgCommonRequest::sendOwnRequestInfo(InfoCode::HonourClaim, m_list[size_t(index)].honorId, kGameId);
}
