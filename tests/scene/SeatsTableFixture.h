/*
 * Puts up a full card table and gives a test direct access to its layers. SetUp sets the user and
 * room type, lets a subclass prepare through `beforeTable`, then creates the scene and hangs each
 * layer on it, handing the table and the seats to the game logic on the way. The accessors go
 * through the seat layer, so they need a SetUp that got that far.
 */
#pragma once
// A card table (on the game fixture: singletons reset, a connected server) with the own-seat layer (recording its clock's time-outs), the open-hand panel, the
// card counter, the room bar and the background, registered with the game-flow controller. Design
// units equal points (retina on), so positions read as the design values.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/GameStartData.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GameBgLayer.h"
#include "View/GameScene/Seats/MingPaiLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "View/GameScene/Seats/RoomInfo.h"
#include "View/GameScene/Seats/SeatRules.h"
#include "base/UserDefault.h"
#include "support/BareTable.h"
#include "support/GameFixture.h"
#include "support/RecordingSeats.h"
#include "support/Toasts.h"
#include "ui/ImageView.h"

namespace seatstest {

constexpr int kOwnId = 7001;

class SeatsTable : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before building on what the base prepares.
        if (HasFatalFailure()) return;
        UserData* user = UserData::getInstance();
        user->setUserID(kOwnId);
        // SetUp runs once the subclass is fully constructed, so an overridden `roomType` takes
        // effect here. It is set ahead of `beforeTable`, which can therefore still change it.
        logic()->setCurRoomType(roomType());
        beforeTable();
        GameGlobalDataManager::getInstance()->setCurSceneType(3);
        table = test::BareTable::create();
        runScene(table);
        // The table is registered before the layers are created, so a layer that asks the game
        // logic for its scene while being made can find this one.
        logic()->setpUIgameScene(table);
        bg = GameBgLayer::create();
        table->addChild(bg, 1, GameBgLayer::kTag);
        seat = test::RecordingGamePlayerLayer::create();
        logic()->setpUIGamePlayerLayer(seat);
        table->addChild(seat, 3);
        panel = MingPaiLayer::create();
        table->addChild(panel, 4);
        counter = PockerRecordLayer::create();
        table->addChild(counter, 5);
        table->setpPockerRecordLayer(counter);
        bar = RoomInfo::create();
        table->addChild(bar, 5, RoomInfo::kTag);
        logic()->setGameState(9);
        step();
    }

    virtual int roomType() const { return 2; }
    // Runs before the table is built (art, settings the layers read when they are made).
    virtual void beforeTable() {}
    static GameLogicManager* logic() { return GameLogicManager::getInstance(); }
    NpcPlayer* left() const { return seat->getnpcLeft(); }
    NpcPlayer* right() const { return seat->getnpcRight(); }
    std::string clockText() const { return seat->getpTimeLabel()->getString(); }

    // A start message for three players in server order, each list complete.
    static void fillStart(GameStartData& m, const std::vector<int>& ids) {
        // The ids are replaced but the other lists are appended to, so pass a fresh message:
        // filling one twice with three ids leaves three ids and six nicknames.
        m.getPlayerIds() = ids;
        const size_t n = ids.size();
        for (size_t i = 0; i < n; ++i) {
            const std::string tag = std::to_string(ids[i]);
            m.getPlayerNickNames().push_back("nick" + tag);
            m.getPlayerVips().push_back(int(i));
            m.getPlayerIcons().push_back(10 + int(i));
            m.getpPlayerIconFrames().push_back(20 + int(i));
            // This joins text and is not a sum: id 7002 gets "10007002". Other values vary by
            // index to tell the seats apart; index 1 has icon 11 and frame 21.
            m.getPlayerCashs().push_back("1000" + tag);
            m.getEnterCashs().push_back("350");
            m.getWinPercent().push_back("50%");
            m.getTotalPlay().push_back(100 + int(i));
            m.getTitle().push_back("title" + tag);
            m.getRegion().push_back("region" + tag);
            m.getOfficeGrade().push_back(3);
            m.getOfficeLevel().push_back(0);
            m.getMostKeepWin().push_back(5 + int(i));
            m.getMaxFan().push_back(8);
            m.getDailyWinTop().push_back(0);
            m.getQuarterWinTop().push_back(0);
            m.getOfficeGradeTop().push_back(0);
            m.getWealthTop().push_back(0);
            m.getVIPTop().push_back(0);
            m.getCharmTop().push_back(0);
            m.getBackGround().push_back("");
            m.getIconShowPic().push_back("");
            m.getVipStatus().push_back(0);
            m.getZoneKeepWin().push_back(2 + int(i));
            m.getMatchScore().push_back(0);
        }
    }

    // These stay null until SetUp assigns them, also after its early return. The fixture takes no
    // reference of its own through them; the table holds each layer once it is added.
    GameBasicScene* table = nullptr;
    GameBgLayer* bg = nullptr;
    test::RecordingGamePlayerLayer* seat = nullptr;
    MingPaiLayer* panel = nullptr;
    PockerRecordLayer* counter = nullptr;
    RoomInfo* bar = nullptr;
};

}  // namespace seatstest
