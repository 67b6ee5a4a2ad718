/*
 * Builds a window of centred text lines showing the user's number, the client version and the
 * service contacts. The whole content is made once, during init, with each visible line placed
 * from the one above it; afterwards the class mostly passes enter, exit, touch and close on to
 * shared steps. A separate press handler dials the service number for a sender that carries the
 * call tag.
 */
#include "View/Mail/KefuLayer.h"
#include "View/Mail/WindowSteps.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/Platform/PlatformUtils.h"
#include "Control/Platform/UmengUtils.h"
#include "View/Mail/SetLayer.h"
#include "BaseCore/UiBuild.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"

using namespace UiBuild;

KefuLayer* KefuLayer::create() { return eng::createAutoreleased<KefuLayer>(); }
KefuLayer::~KefuLayer() = default;

// The frame's init must succeed first, since createView resizes its background and places text by
// that size.
bool KefuLayer::init() {
    if (!ZQFrameBase::init()) return false;
    UmengUtils::event("lobby_set_display");
    createView();
    return true;
}

void KefuLayer::createView() {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(SetLayer::kSheet);
    eng::Sprite* bg = getpBg();
    repicture(bg, "res/Images/Common/CommonDialogBg.png");
    bg->setContentSize(DS(1255, 715));
    if (ZQTouchSprite* close = getpClose()) {
        close->loadTextures("Common2Close.png", "", "", eng::ui::Widget::TextureResType::PLIST);
        close->setPosition(DP(1245, 703));
    }
    const eng::Size bs = bg->getContentSize();
    eng::Label* title = label(zqText("title_set_kefu", "Other"), 60, eng::Color3B(92, 48, 0));
    title->setPosition(bs.width / 2, bs.height - 0.85f * title->getContentSize().height);
    bg->addChild(title, 4);
    char version[96];
    snprintf(version, sizeof version, "V %s",
             eng::Configuration::getInstance()->getString("vexel.tavin.version", "1.0.0").c_str());
    const eng::Color3B yellow(255, 225, 84);
    // The x position is fixed at the middle of the background, so a line needs just its text and
    // the height of its centre.
    auto line = [&](const std::string& text, float y) {
        eng::Label* l = label(text, 40, yellow);
        l->setPosition(bs.width / 2, y);
        bg->addChild(l, 3);
        return l;
    };
    auto below = [](eng::Label* l) { return l->getPositionY() - 1.6f * l->getContentSize().height; };
    eng::Label* number = line(fmt("set_you_num", "SetLayer", std::to_string(UserData::getInstance()->getUserID())), DP(0, 500).y);
    eng::Label* ver = line(fmt("set_you_ver", "SetLayer", std::string(version)), below(number));
    eng::Label* desc = line(zqText("set_kefu_desc", "SetLayer"), below(ver));
    eng::Label* qq = line(zqText("set_qq", "SetLayer"), below(desc));
    // The hidden line and the e-mail line are both placed below the description, so they share one
    // spot and hiding this one leaves no gap.
    qq->setVisible(false);
    eng::Label* email = line(zqText("set_kefu_email", "SetLayer"), below(desc));
    eng::Label* phone = line(zqText("set_kefu_phone", "SetLayer"), below(email));
    eng::Label* phoneDesc = line(zqText("set_kefu_phone_desc", "SetLayer"), below(phone));
    // The last line steps down by its own height, not by the height of the line above it.
    eng::Label* last = line(zqText("set_kefu_phone_desc2", "SetLayer"), 0);
    last->setPositionY(phoneDesc->getPositionY() - 1.6f * last->getContentSize().height);
}

void KefuLayer::onEnter() { WindowSteps::enterPlain(*this); }

// The plain node's exit, as it entered. The settings window beneath loaded the same sheet; the frame
// cache counts both loads.
void KefuLayer::onExit() { WindowSteps::leavePlain(*this, SetLayer::kSheet); }

// The frame's answer is dropped: the touch is claimed whatever the frame's handler returns.
bool KefuLayer::onTouchBegan(eng::Touch* t, eng::Event* e) {
    ZQFrameBase::onTouchBegan(t, e);
    return true;
}
void KefuLayer::onTouchEnded(eng::Touch* t, eng::Event* e) { ZQFrameBase::onTouchEnded(t, e); }
void KefuLayer::close(eng::Ref* sender) { ZQFrameBase::close(sender); }
// Dials only for a node tagged kCallTag and ignores other senders. The configured number is used
// if there is one, else kDefaultPhone.
void KefuLayer::onTouchSpritePree(eng::Ref* sender) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    if (!button || button->getTag() != kCallTag) return;
    PlatformUtils::makePhoneCall(eng::Configuration::getInstance()->getString("vexel.tavin.kefuphone", kDefaultPhone));
}
