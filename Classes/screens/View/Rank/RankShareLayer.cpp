/*
 * Builds the window that shows a player's share card and starts the sharing of it. Creation runs
 * init, which loads the sprite sheet, lays out what every card has (player block, bottom bar, QR
 * code, share button, rich text area) and then lets the card kind choose the builder that fills in
 * the rest. The places builder reads the player's record through one table of boards, while the
 * honour builder works from the text and caption handed to create. The sheet has to be in the
 * frame cache before either builder asks for a frame by name, and it leaves the cache when the
 * window exits.
 */
#include "View/Rank/RankShareLayer.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/SwallowingTouch.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/BoardRules.h"
#include "Control/Data/GameInfoData.h"
#include "Control/Data/UserData.h"
#include "BaseCore/UiBuild.h"
#include "View/Rank/ShareCardKit.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"

using namespace UiBuild;

namespace {

const char* const kShareSheet = "res/Images/share.plist";

// One row per board that a card can show. The member pointer lets the same loops read any board's
// place from the record, so a new board needs a row here and no new branch.
struct BoardShare {
    int type;
    int (GameInfoData::*place)() const;  // the player's place on the board, -1 for none
    const char* name;
    const char* icon;
    const char* title;
    // A printf format holding exactly one %d, which printed() fills with the place.
    const char* placeLine;
};

// In the full card's order: season, VIP, popularity, office, wealth, daily earnings.
const BoardShare kBoards[] = {
    {TopBoard::Season, &GameInfoData::getQuarterWinTop, "赛季赚币榜", "sharRankSeasonIcon.png", "sharRankSeason.png", "赛季第%d名"},
    {TopBoard::Vip, &GameInfoData::getVipTop, "VIP榜", "sharRankVIPIcon.png", "sharRankVIP.png", "VIP第%d名"},
    {TopBoard::Popularity, &GameInfoData::getCharmTop, "人气榜", "sharRankRenQiIcon.png", "sharRankRenQi.png", "人气第%d名"},
    {TopBoard::Office, &GameInfoData::getOfficeGradeTop, "官职榜", "sharRankOfficeIcon.png", "sharRankOffice.png", "官职第%d名"},
    {TopBoard::Wealth, &GameInfoData::getWealthTop, "财富榜", "sharRankWealthIcon.png", "sharRankWealth.png", "财富第%d名"},
    {TopBoard::Day, &GameInfoData::getDailyWinTop, "每日赚币榜", "sharRankGoldIcon.png", "sharRankGold.png", "日赚第%d名"},
};

// snprintf cuts the result at 63 bytes plus the terminator. The longest place line is 12 bytes of
// UTF-8 text plus at most 11 characters of number, so 23 bytes fit easily; a longer format added
// to the table must stay within the buffer.
std::string printed(const char* format, int value) {
    char out[64];
    snprintf(out, sizeof out, format, value);
    return out;
}

}  // namespace

RankShareLayer* RankShareLayer::create(int boardType, int kind, const std::string& honourText,
                                       const std::string& caption) {
    // The lambda holds the arguments by reference, so it may only run before create returns.
    return eng::createAutoreleasedWith<RankShareLayer>(
        [&](RankShareLayer* c) { return c->init(boardType, kind, honourText, caption); });
}

RankShareLayer::~RankShareLayer() = default;

bool RankShareLayer::init(int boardType, int kind, const std::string& honourText, const std::string& caption) {
    if (!ZQFrameBase::init()) return false;
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kShareSheet);
    // Stored before the builders run, since they read the board type, honour text and caption from
    // these members rather than from parameters.
    m_boardType = boardType;
    m_kind = kind;
    m_honourText = honourText;
    m_caption = caption;
    eng::Sprite* bg = getpBg();
    setmBg(bg);
    repicture(bg, "res/Images/Common/CommonNeBg.png");
    if (getpClose()) getpClose()->setPosition(DP(1821, 808));

    eng::Sprite* card = picture("res/Images/Common/CommonShareBg.png");
    card->setPosition(DP(960, 408));
    card->setName("card");
    bg->addChild(card, 1);
    ShareCardKit::addPlayerBlock(card, {"昵称：%s", 0.9f, 4, 160, {113, 73, 33}, 1, 1, false});
    eng::Sprite* bottom = picture("res/Images/Common/CommonShareTBg.png");
    bottom->setPosition(DP(799, 101));
    bottom->setName("bottomBar");
    card->addChild(bottom, 1);
    ShareCardKit::addQrCode(card, 2);

    if (ZQTouchSprite* share = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button0.png", this, zq_press_selector(RankShareLayer::onTouchSpritePree))) {
        share->setTag(kShareButton);
        share->setPosition(DP(944, 70));
        share->setVisible(false);
        putOnButton(share, label("分 享", 60, eng::Color3B(80, 17, 1)));
        addChild(share, 100);
    }
    SuperRichText2* area = SuperRichText2::create(DS(1000, 60));
    area->setPosition(bottom->getContentSize().width * 0.27f, bottom->getContentSize().height * 0.22f);
    area->setName("richText");
    bottom->addChild(area, 1);

    // A kind that matches neither test leaves the card with just its common parts. The rich text
    // area is filled for the places card only; the honour card puts a plain label on the bar
    // instead.
    if (kind == ShareCardKind::Places) buildPlaces(card, area);
    if (kind == ShareCardKind::Honour) buildHonour(card, bottom);
    return true;
}

// Draws one of two cards. With a record and a place on all six boards, it shows every board in a
// row; otherwise it shows only the board the window was opened for. Places of 3, 12, 5, 8, 20 and
// -1 therefore give the single-board card.
void RankShareLayer::buildPlaces(eng::Sprite* card, eng::Node* textArea) {
    GameInfoData* record = UserData::getInstance()->getGameInfoRank();
    bool full = record != nullptr;
    // The record is tested first, so a null one is never dereferenced.
    for (const BoardShare& b : kBoards)
        if (record && ((*record).*b.place)() == -1) full = false;
    std::string markup;
    if (full) {
        markup = zqText("rank_share_txt2", "RankLayer");
        eng::Vec2 icon = DP(547, 421), des = DP(549, 308);
        for (const BoardShare& b : kBoards) {
            eng::Sprite* i = frame(b.icon);
            i->setScale(0.4f);
            i->setPosition(icon);
            i->setName("placeIcon");
            card->addChild(i, 1);
            eng::Sprite* d = frame("shareRankDesBg.png");
            d->setPosition(des);
            card->addChild(d, 1);
            eng::Label* line = label(printed(b.placeLine, ((*record).*b.place)()), 27, eng::Color3B(255, 198, 23));
            line->setPosition(des);
            line->setName("placeLine");
            card->addChild(line, 1);
            // The content size ignores the 0.4 scale. An icon 100 wide is drawn 40 wide and moves
            // the next centre by 50 plus D(2). Both cursors take the same step, which keeps each
            // place line in its icon's column.
            const float step = D(2) + i->getContentSize().width / 2;
            icon.x += step;
            des.x += step;
        }
    } else {
        // Stays null for a type with no row in the table, such as the win-streak board. The card
        // then falls back to the daily earnings pictures and leaves the text empty.
        const BoardShare* board = nullptr;
        for (const BoardShare& b : kBoards)
            if (b.type == m_boardType) board = &b;
        eng::Sprite* icon = frame(board ? board->icon : "sharRankGoldIcon.png");
        icon->setPosition(DP(874, 440));
        icon->setName("boardIcon");
        card->addChild(icon, 1);
        eng::Sprite* title = frame(board ? board->title : "sharRankGold.png");
        title->setPosition(DP(879, 259));
        card->addChild(title, 1);
        // Without a record, or without a place on this board, the card names no place.
        const int place = board && record ? ((*record).*board->place)() : -1;
        if (board && place >= 0) markup = fmt("rank_share_txt", "RankLayer", std::string(board->name), place);
    }
    if (auto* area = dynamic_cast<SuperRichText2*>(textArea)) area->renderHtml(markup.c_str());
}

// Expects a star number and a picture name split by a comma: "3,30005" asks for
// share_icon_star3.png and honor/30005.png. Pieces after the second are ignored, and with fewer
// than two only the caption is drawn.
void RankShareLayer::buildHonour(eng::Sprite* card, eng::Sprite* bottomBar) {
    std::vector<std::string> pieces = StringTool::splitByArr(m_honourText, ",");
    if (pieces.size() >= 2) {
        std::string starFrame = "share_icon_star" + std::to_string(StringTool::stringToint(pieces[0])) + ".png";
        // A star number with no frame in the cache falls back to one star.
        if (!eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(starFrame)) starFrame = "share_icon_star1.png";
        eng::Sprite* star = frame(starFrame);
        star->setPosition(DP(881, 635));
        star->setScale(1.5f);
        star->setName("star");
        card->addChild(star);
        std::string honour = "res/Images/character/honor/30001.png";
        // The name becomes part of a file path, so it must pass the plain-name test and the file
        // must exist; failing either keeps picture 30001.
        if (StringTool::isPlainPictureName(pieces[1])) {
            std::string named = "res/Images/character/honor/" + pieces[1] + ".png";
            if (eng::FileUtils::getInstance()->isFileExist(named)) honour = named;
        }
        eng::Sprite* pic = picture(honour);
        pic->setPosition(DP(875, 430));
        pic->setScale(1.5f);
        pic->setName("honour");
        card->addChild(pic);
    }
    eng::Label* caption = label(m_caption, 55, eng::Color3B::WHITE);
    caption->setPosition(bottomBar->getContentSize().width * 0.46f, bottomBar->getContentSize().height * 0.52f);
    caption->setName("caption");
    bottomBar->addChild(caption, 1);
}

void RankShareLayer::onEnter() {
    eng::LayerColor::onEnter();
    // Frees textures that only the cache still holds. The card's own pictures were created in init
    // and are held by their sprites, so they stay.
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    addSwallowingTouchListener(
        this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); },
        [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); });
}

void RankShareLayer::onExit() {
    // The listener's lambdas capture this, so it is removed as the window leaves.
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    eng::LayerColor::onExit();
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kShareSheet);
}

bool RankShareLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
void RankShareLayer::onTouchEnded(eng::Touch*, eng::Event*) {}
void RankShareLayer::close(eng::Ref* sender) { ZQFrameBase::close(sender); }

// The tag check ignores any sender but the share button, and the cast also turns away a null one.
// The screenshot is requested first, and shareDt runs once 0.1 seconds later instead of within the
// same call.
void RankShareLayer::onTouchSpritePree(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node || node->getTag() != kShareButton) return;
    FactoryTools::saveScreenshot();
    scheduleOnce(&RankShareLayer::shareDt, 0.1f);
}
