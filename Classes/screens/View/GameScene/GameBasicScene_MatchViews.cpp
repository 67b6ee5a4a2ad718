// The match-only views of the card table: ranking badge, waiting notices, tip toast, promotion
// view of the stages and the final-stage look. The controller decides when each is shown.
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/ToastLoading.h"
#include "BaseCore/VisibleRect.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQShanderFactory.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/GameMatchDataManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/Flow/TableViews.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GameBgLayer.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/GameTopMenuLayer.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/Random.h"

namespace {

// Builds, refreshes and removes the match views that lie over the card table. They are children of
// the scene and are found again by their window tags, so no pointers to them are kept, and an old
// view is removed or reused before a new one appears. The ranking badge is made once and then
// hidden and shown, while the notices, the tip and the promotion row are built anew. Ranks and
// stage numbers are taken from GameMatchDataManager at the moment of drawing. The final-stage look
// depends on m_isFinalImage, which keeps the change and its undoing in step.
constexpr int kRankText = 160;
const eng::Color3B kNoticeColour(255, 253, 234);

eng::Size visible() { return eng::Director::getInstance()->getVisibleSize(); }
float design(float v) { return VisibleRect::getSinglePointByDesign(v); }

// Does nothing when the tag is not there, so callers can clear a view without testing for it
// first. The true also stops the removed node's actions and timers.
void removeTag(eng::Node* parent, int tag) {
    if (eng::Node* n = parent->getChildByTag(tag)) parent->removeChild(n, true);
}

// The framed notice both waiting dialogs share, already added to the scene.
eng::Scale9Sprite* addNoticeFrame(eng::Node* scene, int tag) {
    eng::Scale9Sprite* frame = eng::Scale9Sprite::createWithSpriteFrameName("CommonToastBg.png");
    if (!frame) return nullptr;
    frame->setContentSize(VisibleRect::getSizeByDesign(1030, 468));
    frame->setPosition(visible().width / 2, visible().height / 2 + design(50));
    // From here the scene owns the frame. The returned pointer holds no reference of its own and
    // is good only until the tag is removed.
    scene->addChild(frame, 5, tag);
    return frame;
}

// A waiting text on the frame, without the toast's own background.
ToastLoading* addWaiting(eng::Node* frame, const std::string& line, const eng::Vec2& at) {
    ToastLoading* waiting = ToastLoading::create(line, 0, kNoticeColour, kFont, 42);
    if (!waiting) return nullptr;
    if (waiting->getpBg()) waiting->getpBg()->setVisible(false);
    waiting->setPosition(at);
    frame->addChild(waiting);
    return waiting;
}

// Clears both notice tags, not just the one about to be used, so that the two kinds of notice do
// not cover each other.
void showOneLineNotice(GameBasicScene* scene, int tag, const std::string& text) {
    removeTag(scene, kTableMatchNotice);
    removeTag(scene, kTableMatchNotice2);
    eng::Scale9Sprite* frame = addNoticeFrame(scene, tag);
    if (!frame) return;
    const eng::Size& s = frame->getContentSize();
    // A backslash and the letter n standing as two characters in the text are turned into one real
    // line break before drawing.
    addWaiting(frame, StringTool::replaceAll(text, "\\n", "\n"), eng::Vec2(s.width / 2, s.height / 2));
}

// Entry n (from 1) of the comma-separated promotion numbers, 0 when there is none.
int stageCount(const std::vector<std::string>& counts, int n) {
    // With the numbers 48,24,12 entry 2 is counts[1], which is 24. The test for n below 1 is
    // needed by itself: 0 would pass the size test and then wrap the index round to a huge value.
    if (n < 1 || size_t(n) > counts.size()) return 0;
    const std::string& entry = counts[size_t(n) - 1];
    int value = 0;
    for (char c : entry) {
        // Reading stops at the first character that is not a digit: 24x gives 24, and an entry
        // that begins with a space or a minus sign gives 0.
        if (c < '0' || c > '9') return value;
        // Keeps the next step inside an int: the value is at most 100000000 when multiplied, so it
        // can reach 1000000009 and no more.
        if (value > 100000000) return value;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Empty parts are kept, so that positions still match the stage numbers: 48,,12 gives three parts,
// and stageCount then reads the middle one as 0.
std::vector<std::string> splitCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == ',') {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The last part has no comma behind it and is stored here. An empty text therefore gives one
    // empty part rather than an empty list.
    parts.push_back(current);
    return parts;
}

// Adds one stage picture with its player number and returns it, so that the caller can turn it
// grey; null when the picture cannot be made. The label is a child placed by the unscaled content
// size, so it shrinks with the picture and keeps its place at scale 0.71 as at 1.0.
eng::Sprite* addStage(eng::Node* view, const char* frameName, float x, float y, float scale, int count) {
    eng::Sprite* stage = eng::Sprite::createWithSpriteFrameName(frameName);
    if (!stage) return nullptr;
    stage->setScale(scale);
    stage->setPosition(x, y);
    view->addChild(stage);
    const eng::Size& s = stage->getContentSize();
    const std::string line = ZQXMLManager::getInstance()->formatZQString("g_Game_Match_PromoFmt", "GameScene", count);
    if (eng::Label* label = eng::Label::createWithTTF(line, kFont, design(50))) {
        label->setTextColor(eng::Color4B(255, 255, 255, 255));
        label->setPosition(s.width / 2, s.height * 0.2f);
        stage->addChild(label);
    }
    return stage;
}

void addArrow(eng::Node* view, float x, float y) {
    if (eng::Sprite* arrow = eng::Sprite::createWithSpriteFrameName("GameSceneMatchPartArrow.png")) {
        arrow->setPosition(x, y);
        view->addChild(arrow);
    }
}

}  // namespace

// Builds the badge at the first call and reuses it later. Either way the text is refreshed at the
// end, since the rank may have changed while the badge was hidden.
void GameBasicScene::showMatchRanking() {
    if (eng::Node* badge = getChildByTag(kTableMatchRanking)) {
        badge->setVisible(true);
    } else if (eng::Sprite* bg = eng::Sprite::createWithSpriteFrameName("GameSceneMatchRankBg.png")) {
        // The sprite is placed by its centre, so half its width and the margin come off the right
        // edge: a view of 1920, a badge of 300 and a margin of 20 give x = 1750.
        bg->setPosition(visible().width - bg->getContentSize().width / 2 - design(20), design(135));
        addChild(bg, 100, kTableMatchRanking);
        if (SuperRichText2* rich = SuperRichText2::create(VisibleRect::getSizeByDesign(210, 54))) {
            rich->setPosition(design(55), design(20));
            bg->addChild(rich, 1, kRankText);
        }
    }
    updateMatchRanking();
}

void GameBasicScene::updateMatchRanking() {
    // The seats are refreshed even when there is no badge; the return below concerns only the rank
    // text.
    if (GamePlayerLayer* seats = GameLogicManager::getInstance()->getpUIGamePlayerLayer()) seats->updateUserInfo(true);
    eng::Node* badge = getChildByTag(kTableMatchRanking);
    SuperRichText2* rich = badge ? dynamic_cast<SuperRichText2*>(badge->getChildByTag(kRankText)) : nullptr;
    if (!rich) return;
    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    // Rank 0 stands for no rank and is drawn as two dashes.
    const std::string rank = match->getRank() == 0 ? std::string("--") : std::to_string(match->getRank());
    const std::string markup =
        ZQXMLManager::getInstance()->formatZQString("g_Game_Match_rank", "RichText", rank, match->getPlayerCount());
    rich->renderHtml(markup.c_str());
}

void GameBasicScene::hideMatchRanking() {
    if (eng::Node* badge = getChildByTag(kTableMatchRanking)) badge->setVisible(false);
}

// The title becomes the waiting text near the top of the frame, at 0.83 of its height, and the
// content a plain label at 0.35.
void GameBasicScene::showMatchNoticeDlg(std::string title, std::string content) {
    removeTag(this, kTableMatchNotice);
    removeTag(this, kTableMatchNotice2);
    eng::Scale9Sprite* frame = addNoticeFrame(this, kTableMatchNotice);
    if (!frame) return;
    const eng::Size& s = frame->getContentSize();
    addWaiting(frame, title, eng::Vec2(s.width / 2, s.height * 0.83f));
    if (eng::Label* label = eng::Label::createWithTTF(content, kFont, design(42))) {
        label->setTextColor(eng::Color4B(kNoticeColour));
        label->setPosition(s.width / 2, s.height * 0.35f);
        frame->addChild(label);
    }
}

// Uses the same tag as showMatchNoticeDlg, so it replaces that whole notice, title included, with
// one centred text, and hideMatchNoticeDlg removes either of them.
void GameBasicScene::setMatchNoticeContent(std::string content) {
    eng::log("--------->>enter setMatchNoticeContent");
    showOneLineNotice(this, kTableMatchNotice, content);
}

// Stands under the second tag, so hideMatchNoticeDlg does not take it away; that is left to
// hideMatchNoticeDlg2.
void GameBasicScene::showMatchNoticeDlg2(std::string text) { showOneLineNotice(this, kTableMatchNotice2, text); }

void GameBasicScene::hideMatchNoticeDlg() { removeTag(this, kTableMatchNotice); }
void GameBasicScene::hideMatchNoticeDlg2() { removeTag(this, kTableMatchNotice2); }

void GameBasicScene::showMatchTipsToast() {
    removeTag(this, kTableMatchTipsToast);
    const int pick = eng::Random::getInstance()->nextInt() % 4;
    // The remainder is part of the text key: a random 6 gives 2 and so g_Game_Match_RandTip2. More
    // tips need both a larger divisor and the matching texts.
    const std::string key = "g_Game_Match_RandTip" + std::to_string(pick);
    eng::LayerColor* tip = ZQToast::createToast(ZQXMLManager::getInstance()->getZQStringFromXML(key, "GameScene"), 0);
    if (!tip) return;
    // The toast is a layer placed by its lower left corner, so half its width is taken off to
    // centre it.
    tip->setPosition(visible().width / 2 - tip->getContentSize().width / 2, visible().height * 0.15f);
    addChild(tip, 103, kTableMatchTipsToast);
}

void GameBasicScene::hideMatchTipsToast() { removeTag(this, kTableMatchTipsToast); }

// Draws a row of up to three stages: the previous one small and grey on the left, the present one
// full size in the middle, the next one on the right. With the numbers 48,24,12, set 2 and a
// selected count of 3, the row reads 48, 24, 12.
void GameBasicScene::showMatchPromotion() {
    removeTag(this, kTableMatchPromotion);
    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    // In the last part there is no further promotion to show. The old row was removed above, so
    // returning here also clears it from the table.
    if (match->getCurPart() == match->getPartCount()) {
        eng::log("parseImatchPlayerStatus------->>showMatchPromotion  return");
        return;
    }
    const std::string numbers = match->getPromotionNumStr();
    if (numbers.empty()) return;
    eng::Node* view = eng::Node::create();
    if (!view) return;
    view->setContentSize(getContentSize());
    view->setPosition(0, 0);
    addChild(view, 103, kTableMatchPromotion);
    const int set = match->getCurSet();
    const int selected = match->getSelCount();
    const std::vector<std::string> counts = splitCommas(numbers);
    // All stage pictures share one size; the row stands at 0.6 of their height.
    eng::Sprite* probe = eng::Sprite::createWithSpriteFrameName("GameSceneMatchPartImg.png");
    // The probe only lends its height and is never added to the scene; without it the row falls
    // back to y = 0.
    const float y = probe ? probe->getContentSize().height * 0.6f : 0.0f;
    const float mid = visible().width / 2;
    // Set 2 is the first with a stage before it: for set 1 the entry asked for would be number 0,
    // which does not exist.
    if (selected >= 3 && set >= 2) {
        if (eng::Sprite* previous =
                addStage(view, "GameSceneMatchPartImg.png", mid - design(350), y, 0.71f, stageCount(counts, set - 1)))
            ZQShanderFactory::convSpriteGray(previous);
        addArrow(view, mid - design(195), y);
    }
    addStage(view, "GameSceneMatchPartImg.png", mid, y, 1.0f, stageCount(counts, set));
    // The test for set >= 0 protects the cast to size_t. With the numbers 48,24 and set 2 the size
    // 2 is below 3, so the right side stays empty; a next entry of 0 does the same.
    if (set >= 0 && counts.size() >= size_t(set) + 1 && stageCount(counts, set + 1) != 0) {
        addArrow(view, mid + design(195), y);
        addStage(view, "GameSceneMatchFinalImg.png", mid + design(350), y, 0.71f, stageCount(counts, set + 1));
    }
}

void GameBasicScene::hideMatchPromotion() { removeTag(this, kTableMatchPromotion); }

void GameBasicScene::updateFinalMatchImage() {
    // Further calls change nothing until resetMatchRoomImage clears the flag.
    if (m_isFinalImage) return;
    if (GameBgLayer* bg = dynamic_cast<GameBgLayer*>(getChildByTag(kTableBackground))) bg->updateMatchRoomImg();
    m_isFinalImage = true;
}

void GameBasicScene::resetMatchRoomImage() {
    // Without the final look there is nothing to undo, so a call at another table leaves its
    // pictures as they are.
    if (!m_isFinalImage) return;
    showNameOrKeepwin(false);
    m_isFinalImage = false;
    if (GameBgLayer* bg = dynamic_cast<GameBgLayer*>(getChildByTag(kTableBackground))) bg->resetRoomImg("");
    if (GameTopMenuLayer* top = GameLogicManager::getInstance()->getpUIGameTopMenuLayer())
        if (eng::Sprite* bg = TableViews::bgSprite(top)) bg->setSpriteFrame("game_bg.png");
}
