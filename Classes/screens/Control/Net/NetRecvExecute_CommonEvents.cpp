/*
 * Reads the server's common-event frame and carries out what its kind asks for. The frame is read
 * in full and checked first, then routed through one table to a handler function, which gets the
 * event by const reference. Handlers store values in the user data or in the stored defaults, show
 * a toast or dialog, send follow-up requests, or refresh a window that happens to be open. Values
 * that must outlast the current scene are stored whether or not the lobby or a window is there,
 * and the screen part is skipped when its lookup gives null. The meaning of the numbered
 * parameters changes with the kind, so each handler is the place that fixes it for its own event.
 */
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "Control/Data/OfficeReward.h"
#include "Control/Data/UserData.h"
#include "Control/Net/FrameRead.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgInviteGameRequest.h"
#include "Control/Net/NetLog.h"
#include "Control/Net/NetKinds.h"
#include "Control/Net/NetRecvExecute_Shared.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/PlatformUtils.h"
#include "Control/ZQDataManager.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Lobby/TopBarLayer.h"
#include "View/Office/LevelUpLayer.h"
#include "View/Office/LevelUpLayer2.h"
#include "View/Office/OfficeLayerNew.h"
#include "View/Office/OfficeTaskLayer.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Reward/BackpackLayer.h"
#include "View/Reward/BrokeHelpLayer.h"
#include "View/Reward/NewMagicLayer.h"
#include "View/Reward/VipLayer.h"
#include "View/Shop/FundLayer.h"
#include "View/Social/FriendKinds.h"
#include "View/Social/FriendLayer.h"
#include "View/WindowTags.h"
#include "base/Console.h"
#include "base/UserDefault.h"

using namespace netrecv;

namespace {

UserData* user() { return UserData::getInstance(); }

// Handlers call this after they have written the new user fields, so that whoever acts on the flag
// finds the new values already in place.
void markUserDirty() { user()->setpModifyUserUi(true); }

// A bottom-bar button's red dot: the pair of its children under these tags.
constexpr int kRedDotTags[] = {10086, 10088};

// Both dots of the pair are switched together. A null button and a missing child are accepted, so
// callers may pass a button getter's result straight in.
void setRedDot(eng::Node* button, bool visible) {
    if (!button) return;
    for (int tag : kRedDotTags)
        if (eng::Node* dot = button->getChildByTag(tag)) dot->setVisible(visible);
}

// First link of a chain of lookups: main view, then its bottom or top bar. Each gives null when
// the running scene is not the lobby or the link before it is missing, so a caller tests just the
// last result.
MainViewLayer* lobbyMainView() {
    LobbyScene* lobby = runningAs<LobbyScene>();
    return lobby ? lobby->getpMainView() : nullptr;
}

BottomBarLayer* lobbyBottomBar() {
    MainViewLayer* view = lobbyMainView();
    return view ? view->getpBottomBar() : nullptr;
}

TopBarLayer* lobbyTopBar() {
    MainViewLayer* view = lobbyMainView();
    return view ? view->getpTopBar() : nullptr;
}

// The notice dialog of the common events with the title "提 示".
CommDialog* noticeDialogWithTitle(const std::string& message) {
    // The dialog is only built here. Putting it on screen is left to the caller: one calls
    // ShowFrame, the other adds it to the running scene.
    CommDialog* dialog = CommDialog::creatOneBtnOneMessage(zqText("sure", "ButtonTxt"), message);
    if (!dialog) return nullptr;
    if (eng::Node* bg = dialog->getpBg()) {
        eng::Label* title = eng::Label::createWithTTF("提 示", kFont, VisibleRect::getSinglePointByDesign(72));
        if (title) {
            title->setTextColor(eng::Color4B(92, 48, 0, 255));
            title->setPosition(VisibleRect::getVec2ByDesign(637, 656));
            // The title becomes a child of the dialog's background, so it moves and disappears
            // with it. Order 100 draws it over siblings of a lower order.
            bg->addChild(title, 100);
        }
    }
    return dialog;
}

// Asks for the tab the window shows at this moment, so the reply fits what the player is looking
// at. The window must not be null.
void askFundList(FundLayer* fund) { MsgCommonRequest::sendOwnRequestInfo(InfoCode::FundInfo, fund->getCurTab()); }

// ---- the player state and stored values

void eventRoomUnlocked(NetRecvExecute&, const CommonEvent& e) {
    GameZone& zone = ZQDataManager::getInstance()->m_gameZone;
    // The zone id in Parameter1 is looked for among the classic rooms first and among the wildcard
    // rooms only if that fails. At most one room is unlocked, and an id known to neither changes
    // nothing.
    GameRoom* room = zone.getRoomByGameZoonID(RoomPlay::Classic, e.Parameter1);
    if (!room) room = zone.getRoomByGameZoonID(RoomPlay::Wildcard, e.Parameter1);
    if (room) room->setLockFlag(0);
}

void eventGold(NetRecvExecute&, const CommonEvent& e) {
    // The amount arrives as text and is handed on unconverted. It is the new total that replaces
    // the stored one, not a difference to add.
    user()->setGameGold(e.Parameter2);
    markUserDirty();
}

void eventDiamonds(NetRecvExecute&, const CommonEvent& e) {
    user()->setGameDiamond(e.Parameter2);
    markUserDirty();
}

void eventBestWin(NetRecvExecute&, const CommonEvent& e) { defaults()->setStringForKey("WinMax", e.Parameter2); }

void eventRoomLimits(NetRecvExecute&, const CommonEvent& e) {
    // These two numbers are stored before the text is looked at, so an event with an empty or odd
    // limit list still updates them.
    defaults()->setStringForKey("Union", std::to_string(e.Parameter1));
    defaults()->setStringForKey("MLord", std::to_string(e.Parameters3));
    if (e.Parameter2.empty()) return;
    std::vector<std::string> parts = StringTool::split(e.Parameter2, "|");
    // The limits are taken all together or not at all. "1|2|3|4|5" stores HappyLimit 1 up to
    // InviteLimit2 5, in the order of kKeys; a list of four parts leaves all five stored limits as
    // they were and the lobby is not notified.
    if (parts.size() != 5) return;
    static const char* kKeys[5] = {"HappyLimit", "RascalLimit", "MatchLimit", "InviteLimit1", "InviteLimit2"};
    for (size_t i = 0; i < 5; ++i) defaults()->setStringForKey(kKeys[i], parts[i]);
    // Called once all five limits are stored, so the rooms' lock state is not worked out from a
    // mix of old and new ones.
    if (MainViewLayer* view = lobbyMainView()) view->notifyRoomLockStatus();
}

// Kept in the stored defaults rather than shown at once, so the mark survives a change of scene.
void eventAwardWaiting(NetRecvExecute&, const CommonEvent&) { defaults()->setBoolForKey("has_award_key", true); }

void eventVipStatus(NetRecvExecute&, const CommonEvent& e) {
    // Here the grade comes as a number in Parameters3; eventVipTop gets it as text in Parameter2
    // and writes the same user field.
    user()->setVipStatus(e.Parameter1);
    user()->setVipGrade(e.Parameters3);
    markUserDirty();
}

void eventPrivilegeCard(NetRecvExecute&, const CommonEvent&) {
    user()->setIsTequan(true);
    markUserDirty();
}

void eventFundOwned(NetRecvExecute&, const CommonEvent&) {
    user()->setIsFund(true);
    markUserDirty();
}

// ---- the server's text as a toast

void eventToast4(NetRecvExecute&, const CommonEvent& e) { ZQToast::makeText(e.Parameter2, 4); }
void eventToast3(NetRecvExecute&, const CommonEvent& e) { ZQToast::makeText(e.Parameter2, 3); }
void eventToast2(NetRecvExecute&, const CommonEvent& e) { ZQToast::makeText(e.Parameter2, 2); }
void eventToast6(NetRecvExecute&, const CommonEvent& e) {
    // Unlike the other plain toasts, this one needs both the flag in Parameter1 and a text that is
    // not empty.
    if (e.Parameter1 == EventFlag::ToastShown && !e.Parameter2.empty()) ZQToast::makeText(e.Parameter2, 6);
}

// ---- friends: the actions on success, then the server's text whatever the result

void eventFriendAdded(NetRecvExecute&, const CommonEvent& e) {
    if (e.Parameter1 == EventFlag::FriendDone) {
        // The two windows are told independently, as either, both or neither may be open. The
        // buddy list is requested in all these cases, so the stored friends follow the change even
        // with no window up.
        if (UserInfoLayer2* w = findWindow<UserInfoLayer2>(LobbyTag::Profile)) w->onAddResultBack();
        if (FriendLayer* w = findWindow<FriendLayer>(LobbyTag::Friends)) w->onAddResultBack();
        MsgInviteGameRequest::sendGetBuddyListReq();
    }
    ZQToast::makeText(e.Parameter2, 2.5f);
}

void eventFriendApplied(NetRecvExecute&, const CommonEvent& e) {
    if (e.Parameter1 == EventFlag::FriendDone) {
        // A handled application touches two lists, the applications and the buddies, so both are
        // requested again.
        MsgCommonRequest::sendBuddyInfoReq(FriendOp::ApplicationPage, 0, 10, 0, "");
        MsgInviteGameRequest::sendGetBuddyListReq();
    }
    ZQToast::makeText(e.Parameter2, 2.5f);
}

void eventFriendApplication(NetRecvExecute&, const CommonEvent& e) {
    // Only the application page is requested again here; the buddy list is left alone, unlike in
    // the handlers before and after.
    if (e.Parameter1 == EventFlag::FriendDone) MsgCommonRequest::sendBuddyInfoReq(FriendOp::ApplicationPage, 0, 10, 0, "");
    ZQToast::makeText(e.Parameter2, 2.5f);
}

void eventFriendListChanged(NetRecvExecute&, const CommonEvent& e) {
    if (e.Parameter1 == EventFlag::FriendDone) {
        // The same pair of requests as for an applied friend, but for the friend page instead of
        // the application page.
        MsgCommonRequest::sendBuddyInfoReq(FriendOp::FriendPage, 0, 10, 0, "");
        MsgInviteGameRequest::sendGetBuddyListReq();
    }
    ZQToast::makeText(e.Parameter2, 2.5f);
}

// ---- lobby red dots

void eventActivityNotice(NetRecvExecute&, const CommonEvent&) {
    // The flag is stored before the bar is looked up, so a notice that arrives outside the lobby
    // is remembered. The dot itself can only be switched while the lobby is running.
    defaults()->setBoolForKey("activity_notice", true);
    if (BottomBarLayer* bar = lobbyBottomBar()) setRedDot(bar->getpActivityBtn(), true);
}

void eventOfficeSalary(NetRecvExecute&, const CommonEvent&) {
    // office_hot_1 and office_hot_2 share the one dot on the office button. Each reason has its
    // own flag so that clearing one does not lose the other; eventPromotion relies on this.
    defaults()->setBoolForKey("office_hot_1", true);
    if (BottomBarLayer* bar = lobbyBottomBar()) setRedDot(bar->getpOfficeBtn(), true);
}

void eventOfficePromotable(NetRecvExecute&, const CommonEvent&) {
    defaults()->setBoolForKey("office_hot_2", true);
    if (BottomBarLayer* bar = lobbyBottomBar()) setRedDot(bar->getpOfficeBtn(), true);
}

void eventDailyTasksDone(NetRecvExecute&, const CommonEvent&) {
    user()->setIsHaveDailyFinfished(true);
    BottomBarLayer* bar = lobbyBottomBar();
    eng::Node* daily = bar ? bar->getpDailyBtn() : nullptr;
    // The daily button has a single dot found by name, not the tagged pair, so setRedDot cannot
    // serve it. The conditional chain carries a missing bar or button through as null.
    if (eng::Node* dot = daily ? daily->getChildByName("dailyRed") : nullptr) dot->setVisible(true);
}

// ---- promotion and office rewards

// The lobby form of the promotion closes the office and backpack windows and the dialogs they hold.
void closeOfficeAndBackpack() {
    if (OfficeLayerNew* office = findWindow<OfficeLayerNew>(LobbyTag::Office)) {
        // The dialogs are taken down through the window's own pointers while the window object can
        // still be reached. Each pointer is cleared right after the removal, because the dialog
        // may be freed by it and must not be used again.
        if (office->useCardDialog) {
            office->useCardDialog->removeFromParent();
            office->useCardDialog = nullptr;
        }
        if (office->cardDetailDialog) {
            office->cardDetailDialog->removeFromParent();
            office->cardDetailDialog = nullptr;
        }
        // This comes last: once removed from its parent the window may be destroyed, and its
        // dialog pointers could no longer be read.
        office->removeFromParent();
    }
    // The backpack is handled in the same order as the office, dialog first and window second. It
    // is checked separately, since either window can be open without the other.
    if (BackpackLayer* pack = findWindow<BackpackLayer>(LobbyTag::Backpack)) {
        if (pack->cardDetailDialog) {
            pack->cardDetailDialog->removeFromParent();
            pack->cardDetailDialog = nullptr;
        }
        pack->removeFromParent();
    }
}

void eventPromotion(NetRecvExecute&, const CommonEvent& e) {
    user()->setLevel(e.Parameter1);
    user()->setOfficeLevel(e.Parameters3);
    // The icon frame comes as text in Parameter5, while the level and the office level come as
    // numbers in Parameter1 and Parameters3.
    user()->setIconFrameID(toInt(e.Parameter5));
    markUserDirty();
    // With no stored value the default of true counts the player as being in the lobby.
    if (defaults()->getBoolForKey("in_lobby_key", true)) {
        // The old windows go before the new layer is added, so none of them stays open beneath the
        // promotion.
        closeOfficeAndBackpack();
        addToRunning(LevelUpLayer::create(e.Parameter2, e.Parameters4), 1000);
    } else {
        addToRunning(LevelUpLayer2::create(e.Parameters4), 1000);
        // Outside the lobby form the open windows are left alone, and this stored flag records
        // that the promotion layer was put up.
        defaults()->setBoolForKey("is_show_LevelUp_key", true);
    }
    // The promotion has been granted, so the reason set by eventOfficePromotable no longer holds.
    defaults()->setBoolForKey("office_hot_2", false);
    // The shared dot may go only if the salary reason is not set as well. With office_hot_1 true
    // the dot stays lit although office_hot_2 was just cleared.
    if (!defaults()->getBoolForKey("office_hot_1", false)) {
        if (BottomBarLayer* bar = lobbyBottomBar()) setRedDot(bar->getpOfficeBtn(), false);
    }
}

void eventOfficeCardReward(NetRecvExecute&, const CommonEvent& e) {
    OfficeReward* reward = OfficeReward::getInstance();
    // The shared reward record is filled before any window is told. The task panel's showOffAward
    // gets no arguments, whereas the office and the backpack are handed the texts directly.
    reward->setCostType(e.Parameters3);
    reward->setNumber(e.Parameter1);
    reward->setReward(e.Parameter2);
    if (runningAs<GameBasicScene>()) {
        GameBasicScene* table = GameLogicManager::getInstance()->getpUIgameScene();
        eng::Node* child = table ? table->getChildByTag(kTableOfficeTaskPanel) : nullptr;
        // The cast covers both a missing table or child and a child of another type under the same
        // tag; in each case it gives null and the panel step is skipped.
        if (OfficeTaskLayer* panel = dynamic_cast<OfficeTaskLayer*>(child)) panel->showOffAward();
    }
    if (OfficeLayerNew* office = findWindow<OfficeLayerNew>(LobbyTag::Office)) {
        // The stored key chooses between refreshing the bottom view and opening the card detail;
        // with no stored value the bottom view is refreshed. The backpack is tried only when the
        // office window is not open, so at most one of the two windows reacts.
        if (defaults()->getBoolForKey("in_office_key", true))
            office->refreshBottomView(e.Parameter2);
        else
            office->showCardDetailView(e.Parameter2, e.Parameter5);
    } else if (BackpackLayer* pack = findWindow<BackpackLayer>(LobbyTag::Backpack)) {
        pack->showCardDetailView(e.Parameter2, e.Parameter5);
    }
}

// ---- windows, scenes and pop-ups

// The price is kept whatever is open; only the dialog needs the profile window in the lobby.
void eventNickPrice(NetRecvExecute&, const CommonEvent& e) {
    // Amount and currency type go into the same two user fields that eventPaidBroadcast writes, so
    // the later of the two events decides what they hold.
    user()->setMoneyNum(e.Parameter1);
    user()->setMoneyType(e.Parameters4);
    if (!runningAs<LobbyScene>()) return;
    if (UserInfoLayer2* w = findWindow<UserInfoLayer2>(LobbyTag::Profile)) w->showNickDialog(e.Parameter2);
}

// Only the broadcast itself needs the lobby: its price is kept wherever the event finds the player.
void eventPaidBroadcast(NetRecvExecute&, const CommonEvent& e) {
    LobbyScene* lobby = runningAs<LobbyScene>();
    // A refusal ends here, before the price is stored, so the previous price stays. Its text is
    // shown only in the lobby.
    if (e.Parameter1 == EventFlag::BroadcastRefused) {
        if (lobby) ZQToast::makeText(e.Parameter2, 4);
        return;
    }
    if (lobby) lobby->showBigBorn(e.Parameters3, e.Parameters4, e.Parameter2);
    // The amount is in Parameters3 here, since Parameter1 carries the outcome; in eventNickPrice
    // it is in Parameter1.
    user()->setMoneyNum(e.Parameters3);
    user()->setMoneyType(e.Parameters4);
}

void eventQuitReward(NetRecvExecute&, const CommonEvent& e) {
    // The layer below is created with two empty lists and only the QuitReward kind, so the reward
    // is not passed to it. It is stored under these three keys first, and stays stored even if the
    // layer cannot be created.
    defaults()->setStringForKey("tuichu_jiang", e.Parameter2);
    defaults()->setStringForKey("tuichu_txt", e.Parameter5);
    defaults()->setIntegerForKey("tuichu_gameid", e.Parameter1);
    NewMagicLayer* layer = NewMagicLayer::create(std::vector<MagicDataStruct>(), NewItemKind::QuitReward,
                                                 std::vector<MagicDataStruct>(), 0);
    if (!layer) return;
    layer->setPosition(eng::Vec2(0, 0));
    addToRunning(layer, 1000, LobbyTag::RewardPopup);
}

void eventReliefGrant(NetRecvExecute&, const CommonEvent& e) {
    BrokeHelpLayer* layer = BrokeHelpLayer::create(e.Parameter1, e.Parameters3, e.Parameter2);
    // The scene is checked along with the layer because the removal below is called on it
    // directly.
    if (!layer || !runningScene()) return;
    layer->setPosition(eng::Vec2(0, 0));
    // One relief pop-up at a time: a later grant takes the place of one still open or held back.
    runningScene()->removeChildByTag(LobbyTag::ReliefGrant);
    addToRunning(layer, 1100, LobbyTag::ReliefGrant);
    // In the hundred-player scene the user's flag decides: either the gold display is updated and
    // the pop-up stays visible, or the pop-up is added but hidden.
    if (BaiRenBasicScene* bairen = runningAs<BaiRenBasicScene>()) {
        if (user()->getIsShowBrokeHelp())
            bairen->updataSelfGold();
        else
            layer->setVisible(false);
    }
    // An open dialog of the game logic hides the pop-up too, whatever was decided above. The
    // hidden layer stays in the scene under its tag, so a later grant finds it there and replaces
    // it.
    if (GameLogicManager::getInstance()->getpDialog()) layer->setVisible(false);
}

void eventVipTop(NetRecvExecute&, const CommonEvent& e) {
    // The window receives its values as arguments, so it does not depend on the user's grade,
    // which is written only afterwards. That grade is stored even when the window is closed.
    if (VipLayer* vip = findWindow<VipLayer>(LobbyTag::Vip))
        vip->refreshTopView(e.Parameter1, e.Parameters3, e.Parameters4, e.Parameter5);
    user()->setVipGrade(toInt(e.Parameter2));
    markUserDirty();
}

void eventVipBottom(NetRecvExecute&, const CommonEvent& e) {
    if (VipLayer* vip = findWindow<VipLayer>(LobbyTag::Vip))
        vip->refreshBottomView(e.Parameter1, e.Parameter2, e.Parameter5);
}

void eventVipHelp(NetRecvExecute&, const CommonEvent& e) {
    if (VipLayer* vip = findWindow<VipLayer>(LobbyTag::Vip)) vip->showHelpView(e.Parameter2, e.Parameter5);
}

void eventVipTip(NetRecvExecute&, const CommonEvent& e) {
    if (LobbyScene* lobby = runningAs<LobbyScene>()) lobby->showVipTipView(e.Parameter1, e.Parameter2, e.Parameter5);
}

void eventGoToAppStore(NetRecvExecute&, const CommonEvent& e) {
    if (LobbyScene* lobby = runningAs<LobbyScene>()) lobby->showGoToAPPStore(e.Parameter2);
}

// The one handler here that needs the receiver itself, because the award view is a method of
// NetRecvExecute.
void eventVipAward(NetRecvExecute& receiver, const CommonEvent& e) {
    receiver.showVipAwardView(e.Parameter2, e.Parameter5);
}

void eventFundNotice(NetRecvExecute&, const CommonEvent& e) {
    if (CommDialog* dialog = CommDialog::creatOneBtnOneMessage(zqText("sure", "ButtonTxt"), e.Parameter2))
        dialog->ShowFrame();
    // The notice was shown for every outcome. The list is requested only when the event says it
    // changed and the fund window is open to show it.
    if (e.Parameter1 != EventFlag::FundListChanged) return;
    if (FundLayer* fund = findWindow<FundLayer>(LobbyTag::Fund)) askFundList(fund);
}

void eventFundAward(NetRecvExecute&, const CommonEvent& e) {
    FundLayer* fund = findWindow<FundLayer>(LobbyTag::Fund);
    // The award dialog belongs to the fund window, so with the window closed the whole event is
    // passed over, the list request included.
    if (!fund) return;
    fund->showAwardDialog(e.Parameter2, e.Parameters4);
    if (e.Parameter1 == EventFlag::FundListChanged) askFundList(fund);
}

void eventFundHelp(NetRecvExecute&, const CommonEvent& e) {
    if (FundLayer* fund = findWindow<FundLayer>(LobbyTag::Fund)) fund->showHelpView(e.Parameter2, e.Parameter5);
}

void eventCardDialog(NetRecvExecute&, const CommonEvent& e) {
    if (BackpackLayer* pack = findWindow<BackpackLayer>(LobbyTag::Backpack))
        pack->createCardDialog(e.Parameter1, e.Parameter2);
}

// The three ad texts of the top bar, from "key:text" entries.
void eventAdTexts(NetRecvExecute&, const CommonEvent& e) {
    TopBarLayer* bar = lobbyTopBar();
    if (!bar) return;
    std::vector<std::string> entries = StringTool::split(e.Parameter2, "|");
    // The position of an entry chooses its target, so a list of any other length is refused rather
    // than assigned to the wrong texts.
    if (entries.size() != 3) return;
    // Pointers to the bar's own strings let the loop write them in place; the order here must
    // match the order of the entries.
    std::string* targets[3] = {&bar->adNotReadyTip, &bar->adSpareTip, &bar->adVideoParam};
    for (size_t i = 0; i < 3; ++i) {
        std::vector<std::string> fields = StringTool::split(entries[i], ":");
        // Only the second field is used, the key is not compared. From "a:x|b:y|c" the first two
        // texts become x and y, while the third entry has no second field and its text keeps its
        // old value.
        if (fields.size() > 1) *targets[i] = fields[1];
    }
    for (size_t i = 0; i < 3; ++i) eng::log("tip----->>%s", targets[i]->c_str());
}

void eventNoticeWithAdSwitch(NetRecvExecute&, const CommonEvent& e) {
    if (CommDialog* dialog = noticeDialogWithTitle(e.Parameter2)) dialog->ShowFrame();
    // Zero in Parameters4 switches the ad off; any other value leaves the status and the button as
    // they are. The notice has been shown in both cases.
    if (e.Parameters4 != 0) return;
    // Stored before the bar is looked up, so the switch also takes effect when the event arrives
    // outside the lobby.
    user()->setAdStatus(0);
    TopBarLayer* bar = lobbyTopBar();
    if (eng::Node* ad = bar ? bar->getBtn_showAD() : nullptr) ad->setVisible(false);
}

// The profile must not be null; the caller checks it. The bound state is written first because the
// steps after it read it back from the user data.
void facebookBound(UserInfoLayer2* profile, const std::string& message) {
    UserData* u = user();
    u->setBindFacebook(1);
    // Set only while no telephone is bound, that is, for an account that now has Facebook as its
    // binding and no number.
    if (u->getBindTelephone() != 1) defaults()->setBoolForKey("has_phone_login_key", true);
    if (eng::Node* fb = profile->getmFacebook()) fb->setVisible(false);
    if (eng::Label* name = profile->getFbNameLabel()) {
        name->setString(
            ZQXMLManager::getInstance()->formatZQString("u_info_bindFB_name", "UserInfoLayer", u->getFbName()));
        name->setVisible(true);
        if (u->getBindFacebook() == 1) name->setPosition(VisibleRect::getVec2ByDesign(1267, 720));
    }
    // With both bindings the phone label is moved to y 755, which is 35 design units from the
    // Facebook name at 720, so that the two lines have separate places.
    if (u->getBindTelephone() == 1) {
        if (eng::Node* phone = profile->getBindPhoneLabel())
            phone->setPosition(VisibleRect::getVec2ByDesign(1267, 755));
    }
    // The address comes from the stored defaults, not from the event. With none stored, no request
    // is sent.
    std::string email = defaults()->getStringForKey("fb_email_key", "");
    if (!email.empty()) {
        // The console keeps no personal data: the line tells that the e-mail goes out, not the e-mail.
        eng::log("NetRecvExecute sendSaveFBInfo  Email----------->>%s", PlatformUtils::maskForLog(email).c_str());
        MsgCommonRequest::sendSaveFBInfo(email, "");
    }
    eng::log("NetRecvExecute Parameter2 ----------->>%s", message.c_str());
    addToRunning(noticeDialogWithTitle(message), 1000);
}

void eventFacebookBinding(NetRecvExecute&, const CommonEvent& e) {
    UserInfoLayer2* profile = findWindow<UserInfoLayer2>(LobbyTag::Profile);
    // Success returns inside this branch, so all that follows is the failure path.
    if (e.Parameter1 == EventFlag::FacebookBound) {
        if (profile) facebookBound(profile, e.Parameter2);
        return;
    }
    eng::log("NetRecvExecute ----------->>bindFB Failed!!");
    if (profile) {
        // The profile gets the server's text before the platform log-out is sent. Both steps need
        // the open profile window; without it the failure is only logged.
        profile->onReLogin(e.Parameter2);
        PlatformUtils::sendLoginOut();
    }
}

}  // namespace

// The kinds with an action; every other kind is read, logged as unrouted and ignored.
const NetRecvExecute::EventRoutes& NetRecvExecute::eventRoutes() {
    // A function-local static is built on the first call, so the table does not depend on the
    // order in which the sources' own statics are set up. A new kind needs a row here and a
    // handler with the same two parameters. The closing lambda supplies the wording by which a
    // kind is named.
    static const EventRoutes routes("the common events",
                                    {
                                        {EventKind::RoomUnlocked, eventRoomUnlocked},
                                        {EventKind::Gold, eventGold},
                                        {EventKind::Diamonds, eventDiamonds},
                                        {EventKind::Toast4, eventToast4},
                                        {EventKind::FriendAdded, eventFriendAdded},
                                        {EventKind::FriendApplied, eventFriendApplied},
                                        {EventKind::FriendApplication, eventFriendApplication},
                                        {EventKind::FriendListChanged, eventFriendListChanged},
                                        {EventKind::BestWin, eventBestWin},
                                        {EventKind::BroadcastInvitation, eventBroadcastInvitation},
                                        {EventKind::InvitationSent, eventInvitationSent},
                                        {EventKind::Toast3, eventToast3},
                                        {EventKind::InvitedPlayerResumed, eventInvitedPlayerResumed},
                                        {EventKind::PrivateRoomResume, eventPrivateRoomResume},
                                        {EventKind::MatchNotice, eventMatchNotice},
                                        {EventKind::Toast6, eventToast6},
                                        {EventKind::Promotion, eventPromotion},
                                        {EventKind::RoomLimits, eventRoomLimits},
                                        {EventKind::ActivityNotice, eventActivityNotice},
                                        {EventKind::OfficeSalary, eventOfficeSalary},
                                        {EventKind::OfficePromotable, eventOfficePromotable},
                                        {EventKind::NickPrice, eventNickPrice},
                                        {EventKind::PaidBroadcast, eventPaidBroadcast},
                                        {EventKind::OfficeCardReward, eventOfficeCardReward},
                                        {EventKind::QuitReward, eventQuitReward},
                                        {EventKind::ReliefGrant, eventReliefGrant},
                                        {EventKind::BottomCardShown, eventBottomCardShown},
                                        {EventKind::VipTop, eventVipTop},
                                        {EventKind::VipBottom, eventVipBottom},
                                        {EventKind::VipHelp, eventVipHelp},
                                        {EventKind::VipTip, eventVipTip},
                                        {EventKind::AwardWaiting, eventAwardWaiting},
                                        {EventKind::GoToAppStore, eventGoToAppStore},
                                        {EventKind::VipAward, eventVipAward},
                                        {EventKind::VipStatus, eventVipStatus},
                                        {EventKind::FundNotice, eventFundNotice},
                                        {EventKind::FundAward, eventFundAward},
                                        {EventKind::FundHelp, eventFundHelp},
                                        {EventKind::PrivilegeCard, eventPrivilegeCard},
                                        {EventKind::InGameAward, eventInGameAward},
                                        {EventKind::FundOwned, eventFundOwned},
                                        {EventKind::DailyTasksDone, eventDailyTasksDone},
                                        {EventKind::CardDialog, eventCardDialog},
                                        {EventKind::Toast2, eventToast2},
                                        {EventKind::AdTexts, eventAdTexts},
                                        {EventKind::NoticeWithAdSwitch, eventNoticeWithAdSwitch},
                                        {EventKind::FacebookBinding, eventFacebookBinding},
                                    },
                                    [](int kind) { return "event kind " + std::to_string(kind); });
    return routes;
}

void NetRecvExecute::parseCommonEvent() {
    CommonEvent e;
    // Each read moves on through the frame, so these lines must stay in the order of the wire,
    // with the 16-bit type between two 32-bit numbers and the texts third from the end of the
    // numbers and last.
    e.userID = FrameRead::i32();
    e.EventType = FrameRead::i16();
    e.Parameter1 = FrameRead::i32();
    e.Parameter2 = FrameRead::text();
    e.Parameters3 = FrameRead::i32();
    e.Parameters4 = FrameRead::i32();
    e.Parameter5 = FrameRead::text();
    // Checked after the last read and before the first use. A frame that does not pass is dropped
    // without any handler being called, so handlers may rely on all seven fields having been read.
    if (!FrameRead::whole("NetRecvExecute::parseCommonEvent", "the event")) return;
    // P2 of an invitation broadcast or of a private-room resume carries the room's password: the
    // console shows it masked.
    eng::log(
        "NetRecvExecute::parseCommonEvent---userID=%d,EventType=%d,Parameter1=%d,Parameter2=%s,"
        "Parameters3 = %d,Parameters4 = %d",
        e.userID, e.EventType, e.Parameter1, Msg::secretInEvent(e.EventType) ? "<masked>" : e.Parameter2.c_str(),
        e.Parameters3, e.Parameters4);
    // The event lives on this call's stack and is passed by reference. A handler that needs a
    // value after it returns must copy it.
    eventRoutes().route(*this, e.EventType, e);
}
