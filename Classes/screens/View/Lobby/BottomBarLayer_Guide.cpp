// The office-promotion guide of the feature-button bar.
#include "2d/ActionInterval.h"
#include "2d/ClippingNode.h"
#include "2d/DrawNode.h"
#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Sprite.h"
#include "BaseCore/MaskNode.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQUiKit.h"
#include "View/Lobby/BottomBarLayer.h"
#include "base/Director.h"
#include "ui/Layout.h"

namespace {

// The guide stands one step above its shade, 201 over 200, so the figure, the tip and the arrow
// are drawn undimmed.
constexpr int kGuideZOrder = 201;
constexpr int kShadeZOrder = 200;
constexpr int kFirstMaskTag = 100;
const eng::Vec2 kHoleDesign(730, 10);
const eng::Size kHoleDesignSize(200, 200);

// The touch pieces and the drawn hole both take their rectangle from here and from holeSize, so
// they stay on the same spot. In design units it spans x 730 to 930 and y 10 to 210.
eng::Vec2 holeOrigin() { return VisibleRect::getVec2ByDesign(kHoleDesign.x, kHoleDesign.y); }
eng::Size holeSize() { return VisibleRect::getSizeByDesign(kHoleDesignSize.width, kHoleDesignSize.height); }
eng::Size screen() { return eng::Director::getInstance()->getVisibleSize(); }

}  // namespace

void BottomBarLayer::showUpGradeTip() {
    // guideLayer doubles as the sign that the guide is up: a second call changes nothing, and the
    // pointer has to be null again before another guide can be built.
    if (guideLayer) return;
    eng::Size win = screen();
    guideLayer = eng::ui::Layout::create();
    guideLayer->setContentSize(win);
    addChild(guideLayer, kGuideZOrder);
    // createMask and setGril return at once while guideLayer is null, so both have to follow its
    // creation.
    createMask();
    setGril(VisibleRect::getVec2ByDesign(260, 338), VisibleRect::getVec2ByDesign(679, 586),
            ZQXMLManager::getInstance()->getZQStringFromXML("office_upGrade_tip", "OfficeLayer"));
    if (eng::Sprite* arrow = eng::Sprite::createWithSpriteFrameName("icon_arrow.png")) {
        arrow->setPosition(VisibleRect::getVec2ByDesign(812, 300));
        guideLayer->addChild(arrow, 1);
        float rise = VisibleRect::getSinglePointByDesign(40);
        // A slow rise and a quick drop over the same distance, so the endless loop never drifts
        // from its starting point.
        arrow->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveBy::create(1.2f, eng::Vec2(0, rise)), eng::MoveBy::create(0.3f, eng::Vec2(0, -rise)))));
    }

    guideShadeLayer = eng::ui::Layout::create();
    guideShadeLayer->setContentSize(win);
    addChild(guideShadeLayer, kShadeZOrder);
    eng::DrawNode* hole = eng::DrawNode::create();
    eng::Vec2 o = holeOrigin();
    eng::Size h = holeSize();
    eng::Vec2 corners[4] = {o + eng::Vec2(0, h.height), o + eng::Vec2(h.width, h.height), o + eng::Vec2(h.width, 0), o};
    hole->drawPolygon(corners, 4, eng::Color4F(1, 0, 0, 1), 1, eng::Color4F(1, 0, 0, 1));
    eng::ClippingNode* clip = eng::ClippingNode::create(hole);
    // Inverted, the clip lets the dark layer through only outside the polygon. The polygon is just
    // the stencil, so its red is not what the player sees.
    clip->setInverted(true);
    clip->setContentSize(win);
    clip->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 130), win.width, win.height));
    guideShadeLayer->addChild(clip);
}

// Cuts the screen into four pieces around the hole plus the hole itself. With an unscaled hole on
// a 1920 by 1080 screen, the left piece is 730 wide, the right one starts at 930 and is 990 wide,
// the upper one is 870 high and the lower one 10.
void BottomBarLayer::createMask() {
    if (!guideLayer) return;
    eng::Size win = screen();
    eng::Vec2 o = holeOrigin();
    eng::Size h = holeSize();
    // Left, right, above, below the hole, and the hole itself; only the left piece takes touches.
    const eng::Rect pieces[] = {
        eng::Rect(0, 0, o.x, win.height),
        eng::Rect(o.x + h.width, 0, win.width - o.x - h.width, win.height),
        eng::Rect(o.x, o.y + h.height, h.width, win.height - o.y - h.height),
        eng::Rect(o.x, 0, h.width, o.y),
        eng::Rect(o.x, o.y, h.width, h.height),
    };
    int tag = kFirstMaskTag;
    for (const eng::Rect& r : pieces) {
        MaskNode* mask = MaskNode::create();
        if (!mask) continue;
        mask->setContentSize(r.size);
        mask->setPosition(r.origin);
        mask->setTouchEnabled(tag == kFirstMaskTag);
        guideLayer->addChild(mask, 0, tag++);
    }
}

void BottomBarLayer::setGril(eng::Vec2 figurePos, eng::Vec2 tipPos, const std::string& text) {
    if (!guideLayer) return;
    if (PlayerObj* girl = PlayerObj::create(kPlayerObjGirl, "", false, 1.2f)) {
        girl->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        girl->setPosition(figurePos);
        guideLayer->addChild(girl, 1000);
        girl->play("puting_01", false, -1, 1);
    }
    eng::Sprite* tip = eng::Sprite::create("res/Images/Common/OfficeTipBg.png");
    if (!tip) return;
    tip->setPosition(tipPos);
    guideLayer->addChild(tip);
    eng::Label* words = eng::Label::createWithTTF(text, kFont, VisibleRect::getSinglePointByDesign(36));
    if (!words) return;
    words->setTextColor(eng::Color4B(120, 77, 54, 255));
    // Anchored at its left middle, the text keeps its left edge and grows evenly up and down as it
    // wraps to more lines.
    words->setAnchorPoint(eng::Vec2(0, 0.5f));
    words->setMaxLineWidth(VisibleRect::getSinglePointByDesign(330));
    words->setPosition(VisibleRect::getVec2ByDesign(62, 103));
    tip->addChild(words);
}
