/*
 * Declares a window that keeps the nodes of its pages in separate lists, so that one page can be
 * cleared away before another is built. create hands the page choice to init, which loads the
 * question texts just for the questions form and then runs createView. From then on
 * onTouchSpritePree drives the about form, picking a reflash method by the pressed tab's tag.
 */
#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQBTools/ZQProperty.h"

namespace eng {
class Label;
class Sprite;
namespace ui {
class Widget;
}
}  // namespace eng

// The help window of the settings window: the questions page (eight questions with their answers)
// or the about page with its four tabs (about, disclaimer, privacy, currency), chosen at creation.
class AboutLayer : public ZQFrameBase {
public:
    // The values must stay consecutive, with kAboutTab lowest and kHuobiTab highest, because
    // onTouchSpritePree tests a tag against these two ends.
    enum Tab { kAboutTab = 500, kMianzeTab = 501, kYinsiTab = 502, kHuobiTab = 503 };

    static AboutLayer* create(bool aboutPage);
    ~AboutLayer() override;
    virtual bool init(bool aboutPage);
    using ZQFrameBase::init;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void close(eng::Ref* sender) override;

    ZQ_PROPERTY(eng::Sprite*, mBg)
    ZQ_PROPERTY(eng::Label*, mTitle)
    ZQ_PROPERTY(eng::Label*, mAboutTxt)
    ZQ_PROPERTY(eng::Label*, mMianzeTxt)
    ZQ_PROPERTY(eng::Label*, mYinsiTxt)
    ZQ_PROPERTY(eng::Label*, mHuobTxt)
    ZQ_PROPERTY(eng::Label*, mAboutLine)
    ZQ_PROPERTY(eng::Label*, mMianzeLine)
    ZQ_PROPERTY(eng::Label*, mYinsiLine)
    ZQ_PROPERTY(eng::Label*, mHuobLine)
    ZQ_PROPERTY_LIST(std::vector<eng::Node*>, mAboutNodes)
    ZQ_PROPERTY_LIST(std::vector<eng::Node*>, mMianzeNodes)
    ZQ_PROPERTY_LIST(std::vector<eng::Node*>, mYinsiNodes)
    ZQ_PROPERTY_LIST(std::vector<eng::Node*>, mHuobiNodes)
    ZQ_PROPERTY_LIST(std::vector<std::string>, mQuestion)
    ZQ_PROPERTY_LIST(std::vector<std::string>, mAnsower)

    void initItemDatas();
    void createView(bool aboutPage);
    eng::ui::Widget* createItem(const std::string& question, const std::string& answer);
    void clearAll();
    void reflashAbout();
    void reflashMianz();
    void reflashYins();
    void reflashHuobi();
    void onTouchSpritePree(eng::Ref* sender);

private:
    // Pass one of the page node lists above as nodes; otherwise the next clearAll would not find
    // the list view.
    void reflashLongText(const char* titleKey, const char* textKey, std::vector<eng::Node*>& nodes);
};
