// Windows as the player meets them: the share card of a won hundred-player round.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaiRenFixture.h"
#include "Control/Data/BaiRenInfos.h"
#include "View/BaiRen/BaiRenAccountsLayer.h"
#include "View/Rank/ShareLayer.h"

namespace {

// The first label below root (root included) showing exactly the text, or null.
eng::Label* labelShowing(eng::Node* root, const std::string& text) {
    if (!root) return nullptr;
    if (auto* l = dynamic_cast<eng::Label*>(root); l && l->getString() == text) return l;
    for (eng::Node* child : root->getChildren())
        if (eng::Label* hit = labelShowing(child, text)) return hit;
    return nullptr;
}

// The first child of the running scene of the class, or null.
template <class T>
T* firstOnScene(eng::Node* scene) {
    for (eng::Node* child : scene->getChildren())
        if (auto* hit = dynamic_cast<T*>(child)) return hit;
    return nullptr;
}

class LetterBaiRen : public bairentest::BaiRenScene {};

TEST_F(LetterBaiRen, TheWonRoundsShareCardSetsEveryLineLeftAndOnItsFoot) {
    enter();
    BaiRenInfos* own = BaiRenInfos::create();
    own->setUserId(31);
    own->setInCome("12300");
    BaiRenInfos* banker = BaiRenInfos::create();
    banker->setUserId(0);
    banker->setInCome("-12300");
    BaiRenAccountsLayer* popup = BaiRenAccountsLayer::create({eng::RefPtr<BaiRenInfos>(own), eng::RefPtr<BaiRenInfos>(banker)},
                                                             1, 0, false);
    ASSERT_NE(popup, nullptr);
    table()->addChild(popup, 200, BaiRenCardsLayer::kAccountsTag);
    popup->showAnimation();
    stepSeconds(0.6f);
    ASSERT_TRUE(tapOn(popup->getChildByTag(BaiRenAccountsLayer::kShareTag)));
    stepSeconds(0.2f);
    ShareLayer* card = firstOnScene<ShareLayer>(scene());
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(popup->getShareAmount(), "1.23万");
    for (const std::string& text : {std::string("我刚刚赢了"), popup->getShareAmount(), std::string("谁敢跟我比！！")}) {
        SCOPED_TRACE(text);
        eng::Label* line = labelShowing(card, text);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getHorizontalAlignment(), eng::TextHAlignment::LEFT);
        EXPECT_EQ(line->getVerticalAlignment(), eng::TextVAlignment::BOTTOM);
    }
}

}  // namespace
