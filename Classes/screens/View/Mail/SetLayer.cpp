/*
 * Builds the settings window: two sound switches, the version text and buttons that open further
 * windows on top of it. The switches share two flags in the user defaults with createView, which
 * reads them for the starting state, while the callbacks write them when a switch is flipped.
 * Buttons report to onTouchSpritePree, which picks the window by the button's tag. A touch that
 * begins and ends outside m_panel removes the window.
 */
#include "View/Mail/SetLayer.h"
#include "View/Mail/WindowSteps.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Platform/UmengUtils.h"
#include "Control/ZQCSound/ZQSoundManager.h"
#include "View/Mail/AboutLayer.h"
#include "View/Mail/KefuLayer.h"
#include "View/Mail/VersonUpdateLayer.h"
#include "BaseCore/UiBuild.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "base/Touch.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"

using namespace UiBuild;

namespace {
const eng::Color3B kRowText(120, 77, 54);
const eng::Color3B kVersionText(204, 186, 133);

// A label with its own anchor. With anchor x at 0 the position is the left edge, so texts of
// different lengths start at the same place.
eng::Label* boxLabel(const std::string& t, float size, const eng::Color3B& c, const eng::Vec2& anchor) {
    eng::Label* l = label(t, size, c);
    l->setAnchorPoint(anchor);
    return l;
}
}  // namespace

SetLayer* SetLayer::create(bool fromLobby) {
    return eng::createAutoreleasedWith<SetLayer>([&](SetLayer* s) { return s->init(fromLobby); });
}

SetLayer::~SetLayer() = default;

bool SetLayer::init(bool fromLobby) {
    if (!ZQFrameBase::init()) return false;
    // Reported after the base window is set up, so a failed init does not count as a display.
    UmengUtils::event("lobby_set_display");
    setpIsFromLobby(fromLobby);
    createView(fromLobby);
    return true;
}

void SetLayer::createView(bool) {
    // The switches and rows below take their pictures by frame name, so the sheet has to be in the
    // cache first.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    eng::Sprite* bg = getpBg();
    repicture(bg, "res/Images/Common/CommonDialogBg.png");
    bg->setContentSize(DS(1255, 715));
    if (ZQTouchSprite* close = getpClose()) {
        close->loadTextures("Common2Close.png", "", "", eng::ui::Widget::TextureResType::PLIST);
        close->setPosition(DP(1245, 703));
    }
    const eng::Size bs = bg->getContentSize();
    // The panel has the same size as the background and is centred on it. onTouchEnded tests
    // touches against this rectangle, so changing its size also changes where a touch dismisses
    // the window.
    m_panel = eng::Scale9Sprite::create();
    m_panel->setContentSize(DS(1255, 715));
    m_panel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_panel->setPosition(bs.width / 2, bs.height / 2);
    bg->addChild(m_panel, 3);
    eng::Scale9Sprite* box = eng::Scale9Sprite::create();
    box->setContentSize(DS(1215, 464));
    box->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    box->setPosition(DP(626, 375));
    m_panel->addChild(box, 2);

    eng::Label* title = label(zqText("title_set", "Other"), 72, eng::Color3B(92, 48, 0));
    title->setPosition(bs.width * 0.5f, bs.height * 0.92f);
    bg->addChild(title, 4);

    eng::UserDefault* store = eng::UserDefault::getInstance();
    struct Row {
        const char* caption;
        float y;
        int tag;
        bool on;
    };
    // Each row ties a caption to its height, its tag and its stored flag. "game_music_key" holds
    // the effects switch and "bg_music_key" the background music. Both read as on until the player
    // has changed them.
    const Row rows[] = {{"g_Setting_effect_Str", 307, kEffectsSwitch, store->getBoolForKey("game_music_key", true)},
                        {"g_Setting_bg_music_Str", 155, kMusicSwitch, store->getBoolForKey("bg_music_key", true)}};
    for (const Row& r : rows) {
        eng::Sprite* row = frame("set_item_bg.png");
        row->setPosition(DP(359, r.y));
        box->addChild(row, 1000);
        // Anchor and position both use a tenth of the width: in a row 600 wide, a caption 200 wide
        // is placed at 60 and starts at 60 - 20 = 40.
        eng::Label* caption = boxLabel(zqText(r.caption, "GlobalLayer"), 38, kRowText, eng::Vec2(0.1f, 0.5f));
        caption->setPosition(row->getContentSize().width / 10, row->getContentSize().height / 2);
        row->addChild(caption, 1001);
        // The off picture is the box itself, at rest and pressed; the on picture is the mark drawn
        // over it while the switch is selected.
        eng::ui::CheckBox* sw = eng::ui::CheckBox::create("set_off2.png", "set_off2.png", "set_on2.png", "", "",
                                                          eng::ui::Widget::TextureResType::PLIST);
        sw->setPosition(DP(331, 42));
        sw->setTag(r.tag);
        // The state is set before the listener is attached, so opening the window cannot run a
        // callback that would report an event or restart the music.
        sw->setSelected(r.on);
        if (r.tag == kEffectsSwitch)
            sw->addEventListener([this](eng::Ref* s, eng::ui::CheckBox::EventType e) { gameSoundSetCallBack(s, e); });
        else
            sw->addEventListener([this](eng::Ref* s, eng::ui::CheckBox::EventType e) { backgroundSetCallBack(s, e); });
        row->addChild(sw, 1001);
    }
    eng::Label* version = boxLabel(zqText("set_verson", "SetLayer"), 40, kVersionText, eng::Vec2(0, 0.5f));
    version->setPosition(DP(838, 302));
    box->addChild(version, 4);
    // Holds "V ", up to 93 characters of version and the closing null; snprintf cuts off anything
    // longer. Without a configured version the text is "V 1.0.0".
    char value[96];
    snprintf(value, sizeof value, "V %s",
             eng::Configuration::getInstance()->getString("vexel.tavin.version", "1.0.0").c_str());
    eng::Label* versionValue = boxLabel(value, 40, kVersionText, eng::Vec2(0, 0.5f));
    versionValue->setPosition(DP(881, 255));
    versionValue->setName("version");
    box->addChild(versionValue, 4);
    if (ZQTouchSprite* update = ZQTouchSprite::createWithSpriteFrameName(
            "CommonBtnBule.png", this, zq_press_selector(SetLayer::onTouchSpritePree))) {
        update->setPosition(DP(946, 153));
        update->setTag(kUpdate);
        box->addChild(update, 100);
        eng::Sprite* pic = frame("set_update.png");
        pic->setPosition(update->getContentSize().width * 0.5f, update->getContentSize().height * 0.5f);
        update->addChild(pic, 101);
        eng::Sprite* dot = frame("CommonRedPointer.png");
        dot->setPosition(update->getContentSize().width * 0.93f, update->getContentSize().height * 0.9f);
        update->addChild(dot, 102);
        // No update is offered from here.
        update->setVisible(false);
    }
    struct Btn {
        float x;
        int tag;
        const char* caption;
    };
    // The tag decides what a button opens. A button added here also needs a case in
    // onTouchSpritePree, whose default returns without opening anything.
    for (const Btn& b : {Btn{232, kQuestions, "set_wenti"}, Btn{629, kKefu, "set_kefu"}, Btn{1026, kAbout, "set_about"}}) {
        ZQTouchSprite* button = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button0.png", this, zq_press_selector(SetLayer::onTouchSpritePree));
        if (!button) continue;
        button->setPosition(DP(b.x, 81));
        button->setTag(b.tag);
        putOnButton(button, label(zqText(b.caption, "SetLayer"), 60, eng::Color3B(80, 17, 1)), 101);
        m_panel->addChild(button, 100);
    }
}

// Handles all buttons that createView makes. Each case creates its window and leaves the placing
// to the shared steps at the end, which are skipped when creation gives null. The new window
// becomes a child of this one, so it is removed along with it.
void SetLayer::onTouchSpritePree(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    ZQFrameBase* window = nullptr;
    switch (node->getTag()) {
        case kUpdate:
            UmengUtils::event("lobby_set_update");
            window = VersonUpdateLayer::create();
            break;
        case kKefu:
            UmengUtils::event("lobby_set_Customer_service_button");
            window = KefuLayer::create();
            break;
        case kQuestions:
            // Questions and about share one class; the flag passed to create tells them apart.
            window = AboutLayer::create(false);
            break;
        case kAbout:
            window = AboutLayer::create(true);
            break;
        default:
            return;
    }
    if (!window) return;
    window->setPosition(eng::Vec2::ZERO);
    addChild(window, 1000);
}

// Just stores the choice, whereas the music switch below also acts on the player at once.
void SetLayer::gameSoundSetCallBack(eng::Ref*, eng::ui::CheckBox::EventType type) {
    UmengUtils::event("lobby_set_Sound");
    eng::UserDefault::getInstance()->setBoolForKey("game_music_key", type == eng::ui::CheckBox::EventType::SELECTED);
}

// Stores the choice and applies it immediately. The flag is written before the file check, so the
// choice is kept even when the hall music is not there to play.
void SetLayer::backgroundSetCallBack(eng::Ref*, eng::ui::CheckBox::EventType type) {
    UmengUtils::event("lobby_set_music");
    ZQSoundManager* sound = ZQSoundManager::getInstance();
    if (type == eng::ui::CheckBox::EventType::SELECTED) {
        eng::UserDefault::getInstance()->setBoolForKey("bg_music_key", true);
        if (eng::FileUtils::getInstance()->isFileExist(kHallMusic)) {
            sound->preloadBackgroundMusic(kHallMusic);
            // The second argument makes the music loop.
            sound->playBackgroundMusic(kHallMusic, true);
        }
    } else {
        eng::UserDefault::getInstance()->setBoolForKey("bg_music_key", false);
        if (sound->isBackgroundMusicPlaying()) sound->stopBackgroundMusic();
    }
}

void SetLayer::onEnter() { WindowSteps::enterWithFrame(*this); }
void SetLayer::onExit() { WindowSteps::leave(*this, kSheet); }

// Returning true claims the touch; otherwise onTouchEnded would not be called for it.
bool SetLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

// Removes the window if the touch both started and ended outside the panel. A press at (600, 300)
// in panel coordinates dragged out to (-50, 300) keeps it open, and so does a drag from outside
// onto the panel. A window that has already left its parent is not removed again.
void SetLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!m_panel || !getParent()) return;
    const eng::Size s = m_panel->getContentSize();
    const eng::Rect rect(0, 0, s.width, s.height);
    if (rect.containsPoint(m_panel->convertToNodeSpace(touch->getStartLocation())) ||
        rect.containsPoint(m_panel->convertToNodeSpace(touch->getLocation())))
        return;
    // The parent may hold the last reference, so this one keeps the window alive until the method
    // returns.
    eng::RefPtr<SetLayer> self(this);
    removeFromParentAndCleanup(true);
}

void SetLayer::close(eng::Ref* sender) {
    ZQFrameBase::close(sender);
    // Uses no member, so it does not depend on the window's state after the base class has closed
    // it.
    UmengUtils::event("lobby_set_Close");
}
