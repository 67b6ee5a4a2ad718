/*
 * Holds the common frame of the guild dialogs: background, title, panels, captioned buttons and
 * closing. A dialog calls buildBackground first, then buildPanels, then labelledButton for buttons
 * on the outer panel, since each step uses a node made by the one before. Touch handling works on
 * the same background: a tap beside it removes the dialog, as the close button does. Two text
 * helpers for display width and rank names stand apart from this.
 */
#include "View/Social/GuildDialogKit.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/UiBuild.h"
#include "BaseCore/ZQUiKit.h"
#include "View/Social/GuildKinds.h"
#include "base/Director.h"
#include "base/Touch.h"

using namespace UiBuild;

namespace {
// Does not return null for a missing frame: an empty sprite of the same size takes its place, so
// callers can add children without a check.
eng::Scale9Sprite* nineSlice(const char* frameName, float w, float h) {
    eng::Scale9Sprite* s = eng::Scale9Sprite::createWithSpriteFrameName(frameName);
    if (!s) s = eng::Scale9Sprite::create();
    s->setContentSize(DS(w, h));
    return s;
}
}  // namespace

// Measures display width, not bytes or characters: an ASCII character counts 1, any longer one
// counts 2 at its lead byte, and continuation bytes (0x80 to 0xBF) count nothing. "A中" is four
// bytes and gives 1 + 2 = 3. Null gives 0.
int GetUtf8StringLength(const char* text) {
    if (!text) return 0;
    int width = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (*p < 0x80)
            width += 1;
        else if (*p >= 0xC0)
            width += 2;
    }
    return width;
}

bool GuildDialog::initNamed(const char* name) {
    if (!initMiddleFrame()) return false;
    setName(name);
    return true;
}

bool GuildDialog::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    ZQFrameBase::onTouchBegan(touch, event);
    // The touch is claimed whatever the base class answers; otherwise onTouchEnded would not be
    // called for it.
    return true;
}

void GuildDialog::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!m_dialogBg) return;
    // Both points are converted to the background's own space, so its rectangle starts at (0, 0)
    // wherever the dialog stands.
    const eng::Vec2 start = m_dialogBg->convertToNodeSpace(touch->getStartLocation());
    const eng::Vec2 end = m_dialogBg->convertToNodeSpace(touch->getLocation());
    const eng::Size s = m_dialogBg->getContentSize();
    const eng::Rect rect(0, 0, s.width, s.height);
    // The dialog closes only when the touch both began and ended outside, so a drag that leaves
    // the background, or comes into it, keeps it open.
    if (rect.containsPoint(start) || rect.containsPoint(end)) return;
    // Removal can drop the last reference to the dialog; this one keeps it alive until the method
    // returns.
    eng::RefPtr<GuildDialog> self(this);
    removeFromParentAndCleanup(true);
}

void GuildDialog::close(eng::Ref*) {
    eng::RefPtr<GuildDialog> self(this);
    removeFromParentAndCleanup(true);
}

eng::Scale9Sprite* GuildDialog::buildBackground(const char* frameName, float w, float h, bool closeButton,
                                                float closeX, float closeY, const std::string& title) {
    m_dialogBg = nineSlice(frameName, w, h);
    const eng::Size v = eng::Director::getInstance()->getVisibleSize();
    m_dialogBg->setPosition(v.width / 2, v.height / 2);
    m_dialogBg->setName("dialogBg");
    addChild(m_dialogBg, 1);
    // Without the flag, or when the button's picture is missing, the dialog has no close button
    // and a tap outside still closes it.
    if (closeButton)
        if (ZQTouchSprite* c = ZQTouchSprite::createWithSpriteFrameName("Common2Close.png", this,
                                                                        zq_press_selector(GuildDialog::close))) {
            c->setPosition(DP(closeX, closeY));
            m_dialogBg->addChild(c, 4);
            setpClose(c);
        }
    if (!title.empty()) {
        eng::Label* t = label(title, 60, eng::Color3B(248, 219, 124));
        t->setPosition(DP(625, 655));
        t->setName("title");
        m_dialogBg->addChild(t);
    }
    return m_dialogBg;
}

// Needs m_dialogBg from buildBackground. It returns the inner panel for the contents and keeps the
// outer one in m_outer, where dialogs can hang their buttons.
eng::Node* GuildDialog::buildPanels(float innerW, float innerH, float innerX, float innerY) {
    m_outer = nineSlice("GuildLayerBg2.png", 1234, 597);
    m_outer->setPosition(DP(627, 310));
    m_dialogBg->addChild(m_outer, 1);
    eng::Scale9Sprite* inner = nineSlice("GuildLayerBg3.png", innerW, innerH);
    inner->setPosition(DP(innerX, innerY));
    inner->setName("inner");
    m_outer->addChild(inner, 1);
    return inner;
}

// The handler is called on this dialog, so it must be one of its methods. Returns null when the
// picture is missing, which callers have to check.
ZQTouchSprite* GuildDialog::labelledButton(const char* frameName, ZQPressSelector handler, eng::Node* parent, float x,
                                           float y, const std::string& caption, float labelHeight) {
    ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName(frameName, this, handler);
    if (!b) return nullptr;
    b->setPosition(DP(x, y));
    parent->addChild(b, 4);
    eng::Label* l = label(caption, 60, eng::Color3B(103, 0, 20));
    // labelHeight is a share of the button's height: 0.55 on a button 100 high centres the caption
    // at 55, a little above the middle.
    l->setPosition(b->getContentSize().width / 2, b->getContentSize().height * labelHeight);
    l->setName("caption");
    b->addChild(l, 1);
    return b;
}

std::string guildRankName(int rank) {
    const TextSection texts{"GuildLayer"};
    // A rank that is neither leader nor deputy, an unknown number included, gets the
    // guild_rank_0_text name.
    return texts(rank == GuildRank::Leader   ? "guild_rank_2_text"
                 : rank == GuildRank::Deputy ? "guild_rank_1_text"
                                             : "guild_rank_0_text");
}
