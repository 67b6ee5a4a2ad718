#pragma once
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "ui/CheckBox.h"

namespace eng {
class Scale9Sprite;
}

// The lobby's settings window: the sound-effects and music switches, the installed version and
// the buttons of the help, customer-service and about windows, which open as its children.
class SetLayer : public ZQFrameBase {
public:
    static constexpr const char* kSheet = "res/Images/SetLayer/SetLayer.plist";
    static constexpr const char* kHallMusic = "res/Audio/mp3/hall_bg.mp3";
    enum Tag { kEffectsSwitch = 1, kMusicSwitch = 2, kUpdate = 100, kKefu = 101, kQuestions = 103, kAbout = 104 };

    static SetLayer* create(bool fromLobby);
    ~SetLayer() override;
    virtual bool init(bool fromLobby);
    using ZQFrameBase::init;
    ZQ_PROPERTY(bool, pIsFromLobby)

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void close(eng::Ref* sender) override;

    void createView(bool fromLobby);
    void onTouchSpritePree(eng::Ref* sender);
    void gameSoundSetCallBack(eng::Ref* sender, eng::ui::CheckBox::EventType type);
    void backgroundSetCallBack(eng::Ref* sender, eng::ui::CheckBox::EventType type);

    eng::Scale9Sprite* getContentPanel() const { return m_panel; }

private:
    eng::Scale9Sprite* m_panel = nullptr;
};
