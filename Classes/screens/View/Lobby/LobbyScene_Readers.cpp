// The lobby's readers: each takes one reply from the hub and hands it to the window that reads
#include "BaseCore/UiBuild.h"
#include "Control/Data/ProfileRules.h"
// it, creating the window where the reply opens it.
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/FlashMsgLayer.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/ShopKinds.h"
#include "Control/Data/UserData.h"
#include "Control/Net/FrameRead.h"
#include "View/Social/GuildCommands.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Lobby/TopPropItemUseLayer.h"
#include "View/Mail/MailLayer.h"
#include "View/Mail/MailRead.h"
#include "View/Mail/NoticeLayer.h"
#include "View/Office/OfficeGiftLayer.h"
#include "View/Office/OfficeLayer.h"
#include "View/Office/OfficeLayerNew.h"
#include "View/Office/OfficeRead.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Rank/RankLayer.h"
#include "View/Rank/RankRead.h"
#include "View/Reward/ActivityLayer.h"
#include "View/Reward/BackpackLayer.h"
#include "View/Reward/DailyTaskLayer.h"
#include "View/Reward/NewMagicLayer.h"
#include "View/Reward/RewardRead.h"
#include "View/Reward/SignInLayer.h"
#include "View/Reward/TurnplateLayer.h"
#include "View/Room/RoomChestLayer.h"
#include "View/Room/RoomListLayer.h"
#include "View/Shop/BuyDialog.h"
#include "View/Shop/ChargeLayer.h"
#include "View/Shop/FirstChargeLayer.h"
#include "View/Shop/FundLayer.h"
#include "View/Shop/PropShopLayer.h"
#include "View/Shop/SaleDialog.h"
#include "View/Shop/ShopRead.h"
#include "View/Social/FriendLayer.h"
#include "View/Social/GuildLayer.h"
#include "View/Social/SocialRead.h"
#include "base/Console.h"
#include "platform/FileUtils.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

namespace {

// The prop shop, when the window under its tag is one and carries its name.
PropShopLayer* namedShop() {
    PropShopLayer* shop = findWindow<PropShopLayer>(LobbyTag::PropShop);
    // The null test comes first, so getName is called only on a shop that was found. Callers get
    // null both when no shop is open and when the shop under the tag carries another name, and
    // treat the two alike.
    return shop && shop->getName() == "PropShopLayer" ? shop : nullptr;
}

// Looks for the match list held as a child of the main view, not for a window found by its lobby
// tag. A missing main view, a missing child and a child of another class all give null, since
// dynamic_cast passes null through.
RoomListLayer* mainViewChooser(LobbyScene* lobby) {
    MainViewLayer* view = lobby->getpMainView();
    return view ? dynamic_cast<RoomListLayer*>(view->getChildByTag(MainViewLayer::kMatchListTag)) : nullptr;
}

// The backpack reads an item reply when it is open under its own name; true when it is open.
bool backpackReads(void (BackpackLayer::*read)()) {
    BackpackLayer* pack = findWindow<BackpackLayer>(LobbyTag::Backpack);
    if (!pack) return false;
    // With the backpack open under another name the read is skipped, yet the result is still true.
    // So true means that the backpack is open, not that the frame was read.
    if (pack->getName() == "BackpackLayer") (pack->*read)();
    return true;
}

}  // namespace

// Nothing is read here: the message table picks the reader by type, and that reader takes the
// frame. parseBackpackReq and parseRoomListChest work the same way.
void LobbyScene::parseStoreMagicList(int type) { msgRoutes().route(*this, type); }

void LobbyScene::readStoreList() {
    eng::Scene* scene = runningScene();
    // Without a running scene there is neither a shop to find nor a place for a new one, so the
    // reply is left before anything is read.
    if (!scene) return;
    StoreMagicList list;
    if (!ShopRead::storeList(list)) return;
    // The child is fetched by tag alone and cast afterwards, so that a window of another class
    // under the tag is noticed. In that case the list is logged and dropped, and no second window
    // is put under the same tag.
    if (eng::Node* child = scene->getChildByTag(LobbyTag::PropShop)) {
        if (PropShopLayer* shop = dynamic_cast<PropShopLayer*>(child))
            shop->onStoreList(list);
        else
            eng::log("LobbyScene: window %d is not the prop shop, store list dropped", LobbyTag::PropShop);
        return;
    }
    // Reached only when nothing stands under the shop's tag. The new shop gets the list already
    // read above, because the frame can't be read a second time.
    if (PropShopLayer* shop = PropShopLayer::create(StoreId::Props)) {
        placeWindow(shop, LobbyTag::PropShop, true);
        shop->onStoreList(list);
    }
}

void LobbyScene::readSellableList() {
    // The shop reads this frame itself. With no shop open under its name, the reply is left unread
    // and nothing opens.
    if (PropShopLayer* shop = namedShop()) shop->onCanSaleListReceiver();
}

void LobbyScene::parseBuyMagicResp() {
    // Read once, then handed to the shop's buy dialog and its scenes page, or else to the
    // profile's head shop (which acts only on a head purchase of its own).
    BuyMagicResp resp;
    if (!ShopRead::buyResult(resp)) return;
    // Records that the buy dialog took the result, which keeps the profile below from acting on
    // the same purchase.
    bool taken = false;
    if (PropShopLayer* shop = namedShop()) {
        if (BuyDialog* buy = dynamic_cast<BuyDialog*>(shop->getChildByTag(PropShopLayer::kBuyDialogTag))) {
            buy->onDataReceiver(resp);
            taken = true;
        }
        // Runs with or without an open buy dialog and leaves taken as it is. With the shop open
        // but no dialog in it, an open profile is therefore offered the result too.
        shop->reflashChangRecv(resp);
    }
    if (!taken)
        if (UserInfoLayer2* profile = findWindow<UserInfoLayer2>(LobbyTag::Profile)) profile->onBuySuccessRev(resp);
}

void LobbyScene::parseBatchSaleRep() {
    // The reply matters only to a sale dialog that is a direct child of the named shop. If either
    // is absent, nothing happens.
    if (PropShopLayer* shop = namedShop())
        if (SaleDialog* sale = dynamic_cast<SaleDialog*>(shop->getChildByTag(PropShopLayer::kSaleDialogTag)))
            sale->onBatchSaleReq();
}

// Gives both friend readers one window: the open one if there is one, else a new one placed under
// the Friends tag. It returns null when creation fails, so callers test the result before they
// show anything.
FriendLayer* LobbyScene::friendsWindow() {
    if (FriendLayer* open = findWindow<FriendLayer>(LobbyTag::Friends)) return open;
    FriendLayer* friends = FriendLayer::createWithOpenType(FriendLayer::kOpenInLobby);
    if (friends) placeWindow(friends, LobbyTag::Friends, false);
    return friends;
}

// Each reply is read before the window opens, so that a dropped reply opens nothing.
void LobbyScene::parseBuddyList(int type) {
    // Applications are read by a different reader from the friend page, so this type must branch
    // off before friendPage touches the frame.
    if (type == Msg::FriendApplications) return parseBuddyApplications(type);
    SocialRead::FriendPage page;
    if (!SocialRead::friendPage(page)) return;
    if (FriendLayer* friends = friendsWindow()) friends->showPlayers(page);
}

void LobbyScene::parseBuddyApplications(int) {
    SocialRead::FriendApplications applications;
    if (!SocialRead::friendApplications(applications)) return;
    if (FriendLayer* friends = friendsWindow()) friends->showApplications(applications);
}

void LobbyScene::parseOfficePrivilegeDesc() {
    if (OfficeLayerNew* office = findWindow<OfficeLayerNew>(LobbyTag::Office)) office->parseOfficePrivilegeDesc();
}

void LobbyScene::parseBackpackReq(int type) { msgRoutes().route(*this, type); }

// The result is ignored on purpose of having one reader only: with the backpack closed, no other
// window is offered this reply.
void LobbyScene::readItemDone() { backpackReads(&BackpackLayer::onDoneResponce); }

void LobbyScene::readItemUsed() {
    // The office window gets its turn only when no backpack is open. An open backpack ends the
    // matter here, even one under another name that did not read, so at most one window reads the
    // frame.
    if (backpackReads(&BackpackLayer::onUseDoneRespone)) return;
    if (OfficeLayerNew* office = findWindow<OfficeLayerNew>(LobbyTag::Office)) office->onUseDoneRespone();
}

void LobbyScene::parseItemUseReq() {
    // The item-use layer hangs off the main view, and either may be absent, so both are tested
    // from the outside in before the call.
    if (m_pMainView && m_pMainView->getpPropItemUseLayer()) m_pMainView->getpPropItemUseLayer()->onDataRec();
}

void LobbyScene::parseHeadShopReq(int) {
    if (UserInfoLayer2* profile = findWindow<UserInfoLayer2>(LobbyTag::Profile)) profile->onListDataRev();
}

void LobbyScene::parseUserHonorList() {
    if (UserInfoLayer2* profile = findWindow<UserInfoLayer2>(LobbyTag::Profile)) profile->parseUserHonorList();
}

void LobbyScene::parseUserBaicInfo() {
    if (UserInfoLayer2* profile = findWindow<UserInfoLayer2>(LobbyTag::Profile)) profile->parseGameUserBasicInfo();
}

void LobbyScene::parseSignInInfo(int type) {
    // While a reward pop-up is up, sign-in information is dropped unread. rewardPopup has closed
    // the sign-in window by then, and opening it again here would put it up alongside the pop-up.
    if (findWindow<NewMagicLayer>(LobbyTag::RewardPopup)) return;
    // An open sign-in window takes the new information; a second one is never stacked on it.
    if (SignInLayer* sign = findWindow<SignInLayer>(LobbyTag::SignIn)) {
        sign->onDataReceiver(type);
        // The window has read the frame itself, so the overrun state is asked afterwards. If the
        // read ran past the frame, the flag that rewardPopup sets to true is left as it was.
        if (!FrameRead::overrun()) UserData::getInstance()->setpNewFlag(false);
        return;
    }
    // Read before the window is made: a dropped frame opens nothing.
    SignInReply reply;
    if (!RewardRead::signInInfo(reply)) return;
    if (SignInLayer* sign = SignInLayer::create()) {
        placeWindow(sign, LobbyTag::SignIn, true);
        sign->showSignIn(reply);
    }
    // Reached only after a successful read; a dropped frame has already returned and left the flag
    // unchanged.
    UserData::getInstance()->setpNewFlag(false);
}

void LobbyScene::parseMail(int type) {
    MailLayer* mail = findWindow<MailLayer>(LobbyTag::Mail);
    // Two kinds of reply arrive here: the content of one notice, which needs the open mail window,
    // and a page of the mail list, which may open that window.
    if (type == Msg::NoticeContent) {
        // A detail with the mail window closed is dropped.
        if (mail) mail->createMailDetailFrame();
        return;
    }
    // An open window reads the page from the frame itself, so this must return before readMailPage
    // below would read the same bytes again.
    if (mail) return mail->parseMailListData();
    // Read before the window is made: a dropped frame opens nothing.
    std::vector<MailListCell> page;
    if (!MailRead::readMailPage(page)) return;
    // mail is null at this point and is reused for the new window. The extra parentheses mark the
    // assignment inside the condition as intended.
    if ((mail = MailLayer::create())) {
        placeWindow(mail, LobbyTag::Mail, true);
        mail->showMailPage(page);
    }
}

void LobbyScene::parseNoticeList(int) {
    eng::Scene* scene = runningScene();
    // Anything already under the Notices tag, whatever its class, stops the reply before it is
    // read. An open notice window is therefore not refreshed from here.
    if (!scene || scene->getChildByTag(LobbyTag::Notices)) return;
    // Read before the window is made: a dropped frame opens nothing.
    std::vector<MailRead::Notice> read;
    if (!MailRead::readNoticeList(read)) return;
    if (NoticeLayer* notices = NoticeLayer::create()) {
        placeWindow(notices, LobbyTag::Notices, false);
        notices->showNotices(read);
    }
}

void LobbyScene::parseNoticeContent(int type) {
    // The notice window and the mail window share this type. With both open the notice window
    // alone reads it: a second read of one frame would take bytes past its end.
    eng::Scene* scene = runningScene();
    // A null scene gives a null child, and the cast below turns both that and a window of another
    // class into null. All these cases go on to parseMail, which picks its branch by the same
    // type.
    eng::Node* child = scene ? scene->getChildByTag(LobbyTag::Notices) : nullptr;
    if (NoticeLayer* notices = dynamic_cast<NoticeLayer*>(child)) {
        notices->onDataReceiver(type);
        return;
    }
    parseMail(type);
}

void LobbyScene::parseTopScore() {
    // The first board found reads the page, in the order leaderboard, room list window, match list
    // inside the main view. Each branch returns, so one frame is never read by two boards. Only
    // when all three are absent does the page open a new leaderboard.
    if (RankLayer* ranks = findWindow<RankLayer>(LobbyTag::Leaderboards)) return ranks->parseRankListData();
    if (RoomListLayer* chooser = findWindow<RoomListLayer>(LobbyTag::RoomList)) return chooser->parseRankListData();
    if (RoomListLayer* chooser = mainViewChooser(this)) return chooser->parseRankListData();
    // Read before the window opens, so that a dropped page opens nothing.
    BoardPage page;
    if (!RankRead::readBoardPage(page)) return;
    if (RankLayer* ranks = RankLayer::create()) {
        placeWindow(ranks, LobbyTag::Leaderboards, false);
        ranks->showRankList(page);
    }
}

void LobbyScene::parseTopAwardInfo() {
    // The same order as in parseTopScore, but without the main view's list, and with neither
    // window open the reply is dropped instead of opening one.
    if (RankLayer* ranks = findWindow<RankLayer>(LobbyTag::Leaderboards)) return ranks->parseTopAwardInfo();
    if (RoomListLayer* chooser = findWindow<RoomListLayer>(LobbyTag::RoomList)) chooser->parseTopAwardInfo();
}

void LobbyScene::parseTopForRoom() {
    if (RoomListLayer* chooser = findWindow<RoomListLayer>(LobbyTag::RoomList)) chooser->parseTopForRoom();
}

void LobbyScene::parseFundInfo() {
    FundListInfo reply;
    // The reply is read before the window is looked up, so an open window and a new one take the
    // same path, and a failed read leaves the screen as it was.
    if (!ShopRead::fundList(reply)) return;
    FundLayer* fund = findWindow<FundLayer>(LobbyTag::Fund);
    if (!fund) {
        fund = FundLayer::create();
        if (!fund) return;
        placeWindow(fund, LobbyTag::Fund, false);
    }
    // The reply is moved into the call and must not be used after this line.
    fund->onFundList(std::move(reply));
}

void LobbyScene::parseOfficePackList() {
    std::vector<OfficePackListCell> packs;
    if (!OfficeRead::giftList(packs)) return;
    OfficeGiftLayer* gifts = findWindow<OfficeGiftLayer>(LobbyTag::OfficeGiftPacks);
    if (!gifts) {
        eng::log("----------------->> curPopFame is Null");
        gifts = OfficeGiftLayer::create();
        if (!gifts) return;
        // A new window is placed first and filled below; an open one skips this block and only
        // gets the fresh list.
        placeWindow(gifts, LobbyTag::OfficeGiftPacks, false);
    }
    gifts->showGiftList(packs);
}

void LobbyScene::parseRoomListChest(int type) { msgRoutes().route(*this, type); }

void LobbyScene::parseHotPoint() {
    if (m_pMainView && m_pMainView->getpBottomBar()) m_pMainView->getpBottomBar()->parseNewMessageNotify();
}

void LobbyScene::parseActivityList() {
    // An open window reads the list from the frame itself. The code below reads it on behalf of a
    // window that does not exist yet, so exactly one of the two reads happens.
    if (ActivityLayer* activities = findWindow<ActivityLayer>(LobbyTag::Activities))
        return activities->parseActivityList();
    // Read before the window is made: a dropped frame opens nothing.
    std::vector<std::unique_ptr<ActivityData>> read;
    if (!RewardRead::activityList(read)) return;
    if (ActivityLayer* activities = ActivityLayer::create()) {
        placeWindow(activities, LobbyTag::Activities, true);
        // The entries are held by unique_ptr, so the list can't be copied and has to be moved. If
        // the window can't be created, the vector frees them on return.
        activities->showActivityList(std::move(read));
    }
}

void LobbyScene::parseActivityDetail() {
    if (ActivityLayer* activities = findWindow<ActivityLayer>(LobbyTag::Activities)) activities->parseActivityDetail();
}

void LobbyScene::parseActivityResult() {
    if (ActivityLayer* activities = findWindow<ActivityLayer>(LobbyTag::Activities)) activities->parseActivityResult();
}

void LobbyScene::parseActivityUpdate() {}

void LobbyScene::parseVIPPrivilegeDesc() {
    std::vector<OfficeRead::VipInfoListCell> entries;
    if (!OfficeRead::vipDesc(entries)) return;
    OfficeLayer* office = findWindow<OfficeLayer>(LobbyTag::Office);
    if (!office) {
        // A new office window starts from officeTasks, the list the lobby keeps from the last
        // accepted task list reply, since this reply brings only the descriptions.
        office = OfficeLayer::createWithData(officeTasks);
        if (!office) return;
        placeWindow(office, LobbyTag::Office, true);
    }
    office->showVipDesc(std::move(entries));
}

void LobbyScene::parseDailyTaskList() {
    // This window is found by its name instead of a lobby tag, so a change to the name would
    // silently cut off the reply.
    if (DailyTaskLayer* daily = findWindowByName<DailyTaskLayer>("DailyTaskLayer")) daily->parseDailyTaskList();
}

void LobbyScene::parseBankBeanList() {
    if (ChargeLayer* centre = findWindow<ChargeLayer>(LobbyTag::ChargeCentre)) centre->parseBankBeanList();
}

void LobbyScene::parseMainViewData(int type) {
    if (m_pMainView) m_pMainView->onDataReceiver(type);
}

void LobbyScene::parseFlashMsg() { FlashMsgLayer::readFlashMsgList("1"); }

void LobbyScene::parseHeadSaveReq(int, int, int result, std::string reason, int) {
    if (UserInfoLayer2* profile = findWindow<UserInfoLayer2>(LobbyTag::Profile)) profile->onSaveRev(result, reason);
    // The first member page is asked for whenever the guild window is open. The result is not
    // tested here; only the profile above is told of it.
    if (findWindow<GuildLayer>(LobbyTag::Guild)) GuildCommands::firstMemberPage();
}

void LobbyScene::parsePackInfoMsg() {
    ShopRead::GiftPack pack;
    if (!ShopRead::giftPack(pack)) return;
    CommDialog* dialog = CommDialog::createOneBtn(ZQXMLManager::getInstance()->getZQStringFromXML("sure", "ButtonTxt"),
                                                  nullptr, nullptr, false);
    if (!dialog) return;
    eng::Sprite* bg = dialog->getpBg();
    // Without a background the size falls back to zero, so the positions below can still be
    // computed. The title and the list are then not attached to the dialog.
    eng::Size bs = bg ? bg->getContentSize() : eng::Size(0, 0);
    if (bg) {
        if (eng::Label* title = eng::Label::createWithTTF("礼包详情", kFont, VisibleRect::getSinglePointByDesign(72))) {
            title->setTextColor(eng::Color4B(92, 48, 0, 255));
            title->setPosition(eng::Vec2(bs.width * 0.5f, bs.height * 0.93f));
            bg->addChild(title, 100);
        }
    }
    eng::ui::ListView* list = eng::ui::ListView::create();
    list->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    list->setBackGroundImageScale9Enabled(true);
    list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    list->setItemsMargin(VisibleRect::getSinglePointByDesign(5));
    list->setContentSize(VisibleRect::getSizeByDesign(953, 306));
    // The anchor is the middle of the list, so this point is its centre: halfway across the
    // background and 400 design units up. It stays centred when the width changes below.
    list->setPosition(eng::Vec2(bs.width * 0.5f, VisibleRect::getSinglePointByDesign(400)));
    if (bg) bg->addChild(list, 100);

    // Replaces the first width with one picked from the count the message announced, not from the
    // number of items read; the height stays 306. The widths fit the cells: two take 2 x 284 + 5 =
    // 573 design units, within 588, while four take 4 x 284 + 3 x 5 = 1151, more than 953, and
    // have to be scrolled.
    list->setContentSize(VisibleRect::getSizeByDesign(UiBuild::widthByCount(pack.announced, 832, 953, 588), 306));
    for (const ShopRead::PackItem& item : pack.items) {
        const std::string& picture = item.picture;
        eng::ui::Layout* cell = eng::ui::Layout::create();
        cell->setTouchEnabled(true);
        cell->setContentSize(VisibleRect::getSizeByDesign(284, 296));
        eng::Size cs = cell->getContentSize();
        // A picture that can't be loaded gives null; the cell then keeps its place in the row and
        // shows just the name and count.
        if (eng::Sprite* icon = eng::Sprite::create(ProfileRules::itemPicture(picture))) {
            icon->setScale(0.82f);
            icon->setPosition(eng::Vec2(cs.width * 0.5f, cs.height * 0.55f));
            cell->addChild(icon, 1);
        }
        // The count is always written out, so a single item reads as its name followed by " x1".
        if (eng::Label* l = eng::Label::createWithSystemFont(item.name + " x" + std::to_string(item.count), "",
                                                             VisibleRect::getSinglePointByDesign(46))) {
            l->setTextColor(eng::Color4B(255, 225, 84, 255));
            l->setPosition(VisibleRect::getVec2ByDesign(133, 24));
            cell->addChild(l, 1);
        }
        list->pushBackCustomItem(cell);
    }
    // Shown last, once the title and all the cells are in place.
    dialog->ShowFrame();
}
