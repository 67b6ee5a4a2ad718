/*
 * Builds the settings dialog and keeps its four switches in step with the stored settings. One
 * table drives the construction: each entry supplies the label, the positions, the stored key and
 * the default, and createView picks the matching callback by tag. A switch starts from its stored
 * value, and a later change runs the callback, which writes the value back under the same key.
 * Only the background music switch also acts on the sound managers directly. The sprite sheet is
 * loaded before the switches are made and released when the dialog leaves the scene.
 */
#include "View/GameScene/Seats/GameSetLayer.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Platform/UmengUtils.h"
#include "Control/ZQCSound/GameSoundManager.h"
#include "Control/ZQCSound/ZQSoundManager.h"
#include "View/GameScene/Effects/EffectTimeline.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "renderer/TextureCache.h"

namespace {

// The switches: the labels and the keys look crossed and stay so (the "effects" switch governs
// the click and table sounds, the "voice" switch the sounds played by key).
struct Switch {
    // Links a switch on screen to its stored setting. The key and section select the label text,
    // while storedKey is the name the value is read under. The callback for the tag writes to that
    // name as a literal of its own, so a renamed key has to change in both places.
    int tag;
    const char* key;
    const char* section;
    const char* storedKey;
    bool byDefault;
    float rowX, rowY, switchX, switchY;
};
// With nothing stored yet, effects, music and voice start switched on and vibration starts off.
// Coordinates are design units, converted by DP when the row is placed.
const Switch kSwitches[] = {
    {GameSetLayer::kEffectsTag, "g_Setting_effect_Str", "GlobalLayer", "game_music_key", true, 377, 239, 479, 237},
    {GameSetLayer::kMusicTag, "g_Setting_bg_music_Str", "GlobalLayer", "bg_music_key", true, 377, 401, 479, 399},
    {GameSetLayer::kVoiceTag, "set_yuyin", "SetLayer", "sound_key", true, 903, 401, 1006, 399},
    {GameSetLayer::kVibrationTag, "set_rock", "SetLayer", "shoct_key", false, 903, 239, 1006, 237},
};

// Anything other than SELECTED is stored as false.
void store(const char* key, eng::ui::CheckBox::EventType type) {
    eng::UserDefault::getInstance()->setBoolForKey(key, type == eng::ui::CheckBox::EventType::SELECTED);
}

}  // namespace

// The caller gets an autoreleased layer, so it must be added to a parent or retained to stay
// alive. A failed init deletes the layer and gives null.
GameSetLayer* GameSetLayer::create(bool fromLobby) {
    GameSetLayer* layer = new GameSetLayer();
    if (layer->init(fromLobby)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool GameSetLayer::init(bool fromLobby) {
    if (!ZQFrameBase::init()) return false;
    UmengUtils::event("lobby_set_display");
    m_pIsFromLobby = fromLobby;
    createView(fromLobby);
    return true;
}

void GameSetLayer::createView(bool) {
    // Has to come before the rows and check boxes, which look up their pictures by frame name in
    // this sheet.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    eng::Sprite* bg = getpBg();
    // Without a background the dialog stays empty: content remains null, getSwitch returns null,
    // and init still reports success.
    if (!bg) return;
    EffectTimeline::showPicture(bg, "res/Images/Common/CommonDialogBg.png");
    bg->setContentSize(VisibleRect::getSizeByDesign(1255, 715));
    if (ZQTouchSprite* close = getpClose()) close->setPosition(DP(1240, 703));
    // Has the same design size as the background and sits at its centre, so DP positions inside it
    // line up with the picture.
    content = eng::Node::create();
    content->setContentSize(VisibleRect::getSizeByDesign(1255, 715));
    content->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    content->setPosition(bg->getContentSize().width / 2, bg->getContentSize().height / 2);
    bg->addChild(content, 3);
    eng::Label* title =
        eng::Label::createWithTTF(ZQXMLManager::getInstance()->getZQStringFromXML("title_set", "Other"), kFont, D(72));
    title->setColor(eng::Color3B(92, 48, 0));
    title->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The title is anchored at its middle, so a 70 high title has its centre 56 below the top edge
    // and its upper side 21 below it.
    title->setPosition(D(637), content->getContentSize().height - 0.8f * title->getContentSize().height);
    content->addChild(title, 4);

    eng::UserDefault* settings = eng::UserDefault::getInstance();
    for (const Switch& s : kSwitches) {
        // A missing row picture drops only the row and its label; the check box is still created
        // and working.
        if (eng::Sprite* row = eng::Sprite::createWithSpriteFrameName("set_item_bg.png")) {
            row->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            row->setPosition(DP(s.rowX, s.rowY));
            content->addChild(row, 1000);
            eng::Label* label = eng::Label::createWithTTF(
                ZQXMLManager::getInstance()->getZQStringFromXML(s.key, s.section), kFont, D(38));
            label->setColor(eng::Color3B(120, 77, 54));
            // Anchor and position both use one tenth: in a row 400 wide, a label 200 wide has its
            // anchor at 40 and so begins at 20.
            label->setAnchorPoint(eng::Vec2(0.1f, 0.5f));
            label->setPosition(row->getContentSize().width / 10, row->getContentSize().height / 2);
            row->addChild(label, 1001);
        }
        // PLIST makes the picture names sprite frames instead of file paths.
        eng::ui::CheckBox* box = eng::ui::CheckBox::create("set_off2.png", "set_off2.png", "set_on2.png", "", "",
                                                           eng::ui::Widget::TextureResType::PLIST);
        box->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        box->setPosition(DP(s.switchX, s.switchY));
        // The tag is what getSwitch searches for, and the order 1001 draws the box above its row
        // at 1000.
        content->addChild(box, 1001, s.tag);
        void (GameSetLayer::*handler)(eng::Ref*, eng::ui::CheckBox::EventType) = nullptr;
        switch (s.tag) {
            case kEffectsTag:
                handler = &GameSetLayer::gameSoundSetCallBack;
                break;
            case kMusicTag:
                handler = &GameSetLayer::backgroundSetCallBack;
                break;
            case kVoiceTag:
                handler = &GameSetLayer::noSoundSetCallBack;
                break;
            // Takes the vibration switch and any tag without a case of its own, so a new table
            // entry needs a case here or it would write the vibration key.
            default:
                handler = &GameSetLayer::shockSetCallBack;
                break;
        }
        // The listener keeps a plain pointer to this layer, so the box must not be kept in use
        // after the layer is gone.
        box->addEventListener(
            [this, handler](eng::Ref* sender, eng::ui::CheckBox::EventType type) { (this->*handler)(sender, type); });
        box->setSelected(settings->getBoolForKey(s.storedKey, s.byDefault));
    }
}

// Gives null before the content exists, for an unknown tag, or when the child found is not a check
// box.
eng::ui::CheckBox* GameSetLayer::getSwitch(int tag) const {
    return content ? dynamic_cast<eng::ui::CheckBox*>(content->getChildByTag(tag)) : nullptr;
}

void GameSetLayer::onEnter() {
    ZQFrameBase::onEnter();
    // Frees cached textures that nothing references any more; those in use by live sprites stay.
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void GameSetLayer::onExit() {
    ZQFrameBase::onExit();
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
}

// Claims the touch, and onTouchEnded then ignores it, so a tap beside the dialog has no effect
// here.
bool GameSetLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void GameSetLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void GameSetLayer::close(eng::Ref* sender) {
    ZQFrameBase::close(sender);
    UmengUtils::event("lobby_set_Close");
}

void GameSetLayer::gameSoundSetCallBack(eng::Ref*, eng::ui::CheckBox::EventType type) {
    UmengUtils::event("lobby_set_Sound");
    store("game_music_key", type);
}

void GameSetLayer::backgroundSetCallBack(eng::Ref*, eng::ui::CheckBox::EventType type) {
    UmengUtils::event("lobby_set_music");
    store("bg_music_key", type);
    if (type == eng::ui::CheckBox::EventType::SELECTED) {
        if (GameSoundManager* sound = GameSoundManager::getInstance()) sound->playBackGroundMusic("backGroundMusic");
    } else if (ZQSoundManager::getInstance()->isBackgroundMusicPlaying()) {
        ZQSoundManager::getInstance()->stopBackgroundMusic();
    }
}

void GameSetLayer::noSoundSetCallBack(eng::Ref*, eng::ui::CheckBox::EventType type) { store("sound_key", type); }

void GameSetLayer::shockSetCallBack(eng::Ref*, eng::ui::CheckBox::EventType type) { store("shoct_key", type); }

void GameSetLayer::animateSetCallBack(eng::Ref*, eng::ui::CheckBox::EventType type) { store("animate_key", type); }

void GameSetLayer::scrollSetCallBack(eng::Ref*, eng::ui::CheckBox::EventType type) { store("scroll_key", type); }

void GameSetLayer::continuSetCallBack(eng::Ref*, eng::ui::CheckBox::EventType type) { store("continu_key", type); }

void GameSetLayer::onTouchSpritePree(eng::Ref* sender) {
    eng::Node* control = dynamic_cast<eng::Node*>(sender);
    // A sender that is not a node yields tag 0, which reports nothing.
    const int tag = control ? control->getTag() : 0;
    if (tag == 100) UmengUtils::event("lobby_set_update");
    if (tag == 101) UmengUtils::event("lobby_set_Customer_service_button");
}
