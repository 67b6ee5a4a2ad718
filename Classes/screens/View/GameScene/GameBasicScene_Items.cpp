// Items at the table: an item thrown at a player, and the details of an item picture.
#include <string>
#include "Control/Net/MsgCodes.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQToast.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/GameScene/Effects/EffectCommLayer.h"
#include "Control/Net/FrameRead.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "base/Console.h"
#include "base/UserDefault.h"
#include "ui/Widget.h"

namespace {

// Applies the server's answer to an item used at the table, and asks for the details of an item
// picture the player touches. The answer is read in full first, then its two user ids are turned
// into seats, and a refused use ends with the server's text in a toast. A successful use lowers
// the own backpack count if the own player was the user, then starts the flight effect and the
// target's reaction. The target seat is kept in m_recoverSeat beyond the call, and recoverStand is
// scheduled for later.
constexpr int kRose = 10011110, kLightning = 10011112, kThumbsUp = 10011121;

// Own seat 0, right opponent 1, left opponent 2.
Player* seatAt(int seat) {
    GamePlayerLayer* seats = GameLogicManager::getInstance()->getpUIGamePlayerLayer();
    if (!seats) return nullptr;
    if (seat == 0) return seats;
    // The casts give both branches the common Player type that the conditional needs.
    return seat == 1 ? static_cast<Player*>(seats->getnpcRight()) : static_cast<Player*>(seats->getnpcLeft());
}

}  // namespace

// The fields have to be read in wire order, because each read starts where the last one ended. The
// int after the message text is read only to reach the item id behind it.
void GameBasicScene::parsePlayerMagicUseSuccess() {
    const int result = FrameRead::i8();
    const std::string message = FrameRead::text();
    FrameRead::i32();
    const int item = FrameRead::i32();
    const int from = FrameRead::i32();
    const int to = FrameRead::i32();
    // Only a rose carries this extra text at the end; reading it for another item would run past
    // the frame and make the check below refuse a good message.
    const std::string popularity = item == kRose ? FrameRead::text() : std::string();
    if (!FrameRead::whole("GameBasicScene::parsePlayerMagicUseSuccess", "item-use result")) return;

    GameLogicManager* lm = GameLogicManager::getInstance();
    const int own = UserData::getInstance()->getUserID();
    const PlayerSite fromSeat = from == lm->getRightUserId() ? kSiteRight : from == lm->getLeftUserId() ? kSiteLeft : kSiteSelf;
    PlayerSite toSeat = kSiteRight;
    if (to == lm->getRightUserId())
        m_recoverSeat = toSeat = kSiteRight;
    else if (to == lm->getLeftUserId())
        m_recoverSeat = toSeat = kSiteLeft;
    else if (to == own)
        m_recoverSeat = toSeat = kSiteSelf;

    if (result != ItemUseResult::Used) {
        if (result == ItemUseResult::TooFewDiamonds)
            eng::UserDefault::getInstance()->setBoolForKey("diamond_null_key", true);
        ZQToast::makeText(message, 5.0f);
        return;
    }
    const bool mine = from == own;
    if (mine && (item == TableItem::CounterDay || item == TableItem::Counter) && m_pPockerRecordLayer) m_pPockerRecordLayer->onRPUseSuccess();

    if (mine) {
        UserData* user = UserData::getInstance();
        // These three items cost the useCount of their rule, the others one piece. With useCount 3
        // and 5 in the backpack 2 remain; with only 2 there, or with no rule found, the count is
        // left alone.
        const bool byCost = item == TableItem::Perspective || item == TableItem::KeepWin || item == TableItem::SuperDouble;
        const MagicUseInfo* use = byCost ? user->getMagicUseInfoByFID(item) : nullptr;
        // Taken by reference, so that the new count lands in the stored backpack and not in a
        // copy.
        for (BackpackDataStruct& prop : user->magicVector) {
            if (prop.FID != item) continue;
            if (!byCost) {
                if (prop.MagicCount >= 1) prop.MagicCount -= 1;
            } else if (use && prop.MagicCount >= use->useCount) {
                prop.MagicCount -= use->useCount;
            }
        }
    }

    if (EffectCommLayer* flight = EffectCommLayer::create(item, fromSeat, toSeat, popularity)) {
        flight->setPosition(eng::Vec2::ZERO);
        addToRunning(flight, 1000);
    }
    // The reaction is left out only when the own player uses an item on the own seat, seat 0.
    if (!mine || toSeat != 0) {
        const char* reaction = item == kRose || item == kThumbsUp ? "yingle" : item == kLightning ? "zha" : "shule";
        if (Player* target = seatAt(toSeat))
            if (PlayerObj* figure = target->getpPlayerObj()) figure->play(reaction, true, -1, -1);
    }
    if (item != kLightning) scheduleOnce(&GameBasicScene::recoverStand, 3.0f);
    if (mine) {
        lm->setpCanDaoju(false);
        setDaojFalse();
    }
}

// The picture's tag goes out as the item whose details are wanted, so whoever builds such a
// picture has to set it.
void GameBasicScene::isItemClick(eng::Ref* sender, int type) {
    eng::Node* picture = dynamic_cast<eng::Node*>(sender);
    if (!picture) return;
    switch (eng::ui::Widget::TouchEventType(type)) {
        case eng::ui::Widget::TouchEventType::BEGAN:
            picture->setScale(0.98f);
            break;
        // ENDED means the finger was lifted on the picture and CANCELED that the touch was lost or
        // slid off. Both restore the size, but only the first sends the request.
        case eng::ui::Widget::TouchEventType::ENDED:
            picture->setScale(1.0f);
            MsgCommonRequest::sendOwnRequestInfo(InfoCode::ItemDetails, kGameId, picture->getTag());
            break;
        case eng::ui::Widget::TouchEventType::CANCELED:
            picture->setScale(1.0f);
            break;
        default:
            break;
    }
}
