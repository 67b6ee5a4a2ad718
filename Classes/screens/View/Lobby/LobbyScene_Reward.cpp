// The lobby's readers of the rewards: the new-items message read whole, then handled by its kind;
// the activity notice; the privilege cards and their reward.
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/RewardRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgRoutes.h"
#include "Control/Net/MsgCodes.h"
#include "View/Lobby/LobbyKinds.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Office/OfficeGiftLayer.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Rank/RankShareLayer.h"
#include "View/Reward/DailyTaskLayer.h"
#include "View/Reward/NewMagicLayer.h"
#include "View/Reward/RewardRead.h"
#include "View/Reward/SignInLayer.h"
#include "View/Reward/TequanLayer.h"
#include "BaseCore/UiBuild.h"
#include "base/Console.h"
#include "Control/Data/ShopKinds.h"

namespace {

// The pop-up lays the lists out by the message's kind.
void rewardPopup(LobbyScene&, NewItemsMsg& m) {
    // The sign-in window gives way to the pop-up. pNoSingle remembers that, and parseAcNotifyMsg
    // looks at it to ask for the sign-in information again when there is no notice to show.
    if (SignInLayer* sign = findWindow<SignInLayer>(LobbyTag::SignIn)) {
        UserData::getInstance()->setpNoSingle(true);
        sign->removeFromParentAndCleanup(true);
    }
    if (NewMagicLayer* popup = NewMagicLayer::create(m.first, m.kind, m.second, m.number2)) {
        popup->setPosition(eng::Vec2::ZERO);
        addToRunning(popup, 199, LobbyTag::RewardPopup);
    }
    // Raised whether or not the pop-up could be made; parseSignInInfo lowers it again once it has
    // taken a sign-in reply.
    UserData::getInstance()->setpNewFlag(true);
    // Both lists are credited outside the pop-up's test, so the player's holdings don't depend on
    // the window being shown.
    RewardRead::creditItems(m.first);
    RewardRead::creditItems(m.second);
}

void currencyToasts(LobbyScene&, NewItemsMsg& m) {
    for (const MagicDataStruct& item : m.first) {
        const char* key = item.MagicFID == RewardRules::kGoldFamily      ? "text_gold_tip"
                          : item.MagicFID == RewardRules::kDiamondFamily ? "text_diamond_tip"
                                                                         : nullptr;
        // An item of any other family is passed over entirely: it gets neither a toast nor a
        // credit here.
        if (!key) continue;
        // Each item is credited and announced on its own. Two gold entries of 100 and 50 credit
        // 150 in all but show two toasts, one for each amount.
        RewardRules::creditFamily(item.MagicFID, item.MagicCount);
        ZQToast::makeText(ZQXMLManager::getInstance()->formatZQString(key, "HallScene", item.MagicCount), 5.0f);
    }
    if (!m.first.empty()) UserData::getInstance()->setpModifyUserUi(true);
}

// An empty first list is told by the message's own text.
bool creditedOrToasted(NewItemsMsg& m) {
    // The test uses the count carried by the message. With a count of 0, text1 is shown for 0.8
    // seconds, nothing is credited, and false tells the caller to stop.
    if (m.count1 == 0) {
        ZQToast::makeText(m.text1, 0.8f);
        return false;
    }
    RewardRead::creditItems(m.first);
    return true;
}

void honourReward(LobbyScene&, NewItemsMsg& m) {
    // The credit is made inside this call, before any window is looked for, so the reward counts
    // even with the profile closed.
    if (!creditedOrToasted(m)) return;
    if (UserInfoLayer2* profile = findWindow<UserInfoLayer2>(LobbyTag::Profile)) profile->showAwardFrame(m.first);
    // The share card does not depend on the profile being open. text1, which serves as the toast
    // for an empty reward, is handed to the card here.
    if (RankShareLayer* card = RankShareLayer::create(0, ShareCardKind::Honour, m.text3, m.text1)) addToRunning(card, 1000);
}

void dailyTaskReward(LobbyScene&, NewItemsMsg& m) {
    if (!creditedOrToasted(m)) return;
    // Only the display depends on the daily task window; the items have been credited by the call
    // above either way.
    if (DailyTaskLayer* daily = findWindowByName<DailyTaskLayer>("DailyTaskLayer")) daily->showAwardFrame(m.first);
}

// Shows what a pack holds and credits nothing, unlike the reward handlers. With the gift window
// closed the message has no effect.
void officePackContents(LobbyScene&, NewItemsMsg& m) {
    if (OfficeGiftLayer* gifts = findWindow<OfficeGiftLayer>(LobbyTag::OfficeGiftPacks))
        gifts->showDetailDailog(m.first);
}

// Gives the table a readable name for a kind: 7 becomes "new-items kind 7".
std::string kindName(int kind) { return "new-items kind " + std::to_string(kind); }

}  // namespace

const MsgRoutes<LobbyScene, NewItemsMsg&>& LobbyScene::newItemKinds() {
    // Built once, on the first call, and shared from then on. Three kinds lead to rewardPopup,
    // which passes the kind on so that the pop-up can tell them apart. A new kind needs its own
    // entry here to be handled.
    static const MsgRoutes<LobbyScene, NewItemsMsg&> table("the lobby's new items",
                                                           {{NewItemKind::Received, rewardPopup},
                                                            {NewItemKind::CurrencyGains, currencyToasts},
                                                            {NewItemKind::DailyGiftOffice, rewardPopup},
                                                            {NewItemKind::DailyGiftVip, rewardPopup},
                                                            {NewItemKind::HonourReward, honourReward},
                                                            {NewItemKind::DailyTaskReward, dailyTaskReward},
                                                            {NewItemKind::OfficePack, officePackContents}},
                                                           kindName);
    return table;
}

void LobbyScene::parseNewMagicMsg() {
    NewItemsMsg m;
    // The message must be read in full before any handler runs, so a failed read credits nothing
    // and opens nothing.
    if (!RewardRead::newItems(m)) return;
    // Kinds of the card table and others the lobby does not show are read and dropped.
    newItemKinds().tryRoute(*this, m.kind, m);
}

void LobbyScene::parseAcNotifyMsg() {
    ActivityNoticeReply read;
    if (!RewardRead::activityNotice(read)) return;
    if (read.notice.MagicID == ActivityNoticeReply::kNoNotice) {
        // No notice: the sign-in pushed aside by a reward pop-up is asked for again.
        if (UserData::getInstance()->getpNoSingle()) RewardRead::sendSignInInfoRequest();
        return;
    }
    // The notice comes first and the address second, and the same pair is passed as both lists of
    // the pop-up. Unlike rewardPopup, this path credits nothing.
    const std::vector<MagicDataStruct> items{read.notice, read.address};
    if (NewMagicLayer* popup = NewMagicLayer::create(items, NewItemKind::ActivityNotice, items, 0)) {
        popup->setPosition(eng::Vec2::ZERO);
        addToRunning(popup, 199, LobbyTag::RewardPopup);
    }
}

void LobbyScene::parseRightCardInfo() {
    std::vector<RightCardRecord> read;
    if (!RewardRead::rightCards(read)) return;
    UserData* user = UserData::getInstance();
    // Cleared only after a successful read, so a dropped frame keeps the cards already stored. The
    // list is rebuilt whole, in the order of the reply, and never added to.
    user->teQuanCardVector.clear();
    for (const RightCardRecord& r : read) {
        TeQuanCardData* card = eng::createAutoreleased<TeQuanCardData>();
        card->setCardType(r.cardType);
        card->setStatus(r.status);
        card->setPrice(r.price);
        card->setExpireTime(r.expireTime);
        card->setTips(r.tips);
        card->setTips2(r.tips2);
        user->teQuanCardVector.pushBack(card);
    }
    // reflashData is given no data, so the stored cards have to be complete before it is called,
    // for an open window and a new one alike.
    if (TequanLayer* cards = findWindow<TequanLayer>(LobbyTag::PrivilegeCards)) return cards->reflashData();
    if (TequanLayer* cards = TequanLayer::create(0)) {
        placeWindow(cards, LobbyTag::PrivilegeCards, true);
        cards->reflashData();
    }
}

void LobbyScene::parseRightCardAward() {
    RightCardAwardReply read;
    if (!RewardRead::rightCardAward(read)) return;
    const int kind = read.kind, currency = read.currency, amount = read.amount;
    const std::string& text = read.text;
    CommDialog* dialog = CommDialog::createOneBtn("确 定", nullptr, nullptr, false);
    // Only the drawing depends on the dialog and its background. The credit further down is made
    // without them too.
    if (dialog && dialog->getpBg()) {
        using namespace UiBuild;
        eng::Sprite* bg = dialog->getpBg();
        const eng::Size bs = bg->getContentSize();
        const eng::Color3B yellow(255, 225, 84);
        // A kind other than week, month or forever leaves the title empty, while the rest of the
        // dialog is still built.
        eng::Label* title = label(kind == RightCardKind::Week ? "周 卡" : kind == RightCardKind::Month ? "月 卡" : kind == RightCardKind::Forever ? "永 久 卡" : "", 72,
                                  eng::Color3B(92, 48, 0));
        title->setPosition(bs.width * 0.5f, bs.height * 0.93f);
        bg->addChild(title, 1001);
        eng::Label* message = label(text, 48, yellow);
        message->setPosition(eng::Vec2(bs.width * 0.5f, D(522)));
        bg->addChild(message, 1001);
        // Any currency other than diamonds is treated as gold. The picture, the word after the
        // amount and the credited family all use this same test and must stay in step: 300
        // diamonds show the diamond picture and "300钻石", and credit 300 to the diamond family.
        eng::Sprite* coin = picture(currency == Currency::Diamonds ? "res/Images/character/item/1103.png" : "res/Images/character/item/1102.png");
        coin->setPosition(DP(627, 357));
        bg->addChild(coin, 1000);
        eng::Label* sum = label(std::to_string(amount) + (currency == Currency::Diamonds ? "钻石" : "金币"), 48, yellow);
        sum->setPosition(DP(625, 212));
        bg->addChild(sum, 1001);
    }
    // Diamonds are 64-bit here too.
    RewardRules::creditFamily(currency == Currency::Diamonds ? RewardRules::kDiamondFamily : RewardRules::kGoldFamily, amount);
    UserData::getInstance()->setpModifyUserUi(true);
    if (dialog) dialog->ShowFrame();
    // Comes last, after the credit and the dialog, and runs even when no dialog could be made.
    TequanLayer::replaceOpen();
}
