/*
 * Plays one thrown item as a chain of timed steps on a single node. init turns the two seats into
 * a start and an end point, then looks the item up in a route table and starts its chain; each
 * step hands over to the next through an action or timeline callback. The steps share startPoint,
 * endPoint and targetIsOwn, so these are set before the chain starts. Sprites that a later step
 * must take away carry a tag, while untagged ones stay until the node goes. The last step removes
 * the whole node from its parent, with everything still on it.
 */
#include "View/GameScene/Effects/EffectCommLayer.h"
#include <cstdio>
#include <vector>
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Animate.h"
#include "2d/Animation.h"
#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/ParticleSystemQuad.h"
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/ZQCSound/GameSoundManager.h"
#include "base/Director.h"
#include "base/Random.h"
#include "extension/ActionTimeline.h"
#include "extension/TimelineLoader.h"

namespace {

eng::Size visible() { return eng::Director::getInstance()->getVisibleSize(); }
constexpr int kShadeTag = 10011113;

// The range is inclusive: 1 to 10 loads ten files, which at 1/22 s a frame last about 0.45 s. The
// format needs exactly one %d, and a finished name has to fit in 127 characters, since snprintf
// cuts a longer one short. Callers check the result for null before building an Animate from it.
eng::Animation* fileFrames(const char* format, int from, int to, float delay, unsigned loops = 1) {
    std::vector<std::string> files;
    char name[128];
    for (int i = from; i <= to; ++i) {
        std::snprintf(name, sizeof name, format, i);
        files.push_back(name);
    }
    return eng::Animation::createWithFiles(files, delay, loops);
}

}  // namespace

// Each thrown item's animation chain, one row each.
const MsgRoutes<EffectCommLayer>& EffectCommLayer::chains() {
    // Built on the first call and shared by all layers after that. A new item needs a row here as
    // well as an Item value, since init finds the chain by this table alone.
    static const MsgRoutes<EffectCommLayer> routes("the thrown items",
                                                   {
                                                       {kEgg, on<&EffectCommLayer::createEggNew>},
                                                       {kDiamond, on<&EffectCommLayer::createZuan>},
                                                       {kRose, on<&EffectCommLayer::createRose>},
                                                       {kLightning, on<&EffectCommLayer::createShan>},
                                                       {kThumbsUp, on<&EffectCommLayer::createGood>},
                                                       {kDung, on<&EffectCommLayer::createDaBian>},
                                                   });
    return routes;
}

// The layer is handed to the autorelease pool, so the caller has to add it to a parent or retain
// it. Its chain has already been started inside init by then.
EffectCommLayer* EffectCommLayer::create(int item, int from, int to, std::string text) {
    EffectCommLayer* layer = new EffectCommLayer();
    layer->init(item, from, to, std::move(text));
    layer->autorelease();
    return layer;
}

// Seats outside 0 to 2 fall back to the origin. A target of 0 does not use the own seat's point at
// 10% of the height but the middle of the screen at 45%: in a 1000 by 600 view that is (500, 270)
// instead of (500, 60).
bool EffectCommLayer::init(int item, int from, int to, std::string text) {
    eng::Node::init();
    fromSeat = from;
    toSeat = to;
    popularity = std::move(text);
    const eng::Size vis = visible();
    auto corner = [vis](int seat) {
        switch (seat) {
            case 0:
                return eng::Vec2(0.5f * vis.width, 0.1f * vis.height);
            case 1:
                return eng::Vec2(0.88f * vis.width, 0.8f * vis.height);
            case 2:
                return eng::Vec2(0.12f * vis.width, 0.8f * vis.height);
            default:
                return eng::Vec2(0, 0);
        }
    };
    startPoint = corner(from);
    endPoint = corner(to);
    if (to == 0) {
        endPoint = eng::Vec2(0.5f * vis.width, 0.45f * vis.height);
        targetIsOwn = true;
    }
    // An item without a chain shows nothing and goes at once.
    if (!chains().tryRoute(*this, item)) runAction(eng::CallFunc::create([this] { AnimationEnd(); }));
    return true;
}

// Silent when the item passes between the two other seats: 1 to 2 makes no sound, while 0 to 2 and
// 1 to 0 do.
void EffectCommLayer::playSound(const char* file) const {
    if (fromSeat != 0 && toSeat != 0) return;
    // The sound manager exists only once the sounds are set up.
    if (GameSoundManager* sound = GameSoundManager::getInstance()) sound->playEffectWithPath(file);
}

// The wait runs on the layer itself, not on a sprite, so it goes on even if a step's pictures
// failed to load.
void EffectCommLayer::endAfter(float seconds) {
    runAction(eng::Sequence::create(eng::DelayTime::create(seconds),
                                    eng::CallFuncN::create([this](eng::Node* n) { removeSelf(n); })));
}

// Cleanup stops the pending actions of the layer and its children. Their callbacks hold a plain
// pointer to this layer, so none of them may outlive it.
void EffectCommLayer::AnimationEnd() { removeFromParentAndCleanup(true); }

// Ignores the node it is given: the action passes the sprite or layer it ran on, but what leaves
// is the whole layer.
void EffectCommLayer::removeSelf(eng::Node*) { removeFromParentAndCleanup(true); }

// Removes the parent of the node that ran the action, not the layer. For showRenqi that parent is
// the holder, and the icon and its number go with it.
void EffectCommLayer::flCallbackN(eng::Node* node) {
    if (node && node->getParent()) node->getParent()->removeFromParentAndCleanup(true);
}

// Plays a timeline once at endPoint and calls next at its last frame. If the node or the timeline
// can't be loaded, next is called at once, so the chain moves on instead of waiting for a frame
// that never comes. The tag lets the next step remove the node; 0 is passed where the layer's own
// removal takes it away.
void EffectCommLayer::runTimeline(const char* file, float scale, int tag, void (EffectCommLayer::*next)()) {
    eng::Node* node = eng::TimelineLoader::createNode(file);
    eng::ActionTimeline* timeline = eng::TimelineLoader::createTimeline(file);
    if (!node || !timeline) {
        (this->*next)();
        return;
    }
    node->setPosition(endPoint);
    node->setScale(scale);
    addChild(node, 1, tag);
    node->runAction(timeline);
    timeline->gotoFrameAndPlay(0, false);
    timeline->setLastFrameCallFunc([this, next] { (this->*next)(); });
}

// ---- egg ----
void EffectCommLayer::createEggNew() {
    eng::Sprite* egg = eng::Sprite::create("res/pic/jidan1_01.png");
    if (!egg) return AnimationEnd();
    egg->setPosition(startPoint);
    addChild(egg, 1, kEgg);
    // The three 0.5 s actions run side by side, so the egg shrinks, travels and turns in one
    // throw, and the callback follows when all of them have finished.
    egg->runAction(
        eng::Sequence::create(eng::Spawn::create(eng::ScaleTo::create(0.5f, 0.7f), eng::MoveTo::create(0.5f, endPoint),
                                                 eng::RotateBy::create(0.5f, 270)),
                              eng::CallFunc::create([this] { eggStep2New(); })));
}

void EffectCommLayer::eggStep2New() {
    removeChildByTag(kEgg);
    playSound("res/Audio/mp3/eggAni.mp3");
    runTimeline("res/Images/VexelAnim/jidan_02.csb", targetIsOwn ? 1.2f : 1.0f, 0, &EffectCommLayer::AnimationEnd);
}

// ---- diamond ----
void EffectCommLayer::createZuan() {
    eng::Sprite* zuan = eng::Sprite::create("res/Images/Animation/zuan/animation_zuan_1.png");
    if (!zuan) return AnimationEnd();
    zuan->setPosition(startPoint);
    zuan->setScale(0.1f);
    addChild(zuan, 1, kDiamond);
    zuan->runAction(
        eng::Sequence::create(eng::Spawn::create(eng::ScaleTo::create(0.4f, 0.8f), eng::RotateBy::create(0.4f, 360),
                                                 eng::MoveTo::create(0.4f, endPoint)),
                              eng::CallFunc::create([this] { zuanStep2(); })));
}

// The whole diamond goes first, which frees its tag for the shards. Their ten frames would need
// about 0.45 s, but step 3 comes after 0.2 s and takes them away by that same tag.
void EffectCommLayer::zuanStep2() {
    removeChildByTag(kDiamond);
    if (eng::Sprite* shards = eng::Sprite::create("res/Images/Animation/zuan/animation_zuan_sui_1.png")) {
        shards->setPosition(endPoint);
        addChild(shards, 1, kDiamond);
        if (eng::Animation* a = fileFrames("res/Images/Animation/zuan/animation_zuan_sui_%d.png", 1, 10, 1.f / 22))
            shards->runAction(eng::Animate::create(a));
    }
    playSound("res/Audio/mp3/zuanAni.mp3");
    runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::CallFunc::create([this] { zuanStep3(); })));
}

void EffectCommLayer::zuanStep3() {
    removeChildByTag(kDiamond);
    if (eng::Sprite* rest = eng::Sprite::create("res/Images/Animation/zuan/animation_zuan_sui.png")) {
        rest->setPosition(endPoint);
        // Added without a tag, as nothing has to find it again: it stays until the layer goes 1.5
        // s later, about 2.1 s after the throw began (0.4 + 0.2 + 1.5).
        addChild(rest, 1);
    }
    endAfter(1.5f);
}

// ---- rose ----
void EffectCommLayer::createRose() {
    eng::Sprite* rose = eng::Sprite::create("res/Images/Animation/Rose/animation_rose_1.png");
    if (!rose) return AnimationEnd();
    rose->setPosition(startPoint);
    rose->setScale(0.5f);
    addChild(rose, 1, kRose);
    // Positive angles turn clockwise, so a rose thrown to the left seat spins the other way from
    // the rest.
    const float r = toSeat == 2 ? -270.f : 270.f;
    eng::Vector<eng::FiniteTimeAction*> steps;
    // From the own seat the rose first dips and then swings up to the left, which adds 0.5 s to
    // the 0.5 s flight. These moves are relative, but the MoveTo after them is absolute, so the
    // rose still lands on endPoint.
    if (fromSeat == 0) {
        steps.pushBack(eng::MoveBy::create(0.2f, VisibleRect::getVec2ByDesign(0, -50)));
        steps.pushBack(eng::MoveBy::create(0.3f, VisibleRect::getVec2ByDesign(-130, 255)));
    }
    steps.pushBack(eng::Spawn::create(eng::MoveTo::create(0.5f, endPoint), eng::ScaleTo::create(0.5f, 0.9f),
                                      eng::RotateBy::create(0.5f, r)));
    steps.pushBack(eng::CallFunc::create([this] { roseStep2(); }));
    rose->runAction(eng::Sequence::create(steps));
}

// The light takes over the rose's tag. Its 12 frames would last about 1.1 s and keep playing
// during step 3, until step 4 removes it 0.5 s after it appeared.
void EffectCommLayer::roseStep2() {
    removeChildByTag(kRose);
    if (eng::Sprite* light = eng::Sprite::create("res/Images/Animation/Rose/animation_rose_light_1.png")) {
        light->setPosition(endPoint);
        light->setScale(0.8f);
        addChild(light, 1, kRose);
        if (eng::Animation* a = fileFrames("res/Images/Animation/Rose/animation_rose_light_%d.png", 1, 12, 1.f / 11))
            light->runAction(eng::Animate::create(a));
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), eng::CallFunc::create([this] { roseStep3(); })));
}

void EffectCommLayer::roseStep3() {
    const eng::Size vis = visible();
    if (eng::ParticleSystemQuad* petals = eng::ParticleSystemQuad::create("res/Images/Animation/flower.plist")) {
        petals->setPositionType(eng::ParticleSystem::PositionType::RELATIVE);
        petals->setPosition(0.5f * vis.width, 0.8f * vis.height);
        addChild(petals, 100);
    }
    if (eng::Sprite* bloom = eng::Sprite::create("res/Images/Animation/Rose/animation_rose_1.png")) {
        bloom->setPosition(endPoint);
        if (targetIsOwn) bloom->setScale(1.2f);
        // No tag here: step 4 removes the child tagged kRose, which has to be the light, and the
        // bloom must stay.
        addChild(bloom, 1);
        if (eng::Animation* a = fileFrames("res/Images/Animation/Rose/animation_rose_%d.png", 1, 5, 1.f / 11))
            bloom->runAction(eng::Animate::create(a));
    }
    playSound("res/Audio/mp3/roseAni.mp3");
    runAction(eng::Sequence::create(eng::DelayTime::create(0.4f), eng::CallFunc::create([this] { roseStep4(); })));
}

// Three rounds of 12 frames at 0.7/11 s take about 2.3 s, after which the callback on the stars
// ends the whole layer. Without the stars picture endAfter waits just as long, so the popularity
// gains, which need 0.7 s, can still play out.
void EffectCommLayer::roseStep4() {
    removeChildByTag(kRose);
    if (eng::Sprite* stars = eng::Sprite::create("res/Images/Animation/Rose/animation_rose_xing_1.png")) {
        stars->setPosition(endPoint);
        stars->setScale(targetIsOwn ? 1.5f : 1.2f);
        addChild(stars, 2);
        eng::Animation* a = fileFrames("res/Images/Animation/Rose/animation_rose_xing_%d.png", 1, 12, 0.7f / 11, 3);
        eng::Vector<eng::FiniteTimeAction*> steps;
        if (a) steps.pushBack(eng::Animate::create(a));
        steps.pushBack(eng::CallFuncN::create([this](eng::Node* n) { removeSelf(n); }));
        stars->runAction(eng::Sequence::create(steps));
    } else {
        endAfter(0.7f * 3 * 12 / 11);
    }
    // A text such as "12,5" shows +12 at the sender's seat and +5 at the receiver's. With a single
    // piece only the sender gets a number.
    if (!popularity.empty()) {
        const std::vector<std::string> pieces = StringTool::splitByArr(popularity, ",");
        if (!pieces.empty()) showRenqi(pieces[0], fromSeat);
        if (pieces.size() > 1) showRenqi(pieces[1], toSeat);
    }
}

void EffectCommLayer::showRenqi(const std::string& text, int seat) {
    if (text.empty()) return;
    const eng::Size vis = visible();
    // The holder keeps its place at the seat while the icon inside it grows and rises, and it
    // gives flCallbackN one node to remove at the end.
    eng::Node* holder = eng::Node::create();
    switch (seat) {
        case 0:
            holder->setPosition(0.15f * vis.width, 0.3f * vis.height);
            break;
        case 1:
            holder->setPosition(0.75f * vis.width, 0.7f * vis.height);
            break;
        case 2:
            holder->setPosition(0.25f * vis.width, 0.7f * vis.height);
            break;
        default:
            holder->setPosition(0, 0);
            break;
    }
    addChild(holder, 1002);
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("renqiIcon.png");
    if (!icon) return;
    icon->setScale(0.1f);
    holder->addChild(icon);
    // The server's text is shown as it stands, in the number font, never as markup.
    eng::Label* gain = eng::Label::createWithBMFont("res/Fonts/renqiNum.fnt", "+" + text, eng::TextHAlignment::LEFT);
    gain->setVerticalAlignment(eng::TextVAlignment::CENTER);
    // Measured in the icon's own space, so the number grows and climbs together with the icon it
    // is attached to.
    gain->setPosition(icon->getContentSize().width + D(30), D(30));
    icon->addChild(gain);
    icon->runAction(eng::Sequence::create(
        eng::ScaleTo::create(0.2f, 1.0f), eng::MoveBy::create(0.3f, eng::Vec2(0, 40)),
        eng::Spawn::create(eng::MoveBy::create(0.2f, eng::Vec2(0, 20)), eng::FadeOut::create(0.2f)),
        eng::CallFuncN::create([this](eng::Node* n) { flCallbackN(n); })));
}

// ---- lightning ----
void EffectCommLayer::createShan() {
    // Lightning aims higher than the other items at seats 1 and 2, so endPoint is overwritten
    // before the moves below read it. Seat 0 keeps the point in the middle of the screen.
    const eng::Size vis = visible();
    if (toSeat == 1) endPoint = eng::Vec2(0.92f * vis.width, 0.9f * vis.height);
    if (toSeat == 2) endPoint = eng::Vec2(0.08f * vis.width, 0.9f * vis.height);
    eng::Sprite* cloud = eng::Sprite::create("res/Images/Animation/shan/animation_cloud_1.png");
    playSound("res/Audio/mp3/shanAni.mp3");
    if (!cloud) return AnimationEnd();
    cloud->setScale(0.2f);
    cloud->setPosition(startPoint);
    addChild(cloud, 2, kLightning);
    if (targetIsOwn) addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 120)), 1, kShadeTag);
    // One loop is 7 frames at 1/22 s, about 0.32 s. If the frames can't be loaded, a plain delay
    // of the same length stands in, so Spawn still gets a real action and the steps after it keep
    // their timing.
    auto cloudFrames = [](unsigned loops) -> eng::FiniteTimeAction* {
        eng::Animation* a = fileFrames("res/Images/Animation/shan/animation_cloud_%d.png", 1, 7, 1.f / 22, loops);
        return a ? static_cast<eng::FiniteTimeAction*>(eng::Animate::create(a))
                 : static_cast<eng::FiniteTimeAction*>(eng::DelayTime::create(7.f / 22 * float(loops)));
    };
    if (targetIsOwn) {
        cloud->runAction(
            eng::Spawn::create(cloudFrames(25), eng::ScaleTo::create(0.2f, 0.8f), eng::MoveTo::create(0.6f, endPoint)));
        // Timed on the layer, because the cloud's 25 loops last about 8 s and a callback placed
        // after them would come far too late. At 1.0 s the 0.6 s move is over.
        runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::CallFunc::create([this] { shanStep3(); })));
    } else {
        // The two loops stretch the first part to about 0.64 s although the rise takes 0.2 s. The
        // flight then ends near 1.24 s, and the still cloud of step 2 comes in shortly before
        // that, at 1.1 s.
        cloud->runAction(eng::Sequence::create(
            eng::Spawn::create(cloudFrames(2), eng::MoveBy::create(0.2f, VisibleRect::getVec2ByDesign(0, 350)),
                               eng::ScaleTo::create(0.2f, 0.8f)),
            eng::Spawn::create(cloudFrames(15), eng::MoveTo::create(0.6f, endPoint))));
        runAction(eng::Sequence::create(eng::DelayTime::create(1.1f), eng::CallFunc::create([this] { shanStep2(); })));
    }
}

// Reached when the target is seat 1 or 2. The moving cloud is not removed: it keeps playing above
// the still one until the layer goes.
void EffectCommLayer::shanStep2() {
    const eng::Size vis = visible();
    eng::Sprite* still = eng::Sprite::create("res/Images/Animation/shan/cloud.png");
    if (still) {
        still->setPosition(toSeat == 1 ? eng::Vec2(0.9f * vis.width, 0.8f * vis.height)
                                       : eng::Vec2(0.1f * vis.width, 0.8f * vis.height));
        addChild(still, 1);
        // x and y are fractions of the still cloud's size and delay is in seconds. The first row
        // puts a drop at 30% of the width and 60% of the height and starts it after 0.1 s; the
        // differing delays keep the drops from moving in step.
        struct Rain {
            float x, y, scale, delay;
        };
        static const Rain kRain[] = {{0.3f, 0.6f, 2.4f, 0.1f},    {0.4f, 0.46f, 1.5f, 0.15f},
                                     {0.5f, 0.39f, 1.5f, 0.2f},   {0.45f, 0.56f, 1.5f, 0.125f},
                                     {0.56f, 0.52f, 1.5f, 0.3f},  {0.66f, 0.49f, 1.5f, 0.25f},
                                     {0.51f, 0.72f, 1.5f, 0.35f}, {0.36f, 0.65f, 1.5f, 0.4f}};
        const eng::Size size = still->getContentSize();
        for (const Rain& r : kRain) {
            eng::Sprite* drop = eng::Sprite::create("res/Images/Animation/shan/animation_rain_1.png");
            if (!drop) continue;
            drop->setPosition(size.width * r.x, size.height * r.y);
            drop->setScale(r.scale);
            still->addChild(drop, 2);
            // A hundred loops of four frames last about 65 s, far longer than the layer, so the
            // rain doesn't stop before the end.
            if (eng::Animation* a = fileFrames("res/Images/Animation/shan/animation_rain_%d.png", 1, 4, 1.8f / 11, 100))
                drop->runAction(eng::Sequence::create(eng::DelayTime::create(r.delay), eng::Animate::create(a)));
        }
    }
    endAfter(2.8f);
}

void EffectCommLayer::shanStep3() {
    removeChildByTag(kLightning);
    auto* shade = dynamic_cast<eng::LayerColor*>(getChildByTag(kShadeTag));
    if (!shade) {
        shade = eng::LayerColor::create(eng::Color4B(0, 0, 0, 120));
        addChild(shade, 1);
    }
    // The fade is much longer than the 3.8 s that are left, so the shade only darkens from 120 to
    // about 153 (120 + 135 * 3.8 / 15.5) before the layer ends.
    shade->runAction(eng::FadeTo::create(15.5f, 255));
    const eng::Size size = shade->getContentSize();
    eng::Random* random = eng::Random::getInstance();
    for (int i = 0; i < 80; ++i) {
        eng::Sprite* drop = eng::Sprite::create("res/Images/Animation/shan/animation_rain_1.png");
        // All the drops use the same picture, so once it fails to load the rest are not tried.
        if (!drop) break;
        drop->setPosition(float(random->nextDouble()) * size.width, float(random->nextDouble()) * size.height);
        drop->setScale(1.8f);
        shade->addChild(drop);
        if (eng::Animation* a = fileFrames("res/Images/Animation/shan/animation_rain_%d.png", 1, 4, 1.8f / 11, 100))
            drop->runAction(
                eng::Sequence::create(eng::DelayTime::create(float(random->nextDouble())), eng::Animate::create(a)));
    }
    endAfter(3.8f);
}

// ---- thumbs-up ----
void EffectCommLayer::createGood() {
    // Steps 2 and 3 repeat this value as a literal to find the picture and the first timeline, so
    // it has to change in all three methods together.
    constexpr int kGoodTag = 10011114;
    playSound("res/Audio/mp3/zanAni.mp3");
    eng::Sprite* good = eng::Sprite::create("res/pic/zan.png");
    if (!good) return AnimationEnd();
    good->setPosition(startPoint);
    addChild(good, 1, kGoodTag);
    good->runAction(
        eng::Sequence::create(eng::Spawn::create(eng::ScaleTo::create(0.4f, 0.8f), eng::MoveTo::create(0.4f, endPoint)),
                              eng::CallFunc::create([this] { goodStep2(); })));
}

void EffectCommLayer::goodStep2() {
    removeChildByTag(10011114);
    runTimeline("res/Images/VexelAnim/zan_01.csb", 1.0f, 10011114, &EffectCommLayer::goodStep3);
}

// Runs at the last frame of the first timeline, or at once when that one couldn't be loaded; then
// there is no child with this tag to remove.
void EffectCommLayer::goodStep3() {
    removeChildByTag(10011114);
    runTimeline("res/Images/VexelAnim/zan_02.csb", 1.2f, 0, &EffectCommLayer::AnimationEnd);
}

// ---- dung ----
void EffectCommLayer::createDaBian() {
    eng::Sprite* dung = eng::Sprite::create("res/pic/shi.png");
    if (!dung) return AnimationEnd();
    dung->setPosition(startPoint);
    // Shares its tag with the lightning's shade. The two don't meet, since init starts one chain
    // per layer.
    addChild(dung, 1, kShadeTag);
    dung->runAction(
        eng::Sequence::create(eng::Spawn::create(eng::ScaleTo::create(0.4f, 0.8f), eng::RotateBy::create(0.4f, 360),
                                                 eng::MoveTo::create(0.4f, endPoint)),
                              eng::CallFunc::create([this] { daBianStep2(); })));
}

void EffectCommLayer::daBianStep2() {
    removeChildByTag(kShadeTag);
    playSound("res/Audio/mp3/eggAni.mp3");
    runTimeline("res/Images/VexelAnim/dabian_02.csb", targetIsOwn ? 1.2f : 1.0f, 0, &EffectCommLayer::AnimationEnd);
}
