// The profile's windows as the player sees them: the own profile, another player's, the head shop
// and the honour dialog, their main elements drawn on screen and apart where they must be.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/SuperRichText.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "ProfilePayloads.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Profile/HonorDialog.h"
#include "View/Profile/UserInfoLayer2.h"
#include "base/Director.h"
#include "renderer/CairoRenderer.h"
#include "renderer/TextureCache.h"
#include "support/DrawnLayout.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "ui/ListView.h"

namespace {

using namespace profiletest;

// Another player's profile in the walk over every screen. Its badges stand one below the other, each
// its own height and 8 lower, so they get art of each resolution: a stand-in of one size at both
// would be twice as tall at the half resolution.
const bool kProfileRows = test::addScreenWindow(
    {"UserInfoLayer2",
     [] {
         const float k = UserData::getInstance()->getpIsMyGameRetina() ? 1.f : 0.5f;
         for (const char* badge : {"rank_icon_day.png", "rank_icon_season.png", "rank_icon_office.png",
                                   "rank_icon_wealth.png", "rank_icon_vip.png", "rank_icon_renqi.png"})
             test::addFrame(badge, 100 * k, 100 * k);
         UserInfoLayer2* w = UserInfoLayer2::createWithUserid("31", 1);
         // The window hangs on the running scene, so a scene must already be running when this is
         // called.
         eng::Director::getInstance()->getRunningScene()->addChild(w, 200, 4242);
         return static_cast<eng::Node*>(w);
     },
     [](eng::Node* n) -> eng::Node* { return test::found(dynamic_cast<ZQFrameBase*>(n), "the ZQFrameBase")->getpBg(); }, true, false});

// Fixture for checks on the drawn picture. A test opens a window, delivers its data, renders, and
// then asks where elements landed; tests that need only node positions skip the rendering.
class ProfileScreens : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        // Tests open user 700 for the own profile and 812 for another player's, so this ID must
        // stay in step with them. Telephone and Facebook are set to unbound to give a guest
        // account, on which the switch and bind buttons are both expected.
        UserData::getInstance()->setUserID(700);
        UserData::getInstance()->setBindTelephone(0);
        UserData::getInstance()->setBindFacebook(0);
        // Grey art of plausible sizes, so that the windows take their real places.
        writeArt("res/Images/Common/CommonNeBg.png", 1900, 900);
        writeArt("res/Images/Common/CommonDialogBg.png", 1255, 715);
        writeArt("res/Images/character/head/head_3.png", 150, 150);
        writeArt("res/Images/character/head/2705.png", 200, 200);
        writeArt("res/Images/character/honor/30002.png", 160, 160);
        for (const char* badge : {"rank_icon_day.png", "rank_icon_season.png", "rank_icon_office.png",
                                  "rank_icon_wealth.png", "rank_icon_vip.png", "rank_icon_renqi.png"})
            test::addFrame(badge, 100, 80);
        test::addFrame("user_btn_bg.png", 220, 70);
        test::addFrame("user_ren_bg.png", 360, 560);
        test::addFrame("user_odds_bg.png", 900, 56);
        test::addFrame("user_icon_achievement.png", 150, 150);
        test::addFrame("Common2Button0.png", 300, 100);
        test::addFrame("Common2Button1.png", 260, 90);
        test::addFrame("Common2Close.png", 90, 90);
        test::addFrame("UserInfoHeadBg.png", 170, 230);
        test::addFrame("UserInfoHeadBgSelect.png", 170, 230);
        test::addFrame("user_item_bg.png", 1228, 284);
        test::addFrame("user_name_bg.png", 420, 62);
        test::addFrame("user_head_lock.png", 40, 40);
        for (const char* star : {"user_icon_star0.png", "user_icon_star1.png", "user_icon_star2.png",
                                 "user_icon_star3.png"})
            test::addFrame(star, 180, 50);
        // The scene is created last, so that the files and frames above already exist when the
        // lobby and the windows look for them.
        runScene(LobbyScene::create());
    }
    // The window joins the scene before the two answers are delivered, since they are meant for a
    // profile that is already open. Both answers carry the same user ID as the window. The scene
    // holds the window, so the returned pointer is good only until the window is removed.
    UserInfoLayer2* open(int userId, int mode, int z) {
        UserInfoLayer2* w = UserInfoLayer2::createWithUserid(std::to_string(userId), mode);
        w->setPosition(eng::Vec2::ZERO);
        scene()->addChild(w, z, LobbyTag::Profile);
        Basic b;
        b.userId = userId;
        deliver(kBasic, basic(b));
        deliver(kGameInfoNew, gameInfoNew(userId, 40));
        return w;
    }
    // Lets half a second of game time pass and then draws one frame in the same 1920 by 1080 that
    // the layout helper uses. Call it before asking the helper anything, and again after a change,
    // because its answers rest on what was drawn. The result must be checked, as a failed drawing
    // leaves nothing to measure.
    bool render() {
        stepSeconds(0.5f);
        return renderer.renderScene(1920, 1080);
    }
    // Must stay declared before the layout helper, which is built from it: members are initialised
    // in the order of their declaration.
    eng::CairoRenderer renderer;
    test::DrawnLayout drawn{renderer, eng::Size(1920, 1080)};
};

TEST_F(ProfileScreens, TheOwnProfileShowsItsPanelsAndItsAccountButtonsApart) {
    UserInfoLayer2* w = open(700, -2, 200);
    ASSERT_TRUE(render());
    std::vector<test::DrawnLayout::Element> badges;
    // The badges are numbered from 1, so the loop runs from 1 to 6 and not from 0.
    for (int t = 1; t <= 6; ++t) badges.push_back({w->getBtn(t), "board badge " + std::to_string(t)});
    drawn.expectOnScreen(badges);
    // Only elements within one list are compared with each other. The badges are therefore checked
    // against badges, and the panels against panels in a separate call further down; an overlap
    // between a badge and a panel would not be reported here.
    drawn.expectApart(badges);
    drawn.expectOnScreen({{w->getNameLabel(), "the nickname"},
                          {w->getmHeadFrameSprite(), "the head frame"},
                          {w->getUser_ren_bg(), "the figure stand"},
                          {w->getmLoginOut(), "switch account"},
                          {w->getmFacebook(), "bind Facebook"}});
    drawn.expectApart({{w->getNameLabel(), "the nickname"},
                       {w->getmHeadFrameSprite(), "the head frame"},
                       {w->getUser_ren_bg(), "the figure stand"}});
    // The two account buttons get a check of their own, because a guest account shows both at
    // once.
    EXPECT_TRUE(drawn.apart(w->getmLoginOut(), w->getmFacebook(), "switch account and Facebook on a guest account"));
}

TEST_F(ProfileScreens, AnotherPlayersProfileShowsTheAddFriendButton) {
    // User 812 is not the logged-in one, and mode 0 is used here for another player, where the own
    // profile takes -2.
    UserInfoLayer2* w = open(812, 0, 300);
    ASSERT_TRUE(render());
    drawn.expectOnScreen({{w->getNameLabel(), "the nickname"},
                          {w->getmAddFriendBtn(), "add friend"},
                          {w->getmHeadFrameSprite(), "the head frame"}});
    EXPECT_TRUE(drawn.apart(w->getmAddFriendBtn(), w->getUser_ren_bg(), "add friend and the figure"));
    // A node that was not drawn has an empty box, so a width of 0 shows that the label is missing
    // from the picture itself, whatever its flags say.
    EXPECT_EQ(drawn.boxOf(w->getmAppliedLabel()).size.width, 0) << "the applied label is hidden";
}

TEST_F(ProfileScreens, TheAddFriendCaptionSitsAtTheCentreOfItsButton) {
    UserInfoLayer2* w = open(812, 0, 300);
    eng::Node* add = w->getmAddFriendBtn();
    ASSERT_TRUE(add);
    // The caption must be the button's only child, as it is then taken by index.
    ASSERT_EQ(add->getChildrenCount(), 1u);
    eng::Node* caption = add->getChildren().at(0);
    // A child's position counts from the lower left corner of its parent, so half the button's
    // content size is its centre. No rendering is needed, since both values come from the nodes.
    EXPECT_EQ(caption->getPosition(), eng::Vec2(add->getContentSize().width / 2, add->getContentSize().height / 2));
    // The caption's order among the button's children is fixed too, so a change of layering fails
    // this test even if the position stays right.
    EXPECT_EQ(caption->getLocalZOrder(), 2);
}

TEST_F(ProfileScreens, TheNicknameIsYellowLikeTheOtherInformationLines) {
    // Runs once for the own profile and once for another player's, because the colour must not
    // depend on the mode.
    for (int mode : {-2, 0}) {
        UserInfoLayer2* w = open(mode == -2 ? 700 : 812, mode, 300);
        for (eng::Label* name : {w->getNameLabel(), w->getNameLabel2(), w->getNameLabel3()}) {
            ASSERT_TRUE(name);
            const eng::Color4B c = name->getTextColor();
            // The colour bytes are widened to int so that a failure prints numbers and not
            // characters. Alpha is not compared.
            EXPECT_EQ(std::vector<int>({c.r, c.g, c.b}), std::vector<int>({255, 232, 92})) << "mode " << mode;
        }
        // The window is removed before the next pass opens another, or two profiles would hang in
        // the scene under the same tag.
        w->removeFromParent();
    }
}

TEST_F(ProfileScreens, ClosingTheProfileLetsGoOfTexturesNoNodeUses) {
    UserInfoLayer2* w = open(812, 0, 300);
    writeArt("res/Images/Common/leftover.png", 40, 40);
    eng::TextureCache* cache = eng::Director::getInstance()->getTextureCache();
    // The picture is loaded straight into the cache and given to no sprite, so the cache alone
    // holds it. Removing the window must be enough to drop it, without a further step or frame.
    // The assertion also proves that it was there before, without which the final null would mean
    // nothing.
    ASSERT_TRUE(cache->addImage("res/Images/Common/leftover.png"));
    w->removeFromParent();
    EXPECT_EQ(cache->getTextureForKey("res/Images/Common/leftover.png"), nullptr);
}

TEST_F(ProfileScreens, TheHeadShopShowsItsCellsInARow) {
    UserInfoLayer2* w = open(700, -2, 200);
    // Three heads are delivered, the middle one with 0 where the others have 1, which makes it the
    // locked one. The dialog is built from this answer, so the list view can be asked for only
    // afterwards.
    deliver(kIconList, iconList(3, 2705, {{11, "3", 1, 1}, {12, "4", 0, 1}, {13, "5", 1, 1}}));
    ASSERT_TRUE(w->getpHeadListView());
    ASSERT_TRUE(render());
    eng::ui::ListView* list = w->getpHeadListView();
    ASSERT_EQ(list->getItemsCount(), 3u);
    // Checking the two ends is enough for a row, as the middle cell lies between them. The next
    // call then makes sure that no two of the three overlap.
    drawn.expectOnScreen({{list->getItem(0), "the first head"}, {list->getItem(2), "the third head"}});
    drawn.expectApart({{list->getItem(0), "head 1"}, {list->getItem(1), "head 2"}, {list->getItem(2), "head 3"}});
}

TEST_F(ProfileScreens, ALockedHeadsDescriptionStandsByItsMiddleInsideTheBuyDialog) {
    UserInfoLayer2* w = open(700, -2, 200);
    deliver(kIconList, iconList(3, 2705, {{11, "3", 1, 1}, {12, "4", 0, 1}, {13, "5", 1, 1}}));
    ASSERT_TRUE(w->getpHeadListView());
    // Gives the list time to lay out its cells before the tap, which goes to a position on the
    // screen.
    stepSeconds(0.5f);
    // Item 1 is the locked head from the list above. Tapping it must open the purchase dialog
    // instead of putting the head on.
    ASSERT_TRUE(tapOn(test::found(w->getpHeadListView()->getItem(1), "item 1 of the list")->getChildByTag(1))) << "the locked head";
    CommDialog* buy = w->getpHeadDialog();
    ASSERT_TRUE(buy) << "a locked head offers the purchase";
    eng::Sprite* bg = buy->getpBg();
    ASSERT_TRUE(bg);
    SuperRichText* desc = nullptr;
    // The description has no name or tag to ask for, so it is found by its type among the direct
    // children of the background. If there were several, the last would be taken.
    for (eng::Node* c : bg->getChildren())
        if (auto* rich = dynamic_cast<SuperRichText*>(c)) desc = rich;
    ASSERT_TRUE(desc);
    const eng::Size s = bg->getContentSize();
    const eng::Rect box = desc->getBoundingBox();
    // The bounding box is given in the background's own coordinates, so it can be compared with
    // the background's size directly. For a background of 1255 by 715 the middle lies at 627.5 and
    // 214.5, and the width is 878.5, which leaves 188.25 free on each side. A box placed by its
    // corner instead of its middle would miss these values.
    EXPECT_NEAR(box.getMidX(), s.width * 0.5f, 0.5f);
    EXPECT_NEAR(box.getMidY(), s.height * 0.3f, 0.5f);
    EXPECT_NEAR(box.size.width, s.width * 0.7f, 0.5f);
    const eng::Rect inside(0, 0, s.width, s.height);
    // Two opposite corners suffice: if both lie in the background, the whole box does. The numbers
    // are printed because the condition alone would only report false.
    EXPECT_TRUE(inside.containsPoint(box.origin) && inside.containsPoint(eng::Vec2(box.getMaxX(), box.getMaxY())))
        << "the box " << box.origin.x << "," << box.origin.y << " " << box.size.width << "x" << box.size.height
        << " in a background of " << s.width << "x" << s.height;
}

TEST_F(ProfileScreens, TheHonourDialogShowsItsHonoursOneUnderTheOther) {
    UserInfoLayer2* w = open(700, -2, 200);
    // The answer carries two honours, at 30 of 100 and 10 of 10, for the user whose profile is
    // open.
    deliver(kHonors, honors(700, {{31, 1, 0, 30, 100}, {32, 2, 1, 10, 10}}));
    // The honour dialog is a child of the profile window and is found by its tag; the cast also
    // confirms that the right kind of dialog opened.
    auto* dialog = dynamic_cast<HonorDialog*>(w->getChildByTag(UserInfoLayer2::kHonorTag));
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(render());
    eng::ui::ListView* list = dialog->getListView();
    ASSERT_EQ(list->getItemsCount(), 2u);
    drawn.expectOnScreen({{list->getItem(0), "the first honour"}, {list->getItem(1), "the second honour"}});
    EXPECT_TRUE(drawn.apart(list->getItem(0), list->getItem(1), "two honours"));
}

}  // namespace
