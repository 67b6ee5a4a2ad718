/*
 * Draws one place at the table from a BaiRenInfos record: an occupied seat shows head, name and
 * gold, an empty one a button to sit down. init fixes the seat and its position once;
 * initwithBaiRenInfos can then run again for each change of player, and updateClips changes the
 * gold alone. Touches only send requests, with the seat number or user id carried in the touched
 * item's tag; nothing here changes until a record is passed in.
 */
#include "View/BaiRen/BaiRenOther.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "Control/Data/ProfileRules.h"
#include "View/BaiRen/BaiRenKinds.h"
#include <cstdio>
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Menu.h"
#include "2d/MenuItem.h"
#include "BaseCore/ZQBTools/GlobalTool.h"
#include "BaseCore/ZQMenuItemNode.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenInfos.h"
#include "Control/Data/BaiRenRules.h"
#include "Control/Net/MsgWanRenRequest.h"
#include "Control/ZQConstants.h"
#include "View/BaiRen/BaiRenGameManager.h"
#include "View/BaiRen/BaiRenKit.h"

// The least gold for sitting down; onSitDown compares with this number but shows sitNeedMoneyStr
// to the player, so the two must be set together.
int BaiRenOther::sitNeedMoney = 0;
std::string BaiRenOther::sitNeedMoneyStr;
int BaiRenOther::selfSite = 0;

BaiRenOther* BaiRenOther::create(BaiRenInfos* record) { return eng::createAutoreleased<BaiRenOther>(record); }

bool BaiRenOther::init(BaiRenInfos* record) {
    if (!record || !eng::Sprite::init()) return false;
    m_seat = record->getSeat();
    // The seat indexes the position table below, so numbers outside 0 to 6 are refused before it
    // is read.
    if (m_seat < 0 || m_seat > 6) return false;
    if (m_seat > 0) setContentSize(DS(153, 195));
    setPosition(VisibleRect::getVec2ByDesignVec2(PerSonPosition.offsets[m_seat]));
    initwithBaiRenInfos(record);
    return true;
}

// Shows another record on the same place. m_seat is not read again, so the record appears at the
// seat fixed by init, whatever seat it names itself.
void BaiRenOther::initwithBaiRenInfos(BaiRenInfos* record) {
    if (!record) return;
    m_record = record;
    for (int tag : {int(kHeadTag), int(kNameTag), int(kGoldTag)})
        if (eng::Node* old = getChildByTag(tag)) old->removeFromParentAndCleanup(true);
    // The label was just removed with the old children; a pointer left here would let updateClips
    // write to a freed label.
    m_gold = nullptr;
    // The chair button is made once and afterwards only hidden or shown, so repeated refills do
    // not stack up buttons.
    if (m_sit) {
        m_sit->setVisible(false);
    } else if (m_seat > 0) {
        ZQMenuItemNode* chair = ZQMenuItemNode::create("res/Images/WanRenScene/game_btn_sit.png",
                                                       [this](eng::Ref* sender) { onSitDown(sender); });
        if (chair) {
            chair->setTag(m_seat);
            chair->setPosition(eng::Vec2(getContentSize().width / 2, getContentSize().height / 2));
            if (eng::Sprite* glow = eng::Sprite::create("res/Images/WanRenScene/game_btn_sit_guang.png")) {
                glow->setBlendFunc(eng::BlendFunc{1, 1});
                glow->setPosition(eng::Vec2(chair->getContentSize().width / 2, chair->getContentSize().height / 2));
                glow->runAction(eng::RepeatForever::create(
                    eng::Sequence::create(eng::FadeTo::create(3.0f, 0), eng::FadeTo::create(3.0f, 255))));
                chair->addChild(glow, 1);
            }
            m_sit = eng::Menu::create(chair);
            m_sit->setPosition(eng::Vec2::ZERO);
            m_sit->setVisible(false);
            addChild(m_sit, 1, kSitMenuTag);
        }
    }
    // Place 0 gets no chair, head, name or gold label; only its record is kept.
    if (m_seat == 0) return;
    const eng::Size size = getContentSize();
    // User id 0 marks an empty seat: the chair is shown and nothing of a player is built.
    if (record->getUserId() == 0) {
        if (m_sit) m_sit->setVisible(true);
        m_iconPosition = getPosition() + eng::Vec2(0, 12);
        return;
    }
    m_gold = eng::Label::createWithTTF("", kFont, D(30));
    m_gold->setTextColor(eng::Color4B(255, 249, 84, 255));
    m_gold->setAnchorPoint(eng::Vec2(0.5f, 0));
    m_gold->setPosition(eng::Vec2(size.width / 2, 0));
    addChild(m_gold, 2, kGoldTag);
    eng::Label* name = eng::Label::createWithSystemFont(record->getUserName(), "", D(25));
    name->setTextColor(bairenkit::vipNameColour(record->getVipLv() >= 1 ? 1 : 0, record->getVipStatus(),
                                                eng::Color4B(255, 255, 255, 255)));
    name->setAnchorPoint(eng::Vec2(0.5f, 0));
    name->setPosition(eng::Vec2(size.width / 2, D(33)));
    addChild(name, 2, kNameTag);
    eng::Sprite* frame = bairenkit::headInFrame(bairenkit::headFramePicture(record->getmIconPic()),
                                                ProfileRules::headPicture(bairenkit::headNumber(record->getUserIcon())), 0.9f,
                                                0.57f * 0.9f);
    if (frame) {
        frame->setPosition(eng::Vec2(0.55f * size.width, 0.675f * size.height));
        frame->setScale(0.75f);
        addChild(frame, 1, kHeadTag);
        // The touch area lies inside the frame, so it shares the head's coordinates and shrinks
        // with the frame's 0.75 scale. Its tag is the user id that onHeadTouch sends.
        if (eng::Node* head = frame->getChildByTag(1)) {
            eng::MenuItem* touch = eng::MenuItem::create([this](eng::Ref* sender) { onHeadTouch(sender); });
            touch->setContentSize(head->getContentSize());
            touch->setTag(record->getUserId());
            touch->setPosition(head->getPosition());
            eng::Menu* menu = eng::Menu::create(touch);
            menu->setPosition(eng::Vec2::ZERO);
            frame->addChild(menu, 2);
            m_iconPosition = eng::Vec2(getPositionX(), getPositionY() - getScale() * size.height / 2 + head->getPositionY());
        }
    }
    // Runs last because it needs both the new record and the new gold label.
    updateClips(record->getUserClip());
}

void BaiRenOther::updateClips(const std::string& goldText) {
    // An empty seat ignores gold updates. At place 0 there is no label, so only the record takes
    // the new text.
    if (!m_record || m_record->getUserId() <= 0) return;
    if (m_gold) m_gold->setString(GlobalTool::formatGoldNum(StringTool::readBalance(goldText)));
    m_record->setUserClip(goldText);
}

void BaiRenOther::onSitDown(eng::Ref* sender) {
    BaiRenGameManager* mode = BaiRenGameManager::getInstance();
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (mode->getGameStata() <= WanRenState::NotEntered || !node || node->getTag() == 200) return;
    // Too little gold is answered here with a toast, and no request goes out. Gold equal to the
    // limit is enough.
    if (mode->getMyMoney() < sitNeedMoney) {
        char text[160];
        std::snprintf(text, sizeof text, "大人，您当前的金币不足%s，无法入坐！", sitNeedMoneyStr.c_str());
        ZQToast::makeText(text, 0.8f);
        return;
    }
    MsgWanRenRequest::WanRenLogicAction(mode->getRoomId(), mode->getMyUserId(), node->getTag(), WanRenAction::SitDown, "");
}

void BaiRenOther::onHeadTouch(eng::Ref* sender) {
    BaiRenGameManager* mode = BaiRenGameManager::getInstance();
    auto* node = dynamic_cast<eng::Node*>(sender);
    // No player details are asked for until the table's state has been read.
    if (mode->getGameStata() <= WanRenState::NotEntered || !node) return;
    MsgWanRenRequest::WanRenUserInfoReq(mode->getRoomId(), mode->getMyUserId(), node->getTag());
}
