#pragma once
#include <string>
#include "BaseCore/ZQFrameBase.h"
#include "base/Ref.h"

namespace eng {
class Sprite;
}

// The generic share card: the player's block and the download QR code over the description
// background, or over a given picture in a frame. The caller adds its own texts and adds the card
// to the running scene. A node handed in is hidden while the card is open and shown again when it
// goes. Its own share button is made hidden and never shown.
class ShareLayer : public ZQFrameBase {
public:
    static constexpr const char* kSheet = "res/Images/share.plist";
    // The picture's box on the card.
    static constexpr float kPictureWidth = 964, kPictureHeight = 544;

    static ShareLayer* create(eng::Node* hidden);
    // With a picture file (the share image): the framed picture, or the description background
    // when the file is missing or has no width. No screen calls it today: the windows that would
    // share a picture have no share button, so it waits for the first that has one.
    static ShareLayer* create(const std::string& picture, eng::Node* hidden);
    ~ShareLayer() override;
    virtual bool init(eng::Node* hidden);
    virtual bool init(const std::string& picture, eng::Node* hidden);
    using ZQFrameBase::init;

    void onEnter() override;
    void onExit() override;

    void createView();
    void showPlayerInfo();
    void addDesBg();
    void addShareImg(const std::string& picture);
    void onBtnShare(eng::Ref* sender);
    void shareDt(float) {}

    eng::Sprite* getCard() const { return m_card; }

private:
    bool begin(eng::Node* hidden);

    // Held while the card is open, so showing it again never reaches a freed node.
    eng::RefPtr<eng::Node> m_hidden;
    eng::Sprite* m_card = nullptr;
};
