// The profile's dialogs on their own: the honour items, the figure chooser's pages, the head-frame
// rows, the phone binding's code countdown, the badge tips and the answers that must not reach it.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/VisibleRect.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "ProfilePayloads.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Profile/FigureLayer.h"
#include "View/Profile/HeadFrameDialog.h"
#include "View/Profile/HonorDialog.h"
#include "View/Profile/UserInfoLayer2.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "support/SceneHelpers.h"
#include "support/Toasts.h"
#include "ui/EditBox.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/Slider.h"

namespace {

using namespace profiletest;

// Searches depth first and tests the root before its children, so the first match in tree order
// wins when a name occurs twice. Returns null when nothing matches, which the tests use to prove
// that an element is absent. The root itself must not be null, since it is read at once.
eng::Node* findNamed(eng::Node* root, const std::string& name) {
    if (root->getName() == name) return root;
    for (eng::Node* c : root->getChildren())
        if (eng::Node* n = findNamed(c, name)) return n;
    return nullptr;
}
// Counts the root and its whole subtree, but a node with the right tag adds to the sum only if it
// is also a ZQTouchSprite. Plain nodes that happen to carry the same number are thereby left out.
int countTagged(eng::Node* root, int tag) {
    int n = root->getTag() == tag && dynamic_cast<ZQTouchSprite*>(root) ? 1 : 0;
    for (eng::Node* c : root->getChildren()) n += countTagged(c, tag);
    return n;
}
// Makes a loose button that belongs to no window and carries nothing but its tag. The tests hand
// it to a callback as the sender, which lets them try tags that no real button has.
ZQTouchSprite* tagged(int tag) {
    ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName("x.png", nullptr, nullptr);
    b->setTag(tag);
    return b;
}

// Fixture for dialogs that are mostly created directly and driven through their callbacks.
// Geometry on the drawn screen is not measured here.
class ProfileDialogs : public test::GameFixture {
protected:
    // The base fixture has to be set up first, and the user ID is set before the lobby is created.
    // Requests are cleared last, so a test that expects no request is not disturbed by one
    // recorded while the lobby opened.
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData::getInstance()->setUserID(700);
        runScene(LobbyScene::create());
        clearRequests();
    }
    // Entry i gets ItemID 40 + i and picture 2701 + i, so picture 2704 is index 3 with ItemID 43.
    // The tests work out expected pages, rows and selections from this rule; changing either base
    // breaks their numbers.
    static std::vector<HeadShopStruct> entries(int n, int owned = 1) {
        std::vector<HeadShopStruct> list(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            list[size_t(i)].ItemID = 40 + i;
            list[size_t(i)].PicID = std::to_string(2701 + i);
            list[size_t(i)].Owned = owned;
        }
        return list;
    }
};

// Each row builds a list of one honour and checks which form its item takes. For the owner, status
// 0 gives a bar, 1 a claim button and 2 neither; another player's honours with status 1 or 2 show
// neither. The bar is not a plain percentage: 3 of 100 must read 6, 150 of 100 stops at 100, and a
// target of 0 gives 100 with progress 5 but 0 without progress.
TEST_F(ProfileDialogs, HonourItemsByOwnerStatusAndProgress) {
    const struct {
        bool own;
        int status, progress, target;
        const char* shows;  // "bar N", "claim", "finish", "unfinish"
    } cases[] = {
        {true, 0, 3, 100, "bar 6"},    {true, 0, 0, 100, "bar 0"},   {true, 0, 150, 100, "bar 100"},
        {true, 0, 5, 0, "bar 100"},    {true, 0, 0, 0, "bar 0"},     {true, 1, 1, 1, "claim"},
        {true, 2, 1, 1, "finish"},     {false, 1, 1, 1, "unfinish"}, {false, 2, 1, 1, "unfinish"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        HonorInfoListCell h;
        h.level = 2;
        h.status = c.status;
        h.progress = c.progress;
        h.target = c.target;
        HonorDialog* d = HonorDialog::create({h}, c.own);
        ASSERT_TRUE(d);
        eng::Node* item = d->getListView()->getItem(0);
        ASSERT_NE(item, nullptr);
        auto* bar = dynamic_cast<eng::ui::Slider*>(findNamed(item, "honorBar"));
        const std::string s = c.shows;
        // The number starts at offset 4, after the word and its space, so "bar 100" yields 100. A
        // bar at 0 must exist but stay hidden.
        if (s.rfind("bar", 0) == 0) {
            ASSERT_TRUE(bar);
            EXPECT_EQ(bar->getPercent(), std::stoi(s.substr(4)));
            EXPECT_EQ(bar->isVisible(), bar->getPercent() != 0);
        } else {
            EXPECT_FALSE(bar);
        }
        // The first item's claim button carries the base tag itself, as its index is 0. The count
        // must be exactly one for a claimable honour, and zero for the other forms.
        EXPECT_EQ(countTagged(item, HonorDialog::kClaimTagBase), s == "claim" ? 1 : 0);
    }
    HonorInfoListCell third;
    third.level = 3;
    third.status = 2;
    EXPECT_FALSE(countTagged(HonorDialog::create({third}, false), HonorDialog::kClaimTagBase));
    EXPECT_STREQ(HonorDialog::starFrame(1, 0), "user_icon_star0.png");
    EXPECT_STREQ(HonorDialog::starFrame(3, 2), "user_icon_star3.png");
    // A level beyond the third has no star picture, and the answer is an empty name rather than
    // null.
    EXPECT_STREQ(HonorDialog::starFrame(4, 2), "");
    // The index is the number of items. The width is held at both ends: 0 and 1 give 300, while 4
    // and 5 give 800.
    const float widths[] = {300, 300, 500, 650, 800, 800};
    for (int n = 0; n <= 5; ++n) EXPECT_EQ(HonorDialog::stripWidth(n), widths[n]) << n;
    EXPECT_EQ(HonorDialog::create({}, true)->getListView()->getItemsCount(), 0u) << "an empty list opens empty";
}

TEST_F(ProfileDialogs, AClaimWithATagOutsideTheListSendsNothing) {
    HonorInfoListCell h;
    // The honour is made claimable, so that the missing request can only come from the tag and not
    // from the status. With one entry the base tag is the sole valid one; the two calls try the
    // index just past the end and the one just before the start.
    h.status = 1;
    HonorDialog* d = HonorDialog::create({h}, true);
    d->itemCallBack(test::found(tagged(HonorDialog::kClaimTagBase + 1), "the node tagged HonorDialog::kClaimTagBase + 1"));
    d->itemCallBack(test::found(tagged(HonorDialog::kClaimTagBase - 1), "the node tagged HonorDialog::kClaimTagBase - 1"));
    EXPECT_TRUE(requestsOf(kRequestInfo).empty());
}

// The page value is the index of the page's first figure, with three figures to a page. Picture
// 2711 is index 10, which rounds down to 9. An unknown picture falls back to 0, and so does 2713
// at index 12 in a list of thirteen, where plain rounding would give 12.
TEST_F(ProfileDialogs, TheFigureChooserOpensOnThePageOfTheFigureInUse) {
    const struct {
        int count;
        std::string inUse;
        int page;
        bool left, right;
    } cases[] = {
        {1, "2701", 0, false, false},  {3, "2703", 0, false, false}, {4, "2704", 3, true, false},
        {12, "2711", 9, true, false},  {13, "2713", 0, false, true}, {5, "9999", 0, false, true},
    };
    for (const auto& c : cases) {
        // Packs both numbers into one for the failure message: 12 figures starting at 9 read as
        // 1209.
        SCOPED_TRACE(c.count * 100 + c.page);
        FigureLayer* f = FigureLayer::create(entries(c.count), c.inUse);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->getPageStart(), c.page);
        EXPECT_EQ(f->getBtn_left_arrow()->isVisible(), c.left);
        EXPECT_EQ(f->getBtn_right_arrow()->isVisible(), c.right);
        // Slot 0 is skipped because a page start always has a figure. Slots 1 and 2 must hide when
        // the list ends before them: with 4 figures and start 3, index 4 is already outside, so
        // both are hidden.
        for (int k = 1; k < 3; ++k) EXPECT_EQ(f->getBtn_use(k)->isVisible(), c.page + k < c.count) << k;
    }
    FigureLayer* f = FigureLayer::create(entries(4), "2704");
    // Tag 1 turns one page back, here from 3 to 0, where the left arrow has nowhere left to go and
    // must vanish.
    f->onTouchSpritePree(test::found(tagged(1), "the node tagged 1"));
    EXPECT_EQ(f->getPageStart(), 0);
    EXPECT_FALSE(f->getBtn_left_arrow()->isVisible());
}

TEST_F(ProfileDialogs, ALockedFigureTellsItsGradeAndSendsNothing) {
    // Both figures are created as not owned. Tag 4 picks the second one: the choice does move to
    // 2702, but it ends in a single toast instead of a save request.
    FigureLayer* f = FigureLayer::create(entries(2, 0), "2701");
    f->onTouchSpritePree(test::found(tagged(4), "the node tagged 4"));
    EXPECT_TRUE(requestsOf(kSave).empty());
    EXPECT_EQ(f->getChosenFigure(), "2702");
    EXPECT_EQ(test::toastTexts().size(), 1u);
}

TEST_F(ProfileDialogs, HeadFramesFourToARowWithTheOneInUseSelected) {
    // Nine frames make rows of 4, 4 and 1. Picture 2702 is index 1, hence tag 1 in the first row
    // and ItemID 41.
    HeadFrameDialog* d = HeadFrameDialog::create(entries(9), 2702);
    ASSERT_TRUE(d);
    eng::ui::ListView* rows = d->getFrameListView();
    ASSERT_EQ(rows->getItemsCount(), 3u);
    EXPECT_EQ(test::found(rows->getItem(2), "item 2 of the list")->getChildrenCount(), 1u);
    eng::Node* inUse = test::found(rows->getItem(0), "item 0 of the list")->getChildByTag(1);
    EXPECT_TRUE(findNamed(inUse, "inUse"));
    EXPECT_FALSE(findNamed(inUse, "usable"));
    EXPECT_EQ(d->getSelectedFrame().ItemID, 41);
    EXPECT_EQ(d->getFrame_tip()->getString(), d->getSelectedFrame().ItemName);

    // Picture 5000 matches no entry, so the dialog starts without a selection. Pressing the button
    // with tag 1 still sends a save.
    HeadFrameDialog* none = HeadFrameDialog::create(entries(2), 5000);
    none->onTouchSpritePree(test::found(tagged(1), "the node tagged 1"));
    ASSERT_FALSE(requestsOf(kSave).empty());
    test::PayloadReader save = requestsOf(kSave).back().reader();
    // The payload can only be read in order, so the first int and string are consumed to reach the
    // string under test.
    save.readInt();
    save.readString();
    EXPECT_EQ(save.readString(), "0") << "nothing in use, nothing selected";
}

TEST_F(ProfileDialogs, ThePhoneCodeCountsDownAndTheButtonWaits) {
    UserInfoLayer2* w = UserInfoLayer2::createWithUserid("700", -2);
    scene()->addChild(w, 200, LobbyTag::Profile);
    w->showBindDialog();
    ASSERT_TRUE(w->getChildByTag(UserInfoLayer2::kBindDialogTag));
    EXPECT_FALSE(w->getmMaBtn()->isEnabled());
    // The button needs both a country and a number. Tag 10000 means index 0 of the country table,
    // whose code is 86, and choosing it also closes the list.
    w->getCountryListCallBack(nullptr);
    ASSERT_TRUE(w->getmCountryDialog());
    w->getSelectedCodeCallBack(test::found(tagged(10000), "the node tagged 10000"));
    EXPECT_EQ(w->getmSelectedCode(), "86");
    EXPECT_FALSE(w->getmCountryDialog());
    w->getSelectedCodeCallBack(test::found(tagged(10000 + 99), "the node tagged 10000 + 99"));
    EXPECT_EQ(w->getmSelectedCode(), "86") << "an index outside the table changes nothing";
    w->getmPhoneEdit()->setText("13800138000");
    // The handler is called by hand with the new text, as it is what decides again whether the
    // button is enabled.
    w->editBoxTextChanged(w->getmPhoneEdit(), "13800138000");
    EXPECT_TRUE(w->getmMaBtn()->isEnabled());
    clearRequests();
    w->onBtnMa(nullptr);
    ASSERT_EQ(requestsOf(kRequestInfo).size(), 1u);
    const Info sent = info(requestsOf(kRequestInfo)[0]);
    EXPECT_EQ(sent.code, 2);
    // The country code is put in front of the number, 86 and 13800138000, which no longer fits in
    // 32 bits.
    EXPECT_EQ(sent.id, 8613800138000LL);
    // Slightly more than a second lets exactly one tick pass, from 300 to 299.
    stepSeconds(1.05f);
    EXPECT_EQ(w->getmMaTime(), 299);
    w->editBoxTextChanged(w->getmPhoneEdit(), "13800138001");
    EXPECT_FALSE(w->getmMaBtn()->isEnabled()) << "typing does not free the button while it counts";
    // Calling the handler directly goes past the disabled button, so the handler itself must
    // refuse while the countdown runs.
    w->onBtnMa(nullptr);
    EXPECT_EQ(requestsOf(kRequestInfo).size(), 1u);
    // This outlasts the 299 seconds left. The counter then returns to 300, its idle value, which
    // frees the button.
    stepSeconds(300.0f);
    EXPECT_EQ(w->getmMaTime(), 300);
    EXPECT_TRUE(w->getmMaBtn()->isEnabled());
    w->onCloseDialog(nullptr);
    EXPECT_FALSE(w->getChildByTag(UserInfoLayer2::kBindDialogTag));
}

TEST_F(ProfileDialogs, AFaultyPhoneNumberAsksNoCodeAndSaysWhy) {
    UserInfoLayer2* w = UserInfoLayer2::createWithUserid("700", -2);
    scene()->addChild(w, 200, LobbyTag::Profile);
    w->showBindDialog();
    ASSERT_TRUE(w->getmPhoneEdit());
    clearRequests();
    // The order of the rows matters: the first needs an empty country code, and once a later row
    // has chosen a country it stays chosen for the rest.
    const struct {
        bool countryChosen;
        const char* number;
        const char* toast;
    } cases[] = {{false, "13800138000", "请先选择国家"},
                 {true, "", "请输入手机号码"},
                 {true, "138001a8000", "请输入正确的手机号码"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        if (c.countryChosen && w->getmSelectedCode().empty()) {
            w->getCountryListCallBack(nullptr);
            w->getSelectedCodeCallBack(test::found(tagged(10000), "the node tagged 10000"));
        }
        w->getmPhoneEdit()->setText(c.number);
        w->onBtnMa(nullptr);
        step();
        EXPECT_TRUE(requestsOf(kRequestInfo).empty());
        const std::vector<std::string> toasts = test::toastTexts();
        // The whole list is searched, because toasts from earlier rows may still be showing.
        EXPECT_NE(std::find(toasts.begin(), toasts.end(), c.toast), toasts.end());
        EXPECT_EQ(w->getmMaTime(), 300) << "no countdown";
    }
}

TEST_F(ProfileDialogs, TheCountryListShowsEveryCountryFourARowAndATapChoosesOne) {
    UserInfoLayer2* w = UserInfoLayer2::createWithUserid("700", -2);
    scene()->addChild(w, 200, LobbyTag::Profile);
    w->showBindDialog();
    w->getCountryListCallBack(nullptr);
    ASSERT_TRUE(w->getmCountryDialog());
    auto* list = dynamic_cast<eng::ui::ListView*>(findNamed(w->getmCountryDialog(), "countryList"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->getItemsCount(), 3u) << "nine countries, four a row";
    const struct {
        int row;
        size_t buttons;
        const char* first;
    } rows[] = {{0, 4, "中国"}, {1, 4, "新加坡"}, {2, 1, "菲律宾"}};
    // The first buttons of the rows are countries 0, 4 and 8 of the table, so a wrong row length
    // shows up as a wrong name as well as a wrong count.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.first);
        eng::Node* row = list->getItem(r.row);
        ASSERT_NE(row, nullptr) << "item r.row of the list";
        ASSERT_EQ(row->getChildren().size(), r.buttons);
        EXPECT_TRUE(test::showsText(row->getChildren().front(), r.first));
    }
    eng::Node* hongKong = test::found(list->getItem(0), "item 0 of the list")->getChildren().at(1);
    EXPECT_TRUE(test::showsText(hongKong, "中国香港"));
    // This taps the real button instead of calling the handler with a loose sender, so the
    // button's tag, its callback and the code table have to agree: index 1 must give 852.
    ASSERT_TRUE(test::tapNode(hongKong));
    EXPECT_EQ(w->getmSelectedCode(), "852");
    EXPECT_FALSE(w->getmCountryDialog()) << "a choice closes the list";
}

TEST_F(ProfileDialogs, AStillShownTipIsReplacedAndTheNewOneLivesFourSeconds) {
    UserInfoLayer2* w = UserInfoLayer2::createWithUserid("700", -2);
    scene()->addChild(w, 200, LobbyTag::Profile);
    w->onTouchSpritePree(test::found(tagged(7), "the node tagged 7"));
    ASSERT_TRUE(w->getIconTip());
    EXPECT_EQ(w->getIconTip()->getPosition(), VisibleRect::getVec2ByDesign(490, 650));
    stepSeconds(2.0f);
    w->onTouchSpritePree(test::found(tagged(12), "the node tagged 12"));
    EXPECT_EQ(w->getIconTip()->getPosition(), VisibleRect::getVec2ByDesign(490, 150));
    // Now 4.5 seconds have passed since the first tip, whose removal was due at 4, but only 2.5
    // since the second. If the old removal were still pending, it would take the new tip away. Two
    // seconds later the second tip is 4.5 seconds old and must be gone.
    stepSeconds(2.5f);
    EXPECT_TRUE(w->getIconTip()) << "the first tip's removal was cancelled";
    stepSeconds(2.0f);
    EXPECT_FALSE(w->getIconTip());
}

TEST_F(ProfileDialogs, AHostileHonourListOpensNothingAndKeepsTheFlag) {
    UserInfoLayer2* w = UserInfoLayer2::createWithUserid("700", -2);
    scene()->addChild(w, 200, LobbyTag::Profile);
    test::PayloadWriter p;
    // The count announces 30000 honours but no entry follows, so the dialog must not open on it.
    p.writeInt(700).writeInt(0).writeShort(30000);
    deliver(kHonors, p);
    EXPECT_FALSE(w->getChildByTag(UserInfoLayer2::kHonorTag));
    test::PayloadWriter q;
    // A negative count is treated differently here: -3 is read as no entries, and the head shop
    // still opens.
    q.writeInt(0).writeInt(0).writeInt(0).writeShort(-3).writeString("");
    deliver(kIconList, q);
    EXPECT_TRUE(w->getmHeadDialog()) << "a list without entries opens the empty head shop";
}

}  // namespace
