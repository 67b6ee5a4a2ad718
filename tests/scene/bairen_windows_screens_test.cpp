// The hundred-player mode's windows in the walk over every screen size.
#include <vector>
#include "2d/Sprite.h"
#include "BaseCore/WindowLookup.h"
#include "Control/Data/BaiRenInfos.h"
#include "Control/Data/UserData.h"
#include "View/BaiRen/BaiRenAwardPool.h"
#include "View/BaiRen/BaiRenAwardPoolTipLayer.h"
#include "View/BaiRen/DNGameRuleDialog.h"
#include "View/BaiRen/NoSeatUserLayer.h"
#include "platform/FileUtils.h"
#include "support/Found.h"
#include "support/GameFixture.h"

namespace {

// Adds three windows of the hundred-player mode to the shared list of screen windows while static
// objects are initialized, without any test body here. A row gives a name, a function that builds
// the window and puts it on the running scene through onRunning, a function that picks the node to
// look at, and two flags. The builders are only stored at that point and run later, when a scene
// is there to take the window.
eng::Node* onRunning(eng::Node* node, int z) {
    addToRunning(node, z);
    return node;
}

// The jackpot's pictures at the size of the screen's art, in the folder searched first.
void writeJackpotArt() {
    // Without the retina setting the art is half size: the 1400 by 800 picture becomes 700 by 400,
    // and 1722 by 160 becomes 861 by 80.
    const float k = UserData::getInstance()->getpIsMyGameRetina() ? 1.f : 0.5f;
    // The path is joined to the file name as it is, so the list must not be empty and its first
    // entry has to end with a separator.
    const std::string root = eng::FileUtils::getInstance()->getSearchPaths().front();
    test::writePng(root + "res/Images/WanRenScene/dialog_jiangchi_tip.png", int(1400 * k), int(800 * k));
    test::writePng(root + "res/Images/WanRenScene/clip_icon.png", int(40 * k), int(40 * k));
    test::writePng(root + "res/Images/WanRenScene/game_nums_yellow_for_bairen.png", int(1722 * k), int(160 * k));
}

// The constant exists for the side effect of its initializer, and the returned true merely gives
// it a value.
const bool kBaiRenRows = [] {
    test::addScreenWindow({"hundred-player rules", [] { return onRunning(DNGameRuleDialog::create(0), 1000); },
                           [](eng::Node* n) { return n->getChildByTag(1); }, true, false});
    test::addScreenWindow({"players without a seat",
                           [] {
                               std::vector<NoSeatUser> users(4);
                               for (size_t i = 0; i < users.size(); ++i) users[i].userName = "p" + std::to_string(i);
                               return onRunning(NoSeatUserLayer::create(users), 1001);
                           },
                           [](eng::Node* n) -> eng::Node* { return test::found(dynamic_cast<NoSeatUserLayer*>(n), "the NoSeatUserLayer")->getpBg(); }, true,
                           true});
    test::addScreenWindow({"jackpot information",
                           [] {
                               // The art is written before the nodes that may load it are created.
                               writeJackpotArt();
                               // The configuration as the table's jackpot node keeps it.
                               eng::RefPtr<BaiRenAwardPool> pool(BaiRenAwardPool::create());
                               // The cast keeps the return type at eng::Node*, because a plain
                               // nullptr would clash with the return at the end of this lambda.
                               if (!pool) return static_cast<eng::Node*>(nullptr);
                               pool->setAwardPoolClip("123456789");
                               // This is a local copy, so changing c3 leaves the pool untouched.
                               // It is taken after the clip amount is set.
                               _openAwardConfig config = pool->getOpenAwardConfig();
                               config.c3 = 1250;
                               BaiRenInfos* winner = BaiRenInfos::create();
                               winner->setUserName("lucky");
                               winner->setInCome("1500000");
                               eng::Node* tip = BaiRenAwardPoolTipLayer::create(config, winner);
                               // A window that could not be created is passed on as null and is
                               // never added to the scene.
                               return tip ? onRunning(tip, 1000) : nullptr;
                           },
                           [](eng::Node* n) -> eng::Node* { return n->getChildren().at(0); }, true, false});
    return true;
}();

}  // namespace
