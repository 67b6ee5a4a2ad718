/*
 * Stands in for the lobby's windows with subclasses whose overridden readers append a line to
 * windowCalls() instead of doing the window's work. Code that reaches a window through its base
 * class and calls a virtual reader lands in the probe, and the test then compares the list with
 * the calls it expects. The list is shared by all probes and outlives each of them, so entries
 * stay until a caller clears it through the returned reference. Entries carry the base class's
 * name, not the probe's.
 */
#pragma once
#include <string>
#include <vector>
#include "View/Mail/MailLayer.h"
#include "View/Mail/NoticeLayer.h"
#include "View/Office/OfficeGiftLayer.h"
#include "View/Office/OfficeLayer.h"
#include "View/Office/OfficeLayerNew.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Rank/RankLayer.h"
#include "View/Reward/ActivityLayer.h"
#include "View/Reward/BackpackLayer.h"
#include "View/Reward/DailyTaskLayer.h"
#include "View/Reward/SignInLayer.h"
#include "View/Reward/TequanLayer.h"
#include "View/Reward/TurnplateLayer.h"
#include "View/Shop/BuyDialog.h"
#include "View/Shop/ChargeLayer.h"
#include "View/Shop/FirstChargeLayer.h"
#include "View/Shop/FundLayer.h"
#include "View/Shop/GiftBagLayer.h"
#include "View/Shop/PropShopLayer.h"
#include "View/Shop/SaleDialog.h"
#include "View/Social/FriendLayer.h"

namespace test {

// The calls that reached the probe windows below, as "Class::reader", oldest first.
std::vector<std::string>& windowCalls();

// Windows of the lobby's features that record which of their readers ran. Each is created
// autoreleased like the window it stands for and named as that window names itself.
#define DDZ_PROBE_CREATE(Name)                         \
    static Name* create() {                            \
        Name* probe = eng::createAutoreleased<Name>(); \
        return probe;                                  \
    }
// DDZ_PROBE_CALL(MailLayer, parseMailListData) overrides parseMailListData() and records
// "MailLayer::parseMailListData". The override keyword makes the build fail if the base's reader
// is renamed or changes its parameters, so a probe cannot silently stop catching calls. Reader has
// to keep the base's exact spelling, and that spelling is what a test must compare with.
#define DDZ_PROBE_CALL(Base, Reader) \
    void Reader() override { windowCalls().push_back(#Base "::" #Reader); }
// The int is dropped: calls with different values leave identical entries.
#define DDZ_PROBE_CALL_INT(Base, Reader) \
    void Reader(int) override { windowCalls().push_back(#Base "::" #Reader); }

// Arg is the reader's single parameter type, written as the base declares it, const and reference
// included. Its value is not recorded.
#define DDZ_PROBE_CALL_ARG(Base, Reader, Arg) \
    void Reader(Arg) override { windowCalls().push_back(#Base "::" #Reader); }
// Runs the window's own init with an argument, unlike the probes made by DDZ_PROBE_CREATE, so
// whatever that init needs must be in place before create().
struct ProbePropShop : PropShopLayer {
    static ProbePropShop* create() {
        return eng::createAutoreleasedWith<ProbePropShop>([](ProbePropShop* p) { return p->init(1006); });
    }
    DDZ_PROBE_CALL(PropShopLayer, onDataReceiver)
    DDZ_PROBE_CALL(PropShopLayer, onCanSaleListReceiver)
    DDZ_PROBE_CALL_ARG(PropShopLayer, reflashChangRecv, const BuyMagicResp&)
    DDZ_PROBE_CALL(PropShopLayer, reflashUsedRecv)
};
// The dialog is initialised for a prop record in which only propId is filled in here; the other
// fields keep what PropDataStruct gives them.
struct ProbeBuyDialog : BuyDialog {
    static ProbeBuyDialog* create() {
        PropDataStruct prop;
        prop.propId = 1;
        return eng::createAutoreleasedWith<ProbeBuyDialog>([&](ProbeBuyDialog* d) { return d->init(prop, 1006); });
    }
    DDZ_PROBE_CALL_ARG(BuyDialog, onDataReceiver, const BuyMagicResp&)
};
// PaserData() is emptied and leaves no entry, so a call to it neither runs the dialog's own
// version nor shows up in the list.
struct ProbeSaleDialog : SaleDialog {
    DDZ_PROBE_CREATE(ProbeSaleDialog)
    void PaserData() override {}
    DDZ_PROBE_CALL(SaleDialog, onBatchSaleReq)
};
// onRootMsgRecv is written out by hand because the macros cover at most one parameter. None of its
// five arguments is recorded, so a test sees that a root result arrived but not which one.
struct ProbeFriends : FriendLayer {
    DDZ_PROBE_CREATE(ProbeFriends)
    DDZ_PROBE_CALL_INT(FriendLayer, onDataReceiver)
    void onRootMsgRecv(int, int, int, std::string, int) override {
        windowCalls().push_back("FriendLayer::onRootMsgRecv");
    }
};
// create() is written out to set the node name, which DDZ_PROBE_CREATE does not do; a lookup by
// the name "BackpackLayer" can then match the probe.
struct ProbeBackpack : BackpackLayer {
    static ProbeBackpack* create() {
        ProbeBackpack* p = eng::createAutoreleased<ProbeBackpack>();
        p->setName("BackpackLayer");
        return p;
    }
    DDZ_PROBE_CALL(BackpackLayer, onDoneResponce)
    DDZ_PROBE_CALL(BackpackLayer, onUseDoneRespone)
};
struct ProbeSignIn : SignInLayer {
    DDZ_PROBE_CREATE(ProbeSignIn)
    DDZ_PROBE_CALL_INT(SignInLayer, onDataReceiver)
};
// Both handwritten overrides record the bare reader name, so neither the purchase response nor the
// save result and its text can be checked through the list.
struct ProbeProfile : UserInfoLayer2 {
    DDZ_PROBE_CREATE(ProbeProfile)
    DDZ_PROBE_CALL(UserInfoLayer2, parseUserHonorList)
    DDZ_PROBE_CALL(UserInfoLayer2, parseGameUserBasicInfo)
    DDZ_PROBE_CALL(UserInfoLayer2, onListDataRev)
    void onBuySuccessRev(const BuyMagicResp&) override { windowCalls().push_back("UserInfoLayer2::onBuySuccessRev"); }
    void onSaveRev(int, std::string) override { windowCalls().push_back("UserInfoLayer2::onSaveRev"); }
};
struct ProbeNotices : NoticeLayer {
    DDZ_PROBE_CREATE(ProbeNotices)
    DDZ_PROBE_CALL_INT(NoticeLayer, onDataReceiver)
};
struct ProbeCharge : ChargeLayer {
    DDZ_PROBE_CREATE(ProbeCharge)
    DDZ_PROBE_CALL(ChargeLayer, parseChargeMenuInfo)
    DDZ_PROBE_CALL(ChargeLayer, parseBankBeanList)
};
struct ProbeMail : MailLayer {
    DDZ_PROBE_CREATE(ProbeMail)
    DDZ_PROBE_CALL(MailLayer, parseMailListData)
    DDZ_PROBE_CALL(MailLayer, createMailDetailFrame)
};
struct ProbeActivities : ActivityLayer {
    DDZ_PROBE_CREATE(ProbeActivities)
    DDZ_PROBE_CALL(ActivityLayer, parseActivityList)
    DDZ_PROBE_CALL(ActivityLayer, parseActivityDetail)
    DDZ_PROBE_CALL(ActivityLayer, parseActivityResult)
};
struct ProbeOffice : OfficeLayer {
    DDZ_PROBE_CREATE(ProbeOffice)
    DDZ_PROBE_CALL(OfficeLayer, parseVipDescListData)
};
// Shares the reader name onUseDoneRespone with the backpack probe; the class prefix in the entry
// tells which of the two windows was called.
struct ProbeOfficeNew : OfficeLayerNew {
    DDZ_PROBE_CREATE(ProbeOfficeNew)
    DDZ_PROBE_CALL(OfficeLayerNew, parseOfficePrivilegeDesc)
    DDZ_PROBE_CALL(OfficeLayerNew, onUseDoneRespone)
};
struct ProbeRanks : RankLayer {
    DDZ_PROBE_CREATE(ProbeRanks)
    DDZ_PROBE_CALL(RankLayer, parseRankListData)
    DDZ_PROBE_CALL(RankLayer, parseTopAwardInfo)
};
// parseChargeMenu is probed on this window and on the office gift, gift bag, tequan and first
// charge windows. With several of them open, the prefixes and the order of the entries show which
// were reached and in what sequence.
struct ProbeFund : FundLayer {
    DDZ_PROBE_CREATE(ProbeFund)
    DDZ_PROBE_CALL(FundLayer, parseFundListData)
    DDZ_PROBE_CALL(FundLayer, parseChargeMenu)
};
struct ProbeOfficeGifts : OfficeGiftLayer {
    DDZ_PROBE_CREATE(ProbeOfficeGifts)
    DDZ_PROBE_CALL(OfficeGiftLayer, parseOfficeGiftListData)
    DDZ_PROBE_CALL(OfficeGiftLayer, parseChargeMenu)
};
struct ProbeGiftBag : GiftBagLayer {
    DDZ_PROBE_CREATE(ProbeGiftBag)
    DDZ_PROBE_CALL(GiftBagLayer, parseChargeMenu)
};
struct ProbeTequan : TequanLayer {
    static ProbeTequan* create() { return eng::createAutoreleased<ProbeTequan>(); }
    DDZ_PROBE_CALL(TequanLayer, parseChargeMenu)
};
struct ProbeFirstCharge : FirstChargeLayer {
    static ProbeFirstCharge* create() {
        // The qualified call bypasses virtual dispatch: only the frame base's init() runs, and an
        // init() override in FirstChargeLayer would be skipped.
        return eng::createAutoreleasedWith<ProbeFirstCharge>([](ProbeFirstCharge* p) { return p->ZQFrameBase::init(); });
    }
    DDZ_PROBE_CALL(FirstChargeLayer, parseChargeMenu)
};
struct ProbeDailyTask : DailyTaskLayer {
    static ProbeDailyTask* create() {
        ProbeDailyTask* p = eng::createAutoreleased<ProbeDailyTask>();
        p->setName("DailyTaskLayer");
        return p;
    }
    DDZ_PROBE_CALL(DailyTaskLayer, parseDailyTaskList)
};
// The node name starts with a small t, while the entries start with "TurnplateLayer", so a lookup
// and a list check need different spellings. setGoLdNum also records its argument:
// setGoLdNum("500") leaves "TurnplateLayer::setGoLdNum 500", and a comparison with the bare reader
// name fails.
struct ProbeTurnplate : TurnplateLayer {
    static ProbeTurnplate* create() {
        ProbeTurnplate* p = eng::createAutoreleased<ProbeTurnplate>();
        p->setName("turnplateLayer");
        return p;
    }
    DDZ_PROBE_CALL(TurnplateLayer, parseTurnplateResult)
    DDZ_PROBE_CALL(TurnplateLayer, parseTurnplate)
    DDZ_PROBE_CALL(TurnplateLayer, parseTurnplateOldList)
    void setGoLdNum(std::string gold) override { windowCalls().push_back("TurnplateLayer::setGoLdNum " + gold); }
};

#undef DDZ_PROBE_CREATE
#undef DDZ_PROBE_CALL
#undef DDZ_PROBE_CALL_INT

}  // namespace test
