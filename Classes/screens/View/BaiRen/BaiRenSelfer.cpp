/*
 * Shows the own player's name, head and gold beside a row of chips to bet with. The gold is kept
 * as text in the shared record: updateClips writes it, and chooseBets reads it back to decide
 * which chips can be pressed and which one, curDownClip, is chosen. addButtonArea builds the row
 * and needs a record from init. Whatever changes the gold has to call updateClips first and
 * chooseBets(nullptr) after it, as onBets does.
 */
#include "View/BaiRen/BaiRenSelfer.h"
#include "Control/Data/ProfileRules.h"
#include <algorithm>
#include "2d/Label.h"
#include "2d/Menu.h"
#include "2d/MenuItem.h"
#include "BaseCore/ZQBTools/GlobalTool.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenInfos.h"
#include "Control/Data/BaiRenRules.h"
#include "Control/Data/UserData.h"
#include "Control/ZQConstants.h"
#include "View/BaiRen/BaiRenGameManager.h"
#include "View/BaiRen/BaiRenKit.h"

namespace {
constexpr const char* kGreen = "res/Images/WanRenScene/btn_bg_green_for_bairen1.png";
constexpr const char* kYellow = "res/Images/WanRenScene/btn_bg_yellow_for_bairen1.png";
const eng::Color4B kPlainText(0, 72, 15, 255), kChosenText(110, 31, 5, 255), kDisabledText(54, 54, 54, 255);

// Chip values that are not listed in SelfBetTags are dropped by addButtonArea.
bool offerable(int v) { return std::count(std::begin(SelfBetTags.values), std::end(SelfBetTags.values), v) > 0; }
}  // namespace

BaiRenSelfer* BaiRenSelfer::create(BaiRenInfos* record) { return eng::createAutoreleased<BaiRenSelfer>(record); }

bool BaiRenSelfer::init(BaiRenInfos* record) {
    if (!record) return false;
    // A second init keeps the nodes already built and swaps the record under them. The record is
    // set first because updateClips and clear work on m_record.
    if (m_built) {
        m_record = record;
        if (m_name) m_name->setString(record->getUserName());
        updateClips(record->getUserClip());
        clear(false);
        return true;
    }
    if (!eng::Sprite::initWithFile("res/Images/WanRenScene/game_bottom_bg_for_bairen.png")) return false;
    m_record = record;
    setAnchorPoint(eng::Vec2(0.5f, 0));
    setScale(0.97f);
    build();
    // Set only after a full build, so an init that failed on its picture starts from the beginning
    // next time.
    m_built = true;
    return true;
}

void BaiRenSelfer::build() {
    UserData* user = UserData::getInstance();
    m_panel = eng::Node::create();
    m_panel->setContentSize(DS(455, 160));
    addChild(m_panel, 1);
    const eng::Size p = m_panel->getContentSize();
    // An item without an action, as large as the panel, takes the touches there so that they do
    // not reach what lies underneath.
    eng::MenuItem* cover = eng::MenuItem::create([](eng::Ref*) {});
    cover->setContentSize(p);
    cover->setPosition(eng::Vec2(p.width / 2, p.height / 2));
    eng::Menu* menu = eng::Menu::create(cover);
    menu->setPosition(eng::Vec2::ZERO);
    m_panel->addChild(menu, 0);
    m_name = eng::Label::createWithTTF(m_record->getUserName(), kFont, D(30), eng::Size(D(30) * 6, 0),
                                       eng::TextHAlignment::CENTER);
    m_name->setTextColor(bairenkit::vipNameColour(user->getVipGrade(), user->getVipStatus(), eng::Color4B(255, 255, 255, 255)));
    m_name->setPosition(eng::Vec2(0.65f * p.width, 0.65f * p.height));
    m_panel->addChild(m_name, 2);
    // Hidden, but still used: its position and width place the gold text.
    eng::Sprite* icon = eng::Sprite::create("res/Images/WanRenScene/clip_icon.png");
    icon->setPosition(eng::Vec2(0.465f * p.width, 0.27f * p.height));
    icon->setVisible(false);
    m_panel->addChild(icon, 1);
    m_gold = eng::Label::createWithTTF("", kFont, D(36));
    m_gold->setTextColor(eng::Color4B(255, 249, 84, 255));
    // Anchored at its left edge, so a longer amount grows to the right and keeps its start.
    m_gold->setAnchorPoint(eng::Vec2(0, 0.5f));
    m_gold->setPosition(eng::Vec2(icon->getPositionX() + 0.6f * icon->getContentSize().width, icon->getPositionY() + D(4)));
    m_panel->addChild(m_gold, 2);
    if (eng::Sprite* charge = eng::Sprite::create("res/Images/WanRenScene/game_user_info_money_charge.png")) {
        charge->setPosition(DP(201, 37));
        charge->setScale(0.74f);
        charge->setVisible(false);
        m_panel->addChild(charge, 1);
    }
    // Has to follow the creation of m_gold: updateClips skips a label that does not exist, and the
    // text would stay empty.
    updateClips(m_record->getUserClip());
    char framed[16];
    std::snprintf(framed, sizeof framed, "%d", user->getIconFrameID());
    if (eng::Sprite* frame = bairenkit::headInFrame(bairenkit::headFramePicture(framed),
                                                    ProfileRules::headPicture(user->getIconID()), 1.0f, 0.57f)) {
        frame->setAnchorPoint(eng::Vec2::ZERO);
        m_panel->addChild(frame, 3);
        // The frame sits with its lower left corner on the panel's origin, so half its size gives
        // its middle, here in this sprite's coordinates.
        m_iconPosition = m_panel->getPosition() + eng::Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
        m_head = dynamic_cast<eng::Sprite*>(frame->getChildByTag(1));
    }
}

eng::Vec2 BaiRenSelfer::getMyClipPosition() const { return DP(-510, -485); }

void BaiRenSelfer::addButtonArea(const std::vector<int>& values) {
    // An empty list changes nothing: the present row and choice stay.
    if (values.empty()) return;
    curDownClip = 0;
    m_offered.clear();
    for (int v : values)
        if (offerable(v)) m_offered.push_back(v);
    // Without a record the filtered values are kept, but no row is built for them.
    if (!m_record) return;
    if (m_row) m_row->removeFromParentAndCleanup(true);
    m_row = eng::Node::create();
    float w = 0, h = 0;
    const float gap = float(int(D(2)));
    for (size_t i = 0; i < m_offered.size(); ++i) {
        ZQTouchSprite* button = ZQTouchSprite::createWithFile(kGreen, this, zq_press_selector(BaiRenSelfer::chooseBets));
        if (!button) continue;
        w = float(int(button->getContentSize().width));
        h = float(int(button->getContentSize().height));
        // The tag is the chip's value itself; chooseBets finds buttons by it and learns from it
        // which one was pressed. Equal values would share a tag, and only the first button would
        // be restyled.
        button->setTag(m_offered[i]);
        button->setPosition(eng::Vec2(float(i) * (w + gap) + w / 2, h / 2));
        eng::Label* label = eng::Label::createWithTTF(GlobalTool::formatGoldNum(m_offered[i]), kFont, D(60));
        label->setTextColor(kPlainText);
        label->setPosition(eng::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
        button->addChild(label, 1, kChipLabelTag);
        m_row->addChild(button);
    }
    const float n = float(m_offered.size());
    // n chips have n - 1 gaps: five of width 100 with a gap of 2 have centres at 50, 152, 254, 356
    // and 458 and a row width of 508.
    m_row->setContentSize(eng::Size(n * w + (n - 1) * gap, h));
    m_row->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size p = m_panel ? m_panel->getContentSize() : eng::Size();
    m_row->setPosition(eng::Vec2(p.width + D(515), 0.4f * p.height));
    addChild(m_row, 2, kChipRowTag);
    // A null sender means no press: the look is settled from the gold alone.
    chooseBets(nullptr);
}

void BaiRenSelfer::plainLook(eng::Node* node, bool enabled) {
    auto* button = dynamic_cast<eng::ui::Button*>(node);
    if (!button) return;
    button->loadTextureNormal(kGreen);
    button->setEnabled(enabled);
    // Everything on the button but its label goes (the light of a chosen chip).
    std::vector<eng::Node*> extra;
    // Collected first and removed afterwards, because removing a child changes the list being
    // walked.
    for (eng::Node* child : button->getChildren())
        if (child->getTag() != kChipLabelTag) extra.push_back(child);
    for (eng::Node* child : extra) child->removeFromParentAndCleanup(true);
    if (auto* label = dynamic_cast<eng::Label*>(button->getChildByTag(kChipLabelTag)))
        label->setTextColor(enabled ? kPlainText : kDisabledText);
}

void BaiRenSelfer::chosenLook(eng::Node* node) {
    auto* button = dynamic_cast<eng::ui::Button*>(node);
    if (!button) return;
    // Clears any light left from an earlier choice, so that lights do not pile up. It also loads
    // the green face, so the yellow one must come after it.
    plainLook(button, true);
    button->loadTextureNormal(kYellow);
    if (auto* label = dynamic_cast<eng::Label*>(button->getChildByTag(kChipLabelTag))) label->setTextColor(kChosenText);
    BaiRenGameManager::getInstance()->addSwapLightAnim(button, "", "", "res/Images/WanRenScene/btn_bg_yellow_for_bairen2.png",
                                                       "", "", true);
}

void BaiRenSelfer::chooseBets(eng::Ref* sender) {
    if (!m_row || !m_record) return;
    const long long gold = StringTool::readBalance(m_record->getUserClip());
    if (auto* pressed = dynamic_cast<eng::Node*>(sender)) {
        // Asked only for its flags, which run parallel to m_offered and decide the look of the
        // chips not pressed; the pressed one becomes the choice without a look at its flag.
        const bairen::ChipChoice affordable = bairen::chooseChip(m_offered, gold, 0);
        for (size_t i = 0; i < m_offered.size(); ++i) {
            eng::Node* button = m_row->getChildByTag(m_offered[i]);
            if (!button) continue;
            if (m_offered[i] == pressed->getTag()) {
                curDownClip = m_offered[i];
                chosenLook(button);
            } else {
                plainLook(button, affordable.enabled[i]);
            }
        }
        return;
    }
    // Here chooseChip settles the choice from the gold and the present chip. The result is stored
    // before the loop, which compares against it.
    const bairen::ChipChoice choice = bairen::chooseChip(m_offered, gold, curDownClip);
    curDownClip = choice.chosen;
    for (size_t i = 0; i < m_offered.size(); ++i) {
        eng::Node* button = m_row->getChildByTag(m_offered[i]);
        if (!button) continue;
        if (!choice.enabled[i]) {
            // Green again, not only grey text: a chosen chip the gold no longer covers would keep
            // its yellow face and be read as the chip a touch bets, beside the newly chosen one.
            plainLook(button, false);
        } else if (m_offered[i] == curDownClip) {
            chosenLook(button);
        } else if (auto* widget = dynamic_cast<eng::ui::Button*>(button)) {
            widget->setVisible(true);
            widget->setEnabled(true);
            // A chip affordable again loses its grey text.
            if (auto* label = dynamic_cast<eng::Label*>(widget->getChildByTag(kChipLabelTag))) label->setTextColor(kPlainText);
        }
    }
}

void BaiRenSelfer::onBets(long long amount, bool subtract) {
    if (!m_record) return;
    // With 5000 in the record, an amount of 200 gives 4800 when subtracted and 5200 otherwise.
    const long long gold = StringTool::readBalance(m_record->getUserClip()) + (subtract ? -amount : amount);
    BaiRenGameManager::getInstance()->setMyMoney(gold, false);
    updateClips(StringTool::longLongToString(gold));
    // Comes after updateClips because it reads the new gold from the record.
    chooseBets(nullptr);
}

void BaiRenSelfer::updateClips(const std::string& goldText) {
    if (m_gold) m_gold->setString(GlobalTool::formatGoldNum(StringTool::readBalance(goldText)));
    // The record gets the text as passed, not the shortened form on the label, since later sums
    // read the balance from it.
    if (m_record) m_record->setUserClip(goldText);
}

void BaiRenSelfer::clear(bool hide) {
    if (m_row) m_row->setVisible(!hide);
    // Hiding stops here and leaves the choice and m_open as they were; showing settles the chips
    // again and sets m_open.
    if (hide) return;
    chooseBets(nullptr);
    m_open = true;
}

// Lowers the flag alone; the row stays visible until clear(true).
void BaiRenSelfer::onCloseBets() { m_open = false; }
