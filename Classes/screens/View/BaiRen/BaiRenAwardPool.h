#pragma once
#include <string>
#include "2d/Sprite.h"
#include "Control/Data/BaiRenInfos.h"

namespace eng {
class Label;
}

// The jackpot above the areas: the pool amount in the digit atlas, a running light, and the draw
// animation when the jackpot opens. A touch asks for the jackpot information.
class BaiRenAwardPool : public eng::Sprite {
public:
    enum { kDrawLayerTag = 77 };

    static BaiRenAwardPool* create();
    bool init() override;

    void setAwardPoolClip(const std::string& amount);
    // The digit-atlas text of a pool amount given as decimal text, in the short gold form
    // ("123456789" gives "1:234<").
    static std::string atlasAmount(const std::string& amount);
    virtual std::string getCurAwardPoolClip() const { return m_cur; }
    virtual void setCurAwardPoolClip(std::string amount) { m_cur = std::move(amount); }
    virtual eng::Vec2 getClipPosition() const { return m_clipPosition; }
    virtual _openAwardConfig getOpenAwardConfig() const { return m_config; }
    virtual void setOpenAwardConfig(_openAwardConfig config) { m_config = std::move(config); }

    void showThelottery(eng::Node* parent, const std::string& digits);
    void closeThelottery(eng::Node* sender, eng::Node* layer);
    void showTipDialog(eng::Ref* sender);

    eng::Label* getAmountLabel() const { return m_amount; }

private:
    eng::Label* m_amount = nullptr;
    std::string m_cur;
    eng::Vec2 m_clipPosition;
    _openAwardConfig m_config;
};
