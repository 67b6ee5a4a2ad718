// The hundred-player mode's windows in the walk over every screen size.
#include <vector>
#include "2d/Sprite.h"
#include "BaseCore/WindowLookup.h"
#include "Control/Data/BaiRenInfos.h"
#include "View/BaiRen/DNGameRuleDialog.h"
#include "View/BaiRen/NoSeatUserLayer.h"
#include "support/GameFixture.h"

namespace {

eng::Node* onRunning(eng::Node* node, int z) {
    addToRunning(node, z);
    return node;
}

const bool kBaiRenRows = [] {
    test::addScreenWindow({"hundred-player rules", [] { return onRunning(DNGameRuleDialog::create(0), 1000); },
                           [](eng::Node* n) { return n->getChildByTag(1); }, true, false});
    test::addScreenWindow({"players without a seat",
                           [] {
                               std::vector<NoSeatUser> users(4);
                               for (size_t i = 0; i < users.size(); ++i) users[i].userName = "p" + std::to_string(i);
                               return onRunning(NoSeatUserLayer::create(users), 1001);
                           },
                           [](eng::Node* n) -> eng::Node* { return dynamic_cast<NoSeatUserLayer*>(n)->getpBg(); }, true,
                           true});
    return true;
}();

}  // namespace
