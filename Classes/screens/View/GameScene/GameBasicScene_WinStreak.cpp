// The win-streak award box of the table and the new-items notice that opens it.
#include <cstdlib>
#include <string>
#include "Control/Net/MsgCodes.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/GameScene/Effects/EffectTimeline.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/TableWindowParts.h"
#include "View/Reward/MagicDataStruct.h"
#include "View/Reward/RewardRead.h"
#include "base/Console.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

namespace {
using namespace tablewindow;
}  // namespace

namespace {

// Ties a win-streak kind to its title frame and to the charge menu that buys it. The box and the
// buy button both look their row up by kind, so the two stay in step.
struct LianKind {
    int kind;
    const char* title;
    int chargeMenu;
};
// Revenge and RevengeMore share a title picture and differ only in the charge menu. lianKind hands
// out pointers into this table, which stay valid because it lives as long as the program.
const LianKind kLianKinds[] = {
    {WinStreakKind::Keep, "lianCont.png", WinStreakMenu::Keep},
    {WinStreakKind::Add, "lianAdd.png", WinStreakMenu::Add},
    {WinStreakKind::Revenge, "lianRevenge.png", WinStreakMenu::Revenge},
    {WinStreakKind::RevengeMore, "lianRevenge.png", WinStreakMenu::RevengeMore},
};

// The kind's row, or null for a kind the box does not know.
const LianKind* lianKind(int kind) {
    for (const LianKind& k : kLianKinds)
        if (k.kind == kind) return &k;
    // Both callers take null as a reason to stop, before they build a box or send a request.
    return nullptr;
}

// Shortens large counts by magnitude, so negative ones follow the same steps. 9999 stays "9999",
// 25000 is formatted from 2.5 with the "mill" text, and 1000000000 from 10.0 with the "billion"
// text. The count is widened before llabs because the smallest int has no positive counterpart in
// int.
std::string lianCount(int count) {
    const long long magnitude = std::llabs(static_cast<long long>(count));
    ZQXMLManager* xml = ZQXMLManager::getInstance();
    if (magnitude > 999999999LL) return xml->formatZQString("common_txt_billion", "Other", count / 100000000.0);
    if (magnitude <= 9999) return std::to_string(count);
    return xml->formatZQString("common_txt_mill", "Other", count / 10000.0);
}

}  // namespace

// The control text is a comma-separated list whose first field is the kind and whose second is the
// item id; further fields are ignored. An unknown kind is logged and nothing is built. The items
// and texts come by value, so the caller's message may go away afterwards.
void GameBasicScene::showlianAwardBox(std::vector<MagicDataStruct> items, std::string description,
                                      std::string control) {
    const std::vector<std::string> fields = StringTool::split(control, ",");
    // A control with fewer than two fields gets kind 0. The read of the second field further down
    // therefore counts on kLianKinds having no row of kind 0.
    const int kind = fields.size() >= 2 ? std::atoi(fields[0].c_str()) : 0;
    const LianKind* row = lianKind(kind);
    if (!row) {
        eng::log("GameBasicScene: win-streak control of kind %d ignored", kind);
        return;
    }
    // Kept in the scene because the buy button's tag has room for the kind only; getLianAward puts
    // the two together again when the button is pressed.
    m_lianAwardItemId = std::atoi(fields[1].c_str());

    ZQFrameBase* box = eng::createAutoreleased<ZQFrameBase>();
    if (!box) return;
    box->setName("lianAwardBox");
    addChild(box, 1001);
    box->setTouchClose(false);
    eng::Sprite* bg = box->getpBg();
    if (!bg) return;
    EffectTimeline::showPicture(bg, "res/Images/Common/lianAwardBg.png");
    bg->setPositionX(VisibleRect::getSinglePointByDesign(1049));
    if (box->getpClose()) box->getpClose()->setPosition(DP(1300, 720));
    const eng::Size size = bg->getContentSize();

    if (PlayerObj* girl = PlayerObj::create(kPlayerObjGirl, "", false, 1.0f)) {
        girl->setPosition(DP(-110, 0));
        girl->setAnchorPoint(eng::Vec2(0.5f, 0));
        girl->play("puting_01", false, -1, 1);
        bg->addChild(girl, 300);
    }

    if (ZQTouchSprite* buy = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button0.png", this, zq_press_selector(GameBasicScene::getLianAward))) {
        // The tag is how the kind reaches getLianAward, so it must stay one that lianKind can
        // find.
        buy->setTag(kind);
        buy->setName("lianAwardBuy");
        // The negative height puts the button's position below the lower edge of the background
        // picture.
        buy->setPosition(eng::Vec2(size.width * 0.45f, -D(70)));
        bg->addChild(buy);
        const eng::Size b = buy->getContentSize();
        if (eng::Label* l = boxLabel("购  买", 60, eng::Color4B(80, 17, 1, 255))) {
            l->setPosition(eng::Vec2(b.width * 0.5f, b.height * 0.55f));
            buy->addChild(l, 1);
        }
    }

    eng::Sprite* title = frameOrEmpty(row->title);
    title->setName(row->title);
    title->setPosition(DP(772, 698));
    bg->addChild(title);

    eng::Sprite* desBg = frameOrEmpty("lianDesBg.png");
    desBg->setAnchorPoint(eng::Vec2(0, 0.5f));
    desBg->setPosition(DP(85, 560));
    bg->addChild(desBg);
    if (eng::Label* des = boxLabel(description, 36, eng::Color4B(255, 246, 0, 255))) {
        des->setName("lianAwardDes");
        // Longer descriptions wrap at this width, and the centred anchor lets the text grow evenly
        // up and down inside its strip.
        des->setMaxLineWidth(D(920));
        des->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        const eng::Size d = desBg->getContentSize();
        des->setPosition(eng::Vec2(d.width * 0.5f, d.height * 0.5f));
        desBg->addChild(des, 100);
    }

    eng::ui::ListView* list = awardList(35, 1088, 405);
    list->setName("lianAwardList");
    list->setPosition(DP(650, 259));
    // Up to three items shrink the list to 260 design units each, so two items give a width of
    // 520. From four items on, it keeps the size awardList gave it.
    if (items.size() < 4) list->setContentSize(VisibleRect::getSizeByDesign(260.0f * float(items.size()), 405));
    bg->addChild(list, 1001);

    for (const MagicDataStruct& item : items) {
        eng::ui::Layout* cell = eng::ui::Layout::create();
        const eng::Size cellSize = VisibleRect::getSizeByDesign(230, 400);
        cell->setContentSize(cellSize);
        eng::Sprite* itemBg = frameOrEmpty("gift_item_bg.png");
        itemBg->setAnchorPoint(eng::Vec2(0.5f, 0));
        itemBg->setPosition(eng::Vec2(cellSize.width * 0.5f, D(115)));
        cell->addChild(itemBg);
        const eng::Size ib = itemBg->getContentSize();
        eng::Sprite* glow = frameOrEmpty("anim_icon_yuan.png");
        glow->setPosition(eng::Vec2(ib.width * 0.5f, ib.height * 0.4f));
        glow->setScale(1.05f);
        itemBg->addChild(glow);
        // One round of the glow lasts 3.2 seconds: 1.3 fading out, 1.1 fading in and 0.8 at rest.
        // It repeats for as long as the cell lives.
        glow->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::FadeOut::create(1.3f), eng::FadeIn::create(1.1f), eng::DelayTime::create(0.8f))));
        const std::string picture = FactoryTools::getItemPicturePath(item.MagicPic);
        // An item whose picture can't be loaded still gets its cell, with background, count and
        // name.
        if (eng::Sprite* icon = eng::Sprite::create(picture)) {
            icon->setName(picture);
            icon->setPosition(eng::Vec2(ib.width * 0.5f, ib.height * 0.38f));
            icon->setScale(0.7f);
            itemBg->addChild(icon);
        }
        if (eng::Label* count = boxLabel("x" + lianCount(item.MagicCount), 36, eng::Color4B(255, 255, 255, 255))) {
            count->setName("lianCount");
            count->setPosition(eng::Vec2(cellSize.width * 0.5f, D(30)));
            cell->addChild(count);
        }
        if (eng::Label* name = boxLabel(item.MagicName, 36, eng::Color4B(255, 255, 255, 255))) {
            name->setPosition(eng::Vec2(cellSize.width * 0.5f, D(78)));
            cell->addChild(name);
        }
        list->pushBackCustomItem(cell);
    }
}

// Press handler of the buy button. It finds the row again from the button's tag and asks for that
// row's charge menu with the item id stored by showlianAwardBox. The box itself is left open.
void GameBasicScene::getLianAward(eng::Ref* sender) {
    eng::Node* button = dynamic_cast<eng::Node*>(sender);
    const LianKind* row = lianKind(button ? button->getTag() : 0);
    // This return comes before showLoading, so the loading view isn't raised when no request will
    // follow.
    if (!row) return;
    GlobalView::getInstance()->showLoading();
    MsgChargeRequest::requestFasterChargeMenu(row->chargeMenu, 2, 0, m_lianAwardItemId, 0);
}

// Reads the new-items notice and passes its items, first text and third text on as the box's
// items, description and control.
void GameBasicScene::showMagicDialog() {
    NewItemsMsg m;
    if (!RewardRead::newItems(m)) return;
    // The table shows only the win-streak reward, and only between hands.
    if (m.kind == NewItemKind::WinStreakAward && !m.first.empty() && GameLogicManager::getInstance()->getGameState() == kGameStateIdle)
        showlianAwardBox(m.first, m.text1, m.text3);
}

// Closes the dialog found under kMagicDialogName and does nothing when none is open. The
// win-streak box has another name and isn't touched.
void GameBasicScene::onMagicPro(eng::Ref*) {
    if (CommDialog* dialog = findWindowByName<CommDialog>(kMagicDialogName)) dialog->removeFromParentAndCleanup(true);
}
