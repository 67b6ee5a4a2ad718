// Screen rows for the windows that open with no server reply: each is walked at every screen size.
#include <gtest/gtest.h>
#include "2d/Scale9Sprite.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQFrameBase.h"
#include "View/GameScene/Seats/GameSetLayer.h"
#include "View/Mail/AboutLayer.h"
#include "View/Mail/KefuLayer.h"
#include "View/Mail/MailLayer.h"
#include "View/Mail/NoticeLayer.h"
#include "View/Mail/SetLayer.h"
#include "View/Mail/VersonUpdateLayer.h"
#include "View/Office/OfficeGiftLayer.h"
#include "View/Office/OfficeInfoDialogNew.h"
#include "View/Office/OfficeLayerNew.h"
#include "View/Profile/FigureLayer.h"
#include "View/Profile/HeadFrameDialog.h"
#include "View/Profile/HonorDialog.h"
#include "View/Rank/RankLayer.h"
#include "View/Rank/RankShareLayer.h"
#include "View/Reward/ActivityLayer.h"
#include "View/Reward/SignInLayer.h"
#include "View/Reward/TurnplateLayer.h"
#include "View/Room/ChestDetailLayer.h"
#include "View/Room/InviteFightLayer.h"
#include "View/Shop/ChargeListLayer.h"
#include "View/Shop/FirstChargeLayer.h"
#include "View/Shop/FundLayer.h"
#include "View/Shop/SaleDialog.h"
#include "View/Social/GuildContribListLayer.h"
#include "View/Social/GuildDailyRecordLayer.h"
#include "View/Social/GuildDialogKit.h"
#include "View/Social/GuildLevelUpLayer.h"
#include "View/Social/GuildLevelUpTipLayer.h"
#include "View/Social/GuildNoticeEditLayer.h"
#include "base/Director.h"
#include "support/Found.h"
#include "support/GameFixture.h"

namespace {

// Puts a new window on the running scene and hands the same node back, so that a row's opener is
// one expression whose result the walk can hold and measure. A scene must be running by then,
// which is why the rows carry lambdas: nothing is created while the table itself is built.
eng::Node* onRunning(eng::Node* n) {
    // The tag 4242 is the one the screen walk gives to removeChildByTag when it clears up after a
    // row, so the number must stay the same in both places.
    eng::Director::getInstance()->getRunningScene()->addChild(n, 200, 4242);
    return n;
}
// The cast gives null when a row pairs this function with a window of another class; test::found
// gets that null, with the words for what was sought, before getpBg is called on the result.
eng::Node* frameBg(eng::Node* n) { return test::found(dynamic_cast<ZQFrameBase*>(n), "the ZQFrameBase")->getpBg(); }
// The guild dialogs' rows measure the background that getDialogBg returns, so they need this
// function in place of frameBg.
eng::Node* guildBg(eng::Node* n) { return test::found(dynamic_cast<GuildDialog*>(n), "the GuildDialog")->getDialogBg(); }

// Initialised for its side effect: the lambda runs with the program's static initialisers, so the
// rows are registered before a test walks them. The value true is only there to give the constant
// something to hold. No opener is called at this point, and none could be, as there is no running
// scene yet.
const bool kWindowRows = [] {
    // The last two values of a row are fullWindow and cornerTapCloses. FundLayer with true, false
    // must be as large as the visible area and still be in the scene after a tap near the corner;
    // ChestDetailLayer with true, true must be gone after that tap. A wrong flag fails the walk in
    // either direction. The rows name no centreHeight, so that field keeps its default.
    const test::ScreenWindow rows[] = {
        {"ChestDetailLayer", [] { return onRunning(ChestDetailLayer::create()); }, frameBg, true, true},
        {"FightCreateRoomLayer", [] { return onRunning(FightCreateRoomLayer::create()); }, frameBg, true, false},
        {"FightDescriptionLayer", [] { return onRunning(FightDescriptionLayer::create()); }, frameBg, true, false},
        {"FundLayer", [] { return onRunning(FundLayer::create()); }, frameBg, true, false},
        {"GuildContribListLayer", [] { return onRunning(GuildContribListLayer::create()); }, guildBg, true, true},
        {"GuildDailyRecordLayer", [] { return onRunning(GuildDailyRecordLayer::create()); }, guildBg, true, true},
        {"GuildLevelUpLayer", [] { return onRunning(GuildLevelUpLayer::create()); }, guildBg, true, true},
        {"GuildLevelUpTipLayer", [] { return onRunning(GuildLevelUpTipLayer::create()); }, guildBg, true, true},
        {"GuildNoticeEditLayer", [] { return onRunning(GuildNoticeEditLayer::create()); }, guildBg, true, true},
        {"KefuLayer", [] { return onRunning(KefuLayer::create()); }, frameBg, true, true},
        {"SaleDialog", [] { return onRunning(SaleDialog::create()); }, frameBg, true, true},
        {"VersonUpdateLayer", [] { return onRunning(VersonUpdateLayer::create()); }, frameBg, true, true},
        {"AboutLayer", [] { return onRunning(AboutLayer::create(true)); }, frameBg, true, true},
        {"ActivityLayer", [] { return onRunning(ActivityLayer::create()); }, frameBg, true, false},
        {"GameSetLayer", [] { return onRunning(GameSetLayer::create(true)); }, frameBg, true, false},
        {"InviteFightLayer", [] { return onRunning(InviteFightLayer::create()); }, frameBg, true, false},
        {"MailLayer", [] { return onRunning(MailLayer::create()); }, frameBg, true, true},
        {"NoticeLayer", [] { return onRunning(NoticeLayer::create()); }, frameBg, true, true},
        {"OfficeGiftLayer", [] { return onRunning(OfficeGiftLayer::create()); }, frameBg, true, false},
        {"OfficeInfoDialogNew", [] { return onRunning(OfficeInfoDialogNew::create()); }, frameBg, true, false},
        {"OfficeLayerNew", [] { return onRunning(OfficeLayerNew::create()); }, frameBg, true, false},
        {"RankLayer", [] { return onRunning(RankLayer::create()); }, frameBg, true, false},
        {"SetLayer", [] { return onRunning(SetLayer::create(true)); }, frameBg, true, true},
        {"SignInLayer", [] { return onRunning(SignInLayer::create()); }, frameBg, true, true},
        {"TurnplateLayer", [] { return onRunning(TurnplateLayer::create(1)); }, frameBg, true, false},
        {"FirstChargeLayer", [] { return onRunning(FirstChargeLayer::create("", 0)); }, frameBg, true, false},
        {"ChargeListLayer", [] { return onRunning(ChargeListLayer::create({})); }, frameBg, true, true},
        {"HonorDialog", [] { return onRunning(HonorDialog::create({}, true)); }, frameBg, true, false},
        {"FigureLayer", [] { return onRunning(FigureLayer::create({}, "")); }, frameBg, true, false},
        {"HeadFrameDialog", [] { return onRunning(HeadFrameDialog::create({}, 0)); }, frameBg, true, false},
        {"RankShareLayer", [] { return onRunning(RankShareLayer::create(1, 1, "an honour", "a caption")); }, frameBg,
         true, false},
    };
    // The array ends with the lambda, so nothing may hold on to a pointer into it after this loop.
    for (const test::ScreenWindow& row : rows) test::addScreenWindow(row);
    return true;
}();

}  // namespace
