// The wildcard chooser sends the reading of the tapped row, even where its cards read otherwise.
#include "scene/CardsHandFixture.h"

#include "View/GameScene/Cards/LaiziCardsTable.h"
#include "ui/Layout.h"
#include "support/Found.h"

namespace {

using handtest::HandScene;
using test::MsgType;

class ChooserReading : public HandScene {
protected:
    void SetUp() override {
        HandScene::SetUp();
        setLaiziNumber(cardtest::rankOf("10"));
        logic()->setCurRoomType(4);
    }
    LaiziCardsTable* chooser() const { return test::found(dynamic_cast<LaiziCardsTable*>(table->getChildByTag(153)), "the wildcard chooser"); }
    void raiseAll() {
        for (int i = 0; i < int(cards().size()); ++i) raise(i);
    }
};

TEST_F(ChooserReading, APlaneWhoseWingsCompleteARunGoesAsThePlane) {
    connect();
    // Three threes, fours and fives with three wildcards: a run of triples 3 to 6, or a plane 4 to 6
    // carrying the threes, whose cards alone read as the run again.
    give("3 3 3 4 4 4 5 5 5 W W W");
    raiseAll();
    hand->onOutCardBtnClick();
    step();
    ASSERT_NE(chooser(), nullptr);
    ASSERT_EQ(chooser()->getpListView()->getItemsCount(), 2u);
    const struct {
        int item;
        int type;
    } rows[] = {{1, 10}, {0, 9}};
    for (const auto& row : rows) {
        test::tapNode(chooser()->getpListView()->getItem(row.item));
        step();
        handtest::PlayFrame p = handtest::readPlay(sent(MsgType(7, 1, 3)));
        EXPECT_EQ(p.type, row.type) << "row " << row.item;
        EXPECT_EQ(p.value, cardtest::rankOf("6")) << "row " << row.item;
        EXPECT_EQ(p.natural.size(), 12u);
        EXPECT_EQ(p.counted.size(), 12u);
    }
}

}  // namespace
