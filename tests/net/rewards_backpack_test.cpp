// The backpack over the loopback connection: the list opens it, items are used and sold, and the
// server's answers refill it.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "View/WindowTags.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQRichText.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "View/GameScene/Effects/ItemActionFactory.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Office/OfficeLayerNew.h"
#include "View/Reward/BackpackLayer.h"
#include "base/UserDefault.h"
#include "scene/RewardPayloads.h"
#include "scene/ShopPayloads.h"
#include "View/Shop/ChargeLayer.h"
#include "Control/Net/MsgTypes.h"
#include "support/Found.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"
#include "support/Toasts.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "ui/EditBox.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"

namespace {

using namespace rewardtest;
using test::PayloadWriter;

// Fixture for tests that feed server payloads in through deliver() and then check the scene tree,
// the item list held in UserData and the requests recorded by the base fixture. The helpers look
// the window up again at each call and keep no pointer, so they stay usable after a test has
// removed the window and had it opened again.
class RewardsBackpack : public test::GameFixture {
protected:
    // The base fixture is set up first, and the user id is in place before the lobby is created
    // and run. The recorded requests are dropped last, so a test's counts don't include what
    // entering the lobby may have sent.
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData::getInstance()->setUserID(31);
        lobby = LobbyScene::create();
        runScene(lobby);
        step();
        clearRequests();
    }
    // Null when no backpack stands under its tag, which makes this the form for checks on whether
    // the window is open. pack() is for code that needs it there.
    BackpackLayer* findPack() { return dynamic_cast<BackpackLayer*>(scene()->getChildByTag(LobbyTag::Backpack)); }
    BackpackLayer* pack() { return test::found(findPack(), "the backpack window"); }
    // Ids in list order, read from the shared UserData and not from the widgets, so comparisons
    // pin the order as well as the contents.
    std::vector<int> ids() {
        std::vector<int> out;
        for (const BackpackDataStruct& b : UserData::getInstance()->backpackVector) out.push_back(b.MagicID);
        return out;
    }
    // A cell's tag is its index into backpackVector, so the answer holds only while cells and
    // vector are in step. -1 means no cell is selected.
    int selectedId() {
        eng::ui::ImageView* cell = pack()->getpSelectedFrame();
        return cell ? UserData::getInstance()->backpackVector[size_t(cell->getTag())].MagicID : -1;
    }
    // Positions count through the whole grid, and a cell's tag is that position, not its column.
    // Position 7 is looked up in row 7 / 6 = 1 under tag 7. A missing row gives null instead of a
    // call through a null pointer.
    eng::ui::ImageView* cellOf(int position) {
        eng::ui::Widget* row = pack()->getpListView()->getItem(position / 6);
        return test::found(row ? dynamic_cast<eng::ui::ImageView*>(row->getChildByTag(position)) : nullptr,
                           "the backpack cell");
    }
    // Calls the handler directly with the function button as sender, so no touch has to hit the
    // button as tapOn() would need.
    void press() { pack()->TouchSpriteBtnEvent(pack()->getpFuncTouchBtn()); }
    // The sale dialog's confirm button.
    ZQTouchSprite* saleSure() {
        auto* dialog = dynamic_cast<CommDialog*>(pack()->getChildByTag(BackpackLayer::kDialogTag));
        if (!dialog) return nullptr;
        for (eng::Node* c : dialog->getpBg()->getChildren())
            if (auto* b = dynamic_cast<ZQTouchSprite*>(c))
                if (test::showsText(b, "确定")) return b;
        return nullptr;
    }
    // Taps the sale dialog's confirm button, once the buttons' debounce has passed.
    void confirmSale() {
        // A failed ASSERT returns from this helper alone; the caller carries on with its next
        // line.
        ZQTouchSprite* sure = saleSure();
        ASSERT_NE(sure, nullptr);
        stepSeconds(0.35f);
        ASSERT_TRUE(tapOn(sure));
    }
    // Sells the selected item and answers the sale.
    void sell(int result) {
        // The selected item has to be one for sale, since the same button also uses items. Result
        // 0 accepts the sale; the tests send 1 for a refusal, which leaves the dialog open.
        press();
        stepSeconds(0.3f);
        confirmSale();
        deliver(kSellResult, PayloadWriter().writeChar(int8_t(result)));
    }
    // Counts direct children of the scene only; each successful cast adds 1.
    int flights() {
        int n = 0;
        for (eng::Node* c : scene()->getChildren()) n += dynamic_cast<ItemActionFactory*>(c) != nullptr;
        return n;
    }
    LobbyScene* lobby = nullptr;
};

TEST_F(RewardsBackpack, TheListOpensTheGridSixARow) {
    // Rows are the item count divided by six, rounded up: 7 gives 2, 6 gives 1, 0 gives 0. The
    // cases shrink and the window isn't closed between them, so rows left over from an earlier
    // list would make the count too high.
    struct Case {
        int items;
        size_t rows;
    } cases[] = {{7, 2}, {6, 1}, {0, 0}};
    for (const Case& c : cases) {
        std::vector<PackItem> list;
        for (int i = 0; i < c.items; ++i) list.push_back({100 + i, 1, 1});
        deliver(kBackpackList, backpackList(list));
        ASSERT_NE(findPack(), nullptr);
        EXPECT_EQ(pack()->getName(), "BackpackLayer") << "the replies find it by its name";
        EXPECT_EQ(pack()->getLocalZOrder(), 200);
        EXPECT_EQ(pack()->getpListView()->getItemsCount(), c.rows) << c.items;
        EXPECT_EQ(pack()->getpFuncTouchBtn()->isVisible(), c.items > 0);
        auto* none = dynamic_cast<eng::Label*>(pack()->getpBg()->getChildByTag(BackpackLayer::kNoneLabelTag));
        EXPECT_EQ(none != nullptr, c.items == 0);
        if (none) {
            // The literal pins the wording, and the next check pins the key and section it is read
            // from.
            EXPECT_EQ(none->getString(), "背包空空如也，快去获得道具吧");
            EXPECT_EQ(none->getString(), zqText("BackPackLayer_none", "BackpackLayer")) << "under its own key";
        }
    }
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("BackPackFlagCode", ""), "PACK");
    // The last case left the list empty, so an id found here could only come from this delivery.
    deliver(kBackpackList, backpackList({{9, 1, 1}}, 1004));
    EXPECT_TRUE(ids().empty()) << "table props never touch the backpack";
    // A function press with nothing listed does nothing.
    press();
    // A frame passes before the requests are read, so one sent with a delay would be seen too.
    step();
    EXPECT_TRUE(requestsOf(kUseItem).empty());
}

TEST_F(RewardsBackpack, TheDescriptionAndButtonStandBelowTheFrame) {
    deliver(kBackpackList, backpackList({{1, 1, 1}}));
    ASSERT_NE(findPack(), nullptr);
    eng::Node* bg = pack()->getpBg();
    // Positions are relative to the parent, which is why the parent is checked along with them.
    // The negative heights put the three nodes below the background's origin.
    const std::pair<eng::Node*, eng::Vec2> placed[] = {{pack()->getpRichText(), DP(65, -40)},
                                                       {pack()->getpTimeLabel(), DP(65, -99)},
                                                       {pack()->getpFuncTouchBtn(), DP(1522, -64)}};
    for (const auto& [node, at] : placed) {
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getParent(), bg);
        EXPECT_EQ(node->getPosition(), at);
    }
}

// The selected item decides the function button's caption and whether it can be pressed, and the
// expiry line: a sale, a game item, a compose item short of its count, an item without expiry.
TEST_F(RewardsBackpack, TheSelectedItemDecidesTheButtonAndTheExpiryLine) {
    const std::string use = zqText("BackpackLayer_Use", "BackpackLayer"), sale = zqText("BackpackLayer_Sale", "BackpackLayer"),
                      game = zqText("BackpackLayer_game", "BackpackLayer");
    // An item with the caption and enabled state its selection must give. The expected expiry line
    // is worked out from the item itself in the loop.
    struct Row {
        PackItem item;
        std::string caption;
        bool enabled;
    };
    // The fields run: id, count, function id, sale flag, unit price, count needed to compose,
    // expiry. Neighbouring function ids differ in caption, as 10011110 to 10011112 show with game,
    // use, game. Item 13 has two of the three it needs and is disabled; 14 and 15 have three and
    // four and are enabled. Item 16 also carries a compose count of 3 but stays a plain use, so
    // that count alone doesn't make a compose item.
    const std::vector<Row> rows = {
        {{1, 1, 1}, use, true},
        {{2, 1, 1, 1, 5, 0, "2026-12-31"}, sale, true},
        {{3, 1, 10011106}, use, true},
        {{4, 1, 10011107}, game, true},
        {{5, 1, 10011110}, game, true},
        {{6, 1, 10011111}, use, true},
        {{7, 1, 10011112}, game, true},
        {{8, 1, 10011116}, game, true},
        {{9, 1, 10011118}, game, true},
        {{10, 1, 10011119}, use, true},
        {{11, 1, 10011121}, game, true},
        {{12, 1, 10011122}, game, true},
        {{13, 2, 10011305, 0, 0, 3}, "合 成", false},
        {{14, 3, 10011303, 0, 0, 3}, "合 成", true},
        {{15, 4, 10011307, 0, 0, 3}, "合 成", true},
        {{16, 1, 10011306, 0, 0, 3}, use, true},
    };
    std::vector<PackItem> list;
    for (const Row& r : rows) list.push_back(r.item);
    deliver(kBackpackList, backpackList(list));
    ASSERT_NE(findPack(), nullptr);
    // The items are selected one after another in the same window, so each selection must
    // overwrite what the last one left. Item 3 has to clear the expiry line of item 2, and item 14
    // has to enable the button that item 13 disabled.
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].item.id);
        pack()->selectItemDone(cellOf(int(i)));
        EXPECT_EQ(selectedId(), rows[i].item.id);
        EXPECT_EQ(pack()->getpButtonLabel()->getString(), rows[i].caption);
        EXPECT_EQ(pack()->getpFuncTouchBtn()->isEnabled(), rows[i].enabled);
        const std::string expiry = rows[i].item.timeOut.empty()
                                       ? std::string()
                                       : ZQXMLManager::getInstance()->formatZQString("BackpackLayer_pTimeOut", "BackpackLayer",
                                                                                     rows[i].item.timeOut);
        EXPECT_EQ(pack()->getpTimeLabel()->getString(), expiry);
    }
}

// The description strip names the selected item, then its sale value runs or its description.
TEST_F(RewardsBackpack, TheDescriptionNamesTheItemAndItsSaleValueOrItsDescription) {
    deliver(kBackpackList, backpackList({{20, 3, 1, 1, 5000}, {21, 2, 1}}));
    ASSERT_NE(findPack(), nullptr);
    // Three pieces at 5000 each: the unit price is followed by the total, 3 * 5000 = 15000, which
    // goes through formatMoney. Both parts are expected joined in one text cell.
    const std::string saleRuns = ZQXMLManager::getInstance()->formatZQString("BackpackLayer_pGold", "BackpackLayer", 5000) +
                                 ZQXMLManager::getInstance()->formatZQString("BackpackLayer_pCanGetGold", "BackpackLayer",
                                                                             FactoryTools::formatMoney(15000));
    // Item 20 carries the sale flag and shows its value; item 21 doesn't and shows its
    // description. Comparing whole vectors also pins the number of cells at two.
    const std::pair<int, std::vector<std::string>> rows[] = {{0, {"item20", saleRuns}}, {1, {"item21", "  desc"}}};
    for (const auto& [cell, texts] : rows) {
        SCOPED_TRACE(cell);
        pack()->selectItemDone(cellOf(cell));
        std::vector<std::string> shown;
        for (const RichTextCellObject& c : test::found(pack()->getpRichText(), "the description")->getCells())
            shown.push_back(c.text);
        EXPECT_EQ(shown, texts);
    }
}

// Each cell shows its count low on its right, a little further out on a retina screen.
TEST_F(RewardsBackpack, TheCellsCountStandsByTheScreensRetinaFlag) {
    for (bool retina : {true, false}) {
        SCOPED_TRACE(retina);
        // The flag is set before the list is delivered, because the cells are built from that
        // delivery.
        UserData::getInstance()->setpIsMyGameRetina(retina);
        deliver(kBackpackList, backpackList({{1, 37, 1}}));
        ASSERT_NE(findPack(), nullptr);
        eng::ui::ImageView* cell = cellOf(0);
        eng::Label* count = nullptr;
        // The count of 37 is distinctive enough to pick the count label out from among the cell's
        // other children.
        for (eng::Node* c : cell->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(c); l && l->getString() == "37") count = l;
        ASSERT_NE(count, nullptr);
        const eng::Size cs = cell->getContentSize();
        // In a cell of 100 by 100 this is (80, 23) on retina and (75, 27) otherwise.
        const eng::Vec2 at = retina ? eng::Vec2(0.8f * cs.width, 0.23f * cs.height) : eng::Vec2(0.75f * cs.width, 0.27f * cs.height);
        EXPECT_NEAR(count->getPositionX(), at.x, 0.01f);
        EXPECT_NEAR(count->getPositionY(), at.y, 0.01f);
        // The window is removed so that the next pass opens a new one and lays its cells out under
        // the other flag.
        pack()->removeFromParent();
        step();
    }
}

TEST_F(RewardsBackpack, AUseKeepsTheItemSelectedAfterTheRefill) {
    deliver(kBackpackList, backpackList({{1, 1, 1}, {2, 4, 777}, {3, 2, 10011305, 0, 0, 3}}));
    ASSERT_NE(findPack(), nullptr);
    EXPECT_EQ(selectedId(), 1) << "the first cell at first";
    pack()->selectItemDone(cellOf(2));
    EXPECT_EQ(pack()->getpButtonLabel()->getString(), "合 成");
    EXPECT_FALSE(pack()->getpFuncTouchBtn()->isEnabled()) << "two of three to compose";
    pack()->selectItemDone(cellOf(1));
    press();
    step();
    ASSERT_EQ(requestsOf(kUseItem).size(), 1u);
    test::PayloadReader r = requestsOf(kUseItem)[0].reader();
    // The reader takes values in sequence, so these reads also pin the field order: the item's id
    // comes first.
    EXPECT_EQ(r.readInt(), 2);
    EXPECT_EQ(r.readInt(), 1001);

    deliver(kUseResult, useResult(0, "used", 777));
    EXPECT_EQ(requestsOf(kBackpackRequest).size(), 1u) << "a use asks for the list again";
    // Item 2 moves from position 1 to position 2, and position 1 now holds item 1. The selection
    // therefore has to be found again by id; keeping the old position would select the wrong item.
    deliver(kBackpackList, backpackList({{5, 1, 1}, {1, 1, 1}, {2, 3, 777}}));
    EXPECT_EQ(selectedId(), 2) << "the used item stays selected";
    deliver(kBackpackList, backpackList({{5, 1, 1}, {1, 1, 1}}));
    EXPECT_EQ(selectedId(), 5) << "gone: the first cell";

    // Recorded requests add up until they are cleared. Without this, the list request from the
    // accepted use above would still be counted.
    clearRequests();
    deliver(kUseResult, useResult(1, "no", 777));
    EXPECT_TRUE(requestsOf(kBackpackRequest).empty()) << "a refused use asks nothing";
}

TEST_F(RewardsBackpack, TwoSalesRemoveExactlyTheTwoItemsSold) {
    UserData::getInstance()->setGameGold("0");
    // Two items for sale behind one that isn't, so removing by a wrong index would show in the ids
    // that remain.
    deliver(kBackpackList, backpackList({{1, 1, 1}, {2, 5, 1, 1, 200}, {3, 2, 1, 1, 10}}));
    pack()->selectItemDone(cellOf(1));
    EXPECT_EQ(pack()->getpButtonLabel()->getString(), "出 售");
    sell(0);
    ASSERT_EQ(requestsOf(kSellItem).size(), 1u);
    test::PayloadReader r = requestsOf(kSellItem)[0].reader();
    EXPECT_EQ(r.readInt(), 2);
    EXPECT_EQ(r.readInt(), 1001);
    EXPECT_EQ(r.readInt(), 5) << "the whole stack";
    EXPECT_EQ(ids(), (std::vector<int>{1, 3}));
    EXPECT_EQ(flights(), 1) << "the coins fly";
    EXPECT_EQ(pack()->getChildByTag(BackpackLayer::kDialogTag), nullptr);

    // After the first sale the list is {1, 3}, so position 1 now means item 3. This works only if
    // the cells were numbered anew after the removal.
    pack()->selectItemDone(cellOf(1));
    sell(0);
    EXPECT_EQ(ids(), (std::vector<int>{1}));
    // The requests aren't cleared in this test, so the counts run on: 1, 2, 3 for the refused
    // sale, and 4 for its second try.
    EXPECT_EQ(requestsOf(kSellItem).size(), 2u);

    // No cell is picked here: the fresh list has a single item, and the sale relies on the window
    // selecting it by itself.
    deliver(kBackpackList, backpackList({{4, 1, 1, 1, 9}}));
    sell(1);
    EXPECT_EQ(ids(), (std::vector<int>{4})) << "a refused sale keeps the item";
    EXPECT_NE(pack()->getChildByTag(BackpackLayer::kDialogTag), nullptr) << "and its dialog";
    ASSERT_EQ(requestsOf(kSellItem).size(), 3u);
    // Its confirm button works again: a second try is sent, and its success sells.
    ASSERT_NE(saleSure(), nullptr);
    EXPECT_TRUE(saleSure()->isEnabled());
    // The dialog left open by the refusal is confirmed again without another press of the function
    // button.
    confirmSale();
    EXPECT_EQ(requestsOf(kSellItem).size(), 4u);
    deliver(kSellResult, PayloadWriter().writeChar(0));
    EXPECT_TRUE(ids().empty());
}

TEST_F(RewardsBackpack, ASaleBeyondTheIntRangeFliesTheWholeAmountTheDialogOffered) {
    // In 32 signed bits the product would wrap to -1294967296. The test follows the amount through
    // the description, the dialog's offer and the text shown as the coins arrive.
    const long long whole = 3000000000LL;  // ten at 300 000 000: past 2^31
    deliver(kBackpackList, backpackList({{2, 10, 1, 1, 300000000}}));
    ASSERT_NE(findPack(), nullptr);
    const std::string described = "  单价300000000金币，全部出售可得" + FactoryTools::formatMoney(whole) + "金币";
    ASSERT_EQ(pack()->getpRichText()->getCells().size(), 2u);
    ASSERT_GE(pack()->getpRichText()->getCells().size(), 2u);
    EXPECT_EQ(pack()->getpRichText()->getCells()[1].text, described) << "the item's description";
    press();
    stepSeconds(0.3f);
    auto* dialog = dynamic_cast<CommDialog*>(pack()->getChildByTag(BackpackLayer::kDialogTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(test::showsText(dialog, FactoryTools::formatMoney(whole))) << "the dialog's offer";
    confirmSale();
    deliver(kSellResult, PayloadWriter().writeChar(0));
    ASSERT_EQ(flights(), 1);
    // The amount is looked for after the coin flight has had time to run. It is shown there as
    // plain digits with a plus sign, not in the formatMoney form used by the dialog.
    stepSeconds(1.7f);
    EXPECT_TRUE(test::showsText(scene(), "+" + std::to_string(whole))) << "the coins bring what was offered";
}

TEST_F(RewardsBackpack, TheFunctionIdRoutesTheUse) {
    // One function id, the request its use must send and whether the backpack is still open
    // afterwards.
    struct Case {
        int fid;
        int requestType;  // the request sent
        bool staysOpen;
    } cases[] = {
        {10011112, kHallRequest, true},
        {10011304, kRequestInfo, true},
        {1001608, kRequestInfo, false},
        {10011303, kUseItem, true},
    };
    for (const Case& c : cases) {
        deliver(kBackpackList, backpackList({{7, 1, c.fid}}));
        ASSERT_NE(findPack(), nullptr);
        // Cleared after the list has arrived, so the count covers the press and nothing that the
        // delivery sent.
        clearRequests();
        press();
        step();
        EXPECT_EQ(requestsOf(c.requestType).size(), 1u) << c.fid;
        EXPECT_EQ(findPack() != nullptr, c.staysOpen) << c.fid;
        // The window is removed if the press left it open, so the next case begins without one.
        // For 1001608 it is already gone and pack() would find nothing.
        if (findPack()) pack()->removeFromParent();
        step();
    }
}

TEST_F(RewardsBackpack, TheChargeItemOpensTheOneChargeCentre) {
    deliver(kBackpackList, backpackList({{8, 1, 1001605}}));
    press();
    step();
    EXPECT_EQ(findPack(), nullptr) << "the backpack gives way";
    // Collects the charge centres among the scene's children, because a lookup by tag returns a
    // single match and would hide a second centre.
    auto centres = [this] {
        std::vector<ChargeLayer*> out;
        for (eng::Node* c : scene()->getChildren())
            if (auto* centre = dynamic_cast<ChargeLayer*>(c)) out.push_back(centre);
        return out;
    };
    ASSERT_EQ(centres().size(), 1u);
    ChargeLayer* centre = centres()[0];
    EXPECT_EQ(scene()->getChildByTag(LobbyTag::ChargeCentre), centre) << "where the menu replies find it";
    // A tab press asks for its menu; the reply fills this centre, no second one.
    clearRequests();
    stepSeconds(0.35f);
    ASSERT_TRUE(tapOn(centre->getpBg()->getChildByTag(ChargeLayer::kGoldTab)));
    ASSERT_EQ(requestsOf(kChargeMenuRequest).size(), 1u);
    deliver(Msg::ChargeMenu, shoptest::centreMenu(0, 2, "", {shoptest::CentreItem()}));
    // Equal to a vector holding the earlier pointer, so the reply neither added a centre nor put a
    // new one in its place.
    EXPECT_EQ(centres(), std::vector<ChargeLayer*>{centre});
}

TEST_F(RewardsBackpack, AComposeReplyShowsWhatWasMade) {
    deliver(kBackpackList, backpackList({{3, 3, 10011305, 0, 0, 3}}));
    // In the reply's last text the second field is the name and the fourth the amount, so
    // "1101,宝箱,0,2" has to show as "宝箱 X2".
    deliver(kUseResult, useResult(0, "ok", 10011305, "1101,宝箱,0,2"));
    bool shown = false;
    for (eng::Node* c : scene()->getChildren()) shown = shown || test::showsText(c, "宝箱 X2");
    EXPECT_TRUE(shown);
}

}  // namespace

namespace {

TEST_F(RewardsBackpack, TheCardCountDialogStaysWithinItsBounds) {
    deliver(kBackpackList, backpackList({{31, 3, 10011301}}));
    ASSERT_NE(findPack(), nullptr);
    deliver(kCommonEvent, commonEvent(46, 0, "no task", 0, 0, ""));
    EXPECT_EQ(pack()->getChildByTag(BackpackLayer::kDialogTag), nullptr) << "nothing needed: a toast";
    // Five are needed and three owned, so the box starts at min(5, 3) = 3. That is also the upper
    // bound for the presses below.
    deliver(kCommonEvent, commonEvent(46, 5, "", 0, 0, ""));
    ASSERT_NE(pack()->getCountBox(), nullptr);
    EXPECT_STREQ(pack()->getCountBox()->getText(), "3") << "the smaller of needed and owned";
    {
        // The captions that open a line start at their place, whatever their length.
        auto* dialog = dynamic_cast<CommDialog*>(pack()->getChildByTag(BackpackLayer::kDialogTag));
        ASSERT_NE(dialog, nullptr);
        const struct {
            const char* text;
            float left, middle;  // in design units of the caption's parent
        } captions[] = {{"消耗", 145, 74}, {"拥有：3", 558, 379}};
        for (const auto& c : captions) {
            SCOPED_TRACE(c.text);
            eng::Label* caption = nullptr;
            // Searches the whole tree under the dialog, since a caption may sit below other nodes.
            // It is a std::function because the lambda has to call itself.
            std::function<void(eng::Node*)> walk = [&](eng::Node* n) {
                if (auto* l = dynamic_cast<eng::Label*>(n); l && l->getString() == c.text) caption = l;
                for (eng::Node* child : n->getChildren()) walk(child);
            };
            walk(dialog);
            ASSERT_NE(caption, nullptr);
            // The left edge and the middle are compared instead of the position, so the check
            // holds for any anchor and a longer text can't shift the start.
            const eng::Rect box = caption->getBoundingBox();
            EXPECT_NEAR(box.getMinX(), D(c.left), 0.01f);
            EXPECT_NEAR(box.getMidY(), D(c.middle), 0.01f);
        }
    }
    EXPECT_EQ(pack()->getCountBox()->getFontSize(), int(D(50))) << "the count reads large";
    EXPECT_EQ(pack()->getCountBox()->getFontColor(), eng::Color4B(255, 236, 73, 255)) << "in the dialog's yellow";
    // Traced from 3: tag 5 stays at the upper bound 3, tag 4 gives 2, tag 2 gives 1, tag 4 stays
    // at the lower bound 1, tag 5 gives 2 and tag 3 gives 3. Each row starts from the result of
    // the one before, so their order matters.
    struct Press {
        int tag;
        const char* after;
    } presses[] = {{5, "3"}, {4, "2"}, {2, "1"}, {4, "1"}, {5, "2"}, {3, "3"}};
    for (const Press& p : presses) {
        // A bare node with a tag is enough, because the handler tells these buttons apart by the
        // sender's tag.
        eng::Node* button = eng::Node::create();
        button->setTag(p.tag);
        pack()->TouchSpriteBtnEvent(button);
        EXPECT_STREQ(pack()->getCountBox()->getText(), p.after) << p.tag;
    }
    pack()->getCountBox()->setText("abc");
    clearRequests();
    // Called with a null sender, so the handler has to work without reading it.
    pack()->CommDialogBtn_confrim(nullptr);
    step();
    ASSERT_EQ(requestsOf(kUseItem).size(), 1u);
    test::PayloadReader r = requestsOf(kUseItem)[0].reader();
    EXPECT_EQ(r.readInt(), 31);
    // Three values are skipped to reach the fifth, which is the count typed in the box.
    r.readInt();
    r.readInt();
    r.readInt();
    EXPECT_EQ(r.readInt(), 0) << "no digits: 0, the server judges";
    // The text holds a backslash followed by the letter n, two characters and not a line break.
    deliver(kUseResult, useResult(0, "done\\nwell", 10011301));
    EXPECT_EQ(pack()->getChildByTag(BackpackLayer::kDialogTag), nullptr) << "a successful use closes it";
    EXPECT_EQ(requestsOf(0x01014C).size(), 1u) << "the office task list is asked";
}

TEST_F(RewardsBackpack, ASpentCardClosesTheOfficeCountDialogToo) {
    deliver(kBackpackList, backpackList({{31, 3, 10011301}}));
    ASSERT_NE(findPack(), nullptr);
    OfficeLayerNew* office = OfficeLayerNew::create(2);
    ASSERT_NE(office, nullptr);
    scene()->addChild(office, 200, LobbyTag::Office);
    office->createCardDialog();
    ASSERT_NE(office->countDialog.get(), nullptr);
    // The refusal comes first so that the same dialog can serve both outcomes; the success after
    // it takes the dialog away.
    deliver(kUseResult, useResult(1, "no", 10011301));
    EXPECT_NE(office->countDialog.get(), nullptr) << "a refused use leaves it";
    deliver(kUseResult, useResult(0, "done", 10011301));
    EXPECT_EQ(office->countDialog.get(), nullptr);
    // Checked apart from the reference, since a cleared reference alone wouldn't prove that the
    // node has left the window.
    EXPECT_EQ(office->getChildByTag(OfficeLayerNew::kCountDialogTag), nullptr) << "gone from the office window";
}

TEST_F(RewardsBackpack, TheCardDetailShowsItsRewardsAndUses) {
    deliver(kBackpackList, backpackList({{32, 1, 10011302}}));
    // The "#" in the last text separates two uses, which are looked for below as texts of their
    // own.
    deliver(kCommonEvent, commonEvent(25, 1, "1:5:金币:1101:1|2:1:解锁:x:2", 0, 0, "花费1张#升级官职"));
    ASSERT_NE(pack()->cardDetailDialog.get(), nullptr);
    EXPECT_TRUE(test::showsText(pack()->cardDetailDialog.get(), "花费1张"));
    EXPECT_TRUE(test::showsText(pack()->cardDetailDialog.get(), "升级官职"));
    clearRequests();
    auto* detail = dynamic_cast<CommDialog*>(pack()->cardDetailDialog.get());
    ASSERT_NE(detail, nullptr);
    // The dialog's use button goes through the same handler as the function button and is found by
    // its tag, 6.
    pack()->TouchSpriteBtnEvent(test::found(detail->getpBg()->getChildByTag(6), "the use button"));
    step();
    EXPECT_EQ(requestsOf(kUseItem).size(), 1u);
    // An empty list arrives while the detail dialog's reference is still set; the refill has to
    // clear it too, or it would outlive the rows it belongs to.
    deliver(kBackpackList, backpackList({}));
    EXPECT_EQ(pack()->cardDetailDialog.get(), nullptr) << "the rows went, and the reference with them";
}

}  // namespace
