/*
 * Puts the success message on a half-transparent black layer of its own. It does not derive from
 * the frame base, so there is no ready-made background, close button or touch listener: children
 * are added straight to the layer, onEnter registers a swallowing listener and onExit takes it
 * away again. createView reads the player's level, office level and icons from UserData once, so
 * later changes there don't reach an open pop-up.
 */
#include "View/Office/LevelUpLayer2.h"
#include "Control/Data/ProfileRules.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/SuperRichText.h"
#include "BaseCore/SwallowingTouch.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "View/Office/OfficePictures.h"
#include "BaseCore/UiBuild.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "renderer/TextureCache.h"
#include "ui/ScrollView.h"

using namespace UiBuild;

namespace {
constexpr const char* kLevelUpSheet = "res/Images/Lobby/levelUp.plist";
}

LevelUpLayer2* LevelUpLayer2::create(int number) {
    LevelUpLayer2* layer = eng::createAutoreleasedWith<LevelUpLayer2>([&](LevelUpLayer2* l) { return l->init(number); });
    if (layer) layer->setName("LevelUpLayer2");
    return layer;
}

LevelUpLayer2::~LevelUpLayer2() = default;

bool LevelUpLayer2::init(int number) {
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 128))) return false;
    createView(number);
    return true;
}

void LevelUpLayer2::createView(int number) {
    // Loaded here even though the window before it uses the same sheet, so this pop-up doesn't
    // rely on who opened it.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kLevelUpSheet);
    UserData* user = UserData::getInstance();
    const std::pair<const char*, eng::Vec2> lights[] = {{"level_guang.png", DP(960, 669)},
                                                        {"level_dian_guang.png", DP(688, 879)},
                                                        {"level_star.png", DP(960, 669)}};
    // All three share the default depth, so the array's order is the drawing order: the star,
    // listed last, lies over the glow at the same point.
    for (const auto& l : lights) {
        eng::Sprite* s = frame(l.first);
        s->setPosition(l.second);
        addChild(s);
    }
    eng::Sprite* headFrame = picture(OfficePictures::headFrame(user->getIconFrameID()));
    headFrame->setName("headFrame");
    headFrame->setPosition(DP(989, 776));
    headFrame->setScale(2.0f);
    addChild(headFrame);
    eng::Sprite* head = picture(ProfileRules::headPicture(user->getIconID()));
    // The head is a child of its frame, so it is placed in the frame's unscaled coordinates and
    // doubled in size along with it.
    head->setPosition(headFrame->getContentSize().width * 0.5f, headFrame->getContentSize().height * 0.57f);
    headFrame->addChild(head);
    eng::Sprite* plate = frame("level_name_bg.png");
    plate->setPosition(DP(961, 545));
    addChild(plate);
    // Office level 0 picks the plain series and any other value the "c" series: level 3 gives
    // office_name_3.png at office level 0 and office_name_c3.png at office level 1.
    const std::string gradeFrame = OfficePictures::sheetFrame(
        (user->getOfficeLevel() == 0 ? "office_name_" : "office_name_c") + std::to_string(user->getLevel()) + ".png",
        "office_name_0.png");
    eng::Sprite* grade = frame(gradeFrame);
    // The node carries the name of the chosen frame, so the grade on show can be told from the
    // node tree.
    grade->setName(gradeFrame);
    grade->setPosition(DP(404, 67));
    plate->addChild(grade);

    eng::Scale9Sprite* band = eng::Scale9Sprite::createWithSpriteFrameName("level_label_bg.png");
    if (!band) band = eng::Scale9Sprite::create();
    band->setContentSize(DS(1502, 144));
    band->setPosition(DP(947, 332));
    addChild(band);
    eng::ui::ScrollView* view = eng::ui::ScrollView::create();
    view->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    view->setBounceEnabled(false);
    view->setContentSize(DS(1303, 144));
    view->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    view->setPosition(eng::Vec2(band->getContentSize().width / 2, band->getContentSize().height / 2));
    band->addChild(view, 100);
    if (SuperRichText* text = SuperRichText::create(DS(1303, 144))) {
        // With the anchor respected, the position below sets the middle of the text and not its
        // lower left corner.
        text->setIgnoreAnchorPointForPosition(false);
        text->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // A fifth of the view's height of 144 is 28.8 design points, so the text's middle starts
        // well below the middle of the band.
        text->setPosition(view->getContentSize().width * 0.5f, view->getContentSize().height * 0.2f);
        text->setName("successTip");
        view->addChild(text);
        // The number goes through shownNumber first: 3 is printed as 5, while 8 stays 8.
        text->renderHtml(fmt("level_up_success_tip", "LevelUpLayer",
                             UserData::getOfficeGradeName(user->getLevel(), user->getOfficeLevel()),
                             shownNumber(number))
                             .c_str());
    }
    if (ZQTouchSprite* sure = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button0.png", this, zq_press_selector(LevelUpLayer2::onTouchSpritePree))) {
        const eng::Size s = getContentSize();
        // Measured from the layer itself, as there is no background here to hold the button.
        sure->setPosition(eng::Vec2(s.width * 0.5f, s.height * 0.15f));
        addChild(sure, 100, kSureTag);
        putOnButton(sure, label(zqText("level_up_sure", "LevelUpLayer"), 60, eng::Color3B(88, 17, 32)));
    }
}

void LevelUpLayer2::onTouchSpritePree(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node || node->getTag() != kSureTag) return;
    // Holds the pop-up until the handler ends, because its parent may own the last reference.
    eng::RefPtr<LevelUpLayer2> self(this);
    removeFromParent();
}

void LevelUpLayer2::onEnter() {
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    // Added on every entry and removed on every exit, so entering again doesn't pile up listeners.
    // Answering true claims each touch offered to it, which keeps it from the windows beneath.
    addSwallowingTouchListener(this, [](eng::Touch*, eng::Event*) { return true; });
}

void LevelUpLayer2::onExit() {
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    eng::LayerColor::onExit();
    // Sprites already built keep their pictures; only the lookup by frame name is gone, until some
    // window loads the sheet again.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kLevelUpSheet);
}
