/*
 * Fills a common dialog with a centred title and a touch-scrolled body, choosing the scroll range
 * from the measured height of the wrapped text.
 */
#include "BaseCore/HelpDialog.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/UiBuild.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQUiKit.h"
#include "ui/ScrollView.h"

void showHelpDialog(const std::string& title, const std::string& text) {
    using namespace UiBuild;
    CommDialog* dialog = CommDialog::createCommon();
    if (!dialog) return;
    dialog->ShowFrame();
    eng::Sprite* bg = dialog->getpBg();
    if (!bg) return;
    const eng::Size bs = bg->getContentSize();
    eng::Label* t = label(title, 60, eng::Color3B(92, 48, 0));
    t->setAlignment(eng::TextHAlignment::CENTER);
    t->setPosition(bs.width * 0.5f, bs.height * 0.93f);
    bg->addChild(t, 1001);

    eng::ui::ScrollView* scroll = eng::ui::ScrollView::create();
    // All sizes and positions derive from the background, so the content follows the dialog's
    // picture.
    const eng::Size view(bs.width * 0.98f, bs.height * 0.75f);
    scroll->setContentSize(view);
    scroll->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    scroll->setPosition(eng::Vec2(bs.width * 0.5f, bs.height * 0.45f));
    scroll->setBounceEnabled(true);
    scroll->setTouchEnabled(true);
    bg->addChild(scroll, 1001);

    const float wrap = view.width * 0.9f;
    // The replacement turns the two characters backslash and n into a real line break. Width is
    // fixed and height 0, so the label grows downwards with its text and can be measured below.
    eng::Label* body = eng::Label::createWithTTF(StringTool::replaceAll(text, "\\n", "\n"), kFont, D(36),
                                                 eng::Size(wrap, 0), eng::TextHAlignment::LEFT,
                                                 eng::TextVAlignment::TOP);
    // An empty label stands in when the font label cannot be made, so the calls below have an
    // object.
    if (!body) body = eng::Label::create();
    body->setTextColor(eng::Color4B(255, 225, 84, 255));
    body->setAnchorPoint(eng::Vec2(0, 1));
    const float height = body->getContentSize().height;
    // The label hangs from its top left corner. With a view 600 high, a text of 900 gets a
    // container of 900 and starts at y = 900, its very top; a text of 300 starts at 540 and needs
    // no larger container.
    if (height > view.height) {
        body->setPosition(eng::Vec2(D(60), height));
        scroll->setInnerContainerSize(eng::Size(view.width, height));
    } else {
        body->setPosition(eng::Vec2(D(60), view.height * 0.9f));
    }
    scroll->addChild(body);
}
