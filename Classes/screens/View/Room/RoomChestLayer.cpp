/*
 * Shows three chest stands with a count beside each and runs the opening of a chest. createView
 * builds the stands; onEnter asks for the chest list, and onDataReciver stores the answer in
 * m_chests and writes the counts. A touch notes the chest in m_currentChest and sends the open
 * request, but its picture stays closed until onOpenChestReciver reads the reply, records the new
 * count, prepares a hidden award dialog and starts the animation. m_currentChest, the tag of the
 * chest last touched, links the touch to that reply and to both steps of the animation.
 */
#include "View/Room/RoomChestLayer.h"
#include "View/Room/RoomKinds.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/ZQCSound/ZQSoundManager.h"
#include "View/Room/AwardDialog.h"
#include "View/Room/ChestDetailLayer.h"
#include "View/Room/RoomLobbyReaders.h"
#include "View/Room/RoomUi.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/Text.h"

using namespace UiBuild;
using RoomUi::kSection;

namespace {

const char* const kChestSheet = "res/Images/Lobby/chest.plist";
const char* const kOpenSound = "res/Audio/mp3/openChest.mp3";
constexpr int kFee = 1105;

// The pictures of a chest, closed and open.
struct ChestLook {
    int kind;
    const char* closed;
    const char* open;
};
// lookOf searches these rows by kind, so their order is free. A kind without a row has no
// pictures.
const ChestLook kChestLooks[] = {
    {ChestKind::Gold, "chest_gold1.png", "chest_gold2.png"},
    {ChestKind::Silver, "chest_slive1.png", "chest_slive2.png"},
    {ChestKind::Copper, "chest_copper1.png", "chest_copper2.png"},
};

const ChestLook* lookOf(int kind) {
    for (const ChestLook& l : kChestLooks)
        if (l.kind == kind) return &l;
    return nullptr;
}

const char* closedFrame(int kind) {
    const ChestLook* l = lookOf(kind);
    return l ? l->closed : nullptr;
}

const char* openFrame(int kind) {
    const ChestLook* l = lookOf(kind);
    return l ? l->open : nullptr;
}

// A null button or a null name leaves the picture as it is. Callers can therefore pass on what
// chestButton, closedFrame and openFrame return, which is null for a tag that is no chest.
void setButtonFrame(ZQTouchSprite* b, const char* name) {
    if (b && name) b->loadTextureNormal(name, eng::ui::Widget::TextureResType::PLIST);
}

}  // namespace

RoomChestLayer* RoomChestLayer::create() {
    auto* w = new RoomChestLayer();
    if (!w->init()) {
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool RoomChestLayer::init() {
    // Cleared first, because createView leaves a pointer untouched when the background or that
    // chest's button is missing.
    m_pGoldBox = m_pSliverBox = m_pCopperBox = nullptr;
    if (!ZQFrameBase::init()) return false;
    // Loaded before createView, which asks for frames by name; onExit takes the sheet out again.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kChestSheet);
    createView();
    return true;
}

void RoomChestLayer::createView() {
    eng::Sprite* bg = getpBg();
    if (!bg) return;
    repicture(bg, "res/Images/Common/CommonNeBg.png");
    if (getpClose()) getpClose()->setPosition(DP(1820, 810));
    eng::Size bs = bg->getContentSize();
    eng::Sprite* plate = picture("res/Images/Common/CommonNewTitle.png");
    plate->setPosition(DP(936, 850));
    bg->addChild(plate, 2);
    eng::Sprite* title = frame("chesttitle.png");
    title->setPosition(DP(299, 84));
    plate->addChild(title);

    struct Stand {
        const char* stand;
        int tag;
    };
    const Stand stands[] = {{"chestbg_gold.png", ChestKind::Gold}, {"chestbg_sliver.png", ChestKind::Silver}, {"chestbg_copper.png", ChestKind::Copper}};
    for (const Stand& s : stands) {
        eng::Sprite* stand = frame(s.stand);
        float w = stand->getContentSize().width;
        // Gold and copper are pushed outwards by half their own width so that the three stands do
        // not crowd the middle. With a background 1000 wide and stands 200 wide, the centres are
        // 330 - 100 = 230, 500 and 660 + 100 = 760.
        float x = s.tag == ChestKind::Gold ? bs.width * 0.33f - w / 2 : s.tag == ChestKind::Silver ? bs.width * 0.5f : bs.width * 0.66f + w / 2;
        stand->setPosition(x, D(392));
        bg->addChild(stand, 100);
        ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName(closedFrame(s.tag), this,
                                                                    zq_press_selector(RoomChestLayer::isItemClick));
        // Without its button a stand is mere decoration: its member stays null and the animation
        // later skips it.
        if (!b) continue;
        // The tag is the chest's kind, which isItemClick reads back into m_currentChest.
        b->setTag(s.tag);
        b->setPosition(eng::Vec2(stand->getContentSize().width / 2, stand->getContentSize().height / 2));
        stand->addChild(b, 1);
        if (s.tag == ChestKind::Gold) setpGoldBox(b);
        if (s.tag == ChestKind::Silver) setpSliverBox(b);
        if (s.tag == ChestKind::Copper) setpCopperBox(b);
    }
    const float xs[] = {430, 955, 1475};
    const char* names[] = {"roomlist_chest_goldLabel", "roomlist_chest_silverLabel", "roomlist_chest_copperLabel"};
    for (int i = 0; i < 3; ++i) {
        eng::Label* count = label("", 36, eng::Color3B::WHITE);
        count->setAnchorPoint(eng::Vec2(0, 0.5f));
        count->setPosition(DP(xs[i], 575));
        // The count labels get tags 100, 101 and 102, and reflashListView finds them as
        // kCountLabelBase + kind - 1, so silver, kind 2, is 101. The entries of xs and names must
        // therefore stay in the order of the kinds. The labels are blank until a list arrives.
        bg->addChild(count, 100, kCountLabelBase + i);
        eng::Sprite* plateName = frame("boxNameBg.png");
        plateName->setPosition(DP(xs[i], 185));
        bg->addChild(plateName, 100);
        eng::Label* n = label(zqText(names[i], RoomUi::kSection), 37, eng::Color3B(88, 17, 1));
        n->setPosition(plateName->getContentSize().width / 2, plateName->getContentSize().height / 2);
        plateName->addChild(n);
    }
    eng::Label* detail = label(zqText("roomlist_chest_detail", RoomUi::kSection), 36, eng::Color3B(254, 225, 85),
                               eng::Size(bs.width / 2, D(100)));
    detail->setAnchorPoint(eng::Vec2(0, 0.5f));
    detail->setPosition(DP(273, -40));
    bg->addChild(detail, 100);
    ZQTouchSprite* more = ZQTouchSprite::createWithSpriteFrameName(
        "Common2Button0.png", this, zq_press_selector(RoomChestLayer::TouchSpriteBtnEvent));
    if (more) {
        more->setPosition(DP(1542, -60));
        bg->addChild(more, 100);
        putOnButton(more, label(zqText("roomlist_chest_btn", RoomUi::kSection), 48, eng::Color3B(88, 17, 1)));
    }
}

void RoomChestLayer::onEnter() {
    ZQFrameBase::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    // The 1 asks for the list; isItemClick sends 2 in its place to open a chest.
    MsgCommonRequest::sendRequestChestList(0, 1, kFee);
}

void RoomChestLayer::onExit() {
    ZQFrameBase::onExit();
    // The frames go before the textures, since a cached frame still holds its texture and would
    // keep it from counting as unused.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kChestSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

ZQTouchSprite* RoomChestLayer::chestButton(int tag) const {
    return tag == ChestKind::Gold ? m_pGoldBox : tag == ChestKind::Silver ? m_pSliverBox : tag == ChestKind::Copper ? m_pCopperBox : nullptr;
}

void RoomChestLayer::reflashListView() {
    eng::Sprite* bg = getpBg();
    if (!bg) return;
    for (const PlayBoxStruct& c : m_chests) {
        // Any other kind would give a tag outside the three count labels.
        if (c.kind < ChestKind::Gold || c.kind > ChestKind::Copper) continue;
        if (auto* l = dynamic_cast<eng::Label*>(bg->getChildByTag(kCountLabelBase + c.kind - 1)))
            l->setString("x " + std::to_string(c.count));
    }
}

void RoomChestLayer::onDataReciver() {
    std::vector<PlayBoxStruct> read;
    // A reply that cannot be read leaves the former list and counts in place.
    if (!RoomLobbyReaders::chestList(read)) return;
    // A later list stands for the whole list.
    m_chests = read;
    reflashListView();
}

void RoomChestLayer::isItemClick(eng::Ref* button) {
    auto* node = dynamic_cast<eng::Node*>(button);
    if (!node) return;
    m_currentChest = node->getTag();
    // The list is read by position here: tag 3 takes entry 2, so m_chests has to hold gold, silver
    // and copper in that order. Until a list has arrived it is empty, and the touch ends here.
    if (m_currentChest < 1 || size_t(m_currentChest) > m_chests.size()) return;
    const PlayBoxStruct& c = m_chests[size_t(m_currentChest - 1)];
    // An empty chest gets a toast naming its kind, and no open request is sent.
    if (c.count < 1) {
        const char* key = c.kind == ChestKind::Gold     ? "roomlist_chest_noGold"
                          : c.kind == ChestKind::Silver ? "roomlist_chest_noSilver"
                                        : "roomlist_chest_noCopper";
        ZQToast::makeText(zqText(key, RoomUi::kSection), 0.8f);
        return;
    }
    MsgCommonRequest::sendRequestChestList(c.kind, 2, kFee);
}

void RoomChestLayer::onOpenChestReciver() {
    RoomLobbyReaders::ChestOpenedReply reply;
    if (!RoomLobbyReaders::chestOpened(reply)) return;
    const int remaining = reply.remaining;
    const std::vector<PropCanSaleListStruct>& items = reply.items;
    // Just the stored count changes now; the label follows in endAction, together with the dialog.
    // The range is checked again because another list may have replaced m_chests since the touch.
    if (m_currentChest >= 1 && size_t(m_currentChest) <= m_chests.size())
        m_chests[size_t(m_currentChest - 1)].count = remaining;
    if (eng::FileUtils::getInstance()->isFileExist(kOpenSound) &&
        eng::UserDefault::getInstance()->getBoolForKey("game_music_key", true))
        ZQSoundManager::getInstance()->playEffect(kOpenSound);
    // Removing the former dialog first keeps one dialog under this tag. The gold count label has
    // the number 100 too, but it is a child of the background and the dialog a child of this
    // layer, so the lookups do not meet.
    removeChildByTag(kAwardDialogTag);
    if (AwardDialog* dialog = AwardDialog::create(items)) {
        dialog->setPosition(eng::Vec2::ZERO);
        // Hidden until endAction, so the contents do not appear before the chest has been seen
        // open.
        dialog->setVisible(false);
        addChild(dialog, 1000, kAwardDialogTag);
    }
    // Drops a sequence left from an earlier reply. Its endAction would otherwise show the new
    // dialog and close the chest before the new half second is over.
    stopAllActions();
    runAction(eng::Sequence::create(eng::CallFuncN::create([this](eng::Node* n) { openChestBox(n); }),
                                    eng::DelayTime::create(0.5f),
                                    eng::CallFuncN::create([this](eng::Node* n) { endAction(n); })));
}

void RoomChestLayer::openChestBox(eng::Node*) {
    setButtonFrame(chestButton(m_currentChest), openFrame(m_currentChest));
}

void RoomChestLayer::endAction(eng::Node*) {
    setButtonFrame(chestButton(m_currentChest), closedFrame(m_currentChest));
    // The dialog can be missing when AwardDialog::create returned null; the chest still closes and
    // the count is still written.
    if (eng::Node* dialog = getChildByTag(kAwardDialogTag)) dialog->setVisible(true);
    reflashListView();
}

void RoomChestLayer::TouchSpriteBtnEvent(eng::Ref*) {
    if (ChestDetailLayer* detail = ChestDetailLayer::create()) {
        detail->setPosition(eng::Vec2::ZERO);
        addToRunning(detail, 1000);
    }
}
