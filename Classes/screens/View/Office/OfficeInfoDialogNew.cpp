/*
 * Builds a fixed page that introduces the office system: a board with a title, a row of five item
 * boxes, two lines of text and an animated guide figure. Everything is made in init and nothing
 * changes afterwards, so there is no reply to wait for. The sheet loaded in init has to stay until
 * onExit, because the title and several of the boxes take their frames from the sprite frame
 * cache.
 */
#include "View/Office/OfficeInfoDialogNew.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "BaseCore/UiBuild.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"

using namespace UiBuild;

bool OfficeInfoDialogNew::init() {
    if (!ZQFrameBase::init()) return false;
    setTouchClose(false);
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // The frame's dialog picture would lie over the board: the background keeps only its size.
    setmBg(getpBg());
    if (eng::Sprite* bg = getmBg()) {
        bg->setTexture("");
        bg->setContentSize(DS(1920, 627));
    }
    if (ZQTouchSprite* own = getpClose()) {
        own->setPosition(DP(1773, 622));
        // The frame's own button is hidden because another one, added below to the window itself,
        // takes its place.
        own->setVisible(false);
    }
    if (ZQTouchSprite* x = ZQTouchSprite::createWithSpriteFrameName("Common2Close.png", this,
                                                                    zq_press_selector(OfficeInfoDialogNew::close))) {
        // The height follows the visible area: 1080 gives 850, and 540 gives 425. The button is a
        // child of the window and not of the background, so it is placed in window coordinates.
        x->setPosition(eng::Vec2(D(1773), visible.height * 850.f / 1080.f));
        addChild(x, 1000);
    }
    eng::Sprite* board = picture("res/Images/Common/CommonNewMagicBg.png");
    board->setPosition(visible.width / 2, visible.height / 2);
    board->setName("board");
    addChild(board);
    eng::Sprite* title = frame("NewMagicTitle.png");
    title->setPosition(DP(958, 698));
    board->addChild(title);
    eng::Sprite* titleText = frame("NewMagicZhiyinTxt.png");
    titleText->setPosition(DP(349, 76));
    title->addChild(titleText);
    // If the figure cannot be made, the page simply opens without it.
    if (PlayerObj* guide = PlayerObj::create(kPlayerObjGirl, "", false, 1.2f)) {
        guide->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        guide->setPosition(DP(185, 338));
        addChild(guide, 1000);
        guide->play("puting_01", true, -1, -1);
    }
    struct Box {
        const char* icon;
        // Tells how the icon is loaded: true means a picture file by its path, false a frame name
        // from the cache.
        bool file;
        const char* key;
    };
    const Box boxes[] = {{"res/Images/character/item/1103.png", true, "office_more_tip1"},
                         {"res/Images/character/item/1102.png", true, "office_more_tip2"},
                         {"NewMagicJie.png", false, "office_more_tip3"},
                         {"icon_rose.png", false, "office_more_tip4"},
                         {"icon_laba.png", false, "office_more_tip5"}};
    float x = D(520);
    for (const Box& b : boxes) {
        eng::Sprite* box = frame("NewMagicItemBg.png");
        box->setPosition(x, D(290));
        board->addChild(box);
        // Each box moves the next one on by its own width plus 16: with a width of 200 the centres
        // lie 216 apart.
        x += box->getContentSize().width + 16;
        eng::Sprite* icon = b.file ? picture(b.icon) : frame(b.icon);
        icon->setScale(0.7f);
        icon->setPosition(DP(102, 131));
        box->addChild(icon);
        eng::Label* text = label(zqText(b.key, "OfficeLayer"), 30, eng::Color3B::WHITE);
        text->setPosition(box->getContentSize().width / 2, box->getContentSize().height * 0.12f);
        box->addChild(text);
    }
    const std::pair<const char*, eng::Vec2> tips[] = {{"office_guide_tip", DP(465, 485)},
                                                      {"office_guide_bottom_tip", DP(597, 74)}};
    for (const auto& t : tips) {
        eng::Label* l = label(zqText(t.first, "OfficeLayer"), 36, eng::Color3B::WHITE);
        // Anchored at the left, so both lines begin at their given x however long the translated
        // text is.
        l->setAnchorPoint(eng::Vec2(0, 0.5f));
        l->setPosition(t.second);
        board->addChild(l);
    }
    return true;
}

void OfficeInfoDialogNew::onEnter() {
    // The plain node entry: opening this window leaves the event dispatcher as it is.
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    // No second touch listener: the window's own, added at init, already claims and swallows
    // every touch, so nothing beneath takes a touch while this is open.
}

void OfficeInfoDialogNew::onExit() {
    ZQFrameBase::onExit();
    // Comes after the base exit and before the sweep: a frame still in the cache would keep its
    // texture from being dropped.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void OfficeInfoDialogNew::close(eng::Ref* sender) { ZQFrameBase::close(sender); }
