/*
 * Shows the player's figures three to a page, each on a stand with a use button below, and either
 * asks the server to save a chosen figure or tells which grade unlocks it. Opening starts at the
 * page holding the figure in use. From then on pageStart, the list index of the leftmost stand,
 * decides everything: the arrows move it by three, pageControls and refreshView redraw from it,
 * and a use button adds its own place to it to find its entry.
 */
#include "View/Profile/FigureLayer.h"
#include "View/Profile/ProfileKinds.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/ProfileRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "BaseCore/UiBuild.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"

using namespace UiBuild;

// Pointers to members let init fill the stands and buttons by number. Their order is the order on
// the page: entry 0 is the leftmost.
eng::Sprite* FigureLayer::* const FigureLayer::kStands[3] = {&FigureLayer::m_Logo_bg1, &FigureLayer::m_Logo_bg2,
                                                             &FigureLayer::m_Logo_bg3};
ZQTouchSprite* FigureLayer::* const FigureLayer::kUses[3] = {&FigureLayer::m_Btn_use1, &FigureLayer::m_Btn_use2,
                                                            &FigureLayer::m_Btn_use3};

FigureLayer* FigureLayer::create(std::vector<HeadShopStruct> list, std::string figureInUse) {
    return eng::createAutoreleasedWith<FigureLayer>(
        [&](FigureLayer* f) { return f->init(std::move(list), std::move(figureInUse)); });
}

bool FigureLayer::init(std::vector<HeadShopStruct> list, std::string figureInUse) {
    if (!ZQFrameBase::init()) return false;
    curFigure = std::move(figureInUse);
    eng::Sprite* bg = getpBg();
    // Without a background the window counts as made but stays bare, and the list is not taken
    // over.
    if (!bg) return true;
    setmBg(bg);
    repicture(bg, "res/Images/Common/CommonNeBg.png");
    if (getpClose()) getpClose()->setPosition(DP(1815, 808));
    eng::Sprite* plate = frame("user_title_bg.png");
    plate->setPosition(DP(936, 850));
    bg->addChild(plate);
    eng::Sprite* title = frame("user_show_title.png");
    title->setPosition(DP(299, 84));
    plate->addChild(title);
    // Returns null when the button can't be made, so callers test the result or store the null,
    // which pageControls checks for.
    auto button = [&](const char* frameName, int tag, const eng::Vec2& at) -> ZQTouchSprite* {
        ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName(
            frameName, this, zq_press_selector(FigureLayer::onTouchSpritePree));
        if (!b) return nullptr;
        b->setTag(tag);
        b->setPosition(at);
        bg->addChild(b);
        return b;
    };
    if (ZQTouchSprite* left = button("user_arrow.png", kLeftArrow, DP(90, 429))) {
        left->setFlippedX(true);
        setBtn_left_arrow(left);
    }
    setBtn_right_arrow(button("user_arrow.png", kRightArrow, DP(1828, 429)));
    eng::Vec2 at = DP(370, 356);
    for (int k = 0; k < 3; ++k) {
        eng::Sprite* stand = frame("user_ren_bg.png");
        stand->setPosition(at);
        bg->addChild(stand);
        // Stands advance by their own width plus 205, while the use buttons below have fixed
        // places 565 apart. Both keep step if the stand is 360 wide: 360 + 205 = 565.
        at.x += stand->getContentSize().width + D(205);
        this->*kStands[k] = stand;
    }
    const float useX[] = {390, 955, 1520};
    for (int k = 0; k < 3; ++k) {
        if (ZQTouchSprite* use = button("Common2Button0.png", kFirstUse + k, DP(useX[k], 70))) {
            putOnButton(use, label(zqText("user_txt_use_head", "UserInfoLayer"), 48, eng::Color3B(80, 17, 1)));
            this->*kUses[k] = use;
        }
    }
    if (!list.empty()) figureList = std::move(list);
    // The count must be set before getIndex, refreshView and pageControls, which all take it as
    // the limit of the list.
    figureCount = int(figureList.size());
    getIndex();
    refreshView(pageStart);
    pageControls();
    return true;
}

// Rounds the place of the figure in use down to the start of its page: index 7 gives 7 / 3 * 3 =
// 6. If it isn't found, or stands at index 12 or later, the first page is used.
int FigureLayer::getIndex() {
    pageStart = 0;
    for (int i = 0; i < figureCount; ++i) {
        if (figureList[size_t(i)].PicID != curFigure) continue;
        if (i < 12) pageStart = i / 3 * 3;
        break;
    }
    return pageStart;
}

// Redraws the three stands from start. With 8 figures and start 6, stands 0 and 1 show entries 6
// and 7, and stand 2 is hidden, as index 8 is past the end.
void FigureLayer::refreshView(int start) {
    for (int k = 0; k < 3; ++k) {
        eng::Sprite* stand = getLogo_bg(k);
        if (!stand) continue;
        // The stands are reused from page to page, so the former figure, name and marks must go
        // first.
        stand->removeAllChildren();
        const int index = start + k;
        const bool has = index >= 0 && index < figureCount;
        // The first stand stays visible even with an empty list.
        if (k > 0) stand->setVisible(has);
        if (!has) continue;
        const HeadShopStruct& e = figureList[size_t(index)];
        const eng::Size s = stand->getContentSize();
        if (PlayerObj* figure = PlayerObj::create(kPlayerObjBoy, ProfileRules::figureSuffix(e.PicID, 0), true, 0.9f)) {
            figure->setPosition(s.width * 0.5f, s.height * 0.16f);
            stand->addChild(figure);
            figure->play(PlayerObj::kIdle, true, -1, -1);
        }
        if (e.PicID == curFigure) {
            eng::Sprite* mark = frame("user_show_using.png");
            mark->setName("inUse");
            mark->setPosition(DP(181, 176));
            stand->addChild(mark);
        }
        eng::Label* name = label(e.ItemName, 36, eng::Color3B(255, 18, 57));
        name->setPosition(DP(180, 36));
        stand->addChild(name);
        if (e.Owned == IconOwned::No) {
            eng::Sprite* lock = frame("user_head_lock.png");
            lock->setName("lock");
            lock->setPosition(DP(65, 39));
            stand->addChild(lock);
            name->setTextColor(eng::Color4B(255, 89, 226, 255));
        }
    }
}

// With 8 figures the right arrow shows at pageStart 3, since 6 < 8, and disappears at 6, since 9
// is not. The second and third use buttons vanish together with their entries; the first one
// stays.
void FigureLayer::pageControls() {
    if (m_Btn_left_arrow) m_Btn_left_arrow->setVisible(pageStart > 0);
    if (m_Btn_right_arrow) m_Btn_right_arrow->setVisible(pageStart + 3 < figureCount);
    if (m_Btn_use1) m_Btn_use1->setVisible(true);
    for (int k = 1; k < 3; ++k)
        if (ZQTouchSprite* use = getBtn_use(k)) use->setVisible(pageStart + k < figureCount);
}

void FigureLayer::onTouchSpritePree(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    if (tag == kLeftArrow) {
        pageStart = pageStart <= 3 ? 0 : pageStart - 3;
        pageControls();
        refreshView(pageStart);
    } else if (tag == kRightArrow) {
        // There is no upper limit here: pageControls hides this arrow on the last page, and that
        // is what ends the paging.
        pageStart += 3;
        pageControls();
        refreshView(pageStart);
    } else if (tag >= kFirstUse && tag <= kLastUse) {
        // The second button on the page starting at 3 means entry 3 + 1 = 4. The range check
        // matters for the first button, which is visible even when the list is empty.
        const int index = pageStart + tag - kFirstUse;
        if (index < 0 || index >= figureCount) return;
        const HeadShopStruct& e = figureList[size_t(index)];
        // Noted for locked figures too. curFigure is left alone, so pressing a button doesn't by
        // itself move the mark of the figure in use.
        chosenFigure = e.PicID;
        if (e.Owned != IconOwned::No) {
            m_savePending = true;
            MsgCommonRequest::sendRequestHeadInfoSave("", "", std::to_string(e.ItemID));
        } else {
            ZQToast::makeText(fmt("user_unlock_level", "UserInfoLayer",
                                  UserData::getOfficeGradeName(e.UnlockLevel, e.UnlockOfficeLevel)),
                              0.8f);
        }
    }
}
