#pragma once
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "BaseCore/ZQFrameBase.h"
#include "View/Room/PlayBoxStruct.h"

// The room chests: gold, silver and copper with the number of each the player holds. Touching a
// chest opens one of that kind; the contents are shown in an award dialog after a short open
// animation. On the running scene under tag 1010.
class RoomChestLayer : public ZQFrameBase {
public:
    static RoomChestLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}

    virtual void onDataReciver();
    virtual void onOpenChestReciver();
    ZQ_PROPERTY_P(ZQTouchSprite*, GoldBox)
    ZQ_PROPERTY_P(ZQTouchSprite*, SliverBox)
    ZQ_PROPERTY_P(ZQTouchSprite*, CopperBox)

public:
    void createView();
    void isItemClick(eng::Ref* button);
    void openChestBox(eng::Node* node);
    void endAction(eng::Node* node);
    void reflashListView();
    void TouchSpriteBtnEvent(eng::Ref* sender);

    const std::vector<PlayBoxStruct>& getChestList() const { return m_chests; }
    int getCurrentChest() const { return m_currentChest; }

    static constexpr int kAwardDialogTag = 100;
    static constexpr int kCountLabelBase = 100;

private:
    ZQTouchSprite* chestButton(int tag) const;
    std::vector<PlayBoxStruct> m_chests;
    int m_currentChest = 0;
};
