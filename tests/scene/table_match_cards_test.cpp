// The match's closing windows, the champion card and the own final result, show the player's head
// in its frame at the top middle of the window, above the title.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/FriendData.h"
#include "Control/Data/MatchPerformance.h"
#include "View/GameScene/Effects/ChampionLayer.h"
#include "View/GameScene/Effects/MatchResultLayer.h"
#include "scene/SeatsTableFixture.h"

using namespace seatstest;

namespace {

class MatchCards : public SeatsTable {};

// The window's framed head: the picture on the background that holds another picture.
eng::Sprite* framedHead(ZQFrameBase* window) {
    for (eng::Node* n : window->getpBg()->getChildren())
        if (auto* frame = dynamic_cast<eng::Sprite*>(n))
            for (eng::Node* inner : frame->getChildren())
                if (dynamic_cast<eng::Sprite*>(inner)) return frame;
    return nullptr;
}

TEST_F(MatchCards, HeadSitsInItsFrameAtTheTopMiddle) {
    FriendData champion;
    champion.setmUserId(77);
    champion.setmUserNickName("王");
    MatchPerformance standing;
    standing.setRanking(4);
    struct Case {
        const char* window;
        std::function<ZQFrameBase*()> make;
    } cases[] = {
        {"the champion card", [&] { return ChampionLayer::createWithData(&champion); }},
        {"the own final result", [&] { return MatchResultLayer::createWithData(&standing); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        ZQFrameBase* window = c.make();
        ASSERT_NE(window, nullptr);
        table->addChild(window, 200);
        eng::Sprite* frame = framedHead(window);
        ASSERT_NE(frame, nullptr) << "the head's frame";
        EXPECT_EQ(frame->getPosition(), VisibleRect::getVec2ByDesign(630, 681));
        window->removeFromParent();
    }
}

}  // namespace
