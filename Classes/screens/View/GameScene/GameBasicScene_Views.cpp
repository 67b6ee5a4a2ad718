// The table scene's own views: match notices and ranking, private-room notices, task lists and
// the scene-side readers of props and windows.
#include <string>
#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BackpackDataStruct.h"
#include "Control/Data/UserData.h"
#include "Control/GameInviteDataManager.h"
#include "Control/GameMatchDataManager.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/YunvaUtils.h"
#include "View/GameScene/Effects/EffectCommLayer.h"
#include "View/GameScene/Flow/TableViews.h"
#include "Control/Net/MsgTypes.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GameBgLayer.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "View/GameScene/Seats/GameTaskLayer.h"
#include "View/GameScene/Seats/GameTopMenuLayer.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "View/GameScene/Seats/RoomInfo.h"
#include "View/Office/OfficeLayer.h"
#include "View/Office/OfficeRead.h"
#include "View/Office/OfficeTaskLayer.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Rank/ShareLayer.h"
#include "View/Room/InviteFightLayer.h"
#include "View/Room/InviteFriendLayer.h"
#include "View/Social/SocialRead.h"
#include "View/Social/FriendLayer.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/Random.h"
#include "base/UserDefault.h"
#include "Control/Data/OfficeRules.h"

namespace {

GameLogicManager* logic() { return GameLogicManager::getInstance(); }
// Read afresh on each use, so positions computed from it follow the current visible size.
eng::Size visible() { return eng::Director::getInstance()->getVisibleSize(); }
float design(float v) { return VisibleRect::getSinglePointByDesign(v); }

// Tag under which showInviteRoomName finds its label again, so the desk carries one line that is
// rewritten, not a new label per call.
constexpr int kDeskRoomName = 162;  // the private room's line on the seat layer's desk
// The voice bar (kTableInviteBar): its button with the mute mark, and the tip under its holder.
constexpr int kVoiceButton = kButtonVoice, kVoiceMuteMark = 171, kVoiceTipHolder = 172, kVoiceTip = 173;

// A TTF text of the private-room dialogs, vertically centred in its box.
eng::Label* dialogLabel(const std::string& text, float size, const eng::Size& box, eng::TextHAlignment h,
                        const eng::Color4B& colour) {
    // A zero box, as the title in onInviteFightNoFriend passes, leaves the text unbounded, while a
    // sized box wraps it at the box width. The result can be null, so callers test it before
    // placing it.
    eng::Label* label = eng::Label::createWithTTF(text, kFont, design(size), box, h, eng::TextVAlignment::CENTER);
    if (label) label->setTextColor(colour);
    return label;
}

// Does nothing when no child has the tag, which lets callers clear an old dialog without checking
// for it first. The parent itself must not be null.
void removeTag(eng::Node* parent, int tag) {
    if (eng::Node* n = parent->getChildByTag(tag)) parent->removeChild(n, true);
}

}  // namespace

// ---------------------------------------------------------------- private room

void GameBasicScene::showInviteRoomName() {
    GamePlayerLayer* seats = logic()->getpUIGamePlayerLayer();
    if (!seats) return;
    // Runs before the desk is looked up, so the seat layer switches its display even when there is
    // no desk to write the room line on.
    showNameOrKeepwin(true);
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    const std::string line = ZQXMLManager::getInstance()->formatZQString(
        "g_Game_Invite_RoomNameFmt", "GameScene", invite->getPlayTypeName(), invite->getPlayCount());
    eng::Sprite* desk = seats->getImgDesk();
    if (!desk) return;
    // hideInviteRoomName only hides the label, so a later room finds it here. It needs new text
    // and must be made visible again; font, colour and position stay from its first creation.
    if (eng::Node* present = desk->getChildByTag(kDeskRoomName)) {
        // Something else under the tag is not ours to rewrite.
        if (eng::Label* name = dynamic_cast<eng::Label*>(present)) {
            name->setString(line);
            name->setVisible(true);
        }
        return;
    }
    eng::Label* name = eng::Label::createWithTTF(line, kFont, design(70), eng::Size::ZERO,
                                                 eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    if (!name) return;
    name->setTextColor(eng::Color4B(0, 0, 0, 255));
    // 102 of 255 is 40 percent opacity, so the black text looks printed on the desk instead of
    // standing out from it.
    name->setOpacity(102);
    name->setPosition(visible().width / 2, design(570));
    desk->addChild(name, 1, kDeskRoomName);
}

void GameBasicScene::hideInviteRoomName() {
    GamePlayerLayer* seats = logic()->getpUIGamePlayerLayer();
    eng::Sprite* desk = seats ? seats->getImgDesk() : nullptr;
    // Hidden, not removed: showInviteRoomName reuses the same label for the next private room.
    if (eng::Node* name = desk ? desk->getChildByTag(kDeskRoomName) : nullptr) name->setVisible(false);
}

void GameBasicScene::showInvitePSWToast() {
    // Clears the previous notice first, so repeated calls never stack two under the same tag. This
    // also hides the share button, which is why the reuse branch below has to show it again.
    hideInvitePSWToast();
    // The password is shown to the host on purpose; it goes nowhere else.
    const std::string line = ZQXMLManager::getInstance()->formatZQString(
        "g_Game_Invite_TipsFmt", "GameScene", GameInviteDataManager::getInstance()->getPassWordStr());
    eng::LayerColor* notice = ZQToast::createToast(line, 0);
    if (!notice) return;
    const eng::Size ns = notice->getContentSize();
    // The x value is the left edge of a centred notice. With a visible width of 1920 and a notice
    // 1000 wide, it is 960 - 500 = 460.
    notice->setPosition(visible().width / 2 - ns.width / 2, visible().height * 0.1f);
    addChild(notice, 100, kTableInvitePassword);
    // The button is a child of the scene, not of the notice, so it outlives the notice's removal
    // and is created only once. When reused it keeps the position worked out for the first notice.
    if (eng::Node* share = getChildByTag(kTableShareButton)) {
        share->setVisible(true);
        return;
    }
    ZQTouchSprite* share = ZQTouchSprite::createWithSpriteFrameName("Common2Button3.png", this,
                                                                     zq_press_selector(GameBasicScene::onTouchShare));
    if (!share) return;
    const eng::Size bs = share->getContentSize();
    const eng::Vec2 at = notice->getPosition();
    // Puts the button inside the notice's right end. For a notice at x 460 that is 1000 wide, a
    // button 200 wide and design(50) equal to 50, the centre is 460 + 1000 - 100 - 50 = 1310,
    // which leaves a gap of 50 to the notice's edge at 1460.
    share->setPosition(at.x + ns.width - bs.width / 2 - design(50), at.y + ns.height * 0.48f);
    addChild(share, 200, kTableShareButton);
    if (eng::Label* caption = eng::Label::createWithTTF("点击我分享", kFont, design(40), eng::Size::ZERO,
                                                        eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER)) {
        caption->setTextColor(eng::Color4B(80, 17, 1, 255));
        caption->setPosition(bs.width / 2, bs.height * 0.55f);
        // The caption is a child of the button, so it is hidden and shown together with it and
        // needs no handling of its own.
        share->addChild(caption, 200);
    }
}

void GameBasicScene::hideInvitePSWToast() {
    removeTag(this, kTableInvitePassword);
    // The two parts are treated differently: the notice is destroyed because its text belongs to
    // one room, while the button has no room data and is kept for reuse.
    if (eng::Node* share = getChildByTag(kTableShareButton)) share->setVisible(false);
}

void GameBasicScene::onTouchShare(eng::Ref*) {
    eng::Node* share = getChildByTag(kTableShareButton);
    // The share picture shows the table without its own button.
    if (share) share->setVisible(false);
    FactoryTools::saveScreenshot();
    if (share) share->setVisible(true);
    // The card is built by shareDt 0.1 seconds later, outside this touch callback and after the
    // picture has been requested.
    scheduleOnce(&GameBasicScene::shareDt, 0.1f);
}

void GameBasicScene::shareDt(float) {
    ShareLayer* card = ShareLayer::create(nullptr);
    if (!card) return;
    // Adds one line of text to the card at a design position. A label that cannot be created is
    // skipped, and the card still appears with the rest.
    const auto addLine = [card](const std::string& text, const eng::Color4B& colour, float x, float y) {
        eng::Label* l = eng::Label::createWithTTF(text, kFont, design(55), eng::Size::ZERO, eng::TextHAlignment::LEFT,
                                                  eng::TextVAlignment::BOTTOM);
        if (!l) return;
        l->setTextColor(colour);
        l->setPosition(DP(x, y));
        card->addChild(l, 1);
    };
    addLine("约战密码", eng::Color4B(255, 255, 255, 255), 950, 610);
    // Shares x 950 with its caption and sits 70 design units lower (540 against 610), so the two
    // read as a heading with the password beneath it.
    addLine(GameInviteDataManager::getInstance()->getPassWordStr(), eng::Color4B(255, 187, 25, 255), 950, 540);
    const eng::Size cs = card->getContentSize();
    card->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    card->setPosition((visible().width - cs.width) / 2, (visible().height - cs.height) / 2);
    if (eng::Scene* running = runningScene()) running->addChild(card, 1000);
}

// Common end point for a finished series, an expired wait and a failed join. An earlier dialog
// under the same tag is replaced, so the newest message is the one shown.
void GameBasicScene::showInviteEndDialog(const std::string& message) {
    removeTag(this, kTableInviteEnd);
    // The button text follows the same flag that onInviteOverCloseCallBack tests: with an
    // invitation received during play the player goes on to the invitation notice, otherwise the
    // table is left. Change the two together.
    const char* button = GameInviteDataManager::getInstance()->getIsInvitedAtPlaying()
                             ? "g_Game_Invite_TimeUp_Tips_Sure"
                             : "g_Game_Invite_OverTips_Sure";
    CommDialog* dialog = CommDialog::createOneBtn(zqText(button, "GameScene"), this,
                                                  zq_press_selector(GameBasicScene::onInviteReturnToLobby), false);
    if (!dialog) return;
    // Closing the dialog without using its button takes the same path as the button, so the player
    // cannot stay at a table whose series has ended.
    dialog->setCloseCallBackFunc(this, zq_press_selector(GameBasicScene::onInviteOverCloseCallBack));
    placeInviteDialog(dialog, kTableInviteEnd);
    if (eng::Sprite* bg = dialog->getpBg()) {
        const eng::Size bs = bg->getContentSize();
        // The message box takes 80 percent of the background's width, so on a background 1000 wide
        // the text wraps at 800.
        if (eng::Label* l = dialogLabel(message, 46, eng::Size(bs.width * 0.8f, design(300)),
                                        eng::TextHAlignment::CENTER, eng::Color4B(248, 219, 124, 255))) {
            l->setPosition(bs.width * 0.5f, bs.height * 0.6f);
            bg->addChild(l, 100);
        }
    }
}

// Centres by the lower left corner: in a visible area of 1920 by 1080, a dialog of 1200 by 800
// goes to (360, 140). It does not clear the tag, so callers remove an old dialog first.
void GameBasicScene::placeInviteDialog(CommDialog* dialog, int tag) {
    const eng::Size size = dialog->getContentSize();
    dialog->setPosition(visible().width / 2 - size.width / 2, visible().height / 2 - size.height / 2);
    addChild(dialog, 1000, tag);
}

bool GameBasicScene::isInviteHost() const {
    GamePlayerLayer* seats = logic()->getpUIGamePlayerLayer();
    // Without a seat layer the answer is false, so the texts chosen from it fall back to the
    // guest's version.
    return seats && seats->getIsInviteHost();
}

void GameBasicScene::onInviteFightOver(int reason) {
    const char* key = "g_Game_Invite_OverTips";
    // Only a time-up separates host from guest. Any other reason keeps the general end text set
    // above.
    if (reason == SeriesOver::TimeUp)
        key = isInviteHost() ? "g_Game_Invite_TimeUp_Host_Tips" : "g_Game_Invite_TimeUp_Tips";
    showInviteEndDialog(zqText(key, "GameScene"));
}

void GameBasicScene::onInviteFightWaitTimeUp() {
    showInviteEndDialog(
        zqText(isInviteHost() ? "g_Game_Invite_TimeUp_Host_Tips" : "g_Game_Invite_TimeUp_Tips", "GameScene"));
}

void GameBasicScene::onRecvJoinInviteFailed(std::string reason) { showInviteEndDialog(reason); }

void GameBasicScene::onInviteReturnToLobby(eng::Ref* sender) {
    // The dialog goes first, then the shared close handler decides where the player goes, so the
    // button and the close path cannot drift apart.
    removeTag(this, kTableInviteEnd);
    onInviteOverCloseCallBack(sender);
}

void GameBasicScene::onInviteOverCloseCallBack(eng::Ref*) {
    // An invitation that arrived during play takes precedence over leaving: the notice is shown
    // and exitGame is not called here.
    if (GameInviteDataManager::getInstance()->getIsInvitedAtPlaying())
        showInvitedNoticeView();
    else
        logic()->exitGame(nullptr);
}

void GameBasicScene::onInviteKnockOut() {
    // Uses the same tag as the end dialog, so a knock-out notice and an end notice replace each
    // other instead of lying on top of one another.
    removeTag(this, kTableInviteEnd);
    CommDialog* dialog = CommDialog::creatTwoBtnOneMessage(
        zqText("g_Game_Invite_KnockOut_Tips_NO", "GameScene"), zqText("g_Game_Invite_KnockOut_Tips_Sure", "GameScene"),
        zqText("g_Game_Invite_KnockOut_Tips", "GameScene"), this,
        zq_press_selector(GameBasicScene::onInviteReturnToLobby), zq_press_selector(GameBasicScene::onInviteCreateRoom));
    if (!dialog) return;
    dialog->setCloseCallBackFunc(this, zq_press_selector(GameBasicScene::onInviteOverCloseCallBack));
    placeInviteDialog(dialog, kTableInviteEnd);
}

void GameBasicScene::onInviteCreateRoom(eng::Ref*) {
    removeTag(this, kTableInviteEnd);
    // A window that already exists, even a hidden one, is shown again with its contents. A second
    // one under the same tag would leave tag lookups such as parseInviteFightData unsure which to
    // reach.
    if (eng::Node* window = getChildByTag(kTableInviteWindow)) {
        window->setVisible(true);
        return;
    }
    if (InviteFightLayer* window = InviteFightLayer::create()) {
        window->setPosition(0, 0);
        addChild(window, 1000, kTableInviteWindow);
    }
}

void GameBasicScene::onInviteFightNoFriend() {
    removeTag(this, kTableNoFriendNotice);
    CommDialog* dialog =
        CommDialog::createOneBtn(zqText("g_Game_Invite_TimeUp_Tips_Sure", "GameScene"), nullptr, nullptr, false);
    if (!dialog) return;
    placeInviteDialog(dialog, kTableNoFriendNotice);
    eng::Sprite* bg = dialog->getpBg();
    if (!bg) return;
    const eng::Size bs = bg->getContentSize();
    if (eng::Label* title = dialogLabel(zqText("SignInLayer_diamBuytitle", "SignInLayer"), 48, eng::Size::ZERO,
                                        eng::TextHAlignment::LEFT, eng::Color4B(92, 48, 0, 255))) {
        title->setPosition(DP(637, 656));
        bg->addChild(title, 100);
    }
    if (eng::Label* l = dialogLabel(zqText("g_Game_Invite_NoFriend_Tips", "GameScene"), 48,
                                    eng::Size(bs.width * 0.8f, design(300)), eng::TextHAlignment::CENTER,
                                    eng::Color4B(255, 225, 84, 255))) {
        l->setPosition(bs.width * 0.5f, bs.height * 0.6f);
        bg->addChild(l, 100);
    }
}

void GameBasicScene::updateInviteBtnStatus() {
    eng::Node* bar = getChildByTag(kTableInviteBar);
    if (!bar) return;
    eng::Node* button = bar->getChildByTag(kVoiceButton);
    // The mark sits under the button and the tip under a separate holder, so each chain is checked
    // on its own: if one is missing, the other is still updated.
    if (eng::Node* mute = button ? button->getChildByTag(kVoiceMuteMark) : nullptr) mute->setVisible(!m_isVoiceOn);
    eng::Node* holder = bar->getChildByTag(kVoiceTipHolder);
    // The tip names what a press will do, not the present state: while voice is on it shows the
    // closing text, and while off the opening one.
    if (eng::Label* tip = holder ? dynamic_cast<eng::Label*>(holder->getChildByTag(kVoiceTip)) : nullptr)
        tip->setString(
            zqText(m_isVoiceOn ? "g_Game_Invite_Close_Voice_Tips" : "g_Game_Invite_Open_Voice_Tips", "GameScene"));
}

void GameBasicScene::switchVoice() {
    YunvaUtils* voice = YunvaUtils::getInstance();
    if (m_isVoiceOn) {
        // The playback state is only logged. Switching voice here affects the microphone alone.
        eng::log("voice: playback paused %d, microphone off", voice->isPausePlayAudio() ? 1 : 0);
        voice->unMic();
    } else {
        voice->mic();
    }
    // Must flip before updateInviteBtnStatus, which reads the flag to choose the mark and the tip.
    m_isVoiceOn = !m_isVoiceOn;
    updateInviteBtnStatus();
}

// Turns the current table into a private room in place, for the host after creating it and for a
// guest after joining. A missing seat layer is tolerated: the seat steps are skipped and the rest
// still runs.
void GameBasicScene::switchIntoInviteRoom(bool host) {
    GameLogicManager* lm = logic();
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    removeTag(this, kTableInviteWindow);
    // Nothing of the room the player came from may fire in the new one: neither the hand-over
    // countdown nor the safety quick start of a continue already asked for.
    endGameOverTime();
    endContinueTimer();
    // Comes before the room type and game state are set, so that the reset cannot undo them.
    lm->resetGameInfo(false, false);
    lm->setCurRoomType(RoomPlay::Private);
    // A host waits for the others in a state of its own, while a guest starts idle.
    lm->setGameState(host ? kGameStateInviteWait : kGameStateIdle);
    GamePlayerLayer* seats = lm->getpUIGamePlayerLayer();
    if (seats) {
        // Both neighbours are marked as out before updateInviteUserStatus runs, so the refresh
        // sees the new flags and not those of the previous table.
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
    // Only the host gets the password notice with its share button; a guest's entry never creates
    // it.
    if (host) showInvitePSWToast();
    resetMatchRoomImage();
    hideMatchRanking();
    lm->removeToast();
    if (seats) {
        seats->setIsInviteHost(host);
        seats->setShowInviteFrame(true, host);
        if (host) {
            // The waiting clock runs on the host's side only, with the length taken from the
            // invite data. A guest gets the frame but no countdown.
            seats->startToCountdown(invite->getInviteWaitTime(), kClockInviteWait);
            seats->setIsStartInviteCountDown(true);
        }
    }
    // Cleared last, once the switch is complete, so neither the accepted invitation nor the end of
    // an earlier series carries over into this room.
    invite->setIsAcceptInvitedAtRoom(false);
    lm->setIsInviteFightOver(false);
}

void GameBasicScene::onCreateInvitedSuccess() { switchIntoInviteRoom(true); }

void GameBasicScene::onRecvJoinInviteFight() { switchIntoInviteRoom(false); }

// ---------------------------------------------------------------- office and task lists

void GameBasicScene::showOffice(float) {
    // Unscheduled on entry, so the callback runs once however it was scheduled. The check below
    // then drops it if the game is no longer idle, leaving the task panel untouched.
    unschedule(&GameBasicScene::showOffice);
    if (logic()->getGameState() != kGameStateIdle) return;
    eng::Scene* running = runningScene();
    // With no earlier list there is nothing to compare, so the result layer is shown at once.
    // Otherwise the office panel receives both lists, the one from before and the current one.
    if (m_prevTaskList.empty()) {
        TableViews::showThis(logic()->getpUIGameOverLayer());
    } else if (running) {
        if (OfficeTaskLayer* panel = OfficeTaskLayer::createWithData(m_prevTaskList, m_curTaskList)) {
            panel->setPosition(0, 0);
            running->addChild(panel, 1000, kTableOfficeTaskPanel);
        }
    }
    if (running)
        if (GameTaskLayer* tasks = dynamic_cast<GameTaskLayer*>(running->getChildByTag(kTableTaskPanel)))
            running->removeChild(tasks, true);
}

void GameBasicScene::parseTaskListData() {
    OfficeRead::TaskListReply reply;
    // An unreadable reply changes nothing: the stored lists and any open panel stay as they were.
    if (!OfficeRead::taskList(reply, false)) return;
    const int cost = reply.cost;
    std::vector<GameTaskListCell> list = std::move(reply.tasks);
    // Keys are filled in before the list is copied, so the current list, the earlier list and the
    // panels fed from them all carry the same keys.
    for (GameTaskListCell& c : list)
        c.key = std::to_string(c.taskType) + std::to_string(c.roomKind) + std::to_string(c.taskParam) +
                std::to_string(c.target);
    m_curTaskList = list;
    eng::Scene* running = runningScene();
    GameTaskLayer* panel = running ? dynamic_cast<GameTaskLayer*>(running->getChildByTag(kTableTaskPanel)) : nullptr;
    // With no cost there is no office task list to show: the small panel is removed and the result
    // layer follows 1.8 seconds later. The current list has already been replaced by then.
    if (cost == OfficeRules::kNoCost) {
        if (panel) running->removeChild(panel, true);
        scheduleOnce(&GameBasicScene::showGameOverLayer, 1.8f);
        return;
    }
    // The office panel takes precedence over the small task panel. It must receive the new list
    // before showNextList is called to move on to it.
    if (eng::Node* open = getChildByTag(kTableOfficeTaskPanel)) {
        if (OfficeTaskLayer* office = dynamic_cast<OfficeTaskLayer*>(open)) {
            office->currentTasks = m_curTaskList;
            office->showNextList();
        }
        if (RoomInfo* bar = getRoomInfo()) {
            UserData* user = UserData::getInstance();
            if (bar->getOffLv())
                bar->getOffLv()->setSpriteFrame(UserData::getOfficeGradePic(user->getLevel(), user->getOfficeLevel()));
        }
    } else if (panel) {
        panel->referTaskLayer(m_curTaskList);
    } else {
        // With neither panel open, this reply becomes the starting point that showOffice later
        // compares against. The branches above leave it alone, so the earlier list survives while
        // newer ones arrive.
        m_prevTaskList = m_curTaskList;
    }
}

void GameBasicScene::parseVipDescInfo() {
    // Replies for a window are passed on only while it is open. One that arrives after closing is
    // dropped, and no window is opened for it.
    if (OfficeLayer* office = findWindow<OfficeLayer>(kTableOffice)) office->parseVipDescListData();
}
void GameBasicScene::parseGameUserBasicInfo() {
    if (UserInfoLayer2* info = findWindow<UserInfoLayer2>(kTableUserInfo)) info->parseGameUserBasicInfo();
}
void GameBasicScene::parseInviteFightData(int type) {
    // The lookup goes by tag, not visibility, so a hidden invite window still receives its data
    // and is up to date when onInviteCreateRoom shows it again.
    if (InviteFightLayer* window = dynamic_cast<InviteFightLayer*>(getChildByTag(kTableInviteWindow)))
        window->onDataReceiver(type);
}

void GameBasicScene::parseBuddyList(int type) {
    eng::log("recv buddy list...");
    // An open friend window reads the message itself, so nothing may be read from it here first.
    // Only when there is none does this method read the reply and build the window.
    if (FriendLayer* friends = dynamic_cast<FriendLayer*>(getChildByTag(kTableFriends))) {
        eng::log("parse buddy list");
        friends->onDataReceiver(type);
        return;
    }
    // Read before the window is built: building it asks the server for a page, which a reply
    // that is dropped must not do.
    SocialRead::FriendApplications applications;
    SocialRead::FriendPage page;
    const bool isApplications = type == Msg::FriendApplications;
    // Only the reader that matches the type runs, and any type other than applications is read as
    // a friend page. A failed read ends here without a window.
    if (isApplications ? !SocialRead::friendApplications(applications) : !SocialRead::friendPage(page)) return;
    eng::log("parse buddy list create");
    FriendLayer* friends = FriendLayer::createWithOpenType(200);
    if (!friends) return;
    const eng::Size& s = friends->getContentSize();
    friends->setPosition(visible().width / 2 - s.width / 2, visible().height / 2 - s.height / 2);
    addChild(friends, 200, kTableFriends);
    // The data already read is handed over directly, because the message was consumed above and
    // the new window cannot read it again.
    if (isApplications)
        friends->showApplications(applications);
    else
        friends->showPlayers(page);
}

void GameBasicScene::handleFriendPage(int type) {
    if (m_pSence) {
        // An open invite window takes the reply and the method returns, so the same message is not
        // read twice and no friend window pops up over the invitation. Without it, the reply goes
        // the ordinary way.
        if (InviteFriendLayer* window =
                dynamic_cast<InviteFriendLayer*>(m_pSence->getChildByTag(kPopupInviteFriends))) {
            window->onDataReceiver(type);
            return;
        }
    }
    parseBuddyList(type);
}
