// The table scene's own views: match notices and ranking, private-room notices, task lists and
// the scene-side readers of props and windows.
#include <string>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BackpackDataStruct.h"
#include "Control/Data/UserData.h"
#include "Control/GameInviteDataManager.h"
#include "Control/GameMatchDataManager.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/GameScene/Effects/EffectCommLayer.h"
#include "View/GameScene/Flow/TableViews.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GameBgLayer.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "View/GameScene/Seats/GameTaskLayer.h"
#include "View/GameScene/Seats/GameTopMenuLayer.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "View/GameScene/Seats/RoomInfo.h"
#include "View/GameScene/TableFrame.h"
#include "View/Office/OfficeLayer.h"
#include "View/Office/OfficeTaskLayer.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Room/InviteFightLayer.h"
#include "View/Room/InviteFriendLayer.h"
#include "View/Social/FriendLayer.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/Random.h"
#include "base/UserDefault.h"

namespace {

using tableframe::readText;

GameLogicManager* logic() { return GameLogicManager::getInstance(); }
eng::Size visible() { return eng::Director::getInstance()->getVisibleSize(); }
float design(float v) { return VisibleRect::getSinglePointByDesign(v); }

eng::Label* plainLabel(const std::string& s, float size) {
    eng::Label* label = eng::Label::createWithTTF(s, kFont, design(size));
    if (label) label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    return label;
}

// A framed notice at the centre of the table with one or two lines of plain text.
eng::Node* makeNotice(const std::string& first, const std::string& second, float width, float height) {
    eng::Scale9Sprite* frame = eng::Scale9Sprite::createWithSpriteFrameName("CommonToastBg.png");
    if (!frame) return nullptr;
    frame->setContentSize(VisibleRect::getSizeByDesign(width, height));
    const eng::Size& s = frame->getContentSize();
    if (eng::Label* a = plainLabel(first, 46)) {
        a->setName("title");
        a->setPosition(s.width / 2, second.empty() ? s.height / 2 : s.height * 0.65f);
        frame->addChild(a);
    }
    if (!second.empty()) {
        if (eng::Label* b = plainLabel(second, 36)) {
            b->setName("content");
            b->setPosition(s.width / 2, s.height * 0.35f);
            frame->addChild(b);
        }
    }
    frame->setPosition(visible().width / 2, visible().height / 2 + design(50));
    return frame;
}

constexpr int kRoomPrivate = 3;

void removeTag(eng::Node* parent, int tag) {
    if (eng::Node* n = parent->getChildByTag(tag)) parent->removeChild(n, true);
}

}  // namespace

// ---------------------------------------------------------------- private room

void GameBasicScene::showInviteRoomName() {
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    const std::string line =
        ZQXMLManager::getInstance()->formatZQString("g_Game_Invite_RoomNameFmt", "GameScene", invite->getRoomId());
    if (eng::Label* name = dynamic_cast<eng::Label*>(getChildByTag(kTableInviteRoomName))) {
        name->setString(line);
        name->setVisible(true);
        return;
    }
    if (eng::Label* name = plainLabel(line, 36)) {
        name->setPosition(visible().width / 2, visible().height - design(60));
        addChild(name, 100, kTableInviteRoomName);
    }
}

void GameBasicScene::hideInviteRoomName() {
    if (eng::Node* name = getChildByTag(kTableInviteRoomName)) name->setVisible(false);
}

void GameBasicScene::showInvitePSWToast() {
    removeTag(this, kTableInvitePassword);
    // The password is shown to the host on purpose; it goes nowhere else.
    const std::string line = ZQXMLManager::getInstance()->formatZQString(
        "g_Game_Invite_TipsFmt", "GameScene", GameInviteDataManager::getInstance()->getPassWordStr());
    if (eng::Node* notice = makeNotice(line, "", 900, 200)) addChild(notice, 100, kTableInvitePassword);
    if (eng::Node* share = getChildByTag(kTableShareButton)) share->setVisible(true);
}

void GameBasicScene::hideInvitePSWToast() {
    removeTag(this, kTableInvitePassword);
    if (eng::Node* share = getChildByTag(kTableShareButton)) share->setVisible(false);
}

void GameBasicScene::onInviteFightOver(int reason) {
    removeTag(this, kTableInviteEnd);
    std::string second;
    if (reason == 2) second = zqText("g_Game_Invite_TimeUp_Tips", "GameScene");
    CommDialog* dialog = CommDialog::creatOneBtnOneMessageWithCallBack(
        zqText("sure", "ButtonTxt"), zqText("g_Game_Invite_OverTips", "GameScene") + second, this,
        zq_press_selector(GameBasicScene::onInviteOverClose));
    if (!dialog) return;
    addChild(dialog, 1000, kTableInviteEnd);
}

void GameBasicScene::onInviteFightWaitTimeUp() {
    removeTag(this, kTableInviteEnd);
    const bool host = GameInviteDataManager::getInstance()->getIsHost();
    CommDialog* dialog = CommDialog::creatOneBtnOneMessageWithCallBack(
        zqText("sure", "ButtonTxt"),
        zqText(host ? "g_Game_Invite_TimeUp_Host_Tips" : "g_Game_Invite_TimeUp_Tips", "GameScene"), this,
        zq_press_selector(GameBasicScene::onInviteOverClose));
    if (!dialog) return;
    addChild(dialog, 1000, kTableInviteEnd);
}

void GameBasicScene::onInviteOverClose(eng::Ref*) {
    removeTag(this, kTableInviteEnd);
    if (GameInviteDataManager::getInstance()->getIsInvitedAtPlaying())
        showInvitedNoticeView();
    else
        logic()->exitGame(nullptr);
}

void GameBasicScene::onInviteKnockOut() {
    removeTag(this, kTableInviteEnd);
    CommDialog* dialog = CommDialog::creatOneBtnOneMessageWithCallBack(
        zqText("sure", "ButtonTxt"), zqText("g_Game_Invite_KnockOut_Tips", "GameScene"), this,
        zq_press_selector(GameBasicScene::onInviteOverClose));
    if (dialog) addChild(dialog, 1000, kTableInviteEnd);
}

void GameBasicScene::switchIntoInviteRoom(bool host) {
    GameLogicManager* lm = logic();
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    removeTag(this, kTableInviteWindow);
    // Nothing of the room the player came from may fire in the new one: neither the hand-over
    // countdown nor the safety quick start of a continue already asked for.
    endGameOverTime();
    endContinueTimer();
    lm->resetGameInfo(false, false);
    lm->setCurRoomType(kRoomPrivate);
    lm->setGameState(host ? kGameStateInviteWait : kGameStateIdle);
    GamePlayerLayer* seats = lm->getpUIGamePlayerLayer();
    if (seats) {
        if (NpcPlayer* left = lm->leftSeat()) left->setIsInviteOut(true);
        if (NpcPlayer* right = lm->rightSeat()) right->setIsInviteOut(true);
        seats->updateInviteUserStatus();
        seats->setIsInviteHost(host);
        seats->updateKnockStatus();
    }
    if (host) lm->showRoomBaseTx();
    showInviteBrnBar();
    if (seats && seats->getInviteRecordBtn()) seats->getInviteRecordBtn()->setVisible(false);
    if (m_pPockerRecordLayer && m_pPockerRecordLayer->getRecordIcon())
        m_pPockerRecordLayer->getRecordIcon()->setVisible(false);
    showInviteRoomName();
    if (host) showInvitePSWToast();
    resetMatchRoomImage();
    hideMatchRanking();
    lm->removeToast();
    if (seats) {
        seats->setIsInviteHost(host);
        seats->setShowInviteFrame(true, host);
        if (host) {
            seats->startToCountdown(invite->getInviteWaitTime(), kClockInviteWait);
            seats->setIsStartInviteCountDown(true);
        }
    }
    invite->setIsAcceptInvitedAtRoom(false);
    lm->setIsInviteFightOver(false);
}

void GameBasicScene::onCreateInvitedSuccess() { switchIntoInviteRoom(true); }

void GameBasicScene::onRecvJoinInviteFight() { switchIntoInviteRoom(false); }

void GameBasicScene::onRecvJoinInviteFailed(std::string reason) {
    removeTag(this, kTableInviteEnd);
    if (CommDialog* dialog = CommDialog::creatOneBtnOneMessage(zqText("sure", "ButtonTxt"), reason))
        addChild(dialog, 1000, kTableInviteEnd);
}

// ---------------------------------------------------------------- office and task lists

void GameBasicScene::showOffice(float) {
    unschedule(&GameBasicScene::showOffice);
    if (logic()->getGameState() != kGameStateIdle) return;
    eng::Scene* running = runningScene();
    if (m_prevTaskList.empty()) {
        TableViews::showThis(logic()->getpUIGameOverLayer());
    } else if (running) {
        if (OfficeTaskLayer* panel = OfficeTaskLayer::create()) {
            panel->setPosition(0, 0);
            running->addChild(panel, 1000, kTableOfficeTaskPanel);
        }
    }
    if (running)
        if (GameTaskLayer* tasks = dynamic_cast<GameTaskLayer*>(running->getChildByTag(kTableTaskPanel)))
            running->removeChild(tasks, true);
}

void GameBasicScene::parseTaskListData() {
    SocketClient& s = recvFrame();
    s.ReadInt();
    const int cost = s.ReadInt();
    const int rows = s.ReadShort();
    std::vector<GameTaskListCell> list;
    if (rows > 0 && !s.CheckCount(rows, 25)) return;
    for (int i = 0; i < rows; ++i) {
        GameTaskListCell c;
        c.code = s.ReadInt();
        c.flagA = s.ReadChar();
        c.taskType = s.ReadInt();
        c.roomKind = s.ReadInt();
        c.taskParam = s.ReadInt();
        c.status = s.ReadChar();
        c.target = s.ReadInt();
        c.progress = s.ReadInt();
        c.category = s.ReadChar();
        c.name = readText(s);
        c.key = std::to_string(c.taskType) + std::to_string(c.roomKind) + std::to_string(c.taskParam) +
                std::to_string(c.target);
        list.push_back(c);
    }
    for (int i = 0; i < rows; ++i) list[size_t(i)].flagB = s.ReadChar();
    for (int i = 0; i < rows; ++i) list[size_t(i)].zoneId = s.ReadInt();
    s.ReadChar();
    s.ReadChar();
    readText(s);
    s.ReadInt();
    const int items = s.ReadShort();
    if (items > 0 && s.CheckCount(items, 18)) {
        for (int i = 0; i < items; ++i) {
            s.ReadInt();
            s.ReadInt();
            s.ReadInt();
            readText(s);
            readText(s);
            readText(s);
        }
    }
    for (int i = 0; i < rows; ++i) {
        list[size_t(i)].extraA = s.ReadInt();
        list[size_t(i)].cardStep = s.ReadInt();
        list[size_t(i)].extraB = s.ReadInt();
    }
    if (s.IsFrameOverrun()) {
        eng::log("GameBasicScene: task list shorter than its fields, dropped");
        return;
    }
    m_curTaskList = list;
    eng::Scene* running = runningScene();
    GameTaskLayer* panel = running ? dynamic_cast<GameTaskLayer*>(running->getChildByTag(kTableTaskPanel)) : nullptr;
    if (cost == -2) {
        if (panel) running->removeChild(panel, true);
        scheduleOnce(&GameBasicScene::showGameOverLayer, 1.8f);
        return;
    }
    if (getChildByTag(kTableOfficeTaskPanel)) {
        if (RoomInfo* bar = getRoomInfo()) {
            UserData* user = UserData::getInstance();
            if (bar->getOffLv())
                bar->getOffLv()->setSpriteFrame(UserData::getOfficeGradePic(user->getLevel(), user->getOfficeLevel()));
        }
    } else if (panel) {
        panel->referTaskLayer(m_curTaskList);
    } else {
        m_prevTaskList = m_curTaskList;
    }
}

void GameBasicScene::parseVipDescInfo() {
    if (OfficeLayer* office = findWindow<OfficeLayer>(kTableOffice)) office->parseVipDescListData();
}
void GameBasicScene::parseGameUserBasicInfo() {
    if (UserInfoLayer2* info = findWindow<UserInfoLayer2>(kTableUserInfo)) info->parseGameUserBasicInfo();
}
void GameBasicScene::parseInviteFightData(int type) {
    if (InviteFightLayer* window = dynamic_cast<InviteFightLayer*>(getChildByTag(kTableInviteWindow)))
        window->onDataReceiver(type);
}

void GameBasicScene::onInviteFightNoFriend() {
    if (getChildByTag(kTableNoFriendNotice)) return;
    if (CommDialog* notice = CommDialog::creatOneBtnOneMessage(zqText("sure", "ButtonTxt"),
                                                               zqText("g_Game_Invite_NoFriend", "GameScene")))
        addChild(notice, 1000, kTableNoFriendNotice);
}

void GameBasicScene::parseBuddyList(int type) {
    eng::log("recv buddy list...");
    if (FriendLayer* friends = dynamic_cast<FriendLayer*>(getChildByTag(kTableFriends))) {
        eng::log("parse buddy list");
        friends->onDataReceiver(type);
        return;
    }
    eng::log("parse buddy list create");
    FriendLayer* friends = FriendLayer::createWithOpenType(200);
    if (!friends) return;
    const eng::Size& s = friends->getContentSize();
    friends->setPosition(visible().width / 2 - s.width / 2, visible().height / 2 - s.height / 2);
    addChild(friends, 200, kTableFriends);
    friends->onDataReceiver(type);
}

void GameBasicScene::handleFriendPage(int type) {
    if (m_pSence) {
        if (InviteFriendLayer* window =
                dynamic_cast<InviteFriendLayer*>(m_pSence->getChildByTag(kPopupInviteFriends))) {
            window->onDataReceiver(type);
            return;
        }
    }
    parseBuddyList(type);
}
