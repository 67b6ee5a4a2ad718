#pragma once
#include <string>
#include "2d/LayerColor.h"
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

namespace eng {
class EventListenerTouchOneByOne;
class Scale9Sprite;
}  // namespace eng

// The relief-grant pop-up over any scene: a frame with a title, a description of two numbers, the
// granted items and an OK button; a touch that starts and ends outside the frame closes it too.
class BrokeHelpLayer : public eng::LayerColor {
public:
    static BrokeHelpLayer* create(int first, int second, const std::string& rewards);
    virtual bool init(int first, int second, const std::string& rewards);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    ZQ_PROPERTY(eng::Scale9Sprite*, Bg)
    ZQ_PROPERTY(eng::Scale9Sprite*, ContentBg)
    ZQ_PROPERTY(eng::Scale9Sprite*, LayerBg)

    void onTouchSpriteDepress(eng::Ref* sender);

    int first = 0, second = 0;
    std::string rewards;

private:
    void createView();
    void setDes(int a, int b);
    void setReward(const std::string& text);

    eng::RefPtr<eng::EventListenerTouchOneByOne> m_listener;
};
