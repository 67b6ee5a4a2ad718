// The hundred-player scene's receiver: its routing table and the readers of the mode's messages.
#include <cstdio>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/FlashMsgLayer.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenInfos.h"
#include "Control/Data/ChatAMessageData.h"
#include "Control/Data/DNPerSonInfos.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgWanRenRequest.h"
#include "Control/Platform/PlantformChargeUtils.h"
#include "Control/Data/ShopKinds.h"
#include "View/BaiRen/BaiRenKinds.h"
#include "View/BaiRen/BaiRenAwardPool.h"
#include "View/BaiRen/BaiRenAwardPoolTipLayer.h"
#include "View/BaiRen/BaiRenBanker.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/BaiRen/BaiRenCardsLayer.h"
#include "View/BaiRen/BaiRenGameManager.h"
#include "View/BaiRen/BaiRenOther.h"
#include "View/BaiRen/BaiRenRead.h"
#include "View/BaiRen/BaiRenSelfer.h"
#include "View/BaiRen/BaiRenWinLine.h"
#include "View/BaiRen/ChatAMessageList.h"
#include "View/BaiRen/DNPerSonInfoLayer.h"
#include "View/BaiRen/NoSeatUserLayer.h"
#include "View/Shop/ChargeMenuReader.h"
#include "View/Shop/QuickChargeMenu.h"
#include "base/Console.h"
#include "base/UserDefault.h"
#include "Control/Net/MsgCodes.h"

namespace {

BaiRenGameManager* mode() { return BaiRenGameManager::getInstance(); }

// A table message while the table is missing, or the scene waits for the last round, stays unread.
template <void (BaiRenBasicScene::*Reader)()>
void held(BaiRenBasicScene& scene, int type) {
    // This test is what lets the readers listed with held<> use m_table without a null check. A
    // reader that touches the table and is listed with on<> instead has to test for itself. A
    // message stopped here is logged, and nothing in this function calls its reader later.
    if (!scene.tableReady()) {
        eng::log("BaiRenBasicScene: %s held back, the table is not ready", Msg::name(type));
        return;
    }
    (scene.*Reader)();
}

void rootChargeOrder(BaiRenBasicScene&, const RootResult& r) {
    PlantformChargeUtils::getInstance()->takeOrderResult(r.result, r.reason);
}

// An accepted entry builds the table and shows the state the reply carries.
void entered(BaiRenBasicScene& scene, const bairenread::EnterState& state) {
    // The table has to exist before the state can be shown on it. Clearing the wait flag opens the
    // table's messages; should createView() have failed, the null table still keeps tableReady()
    // false.
    mode()->setPlayType(kWanRenPlayType);
    scene.createView();
    mode()->setIsWaitLastGame(WanRenWait::None);
    if (BaiRenCardsLayer* table = scene.getCardsLayer()) table->showStartGameData(state);
}

// Takes the player out with a reason for the lobby. The state is unnamed because a refusal carries
// nothing to show.
void goldShort(BaiRenBasicScene& scene, const bairenread::EnterState&) {
    scene.leaveForLobby("进入万人场失败 金币不足。");
}

std::string enterResultName(int result) { return "entry result " + std::to_string(result); }

}  // namespace

const MsgRoutes<BaiRenBasicScene, const bairenread::EnterState&>& BaiRenBasicScene::enterResults() {
    // Built on the first call and shared by later ones. The wait for the last round has no row
    // here because parseEnterInMsg() deals with it before the lookup.
    static const MsgRoutes<BaiRenBasicScene, const bairenread::EnterState&> routes(
        "the hundred-player entry results", {{WanRenEnter::Entered, entered}, {WanRenEnter::GoldShort, goldShort}},
        enterResultName);
    return routes;
}

const MsgRoutes<BaiRenBasicScene, const RootResult&>& BaiRenBasicScene::rootRoutes() {
    static const MsgRoutes<BaiRenBasicScene, const RootResult&> routes("the hundred-player scene's root results",
                                                                       {{Msg::ChargeOrder, rootChargeOrder}});
    return routes;
}

const MsgRoutes<BaiRenBasicScene>& BaiRenBasicScene::msgRoutes() {
    using S = BaiRenBasicScene;
    // The wrapper chosen for a row decides when its reader may run: held<> needs a ready table,
    // on<> runs at any time. The entry reply must use on<>, since it is what creates the table.
    // Results, the unseated list, broadcasts, match notices and charging don't depend on the table
    // either. The cast picks the overload of parseEnterInMsg() without arguments, as the bare name
    // would be ambiguous.
    static const MsgRoutes<S> routes("the hundred-player scene",
                                     {
                                         {Msg::WanRenEnterResult, on<static_cast<void (S::*)()>(&S::parseEnterInMsg)>},
                                         {Msg::WanRenSettle, held<&S::parseCommSettleRes>},
                                         {Msg::WanRenSeat, held<&S::parseDownUpRes>},
                                         {Msg::WanRenAreaBets, held<&S::parseFresBetChipRes>},
                                         {Msg::WanRenRoundResult, held<&S::parseGameOver>},
                                         {Msg::WanRenBetStart, held<&S::parseStartBetShowRes>},
                                         {Msg::WanRenChatLine, held<&S::patseChatRes>},
                                         {Msg::WanRenBetResult, held<&S::parseBetRes>},
                                         {Msg::WanRenTrend, on<&S::parsePokerTrendRes>},
                                         {Msg::WanRenNoSeatList, on<&S::parseNoSeatUserRes>},
                                         {Msg::WanRenUserInfoResult, held<&S::parseMainUserInfoRes>},
                                         {Msg::WanRenJackpotInfo, held<&S::parseFirPrizeRes>},
                                         {Msg::Broadcasts, on<&S::parseFlashMsg>},
                                         {Msg::MatchBegin, on<&S::parseIMatchBeginNotify>},
                                         {Msg::ChargeResult, on<&S::parseChargeResultInfo>},
                                         {Msg::QuickChargeMenu, on<&S::parseFasterChargeMenuInfo>},
                                     });
    return routes;
}

void BaiRenBasicScene::onMsgRecv(int type) { msgRoutes().route(*this, type); }

void BaiRenBasicScene::onRootMsgRecv(int type, int userId, int result, std::string reason, int reasonType) {
    // The global root results are handled before; the scene acts on the charge order only.
    rootRoutes().tryRoute(*this, type, RootResult{type, userId, result, std::move(reason), reasonType});
}

// ---- the entry

void BaiRenBasicScene::parseEnterInMsg() {
    // Reads just the result and the mode, and drops replies meant for another mode. The enter
    // state is read one overload further on, and only when it is needed.
    int result = 0, kind = 0;
    if (!bairenread::enterHead(result, kind)) return;
    if (kind != WanRenMode::Hundred) return;
    // A refused entry inside the table changes nothing when the last round still runs.
    if (result == WanRenEnter::WaitLastGame) return;
    parseEnterInMsg(kind, result);
}

// Reads the state only for an accepted entry to this mode; if that fails, nothing changes. For
// other results the default state is passed along, and goldShort() ignores it.
void BaiRenBasicScene::parseEnterInMsg(int kind, int result) {
    bairenread::EnterState state;
    if (kind == WanRenMode::Hundred && result == WanRenEnter::Entered && !bairenread::enterState(state)) return;
    parseEnterInMsg(kind, result, state);
}

// The last step for both sources, the dispatched frame and the lobby. The mode is checked again
// because a caller may come straight here without passing the other overloads.
void BaiRenBasicScene::parseEnterInMsg(int kind, int result, const bairenread::EnterState& state) {
    if (kind != WanRenMode::Hundred) return;
    // The lobby's hook may hand on a wait for the last round: the table's messages stay unread.
    if (result == WanRenEnter::WaitLastGame) {
        // From here tableReady() is false, so the held messages are skipped until an accepted
        // entry clears the flag in entered().
        mode()->setIsWaitLastGame(WanRenWait::LastGame);
        return;
    }
    // A result that has no row sends the player back to the lobby with the text about an
    // unfinished round.
    if (!enterResults().tryRoute(*this, result, state)) leaveForLobby("您上局尚未结束，请稍后再进。");
}

// ---- the table's messages

void BaiRenBasicScene::parseCommSettleRes() { bairenread::settle(); }

// Handles both directions of a seat change. Sitting down touches the table only when the result is
// Done; a player who has already bet gets a notice instead, and other results pass silently. Any
// other action is treated as leaving the seat and goes to the table whatever its result.
void BaiRenBasicScene::parseDownUpRes() {
    bairenread::SeatChange change;
    if (!bairenread::seatChange(change)) return;
    BaiRenInfos* record = change.player.get();
    if (change.action == WanRenSeat::SitDownAction) {
        if (change.result == WanRenSeat::Done) m_table->seatDownUp(WanRenSeat::SitDownAction, record);
        else if (change.result == WanRenSeat::HasBet) ZQToast::makeText("大人，您已下注，无法换座，只有在未下注时才能换座！", 4);
        return;
    }
    // The id is saved before the record is blanked, because the check for the own user below still
    // needs it. The table receives the record with user id 0.
    const int userId = record->getUserId();
    record->setUserId(0);
    m_table->seatDownUp(change.action, record);
    // Only the player who was stood up for lack of gold sees this notice; for the others the seat
    // just changes.
    if (change.result == WanRenSeat::GoldShort && userId == mode()->getMyUserId()) {
        char text[200];
        std::snprintf(text, sizeof text, "大人，您的金币不足%s，已被系统下座！", BaiRenOther::sitNeedMoneyStr.c_str());
        ZQToast::makeText(text, 4);
    }
}

// Updates the area totals first and then sends the chips flying. Areas count from 1 in the message
// and from 0 on the table, so area 3 becomes index 2 in both loops. A message that can't be read
// changes neither.
void BaiRenBasicScene::parseFresBetChipRes() {
    bairenread::AreaBets bets;
    if (!bairenread::areaBets(bets)) return;
    for (const auto& [area, total] : bets.totals) m_table->updtateDirection(area - 1, total);
    for (const bairenread::Flight& f : bets.flights) m_table->startDistributeClips(f.seat, f.amount, f.area - 1);
}

// Leaves the whole round result to the table; m_table is set here because the route goes through
// held<>.
void BaiRenBasicScene::parseGameOver() { m_table->initGameOverData(); }

// The table is reset for the new round before the banner calls for bets.
void BaiRenBasicScene::parseStartBetShowRes() {
    if (!bairenread::betStart()) return;
    m_table->reStartGame();
    betAnimation();
}

// One line goes to two places: the table's ticker, if there is one, and a bubble at the sender's
// site. The bubble is shown even when the ticker is missing.
void BaiRenBasicScene::patseChatRes() {
    bairenread::ChatLine chat;
    if (!bairenread::chatLine(chat)) return;
    if (ChatAMessageList* ticker = m_table->getChatAMessageList()) ticker->addOneMessage(chat.line.get());
    showChatContent(chat.site, chat.line->getStrMessage(), chat.line->getUserId());
}

// A text from the server is shown for any play type, before the reply is matched to this mode.
void BaiRenBasicScene::parseBetRes() {
    bairenread::BetReply bet;
    if (!bairenread::betReply(bet)) return;
    if (!bet.message.empty()) ZQToast::makeText(bet.message, 4);
    // The reply answers the own bet and only the play type tells it apart: its user id may come
    // unfilled, and a check on it would leave every own bet unconfirmed.
    if (bet.playType != kWanRenPlayType) return;
    // The result is passed on with the area moved to the table's count from 0: area 1 becomes 0.
    m_table->onSelfBets(bet.result, bet.area - 1, bet.amount);
}

// The panel is created only after the lines have been read, and it joins the running scene before
// it is filled.
void BaiRenBasicScene::parsePokerTrendRes() {
    std::vector<WinLine> lines;
    if (!bairenread::trend(lines)) return;
    BaiRenWinLine* panel = BaiRenWinLine::create();
    if (!panel) return;
    m_winLine = panel;
    panel->setPosition(eng::Vec2::ZERO);
    addToRunning(panel, 1000);
    panel->showPokerTrend(lines);
}

void BaiRenBasicScene::parseNoSeatUserRes() {
    int result = 0;
    std::vector<NoSeatUser> users;
    if (!bairenread::noSeatList(result, users)) return;
    // A refused request opens no list; an accepted one does so even when it names no users.
    if (result != kWanRenAccepted) return;
    // Order 1001 puts the list above the panels that this scene adds at 1000.
    if (NoSeatUserLayer* list = NoSeatUserLayer::create(users)) {
        list->setPosition(eng::Vec2::ZERO);
        addToRunning(list, 1001);
    }
}

// Opens a player's card with the seat the table knows. The banker is checked first and gets seat
// 0; a player on a chair gets that chair's seat, and anybody else keeps the value that was read.
void BaiRenBasicScene::parseMainUserInfoRes() {
    eng::RefPtr<DNPerSonInfos> read;
    if (!bairenread::userInfo(read)) return;
    DNPerSonInfos* info = read.get();
    BaiRenBanker* banker = m_table->getBanker();
    if (banker && banker->getUserInfos() && banker->getUserInfos()->getUserId() == info->getUserId())
        info->setSeat(0);
    else if (BaiRenOther* chair = m_table->getUserSite(info->getUserId()))
        info->setSeat(chair->getUserInfos()->getSeat());
    if (DNPerSonInfoLayer* card = DNPerSonInfoLayer::create(info)) {
        card->setPosition(eng::Vec2::ZERO);
        addToRunning(card, 1000);
    }
}

// The tip needs the pool's award settings as well as the winner, so without a pool nothing is
// shown.
void BaiRenBasicScene::parseFirPrizeRes() {
    eng::RefPtr<BaiRenInfos> winner;
    if (!bairenread::jackpotWinner(winner)) return;
    BaiRenAwardPool* pool = m_table->getAwardPool();
    if (!pool) return;
    if (BaiRenAwardPoolTipLayer* tip = BaiRenAwardPoolTipLayer::create(pool->getOpenAwardConfig(), winner.get())) {
        tip->setPosition(eng::Vec2::ZERO);
        addToRunning(tip, 1000);
    }
}

// ---- messages of the whole program

void BaiRenBasicScene::parseFlashMsg() {
    // Every message joins the queue, whichever screens it names.
    FlashMsgLayer::readFlashMsgListLogged(nullptr);
}

// Needs no table, so the notice also appears while the scene waits for the last round.
void BaiRenBasicScene::parseIMatchBeginNotify() {
    std::string message;
    if (bairenread::matchBegin(message)) ZQToast::makeText(message, 5);
}

// Shows the result, tells the server about the charge and takes over the new balance. The dialog
// is optional: if it can't be made, the remaining steps still run.
void BaiRenBasicScene::parseChargeResultInfo() {
    ChargeResultData r;
    if (!ChargeMenuReader::readChargeResult(r, false)) return;
    UserData* user = UserData::getInstance();
    if (CommDialog* dialog = CommDialog::createOneBtn(zqText("sure", "ButtonTxt"), this, nullptr, false)) {
        m_chargeDialog = dialog;
        dialog->setName("chargeResultDialog");
        if (eng::Sprite* bg = dialog->getpBg()) {
            eng::Label* text = eng::Label::createWithTTF(r.notice, kFont, D(36), DS(890, 500));
            text->setName("chargeResultText");
            text->setTextColor(eng::Color4B(255, 225, 84, 255));
            text->setPosition(eng::Vec2(0.5f * bg->getContentSize().width, 0.6f * bg->getContentSize().height));
            bg->addChild(text, 100);
        }
        dialog->ShowFrame();
    }
    MsgWanRenRequest::WanRenLogicAction(mode()->getRoomId(), user->getUserID(), 0, WanRenAction::AfterCharge, "");
    // The balance belongs to the currency that was bought. Diamonds replace the diamond count,
    // while gold, also when paid for with diamonds, replaces the gold; another kind leaves both as
    // they are.
    if (r.purchaseKind == Currency::Diamonds) user->setGameDiamond(r.newBalance);
    else if (r.purchaseKind == Currency::Gold || r.purchaseKind == Currency::GoldForDiamonds) user->setGameGold(r.newBalance);
    user->setpModifyUserUi(true);
    // Comes after the balance is stored, so the table shows the new gold. The route doesn't check
    // the table for this message, hence the test here.
    if (tableReady() && m_table->getSelfer()) m_table->getSelfer()->updateClips(user->getGameGold());
}

// The items and the reply are kept in members, so showFasterChargeMenu() works from the last menu
// read and needs no arguments.
void BaiRenBasicScene::parseFasterChargeMenuInfo() {
    if (QuickChargeMenu::readTableMenu(m_FasterChargeMenus, m_fasterChargeReply)) showFasterChargeMenu();
}

void BaiRenBasicScene::showFasterChargeMenu() {
    // The dialog's own close button; the menu closes once the order is sent.
    QuickChargeMenu::Policy policy;
    // The three hooks capture this scene: touches on an item end in isItemClick(), and the info
    // line is stored here through its getter and setter. They must not be called after the scene
    // is gone.
    policy.frameTouch = [this](eng::Ref* s, eng::ui::Widget::TouchEventType t) { isItemClick(s, t); };
    policy.getInfoLine = [this] { return getpChargeInfoSuperTxt(); };
    policy.setInfoLine = [this](SuperRichText* line) { setpChargeInfoSuperTxt(line); };
    QuickChargeMenu::show(m_fasterChargeReply, policy);
}

// Channel and pay presses go straight to the shared menu code; the scene keeps no choice of its
// own.
void BaiRenBasicScene::typeCallBack(eng::Ref* sender) { QuickChargeMenu::pressChannel(sender); }

void BaiRenBasicScene::onPaySpritePro(eng::Ref* sender) { QuickChargeMenu::pressPay(sender); }
