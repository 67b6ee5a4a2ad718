#pragma once
#include <string>
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQBTools/ZQProperty.h"

namespace eng {
class Sprite;
}

// What a share card shows under the player's block.
namespace ShareCardKind {
enum : int {
    Places = 1,  // the player's board places
    Honour = 2,  // a new honour
};
}  // namespace ShareCardKind

// The board and honour share card: the player's block and the download QR code over either the
// player's board places or a new honour. It closes only by its close button; its
// share button is made hidden and never shown.
class RankShareLayer : public ZQFrameBase {
public:
    static RankShareLayer* create(int boardType, int kind, const std::string& honourText, const std::string& caption);
    ~RankShareLayer() override;
    virtual bool init(int boardType, int kind, const std::string& honourText, const std::string& caption);
    using ZQFrameBase::init;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void close(eng::Ref* sender) override;

    ZQ_PROPERTY(eng::Sprite*, mBg)
    ZQ_PROPERTY(eng::Sprite*, Title_img)
    ZQ_PROPERTY(eng::Sprite*, Bottom_bg)

    void onTouchSpritePree(eng::Ref* sender);
    void shareDt(float) {}

private:
    static constexpr int kShareButton = 1;
    void buildPlaces(eng::Sprite* card, eng::Node* textArea);
    void buildHonour(eng::Sprite* card, eng::Sprite* bottomBar);

    int m_boardType = 0;
    int m_kind = 0;
    std::string m_honourText;
    std::string m_caption;
};
