/*
 * Lays out the body of the card-spending dialog on a background the caller supplies, and keeps no
 * state of its own. Title, picture, description and owned count go on the background, while the
 * step buttons and the count field go on a bar across it. Presses and edits are reported to the
 * caller's target and delegate, so changing the number is left to them.
 */
#include "View/Reward/CardCountDialog.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQUiKit.h"
#include "BaseCore/UiBuild.h"
#include "ui/EditBox.h"

namespace CardCountDialog {

eng::ui::EditBox* build(eng::Sprite* bg, const Card& card, eng::Ref* target, ZQPressSelector press, const Steps& steps,
                        eng::ui::EditBoxDelegate* delegate) {
    using namespace UiBuild;
    const eng::Size bs = bg->getContentSize();
    const eng::Color3B yellow(255, 236, 73);
    eng::Label* title = label(card.name, 60, eng::Color3B(92, 48, 0));
    title->setPosition(0.5f * bs.width, 0.93f * bs.height);
    bg->addChild(title);
    eng::Sprite* icon = picture(card.picture);
    icon->setPosition(DP(616, 515));
    bg->addChild(icon);
    eng::Label* desc = label(card.name + "：" + card.description, 30, yellow);
    desc->setPosition(0.5f * bs.width, 0.59f * bs.height);
    bg->addChild(desc);
    eng::Label* owned = label("拥有：" + std::to_string(card.count), 30, yellow);
    owned->setAnchorPoint(eng::Vec2(0, 0.5f));
    owned->setPosition(DP(558, 379));
    bg->addChild(owned);
    eng::Sprite* bar = frame("backpack_content_bg2.png");
    bar->setPosition(DP(629, 257));
    bg->addChild(bar);
    eng::Label* spend = label("消耗", 36, yellow);
    spend->setAnchorPoint(eng::Vec2(0, 0.5f));
    spend->setPosition(DP(145, 74));
    bar->addChild(spend);
    // One row per step button: its picture, its x on the bar and the tag the caller gave it. The
    // gap between 388 and 764 leaves room for the count field centred at 576.
    const struct {
        const char* frame;
        float x;
        int tag;
    } buttons[] = {{"backpack_btn_min.png", 277, steps.min}, {"backpack_btn_sub.png", 388, steps.sub},
                   {"backpack_btn_add.png", 764, steps.add}, {"backpack_btn_max.png", 875, steps.max}};
    // All four buttons share one selector, so the handler tells them apart by tag. A button whose
    // picture is missing is skipped and the others keep their places.
    for (const auto& b : buttons)
        if (ZQTouchSprite* t = ZQTouchSprite::createWithSpriteFrameName(b.frame, target, press)) {
            t->setPosition(DP(b.x, 74));
            bar->addChild(t, steps.z, b.tag);
        }
    eng::Label* tail = label("张完成此任务", 36, yellow);
    tail->setPosition(DP(1037, 74));
    bar->addChild(tail);
    eng::Sprite* field = frame("backpack_content_bg.png");
    field->setPosition(DP(576, 76));
    bar->addChild(field);
    const eng::Size fs = field->getContentSize();
    eng::ui::EditBox* box = eng::ui::EditBox::create(DS(0.9f * fs.width, fs.height), eng::Scale9Sprite::create());
    // By now the rest of the body is already on the background, so a null result means a dialog
    // without an input box, not an empty one.
    if (!box) return nullptr;
    box->setAnchorPoint(eng::Vec2(0, 0.5f));
    // Anchored at its left edge a quarter into the field, so the box starts at the same place
    // whatever its width.
    box->setPosition(eng::Vec2(0.25f * fs.width, 0.5f * fs.height));
    box->setFont(kFont, int(D(50)));
    box->setFontColor(yellow);
    box->setPlaceholderFont(kFont, int(D(50)));
    box->setPlaceholderFontColor(yellow);
    box->setDelegate(delegate);
    // This limits the length and not the value: 9999 fits whatever card.count is.
    box->setMaxLength(4);
    box->setInputMode(eng::ui::EditBox::InputMode::PHONE_NUMBER);
    box->setReturnType(eng::ui::EditBox::KeyboardReturnType::DONE);
    // The field holds the box from here on; the returned pointer is borrowed and must not be used
    // after the dialog is gone.
    field->addChild(box);
    return box;
}

}  // namespace CardCountDialog
