// The charge centre's product cells and VIP strip as the player sees them: amounts drawn in digit
// pictures, the bonus, the product picture, the rewards, the struck-through former price, the two
// VIP badges with their numbers, the bar and its amounts; and the whole window on screen.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/SocketClient.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "BaseCore/FactoryTools.h"
#include "HostClasses.h"
#include "ShopLobbyFixture.h"
#include "ShopPayloads.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Shop/ChargeLayer.h"
#include "renderer/CairoRenderer.h"
#include "support/DrawnLayout.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/Slider.h"

namespace {

using shoptest::CentreItem;

using shoptest::findNamed;

// Walks the tree depth first: a child that matches is added before the matches below it, and a
// matching node is still searched for more. The result is therefore in tree order, which lets the
// rewards test pair rewards[1] with the second reward of the product. A null root gives an empty
// list, so the result of a failed lookup can be passed straight in and shows up as a wrong count.
std::vector<eng::Node*> named(eng::Node* root, const std::string& name) {
    std::vector<eng::Node*> out;
    if (!root) return out;
    for (eng::Node* child : root->getChildren()) {
        if (child->getName() == name) out.push_back(child);
        for (eng::Node* hit : named(child, name)) out.push_back(hit);
    }
    return out;
}

// A dynamic_cast of null is null, so a missing node and a node of another type both give the
// marker text. A failed lookup then fails its comparison with a readable message and does not
// crash the test.
std::string pictureOf(const eng::Node* node) {
    const eng::Sprite* s = dynamic_cast<const eng::Sprite*>(node);
    return s ? s->getPictureName() : "<not a sprite>";
}

// Asks the button's normal-state renderer for its picture. Because && binds tighter than ?:, the
// marker text covers three cases: no node, no button, and a button without a normal renderer.
std::string buttonPictureOf(const eng::Node* node) {
    const eng::ui::Button* b = dynamic_cast<const eng::ui::Button*>(node);
    return b && b->getRendererNormal() ? b->getRendererNormal()->getPictureName() : "<not a button>";
}

// Works like pictureOf() for labels: null or another node type gives the marker text, so calls
// such as textOf(findNamed(...)) need no null check before them.
std::string textOf(const eng::Node* node) {
    const eng::Label* l = dynamic_cast<const eng::Label*>(node);
    return l ? l->getString() : "<not a label>";
}

// The digit pictures of a number layout, left to right.
std::string digitsOf(eng::Node* layout) {
    // Holds x and picture name together, so that the result follows what the player reads and not
    // the order in which the children were added. A null layout leaves this empty and gives "",
    // while a child that is no sprite appears in the result as pictureOf()'s marker text and
    // spoils the comparison.
    std::vector<std::pair<float, std::string>> digits;
    if (layout)
        for (eng::Node* d : layout->getChildren()) digits.emplace_back(d->getPositionX(), pictureOf(d));
    // Pairs compare by their first member, so this sorts by x; the picture name only decides
    // between equal positions.
    std::sort(digits.begin(), digits.end());
    std::string out;
    for (const auto& d : digits) out += (out.empty() ? "" : " ") + d.second;
    return out;
}

// Gives the tests a user, a host that supports billing and art of known sizes, then opens the
// window by sending a charge menu as the server would. The static helpers look the cells and the
// strip up anew on each call, so a test that updates the window does not keep hold of an earlier
// node.
class ChargeCentreLook : public shoptest::LobbyFixture {
protected:
    // The order matters: the base set-up comes first, then the user, the host answer and the
    // pictures, and startLobby() last, so that the lobby and the windows opened on it find all of
    // these in place. Tests that need another grade or further frames set them before they call
    // open().
    void SetUp() override {
        shoptest::LobbyFixture::SetUp();
        UserData* user = UserData::getInstance();
        user->setUserID(31);
        user->setVipGrade(3);
        user->setVipStatus(0);
        user->setpIsMyGameRetina(true);
        // "()Z" is the JNI signature of a method that takes nothing and returns a boolean, hence
        // the bool as the answer.
        fakeHost().answer(host::kGooglePlayBillingClass, "isSupported", "()Z", host::HostValue(true));
        // Art of plausible sizes, so that the window takes its real places.
        writeArt("res/Images/Common/CommonNeBg.png", 1900, 900);
        // The expected layout sizes below come from this 38 by 51 digit: a slot is 38 wide, so
        // four slots make 152. Changing the size here means changing the D(152), D(51) and D(38)
        // checks as well.
        for (int d = 0; d <= 9; ++d) test::addFrame("charge_num_" + std::to_string(d) + ".png", 38, 51);
        for (int p = 1; p <= 6; ++p) {
            test::addFrame("charge_zuanshi_" + std::to_string(p) + ".png", 160, 140);
            test::addFrame("charge_jinbi_" + std::to_string(p) + ".png", 160, 140);
        }
        // Eight badge pictures serve the grades 0 to 15, so neighbouring grades can share one; the
        // number drawn on the badge tells them apart.
        for (int v = 1; v <= 8; ++v) test::addFrame("CommonVip" + std::to_string(v) + ".png", 110, 110);
        test::addFrame("charge_item_bg_jinbi.png", 340, 500);
        test::addFrame("charge_item_bg_zuanshi1.png", 340, 500);
        test::addFrame("charge_zengsong.png", 60, 40);
        test::addFrame("charge_btn_z_2.png", 250, 90);
        test::addFrame("Common2Button1.png", 260, 90);
        test::addFrame("Common2Button3.png", 260, 90);
        test::addFrame("Common2Close.png", 90, 90);
        test::addFrame("vip_pro_bg.png", 400, 100);
        test::addFrame("vip_icon_bg.png", 440, 170);
        test::addFrame("vip_seek_bg.png", 300, 44);
        test::addFrame("vip_seek_pro.png", 300, 40);
        test::addFrame("vip_ice.png", 60, 60);
        // The reward pictures are loose files named after the item ids in kProducts, unlike the
        // sheet frames above. A new reward id in the products needs its file written here too.
        writeArt("res/Images/character/item/1101.png", 100, 100);
        writeArt("res/Images/character/item/2005.png", 100, 100);
        startLobby();
    }
    // Sends a menu of kind 0 and menu 1, which is the diamond tab, and runs the clock for 0.4 s
    // before looking for the window. The result is null when no window with the tag exists or it
    // has another type, so callers assert it before they go on.
    ChargeLayer* open(const std::string& vipInfo, const std::vector<CentreItem>& items) {
        deliver(Msg::ChargeMenu, shoptest::centreMenu(0, 1, vipInfo, items));
        stepSeconds(0.4f);
        return dynamic_cast<ChargeLayer*>(scene()->getChildByTag(LobbyTag::ChargeCentre));
    }
    // Finds the cell by two steps: item i of the product list, then the child of that item tagged
    // kCellTagBase + i. An index past the end gives null, and so does a negative one, because the
    // cast to size_t turns -1 into a huge number that fails the range check.
    static eng::Node* cell(ChargeLayer* centre, int i) {
        eng::ui::ListView* list = dynamic_cast<eng::ui::ListView*>(findNamed(centre, "chargeProducts"));
        if (!list || size_t(i) >= list->getItemsCount()) return nullptr;
        return test::found(list->getItem(size_t(i)), "item i of the list")->getChildByTag(ChargeLayer::kCellTagBase + i);
    }
    static eng::Node* strip(ChargeLayer* centre) { return findNamed(centre, "chargeVipStrip"); }
};

// One product for each look of a cell. The first has an amount only. The second has a bonus of 30
// and a former price of 1200, counted in hundredths and so shown as 12.00. The third carries two
// rewards, 2 of item 1101 and 3 of item 2005. Several tests rely on these positions, above all on
// index 1 being the offer.
const std::vector<CentreItem> kProducts = {
    {40, 120, 0, 0},
    {41, 5001, 30, 1200},
    {42, 300, 0, 0, 600, "", {{"1101", 2}, {"2005", 3}}},
};

// Goes through the three products in turn: the plain cell must lack the optional parts, the offer
// must show bonus and former price, and the third cell must show its rewards with their counts.
TEST_F(ChargeCentreLook, CellsDrawTheirAmountsInDigitPicturesAndStrikeThroughAFormerPrice) {
    ChargeLayer* centre = open("300,1000", kProducts);
    ASSERT_NE(centre, nullptr);
    eng::Node* plain = cell(centre, 0);
    eng::Node* offer = cell(centre, 1);
    ASSERT_TRUE(plain && offer);

    // 120: three digit-wide pictures and an empty slot at the right.
    eng::Node* amount = findNamed(plain, "cellAmount");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(digitsOf(amount), "charge_num_1.png charge_num_2.png charge_num_0.png");
    // The width is one slot more than the digits need: "120" has three digits, so (3 + 1) * 38 =
    // 152.
    EXPECT_EQ(amount->getContentSize().width, D(152));
    EXPECT_EQ(amount->getContentSize().height, D(51));
    // The last slot begins at 152 - 38 = 114, and the last picture has to sit left of that. This
    // places the free slot at the right end, which the total width alone would not show.
    EXPECT_LT(test::found(amount->getChildren().back(), "the last child")->getPositionX(), amount->getContentSize().width - D(38));
    EXPECT_EQ(pictureOf(findNamed(plain, "cellPicture")), "charge_zuanshi_2.png");
    // A bonus of 0, a former price of 0 and an empty reward list must create no nodes at all;
    // merely hiding them would fail here.
    for (const char* none : {"cellBonus", "cellBonusBadge", "cellFormerPrice", "cellStrike", "cellReward"})
        EXPECT_EQ(findNamed(plain, none), nullptr) << none;

    EXPECT_EQ(digitsOf(findNamed(offer, "cellAmount")),
              "charge_num_5.png charge_num_0.png charge_num_0.png charge_num_1.png");
    eng::Node* bonus = findNamed(offer, "cellBonus");
    ASSERT_NE(bonus, nullptr);
    // The bonus uses the same digit pictures as the amount and is made smaller by scaling its
    // whole layout.
    EXPECT_EQ(digitsOf(bonus), "charge_num_3.png charge_num_0.png");
    EXPECT_FLOAT_EQ(bonus->getScale(), 0.8f);
    EXPECT_NE(findNamed(offer, "cellBonusBadge"), nullptr);
    EXPECT_EQ(pictureOf(findNamed(offer, "cellPicture")), "charge_zuanshi_6.png");
    EXPECT_EQ(buttonPictureOf(offer), "charge_item_bg_zuanshi1.png");
    EXPECT_EQ(findNamed(offer, "cellReward"), nullptr);
    // The third cell is not asserted beforehand. If it were missing, named() would return empty
    // lists and the size checks below would stop the test before anything is indexed.
    std::vector<eng::Node*> rewards = named(cell(centre, 2), "cellReward");
    std::vector<eng::Node*> counts = named(cell(centre, 2), "cellRewardCount");
    ASSERT_EQ(rewards.size(), 2u);
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(pictureOf(rewards[1]), "res/Images/character/item/2005.png");
    // Index 0 is the first reward of the product, and it has to stand furthest to the right, with
    // the next one placed to its left.
    EXPECT_GT(rewards[0]->getPositionX(), rewards[1]->getPositionX()) << "rewards run leftwards";
    EXPECT_EQ(textOf(counts[0]), "x2");
    EXPECT_EQ(textOf(counts[1]), "x3");

    // The former price under a slanted rule as wide as itself, drawn over it.
    eng::Node* former = findNamed(offer, "cellFormerPrice");
    eng::Node* strike = findNamed(offer, "cellStrike");
    ASSERT_TRUE(former && strike);
    // The three escaped bytes are the UTF-8 form of the full-width yen sign. The literal is split
    // in two because a hex escape takes in as many hex digits as follow, so "\xA5" written
    // together with "12" would be read as one longer number.
    EXPECT_EQ(textOf(former), "\xEF\xBF\xA5" "12.00");
    EXPECT_EQ(strike->getContentSize().width, former->getContentSize().width);
    EXPECT_EQ(strike->getContentSize().height, former->getContentSize().height);
    EXPECT_FLOAT_EQ(strike->getRotation(), 12.f);
    // The order must be strictly greater. With equal values the drawing order would depend on
    // which of the two was added first.
    EXPECT_GT(strike->getLocalZOrder(), former->getLocalZOrder());
}

// The frame has to go before open(), since the cells are built from the menu that open() delivers.
// The amount 170 needs the missing 7, and the whole number must then turn into text; showing only
// the 1 and the 0 would read as 10.
TEST_F(ChargeCentreLook, AMissingDigitPictureShowsTheAmountAsTextWithALogLine) {
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName("charge_num_7.png");
    ChargeLayer* centre = open("300,1000", {{40, 170}, {41, 0}});
    ASSERT_NE(centre, nullptr);
    eng::Node* amount = findNamed(cell(centre, 0), "cellAmount");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(textOf(findNamed(amount, "numText")), "170");
    EXPECT_EQ(amount->getContentSize().width, D(152)) << "the layout keeps its size";
    // Exactly one line is expected: the amount 170 uses the 7 once, and the second product's
    // amount of 0 draws no digits and so misses none.
    EXPECT_EQ(logCount("no digit picture \"charge_num_7.png\""), 1);
    // Nothing below 1: an empty slot one digit wide.
    eng::Node* none = findNamed(cell(centre, 1), "cellAmount");
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->getChildren().empty());
    EXPECT_EQ(none->getContentSize().width, D(38));
}

// Opens the window afresh for a middle grade, for grade 0, for a grade with the ice mark and for
// the top grade, and compares the whole strip with the row of the table.
TEST_F(ChargeCentreLook, TheVipStripShowsBothBadgesTheBarAndTheAmounts) {
    struct Case {
        int grade, status;
        bool retina;
        std::string info;
        std::string badge, next;  // badge pictures; next empty when none
        int percent;
        std::string amounts;
        bool ice, grey;
        std::string note;
    };
    // The info text is "current,next" with an optional note as a third part. 300 of 1000 gives 30
    // percent and 900 of 1000 gives 90. Grade 0 is different: 3 of 10 is expected as 5 and not as
    // 30. At grade 15 the next amount is 0, which must not end in a division: the bar is full at
    // 100 and the amounts read "0/0", although the current amount is 50.
    const std::vector<Case> cases = {
        {3, 0, true, "300,1000", "CommonVip2.png", "CommonVip2.png", 30, "300/1000", false, false, ""},
        {0, 0, false, "3,10", "CommonVip1.png", "CommonVip1.png", 5, "3/10", false, true, ""},
        {6, 1, true, "900,1000,月底清零", "CommonVip3.png", "CommonVip4.png", 90, "900/1000", true, false, "月底清零"},
        {15, 0, true, "50,0", "CommonVip8.png", "", 100, "0/0", false, false, ""},
    };
    // The user's values are set before open(), because the strip is expected to show the grade,
    // the status and the retina flag of the moment it is built.
    for (const Case& c : cases) {
        UserData::getInstance()->setVipGrade(c.grade);
        UserData::getInstance()->setVipStatus(c.status);
        UserData::getInstance()->setpIsMyGameRetina(c.retina);
        ChargeLayer* centre = open(c.info, kProducts);
        ASSERT_NE(centre, nullptr) << c.grade;
        eng::Node* desc = strip(centre);
        ASSERT_NE(desc, nullptr);
        eng::Node* badgeBg = findNamed(desc, "chargeVipBadgeBg");
        // The badge is searched for below its own background node, so a badge hanging elsewhere in
        // the strip would not be accepted.
        eng::Sprite* badge = dynamic_cast<eng::Sprite*>(findNamed(badgeBg, "chargeVipBadge"));
        ASSERT_NE(badge, nullptr) << c.grade;
        // The expected pictures fit two grades to a picture: grades 3 and 4 both take picture 2,
        // grade 6 takes 3, grade 7 takes 4 and grade 15 takes 8. Grade 0 shares picture 1 with
        // grade 1 and is told apart by being grey.
        EXPECT_EQ(pictureOf(badge), c.badge) << c.grade;
        EXPECT_EQ(badge->isGrey(), c.grey) << c.grade;
        EXPECT_EQ(textOf(findNamed(badge, "vipBadgeNumber")), std::to_string(c.grade));
        eng::Node* next = findNamed(desc, "chargeVipNextBadge");
        // Grade 15 is the highest, so a badge for grade 16 must not exist, not even as a hidden
        // node.
        if (c.next.empty()) {
            EXPECT_EQ(next, nullptr) << c.grade;
        } else {
            ASSERT_NE(next, nullptr) << c.grade;
            EXPECT_EQ(pictureOf(next), c.next) << c.grade;
            EXPECT_EQ(textOf(findNamed(next, "vipBadgeNumber")), std::to_string(c.grade + 1));
        }
        eng::ui::Slider* bar = dynamic_cast<eng::ui::Slider*>(findNamed(desc, "chargeVipBar"));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getPercent(), c.percent) << c.grade;
        eng::Label* amounts = dynamic_cast<eng::Label*>(findNamed(desc, "chargeVipNum"));
        ASSERT_NE(amounts, nullptr);
        EXPECT_EQ(amounts->getString(), c.amounts) << c.grade;
        EXPECT_EQ(amounts->getLabelType(), eng::Label::LabelType::BMFONT);
        // The height of the amounts follows the retina flag: 91 when it is set, and 74 in the one
        // case where it is not.
        EXPECT_EQ(amounts->getPositionY(), D(c.retina ? 91 : 74)) << c.grade;
        EXPECT_EQ(findNamed(desc, "chargeVipIce") != nullptr, c.ice) << c.grade;
        eng::Node* line = findNamed(desc, "chargeVipNext");
        ASSERT_NE(line, nullptr);
        // At the top grade there is no next grade to announce, and the line moves from its place
        // in the strip to a position of its own.
        EXPECT_EQ(line->getPosition(), c.grade == 15 ? DP(1000, 737) : DP(453, 115)) << c.grade;
        EXPECT_EQ(line->getColor(), eng::Color3B(135, 64, 42)) << c.grade;
        EXPECT_EQ(c.note.empty() ? std::string() : textOf(findNamed(desc, "chargeVipNote")), c.note) << c.grade;
        // The old window must go before the next turn. Otherwise the lookup by tag in open() could
        // find the window built for the previous grade.
        scene()->removeChildByTag(LobbyTag::ChargeCentre);
        step();
    }
}

// Draws a real frame and checks where things land in it, which the node values in the other tests
// cannot show. The info text carries a third part here because the note is among the things that
// must be on screen.
TEST_F(ChargeCentreLook, ScreenshotShowsTheCellsAndTheVipStripOnScreenApart) {
    ChargeLayer* centre = open("300,1000,月底清零", kProducts);
    ASSERT_NE(centre, nullptr);
    eng::CairoRenderer renderer;
    // The scene must be rendered before DrawnLayout is made from the renderer, since the layout
    // checks are about this drawn frame.
    ASSERT_TRUE(renderer.renderScene(1920, 1080));
    test::DrawnLayout drawn(renderer, eng::Size(1920, 1080));
    eng::Node* offer = cell(centre, 1);
    eng::Node* desc = strip(centre);
    ASSERT_NE(desc, nullptr) << "the VIP strip";
    drawn.expectOnScreen({{findNamed(offer, "cellAmount"), "the amount"},
                          {findNamed(offer, "cellBonus"), "the bonus"},
                          {findNamed(offer, "cellPicture"), "the product picture"},
                          {findNamed(offer, "cellFormerPrice"), "the former price"},
                          {findNamed(offer, "cellPrice"), "the buy button's price"},
                          {findNamed(cell(centre, 0), "cellAmount"), "the first cell's amount"},
                          {findNamed(desc, "chargeVipBadge"), "the VIP badge"},
                          {findNamed(desc, "chargeVipNextBadge"), "the next VIP badge"},
                          {findNamed(desc, "chargeVipBar"), "the VIP bar"},
                          {findNamed(desc, "chargeVipNote"), "the note"}});
    drawn.expectApart({{findNamed(offer, "cellAmount"), "the amount"},
                       {findNamed(offer, "cellBonus"), "the bonus"},
                       {findNamed(offer, "cellPicture"), "the product picture"},
                       {findNamed(offer, "cellPrice"), "the buy button's price"}});
    drawn.expectApart({{cell(centre, 0), "the first cell"}, {offer, "the second cell"}});
    // The VIP button is fetched by its tag among the direct children of the strip; the other three
    // are found by name.
    drawn.expectApart({{findNamed(desc, "chargeVipBadge"), "the VIP badge"},
                       {findNamed(desc, "chargeVipBar"), "the VIP bar"},
                       {findNamed(desc, "chargeVipNextBadge"), "the next VIP badge"},
                       {desc->getChildByTag(ChargeLayer::kVipButton), "the VIP button"}});
    EXPECT_TRUE(drawn.apart(desc, findNamed(centre, "chargeProducts"), "the VIP strip and the products"));
}

// All the texts drawn under a node, joined in tree order.
std::string joinedTexts(eng::Node* root) {
    std::string out;
    // No separator is put in, so a sentence spread over several labels compares equal to the same
    // sentence in one piece.
    for (const std::string& t : test::textsIn(root)) out += t;
    return out;
}

TEST_F(ChargeCentreLook, TheHiddenTitleTakesTheExchangeTitleOnTheThirdTabAndThePageDotsFollowTheList) {
    // Only this test checks the dots' pictures, so their frames are added here, and before open(),
    // which builds the window.
    for (const char* dot : {"charge_page_select.png", "charge_page_uselect.png"}) test::addFrame(dot, 30, 30);
    ChargeLayer* centre = open("300,1000", kProducts);
    ASSERT_NE(centre, nullptr);
    eng::Node* title = findNamed(centre, "chargeTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->isVisible());
    EXPECT_EQ(textOf(findNamed(title, "chargeTitleLabel")), "购买钻石");
    // This reply goes to the window that is already open. The test keeps using the centre and
    // title pointers afterwards, so the reply must change the window and not build a new one.
    deliver(Msg::ChargeMenu, shoptest::centreMenu(4, 0, "300,1000", {{70, 5000, 0, 0, 600, "0/0"}}));
    EXPECT_EQ(centre->getCurTab(), 3);
    EXPECT_EQ(textOf(findNamed(title, "chargeTitleLabel")), "兑换金币");
    EXPECT_FALSE(title->isVisible()) << "the title stays hidden whatever the tab";

    // Enough products to scroll; the dots are there, hidden, and a drag leaves them as they are.
    std::vector<CentreItem> many;
    // Gives ids 40 to 47 with an amount of 100; the fields left out of the braces take their
    // defaults.
    for (int i = 0; i < 8; ++i) many.push_back({40 + i, 100});
    deliver(Msg::ChargeMenu, shoptest::centreMenu(0, 1, "300,1000", many));
    eng::ui::ListView* list = dynamic_cast<eng::ui::ListView*>(findNamed(centre, "chargeProducts"));
    eng::Node* select = findNamed(centre, "chargePageSelect");
    eng::Node* unselect = findNamed(centre, "chargePageUnselect");
    ASSERT_TRUE(list && select && unselect);
    EXPECT_FALSE(select->isVisible());
    EXPECT_FALSE(unselect->isVisible());
    // The drag works in world coordinates, so the middle of the list is converted from the list's
    // own space first.
    const eng::Vec2 mid = list->convertToWorldSpace(eng::Vec2(list->getContentSize().width * 0.5f,
                                                               list->getContentSize().height * 0.5f));
    const eng::Vec2 far(D(1800), 0);
    // The finger moves left, which brings the right end of the list into view. The two seconds
    // after it let the scrolling come to rest before the pictures are compared.
    dragFrom(mid, mid - far, 8);
    stepSeconds(2.f);
    EXPECT_EQ(pictureOf(select), "charge_page_select.png");
    EXPECT_EQ(pictureOf(unselect), "charge_page_uselect.png");
    // Shown, they swap at the right end and come back at the left end.
    select->setVisible(true);
    unselect->setVisible(true);
    stepSeconds(0.4f);
    // Repeats the drag that changed nothing while the dots were hidden. Now that they are visible,
    // it has to exchange their pictures.
    dragFrom(mid, mid - far, 8);
    stepSeconds(2.f);
    // The two nodes stay where they are and only trade pictures, so the node called select now
    // shows the unselected dot.
    EXPECT_EQ(pictureOf(select), "charge_page_uselect.png");
    EXPECT_EQ(pictureOf(unselect), "charge_page_select.png");
    stepSeconds(0.4f);
    dragFrom(mid, mid + far, 8);
    stepSeconds(2.f);
    EXPECT_EQ(pictureOf(select), "charge_page_select.png");
    EXPECT_EQ(pictureOf(unselect), "charge_page_uselect.png");
}

// The balance beside the title: the diamonds on the diamond tab, the gold on the gold and the
// exchange tabs, each in its own words.
TEST_F(ChargeCentreLook, TheBalanceShowsTheCurrencyOfTheTab) {
    // The two balances differ, so a tab that took the wrong currency would show the wrong number
    // as well as the wrong words.
    UserData::getInstance()->setGameDiamond("88");
    UserData::getInstance()->setGameGold("9000");
    struct Case {
        int kind, menu;
        std::vector<CentreItem> items;
        std::string shown;
    };
    const Case cases[] = {
        {0, 2, kProducts, "当前金币：9000"},
        {0, 1, kProducts, "当前钻石：88"},
        {4, 0, {{70, 5000, 0, 0, 600, "0/0"}}, "当前金币：9000"},
    };
    // The window is not removed between the cases, so the balance has to change along with the tab
    // and not just be right at opening. The menu is delivered directly because open() is fixed to
    // the diamond tab.
    for (const Case& c : cases) {
        deliver(Msg::ChargeMenu, shoptest::centreMenu(c.kind, c.menu, "300,1000", c.items));
        auto* centre = dynamic_cast<ChargeLayer*>(scene()->getChildByTag(LobbyTag::ChargeCentre));
        ASSERT_NE(centre, nullptr);
        EXPECT_EQ(textOf(findNamed(centre, "chargeBalance")), c.shown) << "kind " << c.kind << ", menu " << c.menu;
    }
}

TEST_F(ChargeCentreLook, TheVipInfoUpdateSetsTheGradeTheBarAndTheNextGradeLine) {
    ChargeLayer* centre = open("300,1000", kProducts);
    ASSERT_NE(centre, nullptr);
    struct Case {
        int grade;
        long long current, next;
        std::string grade_text;
        int percent;
        std::string line;
    };
    // The line names what is still missing: 1000 - 900 = 100 and 10 - 3 = 7. The amount goes
    // through formatMoney(), so the test does not fix how money is written. Grade 0 again expects
    // 5 percent, and the top grade gets a sentence without an amount.
    const std::vector<Case> cases = {
        {5, 900, 1000, "VIP5", 90, "再充值" + FactoryTools::formatMoney(100) + "即可成为VIP6"},
        {0, 3, 10, "VIP0", 5, "再充值" + FactoryTools::formatMoney(7) + "即可成为VIP1"},
        {15, 50, 0, "VIP15", 100, "您已是最高VIP等级"},
    };
    for (const Case& c : cases) {
        // All three updates hit the same window, so values have to go down as well as up: the bar
        // runs from 90 to 5 and then to 100.
        centre->updateVipInfo(c.grade, c.current, c.next);
        eng::Node* desc = strip(centre);
        // The accessor must return the very label that hangs in the strip now. If an update
        // replaced the label and left the accessor alone, the pointer would be out of date.
        ASSERT_EQ(centre->getpVipLvLabel(), findNamed(desc, "chargeVipGrade")) << c.grade;
        EXPECT_EQ(textOf(centre->getpVipLvLabel()), c.grade_text);
        eng::ui::Slider* bar = dynamic_cast<eng::ui::Slider*>(findNamed(desc, "chargeVipBar"));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getPercent(), c.percent) << c.grade;
        EXPECT_EQ(joinedTexts(findNamed(desc, "chargeVipNext")), c.line) << c.grade;
    }
}

TEST_F(ChargeCentreLook, TheVipPrivilegesShowOnTheirPanelInPlaceOfTheProductsAndACutListChangesNothing) {
    ChargeLayer* centre = open("300,1000", kProducts);
    ASSERT_NE(centre, nullptr);
    eng::Node* list = findNamed(centre, "chargeProducts");
    eng::Node* panel = findNamed(centre, "chargeVipPrivileges");
    ASSERT_TRUE(list && panel);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->getContentSize(), DS(1440, 632));
    // The payload is a count of two as a short, followed by an int and a text for each privilege.
    test::PayloadWriter w;
    w.writeShort(2).writeInt(1).writeString("每日登录送金币").writeInt(2).writeString("专属头像框");
    const test::Bytes bytes = w.bytes();
    // The reply as the frame being read, cut to `length` bytes.
    auto readAs = [&](long length) {
        // A failed ASSERT in here leaves only the lambda, and the test itself would carry on. The
        // buffer is cleared first so that no earlier bytes come before the payload, and again at
        // the end so that the rest of a rejected reply does not stay behind. The parser reads from
        // the current frame, so it has to run between BeginFrame() and EndFrame().
        SocketClient* s = ZQNetWorkManager::getInstance()->getCurSocket();
        ASSERT_NE(s, nullptr);
        s->ClearRecvBuffer();
        s->InjectRecvBytes(bytes.data(), length);
        s->BeginFrame(length);
        centre->parseVIPPrivilegeDesc();
        s->EndFrame();
        s->ClearRecvBuffer();
    };
    // Three bytes short, the cut falls in the second entry while the first is still whole. The
    // parser must not show that first entry alone: the reply counts completely or not at all.
    readAs(long(bytes.size()) - 3);
    EXPECT_EQ(logCount(" dropped by "), 1);
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(panel->isVisible());
    // The full reply comes after the rejected one, which also shows that a dropped reply does not
    // block the next.
    readAs(long(bytes.size()));
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(test::found(findNamed(centre, "chargePageSelect"), "the node chargePageSelect")->isVisible());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(test::textsIn(panel), (std::vector<std::string>{"每日登录送金币", "专属头像框"}));
    // The count is still the one from the cut reply, so the complete reply was read without a
    // drop.
    EXPECT_EQ(logCount(" dropped by "), 1);
}

}  // namespace
