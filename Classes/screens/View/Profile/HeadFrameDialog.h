#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "View/Profile/ProfileDialog.h"
#include "Control/Data/HeadShopStruct.h"
#include "ui/Widget.h"

namespace eng {
class Label;
namespace ui {
class ImageView;
class ListView;
}  // namespace ui
}  // namespace eng

// The head-frame chooser over the head shop: frames four to a row, the one in use marked, the
// locked ones with the grade that unlocks them, a preview around the own head and a save button.
// It keeps its own copy of the list.
class HeadFrameDialog : public ProfileDialog {
public:
    static HeadFrameDialog* create(std::vector<HeadShopStruct> list, int frameInUse);
    virtual bool init(std::vector<HeadShopStruct> list, int frameInUse);
    virtual eng::ui::Widget* createFrameCell(int unused);
    virtual void reflreshListView();
    virtual void isItemClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    virtual void selectItemDone(eng::ui::ImageView* view);
    virtual void setHeadIcon(const std::string& path);
    virtual void onTouchSpritePree(eng::Ref* sender);
    void close(eng::Ref* sender) override;


    ZQ_PROPERTY(eng::Sprite*, m_pHeadIcon)
    ZQ_PROPERTY(eng::Label*, Frame_tip)
    ZQ_PROPERTY(eng::Sprite*, Head_frame)
    ZQ_PROPERTY(eng::ui::ListView*, FrameListView)

    const HeadShopStruct& getSelectedFrame() const { return selectedFrame; }
    int getCurFrameID() const { return curFrameID; }
    void setCurFrameID(int id) { curFrameID = id; }

private:
    static constexpr int kSaveButton = 1;
    using ZQFrameBase::init;
    HeadShopStruct selectedFrame;
    std::vector<HeadShopStruct> frameList;
    int curFrameID = 2701;
    int nextFrameIndex = 0;
};
