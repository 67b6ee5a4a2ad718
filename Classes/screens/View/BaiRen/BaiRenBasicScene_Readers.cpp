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
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/PlantformChargeUtils.h"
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
#include "View/GameScene/TableFrame.h"
#include "View/Shop/ChargeMenuReader.h"
#include "View/Shop/QuickChargeMenu.h"
#include "base/Console.h"
#include "base/UserDefault.h"

namespace {
using tableframe::readText;

BaiRenGameManager* mode() { return BaiRenGameManager::getInstance(); }

// A table message while the table is missing, or the scene waits for the last round, stays unread.
template <void (BaiRenBasicScene::*Reader)()>
void held(BaiRenBasicScene& scene, int type) {
    if (!scene.tableReady()) {
        eng::log("BaiRenBasicScene: %s held back, the table is not ready", Msg::name(type));
        return;
    }
    (scene.*Reader)();
}

// The pay tool starts only on a successful order; a refusal shows why.
void rootChargeOrder(BaiRenBasicScene&, const RootResult& r) {
    if (r.result != 0) {
        ZQToast::makeText(r.reason, 4);
        return;
    }
    PlantformChargeUtils::getInstance()->afterOrder(r.reason);
}

}  // namespace

const MsgRoutes<BaiRenBasicScene, const RootResult&>& BaiRenBasicScene::rootRoutes() {
    static const MsgRoutes<BaiRenBasicScene, const RootResult&> routes("the hundred-player scene's root results",
                                                                       {{Msg::ChargeOrder, rootChargeOrder}});
    return routes;
}

const MsgRoutes<BaiRenBasicScene>& BaiRenBasicScene::msgRoutes() {
    using S = BaiRenBasicScene;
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
    SocketClient& s = recvFrame();
    const int result = s.ReadChar();
    const int kind = s.ReadChar();
    if (kind != 1) return;
    // A refused entry inside the table changes nothing when the last round still runs.
    if (result == 10) return;
    parseEnterInMsg(kind, result);
}

void BaiRenBasicScene::parseEnterInMsg(int kind, int result) {
    if (kind != 1) return;
    switch (result) {
        case 1:
            mode()->setPlayType(11);
            createView();
            mode()->setIsWaitLastGame(0);
            if (m_table) m_table->initStartGameData();
            break;
        case 9: leaveForLobby("进入万人场失败 金币不足。"); break;
        case 10: mode()->setIsWaitLastGame(2); break;
        default: leaveForLobby("您上局尚未结束，请稍后再进。"); break;
    }
}

// ---- the table's messages

void BaiRenBasicScene::parseCommSettleRes() {
    SocketClient& s = recvFrame();
    s.ReadInt();
    s.ReadChar();
    s.ReadInt();
    s.ReadInt();
    s.ReadChar();
    readText(s);
    readText(s);
}

void BaiRenBasicScene::parseDownUpRes() {
    SocketClient& s = recvFrame();
    const int result = s.ReadChar();
    s.ReadInt();
    const int action = s.ReadChar();
    BaiRenInfos* record = bairenread::readSeated(s);
    record->setmIconPic(readText(s));
    record->setVipLv(s.ReadShort());
    record->setVipStatus(s.ReadChar());
    if (s.IsFrameOverrun()) {
        eng::log("BaiRenBasicScene: a seat message shorter than its fields, dropped");
        return;
    }
    if (action == 1) {
        if (result == 1) m_table->seatDownUp(1, record);
        else if (result == 8) ZQToast::makeText("大人，您已下注，无法换座，只有在未下注时才能换座！", 4);
        return;
    }
    const int userId = record->getUserId();
    record->setUserId(0);
    m_table->seatDownUp(action, record);
    if (result == 9 && userId == mode()->getMyUserId()) {
        char text[200];
        std::snprintf(text, sizeof text, "大人，您的金币不足%s，已被系统下座！", BaiRenOther::sitNeedMoneyStr.c_str());
        ZQToast::makeText(text, 4);
    }
}

void BaiRenBasicScene::parseFresBetChipRes() {
    SocketClient& s = recvFrame();
    s.ReadInt();
    const int n = s.ReadChar();
    for (int i = 0; i < n && !s.IsFrameOverrun(); ++i) {
        const int area = s.ReadChar();
        const std::string total = readText(s);
        if (!s.IsFrameOverrun()) m_table->updtateDirection(area - 1, total);
    }
    const int m = s.ReadChar();
    for (int i = 0; i < m && !s.IsFrameOverrun(); ++i) {
        const int seat = s.ReadChar();
        const std::string amount = readText(s);
        const int area = s.ReadChar();
        if (!s.IsFrameOverrun()) m_table->startDistributeClips(seat, amount, area - 1);
    }
}

void BaiRenBasicScene::parseGameOver() { m_table->initGameOverData(); }

void BaiRenBasicScene::parseStartBetShowRes() {
    SocketClient& s = recvFrame();
    s.ReadInt();
    s.ReadChar();
    s.ReadChar();
    s.ReadInt();
    s.ReadChar();
    readText(s);
    const int n = s.ReadChar();
    for (int i = 0; i < n && !s.IsFrameOverrun(); ++i) {
        s.ReadInt();
        s.ReadShort();
    }
    s.ReadChar();
    m_table->reStartGame();
    betAnimation();
}

void BaiRenBasicScene::patseChatRes() {
    SocketClient& s = recvFrame();
    ChatAMessageData* line = ChatAMessageData::create();
    line->setUserId(s.ReadInt());
    line->setUserName(readText(s));
    line->setUserIcon(readText(s));
    const int site = s.ReadChar();
    line->setMessageType(s.ReadChar());
    line->setStrMessage(readText(s));
    s.ReadChar();
    if (ChatAMessageList* ticker = m_table->getChatAMessageList()) ticker->addOneMessage(line);
    showChatContent(site, line->getStrMessage(), line->getUserId());
}

void BaiRenBasicScene::parseBetRes() {
    SocketClient& s = recvFrame();
    const int result = s.ReadChar();
    s.ReadInt();
    const int playType = s.ReadChar();
    const int userId = s.ReadInt();
    const int area = s.ReadChar();
    const std::string amount = readText(s);
    const std::string message = readText(s);
    if (!message.empty()) ZQToast::makeText(message, 4);
    if (playType != 11) return;
    // Only the reply to the own bet moves the own gold and bets.
    if (userId != mode()->getMyUserId()) {
        eng::log("BaiRenBasicScene: a bet reply for user %d, not the own, changes nothing", userId);
        return;
    }
    m_table->onSelfBets(result, area - 1, amount);
}

void BaiRenBasicScene::parsePokerTrendRes() {
    BaiRenWinLine* panel = BaiRenWinLine::create();
    if (!panel) return;
    m_winLine = panel;
    panel->setPosition(eng::Vec2::ZERO);
    addToRunning(panel, 1000);
    panel->parsePokerTrendRes();
}

void BaiRenBasicScene::parseNoSeatUserRes() {
    SocketClient& s = recvFrame();
    const int result = s.ReadChar();
    s.ReadInt();
    const int n = s.ReadShort();
    std::vector<NoSeatUser> users;
    // Each record takes at least its id, four empty texts and its level byte.
    if (n > 0 && s.CheckCount(n, 4 + 2 * 3 + 1 + 2 + 1)) {
        for (int i = 0; i < n; ++i) {
            NoSeatUser user;
            user.userId = s.ReadInt();
            user.userName = readText(s);
            user.userIcon = readText(s);
            user.gold = readText(s);
            user.vipLv = s.ReadChar();
            user.headFrame = readText(s);
            users.push_back(user);
        }
        for (NoSeatUser& user : users) user.vipStatus = s.ReadChar();
    } else if (n > 0) {
        eng::log("BaiRenBasicScene: the no-seat list announces %d players, more than its frame holds", n);
        return;
    }
    if (s.IsFrameOverrun()) {
        eng::log("BaiRenBasicScene: the no-seat list is shorter than its fields, dropped");
        return;
    }
    if (result != 1) return;
    if (NoSeatUserLayer* list = NoSeatUserLayer::create(users)) {
        list->setPosition(eng::Vec2::ZERO);
        addToRunning(list, 1001);
    }
}

void BaiRenBasicScene::parseMainUserInfoRes() {
    SocketClient& s = recvFrame();
    DNPerSonInfos* info = DNPerSonInfos::create();
    info->setUserId(s.ReadInt());
    info->setUserName(readText(s));
    info->setUserIcon(readText(s));
    info->setGender(s.ReadChar());
    info->setUserClip(readText(s));
    info->setRegionStr(readText(s));
    info->setLevel(s.ReadShort());
    info->setOfficeLv(s.ReadChar());
    info->setmIconPic(readText(s));
    info->setVipLv(s.ReadShort());
    info->setVipStutas(s.ReadChar());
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

void BaiRenBasicScene::parseFirPrizeRes() {
    SocketClient& s = recvFrame();
    s.ReadInt();
    BaiRenInfos* winner = bairenread::readWinner(s);
    winner->setmIconPic(readText(s));
    winner->setVipLv(s.ReadShort());
    BaiRenAwardPool* pool = m_table->getAwardPool();
    if (!pool) return;
    if (BaiRenAwardPoolTipLayer* tip = BaiRenAwardPoolTipLayer::create(pool->getOpenAwardConfig(), winner)) {
        tip->setPosition(eng::Vec2::ZERO);
        addToRunning(tip, 1000);
    }
}

// ---- messages of the whole program

void BaiRenBasicScene::parseFlashMsg() {
    // Every message joins the queue, whichever screens it names.
    FlashMsgLayer::readFlashMsgListLogged(nullptr);
}

void BaiRenBasicScene::parseIMatchBeginNotify() {
    SocketClient& s = recvFrame();
    s.ReadChar();
    s.ReadInt();
    readText(s);
    s.ReadInt();
    const std::string message = readText(s);
    s.ReadInt();
    ZQToast::makeText(message, 5);
}

void BaiRenBasicScene::parseChargeResultInfo() {
    ChargeResultData r;
    if (!ChargeMenuReader::readChargeResult(recvFrame(), r, false)) return;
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
    MsgWanRenRequest::WanRenLogicAction(mode()->getRoomId(), user->getUserID(), 0, 10, "");
    if (r.purchaseKind == 1) user->setGameDiamond(r.newBalance);
    else if (r.purchaseKind == 2 || r.purchaseKind == 3) user->setGameGold(r.newBalance);
    user->setpModifyUserUi(true);
    if (tableReady() && m_table->getSelfer()) m_table->getSelfer()->updateClips(user->getGameGold());
}

void BaiRenBasicScene::parseFasterChargeMenuInfo() {
    QuickChargeReply reply;
    if (QuickChargeMenu::readTableMenu(m_FasterChargeMenus, reply)) showFasterChargeMenu(reply);
}

void BaiRenBasicScene::showFasterChargeMenu(const QuickChargeReply& reply) {
    // The dialog's own close button; the menu closes once the order is sent.
    QuickChargeMenu::Policy policy;
    policy.frameTouch = [this](eng::Ref* s, eng::ui::Widget::TouchEventType t) { isItemClick(s, t); };
    QuickChargeMenu::show(reply, policy);
}
