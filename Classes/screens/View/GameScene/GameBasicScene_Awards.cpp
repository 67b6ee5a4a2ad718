// The table's in-game award window: built hidden when an award arrives, revealed with its
#include "BaseCore/UiBuild.h"
#include "Control/Data/ProfileRules.h"
// entrance animation once the task panel's own award animation has ended.
#include <cerrno>
#include <cstdlib>
#include <string>
#include "2d/ActionEase.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Animate.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/AnimatePacker3.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/Singleton.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/TableWindowParts.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/Random.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

namespace {
using namespace tablewindow;
}  // namespace

namespace {

// Both builders and showAwardEffect find the window by this name, so it must be set on the window
// before any of them runs.
const char* kWindowName = "InGameAward";
// These tags go on two children of the window's background. showAwardEffect finds the award
// picture and the item list through them and stops early when either is absent.
constexpr int kAwardBgTag = 101;
constexpr int kAwardListTag = 102;
// Entries with these two item ids also change the player's balance when their cells are built; see
// createDialogItem.
constexpr int kGoldItem = 1102;
constexpr int kDiamondItem = 1103;

double uniform() { return eng::Random::getInstance()->nextDouble(); }

// Fades and scales at the same time. The scaling starts from the node's current scale, so a caller
// sets 0 first to make it grow, or a value above 1 to make it shrink into place. EaseBackOut runs
// slightly past 1.0 before it settles there.
eng::FiniteTimeAction* popIn(float duration) {
    return eng::Spawn::create(eng::FadeIn::create(duration),
                              eng::EaseBackOut::create(eng::ScaleTo::create(duration, 1.0f)));
}

// Best and Keep have their own pictures; every other value, including the 0 that atoi gives for
// unreadable text, is compared with those two and otherwise ends at the active corner.
const char* cornerFrame(int kind) {
    if (kind == AwardCorner::Best) return "bestCorner.png";
    if (kind == AwardCorner::Keep) return "keepCorner.png";
    return "activeCorner.png";
}

// The amount kept as decimal text, raised by the award; unreadable text counts as 0.
std::string raised(const std::string& amount, int by) {
    return std::to_string(StringTool::readBalance(amount) + by);
}

}  // namespace

// Splits the text into entries at "|" and into fields at ":". For example
// "1102:500:Gold:gold.png:0:1" gives item 1102, count 500, name "Gold", picture "gold.png",
// further 0 and corner 1. The old list is dropped first, and kind is handed on as the streak that
// chooses the window's layout.
void GameBasicScene::showInGameAward(std::string award, int kind) {
    m_awardList.clear();
    for (const std::string& piece : StringTool::split(award, "|")) {
        std::vector<std::string> f = StringTool::split(piece, ":");
        // An empty piece ends the reading instead of being skipped, so a trailing "|" passes
        // without a log line and nothing after an empty piece is read.
        if (f.empty() || (f.size() == 1 && f[0].empty())) break;
        if (f.size() < 6) {
            // Every entry carries six fields; a short one is dropped rather than read past its end.
            eng::log("GameBasicScene: award entry with %zu fields ignored", f.size());
            continue;
        }
        AwardInfoStruct entry;
        // atoi gives 0 for text that does not start with a number, so such an entry still gets a
        // cell but matches neither balance item.
        entry.itemId = std::atoi(f[0].c_str());
        entry.count = std::atoi(f[1].c_str());
        entry.name = f[2];
        entry.picture = f[3];
        entry.further = std::atoi(f[4].c_str());
        entry.corner = std::atoi(f[5].c_str());
        m_awardList.push_back(entry);
    }
    showGameAward(kind);
}

// Builds the hidden window from m_awardList and leaves the entrance to showAwardEffect. With an
// empty list it returns before touching a window that is already there.
void GameBasicScene::showGameAward(int streak) {
    if (m_awardList.empty()) return;
    eng::Node* scene = runningScene();
    if (!scene) return;
    // An older award window goes first, so that the lookups by name reach the new one.
    if (eng::Node* old = scene->getChildByName(kWindowName)) old->removeFromParentAndCleanup(true);

    ZQFrameBase* window = eng::createAutoreleased<ZQFrameBase>();
    if (!window) return;
    if (eng::Sprite* bg = window->getpBg()) {
        // The window itself draws no picture; the award background is its child.
        const eng::Size size = bg->getContentSize();
        bg->setTexture(static_cast<eng::Texture2D*>(nullptr));
        // The size has to survive the texture change: showOnlyAward centres the list by it and
        // showAwardEffect places the light by it.
        bg->setContentSize(size);
    }
    if (window->getpClose()) window->getpClose()->setVisible(false);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Size content = window->getContentSize();
    // The position is that of the window's lower left corner when it is centred: with 1920 visible
    // and 1000 of content, x is 960 - 500 = 460.
    window->setPosition(visible.width * 0.5f - content.width * 0.5f, visible.height * 0.5f - content.height * 0.5f);
    window->setName(kWindowName);
    // The window joins the scene before it is filled, because the two builders below take no
    // pointer and look it up by name.
    scene->addChild(window, 1002);

    // A streak of 0 or less gets the plain layout with large cells; from 1 on the window also
    // carries the streak heading.
    if (streak < 1)
        showOnlyAward();
    else
        showAwardAndLian(streak);
    window->setVisible(false);
}

// The streak layout: small cells and a heading. The heading is also the sign by which
// showAwardEffect knows that the streak caption and badge belong to this window.
void GameBasicScene::showAwardAndLian(int streak) {
    ZQFrameBase* window = findWindowByName<ZQFrameBase>(kWindowName);
    eng::Sprite* bg = window ? window->getpBg() : nullptr;
    if (!bg) return;

    eng::ui::ListView* list = awardList(10, 775, 201);
    list->setPosition(DP(230, -70));
    // The event type in the lambda picks the overload. ListView events report the items and
    // ScrollView events the scrolling, so the two listeners stand side by side.
    list->addEventListener(
        [this](eng::Ref* sender, eng::ui::ListView::EventType type) { DialogListItemClick(sender, int(type)); });
    list->addEventListener([this](eng::Ref* sender, eng::ui::ScrollView::EventType type) {
        listViewDialogScrollEvent(sender, int(type));
    });

    if (eng::Label* des =
            eng::Label::createWithTTF(zqText("g_Game_award_des", "GameScene"), kFont, D(36), eng::Size::ZERO,
                                      eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER)) {
        des->setTextColor(eng::Color4B(255, 228, 0, 255));
        des->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        des->setPosition(DP(240, 103));
        des->setName("awardDes");
        // The last argument is the node's tag: it carries the streak over to showAwardEffect,
        // which prints it on the badge. A streak of 3 is shown there as "3".
        bg->addChild(des, 101, streak);
    }
    bg->addChild(list, 100, kAwardListTag);
    bg->addChild(fileOrEmpty("res/Images/Common/awardBg.png"), 1, kAwardBgTag);

    static const float kWidths[] = {190, 380, 570};
    const size_t n = m_awardList.size();
    // One to three entries narrow the list, for example to 380 for two; a larger number keeps the
    // size from awardList. The check for n >= 1 also keeps n - 1 from wrapping around.
    if (n >= 1 && n <= 3) list->setContentSize(VisibleRect::getSizeByDesign(kWidths[n - 1], 201));
    // The frames are loaded before the loop because createDialogItem asks for its pictures by
    // frame name.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/Images/Lobby/levelUp.plist");
    for (size_t i = 0; i < n; ++i) list->pushBackCustomItem(createDialogItem(int(i), 0.66f));
}

// The plain layout: full-size cells centred on the background and no "awardDes" label, so
// showAwardEffect ends after the close tip.
void GameBasicScene::showOnlyAward() {
    ZQFrameBase* window = findWindowByName<ZQFrameBase>(kWindowName);
    eng::Sprite* bg = window ? window->getpBg() : nullptr;
    if (!bg) return;

    eng::ui::ListView* list = awardList(25, 953, 306);
    const eng::Size size = bg->getContentSize();
    list->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f));
    list->addEventListener(
        [this](eng::Ref* sender, eng::ui::ListView::EventType type) { DialogListItemClick(sender, int(type)); });
    list->addEventListener([this](eng::Ref* sender, eng::ui::ScrollView::EventType type) {
        listViewDialogScrollEvent(sender, int(type));
    });
    bg->addChild(list, 100, kAwardListTag);
    bg->addChild(fileOrEmpty("res/Images/Common/awardBg.png"), 1, kAwardBgTag);

    const size_t n = m_awardList.size();
    list->setContentSize(VisibleRect::getSizeByDesign(UiBuild::widthByCount(n, 832, 832, 260), 306));
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/Images/Lobby/levelUp.plist");
    for (size_t i = 0; i < n; ++i) list->pushBackCustomItem(createDialogItem(int(i), 1.0f));
}

// Builds one cell and, for gold and diamonds, also credits the award to the player. Building the
// cell for an entry a second time would add its count again, so each award's cells are built once.
eng::ui::Layout* GameBasicScene::createDialogItem(int index, float scale) {
    eng::ui::Layout* cell = eng::ui::Layout::create();
    const eng::Size cellSize(VisibleRect::getSizeByDesign(284 * scale, 296 * scale));
    cell->setContentSize(cellSize);
    cell->setTouchEnabled(true);
    cell->setTag(index);
    // An index outside the list gives a blank cell of the right size, with no credit.
    if (index < 0 || size_t(index) >= m_awardList.size()) return cell;
    const AwardInfoStruct& entry = m_awardList[size_t(index)];

    eng::Sprite* cellBg = frameOrEmpty("level_good_bg.png");
    cellBg->setPosition(eng::Vec2(cellSize.width * 0.5f, cellSize.height * 0.5f));
    cellBg->setScale(scale);
    cell->addChild(cellBg, 1);
    // The content size leaves the scale out. Children placed by it use the background's own
    // coordinates and shrink together with it.
    const eng::Size bgSize = cellBg->getContentSize();

    eng::Sprite* corner = frameOrEmpty(cornerFrame(entry.corner));
    corner->setName(cornerFrame(entry.corner));
    corner->setPosition(DP(57, 190));
    cellBg->addChild(corner, 300);

    const std::string picture = ProfileRules::itemPicture(entry.picture);
    if (eng::Sprite* item = eng::Sprite::create(picture)) {
        item->setName(picture);
        // The fractions are of the scaled cell, but the position counts in the unscaled
        // background. The small cell therefore needs larger ones: 284 * 0.66 * 0.6 is about 112,
        // close to the 284 * 0.4, about 114, of the full cell.
        item->setPosition(scale < 1 ? eng::Vec2(cellSize.width * 0.6f, cellSize.height * 0.6f)
                                    : eng::Vec2(cellSize.width * 0.4f, cellSize.height * 0.5f));
        item->setScale(0.7f);
        cellBg->addChild(item, 1);
    }
    const std::string caption = entry.name + " x" + std::to_string(entry.count);
    if (eng::Label* label = eng::Label::createWithSystemFont(caption, "", D(30))) {
        label->setName("caption");
        label->setPosition(eng::Vec2(bgSize.width * 0.5f, bgSize.height * 0.15f));
        cellBg->addChild(label, 1);
    }

    UserData* user = UserData::getInstance();
    // The balances are text, so raised turns "900" and a count of 100 into "1000". Both branches
    // then set the flag for the changed user data; other items leave the balance alone.
    if (entry.itemId == kGoldItem) {
        user->setGameGold(raised(user->getGameGold(), entry.count));
        user->setpModifyUserUi(true);
    } else if (entry.itemId == kDiamondItem) {
        user->setGameDiamond(raised(user->getGameDiamond(), entry.count));
        user->setpModifyUserUi(true);
    }
    return cell;
}

// Reveals the window and starts all parts together, each with its own delay: award picture at 0 s,
// light 0.2, title 0.4, list and heading 0.6, close tip 0.8, streak caption 1.0, badge 1.2, badge
// light 1.4. Changing one delay means checking its neighbours. Each call adds light, title and tip
// anew, so it belongs once to each window.
void GameBasicScene::showAwardEffect() {
    ZQFrameBase* window = findWindowByName<ZQFrameBase>(kWindowName);
    eng::Sprite* bg = window ? window->getpBg() : nullptr;
    if (!bg) return;
    window->setVisible(true);
    eng::Node* awardBg = bg->getChildByTag(kAwardBgTag);
    eng::Node* list = bg->getChildByTag(kAwardListTag);
    eng::Node* des = bg->getChildByName("awardDes");
    if (!awardBg || !list) return;
    const eng::Size bgSize = bg->getContentSize();
    const eng::Size awardSize = awardBg->getContentSize();

    // Scale 0 is popIn's starting point; without it the picture would stand at full size from the
    // first frame.
    awardBg->setScale(0);
    awardBg->runAction(popIn(0.2f));

    eng::Sprite* light = fileOrEmpty("res/Images/Common/awardBgLight.png");
    light->setName("awardBgLight");
    light->setPosition(eng::Vec2(bgSize.width * 0.5f, bgSize.height * 0.45f));
    light->setScale(0);
    // Order 0 keeps the light behind the award picture, which was added at 1.
    bg->addChild(light, 0);
    light->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.2f), eng::Spawn::create(eng::FadeIn::create(0.2f), eng::ScaleTo::create(0.2f, 1.0f))));

    eng::Sprite* title = fileOrEmpty("res/Images/Common/awardTitle.png");
    title->setName("awardTitle");
    title->setPosition(eng::Vec2(awardSize.width * 0.5f, awardSize.height + D(60)));
    title->setScale(0);
    // The title hangs on the award picture, so it moves and scales with it.
    awardBg->addChild(title, 0);
    title->runAction(eng::Sequence::create(eng::DelayTime::create(0.4f), popIn(0.2f)));
    static const struct {
        const char* frame;
        float x, y;
    } kTitleStars[] = {{"awardStar1.png", 752, 20}, {"awardStar2.png", 142, 124}};
    for (const auto& s : kTitleStars) {
        eng::Sprite* star = frameOrEmpty(s.frame);
        star->setPosition(DP(s.x, s.y));
        title->addChild(star, -1);
        // Each star fades in and out in a two-second loop that lasts until the node is removed.
        // RepeatForever has no end and so runs by itself, not inside a sequence.
        star->runAction(
            eng::RepeatForever::create(eng::Sequence::create(eng::FadeIn::create(1.0f), eng::FadeOut::create(1.0f))));
    }

    list->setScale(0);
    list->runAction(eng::Sequence::create(eng::DelayTime::create(0.6f), popIn(0.2f)));

    if (eng::Label* tip =
            eng::Label::createWithTTF(zqText("g_Game_close_tip", "GameScene"), kFont, D(36), eng::Size::ZERO,
                                      eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER)) {
        tip->setName("awardCloseTip");
        tip->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // The negative y puts the tip below the lower edge of the award picture.
        tip->setPosition(eng::Vec2(awardSize.width * 0.5f, -D(260)));
        tip->setOpacity(0);
        awardBg->addChild(tip, 101);
        tip->runAction(eng::Sequence::create(eng::DelayTime::create(0.8f), eng::FadeIn::create(0.2f)));
    }

    // Only the streak layout has the heading; for a plain award the entrance is complete here.
    if (!des) return;
    des->setScale(0);
    des->runAction(eng::Sequence::create(eng::DelayTime::create(0.6f), popIn(0.2f)));

    eng::Sprite* caption = frameOrEmpty("awardLianDes.png");
    caption->setName("awardLianDes");
    caption->setPosition(DP(290, 350));
    caption->setScale(2.5f);
    caption->setOpacity(0);
    awardBg->addChild(caption, 300);
    // Shown at once, then stamped down from 2.5 (popIn's scaling would end at once as well).
    caption->runAction(eng::Sequence::create(
        eng::DelayTime::create(1.0f),
        eng::Spawn::create(eng::FadeIn::create(0.0f), eng::EaseBackOut::create(eng::ScaleTo::create(0.2f, 1.0f)))));

    eng::Sprite* badge = frameOrEmpty("AwardLianBg.png");
    badge->setName("AwardLianBg");
    badge->setPosition(DP(282, 210));
    badge->setScale(0);
    badge->setOpacity(0);
    awardBg->addChild(badge, 0);
    // Scale 0 hides the badge together with its number during the wait. At 1.2 s the scale jumps
    // to 2.5, so popIn shrinks the badge to 1.0 instead of growing it. The captured pointer stays
    // valid because the action runs on the badge itself.
    badge->runAction(eng::Sequence::create(eng::DelayTime::create(1.2f),
                                           eng::CallFunc::create([badge] { badge->setScale(2.5f); }), popIn(0.2f)));
    const eng::Size badgeSize = badge->getContentSize();
    if (eng::Label* number = eng::Label::createWithBMFont("res/Fonts/addNum.fnt", std::to_string(des->getTag()),
                                                          eng::TextHAlignment::RIGHT)) {
        number->setName("awardLianNum");
        number->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        number->setPosition(eng::Vec2(badgeSize.width * 0.5f + D(10), D(340)));
        badge->addChild(number, 100);
    }

    // The animations must be loaded before getAnimate asks for "awardEffect" below.
    Singleton<AnimatePacker3>::getInstance()->loadAnimations("res/Images/Animation/awardEffect1.xml");
    eng::Sprite* streakLight = frameOrEmpty("light0001.png");
    streakLight->setName("awardLianLight");
    streakLight->setPosition(eng::Vec2(badgeSize.width * 0.5f, badgeSize.height * 0.5f));
    streakLight->setScale(1.15f);
    streakLight->setOpacity(0);
    badge->addChild(streakLight);
    // The steps are collected in a list so that a missing animation drops only its own step: the
    // drifting stars then start at 1.5 s, right after the fade.
    std::vector<eng::FiniteTimeAction*> steps{eng::DelayTime::create(1.4f), eng::FadeIn::create(0.1f)};
    if (eng::Animate* animate = Singleton<AnimatePacker3>::getInstance()->getAnimate("awardEffect"))
        steps.push_back(eng::Repeat::create(animate, 3));
    else
        eng::log("GameBasicScene: animation awardEffect missing");
    steps.push_back(eng::CallFuncN::create([this](eng::Node* node) { flCallbackNlight(node); }));
    streakLight->runAction(eng::Sequence::create(steps));
}

// Scatters stars over the badge light when its animation is over. A draw of 0.5 gives int(3 + 7.5)
// = 10 stars. As children of the node they disappear with it.
void GameBasicScene::flCallbackNlight(eng::Node* node) {
    if (!node) return;
    const int stars = int(3 + 15 * uniform());
    for (int i = 0; i < stars; ++i) {
        eng::Sprite* star = frameOrEmpty("anim_icon_star.png");
        star->setName("awardDriftStar");
        // ONE with ONE adds the star's colour to what lies beneath, so it brightens the picture
        // and black areas do not show.
        star->setBlendFunc(eng::BlendFunc{eng::BlendFunc::ONE, eng::BlendFunc::ONE});
        const float x = float(100 + 380 * uniform());
        const float y = float(140 + 350 * uniform());
        star->setPosition(DP(x, y));
        star->setScale(1.0f);
        node->addChild(star, 1000);
        // A random wait for each star keeps them from setting off in step.
        star->runAction(eng::Sequence::create(eng::DelayTime::create(float(3 * uniform())),
                                              eng::CallFuncN::create([this](eng::Node* n) { affterSuijiGuang(n); })));
    }
}

// Moves a star along one curve and calls itself again at the end, so the drift goes on until the
// star is removed. A repeated action would not do, since every leg draws a new goal; starting from
// the current position joins the legs without a jump.
void GameBasicScene::affterSuijiGuang(eng::Node* star) {
    if (!star) return;
    const eng::Vec2 p = star->getPosition();
    const float ex = float(100 + 380 * uniform());
    const float ey = float(140 + 350 * uniform());
    const eng::Vec2 e = DP(ex, ey);
    eng::BezierConfig config;
    config.endPosition = e;
    // The control points lie at one and two thirds of the way in x: from 100 to 400 they are at
    // 200 and 300. In y they stray from the goal's height by a random amount around 0, where a
    // draw of 0 gives -175 design units.
    config.controlPoint_1 = eng::Vec2(p.x + (e.x - p.x) / 3, e.y + D(float(350 * (uniform() - 0.5))));
    config.controlPoint_2 = eng::Vec2(p.x + 2 * (e.x - p.x) / 3, e.y + D(float(350 * (uniform() - 0.5))));
    star->runAction(eng::Sequence::create(eng::EaseSineInOut::create(eng::BezierTo::create(3.0f, config)),
                                          eng::CallFuncN::create([this](eng::Node* n) { affterSuijiGuang(n); })));
}
