// The own seat's layer, the room bar, the closing guide and the player card: where their pieces
// stand, and what happens when their art is missing.
#include <algorithm>
#include <gtest/gtest.h>
#include "2d/ClippingNode.h"
#include "2d/LayerColor.h"
#include "2d/Placeholders.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BackpackDataStruct.h"
#include "Control/Data/ShopKinds.h"
#include "renderer/CairoRenderer.h"
#include "View/GameScene/Seats/GamePlayerInfo.h"
#include "scene/SeatsTableFixture.h"

using namespace seatstest;

namespace {

// Walks the tree depth first, testing a node before its children, and returns the first label
// whose whole text equals the given one. Hidden nodes are found too, because visibility isn't
// looked at. The root must not be null: its children are read even when the cast gives nothing, so
// the tests assert a node before searching under it.
eng::Label* labelShowing(eng::Node* root, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(root))
        if (label->getString() == text) return label;
    for (eng::Node* child : root->getChildren())
        if (eng::Label* found = labelShowing(child, text)) return found;
    return nullptr;
}

// Same walk as labelShowing, matched on the sprite's picture name; with several sprites of one
// picture, the first in child order is returned.
eng::Sprite* spriteShowing(eng::Node* root, const std::string& picture) {
    if (auto* sprite = dynamic_cast<eng::Sprite*>(root))
        if (sprite->getPictureName() == picture) return sprite;
    for (eng::Node* child : root->getChildren())
        if (eng::Sprite* found = spriteShowing(child, picture)) return found;
    return nullptr;
}

class SeatsFixes : public SeatsTable {
protected:
    // Gives the three seats the users kOwnId, 22 and 33. A failed ASSERT here leaves just this
    // helper, so the calling test is marked failed but still runs on.
    void seatThree() {
        GameStartData m;
        fillStart(m, {kOwnId, 22, 33});
        ASSERT_TRUE(seat->initPlayerData(&m));
    }
};

TEST_F(SeatsFixes, PlayerCardRowsHaveTheirCaptions) {
    seatThree();
    GamePlayerInfo* card = GamePlayerInfo::create(2);
    ASSERT_NE(card, nullptr);
    table->addChild(card, 200, 154);
    for (const char* key : {"g_Game_info_id", "g_Game_info_address", "g_Game_most_times", "g_Game_most_winning"}) {
        const std::string caption = zqText(key, "GameScene");
        // Told apart from the next check, so that a key without a text isn't mistaken for a card
        // that leaves the row out.
        EXPECT_FALSE(caption.empty()) << key << " has a text";
        EXPECT_TRUE(test::showsText(card, caption)) << key;
    }
}

TEST_F(SeatsFixes, PlayerCardWinBlockStandsInTheInformationColumn) {
    seatThree();
    // These values belong to the own player and are set before the card is created; only the row
    // for site 0 expects them. Sites 1 and 2 expect 50% with 101 and 102 games, which come with
    // the seated opponents.
    UserData::getInstance()->setWinPrecent("60%");
    UserData::getInstance()->setTotalPlay(321);
    // Positions are relative to the information column. In each row the picture stands 1 above the
    // texts' height, as 36 against 35 at site 0, and the opponents' blocks stand 20 higher than
    // the own one. The x values differ per site, so they can't be folded into one shared offset.
    struct Case {
        int site;
        const char* rate;
        const char* games;
        eng::Vec2 picture, rateAt, gamesAt;
    } cases[] = {
        {0, "胜率：60%", "总局数：321", {208, 36}, {35, 35}, {205, 35}},
        {1, "胜率：50%", "总局数：101", {218, 56}, {45, 55}, {210, 55}},
        {2, "胜率：50%", "总局数：102", {208, 56}, {35, 55}, {200, 55}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        GamePlayerInfo* card = GamePlayerInfo::create(c.site);
        ASSERT_NE(card, nullptr);
        table->addChild(card, 200, 154);
        eng::Label* caption = labelShowing(card, zqText("g_Game_info_id", "GameScene"));
        ASSERT_NE(caption, nullptr);
        // The column is reached through the parent of the id caption. Checking that the picture
        // and both texts have this same parent is what makes their local positions comparable.
        eng::Node* column = caption->getParent();
        eng::Sprite* picture = spriteShowing(card, "GameInfoWinBg.png");
        eng::Label* rate = labelShowing(card, c.rate);
        eng::Label* games = labelShowing(card, c.games);
        ASSERT_TRUE(picture && rate && games);
        EXPECT_EQ(picture->getParent(), column);
        // Among siblings a higher order is drawn later, so the picture at 1 lies beneath the games
        // text at 2 and the rate text at 6.
        EXPECT_EQ(picture->getLocalZOrder(), 1);
        EXPECT_EQ(picture->getPosition(), c.picture);
        EXPECT_EQ(rate->getParent(), column);
        EXPECT_EQ(rate->getLocalZOrder(), 6);
        EXPECT_FLOAT_EQ(rate->getSystemFontSize(), 30);
        EXPECT_EQ(rate->getColor(), eng::Color3B(255, 246, 220));
        // With this anchor x is the text's left edge and y its middle, so a longer rate or game
        // count grows to the right without moving its start.
        EXPECT_EQ(rate->getAnchorPoint(), eng::Vec2(0, 0.5f));
        EXPECT_EQ(rate->getPosition(), c.rateAt);
        EXPECT_EQ(games->getParent(), column);
        EXPECT_EQ(games->getLocalZOrder(), 2);
        EXPECT_FLOAT_EQ(games->getSystemFontSize(), 30);
        EXPECT_EQ(games->getColor(), eng::Color3B(135, 64, 42));
        EXPECT_EQ(games->getAnchorPoint(), eng::Vec2(0, 0.5f));
        EXPECT_EQ(games->getPosition(), c.gamesAt);
        // Takes the card off the table before the next site's card is added at the same place; the
        // pointer isn't used after this.
        card->removeFromParent();
    }
}

// Changes nothing but the room type, so seatThree and the seated users are the same as in
// SeatsFixes.
class SeatsFixesInMatch : public SeatsFixes {
protected:
    int roomType() const override { return 1; }
};

TEST_F(SeatsFixesInMatch, PlayerCardHidesTheWinBlock) {
    seatThree();
    GamePlayerInfo* card = GamePlayerInfo::create(1);
    ASSERT_NE(card, nullptr);
    table->addChild(card, 200, 154);
    // The searches ignore visibility, so the block must exist and be hidden; a card that never
    // made it would fail the null check instead.
    for (eng::Node* n : std::initializer_list<eng::Node*>{spriteShowing(card, "GameInfoWinBg.png"),
                                                          labelShowing(card, "胜率：50%"),
                                                          labelShowing(card, "总局数：101")}) {
        ASSERT_NE(n, nullptr);
        EXPECT_FALSE(n->isVisible());
    }
}

TEST_F(SeatsFixes, ClosingGuideHasTheHostessAndASpotlightOnTheMenu) {
    // A white table, to see where the spotlight dims it.
    table->addChild(eng::LayerColor::create(eng::Color4B(255, 255, 255, 255), 1920, 1080), 500);
    // Renders the scene as it stands and returns the red value at six points. Red is enough
    // because the table beneath is white. The order matters to the loops at the end: the first
    // three points lie inside the window, the last three outside.
    auto brightness = [] {
        eng::CairoRenderer r;
        EXPECT_TRUE(r.renderScene(1920, 1080));
        // Pixels count from the top; the points inside and around the 120 x 110 window at x 1116.
        struct At {
            // The window spans x 1116 to 1236 and y 0 to 110 from the top. The first two points
            // sit 5 pixels inside opposite corners and the third in the centre; the others are 10
            // pixels beyond the left, right and bottom edges.
            int x, y;
        } points[] = {{1121, 5}, {1231, 105}, {1176, 55}, {1106, 55}, {1246, 55}, {1176, 120}};
        std::vector<int> out;
        for (const At& p : points) out.push_back(r.getPixel(p.x, p.y).r);
        return out;
    };
    // Measured before any guide opens, so the later values are compared with what was really drawn
    // at each point.
    const std::vector<int> before = brightness();
    UserData::getInstance()->setIsInGuide(true);
    seat->showRuleGuide();
    seat->closeFirstGuide(nullptr);
    // Looked up after the rules window was closed; tag 3 tells the closing window from the one it
    // follows.
    auto* window = findWindowByName<ZQFrameBase>(GamePlayerLayer::kGuideWindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->getTag(), 3);
    PlayerObj* hostess = nullptr;
    // Just the background's direct children are looked at, and the last PlayerObj among them is
    // kept.
    for (eng::Node* n : window->getpBg()->getChildren())
        if (auto* figure = dynamic_cast<PlayerObj*>(n)) hostess = figure;
    ASSERT_NE(hostess, nullptr) << "the hostess speaks the closing words";
    EXPECT_EQ(hostess->getPosition(), eng::Vec2(185, 338));
    EXPECT_EQ(hostess->getLocalZOrder(), 1000);
    EXPECT_EQ(hostess->getAnimation()->getCurrentMovementID(), "puting_01");

    step();
    const std::vector<int> after = brightness();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(after[i], before[i]) << "inside the window, point " << i;
    // Black at opacity 220 lets 35/255 through: a white 255 becomes 255 * 35 / 255 = 35, and 32 to
    // 38 passes to allow for rounding. Multiplying first matters, as 35 / 255 in integers is 0.
    for (int i = 3; i < 6; ++i) EXPECT_NEAR(after[i], before[i] * 35 / 255, 3) << "dimmed at 220, point " << i;
}

TEST_F(SeatsFixes, OwnSeatLayerWithoutASeatOrTheDeskIsNotMade) {
    std::vector<std::string> statusPictures;
    // The names are read from the seat the fixture already made, while it has its marks; they are
    // needed below to supply exactly those pictures.
    for (eng::Sprite* mark : left()->getStatusMarks()) statusPictures.push_back(mark->getPictureName());
    ASSERT_EQ(statusPictures.size(), 11u);
    // From here a missing picture makes creation fail. The test then supplies the art in stages,
    // and each create() gets as far as the next missing piece: first the left seat, then the desk.
    eng::Placeholders::setEnabled(false);
    EXPECT_EQ(GamePlayerLayer::create(), nullptr);
    EXPECT_TRUE(consoleContains("GamePlayerLayer: the left opponent's seat cannot be made; no table"));
    // With the status marks' frames present the left seat can be made, which is what lets the
    // second attempt reach the desk.
    for (const std::string& picture : statusPictures) test::addFrame(picture, 120, 60);
    EXPECT_EQ(GamePlayerLayer::create(), nullptr);
    EXPECT_TRUE(consoleContains("GamePlayerLayer: no desk picture res/Images/GameScene/desk.png; no table"));
    writeArt(GamePlayerLayer::kDeskPicture, 1600, 600);
    GamePlayerLayer* layer = GamePlayerLayer::create();
    ASSERT_NE(layer, nullptr) << "with its seats and desk the layer is made";
    EXPECT_NE(layer->getImgDesk(), nullptr);
}

// The four heights differ on purpose of the check: half of gold's 50 is 25, while the others would
// give 40, 45 or 15. The frames have to be registered before the bar is created.
TEST_F(SeatsFixes, RoomBarNumbersStandAtHalfTheGoldIconsHeight) {
    test::addFrame("PlayerInfo_Base.png", 1920, 80);
    test::addFrame("PlayerInfo_Gold.png", 60, 50);
    test::addFrame("PlayerInfo_beishu.png", 120, 90);
    test::addFrame("PlayerInfo_Dizhu.png", 100, 30);
    RoomInfo* info = RoomInfo::create();
    ASSERT_NE(info, nullptr);
    for (eng::Label* number : {info->getGoldLabel(), info->getMultipleLabel(), info->getBaseLabel()}) {
        ASSERT_NE(number->getParent(), nullptr);
        EXPECT_EQ(number->getPosition(), eng::Vec2(290, 25));
    }
}

TEST_F(SeatsFixes, PlayerCardMoneyStandsBesideItsIcon) {
    seatThree();
    // The own card at site 0 is checked for gold and diamonds, the opponent's for gold alone.
    struct Case {
        int site;
        std::vector<const char*> icons;
    } cases[] = {
        {0, {"CommonGoldSmall.png", "CommonDiamondSmall.png"}},
        {2, {"CommonGoldSmall.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        GamePlayerInfo* card = GamePlayerInfo::create(c.site);
        ASSERT_NE(card, nullptr);
        table->addChild(card, 200, 154);
        for (const char* picture : c.icons) {
            SCOPED_TRACE(picture);
            eng::Sprite* icon = spriteShowing(card, picture);
            ASSERT_NE(icon, nullptr);
            // The amount is the node added right after its icon.
            const auto& row = icon->getParent()->getChildren();
            auto at = std::find(row.begin(), row.end(), icon);
            // Both conditions are needed before at + 1 is read: the icon must be in the list and
            // must not be its last child.
            ASSERT_TRUE(at != row.end() && at + 1 != row.end());
            auto* amount = dynamic_cast<eng::Label*>(*(at + 1));
            ASSERT_NE(amount, nullptr);
            EXPECT_EQ(amount->getAnchorPoint(), eng::Vec2(0, 0.5f)) << "centred on the icon's height";
            // The amount starts one full icon width to the right of the icon's position, at the
            // icon's own height.
            EXPECT_EQ(amount->getPosition(),
                      eng::Vec2(icon->getPositionX() + icon->getContentSize().width, icon->getPositionY()));
        }
        card->removeFromParent();
    }
}

// An opponent's card offers the six props in a row, each with its price above it; a prop the
// player holds none of costs nothing.
TEST_F(SeatsFixes, PlayerCardPropsStandInARowUnderTheirPrices) {
    seatThree();
    BackpackDataStruct rose;
    rose.FID = 10011110;
    rose.MagicID = 71;
    rose.MagicParam = 5;
    rose.CashFlag = Currency::Diamonds;
    BackpackDataStruct egg;
    egg.FID = 10011108;
    egg.MagicID = 72;
    egg.MagicParam = 300;
    egg.CashFlag = Currency::Gold;
    // The egg is put first although the rose is expected in the first place and the egg in the
    // third, so a card that followed the vector's order would fail. The distinct ids 71 and 72
    // show up again as button tags.
    UserData::getInstance()->magicVector = {egg, rose};
    GamePlayerInfo* card = GamePlayerInfo::create(2);
    ASSERT_NE(card, nullptr);
    table->addChild(card, 200, 154);
    // Sorted by type in child order, so index i must give the price and the button of the same
    // prop.
    std::vector<eng::Node*> prices, buttons;
    for (eng::Node* n : card->getpBg()->getChildren()) {
        if (dynamic_cast<SuperRichText2*>(n)) prices.push_back(n);
        if (dynamic_cast<ZQTouchSprite*>(n)) buttons.push_back(n);
    }
    // A held prop shows its MagicParam in the unit picked by CashFlag, so 5 becomes 5钻石 and 300
    // becomes 300金币. The four props without a record show 0金币 and carry tag 0.
    struct Prop {
        float priceX, buttonX;
        const char* price;
        int record;
    } props[] = {{12, 62, "5钻石", 71},   {157, 218, "0金币", 0}, {317, 378, "300金币", 72},
                 {477, 539, "0金币", 0}, {632, 695, "0金币", 0}, {781, 845, "0金币", 0}};
    // Asserted, not just expected, because the loop indexes both lists up to 5.
    ASSERT_EQ(prices.size(), 6u);
    ASSERT_EQ(buttons.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(prices[i]->getPosition(), eng::Vec2(props[i].priceX, 126));
        EXPECT_TRUE(test::showsText(prices[i], props[i].price));
        EXPECT_EQ(buttons[i]->getPosition(), eng::Vec2(props[i].buttonX, 62));
        EXPECT_EQ(buttons[i]->getTag(), props[i].record);
    }
}

// A prop the player holds shows its count on a small badge, and a prop above the player's grade
// carries a lock; both sit in the middle of what they mark.
TEST_F(SeatsFixes, PlayerCardPropCountAndLockSitInTheMiddleOfTheirBadge) {
    seatThree();
    // Given sizes make the middles definite: on the 44 x 30 badge the count belongs at (22, 15).
    test::addFrame("GameInfoRose.png", 110, 96);
    test::addFrame("GameInfoNumBg.png", 44, 30);
    test::addFrame("GameInfoLock.png", 40, 40);
    // Level 1 is below the rose's needed grade 5, which brings the lock, and a count of 3 brings
    // the badge, so one button carries both marks.
    UserData::getInstance()->setLevel(1);
    BackpackDataStruct rose;
    rose.FID = 10011110;
    rose.MagicID = 71;
    rose.MagicCount = 3;
    rose.NeedOfficeGrade = 5;
    UserData::getInstance()->magicVector = {rose};
    GamePlayerInfo* card = GamePlayerInfo::create(2);
    ASSERT_NE(card, nullptr);
    table->addChild(card, 200, 154);
    // The button's tag is the record's MagicID.
    eng::Node* button = card->getpBg()->getChildByTag(71);
    ASSERT_NE(button, nullptr);
    eng::Sprite* stock = spriteShowing(button, "GameInfoNumBg.png");
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->getPosition(), eng::Vec2(98, 23));
    // The count is measured against the small badge, the lock against the whole button; the parent
    // check below ensures that each position is relative to the node it is centred on.
    struct Mark {
        const char* what;
        eng::Node* mark;
        eng::Node* badge;
    } marks[] = {{"count", labelShowing(stock, "3"), stock}, {"lock", spriteShowing(button, "GameInfoLock.png"), button}};
    for (const Mark& m : marks) {
        SCOPED_TRACE(m.what);
        ASSERT_NE(m.mark, nullptr);
        EXPECT_EQ(m.mark->getParent(), m.badge);
        EXPECT_EQ(m.mark->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
        EXPECT_EQ(m.mark->getPosition(),
                  eng::Vec2(m.badge->getContentSize().width / 2, m.badge->getContentSize().height / 2));
    }
}

}  // namespace
