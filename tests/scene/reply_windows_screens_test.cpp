// Screen rows for the windows a server reply opens: each reply is written as the server writes it,
// read by the reader its handler uses, and the window is opened with what was read, as the handler
// opens it. A reply that does not open its window fails the walk.
#include <functional>
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/BoardPage.h"
#include "Control/Data/ChargeMenuData.h"
#include "Control/Data/LordGameOverData.h"
#include "Control/Data/MatchPerformance.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/NetRecvExecute.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/GameScene/Effects/ChampionLayer.h"
#include "View/GameScene/Effects/GameOverLayer.h"
#include "View/GameScene/Effects/MatchResultLayer.h"
#include "View/GameScene/Flow/TableViews.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/Rank/RankRead.h"
#include "View/Rank/ShareLayer.h"
#include "View/Rank/TopAwardInfoDialog.h"
#include "View/Reward/NewMagicLayer.h"
#include "View/Reward/RewardRead.h"
#include "View/Room/InviteRecordLayer.h"
#include "View/Room/RoomLobbyReaders.h"
#include "View/Shop/ChargeMenuReader.h"
#include "View/Shop/QuickChargeMenu.h"
#include "View/WindowTags.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "scene/BoardsPayloads.h"
#include "scene/GlobalPayloads.h"
#include "scene/RewardPayloads.h"
#include "scene/RoomsPayloads.h"
#include "scene/ShopPayloads.h"
#include "scene/TablePayloads.h"
#include "support/Found.h"
#include "support/GameFixture.h"

namespace {

eng::Scene* running() { return eng::Director::getInstance()->getRunningScene(); }

// The payload as the frame being dispatched, handed to `read` as the receive step hands a frame to
// its reader; what `read` answers.
bool readAsFrame(const test::PayloadWriter& payload, const std::function<bool()>& read) {
    SocketClient* s = ZQNetWorkManager::getInstance()->getCurSocket();
    if (!s) return false;
    s->ClearRecvBuffer();
    s->InjectRecvBytes(payload.bytes().data(), long(payload.size()));
    s->BeginFrame(long(payload.size()));
    const bool taken = read();
    s->EndFrame();
    s->ClearRecvBuffer();
    return taken;
}

eng::Node* onRunning(eng::Node* window, int z, int tag = -1) {
    if (!window) return nullptr;
    addToRunning(window, z, tag);
    return window;
}

// The newest window of the class on the running scene.
template <class Window>
eng::Node* newest() {
    eng::Node* found = nullptr;
    for (eng::Node* child : running()->getChildren())
        if (dynamic_cast<Window*>(child)) found = child;
    return found;
}

// The receive step of the global messages, as any scene runs it.
struct GlobalMessages : NetRecvExecute {};

// A table's readers of its results, on a table that is not on the stage: the readers read the
// frame alone (and the play it belongs to).
template <class Record>
Record* readAtTable(const test::PayloadWriter& payload, Record* (GameBasicScene::*reader)()) {
    GameBasicScene* table = new GameBasicScene();
    table->autorelease();
    Record* record = nullptr;
    readAsFrame(payload, [&] {
        record = (table->*reader)();
        return record != nullptr;
    });
    return record;
}

// The play the results belong to, while its row opens them.
struct AtPlay {
    explicit AtPlay(int play) : before(GameGlobalDataManager::getInstance()->getCurPlayId()) {
        GameGlobalDataManager::getInstance()->setCurPlayId(play);
    }
    ~AtPlay() { GameGlobalDataManager::getInstance()->setCurPlayId(before); }
    int before;
};

// The windows' own pictures at the sizes of the screen's art.
void windowArt() {
    const float k = UserData::getInstance()->getpIsMyGameRetina() ? 1.f : 0.5f;
    const std::string root = eng::FileUtils::getInstance()->getSearchPaths().front();
    for (const char* f : {"GameOverWinBg.png", "GameOverLoseBg.png"})
        test::writePng(root + "res/Images/GameScene/" + f, int(1500 * k), int(780 * k));
    for (const char* f : {"match_award_bg.png", "match_award_lose_bg.png"})
        test::writePng(root + "res/Images/GameScene/" + f, int(1280 * k), int(740 * k));
    test::writePng(root + "res/Images/Common/office_dialog_bg.png", int(1715 * k), int(875 * k));
    test::writePng(root + "res/Images/Common/CommonNeBg.png", int(1870 * k), int(1000 * k));
    test::writePng(root + "res/Images/Common/CommonShareBg.png", int(1500 * k), int(760 * k));
}

eng::Node* frameBg(eng::Node* n) { return test::found(dynamic_cast<ZQFrameBase*>(n), "the ZQFrameBase")->getpBg(); }
eng::Node* dialogBg(eng::Node* n) { return test::found(dynamic_cast<CommDialog*>(n), "the CommDialog")->getpBg(); }

const bool kReplyRows = [] {
    const test::ScreenWindow rows[] = {
        {"match champion",
         [] {
             windowArt();
             GlobalMessages receiver;
             readAsFrame(globaltest::matchChampion(4711, "champion"), [&] {
                 receiver.parseIMatchPlayerList();
                 return true;
             });
             return newest<ChampionLayer>();
         },
         frameBg, true, false, 0.55f},
        {"hand result",
         [] {
             using namespace tabletest;
             windowArt();
             AtPlay play(kPlay);
             LordGameOverData* data = readAtTable(
                 gameOverPayload({{kOwn, 20, 120, "", 1}, {kRight, -10, 90, "", 0}, {kLeft, -10, 90, "", 0}}),
                 &GameBasicScene::parseGameOver);
             if (!data) return static_cast<eng::Node*>(nullptr);
             GameOverLayer* window = TableViews::createGameOver(data);
             delete data;
             // The table shows it once the hand's last cards have been seen.
             TableViews::showThis(window);
             return onRunning(TableViews::asNode(window), 200);
         },
         frameBg, true, false, 0.62f},
        {"match result",
         [] {
             windowArt();
             MatchPerformance* data =
                 readAtTable(tabletest::matchPerformancePayload(1), &GameBasicScene::parseMatchPerformance);
             if (!data) return static_cast<eng::Node*>(nullptr);
             MatchResultLayer* window = TableViews::createMatchResult(data);
             delete data;
             return onRunning(TableViews::asNode(window), 200);
         },
         frameBg, true, false, 0.55f},
        // No screen of the game opens the older record window (the reply opens the lobby's); it is
        // opened here from the same reply.
        {"older private-room record",
         [] {
             windowArt();
             RoomPlayListStruct record;
             if (!readAsFrame(roomstest::roomPlayList({31, 32, 33}, 2),
                              [&] { return RoomLobbyReaders::roomPlayList(record, "walk"); }))
                 return static_cast<eng::Node*>(nullptr);
             InviteRecordLayer* window = InviteRecordLayer::createWithData(record);
             if (window) window->setPosition(eng::Vec2::ZERO);
             return onRunning(window, 1000);
         },
         frameBg, true, false},
        {"new items",
         [] {
             NewItemsMsg m;
             if (!readAsFrame(rewardtest::newItems(1114, {{"金币", 1, 100, 10010998, "1101"}}, {{"卡", 2, 1, 0, "1101"}}),
                              [&] { return RewardRead::newItems(m); }))
                 return static_cast<eng::Node*>(nullptr);
             NewMagicLayer* popup = NewMagicLayer::create(m.first, m.kind, m.second, 0);
             if (popup) popup->setPosition(eng::Vec2::ZERO);
             return onRunning(popup, 199, LobbyTag::RewardPopup);
         },
         frameBg, true, false},
        {"quick-charge menu",
         [] {
             QuickChargeReply reply;
             if (!readAsFrame(shoptest::quickMenu({19, 11}),
                              [&] { return ChargeMenuReader::readQuickChargeMenu(reply, true); }))
                 return static_cast<eng::Node*>(nullptr);
             eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/Images/Lobby/charge.plist");
             QuickChargeMenu::show(reply, QuickChargeMenu::Policy());
             return running()->getChildByName(QuickChargeMenu::kName);
         },
         dialogBg, true, false},
        {"board award table",
         [] {
             AwardTable table;
             if (!readAsFrame(boardstest::awardTable(1, 3, "天", {{{1, 1}, "100金"}, {{2, 10}, "10金"}}),
                              [&] { return RankRead::readAwardTable(table); }))
                 return static_cast<eng::Node*>(nullptr);
             TopAwardInfoDialog* dialog =
                 TopAwardInfoDialog::create(table.boardType, table.ruleNumber, table.ruleText, table.rows);
             if (dialog) dialog->setPosition(eng::Vec2::ZERO);
             return onRunning(dialog, 1000);
         },
         frameBg, true, true},
        {"share card",
         [] {
             windowArt();
             // The card goes over a picture of the screen as it stood.
             FactoryTools::saveScreenshot();
             ShareLayer* card = ShareLayer::create(nullptr);
             return onRunning(card, 1000);
         },
         frameBg, true, true},
    };
    for (const test::ScreenWindow& row : rows) test::addScreenWindow(row);
    return true;
}();

}  // namespace
