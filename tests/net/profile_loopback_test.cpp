// The profile window over the loopback connection: opened from the top bar and from a board row,
// the answers it asks for, its friend actions, the nickname, gender, head, frame and honour roads,
// the account switch and the Facebook binding, as the server, the player and the log see them.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/VisibleRect.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/GameInfoData.h"
#include "Control/Data/UserData.h"
#include "Control/Platform/PlatformCallbacks.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Lobby/TopBarLayer.h"
#include "View/Login/LoginScene.h"
#include "View/Mail/SetLayer.h"
#include "View/Profile/HeadFrameDialog.h"
#include "View/Profile/HonorDialog.h"
#include "View/Profile/UserInfoLayer2.h"
#include "base/UserDefault.h"
#include "scene/ProfilePayloads.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "support/Toasts.h"
#include "ui/CheckBox.h"
#include "ui/EditBox.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"

namespace {

using namespace profiletest;

// The two ids must differ, because the tests tell an own answer from another player's only by the
// user id it carries.
constexpr int kOwn = 700, kOther = 812;

// Each test runs as user 700 in a live lobby. It acts by calling the window's own handlers or
// delivering server messages, then compares the requests sent, the UserData singleton, the
// window's widgets and the log. A window is found again through its tag on the running scene, so a
// closed one reads as null.
class ProfileLoopback : public test::GameFixture {
protected:
    // The user is filled in before the lobby is created, so the lobby is built for user 700. Both
    // bindings at 0 make that user a guest, and a test that needs a bound account sets one before
    // it opens the window. The last call drops what the lobby itself sent, so request counts in
    // the tests start from zero.
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData* user = UserData::getInstance();
        user->setUserID(kOwn);
        user->setBindTelephone(0);
        user->setBindFacebook(0);
        lobby = LobbyScene::create();
        runScene(lobby);
        clearRequests();
    }
    // Gives null when no profile is on the scene, which is how the tests prove that a window
    // closed itself.
    UserInfoLayer2* profile() { return dynamic_cast<UserInfoLayer2*>(scene()->getChildByTag(LobbyTag::Profile)); }
    // The own profile as the top bar's head frame opens it.
    UserInfoLayer2* openOwn() {
        // A bare node is enough here, since the top bar's handler is given nothing but the node
        // and its tag 20.
        eng::Node* head = eng::Node::create();
        head->setTag(20);
        lobby->getpMainView()->getpTopBar()->onTouchSpritePrs(head);
        return test::found(profile(), "the own profile window");
    }
    // Another player's profile as a board row opens it.
    UserInfoLayer2* openOther(int mode = 0) {
        // The window is put on the scene by hand under the same tag the lobby uses, so profile()
        // finds it too. The friend-deletion test passes mode 1, the others keep 0.
        UserInfoLayer2* w = UserInfoLayer2::createWithUserid(std::to_string(kOther), mode);
        w->setPosition(eng::Vec2::ZERO);
        scene()->addChild(w, 300, LobbyTag::Profile);
        return w;
    }
    // Decodes the information requests in the order they were sent since the last clearRequests(),
    // so back() is the newest one.
    std::vector<Info> infos() {
        std::vector<Info> out;
        for (const test::ClientFrame& f : requestsOf(kRequestInfo)) out.push_back(info(f));
        return out;
    }
    // Builds a stand-alone button that carries only a tag. The window chooses its action by that
    // tag, so a test can press a button without finding the real one on screen.
    static ZQTouchSprite* tagged(int tag) {
        ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName("x.png", nullptr, nullptr);
        b->setTag(tag);
        return b;
    }
    void press(UserInfoLayer2* w, int tag) { w->onTouchSpritePree(tagged(tag)); }
    // The bottom-bar buttons of a tag the window holds.
    static int buttonsTagged(eng::Node* root, int tag) {
        // Counts the root as well as everything below it. The cast keeps out labels and plain
        // nodes that happen to share the tag.
        int n = root->getTag() == tag && dynamic_cast<ZQTouchSprite*>(root) ? 1 : 0;
        for (eng::Node* c : root->getChildren()) n += buttonsTagged(c, tag);
        return n;
    }
    static eng::Node* find(eng::Node* root, int tag) {
        // Searches depth first: a child is tested before its own subtree, and the subtree before
        // the next sibling. The root itself is not tested, and with several matches the first in
        // that order wins.
        for (eng::Node* c : root->getChildren()) {
            if (c->getTag() == tag && dynamic_cast<ZQTouchSprite*>(c)) return c;
            if (eng::Node* n = find(c, tag)) return n;
        }
        return nullptr;
    }
    bool toasted(const std::string& text) {
        // The whole text has to match; a toast that merely contains it does not count.
        const std::vector<std::string> toasts = test::toastTexts();
        return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
    }
    LobbyScene* lobby = nullptr;
};

TEST_F(ProfileLoopback, TheOwnProfileFromTheTopBarAsksAndDrawsItsTwoAnswers) {
    UserData* user = UserData::getInstance();
    // The stored frame is 2701 while the answer below carries 2709, so the later check can tell a
    // kept value from a copied one.
    user->setIconFrameID(2701);
    UserInfoLayer2* w = openOwn();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->getLocalZOrder(), 200);
    std::vector<Info> asked = infos();
    // Opening alone sends both questions, with no press in between. The order is fixed: 56 first,
    // then 58.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].code, 56);
    EXPECT_EQ(asked[1].code, 58);
    for (const Info& i : asked) {
        EXPECT_EQ(i.id, kOwn);
        EXPECT_EQ(i.p1, 1001);
        EXPECT_EQ(i.p2, 0);
    }

    // Basic describes user 700 unless userId is changed, so this answer counts as the viewer's
    // own.
    Basic own;
    own.nick = "Ann";
    own.frameId = 2709;
    own.phone = "13800138000";
    own.iconShow = "6";
    deliver(kBasic, basic(own));
    ASSERT_TRUE(w->getNameLabel());
    EXPECT_NE(w->getNameLabel()->getString().find("Ann"), std::string::npos);
    EXPECT_TRUE(w->getmMaleCheckBox() && w->getmMaleCheckBox()->isSelected());
    EXPECT_EQ(user->getNickname(), "Ann");
    EXPECT_EQ(user->getIconID(), 3);
    EXPECT_EQ(user->getIconFrameID(), 2701) << "the frame id is not copied";
    EXPECT_EQ(user->getpIconShowPic(), "6") << "the figure the table and the results show";

    // The buttons checked below are read only after this record has arrived, as it is the message
    // that builds the bottom bar.
    deliver(kGameInfoNew, gameInfoNew(kOwn, 61));
    EXPECT_EQ(user->getTotalPlay(), 61);
    EXPECT_FALSE(w->getBtn(1)->isBright()) << "no place on the daily board";
    EXPECT_TRUE(w->getBtn(2)->isBright());
    ASSERT_TRUE(w->getmLoginOut());
    EXPECT_EQ(w->getmLoginOut()->getPosition(), VisibleRect::getVec2ByDesign(1190, 70)) << "a guest account";
    EXPECT_TRUE(w->getmFacebook()->isVisible());
    EXPECT_FALSE(w->getmBindUser()->isVisible()) << "the phone button is built hidden";
    EXPECT_TRUE(w->getBindTip());
    // The same message comes a second time with another count. One button tagged 18 afterwards
    // shows that the old bar was taken away before the new one was added.
    deliver(kGameInfoNew, gameInfoNew(kOwn, 62));
    EXPECT_EQ(buttonsTagged(w, 18), 1) << "a second record rebuilds the bar, it does not stack";
    // Half a second more than the tip's lifetime, so the check does not hang on the exact frame of
    // its removal.
    stepSeconds(10.5f);
    EXPECT_FALSE(w->getBindTip()) << "the Facebook tip lives 10 s";
}

TEST_F(ProfileLoopback, AnotherPlayersProfileFromABoardRowOffersTheFriendActions) {
    UserInfoLayer2* w = openOther();
    std::vector<Info> asked = infos();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].id, kOther);
    EXPECT_EQ(asked[1].id, kOther);

    Basic other;
    other.userId = kOther;
    other.nick = "Bo";
    other.phone = "13912345678";
    // Emptied just before the delivery, so the log count below covers what this one answer caused
    // to be written.
    clearConsole();
    deliver(kBasic, basic(other));
    EXPECT_FALSE(w->getmMaleCheckBox()) << "another's gender is a line of text";
    EXPECT_FALSE(w->getBindPhoneLabel()) << "another's bindings are not shown";
    EXPECT_EQ(logCount("13912345678"), 0) << "nor logged";
    EXPECT_NE(UserData::getInstance()->getNickname(), "Bo");

    deliver(kGameInfoNew, gameInfoNew(kOther, 20));
    // The button and the label both exist after the record, and one of the two is visible at a
    // time. The server's event swaps them; the press alone is not what the test relies on.
    ASSERT_TRUE(w->getmAddFriendBtn());
    EXPECT_TRUE(w->getmAddFriendBtn()->isVisible());
    EXPECT_FALSE(w->getmAppliedLabel()->isVisible());
    EXPECT_FALSE(w->getmLoginOut());
    press(w, 15);
    ASSERT_EQ(requestsOf(kFriendOp).size(), 1u);
    test::PayloadReader op = requestsOf(kFriendOp)[0].reader();
    // A friend request is an operation byte followed by the target's id. Adding is 4 here, and the
    // deletion test below expects 6.
    EXPECT_EQ(op.readChar(), 4);
    EXPECT_EQ(op.readInt(), kOther);
    deliver(kCommonEvent, event(kOwn, 5, 0, "sent"));
    EXPECT_FALSE(w->getmAddFriendBtn()->isVisible());
    EXPECT_TRUE(w->getmAppliedLabel()->isVisible());
}

TEST_F(ProfileLoopback, AFriendIsDeletedOnlyAfterTheConfirmation) {
    // Mode 1 opens the window in the form whose button 16 offers to delete the friend.
    UserInfoLayer2* w = openOther(1);
    deliver(kGameInfoNew, gameInfoNew(kOther, 20));
    press(w, 16);
    ASSERT_TRUE(w->getpCommonDialog());
    EXPECT_EQ(w->getpCommonDialog()->getMessage(), "确定要删除该好友吗？");
    // Cancel is tried first on the same window, so the second press also proves that a cancelled
    // question can be asked again.
    w->onDeleteCancel(nullptr);
    EXPECT_TRUE(requestsOf(kFriendOp).empty()) << "cancel sends nothing";
    EXPECT_EQ(profile(), w);
    press(w, 16);
    w->onDeleteSure(nullptr);
    ASSERT_EQ(requestsOf(kFriendOp).size(), 1u);
    test::PayloadReader op = requestsOf(kFriendOp)[0].reader();
    EXPECT_EQ(op.readChar(), 6);
    EXPECT_EQ(op.readInt(), kOther);
    // No server answer was delivered in between, so the window closes on the confirmation itself
    // and not on a result.
    EXPECT_FALSE(profile());
}

// One message has two uses: it updates the stored data of the signed-in player, and it draws the
// window. With user 812 on screen an answer for 700 must do the first and skip the second, leaving
// one log line for each skipped drawing.
TEST_F(ProfileLoopback, TheOwnAnswersWhileAnothersProfileIsOpenAreNotDrawnIntoIt) {
    UserInfoLayer2* w = openOther();
    deliver(kGameInfoNew, gameInfoNew(kOwn, 77));
    EXPECT_EQ(UserData::getInstance()->getTotalPlay(), 77) << "the own count is stored";
    EXPECT_FALSE(w->getmAddFriendBtn()) << "the own record builds nothing in another's window";
    EXPECT_EQ(logCount("game record of user 700, not the viewed one"), 1);
    Basic own;
    own.nick = "Ann2";
    deliver(kBasic, basic(own));
    EXPECT_EQ(UserData::getInstance()->getNickname(), "Ann2") << "the own copy is still taken";
    EXPECT_FALSE(w->getNameLabel());
    EXPECT_EQ(logCount("basic information of user 700, not the viewed one"), 1);
}

TEST_F(ProfileLoopback, ANicknameThroughEvent23PassesTheRulesAndTheServer) {
    UserInfoLayer2* w = openOwn();
    deliver(kBasic, basic(Basic()));
    // Button 0 does not open the dialog. It sends question 5, and the window waits for event 23
    // from the server before it shows the name field.
    press(w, 0);
    ASSERT_FALSE(infos().empty());
    EXPECT_EQ(infos().back().code, 5);
    deliver(kCommonEvent, event(kOwn, 23, 0, "costs 10"));
    ASSERT_TRUE(w->getChildByTag(UserInfoLayer2::kNickDialogTag));
    ASSERT_TRUE(w->getmNewNameEdit());
    // Four names that each break a rule. Only the third, with seven characters, is over the limit
    // of six; the last ends in a full-width exclamation mark. The toasts are compared after the
    // loop, so the checks say that each message appeared, not which name caused it.
    for (const char* bad : {"", "a-b", "七个中文字符啊", "名字！"}) {
        w->getmNewNameEdit()->setText(bad);
        w->onBtnProNick(nullptr);
    }
    EXPECT_TRUE(requestsOf(kUserInfoUpdate).empty()) << "a broken rule sends nothing";
    EXPECT_TRUE(toasted("昵称格式不对！"));
    EXPECT_TRUE(toasted("昵称不能超过6个字！"));
    EXPECT_TRUE(toasted("昵称格式不对1！"));
    EXPECT_TRUE(w->getChildByTag(UserInfoLayer2::kNickDialogTag)) << "the dialog waits for a correction";
    w->getmNewNameEdit()->setText("Ann_9");
    w->onBtnProNick(nullptr);
    ASSERT_EQ(requestsOf(kUserInfoUpdate).size(), 1u);
    EXPECT_FALSE(w->getChildByTag(UserInfoLayer2::kNickDialogTag));
    // The result carries just the code 0 and a text, not the name, so the new nickname has to come
    // from what the client kept when it sent the request.
    deliverRoot(kUserInfoUpdate, kOwn, 0, "ok");
    EXPECT_EQ(UserData::getInstance()->getNickname(), "Ann_9");
    EXPECT_NE(w->getNameLabel3()->getString().find("Ann_9"), std::string::npos);
}

TEST_F(ProfileLoopback, AChangedGenderIsSavedOnClose) {
    // One round for each direction. The single check box stands for male: clearing it turns 1 into
    // 2, and selecting it turns 2 into 1.
    struct Case {
        int from;
        eng::ui::CheckBox::EventType press;
        int to;
    };
    const Case cases[] = {{1, eng::ui::CheckBox::EventType::UNSELECTED, 2}, {2, eng::ui::CheckBox::EventType::SELECTED, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // The second round would otherwise still count the first round's update, and the size
        // check of 1 would fail.
        clearRequests();
        UserInfoLayer2* w = openOwn();
        Basic own;
        own.gender = c.from;
        deliver(kBasic, basic(own));
        w->maleCallback(w->getmMaleCheckBox(), c.press);
        w->close(nullptr);
        ASSERT_TRUE(w->getpCommonDialog()) << "the window asks first";
        EXPECT_EQ(profile(), w);
        w->onChangGander(nullptr);
        const std::vector<test::ClientFrame> sent = requestsOf(kUserInfoUpdate);
        ASSERT_EQ(sent.size(), 1u);
        test::PayloadReader r = sent[0].reader();
        EXPECT_EQ(r.readInt(), kOwn);
        // Skips the string that stands between the user id and the nickname. The fields have to be
        // read in wire order for the later ones to be right.
        r.readString();
        EXPECT_EQ(r.readString(), "") << "the nickname stays";
        EXPECT_EQ(r.readUnsignedChar(), c.to) << "the gender byte";
        // The stored gender changes with the confirmation, as no server result has been delivered
        // at this point.
        EXPECT_EQ(UserData::getInstance()->getGender(), c.to);
        EXPECT_FALSE(profile());
    }
}

TEST_F(ProfileLoopback, AHeadIsBoughtAndAnotherSaved) {
    UserData::getInstance()->setIconID(3);
    UserInfoLayer2* w = openOwn();
    deliver(kBasic, basic(Basic()));
    press(w, 3);
    ASSERT_EQ(requestsOf(kIconListRequest).size(), 1u);
    // The list names the head in use (3) and the frame in use (2705), then the items as id,
    // picture, owned and kind. Item 11 has picture 3, so row 0 is the one selected on opening.
    // Item 12 is not owned, which makes it the row to buy.
    deliver(kIconList, iconList(3, 2705, {{11, "3", 1, 1}, {12, "4", 0, 1}, {13, "5", 1, 1}}));
    ASSERT_TRUE(w->getmHeadDialog());
    eng::ui::ListView* list = w->getpHeadListView();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->getItemsCount(), 3u);
    EXPECT_EQ(w->getpSelectedHead()->getTag(), 0) << "the head in use is selected";

    // A cell's background carries its row index as tag inside its list item, so one index is
    // enough to reach it.
    auto cellBg = [&](int i) {
        return test::found(dynamic_cast<eng::ui::ImageView*>(list->getItem(i)->getChildByTag(i)), "the head's cell");
    };
    w->selectItemDone(cellBg(1), false);
    ASSERT_TRUE(w->getpHeadDialog()) << "a locked head offers the purchase";
    w->buyCall(nullptr);
    ASSERT_EQ(requestsOf(kBuy).size(), 1u);
    test::PayloadReader buy = requestsOf(kBuy)[0].reader();
    // The purchase names the item id 12, whereas the head worn afterwards is that item's picture,
    // 4.
    EXPECT_EQ(buy.readInt(), 12);
    EXPECT_EQ(buy.readInt(), 912);
    deliver(kBuyResult, buyResult(0, ""));
    EXPECT_EQ(UserData::getInstance()->getIconID(), 4) << "the bought head is worn";
    EXPECT_FALSE(w->getpHeadDialog());
    ASSERT_GE(w->getHeadShopList().size(), 2u);
    EXPECT_EQ(w->getHeadShopList()[1].Owned, 1);
    // The first result used up the pending purchase. A further success must not put a head on
    // again, and a further refusal must not show its text, because such results can belong to
    // other shops.
    deliver(kBuyResult, buyResult(0, ""));
    EXPECT_EQ(UserData::getInstance()->getIconID(), 4) << "a result with no purchase pending changes nothing";
    deliver(kBuyResult, buyResult(2, "a refusal for another shop"));
    EXPECT_FALSE(toasted("a refusal for another shop")) << "nor is another purchase's refusal shown here";

    w->selectItemDone(cellBg(2), false);
    w->onSaveHeadImage(nullptr);
    ASSERT_EQ(requestsOf(kSave).size(), 1u);
    test::PayloadReader save = requestsOf(kSave)[0].reader();
    EXPECT_EQ(save.readInt(), 3);
    // Saving sends the item id as text. Item 13 has picture 5, so the request says 13 and the
    // stored icon becomes 5 once the result arrives.
    EXPECT_EQ(save.readString(), "13");
    deliverRoot(kSave, kOwn, 0, "saved");
    EXPECT_EQ(UserData::getInstance()->getIconID(), 5);
}

TEST_F(ProfileLoopback, EachHeadCellSaysOwnedOrItsPrice) {
    UserInfoLayer2* w = openOwn();
    deliver(kBasic, basic(Basic()));
    press(w, 3);
    // The last two numbers of an icon are its price and its currency: 50 with 1 reads as 50
    // diamonds, 70 with 2 as 70 gold. An owned item shows the owned mark in place of its price,
    // though it has one.
    const struct {
        Icon icon;
        const char* shows;
        const char* notShown;
    } cases[] = {{{11, "3", 1, 1, 50, 1}, "已拥有", "50钻石"},
                 {{12, "4", 0, 1, 50, 1}, "50钻石", "已拥有"},
                 {{13, "5", 0, 1, 70, 2}, "70金币", "已拥有"}};
    // Filled in the order of the cases, so list row i belongs to case i.
    std::vector<Icon> icons;
    for (const auto& c : cases) icons.push_back(c.icon);
    deliver(kIconList, iconList(3, 2705, icons));
    eng::ui::ListView* list = w->getpHeadListView();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->getItemsCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].shows);
        EXPECT_TRUE(test::showsText(list->getItem(int(i)), cases[i].shows));
        EXPECT_FALSE(test::showsText(list->getItem(int(i)), cases[i].notShown));
    }
}

TEST_F(ProfileLoopback, ASaveResultOfAnotherKindLeavesTheFrameChooserAlone) {
    UserData::getInstance()->setIconFrameID(2705);
    UserInfoLayer2* w = openOwn();
    deliver(kBasic, basic(Basic()));
    // Items of kind 2 are frames, and this list opens the frame chooser where a list of kind 1
    // opened the heads.
    deliver(kIconList, iconList(3, 2705, {{21, "2705", 1, 2}, {22, "2706", 1, 2}}));
    auto* frames = dynamic_cast<HeadFrameDialog*>(w->getChildByTag(UserInfoLayer2::kFrameTag));
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->getSelectedFrame().ItemID, 21) << "the frame in use is selected";
    eng::ui::ListView* rows = frames->getFrameListView();
    eng::ui::Widget* first = test::found(rows->getItem(0), "the first frame row");
    // The first list row holds more than one cell: the cell tagged 1 is the second frame, item 22
    // with picture 2706.
    frames->selectItemDone(test::found(dynamic_cast<eng::ui::ImageView*>(first->getChildByTag(1)), "the frame's cell"));
    // A selection has been made but not sent. A save result arriving now belongs to some other
    // save, so the frame in use has to stay 2705.
    deliverRoot(kSave, kOwn, 0, "location saved");
    EXPECT_EQ(frames->getCurFrameID(), 2705);
    EXPECT_EQ(UserData::getInstance()->getIconFrameID(), 2705);
    frames->onTouchSpritePree(tagged(1));
    ASSERT_FALSE(requestsOf(kSave).empty());
    test::PayloadReader save = requestsOf(kSave).back().reader();
    // The kind and the first string are passed over. The head test finds its item in that first
    // string, while a frame goes in the second.
    save.readInt();
    save.readString();
    EXPECT_EQ(save.readString(), "22");
    deliverRoot(kSave, kOwn, 0, "saved");
    EXPECT_EQ(frames->getCurFrameID(), 2706);
    EXPECT_EQ(UserData::getInstance()->getIconFrameID(), 2706);
}

TEST_F(ProfileLoopback, AnHonourIsClaimedAndTheListAskedAgain) {
    // Cleared first, so that finding it true later proves the honour list set it.
    eng::UserDefault::getInstance()->setBoolForKey("has_award_key", false);
    UserInfoLayer2* w = openOwn();
    deliver(kBasic, basic(Basic()));
    press(w, 5);
    ASSERT_FALSE(infos().empty());
    EXPECT_EQ(infos().back().code, 7);
    // Of the two honours only 32 has its reward waiting. It is at index 1, which gives its claim
    // button the tag base plus 1.
    deliver(kHonors, honors(kOwn, {{31, 1, 0, 3, 100}, {32, 2, 1, 10, 10}}));
    auto* dialog = dynamic_cast<HonorDialog*>(w->getChildByTag(UserInfoLayer2::kHonorTag));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("has_award_key", false));
    EXPECT_TRUE(w->getmHotNode()->isVisible());
    eng::Node* claim = find(dialog, HonorDialog::kClaimTagBase + 1);
    ASSERT_TRUE(claim) << "the waiting reward has its claim button";
    dialog->itemCallBack(claim);
    ASSERT_FALSE(infos().empty());
    const Info claimed = infos().back();
    EXPECT_EQ(claimed.code, 8);
    EXPECT_EQ(claimed.p1, 32);
    EXPECT_EQ(claimed.p2, 1001);
    // The award is shown by a direct call. The newest request before it was the claim, code 8, so
    // finding 7 at the end proves that a new question went out.
    w->showAwardFrame({MagicDataStruct{"gold", 0, 1, 500, 0, "1101", ""}});
    EXPECT_FALSE(w->getChildByTag(UserInfoLayer2::kHonorTag));
    ASSERT_FALSE(infos().empty());
    EXPECT_EQ(infos().back().code, 7) << "the list is asked again";
}

TEST_F(ProfileLoopback, TheAccountSwitchLogsOutAndReachesTheLoginScene) {
    // A bound telephone takes the user out of the guest state. Without it the same press would
    // only bring up the warning tested further down.
    UserData::getInstance()->setBindTelephone(1);
    eng::UserDefault::getInstance()->setIntegerForKey("last_gameZID_key", 5);
    UserInfoLayer2* w = openOwn();
    press(w, 18);
    // Counted before any step is run, which is what shows that the request goes out ahead of the
    // scene change.
    EXPECT_EQ(requestsOf(kLogout).size(), 1u) << "the log-out leaves before the socket closes";
    step(2);
    EXPECT_TRUE(dynamic_cast<LoginScene*>(scene()));
    // The default of -1 separates a stored 0 from a key that is missing, and the 5 set above shows
    // that the value was really reset.
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("last_gameZID_key", -1), 0);
}

TEST_F(ProfileLoopback, TheSettingsButtonOpensTheLobbysSettings) {
    UserInfoLayer2* w = openOwn();
    press(w, 22);
    bool open = false;
    // The settings layer is recognised by its type together with its order of 1000, since no tag
    // is at hand to look it up.
    for (eng::Node* c : scene()->getChildren()) open = open || (dynamic_cast<SetLayer*>(c) && c->getLocalZOrder() == 1000);
    EXPECT_TRUE(open);
}

TEST_F(ProfileLoopback, AGuestIsWarnedBeforeTheSwitch) {
    UserInfoLayer2* w = openOwn();
    // Both bindings are still 0 from SetUp, so this is the same press as in the account-switch
    // test with a different outcome: a warning, no log-out request, and the profile left open.
    press(w, 18);
    EXPECT_TRUE(scene()->getChildByName("profileLoginOut"));
    EXPECT_TRUE(requestsOf(kLogout).empty());
    EXPECT_EQ(profile(), w);
}

TEST_F(ProfileLoopback, AFacebookBindingKeepsItsTokenOutOfTheLog) {
    PlatformCallbacks::registerAll();
    UserInfoLayer2* w = openOwn();
    deliver(kGameInfoNew, gameInfoNew(kOwn, 1));
    // The press only notes that a binding is under way. The request with code 90 follows when the
    // platform reports the login and a step has run.
    press(w, 21);
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("is_bindFB_key", false));
    PlatformCallbacks::sendFBLogin("fb42", "SECRETTOKEN99");
    step();
    ASSERT_FALSE(requestsOf(kRequestInfo).empty());
    EXPECT_EQ(infos().back().code, 90);
    EXPECT_EQ(logCount("SECRETTOKEN99"), 0);
    // A frame dump would show the token as hexadecimal bytes, so its encoded form is searched for
    // as well as the plain text.
    EXPECT_EQ(logCount(test::hex(std::string("SECRETTOKEN99"), "::")), 0);
    deliver(kCommonEvent, event(kOwn, 54, 1, "bound"));
    EXPECT_FALSE(w->getmFacebook()->isVisible());
}

}  // namespace
