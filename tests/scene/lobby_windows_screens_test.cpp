// The lobby's own windows in the walk over every screen size.
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/WindowLookup.h"
#include "View/Lobby/BigHornLayer.h"
#include "View/Login/PhoneLoginLayer.h"
#include "support/Found.h"
#include "support/GameFixture.h"

namespace {

// Hands the node back after adding it, so that a row's opening lambda can create a window, show it
// and return it in one expression.
eng::Node* onRunning(eng::Node* node, int z) {
    addToRunning(node, z);
    return node;
}

// Only the side effect counts: the lambda runs while the program's globals are set up, so both
// rows are registered without a call from a test.
const bool kLobbyRows = [] {
    test::addScreenWindow(
        {"broadcast editor", [] { return onRunning(BigHornLayer::create(200, 1, "explanation\\nsecond line"), 1000); },
         [](eng::Node* n) -> eng::Node* { return test::found(dynamic_cast<BigHornLayer*>(n), "the BigHornLayer")->getpBg(); }, true, false});
    test::addScreenWindow({"phone log-on",
                           [] {
                               // The layer is built by hand, so init has to run before it is
                               // shown, and autorelease leaves the running scene to keep it alive.
                               PhoneLoginLayer* layer = new PhoneLoginLayer();
                               layer->init();
                               layer->autorelease();
                               return onRunning(layer, 100);
                           },
                           [](eng::Node* n) -> eng::Node* {
                               // The background belongs to the dialog inside the layer. A missing
                               // child, or one of another type, gives null.
                               auto* dialog =
                                   dynamic_cast<CommDialog*>(n->getChildByTag(PhoneLoginLayer::kMainDialogTag));
                               return dialog ? dialog->getpBg() : nullptr;
                           },
                           true, false});
    return true;
}();

}  // namespace
