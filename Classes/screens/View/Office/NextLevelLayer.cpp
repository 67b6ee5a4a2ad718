/*
 * Offers the next promotion: its rewards, its cost and an upgrade button that closes the window
 * and then sends the request. For a player at level 0 who has not yet pressed that button,
 * createView ends by laying a guide over the window. The guide has two layers, one that dims
 * everything but the button and one above it with touch masks, a hint and an arrow. Both take the
 * button's place from holeRect, so the button must be on the background before the guide is built.
 */
#include "View/Office/NextLevelLayer.h"
#include "2d/ActionInterval.h"
#include "2d/ClippingNode.h"
#include "2d/DrawNode.h"
#include "2d/LayerColor.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/MaskNode.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/OfficeRules.h"
#include "Control/Data/ShopKinds.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Platform/UmengUtils.h"
#include "Control/ZQDataManager.h"
#include "View/Office/OfficeStrip.h"
#include "BaseCore/UiBuild.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "renderer/TextureCache.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"

using namespace UiBuild;

namespace {
constexpr const char* kLevelUpSheet = "res/Images/Lobby/levelUp.plist";
// The guide's arrow from the middle of the hole's top edge, in design points.
const eng::Vec2 kArrowFromHole(-3, 85);
eng::UserDefault* defaults() { return eng::UserDefault::getInstance(); }
}  // namespace

NextLevelLayer* NextLevelLayer::create(int costType, int cost, const std::string& rewards) {
    return eng::createAutoreleasedWith<NextLevelLayer>(
        [&](NextLevelLayer* l) { return l->init(costType, cost, rewards); });
}

NextLevelLayer::~NextLevelLayer() = default;

bool NextLevelLayer::init(int costType, int cost, const std::string& rewards) {
    if (!ZQFrameBase::init()) return false;
    // Turns off the frame base's closing by touch; the close button stays and is moved onto the
    // background in createView.
    setTouchClose(false);
    UmengUtils::event("lobby_set_display");
    createView(costType, cost, rewards);
    return true;
}

void NextLevelLayer::createView(int costType, int cost, const std::string& rewards) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kLevelUpSheet);
    mBg = getpBg();
    if (!mBg) return;
    repicture(mBg, "res/Images/Common/office_up_level_bg.png");
    if (getpClose()) {
        // Removing the button from its old parent could free it, so an extra reference carries it
        // across to the background. Its position is then in the background's coordinates, and it
        // moves and scales with the background.
        getpClose()->retain();
        getpClose()->removeFromParent();
        getpClose()->setPosition(DP(1815, 984));
        mBg->addChild(getpClose(), 100);
        getpClose()->release();
    }
    const eng::Size bs = mBg->getContentSize();
    eng::Sprite* title = frame("level_title.png");
    title->setPosition(DP(995, 956));
    mBg->addChild(title);
    eng::Sprite* figure = frame("level_ren.png");
    figure->setPosition(DP(221, 203));
    mBg->addChild(figure);

    UserData* user = UserData::getInstance();
    // The second argument is true only for office level 1; every other office level counts as
    // false.
    OfficeStrip::announce(mBg, fmt("level_up_next_tip", "LevelUpLayer",
                                   OfficeRules::nextStepName(user->getLevel(), user->getOfficeLevel() == 1)));
    eng::ui::ListView* strip = OfficeStrip::create(rewards, [this](eng::Ref* sender, int type) { listItemClick(sender, type); });
    strip->setPosition(eng::Vec2(bs.width * 0.5f, bs.height * 0.47f));
    mBg->addChild(strip, 100);

    // A cost type other than diamonds or gold leaves the line empty, and the label is still added,
    // with no text.
    std::string costLine;
    if (costType == Currency::Diamonds) costLine = fmt("level_up_zuanshi_txt", "LevelUpLayer", cost);
    if (costType == Currency::Gold) costLine = fmt("level_up_jinbi_txt", "LevelUpLayer", cost);
    eng::Label* costLabel = label(costLine, 36, eng::Color3B(123, 63, 26));
    costLabel->setName("cost");
    costLabel->setPosition(DP(965, 208));
    mBg->addChild(costLabel, 100);

    // Stays null if the sprite can't be made; holeRect checks for that and falls back to a fixed
    // rectangle.
    m_upgrade = ZQTouchSprite::createWithSpriteFrameName("Common2Button0.png", this,
                                                         zq_press_selector(NextLevelLayer::onTouchSpritePree));
    if (m_upgrade) {
        m_upgrade->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_upgrade->setPosition(DP(965, 273));
        mBg->addChild(m_upgrade, 100, kUpgradeTag);
        eng::Label* caption = label(zqText("office_renwu_upgrade", "OfficeLayer"), 45, eng::Color3B(88, 17, 32));
        caption->setPosition(m_upgrade->getContentSize().width / 2, m_upgrade->getContentSize().height / 2);
        m_upgrade->addChild(caption);
    }
    // The flag counts as true until it is first written, so a new player gets the guide. This has
    // to stay last, as the guide measures the button and background placed above.
    if (defaults()->getBoolForKey("first_guildLayer_game_key", true) && user->getLevel() == 0) showUpGradeTip();
}

void NextLevelLayer::listItemClick(eng::Ref* sender, int eventType) { OfficeStrip::askChosenItem(sender, eventType); }

void NextLevelLayer::onTouchSpritePree(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node || node->getTag() != kUpgradeTag) return;
    // The flag is cleared by pressing upgrade, not by seeing the guide. A player who leaves the
    // window another way meets the guide again next time, as long as the level is still 0.
    defaults()->setBoolForKey("first_guildLayer_game_key", false);
    // Both pointers are plain ones that own nothing, so each is cleared as soon as its layer is
    // removed; otherwise showUpGradeTip would take a dead guide for an open one.
    if (mGuideLayer) mGuideLayer->removeFromParentAndCleanup(true);
    mGuideLayer = nullptr;
    if (mDimLayer) mDimLayer->removeFromParent();
    mDimLayer = nullptr;
    // Keeps the window alive past removeFromParent until the remaining steps of this handler have
    // run.
    eng::RefPtr<NextLevelLayer> self(this);
    removeFromParent();
    defaults()->setBoolForKey("in_lobby_key", false);
    // Sent last, when the window is already out of the scene, so nothing here waits for or shows
    // the reply.
    MsgCommonRequest::sendUserLevelUp(ZQDataManager::getInstance()->m_curGameRoom.getGZID());
}

// Gives the upgrade button's rectangle in the window's own coordinates, used for the dimming hole,
// the touch masks and the arrow alike, so the three agree.
eng::Rect NextLevelLayer::holeRect() const {
    // The sum below holds only while the button sits directly on the background and the background
    // directly on this window. If either link is missing, the design rectangle is used. The test
    // of mBg has to come before mBg->getParent().
    if (!m_upgrade || m_upgrade->getParent() != mBg || !mBg || mBg->getParent() != this)
        return eng::Rect(D(800), D(225), D(330), D(110));
    // The background opens from nothing: the hole is where the button lies once it has opened,
    // whatever the opening's scale at this moment.
    const eng::Size& bs = mBg->getContentSize();
    // Finds the background's lower left corner at full size: one of 1000 x 600 anchored at its
    // middle and placed at (960, 540) starts at (460, 240).
    const eng::Vec2 bgOrigin =
        mBg->getPosition() - eng::Vec2(mBg->getAnchorPoint().x * bs.width, mBg->getAnchorPoint().y * bs.height);
    // The box is relative to the background, so adding the background's corner turns it into
    // window coordinates. With a corner at (460, 240), a box at (400, 50) lands at (860, 290).
    const eng::Rect box = m_upgrade->getBoundingBox();
    return eng::Rect(bgOrigin + box.origin, box.size);
}

void NextLevelLayer::showUpGradeTip() {
    // An open guide is left alone, so a second call adds no second set of layers.
    if (mGuideLayer) return;
    const eng::Size size = getContentSize();
    mGuideLayer = eng::ui::Layout::create();
    mGuideLayer->setContentSize(size);
    addChild(mGuideLayer, 201);
    // Needs mGuideLayer to exist, as the masks become its children; createMask returns without
    // doing anything otherwise.
    createMask();
    mGuideLayer->addChild(setGril(DP(260, 338), DP(679, 586), zqText("office_upGrade_tip2", "OfficeLayer")));

    mDimLayer = eng::ui::Layout::create();
    mDimLayer->setContentSize(size);
    // One depth below the guide layer at 201, so the hint and the arrow are not darkened.
    addChild(mDimLayer, 200);
    const eng::Rect hole = holeRect();
    eng::DrawNode* shape = eng::DrawNode::create();
    // The corners are relative to the hole and the shape is then moved to the hole's origin.
    const eng::Vec2 corners[] = {eng::Vec2(0, hole.size.height), eng::Vec2(hole.size.width, hole.size.height),
                                 eng::Vec2(hole.size.width, 0), eng::Vec2(0, 0)};
    // The red is never seen: the shape serves as a stencil, so only the area it covers matters.
    shape->drawPolygon(corners, 4, eng::Color4F(1, 0, 0, 1), 1, eng::Color4F(1, 0, 0, 1));
    shape->setPosition(hole.origin);
    eng::Node* stencil = eng::Node::create();
    stencil->addChild(shape);
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    // Inverted, the clip draws its content outside the stencil: the black layer covers the window
    // and leaves the button bright.
    clip->setInverted(true);
    clip->setContentSize(size);
    clip->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 130)));
    mDimLayer->addChild(clip);

    eng::Sprite* arrow = frame("icon_arrow.png");
    arrow->setName("icon_arrow.png");
    // With the hole at (800, 225) and 330 x 110 on the design screen the arrow starts at (962, 420);
    // it keeps that offset from the hole's top edge, so it points at the button on every screen.
    arrow->setPosition(hole.getMidX() + D(kArrowFromHole.x), hole.getMaxY() + D(kArrowFromHole.y));
    mGuideLayer->addChild(arrow, 1);
    // A slow rise of 40 design points in 1.2 seconds and a quick drop by the same amount in 0.3;
    // the two cancel out, so the arrow doesn't drift however long it repeats.
    arrow->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::MoveBy::create(1.2f, eng::Vec2(0, D(40))), eng::MoveBy::create(0.3f, eng::Vec2(0, -D(40)))})));
}

// Frames the hole with four blocking masks and fills it with a fifth that doesn't block, so a
// touch on the button can pass while the rest of the window is covered.
void NextLevelLayer::createMask() {
    if (!mGuideLayer) return;
    const eng::Size s = getContentSize();
    const eng::Rect h = holeRect();
    const float x = h.origin.x, y = h.origin.y, w = h.size.width, hh = h.size.height;
    struct Strip {
        int tag;
        eng::Rect r;
        bool blocks;
    };
    // The strips meet without overlapping. In a 1920 x 1080 window with the hole at (800, 225) and
    // 330 x 110 in size, the left one is 800 wide, the right one starts at 1130 and is 790 wide,
    // and between them the top one starts at 335 and is 745 high and the bottom one is 225 high.
    const Strip strips[] = {{100, eng::Rect(0, 0, x, s.height), true},
                            {101, eng::Rect(x + w, 0, s.width - (x + w), s.height), true},
                            {102, eng::Rect(x, y + hh, w, s.height - (y + hh)), true},
                            {103, eng::Rect(x, 0, w, y), true},
                            {104, eng::Rect(x, y, w, hh), false}};
    for (const Strip& st : strips) {
        MaskNode* mask = MaskNode::create();
        mask->setPosition(st.r.origin);
        mask->setContentSize(st.r.size);
        mask->setTouchEnabled(st.blocks);
        mGuideLayer->addChild(mask, 0, st.tag);
    }
}

// Builds the guide's figure and speech bubble in a new layout that the caller must add to the
// scene. Both positions are relative to that layout, which showUpGradeTip leaves at its parent's
// origin.
eng::ui::Layout* NextLevelLayer::setGril(const eng::Vec2& figure, const eng::Vec2& bubble, const std::string& text) {
    eng::ui::Layout* hint = eng::ui::Layout::create();
    // If the animated figure can't be created, the bubble with its text still appears.
    if (PlayerObj* girl = PlayerObj::create(kPlayerObjGirl, "", false, 1.2f)) {
        girl->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        girl->setPosition(figure);
        // The high depth keeps the figure in front of the bubble, although the bubble is added
        // after it.
        hint->addChild(girl, 1000);
        girl->play("puting_01", true, -1, -1);
    }
    eng::Sprite* bg = picture("res/Images/Common/OfficeTipBg.png");
    bg->setPosition(bubble);
    hint->addChild(bg);
    eng::Label* l = label(text, 36, eng::Color3B(120, 77, 54));
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    // Longer text wraps at 330 design points; with the anchor at the left middle, extra lines
    // spread equally up and down.
    l->setMaxLineWidth(D(330));
    l->setPosition(D(62), D(103));
    bg->addChild(l);
    return hint;
}

void NextLevelLayer::onEnter() {
    // The plain node entry: opening this window leaves the event dispatcher as it is.
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    // No second touch listener: the window's own, added at init, already claims and swallows
    // every touch, so nothing beneath takes a touch while this is open.
}

void NextLevelLayer::onExit() {
    // Entry was the plain node's, but the exit is the frame base's, which also takes away the
    // listener added at init.
    ZQFrameBase::onExit();
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kLevelUpSheet);
}
