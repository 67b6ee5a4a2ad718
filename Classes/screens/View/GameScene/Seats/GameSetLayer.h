#pragma once
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "BaseCore/ZQFrameBase.h"
#include "ui/CheckBox.h"

// The settings dialog of the table's drop-down menu: four switches (sound effects, background
// music, voice, vibration), each written at once to the stored settings; the music starts or
// stops at once. Closed only by its close button.
class GameSetLayer : public ZQFrameBase {
public:
    static constexpr const char* kSheet = "res/Images/SetLayer/SetLayer.plist";
    enum SwitchTag : int { kEffectsTag = 1, kMusicTag = 2, kVoiceTag = 3, kVibrationTag = 4 };

    static GameSetLayer* create(bool fromLobby);
    GameSetLayer() = default;
    ~GameSetLayer() override = default;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void close(eng::Ref* sender) override;
    virtual bool init(bool fromLobby);
    using ZQFrameBase::init;
    ZQ_PROPERTY(bool, pIsFromLobby)

public:
    void createView(bool fromLobby);
    void gameSoundSetCallBack(eng::Ref* sender, eng::ui::CheckBox::EventType type);
    void backgroundSetCallBack(eng::Ref* sender, eng::ui::CheckBox::EventType type);
    void noSoundSetCallBack(eng::Ref* sender, eng::ui::CheckBox::EventType type);
    void shockSetCallBack(eng::Ref* sender, eng::ui::CheckBox::EventType type);
    void animateSetCallBack(eng::Ref* sender, eng::ui::CheckBox::EventType type);
    void scrollSetCallBack(eng::Ref* sender, eng::ui::CheckBox::EventType type);
    void continuSetCallBack(eng::Ref* sender, eng::ui::CheckBox::EventType type);
    void onTouchSpritePree(eng::Ref* sender);
    eng::ui::CheckBox* getSwitch(int tag) const;

private:
    eng::Node* content = nullptr;
};
