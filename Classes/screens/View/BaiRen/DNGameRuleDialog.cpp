/*
 * Shows two rule pictures stacked in a vertical scroll view, on a framed dialog over a dimmed
 * screen. init picks the pair of pictures by kind and builds everything from the frame inwards:
 * frame, title, content area, close button, then the scroll view. The close button leads to
 * onCloseBtnClick, which takes the dialog off its parent.
 */
#include "View/BaiRen/DNGameRuleDialog.h"
#include "2d/Menu.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQMenuItemNode.h"
#include "BaseCore/ZQUiKit.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"

namespace {
struct Pages {
    const char* first;
    const char* second;
};
// Indexed by the kind passed to create; a new entry also needs the range check in init widened.
const Pages kPages[3] = {
    {"res/Images/WanRenScene/setting_rule_introduce_1.png", "res/Images/WanRenScene/setting_rule_introduce_2.png"},
    {"res/Images/Common/ruleGuide1.png", "res/Images/Common/ruleGuide2.png"},
    {"res/Images/Common/rascalRule1.png", "res/Images/Common/rascalRule2.png"},
};
}  // namespace

DNGameRuleDialog* DNGameRuleDialog::create(int kind) { return eng::createAutoreleased<DNGameRuleDialog>(kind); }

bool DNGameRuleDialog::init(int kind) {
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 160))) return false;
    // Keeps the kind as it was given, even when the pages fall back: kind 7 is stored as 7 and
    // shows the pages of kind 0.
    m_kind = kind;
    // A page set no opener asks for shows the hundred-player pages.
    const Pages& pages = kind >= 0 && kind <= 2 ? kPages[kind] : kPages[0];
    eng::Sprite* frame = eng::Sprite::create("res/Images/Common/CommonNeBg.png");
    frame->setPosition(VisibleRect::center());
    addChild(frame, 0, 1);
    const eng::Size f = frame->getContentSize();
    eng::Scale9Sprite* inner = eng::Scale9Sprite::create();
    inner->setContentSize(DS(1735, 904));
    inner->setPosition(eng::Vec2(f.width / 2, f.height / 2));
    frame->addChild(inner, -1);
    if (eng::Sprite* title = eng::Sprite::create("res/Images/Common/CommonNewTitle.png")) {
        title->setPosition(eng::Vec2(f.width / 2, D(838)));
        frame->addChild(title, 2);
        if (eng::Sprite* text = eng::Sprite::create("res/Images/WanRenScene/WanrenRuleTitle.png")) {
            text->setPosition(eng::Vec2(title->getContentSize().width / 2, 0.45f * title->getContentSize().height));
            title->addChild(text);
        }
    }
    eng::Scale9Sprite* content = eng::Scale9Sprite::create();
    content->setContentSize(DS(1646, 740));
    content->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    content->setPosition(eng::Vec2(f.width / 2, D(400)));
    frame->addChild(content, 2, 2);
    ZQMenuItemNode* close = ZQMenuItemNode::create("res/Images/WanRenScene/Common2Close.png",
                                                   [this](eng::Ref* s) { onCloseBtnClick(s); });
    close->setPosition(DP(1815, 808));
    eng::Menu* menu = eng::Menu::create(close);
    // With the menu at the frame's origin, the close button's position counts in the frame's
    // coordinates.
    menu->setPosition(eng::Vec2::ZERO);
    frame->addChild(menu, 3);
    eng::ui::ImageView* one = eng::ui::ImageView::create(pages.first);
    eng::ui::ImageView* two = eng::ui::ImageView::create(pages.second);
    const eng::Size c = content->getContentSize();
    const float h1 = one->getContentSize().height, h2 = two->getContentSize().height;
    // Positions count upwards from the bottom, so the second page goes lowest and the first rests
    // on it. With heights of 900 and 700 the centres are 1150 and 350, and the inner height is
    // 1600.
    two->setPosition(eng::Vec2(c.width / 2, h2 / 2));
    one->setPosition(eng::Vec2(c.width / 2, h2 + h1 / 2));
    eng::ui::ScrollView* scroll = eng::ui::ScrollView::create();
    scroll->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    scroll->setTouchEnabled(true);
    scroll->setBounceEnabled(true);
    scroll->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Slightly smaller than the content area of 1646 by 740, which leaves a border of 10 at the
    // sides and 15 above and below.
    scroll->setContentSize(DS(1626, 710));
    // The inner height has to be the sum of both pages, matching the positions above; a smaller
    // one would put part of the first page out of reach.
    scroll->setInnerContainerSize(eng::Size(D(1626), h1 + h2));
    scroll->setPosition(eng::Vec2(c.width / 2, c.height / 2));
    scroll->addChild(one);
    scroll->addChild(two);
    eng::Layer* holder = eng::Layer::create();
    holder->addChild(scroll);
    content->addChild(holder, 1);
    setTouchEnabled(true);
    return true;
}

void DNGameRuleDialog::onCloseBtnClick(eng::Ref*) {
    // Removal can drop the last reference to the dialog while the button's callback is still
    // running in it; this reference holds it until the method ends.
    eng::RefPtr<DNGameRuleDialog> keep(this);
    removeFromParentAndCleanup(true);
}
