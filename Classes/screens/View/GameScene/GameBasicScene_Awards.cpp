// The table's in-game award window: built hidden when an award arrives, revealed with its
// entrance animation once the task panel's own award animation has ended.
#include <algorithm>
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
#include "BaseCore/CommDialog.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/Singleton.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgGameCommonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/PlantformChargeUtils.h"
#include "View/GameScene/Effects/EffectCommLayer.h"
#include "View/GameScene/Effects/EffectTimeline.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "View/GameScene/TableFrame.h"
#include "View/Login/LoadingScene.h"
#include "View/Office/OfficeLayer.h"
#include "View/Office/OfficeTaskLayer.h"
#include "View/Reward/MagicDataStruct.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/Random.h"
#include "base/UserDefault.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

namespace {

using tableframe::readText;

const char* kWindowName = "InGameAward";
const char* kItemFallback = "res/Images/character/item/1101.png";
constexpr int kAwardBgTag = 101;
constexpr int kAwardListTag = 102;
constexpr int kGoldItem = 1102;
constexpr int kDiamondItem = 1103;

float design(float v) { return VisibleRect::getSinglePointByDesign(v); }
eng::Vec2 at(float x, float y) { return VisibleRect::getVec2ByDesign(x, y); }
double uniform() { return eng::Random::getInstance()->nextDouble(); }

// A sprite frame, or an empty sprite when the frame is missing so the layout around it holds.
eng::Sprite* frameOrEmpty(const char* frame) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) {
        eng::log("GameBasicScene: award frame %s missing", frame);
        sprite = eng::Sprite::create();
    }
    return sprite;
}
eng::Sprite* fileOrEmpty(const char* file) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    if (!sprite) {
        eng::log("GameBasicScene: award picture %s missing", file);
        sprite = eng::Sprite::create();
    }
    return sprite;
}

eng::FiniteTimeAction* popIn(float duration) {
    return eng::Spawn::create(eng::FadeIn::create(duration),
                              eng::EaseBackOut::create(eng::ScaleTo::create(duration, 1.0f)));
}

const char* cornerFrame(int kind) {
    switch (kind) {
        case 2:
            return "bestCorner.png";
        case 3:
            return "keepCorner.png";
        default:
            return "activeCorner.png";
    }
}

// The amount kept as decimal text, raised by the award; unreadable text counts as 0.
std::string raised(const std::string& amount, int by) {
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(amount.c_str(), &end, 10);
    if (errno != 0 || end == amount.c_str()) value = 0;
    return std::to_string(value + by);
}

eng::ui::ListView* awardList(float margin, float width, float height) {
    eng::ui::ListView* list = eng::ui::ListView::create();
    list->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    list->setBackGroundImageScale9Enabled(true);
    list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    list->setItemsMargin(design(margin));
    list->setContentSize(VisibleRect::getSizeByDesign(width, height));
    return list;
}

}  // namespace

void GameBasicScene::showInGameAward(std::string award, int kind) {
    m_awardList.clear();
    for (const std::string& piece : StringTool::split(award, "|")) {
        std::vector<std::string> f = StringTool::split(piece, ":");
        if (f.empty() || (f.size() == 1 && f[0].empty())) break;
        if (f.size() < 6) {
            // Every entry carries six fields; a short one is dropped rather than read past its end.
            eng::log("GameBasicScene: award entry with %zu fields ignored", f.size());
            continue;
        }
        AwardInfoStruct entry;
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

void GameBasicScene::showGameAward(int streak) {
    if (m_awardList.empty()) return;
    eng::Node* scene = runningScene();
    if (!scene) return;
    if (eng::Node* old = scene->getChildByName(kWindowName)) old->removeFromParentAndCleanup(true);

    ZQFrameBase* window = eng::createAutoreleased<ZQFrameBase>();
    if (!window) return;
    if (eng::Sprite* bg = window->getpBg()) {
        // The window itself draws no picture; the award background is its child.
        const eng::Size size = bg->getContentSize();
        bg->setTexture(static_cast<eng::Texture2D*>(nullptr));
        bg->setContentSize(size);
    }
    if (window->getpClose()) window->getpClose()->setVisible(false);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Size content = window->getContentSize();
    window->setPosition(visible.width * 0.5f - content.width * 0.5f, visible.height * 0.5f - content.height * 0.5f);
    window->setName(kWindowName);
    scene->addChild(window, 1002);

    if (streak < 1)
        showOnlyAward();
    else
        showAwardAndLian(streak);
    window->setVisible(false);
}

void GameBasicScene::showAwardAndLian(int streak) {
    ZQFrameBase* window = findWindowByName<ZQFrameBase>(kWindowName);
    eng::Sprite* bg = window ? window->getpBg() : nullptr;
    if (!bg) return;

    eng::ui::ListView* list = awardList(10, 775, 201);
    list->setPosition(at(230, -70));
    list->addEventListener(
        [this](eng::Ref* sender, eng::ui::ListView::EventType type) { DialogListItemClick(sender, int(type)); });
    list->addEventListener([this](eng::Ref* sender, eng::ui::ScrollView::EventType type) {
        listViewDialogScrollEvent(sender, int(type));
    });

    if (eng::Label* des =
            eng::Label::createWithTTF(zqText("g_Game_award_des", "GameScene"), kFont, design(36), eng::Size::ZERO,
                                      eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER)) {
        des->setTextColor(eng::Color4B(255, 228, 0, 255));
        des->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        des->setPosition(at(240, 103));
        des->setName("awardDes");
        bg->addChild(des, 101, streak);
    }
    bg->addChild(list, 100, kAwardListTag);
    bg->addChild(fileOrEmpty("res/Images/Common/awardBg.png"), 1, kAwardBgTag);

    static const float kWidths[] = {190, 380, 570};
    const size_t n = m_awardList.size();
    if (n >= 1 && n <= 3) list->setContentSize(VisibleRect::getSizeByDesign(kWidths[n - 1], 201));
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/Images/Lobby/levelUp.plist");
    for (size_t i = 0; i < n; ++i) list->pushBackCustomItem(createDialogItem(int(i), 0.66f));
}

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

    static const float kWidths[] = {260, 588, 832};
    const size_t n = m_awardList.size();
    list->setContentSize(VisibleRect::getSizeByDesign(kWidths[n >= 3 ? 2 : (n == 0 ? 0 : n - 1)], 306));
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/Images/Lobby/levelUp.plist");
    for (size_t i = 0; i < n; ++i) list->pushBackCustomItem(createDialogItem(int(i), 1.0f));
}

eng::ui::Layout* GameBasicScene::createDialogItem(int index, float scale) {
    eng::ui::Layout* cell = eng::ui::Layout::create();
    const eng::Size cellSize(VisibleRect::getSizeByDesign(284 * scale, 296 * scale));
    cell->setContentSize(cellSize);
    cell->setTouchEnabled(true);
    cell->setTag(index);
    if (index < 0 || size_t(index) >= m_awardList.size()) return cell;
    const AwardInfoStruct& entry = m_awardList[size_t(index)];

    eng::Sprite* cellBg = frameOrEmpty("level_good_bg.png");
    cellBg->setPosition(eng::Vec2(cellSize.width * 0.5f, cellSize.height * 0.5f));
    cellBg->setScale(scale);
    cell->addChild(cellBg, 1);
    const eng::Size bgSize = cellBg->getContentSize();

    eng::Sprite* corner = frameOrEmpty(cornerFrame(entry.corner));
    corner->setName(cornerFrame(entry.corner));
    corner->setPosition(at(57, 190));
    cellBg->addChild(corner, 300);

    const std::string picture = FactoryTools::getItemPicturePath(entry.picture);
    if (eng::Sprite* item = eng::Sprite::create(picture.empty() ? kItemFallback : picture)) {
        item->setName(picture);
        item->setPosition(scale < 1 ? eng::Vec2(cellSize.width * 0.6f, cellSize.height * 0.6f)
                                    : eng::Vec2(cellSize.width * 0.4f, cellSize.height * 0.5f));
        item->setScale(0.7f);
        cellBg->addChild(item, 1);
    }
    const std::string caption = entry.name + " x" + std::to_string(entry.count);
    if (eng::Label* label = eng::Label::createWithSystemFont(caption, "", 30)) {
        label->setName("caption");
        label->setPosition(eng::Vec2(bgSize.width * 0.5f, bgSize.height * 0.15f));
        cellBg->addChild(label, 1);
    }

    UserData* user = UserData::getInstance();
    if (entry.itemId == kGoldItem) {
        user->setGameGold(raised(user->getGameGold(), entry.count));
        user->setpModifyUserUi(true);
    } else if (entry.itemId == kDiamondItem) {
        user->setGameDiamond(raised(user->getGameDiamond(), entry.count));
        user->setpModifyUserUi(true);
    }
    return cell;
}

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

    awardBg->setScale(0);
    awardBg->runAction(popIn(0.2f));

    eng::Sprite* light = fileOrEmpty("res/Images/Common/awardBgLight.png");
    light->setName("awardBgLight");
    light->setPosition(eng::Vec2(bgSize.width * 0.5f, bgSize.height * 0.45f));
    light->setScale(0);
    bg->addChild(light, 0);
    light->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.2f), eng::Spawn::create(eng::FadeIn::create(0.2f), eng::ScaleTo::create(0.2f, 1.0f))));

    eng::Sprite* title = fileOrEmpty("res/Images/Common/awardTitle.png");
    title->setName("awardTitle");
    title->setPosition(eng::Vec2(awardSize.width * 0.5f, awardSize.height + design(60)));
    title->setScale(0);
    awardBg->addChild(title, 0);
    title->runAction(eng::Sequence::create(eng::DelayTime::create(0.4f), popIn(0.2f)));
    static const struct {
        const char* frame;
        float x, y;
    } kTitleStars[] = {{"awardStar1.png", 752, 20}, {"awardStar2.png", 142, 124}};
    for (const auto& s : kTitleStars) {
        eng::Sprite* star = frameOrEmpty(s.frame);
        star->setPosition(at(s.x, s.y));
        title->addChild(star, -1);
        star->runAction(
            eng::RepeatForever::create(eng::Sequence::create(eng::FadeIn::create(1.0f), eng::FadeOut::create(1.0f))));
    }

    list->setScale(0);
    list->runAction(eng::Sequence::create(eng::DelayTime::create(0.6f), popIn(0.2f)));

    if (eng::Label* tip =
            eng::Label::createWithTTF(zqText("g_Game_close_tip", "GameScene"), kFont, design(36), eng::Size::ZERO,
                                      eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER)) {
        tip->setName("awardCloseTip");
        tip->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        tip->setPosition(eng::Vec2(awardSize.width * 0.5f, -design(260)));
        tip->setOpacity(0);
        awardBg->addChild(tip, 101);
        tip->runAction(eng::Sequence::create(eng::DelayTime::create(0.8f), eng::FadeIn::create(0.2f)));
    }

    if (!des) return;
    des->setScale(0);
    des->runAction(eng::Sequence::create(eng::DelayTime::create(0.6f), popIn(0.2f)));

    eng::Sprite* caption = frameOrEmpty("awardLianDes.png");
    caption->setName("awardLianDes");
    caption->setPosition(at(290, 350));
    caption->setScale(2.5f);
    caption->setOpacity(0);
    awardBg->addChild(caption, 300);
    caption->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), popIn(0.0f)));
    caption->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f),
                                             eng::EaseBackOut::create(eng::ScaleTo::create(0.2f, 1.0f))));

    eng::Sprite* badge = frameOrEmpty("AwardLianBg.png");
    badge->setName("AwardLianBg");
    badge->setPosition(at(282, 210));
    badge->setScale(0);
    badge->setOpacity(0);
    awardBg->addChild(badge, 0);
    badge->runAction(eng::Sequence::create(eng::DelayTime::create(1.2f),
                                           eng::CallFunc::create([badge] { badge->setScale(2.5f); }), popIn(0.2f)));
    const eng::Size badgeSize = badge->getContentSize();
    if (eng::Label* number = eng::Label::createWithBMFont("res/Fonts/addNum.fnt", std::to_string(des->getTag()),
                                                          eng::TextHAlignment::RIGHT)) {
        number->setName("awardLianNum");
        number->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        number->setPosition(eng::Vec2(badgeSize.width * 0.5f + design(10), design(340)));
        badge->addChild(number, 100);
    }

    Singleton<AnimatePacker3>::getInstance()->loadAnimations("res/Images/Animation/awardEffect1.xml");
    eng::Sprite* streakLight = frameOrEmpty("light0001.png");
    streakLight->setName("awardLianLight");
    streakLight->setPosition(eng::Vec2(badgeSize.width * 0.5f, badgeSize.height * 0.5f));
    streakLight->setScale(1.15f);
    streakLight->setOpacity(0);
    badge->addChild(streakLight);
    std::vector<eng::FiniteTimeAction*> steps{eng::DelayTime::create(1.4f), eng::FadeIn::create(0.1f)};
    if (eng::Animate* animate = Singleton<AnimatePacker3>::getInstance()->getAnimate("awardEffect"))
        steps.push_back(eng::Repeat::create(animate, 3));
    else
        eng::log("GameBasicScene: animation awardEffect missing");
    steps.push_back(eng::CallFuncN::create([this](eng::Node* node) { flCallbackNlight(node); }));
    streakLight->runAction(eng::Sequence::create(steps));
}

void GameBasicScene::flCallbackNlight(eng::Node* node) {
    if (!node) return;
    const int stars = int(3 + 15 * uniform());
    for (int i = 0; i < stars; ++i) {
        eng::Sprite* star = frameOrEmpty("anim_icon_star.png");
        star->setName("awardDriftStar");
        star->setBlendFunc(eng::BlendFunc{eng::BlendFunc::ONE, eng::BlendFunc::ONE});
        const float x = float(100 + 380 * uniform());
        const float y = float(140 + 350 * uniform());
        star->setPosition(at(x, y));
        star->setScale(1.0f);
        node->addChild(star, 1000);
        star->runAction(eng::Sequence::create(eng::DelayTime::create(float(3 * uniform())),
                                              eng::CallFuncN::create([this](eng::Node* n) { affterSuijiGuang(n); })));
    }
}

void GameBasicScene::affterSuijiGuang(eng::Node* star) {
    if (!star) return;
    const eng::Vec2 p = star->getPosition();
    const float ex = float(100 + 380 * uniform());
    const float ey = float(140 + 350 * uniform());
    const eng::Vec2 e = at(ex, ey);
    eng::BezierConfig config;
    config.endPosition = e;
    config.controlPoint_1 = eng::Vec2(p.x + (e.x - p.x) / 3, e.y + design(float(350 * (uniform() - 0.5))));
    config.controlPoint_2 = eng::Vec2(p.x + 2 * (e.x - p.x) / 3, e.y + design(float(350 * (uniform() - 0.5))));
    star->runAction(eng::Sequence::create(eng::EaseSineInOut::create(eng::BezierTo::create(3.0f, config)),
                                          eng::CallFuncN::create([this](eng::Node* n) { affterSuijiGuang(n); })));
}

// ---------------------------------------------------------------- win-streak award box

namespace {

struct LianKind {
    const char* title;
    int chargeMenu;
};
const LianKind kLianKinds[] = {
    {"lianCont.png", 13}, {"lianAdd.png", 14}, {"lianRevenge.png", 15}, {"lianRevenge.png", 16}};

std::string lianCount(int count) {
    const long long magnitude = std::llabs(static_cast<long long>(count));
    ZQXMLManager* xml = ZQXMLManager::getInstance();
    if (magnitude > 999999999LL) return xml->formatZQString("common_txt_billion", "Other", count / 100000000.0);
    if (magnitude <= 9999) return std::to_string(count);
    return xml->formatZQString("common_txt_mill", "Other", count / 10000.0);
}

eng::Label* boxLabel(const std::string& s, float size, const eng::Color4B& colour) {
    eng::Label* label = eng::Label::createWithTTF(s, kFont, design(size), eng::Size::ZERO, eng::TextHAlignment::LEFT,
                                                  eng::TextVAlignment::CENTER);
    if (label) label->setTextColor(colour);
    return label;
}

}  // namespace

void GameBasicScene::showlianAwardBox(std::vector<MagicDataStruct> items, std::string description,
                                      std::string control) {
    const std::vector<std::string> fields = StringTool::split(control, ",");
    const int kind = fields.size() >= 2 ? std::atoi(fields[0].c_str()) : 0;
    if (kind < 1 || kind > 4) {
        eng::log("GameBasicScene: win-streak control of kind %d ignored", kind);
        return;
    }
    m_lianAwardItemId = std::atoi(fields[1].c_str());

    ZQFrameBase* box = eng::createAutoreleased<ZQFrameBase>();
    if (!box) return;
    box->setName("lianAwardBox");
    addChild(box, 1001);
    box->setTouchClose(false);
    eng::Sprite* bg = box->getpBg();
    if (!bg) return;
    EffectTimeline::showPicture(bg, "res/Images/Common/lianAwardBg.png");
    bg->setPositionX(VisibleRect::getSinglePointByDesign(1049));
    if (box->getpClose()) box->getpClose()->setPosition(at(1300, 720));
    const eng::Size size = bg->getContentSize();

    if (PlayerObj* girl = PlayerObj::create(kPlayerObjGirl, "", false, 1.0f)) {
        girl->setPosition(at(-110, 0));
        girl->setAnchorPoint(eng::Vec2(0.5f, 0));
        girl->play("puting_01", false, -1, 1);
        bg->addChild(girl, 300);
    }

    if (ZQTouchSprite* buy = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button0.png", this, zq_press_selector(GameBasicScene::getLianAward))) {
        buy->setTag(kind);
        buy->setName("lianAwardBuy");
        buy->setPosition(eng::Vec2(size.width * 0.45f, -design(70)));
        bg->addChild(buy);
        const eng::Size b = buy->getContentSize();
        if (eng::Label* l = boxLabel("购  买", 60, eng::Color4B(80, 17, 1, 255))) {
            l->setPosition(eng::Vec2(b.width * 0.5f, b.height * 0.55f));
            buy->addChild(l, 1);
        }
    }

    eng::Sprite* title = frameOrEmpty(kLianKinds[kind - 1].title);
    title->setName(kLianKinds[kind - 1].title);
    title->setPosition(at(772, 698));
    bg->addChild(title);

    eng::Sprite* desBg = frameOrEmpty("lianDesBg.png");
    desBg->setAnchorPoint(eng::Vec2(0, 0.5f));
    desBg->setPosition(at(85, 560));
    bg->addChild(desBg);
    if (eng::Label* des = boxLabel(description, 36, eng::Color4B(255, 246, 0, 255))) {
        des->setName("lianAwardDes");
        des->setMaxLineWidth(design(920));
        des->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        const eng::Size d = desBg->getContentSize();
        des->setPosition(eng::Vec2(d.width * 0.5f, d.height * 0.5f));
        desBg->addChild(des, 100);
    }

    eng::ui::ListView* list = awardList(35, 1088, 405);
    list->setName("lianAwardList");
    list->setPosition(at(650, 259));
    if (items.size() < 4) list->setContentSize(VisibleRect::getSizeByDesign(260.0f * float(items.size()), 405));
    bg->addChild(list, 1001);

    for (const MagicDataStruct& item : items) {
        eng::ui::Layout* cell = eng::ui::Layout::create();
        const eng::Size cellSize = VisibleRect::getSizeByDesign(230, 400);
        cell->setContentSize(cellSize);
        eng::Sprite* itemBg = frameOrEmpty("gift_item_bg.png");
        itemBg->setAnchorPoint(eng::Vec2(0.5f, 0));
        itemBg->setPosition(eng::Vec2(cellSize.width * 0.5f, design(115)));
        cell->addChild(itemBg);
        const eng::Size ib = itemBg->getContentSize();
        eng::Sprite* glow = frameOrEmpty("anim_icon_yuan.png");
        glow->setPosition(eng::Vec2(ib.width * 0.5f, ib.height * 0.4f));
        glow->setScale(1.05f);
        itemBg->addChild(glow);
        glow->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::FadeOut::create(1.3f), eng::FadeIn::create(1.1f), eng::DelayTime::create(0.8f))));
        const std::string picture = FactoryTools::getItemPicturePath(item.MagicPic);
        if (eng::Sprite* icon = eng::Sprite::create(picture)) {
            icon->setName(picture);
            icon->setPosition(eng::Vec2(ib.width * 0.5f, ib.height * 0.38f));
            icon->setScale(0.7f);
            itemBg->addChild(icon);
        }
        if (eng::Label* count = boxLabel("x" + lianCount(item.MagicCount), 36, eng::Color4B(255, 255, 255, 255))) {
            count->setName("lianCount");
            count->setPosition(eng::Vec2(cellSize.width * 0.5f, design(30)));
            cell->addChild(count);
        }
        if (eng::Label* name = boxLabel(item.MagicName, 36, eng::Color4B(255, 255, 255, 255))) {
            name->setPosition(eng::Vec2(cellSize.width * 0.5f, design(78)));
            cell->addChild(name);
        }
        list->pushBackCustomItem(cell);
    }
}

void GameBasicScene::getLianAward(eng::Ref* sender) {
    eng::Node* button = dynamic_cast<eng::Node*>(sender);
    const int kind = button ? button->getTag() : 0;
    if (kind < 1 || kind > 4) return;
    GlobalView::getInstance()->showLoading();
    MsgChargeRequest::requestFasterChargeMenu(kLianKinds[kind - 1].chargeMenu, 2, 0, m_lianAwardItemId, 0);
}

// ---------------------------------------------------------------- office readers

namespace {

// The office window on the running scene, opened over the table when it is not there yet.
OfficeLayer* officeWindow(const std::vector<GameTaskListCell>& tasks) {
    if (OfficeLayer* office = findWindow<OfficeLayer>(kTableOffice)) return office;
    eng::Node* scene = runningScene();
    OfficeLayer* office = scene ? OfficeLayer::createWithData(tasks) : nullptr;
    if (!office) return nullptr;
    office->mUpgradeCount = -2;
    office->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Size content = office->getContentSize();
    office->setPosition(visible.width / 2 - content.width / 2, visible.height / 2 - content.height / 2);
    scene->addChild(office, 1000, kTableOffice);
    return office;
}

}  // namespace

void GameBasicScene::parseOfficeInfo() {
    if (OfficeLayer* office = officeWindow(m_curTaskList)) office->parseOfficeListData();
}

void GameBasicScene::parseOfficePrivilegeDesc() {
    if (OfficeLayer* office = officeWindow(m_curTaskList)) office->parseOfficePrivilegeDesc();
}

// ---------------------------------------------------------------- items at the table

namespace {

constexpr int kRose = 10011110, kLightning = 10011112, kThumbsUp = 10011121;

// Own seat 0, right opponent 1, left opponent 2.
Player* seatAt(int seat) {
    GamePlayerLayer* seats = GameLogicManager::getInstance()->getpUIGamePlayerLayer();
    if (!seats) return nullptr;
    if (seat == 0) return seats;
    return seat == 1 ? static_cast<Player*>(seats->getnpcRight()) : static_cast<Player*>(seats->getnpcLeft());
}

// A list of picture cells of the award and pack windows, narrowed to its entries.
float packListWidth(int entries) {
    static const float kWidths[] = {260, 588, 832};
    return entries >= 1 && entries <= 3 ? kWidths[entries - 1] : 953;
}

}  // namespace

void GameBasicScene::parsePlayerMagicUseSuccess() {
    SocketClient& s = recvFrame();
    const int result = s.ReadChar();
    const std::string message = readText(s);
    s.ReadInt();
    const int item = s.ReadInt();
    const int from = s.ReadInt();
    const int to = s.ReadInt();
    const std::string popularity = item == kRose ? readText(s) : std::string();
    if (s.IsFrameOverrun()) {
        eng::log("GameBasicScene: short item-use result ignored");
        return;
    }

    GameLogicManager* lm = GameLogicManager::getInstance();
    const int own = UserData::getInstance()->getUserID();
    const int fromSeat = from == lm->getRightUserId() ? 1 : from == lm->getLeftUserId() ? 2 : 0;
    int toSeat = 1;
    if (to == lm->getRightUserId())
        m_recoverSeat = toSeat = 1;
    else if (to == lm->getLeftUserId())
        m_recoverSeat = toSeat = 2;
    else if (to == own)
        m_recoverSeat = toSeat = 0;

    if (result != 0) {
        if (result == 2) eng::UserDefault::getInstance()->setBoolForKey("diamond_null_key", true);
        ZQToast::makeText(message, 5.0f);
        return;
    }
    const bool mine = from == own;
    if (mine && (item == 10011106 || item == 10011107) && m_pPockerRecordLayer) m_pPockerRecordLayer->onRPUseSuccess();

    if (mine) {
        UserData* user = UserData::getInstance();
        const bool byCost = item == 10011116 || item == 10011117 || item == 10011118;
        const MagicUseInfo* use = byCost ? user->getMagicUseInfoByFID(item) : nullptr;
        for (BackpackDataStruct& prop : user->magicVector) {
            if (prop.FID != item) continue;
            if (!byCost) {
                if (prop.MagicCount >= 1) prop.MagicCount -= 1;
            } else if (use && prop.MagicCount >= use->useCount) {
                prop.MagicCount -= use->useCount;
            }
        }
    }

    if (EffectCommLayer* flight = EffectCommLayer::create(item, fromSeat, toSeat, popularity)) {
        flight->setPosition(eng::Vec2::ZERO);
        addToRunning(flight, 1000);
    }
    if (!mine || toSeat != 0) {
        const char* reaction = item == kRose || item == kThumbsUp ? "yingle" : item == kLightning ? "zha" : "shule";
        if (Player* target = seatAt(toSeat))
            if (PlayerObj* figure = target->getpPlayerObj()) figure->play(reaction, true, -1, -1);
    }
    if (item != kLightning) scheduleOnce(&GameBasicScene::recoverStand, 3.0f);
    if (mine) {
        lm->setpCanDaoju(false);
        setDaojFalse();
    }
}

void GameBasicScene::parsePackInfoMsg() {
    SocketClient& s = recvFrame();
    CommDialog* dialog = CommDialog::createOneBtn(ZQXMLManager::getInstance()->getZQStringFromXML("sure", "ButtonTxt"),
                                                  nullptr, nullptr, false);
    if (!dialog) return;
    dialog->setName("packInfoDialog");
    eng::Node* bg = dialog->getpBg() ? static_cast<eng::Node*>(dialog->getpBg()) : dialog;
    const eng::Size size = bg->getContentSize();
    if (eng::Label* title = boxLabel("礼包详情", 72, eng::Color4B(92, 48, 0, 255))) {
        title->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        title->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.93f));
        bg->addChild(title, 100);
    }
    eng::ui::ListView* list = awardList(5, 953, 306);
    list->setName("packList");
    list->setPosition(eng::Vec2(size.width * 0.5f, design(400)));
    bg->addChild(list, 100);

    const int n = s.ReadShort();
    // Each entry takes at least 26 bytes; a count beyond the frame is refused.
    if (n > 0 && s.CheckCount(n, 26)) {
        list->setContentSize(VisibleRect::getSizeByDesign(packListWidth(n), 306));
        for (int i = 0; i < n; ++i) {
            s.ReadInt();
            const int count = s.ReadInt();
            const std::string name = readText(s);
            s.ReadInt();
            readText(s);
            const std::string picture = readText(s);
            s.ReadShort();
            s.ReadShort();
            if (s.IsFrameOverrun()) {
                eng::log("GameBasicScene: pack details end early at entry %d", i);
                break;
            }
            eng::ui::Layout* cell = eng::ui::Layout::create();
            const eng::Size cellSize = VisibleRect::getSizeByDesign(284, 296);
            cell->setContentSize(cellSize);
            const std::string path = FactoryTools::getItemPicturePath(picture);
            if (eng::Sprite* icon = eng::Sprite::create(path)) {
                icon->setName(path);
                icon->setScale(0.82f);
                icon->setPosition(eng::Vec2(cellSize.width * 0.5f, cellSize.height * 0.55f));
                cell->addChild(icon);
            }
            if (eng::Label* l = boxLabel(name + " x" + std::to_string(count), 46, eng::Color4B(255, 225, 84, 255))) {
                l->setName("caption");
                l->setPosition(at(133, 24));
                cell->addChild(l);
            }
            list->pushBackCustomItem(cell);
        }
    } else if (n > 0) {
        eng::log("GameBasicScene: pack details count %d beyond the frame", n);
    }
    dialog->ShowFrame();
}

void GameBasicScene::showMagicDialog() {
    SocketClient& s = recvFrame();
    // An item entry takes at least 16 bytes.
    auto readItems = [&s](std::vector<MagicDataStruct>& out) {
        const int n = s.ReadShort();
        if (n <= 0) return true;
        if (!s.CheckCount(n, 16)) return false;
        for (int i = 0; i < n && !s.IsFrameOverrun(); ++i) {
            MagicDataStruct m;
            m.MagicName = readText(s);
            m.ShowType = s.ReadInt();
            m.MagicID = s.ReadInt();
            m.MagicCount = s.ReadInt();
            m.MagicPic = readText(s);
            out.push_back(m);
        }
        return !s.IsFrameOverrun();
    };
    std::vector<MagicDataStruct> first, second;
    s.ReadInt();
    const int kind = s.ReadInt();
    const std::string firstText = readText(s);
    bool ok = readItems(first);
    s.ReadInt();
    const std::string secondText = readText(s);
    ok = ok && readItems(second);
    const std::string thirdText = readText(s);
    if (!ok || s.IsFrameOverrun()) {
        eng::log("GameBasicScene: new-items notice of kind %d unreadable, ignored", kind);
        return;
    }
    if (kind == 1119) {
        if (!first.empty() && GameLogicManager::getInstance()->getGameState() == kGameStateIdle)
            showlianAwardBox(first, firstText, thirdText);
    }
}

// ---------------------------------------------------------------- charge menus at the table

namespace {

constexpr int kChannelTagBase = 100000;
constexpr int kMaxChargeItems = 200;
constexpr int kMaxRewards = 50;

// One item of a charge-menu reply; false when the frame ended inside it.
bool readChargeItem(SocketClient& s, QVChargeData* c) {
    c->setItemId(s.ReadInt());
    c->setName(readText(s));
    c->setIcon(readText(s));
    c->setHot(s.ReadChar());
    c->setCashType(s.ReadChar());
    c->setChargeType(s.ReadChar());
    c->setToUser(s.ReadChar());
    c->setSendTo(readText(s));
    c->setCommand(readText(s));
    c->setMenuData(readText(s));
    c->setDisplayMoney(s.ReadInt());
    c->setMoney(s.ReadInt());
    c->setSP(s.ReadInt());
    c->setSPServiceId(s.ReadInt());
    c->setCash(s.ReadInt());
    c->setDonateCash(s.ReadInt());
    c->setMenuKey(readText(s));
    c->setDescripition1(readText(s));
    c->setDescripition2(readText(s));
    c->setDescripition3(readText(s));
    c->setConfirm(s.ReadChar());
    c->setSmsType(s.ReadShort());
    c->setSmsOrder(readText(s));
    c->setMenuType(s.ReadChar());
    c->setTMagicId(s.ReadInt());
    const int rewards = s.ReadChar();
    if (rewards < 0 || rewards > kMaxRewards || !s.CheckCount(rewards, 14)) return false;
    c->setMagicNum(rewards);
    for (int i = 0; i < rewards; ++i) {
        c->getMagicIds().push_back(s.ReadInt());
        c->getMagicNames().push_back(readText(s));
        c->getMagicCounts().push_back(s.ReadInt());
        c->getMagicFIDs().push_back(s.ReadInt());
        c->getMagicPicInfos().push_back(readText(s));
    }
    return !s.IsFrameOverrun();
}

float rewardListWidth(int rewards) {
    if (rewards <= 0) return 588;
    static const float kWidths[] = {260, 588, 916};
    return rewards <= 3 ? kWidths[rewards - 1] : 1088;
}

}  // namespace

void GameBasicScene::parseChargeMenu() {
    SocketClient& s = recvFrame();
    const int menuId = s.ReadInt();
    s.ReadChar();
    s.ReadChar();
    eng::log("GameBasicScene: charge menu vip info %s", readText(s).c_str());
    const int count = s.ReadShort();
    for (QVChargeData* c : m_ChargeMenus) c->release();
    for (QVChargeData* c : m_ChargeFristMenus) c->release();
    m_ChargeMenus.clear();
    m_ChargeFristMenus.clear();
    m_pSelectedCharge = nullptr;
    if (count < 0 || count > kMaxChargeItems || !s.CheckCount(count, 60)) {
        eng::log("GameBasicScene: charge menu count %d refused", count);
        return;
    }
    for (int i = 0; i < count; ++i) {
        QVChargeData* c = eng::createAutoreleased<QVChargeData>();
        if (!c) return;
        c->setPosition(0);
        c->setMenuId(menuId);
        if (!readChargeItem(s, c)) {
            eng::log("GameBasicScene: charge menu item %d unreadable, the rest dropped", i);
            break;
        }
        c->retain();
        (menuId != 0 ? m_ChargeMenus : m_ChargeFristMenus).push_back(c);
    }
    if (!m_ChargeMenus.empty()) showSecondChargeMenu();
}

void GameBasicScene::showSecondChargeMenu() {
    if (m_ChargeMenus.empty()) return;
    QVChargeData* first = m_ChargeMenus.front();
    closeSecondChargeMenu(nullptr);
    CommDialog* dialog = CommDialog::createCommon();
    if (!dialog) return;
    dialog->setName("secondChargeMenu");
    eng::Sprite* bg = dialog->getpBg();
    if (!bg) return;
    const eng::Size size = bg->getContentSize();
    if (eng::Label* title = boxLabel(first->getName(), 72, eng::Color4B(92, 48, 0, 255))) {
        title->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.93f));
        bg->addChild(title, 1001);
    }
    if (dialog->getmClose()) dialog->getmClose()->setVisible(false);
    if (ZQTouchSprite* close = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Close.png", this, zq_press_selector(GameBasicScene::onTouchSpriteDepress))) {
        close->setTag(176);
        close->setPosition(at(1245, 703));
        bg->addChild(close, 1001);
    }
    if (eng::Label* des = eng::Label::createWithTTF(first->getDescripition1(), kFont, design(48),
                                                    eng::Size(size.width * 0.78f, design(250)),
                                                    eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER)) {
        des->setTextColor(eng::Color4B(255, 225, 84, 255));
        des->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.68f));
        bg->addChild(des, 1001);
    }

    eng::ui::ListView* list = awardList(36, 1088, 187);
    list->setName("chargeRewardList");
    list->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.46f));
    list->setContentSize(VisibleRect::getSizeByDesign(rewardListWidth(first->getMagicNum()), 187));
    bg->addChild(list, 1001);
    const size_t rewards = std::min({size_t(std::max(first->getMagicNum(), 0)), first->getMagicNames().size(),
                                     first->getMagicCounts().size(), first->getMagicPicInfos().size()});
    for (size_t n = 0; n < rewards; ++n) {
        eng::ui::Layout* cell = eng::ui::Layout::create();
        const eng::Size cellSize = VisibleRect::getSizeByDesign(180, 272);
        cell->setContentSize(cellSize);
        eng::Sprite* itemBg = fileOrEmpty("res/Images/Common/goods_item_bg.png");
        itemBg->setContentSize(VisibleRect::getSizeByDesign(177, 180));
        itemBg->setPosition(eng::Vec2(cellSize.width * 0.5f, cellSize.height * 0.5f));
        cell->addChild(itemBg);
        const eng::Size ib = itemBg->getContentSize();
        if (eng::Sprite* icon = eng::Sprite::create(FactoryTools::getItemPicturePath(first->getMagicPicInfos()[n]))) {
            icon->setPosition(eng::Vec2(ib.width * 0.5f, ib.height * 0.6f));
            icon->setScale(0.5f);
            itemBg->addChild(icon);
        }
        const std::string caption = ZQXMLManager::getInstance()->formatZQString(
            "vip_txt_name_num", "VipLayer", first->getMagicNames()[n], first->getMagicCounts()[n]);
        if (eng::Label* l = boxLabel(caption, 30, eng::Color4B(255, 255, 255, 255))) {
            l->setPosition(eng::Vec2(ib.width * 0.5f, ib.height * 0.12f));
            itemBg->addChild(l);
        }
        list->pushBackCustomItem(cell);
    }

    for (size_t i = 0; i < m_ChargeMenus.size(); ++i) {
        const int type = m_ChargeMenus[i]->getChargeType();
        const ZQPressSelector press = zq_press_selector(GameBasicScene::typeCallBackFirst);
        ZQTouchSprite* button = nullptr;
        switch (type) {
            case 19:
                button = ZQTouchSprite::createWithFile("res/Images/Common/charge_type_google.png", this, press);
                break;
            case 13:
                button = ZQTouchSprite::createWithSpriteFrameName("charge_type_zhifubao.png", this, press);
                break;
            case 35:
                button = ZQTouchSprite::createWithSpriteFrameName("charge_type_weixi.png", this, press);
                break;
            case 27:
                button = ZQTouchSprite::createWithSpriteFrameName("charge_type_appstore.png", this, press);
                break;
            case 11:
                button = ZQTouchSprite::createWithFile("res/Images/Common/smsType.png", this,
                                                       zq_press_selector(GameBasicScene::typeCallBack));
                break;
            default:
                button = ZQTouchSprite::createWithFile("res/Images/Common/otherType.png", this, press);
                break;
        }
        if (!button) continue;
        button->setPosition(at(132 + 166.0f * float(i), 105));
        button->setTag(kChannelTagBase + int(i));
        bg->addChild(button, 101);
        if (i == 0) {
            eng::Sprite* marker = frameOrEmpty("charge_type_select.png");
            marker->setName("chargeSelect");
            const eng::Size b = button->getContentSize();
            marker->setPosition(eng::Vec2(b.width * 0.5f, b.height * 0.5f));
            button->addChild(marker, 101);
        }
    }
    m_pSelectedCharge = first;

    ZQTouchSprite* pay = ZQTouchSprite::createWithSpriteFrameName(
        "Common2Button0.png", this, zq_press_selector(GameBasicScene::onPaySpriteProFirst));
    if (pay) {
        pay->setPosition(at(1000, 100));
        bg->addChild(pay, 102, 10086);
    }
    const std::string price = PlantformChargeUtils::getInstance()->getPriceInfo(first->getMenuData());
    eng::log("GameBasicScene: store price %s", price.c_str());
    GlobalView::getInstance()->closeLoading();
    if (price.empty()) {
        ZQToast::makeText(ZQXMLManager::getInstance()->getZQStringFromXML("reconnect_tip", "NetworkTip"), 3.0f);
        return;
    }
    if (pay) {
        if (eng::Label* l = boxLabel(price, 56, eng::Color4B(88, 17, 1, 255))) {
            const eng::Size b = pay->getContentSize();
            l->setPosition(eng::Vec2(b.width * 0.5f, b.height * 0.55f));
            pay->addChild(l, 1);
        }
    }
    dialog->ShowFrame();
}

void GameBasicScene::typeCallBackFirst(eng::Ref* sender) {
    eng::Node* pressed = dynamic_cast<eng::Node*>(sender);
    // The chooser is looked up, not kept: a tap outside may have removed it.
    CommDialog* chooser = findWindowByName<CommDialog>("secondChargeMenu");
    if (!pressed || !chooser || !chooser->getpBg()) return;
    const int index = pressed->getTag() - kChannelTagBase;
    if (index < 0 || size_t(index) >= m_ChargeMenus.size()) return;
    eng::Sprite* bg = chooser->getpBg();
    for (size_t i = 0; i < m_ChargeMenus.size(); ++i)
        if (eng::Node* button = bg->getChildByTag(kChannelTagBase + int(i))) button->removeAllChildren();
    eng::Sprite* marker = frameOrEmpty("charge_type_select.png");
    marker->setName("chargeSelect");
    const eng::Size b = pressed->getContentSize();
    marker->setPosition(eng::Vec2(b.width * 0.5f, b.height * 0.5f));
    pressed->addChild(marker, 100);
    m_pSelectedCharge = m_ChargeMenus[size_t(index)];
}

void GameBasicScene::typeCallBack(eng::Ref* sender) { typeCallBackFirst(sender); }

void GameBasicScene::onPaySpriteProFirst(eng::Ref*) {
    if (!m_pSelectedCharge) return;
    PlantformChargeUtils::getInstance()->requestOrder(m_pSelectedCharge);
    closeSecondChargeMenu(nullptr);
}

void GameBasicScene::closeSecondChargeMenu(eng::Ref*) {
    if (CommDialog* chooser = findWindowByName<CommDialog>("secondChargeMenu"))
        chooser->removeFromParentAndCleanup(true);
}

void GameBasicScene::parseChargeResultInfo() {
    SocketClient& s = recvFrame();
    s.ReadInt();
    const int result = s.ReadChar();
    const std::string message = readText(s);
    s.ReadChar();
    const int kind = s.ReadChar();
    for (int i = 0; i < 4; ++i) readText(s);
    s.ReadInt();
    readText(s);
    s.ReadInt();
    readText(s);
    readText(s);
    s.ReadInt();
    const int entries = s.ReadChar();
    if (entries < 0 || !s.CheckCount(entries, 18)) {
        eng::log("GameBasicScene: charge result with %d entries refused", entries);
        return;
    }
    for (int i = 0; i < entries; ++i) {
        s.ReadInt();
        readText(s);
        s.ReadInt();
        s.ReadInt();
        readText(s);
    }
    const std::string diamonds = readText(s);
    const std::string gold = readText(s);
    if (s.IsFrameOverrun()) {
        eng::log("GameBasicScene: short charge result ignored");
        return;
    }
    if (CommDialog* dialog =
            CommDialog::createOneBtn(ZQXMLManager::getInstance()->getZQStringFromXML("sure", "ButtonTxt"), this,
                                     zq_press_selector(GameBasicScene::onTouchSpriteContinue), false)) {
        dialog->setName("chargeResultDialog");
        if (eng::Sprite* bg = dialog->getpBg()) {
            const eng::Size size = bg->getContentSize();
            if (eng::Label* l =
                    eng::Label::createWithTTF(message, kFont, design(36), VisibleRect::getSizeByDesign(890, 500),
                                              eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER)) {
                l->setName("chargeResultText");
                l->setTextColor(eng::Color4B(255, 225, 84, 255));
                l->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.6f));
                bg->addChild(l, 100);
            }
        }
        dialog->ShowFrame();
    }
    closeSecondChargeMenu(nullptr);
    if (kind == 5 && result == 1) {
        UserData* user = UserData::getInstance();
        user->setFirstCharge(0);
        user->setGameDiamond(diamonds);
        user->setGameGold(gold);
        user->setpModifyUserUi(true);
    }
}

void GameBasicScene::onTouchSpriteContinue(eng::Ref*) {
    if (CommDialog* dialog = findWindowByName<CommDialog>("chargeResultDialog"))
        dialog->removeFromParentAndCleanup(true);
    if (dynamic_cast<OfficeTaskLayer*>(getChildByTag(178))) return;
    GameLogicManager::getInstance()->GameOverContinueCallBack();
}

void GameBasicScene::isItemClick(eng::Ref* sender, int type) {
    eng::Node* picture = dynamic_cast<eng::Node*>(sender);
    if (!picture) return;
    switch (eng::ui::Widget::TouchEventType(type)) {
        case eng::ui::Widget::TouchEventType::BEGAN:
            picture->setScale(0.98f);
            break;
        case eng::ui::Widget::TouchEventType::ENDED:
            picture->setScale(1.0f);
            MsgCommonRequest::sendRequestInfo(UserData::getInstance()->getUserID(), 68, 1001, picture->getTag(), "");
            break;
        case eng::ui::Widget::TouchEventType::CANCELED:
            picture->setScale(1.0f);
            break;
        default:
            break;
    }
}

void GameBasicScene::onTouchSpriteDepress(eng::Ref* sender) {
    eng::Node* button = dynamic_cast<eng::Node*>(sender);
    const int tag = button ? button->getTag() : 0;
    if (tag != 175 && tag != 176) return;
    if (dynamic_cast<OfficeTaskLayer*>(getChildByTag(178))) {
        if (tag == 176) closeSecondChargeMenu(nullptr);
        return;
    }
    // Closing a charge window without the office task panel leaves the table for the lobby.
    MsgGameCommonRequest::sendLeaveGame();
    if (eng::Scene* scene = runningScene()) scene->unscheduleUpdate();
    if (LoadingScene* loading = LoadingScene::createWithTag(3)) eng::Director::getInstance()->replaceScene(loading);
}
