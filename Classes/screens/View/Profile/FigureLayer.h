#pragma once
#include <string>
#include <vector>
#include "View/Profile/ProfileDialog.h"
#include "Control/Data/HeadShopStruct.h"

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


    std::string getChosenFigure() const { return chosenFigure; }
    int getPageStart() const { return pageStart; }
    eng::Sprite* getLogo_bg(int k) const { return k >= 0 && k < 3 ? m_stands[k] : nullptr; }
    eng::Node* getBtn_left_arrow() const { return m_left; }
    eng::Node* getBtn_right_arrow() const { return m_right; }
    eng::Node* getBtn_use(int k) const { return k >= 0 && k < 3 ? m_use[k] : nullptr; }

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
    eng::Sprite* m_stands[3] = {nullptr, nullptr, nullptr};
    eng::Node* m_use[3] = {nullptr, nullptr, nullptr};
    eng::Node* m_left = nullptr;
    eng::Node* m_right = nullptr;
};
