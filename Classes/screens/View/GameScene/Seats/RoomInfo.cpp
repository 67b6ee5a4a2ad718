/*
 * Builds the bottom bar once in init and afterwards only changes texts and visibility. The icons
 * are children of the base picture and the number labels children of their icons, so moving an
 * icon takes its number along. The starting values come from the user's data and the current room;
 * later ones come from the own seat or the match data through updateUserInfo, and from the caller
 * through updateBase and updateMultiple. The room type decides which picture, badge and source of
 * numbers are used.
 */
#include "View/GameScene/Seats/RoomInfo.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQShanderFactory.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/GameMatchDataManager.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/SeatRules.h"
#include "base/Console.h"
#include "base/Director.h"
#include "Control/Data/GameRoom.h"
#include "Control/Data/VipState.h"

namespace {

// Places a picture on the bar in design coordinates. It gives null when the picture cannot be
// made, so callers have to test the result before adding children to it.
eng::Sprite* onBar(eng::Sprite* bar, const char* frame, float x, float y) {
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
    if (!s) return nullptr;
    s->setPosition(DP(x, y));
    bar->addChild(s, 100);
    return s;
}

// The bar's numbers stand on one line: each at half the gold icon's height, whatever its own icon.
float numbersY(const eng::Sprite* goldIcon) { return goldIcon ? D(goldIcon->getContentSize().height / 2) : 0.f; }

// The anchor is the right edge, fixed at 290 design units within the icon, so a longer number
// grows to the left whatever alignment is passed in.
eng::Label* number(eng::Sprite* icon, int tag, eng::TextHAlignment align, float y) {
    eng::Label* l = eng::Label::createWithBMFont("res/Fonts/myNum3.fnt", "", align);
    l->setAnchorPoint(eng::Vec2(1, 0.5f));
    if (icon) {
        l->setPosition(D(290), y);
        icon->addChild(l, 1000, tag);
    }
    return l;
}

}  // namespace

RoomInfo* RoomInfo::create() {
    RoomInfo* bar = new RoomInfo();
    if (bar->init()) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}

// Creation order matters: the gold icon must exist before the multiple and base labels, since its
// height sets the line for all three numbers.
bool RoomInfo::init() {
    if (!eng::Node::init()) return false;
    const eng::Size vis = eng::Director::getInstance()->getVisibleSize();
    const int type = GameLogicManager::getInstance()->getCurRoomType();
    UserData* user = UserData::getInstance();

    barBack = eng::Sprite::createWithSpriteFrameName("PlayerInfo_Base.png");
    // Without the base picture the bar still counts as created, only empty; the members stay null
    // and the update methods test for that.
    if (!barBack) return true;
    barBack->setPosition(vis.width * 0.5f, barBack->getContentSize().height / 2);
    addChild(barBack, 100);
    goldIcon = onBar(barBack, (type == RoomPlay::Match || type == RoomPlay::Private) ? "PlayerInfo_fen.png" : "PlayerInfo_Gold.png", 612, 39);
    multipleIcon = onBar(barBack, "PlayerInfo_beishu.png", 980, 39);
    baseIcon = onBar(barBack, "PlayerInfo_Dizhu.png", 1386, 39);
    multipleLabel = number(multipleIcon, kMultipleTag, eng::TextHAlignment::RIGHT, numbersY(goldIcon));
    baseLabel = number(baseIcon, kBaseTag, eng::TextHAlignment::LEFT, numbersY(goldIcon));

    OffLv = onBar(barBack, UserData::getOfficeGradePic(user->getLevel(), user->getOfficeLevel()).c_str(), 364, 41);
    nameLabel = eng::Label::createWithSystemFont(user->getNickname(), "", D(36), eng::Size::ZERO,
                                                 eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER);
    nameLabel->setAnchorPoint(eng::Vec2(0, 0.5f));
    nameLabel->setPosition(DP(75, 43));
    // Red needs both a grade above 0 and an active status; a grade of 3 with a lapsed status gives
    // a white name and, further down, a grey badge.
    nameLabel->setColor(user->getVipGrade() > 0 && user->getVipStatus() == VipState::Active ? eng::Color3B(255, 0, 0)
                                                                             : eng::Color3B::WHITE);
    barBack->addChild(nameLabel, 100);
    keepWinBadge = onBar(barBack, "hall_icon_win.png", 182, 50);
    keepWinLabel = eng::Label::createWithBMFont("res/Fonts/keepWinNum.fnt", "", eng::TextHAlignment::RIGHT);
    keepWinLabel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    keepWinLabel->setPosition(user->getpIsMyGameRetina() ? eng::Vec2(43, 16) : eng::Vec2(21, 0));
    if (keepWinBadge) keepWinBadge->addChild(keepWinLabel, 1);
    // Classic and wildcard rooms show the win-streak badge; the other room types show the
    // nickname.
    showNameOrKeepwin(!(type == RoomPlay::Classic || type == RoomPlay::Wildcard));

    vipIcon = onBar(barBack, UserData::getVipIconName(user->getVipGrade()).c_str(), 36, 59);
    if (vipIcon) {
        vipIcon->setScale(0.55f);
        // As a child of the icon the number shrinks with it, so its size of 36 appears as about 36
        // * 0.55 = 20.
        eng::Label* vip = eng::Label::createWithTTF(std::to_string(user->getVipGrade()), kFont, D(36));
        vip->setColor(eng::Color3B::WHITE);
        vip->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        const eng::Size size = vipIcon->getContentSize();
        vip->setPosition(size.width * 0.7f, size.height * 0.25f);
        vipIcon->addChild(vip);
        if (user->getVipGrade() == 0 || user->getVipStatus() == VipState::Lapsed)
            ZQShanderFactory::convSpriteGray(vipIcon);
        else
            ZQShanderFactory::convSpriteNormal(vipIcon);
    }

    goldLabel = eng::Label::createWithBMFont("res/Fonts/myNum3.fnt", "", eng::TextHAlignment::RIGHT);
    goldLabel->setAnchorPoint(eng::Vec2(1, 0.5f));
    if (goldIcon) {
        goldLabel->setPosition(D(290), numbersY(goldIcon));
        goldIcon->addChild(goldLabel, 1);
    }
    // A private room starts from 0 points. The other types, matches included, start with the
    // fortune brought into the room, until updateUserInfo puts in the current value.
    if (type == RoomPlay::Private) {
        goldLabel->setString("0");
    } else {
        eng::log("GamePlayerLayer::createInteractionView-------------------");
        goldLabel->setString(FactoryTools::formatMoney(ZQDataManager::getInstance()->m_curGameRoom.getEnterFortune()));
    }
    return true;
}

// Name and badge share the same place on the bar, so exactly one of them is made visible.
void RoomInfo::showNameOrKeepwin(bool showName) {
    if (nameLabel) nameLabel->setVisible(showName);
    if (keepWinBadge) keepWinBadge->setVisible(!showName);
}

// Pulls the current values from the own seat and does nothing while that seat does not exist. The
// seat's values must therefore be set before this call. The streak is left alone in matches and
// private rooms.
void RoomInfo::updateUserInfo() {
    GamePlayerLayer* own = GameLogicManager::getInstance()->getpUIGamePlayerLayer();
    if (!own) return;
    const int type = GameLogicManager::getInstance()->getCurRoomType();
    if (keepWinLabel && type != RoomPlay::Match && type != RoomPlay::Private) keepWinLabel->setString(std::to_string(own->getZoneKeepWin()));
    if (!goldLabel) return;
    // Three sources for one label: invite points of the seat in a private room, the match
    // manager's points in a match, and otherwise the seat's cash text, read as a number and then
    // formatted as money.
    if (type == RoomPlay::Private)
        goldLabel->setString(SeatRules::pointsText(int(own->getInvitePoints())));
    else if (type == RoomPlay::Match)
        goldLabel->setString(SeatRules::pointsText(GameMatchDataManager::getInstance()->getPoint()));
    else
        goldLabel->setString(FactoryTools::formatMoney(StringTool::readBalance(own->getEnterCash())));
}

// A base below 1 blanks the label, so 0 can be passed while no base is known.
void RoomInfo::updateBase(int base) {
    if (baseLabel) baseLabel->setString(base < 1 ? "" : std::to_string(base));
}

// Unlike the base, the multiple never goes blank: 0 or less is shown as 1, and 6 as 6.
void RoomInfo::updateMultiple(int multiple) {
    if (multipleLabel) multipleLabel->setString(multiple < 1 ? "1" : std::to_string(multiple));
}

// Shows one tip at a time: while one is up, a further text is dropped, neither queued nor swapped
// in. The tip removes itself after three seconds.
void RoomInfo::showKeepwinTip(std::string text) {
    if (keepWinTip || !barBack) return;
    keepWinTip = eng::Sprite::createWithSpriteFrameName("middle_ base.png");
    if (!keepWinTip) return;
    keepWinTip->setPosition(DP(190, 156));
    keepWinTip->setFlippedY(true);
    barBack->addChild(keepWinTip, 1000);
    // The server's text is shown as plain text.
    eng::Label* label = eng::Label::createWithTTF(text, kFont, D(30), VisibleRect::getSizeByDesign(370, 80),
                                                  eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    label->setColor(eng::Color3B::WHITE);
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size size = keepWinTip->getContentSize();
    label->setPosition(size.width * 0.6f, size.height * 0.65f);
    keepWinTip->addChild(label);
    scheduleOnce(&RoomInfo::removeTip, 3.0f);
}

void RoomInfo::removeTip(float) {
    if (!keepWinTip) return;
    keepWinTip->removeFromParentAndCleanup(true);
    // The text label goes with the picture. Clearing the pointer is what lets showKeepwinTip show
    // the next tip.
    keepWinTip = nullptr;
}
