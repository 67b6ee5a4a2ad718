// The lobby's charge readers: the charge result and what it brings the open purchase windows, the
// quick-charge menu, and the purchase lists.
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgCommonRequest.h"
#include "View/Lobby/LobbyKinds.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Lobby/TopBarLayer.h"
#include "View/Office/OfficeGiftLayer.h"
#include "View/Reward/TequanLayer.h"
#include "View/Shop/ChargeLayer.h"
#include "View/Shop/ChargeListLayer.h"
#include "View/Shop/ChargeMenuReader.h"
#include "View/Shop/FirstChargeLayer.h"
#include "View/Shop/FundLayer.h"
#include "View/Shop/GameFastChargeLayer.h"
#include "View/Shop/GiftBagLayer.h"
#include "View/Shop/QuickChargeMenu.h"
#include "base/Console.h"
#include "2d/SpriteFrameCache.h"
#include "Control/Data/ShopKinds.h"

namespace {

// Does nothing when no scene is running. The true argument also cleans the window up, which stops
// its actions and scheduled callbacks.
void removeWindow(int tag) {
    if (eng::Scene* scene = runningScene()) scene->removeChildByTag(tag, true);
}

// The charge centre, when open, is asked for again on the tab of what was bought.
void reopenChargeCentre(int tab) {
    // With the centre closed nothing is requested, so a purchase made from another window does not
    // bring the centre up.
    if (!findWindow<ChargeLayer>(LobbyTag::ChargeCentre)) return;
    // The open window goes before the request is sent, so the old list can't be pressed while the
    // reply is on its way.
    removeWindow(LobbyTag::ChargeCentre);
    MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::Centre, tab);
}

// The balance is stored in every case, but the VIP grade and the charge centre change only when a
// grade can be read from vipInfo. Otherwise the stored grade stays and an open centre keeps its
// list.
void diamondsBought(LobbyScene&, const ChargeResultData& r) {
    UserData* user = UserData::getInstance();
    user->setGameDiamond(r.newBalance);
    int grade = 0;
    if (chargerules::vipGradeFromInfo(r.vipInfo, &grade)) {
        user->setVipGrade(grade);
        reopenChargeCentre(Currency::Diamonds);
    }
}

void goldBought(LobbyScene&, const ChargeResultData& r) {
    UserData::getInstance()->setGameGold(r.newBalance);
    reopenChargeCentre(Currency::Gold);
}

// Updates an open charge centre in place, unlike the other two handlers, which close it and ask
// for it again.
void goldForDiamonds(LobbyScene&, const ChargeResultData& r) {
    UserData* user = UserData::getInstance();
    user->setGameGold(r.newBalance);
    // The diamond balance is read into a number for the subtraction and written back as text: a
    // balance of 500 with 120 spent is stored as "380".
    const long long diamonds = StringTool::readBalance(user->getGameDiamond()) - r.diamondsSpent;
    user->setGameDiamond(StringTool::longLongToString(diamonds));
    if (ChargeLayer* centre = findWindow<ChargeLayer>(LobbyTag::ChargeCentre)) {
        const int itemId = StringTool::stringToint(r.itemId);
        ChargeItems cash = centre->getCashMenus();
        // Only entries with the bought item's id take the new menu data; the others keep theirs,
        // and the whole list then goes back to the centre.
        for (const auto& item : cash)
            if (item->getItemId() == itemId) item->setMenuData(r.newMenuData);
        centre->reflashListView(cash);
    }
}

// Gives the table a readable name for a kind, for example "purchase kind 3" for 3.
std::string purchaseKindName(int kind) { return "purchase kind " + std::to_string(kind); }

}  // namespace

// The table is a function-local static, built on the first call and shared by later ones. A new
// purchase kind needs a handler with this signature and a row here.
const MsgRoutes<LobbyScene, const ChargeResultData&>& LobbyScene::purchaseKinds() {
    static const MsgRoutes<LobbyScene, const ChargeResultData&> kRoutes("the lobby's purchase kinds",
                                                                        {
                                                                            {Currency::Diamonds, diamondsBought},
                                                                            {Currency::Gold, goldBought},
                                                                            {Currency::GoldForDiamonds, goldForDiamonds},
                                                                        },
                                                                        purchaseKindName);
    return kRoutes;
}

// A reply that can't be read changes nothing. After that the order matters: dialog, purchase
// handler, totals, then the windows. A dialog that can't be created is skipped without holding up
// the balances.
void LobbyScene::parseChargeResultInfo() {
    ChargeResultData r;
    if (!ChargeMenuReader::readChargeResult(r)) return;
    UserData* user = UserData::getInstance();
    if (CommDialog* dialog = CommDialog::createOneBtn(zqText("sure", "ButtonTxt"), this, nullptr, false)) {
        setMDialog(dialog);
        dialog->setName("chargeResultDialog");
        if (eng::Sprite* bg = dialog->getpBg()) {
            if (eng::Label* title = eng::Label::createWithTTF("温馨提示", kFont, D(72))) {
                title->setTextColor(eng::Color4B(92, 48, 0, 255));
                title->setPosition(DP(637, 656));
                bg->addChild(title, 100);
            }
            // The notice wraps inside a fixed 940 by 500 design box, left-aligned and centred
            // vertically, so texts of different lengths stay in the middle of the dialog.
            if (eng::Label* notice = eng::Label::createWithTTF(r.notice, kFont, D(48), DS(940, 500),
                                                               eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER)) {
                notice->setName("chargeResultText");
                notice->setTextColor(eng::Color4B(255, 225, 84, 255));
                notice->setPosition(eng::Vec2(bg->getContentSize().width * 0.5f, bg->getContentSize().height * 0.5f));
                bg->addChild(notice, 100);
            }
        }
        dialog->ShowFrame();
    }
    const bool success = r.result == ChargeResult::Succeeded;
    // purchaseKind picks the handler, while menuKind, tested next, separately tells whether this
    // was the first-purchase offer.
    purchaseKinds().tryRoute(*this, r.purchaseKind, r);
    if (r.menuKind == ChargeMenuKind::FirstPurchase && success) user->setFirstCharge(0);
    // The totals must come after the handler, because they replace the balances it stored: if
    // goldForDiamonds worked out 380 diamonds, diamondTotal still has the last word. The flag
    // below is raised once both balances are in place.
    user->setGameDiamond(r.diamondTotal);
    user->setGameGold(r.goldTotal);
    user->setpModifyUserUi(true);

    TequanLayer::replaceOpen();
    // The offer window closes whatever the result.
    if (findWindow<FirstChargeLayer>(LobbyTag::FirstCharge)) {
        removeWindow(LobbyTag::FirstCharge);
        // A failed purchase keeps the offer: its flag and the top bar's button stay.
        if (success && getpMainView() && getpMainView()->getpTopBar()) {
            if (ZQTouchSprite* button = getpMainView()->getpTopBar()->getpLiBaoBtn()) button->setVisible(false);
            user->setFirstCharge(0);
        }
    }
    // From here on only a successful purchase counts; after a failure the windows below stay open
    // as they are.
    if (!success) return;
    // The fund window stays open and is asked for again on its current tab, so the player keeps
    // their place.
    if (FundLayer* fund = findWindow<FundLayer>(LobbyTag::Fund))
        MsgCommonRequest::sendOwnRequestInfo(InfoCode::FundInfo, fund->getCurTab());
    // The office gift window also stays open while its list is requested again, whereas the gift
    // bag and fast charge windows are simply closed.
    if (findWindow<OfficeGiftLayer>(LobbyTag::OfficeGiftPacks)) MsgCommonRequest::sendOwnRequestInfo(InfoCode::OfficeGiftList);
    if (findWindow<GiftBagLayer>(LobbyTag::GiftPacks)) removeWindow(LobbyTag::GiftPacks);
    if (findWindow<GameFastChargeLayer>(LobbyTag::FastCharge)) removeWindow(LobbyTag::FastCharge);
}

// The reply is read into a local first and stored only when complete. An empty menu still replaces
// the stored one before the charge centre is requested.
void LobbyScene::parseFasterChargeMenuInfo() {
    QuickChargeReply reply;
    // A menu cut short is dropped: the items and the wait stay as they were.
    if (!ChargeMenuReader::readQuickChargeMenu(reply, true)) return;
    m_FasterChargeMenus = reply.items;
    m_fasterChargeReply = reply;
    if (reply.count == 0) {
        // Nothing quick to offer: the charge centre's diamonds instead.
        MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::Centre, ChargeMenu::Diamonds);
        return;
    }
    showFasterChargeMenu();
}

// Works from the stored reply, so it must run after parseFasterChargeMenuInfo has filled it.
void LobbyScene::showFasterChargeMenu() {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/Images/Lobby/charge.plist");
    QuickChargeMenu::Policy policy;
    // These callbacks capture a plain pointer to the scene, so they may be called only while the
    // scene is alive.
    policy.frameTouch = [this](eng::Ref* s, eng::ui::Widget::TouchEventType t) { isItemClick(s, t); };
    policy.getInfoLine = [this] { return getpChargeInfoSuperTxt(); };
    policy.setInfoLine = [this](SuperRichText* line) { setpChargeInfoSuperTxt(line); };
    QuickChargeMenu::show(m_fasterChargeReply, policy);
}

// The menu holds its items and selection; the scene's handlers hand the presses to the open one.
void LobbyScene::typeCallBack(eng::Ref* sender) { QuickChargeMenu::pressChannel(sender); }

void LobbyScene::onPaySpritePro(eng::Ref* sender) { QuickChargeMenu::pressPay(sender); }

// Opens the history window only after the rows have been read, at order 300, above the lobby
// windows at 200.
void LobbyScene::parseChargeAddListNew() {
    std::vector<chargeListDataNew> rows;
    if (!ChargeMenuReader::readChargeAddListNew(rows)) return;
    if (ChargeListLayer* history = ChargeListLayer::create(rows)) addToRunning(history, kInnerDialogZOrder);
}

void LobbyScene::parseChargeAddList() {
    std::vector<chargeListData> rows;
    ChargeMenuReader::readChargeAddList(rows);
}
