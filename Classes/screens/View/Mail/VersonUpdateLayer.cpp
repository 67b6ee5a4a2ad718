/*
 * Draws a notice whose content is fixed when it is built. init runs the frame base's init first,
 * because createView dresses the background and close button that base supplies, and then stores
 * both buttons and their captions through the property setters. Entry and exit go straight to the
 * plain colour layer instead of the frame base, so onExit has to remove the window's listeners
 * itself. Touches and closing are handed to the frame base.
 */
#include "View/Mail/VersonUpdateLayer.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Platform/UmengUtils.h"
#include "BaseCore/UiBuild.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "renderer/TextureCache.h"

using namespace UiBuild;

VersonUpdateLayer* VersonUpdateLayer::create() { return eng::createAutoreleased<VersonUpdateLayer>(); }
VersonUpdateLayer::~VersonUpdateLayer() = default;

bool VersonUpdateLayer::init() {
    if (!ZQFrameBase::init()) return false;
    UmengUtils::event("lobby_set_display");
    createView();
    return true;
}

void VersonUpdateLayer::createView() {
    eng::Sprite* bg = getpBg();
    repicture(bg, "res/Images/Common/CommonDialogBg.png");
    if (getpClose()) getpClose()->setPosition(DP(1093, 720));
    const eng::Color3B brown(135, 64, 42);
    auto left = [&](const std::string& text, float size, eng::Vec2 at, int z) {
        eng::Label* l = label(text, size, brown);
        l->setAnchorPoint(eng::Vec2(0, 0.5f));
        l->setPosition(at);
        bg->addChild(l, z);
        return l;
    };
    left(zqText("set_update_title", "SetLayer"), 80, DP(391, 640), 1);
    eng::Scale9Sprite* panel = eng::Scale9Sprite::createWithSpriteFrameName("CommonBgFrame2.png");
    // A missing frame still leaves a node to size and place: an empty nine-patch stands in, so the
    // calls below never meet a null panel.
    if (!panel) panel = eng::Scale9Sprite::create();
    panel->setContentSize(DS(900, 346));
    panel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    panel->setPosition(DP(557, 408));
    bg->addChild(panel, 2);
    // The first row is kept in a variable because its measured height decides how far down the
    // second row goes, 1.2 times that height.
    eng::Label* now = left(fmt("set_now_verson", "SetLayer", std::string("V1.0.0")), 46, DP(162, 443), 3);
    left(fmt("set_new_verson", "SetLayer", std::string("V1.1.0")), 46, DP(162, 443 - 1.2f * now->getContentSize().height), 3);
    // Yields null when the button sprite can't be made, and then leaves captionOut untouched. The
    // caller's caption pointer must therefore start as null, as both do below.
    auto button = [&](eng::Vec2 at, int tag, const std::string& caption, const eng::Color3B& colour,
                      eng::Label** captionOut) {
        ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName(
            "CommonBtnBule.png", this, zq_press_selector(VersonUpdateLayer::onTouchSpritePree));
        if (!b) return b;
        b->setAnchorPoint(eng::Vec2::ZERO);
        b->setPosition(at);
        b->setTag(tag);
        bg->addChild(b, 100);
        eng::Label* l = label(caption, 48, colour);
        // Half the button's own size centres the caption, since a child is placed in its parent's
        // coordinates.
        l->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
        b->addChild(l, 101);
        *captionOut = l;
        return b;
    };
    eng::Label* updateTxt = nullptr;
    eng::Label* claimTxt = nullptr;
    ZQTouchSprite* update = button(DP(775, 376), 300, zqText("set_update", "SetLayer"), eng::Color3B(34, 80, 129), &updateTxt);
    if (update) {
        eng::Sprite* dot = frame("CommonRedPointer.png");
        dot->setPosition(DP(119, 37));
        dot->setName("redDot");
        // The dot is a child of the button, so it moves and disappears with it, and the name lets
        // it be found among the button's children.
        update->addChild(dot, 102);
    }
    left(zqText("set_update_jiangl", "SetLayer"), 48, DP(316, 127), 1);
    ZQTouchSprite* claim =
        button(DP(591, 80), 301, zqText("set_update_lingqu", "SetLayer"), eng::Color3B(166, 166, 166), &claimTxt);
    if (claim) claim->setEnabled(false);
    // A button and its caption are null together, so whoever reads these four properties has to
    // allow for null.
    setmUpdate(update);
    setmUpdateTxt(updateTxt);
    setmLingqu(claim);
    setmLingquTxt(claimTxt);
}

void VersonUpdateLayer::onEnter() {
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void VersonUpdateLayer::onExit() {
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    eng::LayerColor::onExit();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// The frame base's answer is dropped and true returned, so the window claims the touch and
// onTouchEnded follows whatever the base decided.
bool VersonUpdateLayer::onTouchBegan(eng::Touch* t, eng::Event* e) {
    ZQFrameBase::onTouchBegan(t, e);
    return true;
}
void VersonUpdateLayer::onTouchEnded(eng::Touch* t, eng::Event* e) { ZQFrameBase::onTouchEnded(t, e); }
void VersonUpdateLayer::close(eng::Ref* sender) { ZQFrameBase::close(sender); }
void VersonUpdateLayer::onTouchSpritePree(eng::Ref*) {}
