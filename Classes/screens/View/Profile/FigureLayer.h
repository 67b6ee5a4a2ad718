#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "View/Profile/ProfileDialog.h"
#include "Control/Data/HeadShopStruct.h"

class ZQTouchSprite;

// The figure chooser over the profile window: three figures a page, each on its stand, the one in
// use marked, the locked ones with the grade that unlocks them. It keeps its own copy of the list.
class FigureLayer : public ProfileDialog {
public:
    static FigureLayer* create(std::vector<HeadShopStruct> list, std::string figureInUse);
    virtual bool init(std::vector<HeadShopStruct> list, std::string figureInUse);
    // The first page: the one holding the figure in use, within the first four pages.
    virtual int getIndex();
    virtual void refreshView(int start);
    virtual void onTouchSpritePree(eng::Ref* sender);


    ZQ_PROPERTY(eng::Sprite*, mBg)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_left_arrow)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_right_arrow)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_use1)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_use2)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_use3)
    ZQ_PROPERTY(eng::Sprite*, Logo_bg1)
    ZQ_PROPERTY(eng::Sprite*, Logo_bg2)
    ZQ_PROPERTY(eng::Sprite*, Logo_bg3)

    std::string getChosenFigure() const { return chosenFigure; }
    int getPageStart() const { return pageStart; }
    // The stand and the use button of place k (0 to 2) of the page.
    eng::Sprite* getLogo_bg(int k) const { return k >= 0 && k < 3 ? this->*kStands[k] : nullptr; }
    ZQTouchSprite* getBtn_use(int k) const { return k >= 0 && k < 3 ? this->*kUses[k] : nullptr; }

private:
    // The buttons' tags: the two arrows, then one use button a stand.
    enum ButtonTag : int { kLeftArrow = 1, kRightArrow = 2, kFirstUse = 3, kLastUse = 5 };
    using ZQFrameBase::init;
    void pageControls();

    std::vector<HeadShopStruct> figureList;
    std::string chosenFigure = "1";
    int pageStart = 0;
    int figureCount = 0;
    std::string curFigure = "1";
    static eng::Sprite* FigureLayer::* const kStands[3];
    static ZQTouchSprite* FigureLayer::* const kUses[3];
};
