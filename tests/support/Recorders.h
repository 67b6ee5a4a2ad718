/*
 * Stands in for product windows and scenes by deriving from them and overriding chosen virtuals,
 * so a test can read from public fields what the product called. Apart from the scroll view, the
 * overrides do not forward to the base class: the real effect of an overridden call is left out,
 * while methods not overridden here still run the product's code. Counters start at zero and
 * nothing here resets them, so a test that reuses a recorder compares against an earlier value.
 * The last-argument fields are often shared by several methods of one recorder; the counters tell
 * which of them ran.
 */
#pragma once
#include <set>
#include <string>
#include <vector>
#include "BaseCore/ZQScrollView.h"
#include "Control/Data/GameInfoData.h"
#include "Control/Net/UserResultInfoStruct.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GameTopMenuLayer.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Mail/MailLayer.h"
#include "View/Office/OfficeLayer.h"
#include "View/Office/OfficeLayerNew.h"
#include "View/Office/OfficeTaskLayer.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Reward/BackpackLayer.h"
#include "View/Reward/SignInLayer.h"
#include "View/Reward/VipLayer.h"
#include "View/Room/InviteFightLayer.h"
#include "View/Room/InviteFriendLayer.h"
#include "View/Shop/FundLayer.h"
#include "View/Social/FriendLayer.h"

// Test-side subclasses of the windows and scenes the product calls into: each overrides the
// virtuals a test needs to see and records the call (how many, and the last arguments). A test puts
// one where the product looks for the real one (the running scene, a tag, a registered layer); the
// product classes themselves record nothing.
namespace test {

// T has to be named by the caller, since there is no argument to deduce it from. It takes no
// construction arguments either, so a class whose set-up needs some, like the scroll view below,
// has to write its own create.
template <class T>
T* createRecorder() {
    return eng::createAutoreleased<T>();
}

// A scroll view that records which touches it took (its touch-began answered yes) and has not yet
// seen end or be cancelled: the fingers it holds.
class RecordingScrollView : public ZQScrollView {
public:
    // The view size is needed during initialisation, hence the two steps here. A view that fails
    // to initialise is deleted on the spot and the caller gets nullptr; one that succeeds is
    // handed to the autorelease pool, so the caller must not delete it.
    static RecordingScrollView* create(eng::Size size) {
        auto* view = new RecordingScrollView();
        if (!view->initWithViewSize(size)) {
            delete view;
            return nullptr;
        }
        view->autorelease();
        return view;
    }
    // The base class decides first and its answer is passed on unchanged, so recording does not
    // alter how the touch is handled. A refused touch is never put in the set.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override {
        bool taken = ZQScrollView::onTouchBegan(touch, event);
        if (taken) held.insert(touch->getID());
        return taken;
    }
    // The base class sees the end first, so while it runs the finger still counts as held. Erasing
    // an id that was never taken does nothing.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override {
        ZQScrollView::onTouchEnded(touch, event);
        held.erase(touch->getID());
    }
    // A cancelled touch gets no separate mark: after it the set looks just as it does after a
    // normal end.
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override {
        ZQScrollView::onTouchCancelled(touch, event);
        held.erase(touch->getID());
    }
    // Touch ids, not touch pointers, so no entry depends on a touch object staying alive. An id
    // taken twice without an end between stands once, and a single end removes it.
    std::set<int> held;
};

// Fields are overwritten by whichever call came last, and a call leaves alone those it has no
// argument for. After showBigBorn(1, 2, "x") and then showVipTipView(5, "t", "y"), lastA is 5 and
// lastText is "y", but lastB is still 2 from the first call.
class RecordingLobbyScene : public LobbyScene {
public:
    static RecordingLobbyScene* create() { return createRecorder<RecordingLobbyScene>(); }
    void showBigBorn(int a, int b, std::string text) override {
        ++bigBornCalls;
        lastA = a;
        lastB = b;
        lastText = text;
    }
    void showVipTipView(int kind, std::string title, std::string text) override {
        ++vipTipCalls;
        lastA = kind;
        lastTitle = title;
        lastText = text;
    }
    void showGoToAPPStore(std::string text) override {
        ++appStoreCalls;
        lastText = text;
    }
    void onRecvBroadInvitedMsg() override { ++broadInvitedCalls; }

    int bigBornCalls = 0, vipTipCalls = 0, appStoreCalls = 0, broadInvitedCalls = 0;
    int lastA = 0, lastB = 0;
    std::string lastTitle, lastText;
};

// lastText holds either the reason of a failed join or the award text, whichever came later, so
// check joinInviteFailedCalls and inGameAwardCalls before reading it. lastKind belongs to the
// award alone.
class RecordingGameBasicScene : public GameBasicScene {
public:
    static RecordingGameBasicScene* create() { return createRecorder<RecordingGameBasicScene>(); }
    void showNameOrKeepwin(bool showName) override {
        ++showNameOrKeepwinCalls;
        lastShowName = showName;
    }
    void endContinueTimer() override { ++endContinueTimerCalls; }
    void onRecvJoinInviteFight() override { ++joinInviteFightCalls; }
    void onRecvJoinInviteFailed(std::string reason) override {
        ++joinInviteFailedCalls;
        lastText = reason;
    }
    void onRecvBroadInvitedMsg() override { ++broadInvitedCalls; }
    void onSendInvitedSuccess() override { ++sendInvitedSuccessCalls; }
    void showInGameAward(std::string award, int kind) override {
        ++inGameAwardCalls;
        lastText = award;
        lastKind = kind;
    }

    int showNameOrKeepwinCalls = 0, endContinueTimerCalls = 0, joinInviteFightCalls = 0;
    int joinInviteFailedCalls = 0, broadInvitedCalls = 0, sendInvitedSuccessCalls = 0, inGameAwardCalls = 0;
    bool lastShowName = false;
    int lastKind = 0;
    std::string lastText;
};

// The call has no arguments, so the counter is the whole record; the gold display itself is not
// refreshed by this override.
class RecordingBaiRenScene : public BaiRenBasicScene {
public:
    static RecordingBaiRenScene* create() { return createRecorder<RecordingBaiRenScene>(); }
    void updataSelfGold() override { ++updataSelfGoldCalls; }
    int updataSelfGoldCalls = 0;
};

class RecordingMainView : public MainViewLayer {
public:
    static RecordingMainView* create() { return createRecorder<RecordingMainView>(); }
    void notifyRoomLockStatus() override { ++notifyRoomLockCalls; }
    int notifyRoomLockCalls = 0;
};

class RecordingTopMenu : public GameTopMenuLayer {
public:
    static RecordingTopMenu* create() { return createRecorder<RecordingTopMenu>(); }
    void delectSprietUse() override { ++delectSprietUseCalls; }
    int delectSprietUseCalls = 0;
};

class RecordingCardCounter : public PockerRecordLayer {
public:
    static RecordingCardCounter* create() { return createRecorder<RecordingCardCounter>(); }
    void addTimeDickByRec() override { ++addTimeDickByRecCalls; }
    int addTimeDickByRecCalls = 0;
};

class RecordingProfile : public UserInfoLayer2 {
public:
    static RecordingProfile* create() { return createRecorder<RecordingProfile>(); }
    void onAddResultBack() override { ++addResultCalls; }
    // The figures are joined by single spaces in a fixed order: user id, win percent, winning
    // streak as getKeepWin gives it, largest win, charm rank. A test compares the whole text, for
    // example "7 55 3 900 12", so changing the order or adding a field breaks such comparisons.
    // info must not be null.
    void refreshUserGameInfo(GameInfoData* info) override {
        ++gameInfoCalls;
        // The record lives only for the frame: keep what a test looks at.
        lastGameInfoText = std::to_string(info->getUserID()) + " " + info->getWinPercent() + " " +
                           std::to_string(info->getKeepWin()) + " " + info->getMaxWinCash() + " " +
                           std::to_string(info->getCharmTop());
    }
    void showNickDialog(std::string text) override {
        ++nickDialogCalls;
        lastText = text;
    }
    void onReLogin(std::string text) override {
        ++reLoginCalls;
        lastText = text;
    }
    int addResultCalls = 0, nickDialogCalls = 0, reLoginCalls = 0, gameInfoCalls = 0;
    std::string lastGameInfoText;
    std::string lastText;
};

// A list instead of a counter with a last value: the order of the types and repeats both stay
// visible, and its size is the number of calls.
class RecordingInviteFight : public InviteFightLayer {
public:
    static RecordingInviteFight* create() { return createRecorder<RecordingInviteFight>(); }
    void onDataReceiver(int type) override { dataTypes.push_back(type); }
    std::vector<int> dataTypes;
};

class RecordingInviteFriends : public InviteFriendLayer {
public:
    static RecordingInviteFriends* create() { return createRecorder<RecordingInviteFriends>(); }
    void onDataReceiver(int type) override { dataTypes.push_back(type); }
    std::vector<int> dataTypes;
};

// The record arrives by reference and is assigned to a member, not kept as a pointer. Until
// awardFrameCalls is above zero, lastRecord is merely default-constructed and says nothing about a
// call.
class RecordingOffice : public OfficeLayer {
public:
    static RecordingOffice* create() { return createRecorder<RecordingOffice>(); }
    void showAwardFrameNew(UserResultInfoStruct& record) override {
        ++awardFrameCalls;
        lastRecord = record;
    }
    int awardFrameCalls = 0;
    UserResultInfoStruct lastRecord;
};

// Both methods write lastRewards, but refreshBottomView leaves lastTexts as it was, so after a
// bottom refresh lastTexts may still come from an earlier card detail.
class RecordingOfficeNew : public OfficeLayerNew {
public:
    static RecordingOfficeNew* create() { return createRecorder<RecordingOfficeNew>(); }
    void refreshBottomView(std::string rewards) override {
        ++refreshBottomCalls;
        lastRewards = rewards;
    }
    void showCardDetailView(std::string rewards, std::string texts) override {
        ++cardDetailCalls;
        lastRewards = rewards;
        lastTexts = texts;
    }
    int refreshBottomCalls = 0, cardDetailCalls = 0;
    std::string lastRewards, lastTexts;
};

class RecordingOfficeTask : public OfficeTaskLayer {
public:
    static RecordingOfficeTask* create() { return createRecorder<RecordingOfficeTask>(); }
    void showOffAward() override { ++showOffAwardCalls; }
    int showOffAwardCalls = 0;
};

// The names of the shared fields do not tell their source: lastA is the current value after a top
// refresh but the level after a bottom refresh, and lastRewards holds the title after a help call.
// lastB and lastC are written by the top refresh alone.
class RecordingVip : public VipLayer {
public:
    static RecordingVip* create() { return createRecorder<RecordingVip>(); }
    void refreshTopView(int current, int target, int maxFlag, std::string text) override {
        ++topCalls;
        lastA = current;
        lastB = target;
        lastC = maxFlag;
        lastText = text;
    }
    void refreshBottomView(int level, std::string rewards, std::string text) override {
        ++bottomCalls;
        lastA = level;
        lastRewards = rewards;
        lastText = text;
    }
    void showHelpView(std::string title, std::string text) override {
        ++helpCalls;
        lastRewards = title;
        lastText = text;
    }
    int topCalls = 0, bottomCalls = 0, helpCalls = 0;
    int lastA = 0, lastB = 0, lastC = 0;
    std::string lastText, lastRewards;
};

// The card dialog and the card detail both write lastText, the detail putting its texts argument
// there; lastCount comes from the dialog only.
class RecordingBackpack : public BackpackLayer {
public:
    static RecordingBackpack* create() { return createRecorder<RecordingBackpack>(); }
    void onDataReciver() override { ++dataReciverCalls; }
    void createCardDialog(int count, std::string text) override {
        ++cardDialogCalls;
        lastCount = count;
        lastText = text;
    }
    void showCardDetailView(std::string rewards, std::string texts) override {
        ++cardDetailCalls;
        lastRewards = rewards;
        lastText = texts;
    }
    int dataReciverCalls = 0, cardDialogCalls = 0, cardDetailCalls = 0, lastCount = 0;
    std::string lastText, lastRewards;
};

// A normal sign-in and a supplementary one share lastRecord, so compare signCalls and supplyCalls
// to know which of them filled it.
class RecordingSignIn : public SignInLayer {
public:
    static RecordingSignIn* create() { return createRecorder<RecordingSignIn>(); }
    void onSignSuccess(UserResultInfoStruct& record) override {
        ++signCalls;
        lastRecord = record;
    }
    void onSignSupplySuccess(UserResultInfoStruct& record) override {
        ++supplyCalls;
        lastRecord = record;
    }
    int signCalls = 0, supplyCalls = 0;
    UserResultInfoStruct lastRecord;
};

// An award leaves lastTitle untouched and a help call leaves lastNumber untouched; lastText is
// whichever came last.
class RecordingFund : public FundLayer {
public:
    static RecordingFund* create() { return createRecorder<RecordingFund>(); }
    void showAwardDialog(std::string text, int diamonds) override {
        ++awardCalls;
        lastText = text;
        lastNumber = diamonds;
    }
    void showHelpView(std::string title, std::string text) override {
        ++helpCalls;
        lastTitle = title;
        lastText = text;
    }
    int awardCalls = 0, helpCalls = 0, lastNumber = 0;
    std::string lastText, lastTitle;
};

class RecordingMail : public MailLayer {
public:
    static RecordingMail* create() { return createRecorder<RecordingMail>(); }
    void showAwardFrame(UserResultInfoStruct& record) override {
        ++awardFrameCalls;
        lastRecord = record;
    }
    int awardFrameCalls = 0;
    UserResultInfoStruct lastRecord;
};

class RecordingFriends : public FriendLayer {
public:
    static RecordingFriends* create() { return createRecorder<RecordingFriends>(); }
    void onAddResultBack() override { ++addResultCalls; }
    int addResultCalls = 0;
};

}  // namespace test
