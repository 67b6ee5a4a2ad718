// The table's charge menus: the channel chooser, the order, the charge result and the close
// buttons of the charge windows.
#include <string>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/ShopKinds.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgGameCommonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/TableWindowParts.h"
#include "View/Login/LoadingScene.h"
#include "View/Office/OfficeTaskLayer.h"
#include "View/Shop/ChargeMenuReader.h"
#include "View/Shop/OfferChooser.h"
#include "View/Shop/QuickChargeMenu.h"
#include "View/WindowTags.h"
#include "base/Console.h"
#include "base/Director.h"

namespace {
using namespace tablewindow;
}  // namespace

// A reply fills one of the two lists: a menuId other than 0 goes to m_ChargeMenus, 0 to
// m_ChargeFristMenus. Both are cleared first, so offers of an earlier reply do not linger, while a
// failed read leaves them as they were. Only the first list opens the chooser.
void GameBasicScene::parseChargeMenu() {
    ChargeMenuReply reply;
    if (!ChargeMenuReader::readChargeMenu(reply)) return;
    eng::log("GameBasicScene: charge menu vip info %s", reply.vipGradeInfo.c_str());
    m_ChargeMenus.clear();
    m_ChargeFristMenus.clear();
    for (const auto& item : reply.items) (reply.menuId != 0 ? m_ChargeMenus : m_ChargeFristMenus).push_back(item);
    if (!m_ChargeMenus.empty()) showSecondChargeMenu();
}

namespace {

// The table's look of the offer chooser: its own close button, the text-message channel, the
// store's price.
OfferChooser::Style tableChooserStyle(GameBasicScene* scene) {
    OfferChooser::Style s;
    s.storePrice = true;
    s.closesWait = true;
    s.type11Picture = "res/Images/Common/smsType.png";
    s.name = "secondChargeMenu";
    s.rewardsName = "chargeRewardList";
    // The close press comes back to the scene's onTouchSpriteDepress, which tells the two charge
    // windows apart by this tag.
    s.closeTarget = scene;
    s.closePress = zq_press_selector(GameBasicScene::onTouchSpriteDepress);
    s.closeTag = kButtonChargeChooserClose;
    return s;
}

}  // namespace

// Dismisses the chooser before showing it again, so a new reply replaces the offers on view. The
// chooser object is made on first use and then kept in m_chargeChooser.
void GameBasicScene::showSecondChargeMenu() {
    if (m_ChargeMenus.empty()) return;
    closeSecondChargeMenu(nullptr);
    if (!m_chargeChooser) m_chargeChooser = OfferChooser::create(tableChooserStyle(this));
    if (!m_chargeChooser) return;
    // The check for an empty list above is what makes front() valid here.
    QVChargeData* first = m_ChargeMenus.front().get();
    m_chargeChooser->show(m_ChargeMenus, first->getName(), first->getDescripition1());
}

// Hands the channel press to the chooser, which holds the selection; before a chooser exists the
// press is ignored.
void GameBasicScene::typeCallBackFirst(eng::Ref* sender) {
    if (m_chargeChooser) m_chargeChooser->typeCallBack(sender);
}

void GameBasicScene::onPaySpriteProFirst(eng::Ref* sender) {
    if (m_chargeChooser) m_chargeChooser->onPaySpritePro(sender);
}

// The sender is not used, so other methods call this with nullptr. Before the first chooser is
// made it does nothing.
void GameBasicScene::closeSecondChargeMenu(eng::Ref*) {
    if (m_chargeChooser) m_chargeChooser->dismiss();
}

// Shows the notice, closes both charge menus and, after a paid first purchase, takes over the new
// balances. A failed read changes nothing.
void GameBasicScene::parseChargeResultInfo() {
    ChargeResultData r;
    if (!ChargeMenuReader::readChargeResult(r)) return;
    const std::string& message = r.notice;
    // If the dialog cannot be made, only the notice is lost; the menus are still closed and the
    // balances still set.
    if (CommDialog* dialog =
            CommDialog::createOneBtn(ZQXMLManager::getInstance()->getZQStringFromXML("sure", "ButtonTxt"), this,
                                     zq_press_selector(GameBasicScene::onTouchSpriteContinue), false)) {
        dialog->setName("chargeResultDialog");
        if (eng::Sprite* bg = dialog->getpBg()) {
            const eng::Size size = bg->getContentSize();
            if (eng::Label* l = eng::Label::createWithTTF(message, kFont, D(36), VisibleRect::getSizeByDesign(890, 500),
                                                          eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER)) {
                l->setName("chargeResultText");
                l->setTextColor(eng::Color4B(255, 225, 84, 255));
                l->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.6f));
                bg->addChild(l, 100);
            }
        }
        dialog->ShowFrame();
    }
    // Both menus close whatever the result was, since the quick menu stays open after the pay
    // press.
    closeSecondChargeMenu(nullptr);
    closeFasterChargeMenu();
    const bool paid = r.result == ChargeResult::Succeeded;
    // Other kinds of purchase, and a failed first one, show their notice but leave the user data
    // alone here. The values replace the old balances; they are not added as in the award window.
    if (r.menuKind == ChargeMenuKind::FirstPurchase && paid) {
        UserData* user = UserData::getInstance();
        user->setFirstCharge(0);
        user->setGameDiamond(r.diamondTotal);
        user->setGameGold(r.goldTotal);
        user->setpModifyUserUi(true);
    }
}

// Removes the result dialog, then continues the game only when the office task panel is not open
// on the table.
void GameBasicScene::onTouchSpriteContinue(eng::Ref*) {
    if (CommDialog* dialog = findWindowByName<CommDialog>("chargeResultDialog"))
        dialog->removeFromParentAndCleanup(true);
    if (dynamic_cast<OfficeTaskLayer*>(getChildByTag(kTableOfficeTaskPanel))) return;
    GameLogicManager::getInstance()->GameOverContinueCallBack();
}

// One handler serves several buttons and goes by the tag. A sender that is not a node counts as
// tag 0, and tags not named here are ignored.
void GameBasicScene::onTouchSpriteDepress(eng::Ref* sender) {
    eng::Node* button = dynamic_cast<eng::Node*>(sender);
    const int tag = button ? button->getTag() : 0;
    if (tag == kButtonVoice) {
        switchVoice();
        return;
    }
    if (tag != kButtonQuickChargeClose && tag != kButtonChargeChooserClose) return;
    // With the office task panel open, a close press shuts just its own charge window and the
    // player stays at the table.
    if (dynamic_cast<OfficeTaskLayer*>(getChildByTag(kTableOfficeTaskPanel))) {
        if (tag == kButtonChargeChooserClose) closeSecondChargeMenu(nullptr);
        if (tag == kButtonQuickChargeClose) closeFasterChargeMenu();
        return;
    }
    // Closing a charge window without the office task panel leaves the table for the lobby.
    MsgGameCommonRequest::sendLeaveGame();
    // Stops the running scene's per-frame update before another scene takes its place.
    if (eng::Scene* scene = runningScene()) scene->unscheduleUpdate();
    if (LoadingScene* loading = LoadingScene::createWithTag(3)) eng::Director::getInstance()->replaceScene(loading);
}

// The reply is kept in members because showFasterChargeMenu takes no arguments and reads it from
// there. The menu opens only when the read succeeds.
void GameBasicScene::parseFasterChargeMenuInfo() {
    if (QuickChargeMenu::readTableMenu(m_FasterChargeMenus, m_fasterChargeReply)) showFasterChargeMenu();
}

void GameBasicScene::showFasterChargeMenu() {
    QuickChargeMenu::Policy policy;
    // The table's menu has its own close button, and stays open after the pay press until that
    // button or the charge result.
    policy.closeTarget = this;
    policy.closePress = zq_press_selector(GameBasicScene::onTouchSpriteDepress);
    policy.closeTag = kButtonQuickChargeClose;
    policy.closeOnPay = false;
    policy.type11Picture = "res/Images/Common/smsType.png";
    // This lambda and the two below hold the scene's pointer, so the scene has to outlive the open
    // menu.
    policy.frameTouch = [this](eng::Ref* s, eng::ui::Widget::TouchEventType t) { isItemClick(s, int(t)); };
    policy.getInfoLine = [this] { return getpChargeInfoSuperTxt(); };
    policy.setInfoLine = [this](SuperRichText* line) { setpChargeInfoSuperTxt(line); };
    QuickChargeMenu::show(m_fasterChargeReply, policy);
}

// The menu holds its items and selection; the scene's handlers hand the presses to the open one.
void GameBasicScene::typeCallBack(eng::Ref* sender) { QuickChargeMenu::pressChannel(sender); }

void GameBasicScene::onPaySpritePro(eng::Ref* sender) { QuickChargeMenu::pressPay(sender); }

// The menu is found by name and not kept in a member, so calling this with no menu open does
// nothing.
void GameBasicScene::closeFasterChargeMenu() {
    if (QuickChargeMenu* menu = findWindowByName<QuickChargeMenu>(QuickChargeMenu::kName))
        menu->removeFromParentAndCleanup(true);
}
