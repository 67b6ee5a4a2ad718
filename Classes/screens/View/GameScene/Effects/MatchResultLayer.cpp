/*
 * Shows how a match ended for the user: an award page with the prize, or a page for going out
 * without one. createView splits the award description into awardParts, and these choose the
 * texts, the prize display and the sound. Depending on the popup tag the layer then shows itself
 * at once or stays hidden until showView is called. Both the close button and the confirm button
 * end in closing, which saves a notice about the award and passes control to GameLogicManager.
 */
#include "View/GameScene/Effects/MatchResultLayer.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/SwallowingTouch.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/MatchPerformance.h"
#include "Control/Data/ProfileRules.h"
#include "Control/Data/UserData.h"
#include "Control/ZQCSound/GameSoundManager.h"
#include "View/GameScene/Effects/EffectTimeline.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/WindowTags.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"

namespace {

const eng::Color3B kYellow(254, 240, 1);

// Anchored at the centre, so positions name the middle of the text; this is why the offsets below
// use half widths.
eng::Label* ttf(const std::string& text, float size, const eng::Color3B& colour, const char* name) {
    eng::Label* l = eng::Label::createWithTTF(text, kFont, D(size));
    l->setColor(colour);
    l->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    l->setName(name);
    return l;
}

// The fallback itself is not checked, so the caller still has to handle a sprite that could not be
// created.
std::string fileOr(const std::string& file, const char* fallback) {
    return eng::FileUtils::getInstance()->isFileExist(file) ? file : fallback;
}

}  // namespace

// Null data does not make this return null: createView stops early and the caller gets a frame
// without content.
MatchResultLayer* MatchResultLayer::createWithData(MatchPerformance* data) {
    MatchResultLayer* layer = new MatchResultLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->createView(data);
    layer->autorelease();
    return layer;
}

// The sheet is loaded here so that its frames are available before createView runs.
bool MatchResultLayer::init() {
    if (!ZQFrameBase::init()) return false;
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/Images/GameScene/GameOver.plist");
    return true;
}

// Calls LayerColor directly and so bypasses any onEnter of ZQFrameBase, whereas onExit does go
// through ZQFrameBase. The purge drops textures that only the cache still holds; those used by
// living sprites stay.
void MatchResultLayer::onEnter() {
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void MatchResultLayer::onExit() {
    ZQFrameBase::onExit();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// Claiming the touch, together with a swallowing listener, keeps it from reaching what lies below
// the dialog.
bool MatchResultLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void MatchResultLayer::createView(MatchPerformance* data) {
    if (!data) return;
    eng::Sprite* bg = getpBg();
    if (!bg) return;
    const eng::Size vis = eng::Director::getInstance()->getVisibleSize();
    UserData* user = UserData::getInstance();
    bg->setPosition(vis.width * 0.5f, vis.height * 0.55f);
    // The background goes by the reward count, while the texts further down go by the award
    // description.
    EffectTimeline::showPicture(bg, data->getRewardCount() >= 1 ? "res/Images/GameScene/match_award_bg.png"
                                                                : "res/Images/GameScene/match_award_lose_bg.png");
    if (ZQTouchSprite* close = getpClose()) close->setPosition(DP(1245, 708));
    eng::Sprite* frame = eng::Sprite::create(
        fileOr(UserData::getHeadFramePic(user->getIconFrameID()), "res/Images/character/head/office_frame_0.png"));
    if (frame) {
        frame->setPosition(DP(630, 681));
        bg->addChild(frame, 1);
        if (eng::Sprite* h = eng::Sprite::create(ProfileRules::headPicture(user->getIconID()))) {
            // The head is a child of the frame, so this is in the frame's own coordinates: a frame
            // of 200 x 220 puts it at (100, 125.4), a little above the middle.
            h->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height * 0.57f);
            frame->addChild(h);
        }
    }
    eng::Label* nick = eng::Label::createWithSystemFont(user->getNickname(), kFont, D(30));
    nick->setColor(eng::Color3B(229, 212, 134));
    nick->setPosition(DP(635, 568));
    bg->addChild(nick, 1);

    awardParts = StringTool::split(data->getMatchAwardDesc(), ":");
    // An empty description has to leave no parts at all, because awardParts.empty() is what
    // separates the two pages below and must not depend on how split treats empty text.
    if (data->getMatchAwardDesc().empty()) awardParts.clear();
    ZQXMLManager* table = ZQXMLManager::getInstance();
    const bool award = !awardParts.empty();
    eng::Label* title = ttf(table->formatZQString(award ? "m_over_win_title_fmt" : "m_over_out_title_fmt",
                                                  "GameOverLayer", data->getMatchName()),
                            40, kYellow, "title");
    title->setPosition(DP(629, 516));
    bg->addChild(title, 1);
    char place[48];
    // 48 bytes are enough: in UTF-8 the fixed text takes 8, an int at most 11 and the terminator
    // 1, 20 in total.
    std::snprintf(place, sizeof place, "第 %d 名", data->getRanking());
    eng::Label* rank =
        ttf(award ? table->formatZQString("m_over_win_rankFmt", "GameOverLayer", data->getRanking()) : place, 60,
            eng::Color3B::WHITE, "place");
    rank->setPosition(DP(636, 446));
    bg->addChild(rank, 1);
    if (!award) {
        isWin = false;
        eng::Label* a = ttf(table->getZQStringFromXML("m_over_out_tips1", "GameOverLayer"), 40, kYellow, "tips1");
        a->setPosition(DP(629, 350));
        bg->addChild(a, 1);
        eng::Label* b = ttf(table->getZQStringFromXML("m_over_out_tips2", "GameOverLayer"), 40, kYellow, "tips2");
        b->setPosition(DP(629, 280));
        bg->addChild(b, 1);
    } else {
        isWin = true;
        eng::Label* gift = ttf(table->getZQStringFromXML("m_over_win_gift", "GameOverLayer"), 36, kYellow, "gift");
        gift->setPosition(DP(551, 331));
        bg->addChild(gift, 1);
        float shift = 0;
        // From fourth place on the prize is a text in part 4, so five parts are needed; the first
        // three places show a picture named by part 3, so four are needed. With fewer parts the
        // gift caption keeps its default place and no prize is drawn.
        if (data->getRanking() > 3 && awardParts.size() >= 5) {
            eng::Label* words = ttf(awardParts[4], 40, eng::Color3B(135, 64, 42), "awardText");
            words->setPosition(DP(970, 350));
            bg->addChild(words, 1);
            // Puts the caption's right edge 10 to the left of the prize text. With a text 200 wide
            // and a caption 80 wide, the centre is D(970) - 100 - 40 - 10.
            gift->setPosition(D(970) - words->getContentSize().width / 2 - gift->getContentSize().width / 2 - 10,
                              D(331));
        } else if (data->getRanking() <= 3 && awardParts.size() >= 4) {
            if (eng::Sprite* item = eng::Sprite::create(ProfileRules::itemPicture(awardParts[3]))) {
                item->setName("awardPicture");
                item->setPosition(DP(636, 336));
                item->setScale(0.6f);
                bg->addChild(item, 1);
                const eng::Size size = item->getContentSize();
                gift->setPosition(D(636) - size.width / 2 - gift->getContentSize().width / 2 - 10, D(331));
                // Moves the two lines below down to make room for the picture: a height of 150
                // gives -30. The size is the unscaled one, although the picture is drawn at 0.6.
                shift = -size.height / 5;
                eng::Label* count = ttf("x" + awardParts[1], 36, kYellow, "awardCount");
                count->setPosition(D(636) + 0.6f * size.width, D(331));
                bg->addChild(count, 1);
            }
        }
        eng::Label* tips = ttf(table->getZQStringFromXML("m_over_win_tips1", "GameOverLayer"), 30,
                               eng::Color3B(254, 225, 83), "tips1");
        tips->setPosition(D(629), D(282) + shift);
        bg->addChild(tips, 1);
        eng::Label* date = ttf(data->getMatchAwardDate() + "(GMT+8)", 30, eng::Color3B(254, 225, 83), "date");
        date->setPosition(D(629), D(236) + shift);
        bg->addChild(date, 1);
    }
    if (ZQTouchSprite* confirm = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button0.png", this, zq_press_selector(MatchResultLayer::onTouchSpritePree))) {
        confirm->setPosition(DP(631, 76));
        bg->addChild(confirm, 100, kConfirmTag);
        eng::Label* words =
            ttf(table->getZQStringFromXML("m_over_sure", "GameOverLayer"), 45, eng::Color3B(88, 17, 1), "sure");
        words->setPosition(confirm->getContentSize().width / 2, confirm->getContentSize().height / 2);
        confirm->addChild(words);
    }
    // Behind the hand result it waits, hidden and inert, until the controller shows it.
    if (GameLogicManager::getInstance()->getpGlobelTag() == kPopupHandResult) {
        // A hidden layer would otherwise go on swallowing touches meant for the hand result in
        // front. showView registers a new listener when its turn comes.
        eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
        setVisible(false);
    } else {
        showView();
    }
}

// Called by createView for immediate display, or later for a layer that waited. isWin must already
// be set, as it picks the sound; the sound setting counts as on when it was never saved.
void MatchResultLayer::showView() {
    if (eng::UserDefault::getInstance()->getBoolForKey("game_music_key", true))
        if (GameSoundManager* sound = GameSoundManager::getInstance())
            sound->playEffectWithKey(isWin ? "pk_Winning" : "pk_Elimination");
    GameLogicManager::getInstance()->setpGlobelTag(153);
    // A layer shown directly may still have its listener, and a second one would handle each touch
    // twice. After the removal in createView none is registered, so one is added here.
    if (!getFrameTouchListener() || !getFrameTouchListener()->isRegistered()) {
        addSwallowingTouchListener(this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); });
    }
    setVisible(true);
}

void MatchResultLayer::closing() {
    // Parts 1 and 2 are joined into the notice, so at least three are required. Parts 1 and 2 of
    // "100" and "金币" store "100金币已经到账，请查收！". Without an award awardParts is empty and nothing is
    // stored.
    if (awardParts.size() >= 3) {
        eng::UserDefault* store = eng::UserDefault::getInstance();
        store->setBoolForKey("match_award_key", true);
        store->setStringForKey("match_awardStr", awardParts[1] + awardParts[2] + "已经到账，请查收！");
    }
    // Comes last, after the notice is stored, and no member is used after it, so the controller
    // may remove the layer during this call.
    GameLogicManager::getInstance()->MatchResultCloseCallBack();
}

void MatchResultLayer::close(eng::Ref*) { closing(); }

void MatchResultLayer::onTouchSpritePree(eng::Ref* sender) {
    // The cast gives null for a null sender or one that is not a node, and a node with another tag
    // is ignored.
    auto* b = dynamic_cast<eng::Node*>(sender);
    if (b && b->getTag() == kConfirmTag) closing();
}
