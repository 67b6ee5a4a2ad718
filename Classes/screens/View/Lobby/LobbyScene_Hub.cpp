// The lobby's message hub: one table line per reply type, one per root-result type.
#include "BaseCore/CommDialog.h"
#include "BaseCore/RichMarkupLayer.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Net/FrameRead.h"
#include "View/Social/GuildCommands.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Platform/PlantformChargeUtils.h"
#include "View/Lobby/BigHornLayer.h"
#include "View/Lobby/LobbyKinds.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Office/OfficeGiftLayer.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Reward/ActivityLayer.h"
#include "View/Reward/TequanLayer.h"
#include "View/Reward/TurnplateLayer.h"
#include "View/Room/RoomChestLayer.h"
#include "View/Shop/ChargeLayer.h"
#include "View/Shop/ChargeMenuReader.h"
#include "View/Shop/FirstChargeLayer.h"
#include "View/Shop/FundLayer.h"
#include "View/Shop/GameFastChargeLayer.h"
#include "View/Shop/GiftBagLayer.h"
#include "View/Shop/PropShopLayer.h"
#include "View/Social/FriendLayer.h"
#include "View/Social/GuildLayer.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "Control/Data/ShopKinds.h"

namespace {

eng::UserDefault* defaults() { return eng::UserDefault::getInstance(); }

// The windows that read more than one reply type, each type with its row.
RoomChestLayer* roomChest() { return findWindow<RoomChestLayer>(LobbyTag::RoomChest); }
// The wheel is looked up by node name, not by tag, so it is found only while it carries exactly
// this name.
TurnplateLayer* prizeWheel() { return findWindowByName<TurnplateLayer>("turnplateLayer"); }

// Reactions to root results.
void toastOnFrame(const std::string& reason) {
    // The background is named as a sprite frame here, while plainNotice names an image file by its
    // path; the two names are not interchangeable.
    ZQToast::makeTextWithSpriteFrameName(reason, "CommonToastBg.png", 0, 4.8f);
}

void plainNotice(LobbyScene&, const RootResult& r) {
    ZQToast::makeText(r.reason, "res/Images/Common/toastbg.png", 0, 4.8f);
}

void framedNotice(LobbyScene&, const RootResult& r) { toastOnFrame(r.reason); }

// Shows the reason for a completed request; with another result the player sees nothing.
void noticeOnSuccess(LobbyScene&, const RootResult& r) {
    if (r.result == RootOutcome::Done) toastOnFrame(r.reason);
}

// Ends the phone binding. On success an open profile is brought up to date and the bound state is
// stored; a refusal is put in a dialog that has to be confirmed. Other results change nothing.
void phoneBound(LobbyScene&, const RootResult& r) {
    if (r.result == RootOutcome::Done) {
        // The profile may have been closed while the request was under way. Its part is then
        // skipped, but the bound flag and the stored setting below are still written.
        if (UserInfoLayer2* profile = findWindow<UserInfoLayer2>(LobbyTag::Profile)) {
            profile->stopMaTime();
            profile->removeChildByTag(UserInfoLayer2::kBindDialogTag);
            // Once the phone is bound the bind node has no use, so it is hidden and the login-out
            // node is moved to its fixed place, given in design coordinates. Either node may be
            // absent.
            if (eng::Node* bind = profile->getmBindUser()) bind->setVisible(false);
            if (eng::Node* out = profile->getmLoginOut()) out->setPosition(VisibleRect::getVec2ByDesign(1276, 67));
        }
        UserData::getInstance()->setBindTelephone(1);
        // Kept in the user defaults, so the setting outlasts this run of the game.
        defaults()->setBoolForKey("show_fbBtn_key", false);
        ZQToast::makeText(r.reason, 4);
    } else if (r.result == RootOutcome::Refused) {
        if (CommDialog* d = CommDialog::creatOneBtnOneMessage(zqText("sure", "ButtonTxt"), r.reason))
            addToRunning(d, 13345);
    }
}

void bindCodeRefused(LobbyScene&, const RootResult& r) {
    // Handles the refusal alone. The profile's MaTime is stopped here just as after a successful
    // binding.
    if (r.result != RootOutcome::Refused) return;
    toastOnFrame(r.reason);
    if (UserInfoLayer2* profile = findWindow<UserInfoLayer2>(LobbyTag::Profile)) profile->stopMaTime();
}

// A generic request's result goes by its reason type; a type without a row shows nothing.
void rootGeneric(LobbyScene& lobby, const RootResult& r) {
    // Second step of the dispatch: rootRoutes came here by message type, this table goes on by
    // reason type.
    LobbyScene::infoReplyRoutes().tryRoute(lobby, r.reasonType, r);
}

// Takes over a changed nickname, updates the places that show it, and shows the reason whether or
// not the change went through.
void rootNickname(LobbyScene& lobby, const RootResult& r) {
    if (r.result == RootOutcome::Done) {
        if (UserInfoLayer2* profile = findWindow<UserInfoLayer2>(LobbyTag::Profile)) {
            // The result does not carry the new name, so it is taken from the profile window where
            // it was typed. With that window closed, the stored nickname stays as it was.
            std::string name = profile->getmNewName();
            UserData::getInstance()->setNickname(name);
            std::string shown = ZQXMLManager::getInstance()->formatZQString("u_info_nickname", "UserInfoLayer", name);
            // The profile shows the name in up to three labels, and a label that was not built is
            // null.
            for (eng::Label* l : {profile->getNameLabel(), profile->getNameLabel2(), profile->getNameLabel3()})
                if (l) l->setString(shown);
        }
        if (lobby.getpMainView()) lobby.getpMainView()->updateRoomList();
        // An open guild window asks for its first member page again, so that its rows are fetched
        // after the change. Without the window the request is spared.
        if (findWindow<GuildLayer>(LobbyTag::Guild)) GuildCommands::firstMemberPage();
    }
    ZQToast::makeText(r.reason, 0.8f);
}

void rootHeadSave(LobbyScene& lobby, const RootResult& r) {
    lobby.parseHeadSaveReq(r.type, r.userId, r.result, r.reason, r.reasonType);
}

// Books a sent broadcast: takes its price off the local balance, then queues the player's own
// message for display. A result other than success shows its reason and costs nothing.
void rootBigHorn(LobbyScene&, const RootResult& r) {
    if (r.result != RootOutcome::Done) {
        ZQToast::makeText(r.reason, 4);
        return;
    }
    UserData* user = UserData::getInstance();
    // The result names no price. Amount and currency are the ones held in the player state, so
    // they must still be those of this broadcast when the result arrives.
    long long price = user->getMoneyNum();
    // Balances are kept as text, so they are read into a number, reduced and written back: "500"
    // diamonds at a price of 20 become "480". A currency other than diamonds or gold leaves both
    // balances alone.
    if (user->getMoneyType() == Currency::Diamonds)
        user->setGameDiamond(
            StringTool::longLongToString(StringTool::readBalance(user->getGameDiamond()) - price));
    else if (user->getMoneyType() == Currency::Gold)
        user->setGameGold(StringTool::longLongToString(StringTool::readBalance(user->getGameGold()) - price));
    // Raised after the new balance is written, so that a redraw prompted by this flag finds the
    // reduced amount.
    user->setpModifyUserUi(true);
    // The nickname and the typed text are data: escaped before they become markup.
    BigHornLayer::queueOwnBroadcast(
        "[font color='33fff8' size='36']" +
        RichMarkupLayer::escapeText(UserData::getOfficeGradeName(user->getLevel(), user->getOfficeLevel())) + " " +
        RichMarkupLayer::escapeText(user->getNickname()) + "[/font][font color='ffffff'  size='36']大人说：" +
        RichMarkupLayer::escapeText(user->getBigHornCont()) + "[/font]");
}

void rootFriend(LobbyScene&, const RootResult& r) {
    // The friend window interprets its own results; with it closed the result is dropped.
    if (FriendLayer* friends = findWindow<FriendLayer>(LobbyTag::Friends))
        friends->onRootMsgRecv(r.type, r.userId, r.result, r.reason, r.reasonType);
}

// The private-room window, when open, reads its results; true when it did.
bool privateRoomTold(LobbyScene& lobby, const RootResult& r) {
    // The main view takes the result only while it has the private-room window as a child. The
    // false returned otherwise tells the caller that nobody has shown the reason yet.
    MainViewLayer* view = lobby.getpMainView();
    if (!view || !view->getChildByTag(MainViewLayer::kInviteFightTag)) return false;
    view->onRootDataReceiver(r.type, r.userId, r.result, r.reason, r.reasonType);
    return true;
}

// The return value is ignored on purpose of the flow: with the private-room window closed, these
// results pass without a notice, unlike a refused quick start.
void rootPrivateRoom(LobbyScene& lobby, const RootResult& r) { privateRoomTold(lobby, r); }

void rootQuickStart(LobbyScene& lobby, const RootResult& r) {
    // A refused quick start has no private-room window to tell: its reason is shown here.
    if (!privateRoomTold(lobby, r) && r.result != RootOutcome::Done) ZQToast::makeText(r.reason, 4);
}

// Handles a refused match sign-up: tells the main view which match is concerned and shows the
// message in a dialog. Success, and refusals with another reason type, end at the first check.
void rootMatchQuit(LobbyScene& lobby, const RootResult& r) {
    if (r.result == RootOutcome::Done || r.reasonType != kSignupRefusedReason) return;
    // The reason holds a number and a message divided by a bar: "12|Sign-up is closed" passes 12
    // to the main view and shows "Sign-up is closed". A reason without a bar has no second part,
    // so it is shown whole.
    std::vector<std::string> parts = StringTool::split(r.reason, "|");
    if (!parts.empty() && lobby.getpMainView())
        lobby.getpMainView()->onMatchCancellCallBack(StringTool::stringToint(parts[0]));
    std::string message = parts.size() >= 2 ? parts[1] : r.reason;
    // The dialog is a child of the lobby itself, not of the running scene, so it goes away
    // together with the lobby.
    if (CommDialog* d = CommDialog::creatOneBtnOneMessage(zqText("sure", "ButtonTxt"), message))
        lobby.addChild(d, 1000);
}

void rootUseProp(LobbyScene&, const RootResult& r) {
    if (r.result != RootOutcome::Done) {
        ZQToast::makeText(r.reason, 4);
        return;
    }
    // The result concerns the prop shop only as long as it is open; a window opened later has
    // nothing to refresh.
    if (PropShopLayer* shop = findWindow<PropShopLayer>(LobbyTag::PropShop)) shop->reflashUsedRecv();
}

// Orders are kept by the charge utilities, so success and failure alike are passed on unjudged.
void rootOrder(LobbyScene&, const RootResult& r) {
    PlantformChargeUtils::getInstance()->takeOrderResult(r.result, r.reason);
}

}  // namespace

// Maps each reply type to its reader. Lobby readers are bound as member functions; replies that
// belong to a window are passed on by small lambdas. Several types may share a reader: friend
// pages and friend applications both go to parseBuddyList, and four types go to parseMainViewData.
// The table is built on the first call and then reused, so a new reply type needs a row here.
const MsgRoutes<LobbyScene>& LobbyScene::msgRoutes() {
    using L = LobbyScene;
    static const MsgRoutes<LobbyScene> kRoutes("the lobby",
                                               {
                                                   {Msg::MediaUrl, on<&L::parseMediaURL>},
                                                   {Msg::UserHonors, on<&L::parseUserHonorList>},
                                                   {Msg::UserBasicInfo, on<&L::parseUserBaicInfo>},
                                                   {Msg::UserGameInfo, on<&L::parseGameUserGameInfo>},
                                                   {Msg::NewItems, on<&L::parseNewMagicMsg>},
                                                   {Msg::ChestOpened,
                                                    [](L&, int) {
                                                        // Without the chest window the reply is left unread:
                                                        // there is no record in the lobby that would keep it
                                                        // for later. The chest list below works the same
                                                        // way.
                                                        if (RoomChestLayer* chest = roomChest())
                                                            chest->onOpenChestReciver();
                                                    }},
                                                   {Msg::ChestList,
                                                    [](L&, int) {
                                                        if (RoomChestLayer* chest = roomChest()) chest->onDataReciver();
                                                    }},
                                                   {Msg::FriendPage, on<&L::parseBuddyList>},
                                                   {Msg::HeadShop, on<&L::parseHeadShopReq>},
                                                   {Msg::FriendApplications, on<&L::parseBuddyList>},
                                                   {Msg::SignInInfo, on<&L::parseSignInInfo>},
                                                   {Msg::HotPoint, on<&L::parseHotPoint>},
                                                   {Msg::TaskList, on<&L::parseTaskListData>},
                                                   {Msg::OfficeInfo, on<&L::parseOfficeInfo>},
                                                   {Msg::VipDesc, on<&L::parseVIPPrivilegeDesc>},
                                                   {Msg::ActivityNotice, on<&L::parseAcNotifyMsg>},
                                                   {Msg::UserGameInfoNew, on<&L::parseGameUserGameInfoNew>},
                                                   {Msg::OfficePrivileges, on<&L::parseOfficePrivilegeDesc>},
                                                   {Msg::FundList, on<&L::parseFundInfo>},
                                                   {Msg::RightCardInfo, on<&L::parseRightCardInfo>},
                                                   {Msg::RightCardAward, on<&L::parseRightCardAward>},
                                                   {Msg::DailyTasks, on<&L::parseDailyTaskList>},
                                                   {Msg::OfficePacks, on<&L::parseOfficePackList>},
                                                   {Msg::CurrencyLog, on<&L::parseBankBeanList>},
                                                   {Msg::Broadcasts, on<&L::parseFlashMsg>},
                                                   {Msg::TopScore, on<&L::parseTopScore>},
                                                   {Msg::TopAward, on<&L::parseTopAwardInfo>},
                                                   {Msg::TopForRoom, on<&L::parseTopForRoom>},
                                                   {Msg::GuildManage, on<&L::parseGuildManageRsp>},
                                                   {Msg::GuildInfoList, on<&L::parseGuildInfoList>},
                                                   {Msg::GuildMembers, on<&L::parseGuildMemberListInfo>},
                                                   {Msg::GuildDaily, on<&L::parseGuildDailyRecordRsp>},
                                                   {Msg::GuildJoinList, on<&L::parseGuildJoinListRsp>},
                                                   {Msg::GuildContribList, on<&L::parseGuildContribListRsp>},
                                                   {Msg::NoticeList, on<&L::parseNoticeList>},
                                                   {Msg::MailPage, on<&L::parseMail>},
                                                   {Msg::NoticeContent, on<&L::parseNoticeContent>},
                                                   {Msg::RoomList, on<&L::parseRoomListData>},
                                                   {Msg::InviteRoomInfo, on<&L::parseMainViewData>},
                                                   {Msg::RoomPlayList, on<&L::parseRoomPlayList>},
                                                   {Msg::EnterRoomNotify, on<&L::parseMainViewData>},
                                                   {Msg::MatchList, on<&L::parseIMatchListResp>},
                                                   {Msg::MatchDetail, on<&L::parseMainViewData>},
                                                   {Msg::MatchLastWinners, on<&L::parseIMatchLastWinList>},
                                                   {Msg::MatchSignupCount, on<&L::parseIMatchSignupNotify>},
                                                   {Msg::MatchSignupResult, on<&L::parseIMatchSignupResp>},
                                                   {Msg::MatchBegin, on<&L::parseIMatchBeginNotify>},
                                                   {Msg::ActivityList, on<&L::parseActivityList>},
                                                   {Msg::ActivityDetail, on<&L::parseActivityDetail>},
                                                   {Msg::ActivityResult, on<&L::parseActivityResult>},
                                                   {Msg::ActivityUpdate, on<&L::parseActivityUpdate>},
                                                   {Msg::BuyPropResult, on<&L::parseBuyMagicResp>},
                                                   {Msg::SellItemResult, on<&L::readItemDone>},
                                                   {Msg::UseItemResult, on<&L::readItemUsed>},
                                                   {Msg::ActiveProps, on<&L::parseItemUseReq>},
                                                   {Msg::GiftPackInfo, on<&L::parsePackInfoMsg>},
                                                   {Msg::PageText, on<&L::parseMainViewData>},
                                                   {Msg::TurnplateResult,
                                                    [](L&, int) {
                                                        // The three wheel replies are read by the wheel
                                                        // window itself and are dropped when it is not open.
                                                        if (TurnplateLayer* wheel = prizeWheel())
                                                            wheel->parseTurnplateResult();
                                                    }},
                                                   {Msg::Turnplate,
                                                    [](L&, int) {
                                                        if (TurnplateLayer* wheel = prizeWheel())
                                                            wheel->parseTurnplate();
                                                    }},
                                                   {Msg::TurnplateHistory,
                                                    [](L&, int) {
                                                        if (TurnplateLayer* wheel = prizeWheel())
                                                            wheel->parseTurnplateOldList();
                                                    }},
                                                   {Msg::PropStoreList, on<&L::readStoreList>},
                                                   {Msg::SellAllResult, on<&L::parseBatchSaleRep>},
                                                   {Msg::SellableList, on<&L::readSellableList>},
                                                   {Msg::WanRenEnterResult, on<&L::parseEnterInMsg>},
                                                   {Msg::ChargeResult, on<&L::parseChargeResultInfo>},
                                                   {Msg::ChargeAddList, on<&L::parseChargeAddList>},
                                                   {Msg::PurchaseHistory, on<&L::parseChargeAddListNew>},
                                                   {Msg::QuickChargeMenu, on<&L::parseFasterChargeMenuInfo>},
                                                   {Msg::ChargeMenu, on<&L::parseChargeMenuInfo>},
                                               });
    return kRoutes;
}

// Maps results by the type of the request they answer. InviteRoomInfo stands in this table and in
// msgRoutes as well: there the row reads the data of the room, here it takes the plain result with
// its reason.
const MsgRoutes<LobbyScene, const RootResult&>& LobbyScene::rootRoutes() {
    static const MsgRoutes<LobbyScene, const RootResult&> kRoutes("the lobby's root results",
                                                                  {
                                                                      {Msg::RequestInfo, rootGeneric},
                                                                      {Msg::UserInfoUpdate, rootNickname},
                                                                      {Msg::SaveUserInfo, rootHeadSave},
                                                                      {Msg::BigHorn, rootBigHorn},
                                                                      {Msg::FriendOperation, rootFriend},
                                                                      {Msg::HallRequest, rootQuickStart},
                                                                      {Msg::InviteRoomInfo, rootPrivateRoom},
                                                                      {Msg::InviteRoomCreated, rootPrivateRoom},
                                                                      {Msg::JoinInviteRoom, rootPrivateRoom},
                                                                      {Msg::MatchSignup, rootMatchQuit},
                                                                      {Msg::UseTableScene, rootUseProp},
                                                                      {Msg::ChargeOrder, rootOrder},
                                                                  });
    return kRoutes;
}

// Maps the results of generic requests by reason type, not by message type, since they all arrive
// as RequestInfo. It is reached through rootGeneric.
const MsgRoutes<LobbyScene, const RootResult&>& LobbyScene::infoReplyRoutes() {
    static const MsgRoutes<LobbyScene, const RootResult&> kRoutes("the lobby's generic results",
                                                                  {
                                                                      {InfoReply::Notice, plainNotice},
                                                                      {InfoReply::FramedNotice, framedNotice},
                                                                      {InfoReply::NoticeOnSuccess, noticeOnSuccess},
                                                                      {InfoReply::PhoneBound, phoneBound},
                                                                      {InfoReply::BindCodeRefused, bindCodeRefused},
                                                                  },
                                                                  InfoReply::name);
    return kRoutes;
}

// Only the type is passed on; the readers take the content from the received frame themselves.
void LobbyScene::onMsgRecv(int type) { msgRoutes().route(*this, type); }

void LobbyScene::onRootMsgRecv(int type, int userId, int result, std::string reason, int reasonType) {
    // The values are filled in by position, so their order must match the fields of RootResult.
    // The object is a temporary that ends with this statement: a handler has to copy what it wants
    // to keep.
    rootRoutes().route(*this, type, RootResult{type, userId, result, reason, reasonType});
}

// Gives a charge menu to exactly one taker. The order is charge centre, privilege cards,
// first-purchase offer, fund, office packs, gift packs, then the quick charge if it was asked for,
// and last a newly opened charge centre. With the cards and the first-purchase offer both open,
// the cards get it.
void LobbyScene::parseChargeMenuInfo() {
    ChargeLayer* centre = findWindow<ChargeLayer>(LobbyTag::ChargeCentre);
    FirstChargeLayer* first = findWindow<FirstChargeLayer>(LobbyTag::FirstCharge);
    FundLayer* fund = findWindow<FundLayer>(LobbyTag::Fund);
    // The privilege cards and the office packs read the menu themselves, each where it stands in the
    // windows' order of precedence.
    TequanLayer* cards = centre ? nullptr : findWindow<TequanLayer>(LobbyTag::PrivilegeCards);
    // The office packs come after four other windows, so they are looked up only if none of those
    // is open. A non-null pointer therefore already means that it is their turn.
    OfficeGiftLayer* office =
        centre || cards || first || fund ? nullptr : findWindow<OfficeGiftLayer>(LobbyTag::OfficeGiftPacks);
    // Shared by both ways of reading the menu, and harmless when the activity list is not open or
    // no scene is running.
    auto closeActivities = [] {
        if (eng::Scene* scene = runningScene()) scene->removeChildByTag(LobbyTag::Activities);
    };
    // These two windows read the frame themselves. The branch has to return, because going on
    // would read the same menu a second time.
    if (cards || office) {
        if (cards) cards->parseChargeMenu();
        else office->parseChargeMenu();
        // The activity list goes only for a menu that was not dropped.
        if (!FrameRead::overrun()) closeActivities();
        return;
    }
    ChargeMenuReply reply;
    // An unreadable menu changes nothing: the activity list stays open and the stored quick-charge
    // wish stays set for the next menu.
    if (!ChargeMenuReader::readChargeMenu(reply)) return;
    closeActivities();
    // Each of these returns ends the function after handing over the reply, so a window further
    // down the order does not receive it too.
    if (centre) return centre->onChargeMenu(reply);
    if (first) return first->onChargeMenu(reply);
    if (fund) return fund->onChargeMenu(reply);
    if (GiftBagLayer* w = findWindow<GiftBagLayer>(LobbyTag::GiftPacks)) return w->onChargeMenu(reply);
    // A stored wish for the quick-charge window, false if it was never set. It counts only when
    // none of the windows above took the menu.
    if (defaults()->getBoolForKey("diamond_null_key", false)) {
        if (GameFastChargeLayer* quick = GameFastChargeLayer::create()) {
            // The window is placed before it gets the reply, so onChargeMenu runs on a window that
            // is already set up on screen. The charge centre below follows the same order.
            placeWindow(quick, LobbyTag::FastCharge, true);
            quick->onChargeMenu(reply);
        }
        // The wish is good for one menu. It is cleared even if the window could not be created;
        // left set, it would divert later menus to the quick charge, also after a restart, since
        // the defaults are stored.
        defaults()->setBoolForKey("diamond_null_key", false);
        return;
    }
    // Nobody was waiting for the menu, so it opens the charge centre itself.
    if (ChargeLayer* opened = ChargeLayer::create()) {
        placeWindow(opened, LobbyTag::ChargeCentre, true);
        opened->onChargeMenu(reply);
    }
}
