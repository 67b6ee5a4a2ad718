// The lobby's message hub: one table line per reply type, one per root-result type.
#include <algorithm>
#include "BaseCore/CommDialog.h"
#include "BaseCore/RichMarkupLayer.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "Control/Data/FlashMsg.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Platform/PlantformChargeUtils.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Office/OfficeGiftLayer.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Reward/ActivityLayer.h"
#include "View/Reward/TequanLayer.h"
#include "View/Shop/ChargeLayer.h"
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

namespace {

eng::UserDefault* defaults() { return eng::UserDefault::getInstance(); }
std::string text(const char* key, const char* section) {
    return ZQXMLManager::getInstance()->getZQStringFromXML(key, section);
}

// Reactions to root results.
struct RootResult {
    int type;
    int userId;
    int result;
    std::string reason;
    int reasonType;
};

void toastOnFrame(const std::string& reason) {
    ZQToast::makeTextWithSpriteFrameName(reason, "CommonToastBg.png", 0, 4.8f);
}

void rootGeneric(LobbyScene*, const RootResult& r) {
    switch (r.reasonType) {
        case 0:
            ZQToast::makeText(r.reason, "res/Images/Common/toastbg.png", 0, 4.8f);
            break;
        case 2:
            toastOnFrame(r.reason);
            break;
        case -4:
            if (r.result == 0) toastOnFrame(r.reason);
            break;
        case 3:
            if (r.result == 0) {
                if (UserInfoLayer2* profile = findWindow<UserInfoLayer2>(LobbyTag::Profile)) {
                    profile->stopMaTime();
                    profile->removeChildByTag(1006);
                    if (eng::Node* bind = profile->getmBindUser()) bind->setVisible(false);
                    if (eng::Node* out = profile->getmLoginOut())
                        out->setPosition(VisibleRect::getVec2ByDesign(1276, 67));
                }
                UserData::getInstance()->setBindTelephone(1);
                defaults()->setBoolForKey("show_fbBtn_key", false);
                ZQToast::makeText(r.reason, 4);
            } else if (r.result == 1) {
                if (CommDialog* d = CommDialog::creatOneBtnOneMessage(text("sure", "ButtonTxt"), r.reason))
                    addToRunning(d, 13345);
            }
            break;
        case -5:
            if (r.result == 1) {
                toastOnFrame(r.reason);
                if (UserInfoLayer2* profile = findWindow<UserInfoLayer2>(LobbyTag::Profile)) profile->stopMaTime();
            }
            break;
        default:
            break;
    }
}

void askGuildMembers() {
    std::string& key1 = UserData::getInstance()->guildInfo.memberStamps[1];
    MsgCommonRequest::sendGuildCommand(7, 1, 10, 0, key1);
}

void rootNickname(LobbyScene* lobby, const RootResult& r) {
    if (r.result == 0) {
        if (UserInfoLayer2* profile = findWindow<UserInfoLayer2>(LobbyTag::Profile)) {
            std::string name = profile->getmNewName();
            UserData::getInstance()->setNickname(name);
            std::string shown = ZQXMLManager::getInstance()->formatZQString("u_info_nickname", "UserInfoLayer", name);
            for (eng::Label* l : {profile->getNameLabel(), profile->getNameLabel2(), profile->getNameLabel3()})
                if (l) l->setString(shown);
        }
        if (lobby->getpMainView()) lobby->getpMainView()->updateRoomList();
        if (findWindow<GuildLayer>(LobbyTag::Guild)) askGuildMembers();
    }
    ZQToast::makeText(r.reason, 0.8f);
}

void rootHeadSave(LobbyScene* lobby, const RootResult& r) {
    lobby->parseHeadSaveReq(r.type, r.userId, r.result, r.reason, r.reasonType);
}

void rootBigHorn(LobbyScene*, const RootResult& r) {
    if (r.result != 0) {
        ZQToast::makeText(r.reason, 4);
        return;
    }
    UserData* user = UserData::getInstance();
    long long price = user->getMoneyNum();
    if (user->getMoneyType() == 1)
        user->setGameDiamond(
            StringTool::longLongToString(StringTool::stringToLongLong(user->getGameDiamond()) - price));
    else if (user->getMoneyType() == 2)
        user->setGameGold(StringTool::longLongToString(StringTool::stringToLongLong(user->getGameGold()) - price));
    user->setpModifyUserUi(true);
    FlashMsg* message = new FlashMsg();
    message->setMsgID(1);
    message->setType(3);
    message->setLanguage(0);
    message->setShowPos("1,2");
    // The nickname and the typed text are data: escaped before they become markup.
    std::string content =
        "[font color='33fff8' size='36']" +
        RichMarkupLayer::escapeText(UserData::getOfficeGradeName(user->getLevel(), user->getOfficeLevel())) + " " +
        RichMarkupLayer::escapeText(user->getNickname()) + "[/font][font color='ffffff'  size='36']大人说：" +
        RichMarkupLayer::escapeText(user->getBigHornCont()) + "[/font]";
    message->setContent(content);
    std::vector<FlashMsg*> queue = user->getFlashMsgList();
    queue.push_back(message);  // the queue keeps the reference of new
    user->setFlashMsgList(queue);
}

void rootFriend(LobbyScene*, const RootResult& r) {
    if (FriendLayer* friends = findWindow<FriendLayer>(LobbyTag::Friends))
        friends->onRootMsgRecv(r.type, r.userId, r.result, r.reason, r.reasonType);
}

void rootPrivateRoom(LobbyScene* lobby, const RootResult& r) {
    MainViewLayer* view = lobby->getpMainView();
    bool windowOpen = view && view->getChildByTag(MainViewLayer::kInviteFightTag);
    if (windowOpen) {
        view->onRootDataReceiver(r.type, r.userId, r.result, r.reason, r.reasonType);
        return;
    }
    // A refused quick start has no private-room window to tell: its reason is shown here.
    if (r.type == 0x060110 && r.result != 0) ZQToast::makeText(r.reason, 4);
}

void rootMatchQuit(LobbyScene* lobby, const RootResult& r) {
    if (r.result == 0 || r.reasonType != 9) return;
    std::vector<std::string> parts = StringTool::split(r.reason, "|");
    if (!parts.empty() && lobby->getpMainView())
        lobby->getpMainView()->onMatchCancellCallBack(StringTool::stringToint(parts[0]));
    std::string message = parts.size() >= 2 ? parts[1] : r.reason;
    if (CommDialog* d = CommDialog::creatOneBtnOneMessage(text("sure", "ButtonTxt"), message)) lobby->addChild(d, 1000);
}

void rootUseProp(LobbyScene*, const RootResult& r) {
    if (r.result != 0) {
        ZQToast::makeText(r.reason, 4);
        return;
    }
    if (PropShopLayer* shop = findWindow<PropShopLayer>(LobbyTag::PropShop)) shop->reflashUsedRecv();
}

void rootOrder(LobbyScene*, const RootResult& r) {
    // Only an accepted order starts a payment; a refusal shows why.
    if (r.result != 0) {
        ZQToast::makeText(r.reason, 4);
        return;
    }
    PlantformChargeUtils::getInstance()->afterOrder(r.reason);
}

struct RootRoute {
    int type;
    void (*react)(LobbyScene*, const RootResult&);
};

const RootRoute kRootRoutes[] = {
    {0x010101, rootGeneric},     {0x010104, rootNickname},    {0x01012E, rootHeadSave},    {0x010131, rootBigHorn},
    {0x010140, rootFriend},      {0x060110, rootPrivateRoom}, {0x060131, rootPrivateRoom}, {0x060132, rootPrivateRoom},
    {0x060133, rootPrivateRoom}, {0x06022C, rootMatchQuit},   {0x11030E, rootUseProp},     {0x640112, rootOrder},
};

}  // namespace

const LobbyScene::Route* LobbyScene::routes(size_t* count) {
    using L = LobbyScene;
    // Sorted by type for the binary search.
    static const Route kRoutes[] = {
        {0x010107, &L::routeMediaURL},
        {0x010127, &L::routeUserHonor},
        {0x010134, &L::routeUserBasic},
        {0x010136, &L::routeUserGameInfo},
        {0x010137, &L::routeNewMagic},
        {0x01013D, &L::parseRoomListChest},
        {0x01013E, &L::parseRoomListChest},
        {0x01013F, &L::parseBuddyList},
        {0x010142, &L::parseHeadShopReq},
        {0x010143, &L::parseBuddyList},
        {0x010144, &L::parseSignInInfo},
        {0x010145, &L::routeHotPoint},
        {0x010149, &L::routeTaskList},
        {0x01014A, &L::routeOfficeInfo},
        {0x01014D, &L::routeVipDesc},
        {0x01014F, &L::routeAcNotify},
        {0x010150, &L::routeUserGameInfoNew},
        {0x010151, &L::routeOfficePrivilege},
        {0x010152, &L::routeFund},
        {0x010153, &L::routeRightCardInfo},
        {0x010154, &L::routeRightCardAward},
        {0x010155, &L::routeDailyTask},
        {0x010156, &L::routeOfficePack},
        {0x010158, &L::routeBankBean},
        {0x010209, &L::routeFlash},
        {0x030102, &L::routeTopScore},
        {0x030103, &L::routeTopAward},
        {0x030104, &L::routeTopForRoom},
        {0x03011D, &L::routeGuildManage},
        {0x03011E, &L::routeGuildInfo},
        {0x030120, &L::routeGuildMembers},
        {0x030123, &L::routeGuildDaily},
        {0x030124, &L::routeGuildJoin},
        {0x030125, &L::routeGuildContrib},
        {0x040102, &L::parseNoticeList},
        {0x040103, &L::parseMail},
        {0x040104, &L::parseNoticeContent},
        {0x060124, &L::routeRoomList},
        {0x060131, &L::parseMainViewData},
        {0x060138, &L::routeRoomPlay},
        {0x060139, &L::parseMainViewData},
        {0x060229, &L::routeMatchList},
        {0x06022B, &L::parseMainViewData},
        {0x06022D, &L::routeMatchLastWin},
        {0x06022E, &L::routeMatchSignupNotify},
        {0x060234, &L::routeMatchSignup},
        {0x060235, &L::routeMatchBegin},
        {0x080102, &L::routeActivityList},
        {0x080103, &L::routeActivityDetail},
        {0x080104, &L::routeActivityResult},
        {0x080105, &L::routeActivityUpdate},
        {0x110302, &L::routeBuyMagic},
        {0x110309, &L::parseBackpackReq},
        {0x11030B, &L::parseBackpackReq},
        {0x11030D, &L::routeItemUse},
        {0x110310, &L::routePackInfo},
        {0x110903, &L::parseMainViewData},
        {0x110A02, &L::parseTurnplate},
        {0x110A03, &L::parseTurnplate},
        {0x110A04, &L::parseTurnplate},
        {0x110B02, &L::parseStoreMagicList},
        {0x110B06, &L::routeBatchSale},
        {0x110B07, &L::parseStoreMagicList},
        {0x2E0103, &L::routeEnterIn},
        {0x640103, &L::routeChargeResult},
        {0x640104, &L::routeChargeAdd},
        {0x640105, &L::routeChargeAddNew},
        {0x640110, &L::routeFasterCharge},
        {0x640115, &L::routeChargeMenu},
    };
    if (count) *count = sizeof(kRoutes) / sizeof(kRoutes[0]);
    return kRoutes;
}

void LobbyScene::onMsgRecv(int type) {
    size_t count = 0;
    const Route* table = routes(&count);
    const Route* end = table + count;
    const Route* at = std::lower_bound(table, end, type, [](const Route& r, int t) { return r.type < t; });
    if (at == end || at->type != type) {
        unrouted(type);
        return;
    }
    (this->*(at->read))(type);
}

void LobbyScene::unrouted(int type) { eng::log("unrouted message 0x%06X", static_cast<unsigned>(type)); }

void LobbyScene::onRootMsgRecv(int type, int userId, int result, std::string reason, int reasonType) {
    for (const RootRoute& route : kRootRoutes) {
        if (route.type != type) continue;
        route.react(this, RootResult{type, userId, result, reason, reasonType});
        return;
    }
}

void LobbyScene::parseChargeMenuInfo() {
    if (eng::Scene* scene = runningScene()) scene->removeChildByTag(LobbyTag::Activities);
    if (ChargeLayer* centre = findWindow<ChargeLayer>(LobbyTag::ChargeCentre)) {
        centre->parseChargeMenuInfo();
        return;
    }
    if (TequanLayer* w = findWindow<TequanLayer>(LobbyTag::PrivilegeCards)) return w->parseChargeMenu();
    if (FirstChargeLayer* w = findWindow<FirstChargeLayer>(LobbyTag::FirstCharge)) return w->parseChargeMenu();
    if (FundLayer* w = findWindow<FundLayer>(LobbyTag::Fund)) return w->parseChargeMenu();
    if (OfficeGiftLayer* w = findWindow<OfficeGiftLayer>(LobbyTag::OfficeGiftPacks)) return w->parseChargeMenu();
    if (GiftBagLayer* w = findWindow<GiftBagLayer>(LobbyTag::GiftPacks)) return w->parseChargeMenu();
    if (defaults()->getBoolForKey("diamond_null_key", false)) {
        if (GameFastChargeLayer* quick = GameFastChargeLayer::create()) {
            placeWindow(quick, LobbyTag::FastCharge, true);
            quick->parseChargeMenu();
        }
        defaults()->setBoolForKey("diamond_null_key", false);
        return;
    }
    if (ChargeLayer* centre = ChargeLayer::create()) {
        placeWindow(centre, LobbyTag::ChargeCentre, true);
        centre->parseChargeMenuInfo();
    }
}
