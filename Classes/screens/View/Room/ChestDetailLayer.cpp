/*
 * Lays out three panels, one below the other, each with a chest picture, a name and a description.
 * init sizes the frame, puts a nine-slice picture behind it and calls onCreateItemView for the
 * kinds from Gold to Copper. The kind serves as the panel's tag and, less one, as the index into
 * the tables of heights, pictures and text keys. No server data is involved, and unused textures
 * are released on the way in and out.
 */
#include "View/Room/ChestDetailLayer.h"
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

ChestDetailLayer* ChestDetailLayer::create() {
    auto* d = new ChestDetailLayer();
    if (!d->init()) {
        delete d;
        return nullptr;
    }
    d->autorelease();
    return d;
}

bool ChestDetailLayer::init() {
    if (!ZQFrameBase::init()) return false;
    eng::Sprite* bg = getpBg();
    // A frame without a background still counts as built; it just gets no panels.
    if (!bg) return true;
    bg->setTexture(nullptr);
    bg->setContentSize(DS(1255, 715));
    eng::Size bs = bg->getContentSize();
    if (getpClose()) getpClose()->setPosition(eng::Vec2(bs.width, bs.height));
    eng::Scale9Sprite* back = eng::Scale9Sprite::createWithSpriteFrameName("chestDetalBg.png");
    // An empty nine-slice stands in when the frame is not found, so the calls below have an object
    // to work on.
    if (!back) back = eng::Scale9Sprite::create();
    back->setContentSize(bs);
    back->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    back->setPosition(bs.width / 2, bs.height / 2);
    bg->addChild(back, -1);
    // Centre heights by kind - 1: Gold at 580, the next at 362, Copper at 145. The steps of 218
    // and 217 leave gaps of 13 and 12 between panels 205 high.
    const float heights[] = {580, 362, 145};
    for (int kind = ChestKind::Gold; kind <= ChestKind::Copper; ++kind) {
        eng::ui::Widget* panel = onCreateItemView(kind);
        panel->setPosition(eng::Vec2(bs.width / 2, D(heights[kind - 1])));
        bg->addChild(panel, 3, kind);
    }
    return true;
}

eng::ui::Widget* ChestDetailLayer::onCreateItemView(int kind) {
    eng::ui::ImageView* panel =
        eng::ui::ImageView::create("roomlistchestlabel.png", eng::ui::Widget::TextureResType::PLIST);
    // Stretched to the panel's size: the frame's own size would misplace the chest and the texts.
    panel->setScale9Enabled(true);
    panel->setContentSize(DS(1160, 205));
    eng::Size ps = panel->getContentSize();
    const char* openFrames[] = {"chest_gold2.png", "chest_slive2.png", "chest_copper2.png"};
    const char* names[] = {"roomlist_chest_goldName", "roomlist_chest_silverName", "roomlist_chest_copperName"};
    const char* details[] = {"roomlist_chest_goldDetail", "roomlist_chest_sliverDetail", "roomlist_chest_copperDetail"};
    // Guards the three tables above, which have one entry per kind. A kind outside the range gets
    // no chest picture and the roomlist_chest_btn text in both labels.
    bool known = kind >= ChestKind::Gold && kind <= ChestKind::Copper;
    if (known) {
        eng::Sprite* chest = frame(openFrames[kind - 1]);
        chest->setPosition(D(216) * 0.8f, ps.height / 2);
        panel->addChild(chest, 1);
    }
    eng::Label* name =
        label(zqText(known ? names[kind - 1] : "roomlist_chest_btn", RoomUi::kSection), 48, eng::Color3B(254, 225, 85));
    name->setAnchorPoint(eng::Vec2(0, 0.5f));
    name->setPosition(ps.width * 0.3f, ps.height * 0.76f);
    name->setName("name");
    panel->addChild(name);
    // The text box starts at 0.3 of the panel's width and takes 0.6 of it: on a panel of 1160 it
    // runs from 348 to 1044.
    eng::Label* detail = label(zqText(known ? details[kind - 1] : "roomlist_chest_btn", RoomUi::kSection), 30,
                               eng::Color3B(255, 225, 83), eng::Size(ps.width * 0.6f, D(100)));
    detail->setAnchorPoint(eng::Vec2(0, 0.5f));
    detail->setPosition(ps.width * 0.3f, ps.height * 0.4f);
    panel->addChild(detail);
    return panel;
}

void ChestDetailLayer::onEnter() {
    ZQFrameBase::onEnter();
    // Drops the textures that only the cache still holds; those used by living sprites stay.
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void ChestDetailLayer::onExit() {
    ZQFrameBase::onExit();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}
