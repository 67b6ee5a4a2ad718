/*
 * The public calls lead to buildToast, which measures the text first and sizes the holder and
 * frame around it. The makeText variants go through show, which adds the holder to the running
 * scene and gives it a sequence that ends by removing it; createToast stops after building. The
 * variants differ in where the frame comes from, in the height padding and in the start height,
 * and an int argument is ignored.
 */
#include "BaseCore/ZQToast.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Scale9Sprite.h"
#include "2d/Scene.h"
#include "BaseCore/VisibleRect.h"
#include "base/Console.h"
#include "base/Director.h"

namespace {

enum class FrameFrom { DefaultFrame, NamedFrame, File };

// Holder (transparent colour layer) > nine-slice frame > label, the holder's lower-left corner at
// (centred x, baseY). A missing frame picture leaves an empty frame so the text still shows.
eng::LayerColor* buildToast(const std::string& text, FrameFrom from, const std::string& frameName, float heightPadding,
                            float baseY) {
    eng::Size win = eng::Director::getInstance()->getWinSize();
    float maxWidth = win.width * 3 / 5;

    eng::Label* label = eng::Label::createWithSystemFont(text, "", VisibleRect::getSinglePointByDesign(36));
    if (!label) return nullptr;
    label->setTextColor(eng::Color4B::WHITE);
    // Wider text is wrapped at three fifths of the window, 600 of 1000, with the height left open.
    // This has to happen before the holder is sized, because size is read from the label.
    if (label->getContentSize().width > maxWidth) label->setDimensions(maxWidth, 0);

    eng::Size size(label->getContentSize().width + VisibleRect::getSinglePointByDesign(160),
                   label->getContentSize().height + VisibleRect::getSinglePointByDesign(heightPadding));
    eng::LayerColor* holder = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), size.width, size.height);
    if (!holder) return nullptr;
    holder->setTag(ZQToast::kToastTag);
    holder->setColor(eng::Color3B::BLACK);
    // x is the left edge of a centred holder: a window of 1000 and a holder of 400 give 500 - 200
    // = 300.
    holder->setPosition(win.width / 2 - size.width / 2, baseY);
    label->setPosition(size.width / 2, size.height / 2);

    eng::Scale9Sprite* frame = nullptr;
    switch (from) {
        case FrameFrom::DefaultFrame:
            frame = eng::Scale9Sprite::createWithSpriteFrameName("CommonToastBg.png");
            break;
        case FrameFrom::NamedFrame:
            frame = eng::Scale9Sprite::createWithSpriteFrameName(frameName);
            break;
        case FrameFrom::File:
            frame = eng::Scale9Sprite::create(frameName);
            break;
    }
    if (!frame) {
        eng::log("ZQToast: toast frame missing, the text is shown without it");
        frame = eng::Scale9Sprite::create();
    }
    // The label was centred with this same size, so it sits in the middle only because the frame,
    // even an empty one, is stretched to it.
    frame->setContentSize(size);
    frame->setPosition(size.width / 2, size.height / 2);
    frame->addChild(label);
    holder->addChild(frame);
    return holder;
}

void show(const std::string& text, float seconds, FrameFrom from, const std::string& frameName, float heightPadding,
          float heightFraction) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) {
        eng::log("ZQToast: no running scene for the toast \"%s\"", text.c_str());
        return;
    }
    eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::LayerColor* holder = buildToast(text, from, frameName, heightPadding, win.height * heightFraction);
    if (!holder) return;
    scene->addChild(holder, ZQToast::kToastZOrder);
    // The rise is a tenth of the start height: at half of a window 640 high, 320 gives 32 in 0.08
    // s. The given seconds count from the end of the rise.
    holder->runAction(eng::Sequence::create(eng::MoveBy::create(0.08f, eng::Vec2(0, holder->getPositionY() * 0.1f)),
                                            eng::DelayTime::create(seconds), eng::RemoveSelf::create()));
}

}  // namespace

void ZQToast::makeText(const std::string& text, float seconds) {
    show(text, seconds, FrameFrom::DefaultFrame, "", 50, 0.5f);
}

void ZQToast::makeTextWithHeight(const std::string& text, float seconds, float heightFraction) {
    show(text, seconds, FrameFrom::DefaultFrame, "", 50, heightFraction);
}

void ZQToast::makeTextWithSpriteFrameName(const std::string& text, const std::string& frameName, int, float seconds) {
    show(text, seconds, FrameFrom::NamedFrame, frameName, 20, 0.5f);
}

void ZQToast::makeText(const std::string& text, const std::string& imageFile, int, float seconds) {
    show(text, seconds, FrameFrom::File, imageFile, 20, 0.5f);
}

// No action is attached, so the caller has to add the toast somewhere and take it away.
eng::LayerColor* ZQToast::createToast(const std::string& text, float) {
    eng::Size win = eng::Director::getInstance()->getWinSize();
    return buildToast(text, FrameFrom::DefaultFrame, "", 50, win.height / 2);
}
