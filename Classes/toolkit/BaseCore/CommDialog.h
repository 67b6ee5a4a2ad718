#pragma once
#include <string>
#include "2d/LayerColor.h"
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "BaseCore/ZQTouchSprite.h"
#include "base/Ref.h"

namespace eng {
class Sprite;
}

// The general-purpose modal dialog: a dim layer, a fixed-size background, an optional close
// button, an optional message and one or two labelled buttons. The creators do not show it: the
// caller calls ShowFrame (running scene, draw order 2000) or adds it where it wants. A button with
// its own callback leaves the dialog open; a button without one closes it. The dialog takes every
// touch while shown and has no closing by a tap outside.
//
// Callbacks run only while their target is alive and, when the target is a node, still in the
// running scene: the dialog holds its targets while it is shown (unless it is inside the target,
// which then outlives it anyway), and a target window that has left the scene is not called.
class CommDialog : public eng::LayerColor {
public:
    static CommDialog* creatOneBtnOneMessage(const std::string& buttonText, const std::string& message);
    static CommDialog* creatOneBtnOneMessageWithCallBack(const std::string& buttonText, const std::string& message,
                                                         eng::Ref* target, ZQPressSelector callback);
    static CommDialog* createOneBtn(const std::string& buttonText, eng::Ref* target, ZQPressSelector callback,
                                    bool unused);
    static CommDialog* createCommon();
    static CommDialog* createTwoBtn(const std::string& leftText, const std::string& rightText, eng::Ref* target,
                                    ZQPressSelector leftCallback, ZQPressSelector rightCallback);
    static CommDialog* creatTwoBtnOneMessage(const std::string& leftText, const std::string& rightText,
                                             const std::string& message, eng::Ref* target, ZQPressSelector leftCallback,
                                             ZQPressSelector rightCallback);

    CommDialog();
    ~CommDialog() override;

    // The colour layer alone (no frame); the presets use their own init operations.
    bool init() override;
    virtual bool initOneBtnOneMessage(const std::string& buttonText, const std::string& message);
    virtual bool initOneBtnOneMessageWithCallBack(const std::string& buttonText, const std::string& message,
                                                  eng::Ref* target, ZQPressSelector callback);
    virtual bool initOneBtn(const std::string& buttonText, eng::Ref* target, ZQPressSelector callback, bool unused);
    virtual bool initCommon();
    virtual bool initTwoBtn(const std::string& leftText, const std::string& rightText, eng::Ref* target,
                            ZQPressSelector leftCallback, ZQPressSelector rightCallback);
    virtual bool initTwoBtnOneMessage(const std::string& leftText, const std::string& rightText,
                                      const std::string& message, eng::Ref* target, ZQPressSelector leftCallback,
                                      ZQPressSelector rightCallback);
    virtual void initViewOneBtnOneMessage(const std::string& buttonText, const std::string& message);
    virtual void initViewOneBtnOneMessageWithCallBack(const std::string& buttonText, const std::string& message,
                                                      eng::Ref* target, ZQPressSelector callback);
    virtual void initViewOneBtn(const std::string& buttonText, eng::Ref* target, ZQPressSelector callback, bool unused);
    virtual void initViewTwoBtn(const std::string& leftText, const std::string& rightText, eng::Ref* target,
                                ZQPressSelector leftCallback, ZQPressSelector rightCallback);
    virtual void initViewTwoBtnOneMessage(const std::string& leftText, const std::string& rightText,
                                          const std::string& message, eng::Ref* target, ZQPressSelector leftCallback,
                                          ZQPressSelector rightCallback);
    virtual void setBackKeyEnabled(bool) {}
    ZQ_PROPERTY_P(eng::Sprite*, Bg)
    ZQ_PROPERTY(ZQTouchSprite*, mClose)
    ZQ_PROPERTY(ZQTouchSprite*, mMidBtn)

public:
    void setCloseCallBackFunc(eng::Ref* target, ZQPressSelector callback);
    // Runs the close callback (when set and its target is still there), then removes the dialog.
    void close(eng::Ref* sender);
    void ShowFrame();
    void cancle(eng::Ref*) {}
    void sure(eng::Ref*) {}

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    // The texts the dialog was made with (the first button's text; "" without buttons).
    const std::string& getButtonText() const { return m_buttonText; }
    const std::string& getMessage() const { return m_message; }

    static constexpr int kShowZOrder = 2000;
    static constexpr const char* kBackgroundFile = "res/Images/Common/CommonDialogBg.png";

private:
    enum class Slot { Single, Left, Right };
    bool initLayer();
    void buildFrame(bool withClose);
    void addMessage(const std::string& message);
    ZQTouchSprite* addButton(Slot slot, const std::string& text);
    void onSinglePressed(eng::Ref* sender);
    void onLeftPressed(eng::Ref* sender);
    void onRightPressed(eng::Ref* sender);
    void runButton(ZQPressSelector callback, eng::Ref* sender);
    void openAnimation();
    bool targetUsable(eng::Ref* target) const;
    void holdTargets();

    eng::Ref* m_closeTarget = nullptr;  // held while the dialog is shown (see holdTargets)
    ZQPressSelector m_closeCallback = nullptr;
    eng::Ref* m_buttonTarget = nullptr;
    ZQPressSelector m_singleCallback = nullptr;
    ZQPressSelector m_leftCallback = nullptr;
    ZQPressSelector m_rightCallback = nullptr;
    eng::RefPtr<eng::Ref> m_closeTargetHold;
    eng::RefPtr<eng::Ref> m_buttonTargetHold;
    std::string m_buttonText;
    std::string m_message;
};
