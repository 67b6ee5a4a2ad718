/*
 * Shows the entries of a currency log as a scrolling list in a framed window, or a fixed text when
 * there are none. The frame base is set up first, because the window is built on its background;
 * then each line becomes a row widget and the rows go to the shared builder, which adds title,
 * list and note. The builders are free functions that get the frame as an argument, so they hold
 * no state of the dialog.
 */
#include "View/Shop/BankBeanLogDialog.h"
#include "Control/Data/ShopKinds.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"

namespace shoplist {

eng::ui::Widget* row(const std::string& line) {
    eng::ui::Layout* cell = eng::ui::Layout::create();
    cell->setContentSize(DS(1220, 90));
    const eng::Size s = cell->getContentSize();
    if (eng::Label* l = eng::Label::createWithTTF(line, kFont, D(48))) {
        l->setName("logLine");
        l->setTextColor(eng::Color4B(255, 225, 83, 255));
        l->setAnchorPoint(eng::Vec2(0, 0.5f));
        l->setPosition(eng::Vec2(D(40), s.height * 0.55f));
        cell->addChild(l, 1);
    }
    if (eng::Sprite* separator = eng::Sprite::createWithSpriteFrameName("charge_line.png")) {
        // Stretches the line to 95% of the cell: a picture 500 wide in a cell 1000 wide gets scale
        // 1.9. The floor of 1 avoids dividing by a zero width.
        separator->setScaleX(s.width * 0.95f / std::max(1.f, separator->getContentSize().width));
        separator->setPosition(eng::Vec2(s.width * 0.5f, s.height * 0.1f));
        cell->addChild(separator, 1);
    }
    return cell;
}

// Null comes back without a background, before anything is built, and also when the title label
// can't be created, though the rest is then still built.
eng::Label* build(ZQFrameBase* frame, const std::string& title, const std::vector<eng::ui::Widget*>& rows,
                  const std::string& emptyText, const std::string& note, float panelWidth, float listWidth) {
    eng::Sprite* bg = frame->getpBg();
    if (!bg) return nullptr;
    bg->setTexture("res/Images/Common/CommonDialogBg.png");
    // Set after the texture, since loading one by file name resets the sprite to the picture's own
    // size.
    bg->setContentSize(DS(1255, 715));
    if (ZQTouchSprite* close = frame->getpClose()) close->setPosition(DP(1245, 703));
    const eng::Size size = bg->getContentSize();
    eng::Label* t = eng::Label::createWithTTF(title, kFont, D(60));
    if (t) {
        t->setName("logTitle");
        t->setTextColor(eng::Color4B(92, 48, 0, 255));
        // The label is placed by its centre, so a title 60 high sits 51 below the top edge,
        // leaving 21 free above it.
        t->setPosition(eng::Vec2(size.width * 0.5f, size.height - 0.85f * t->getContentSize().height));
        bg->addChild(t, 4);
    }
    eng::Node* holder = eng::Node::create();
    holder->setContentSize(DS(1255, 715));
    holder->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    holder->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f));
    bg->addChild(holder, 3);
    eng::Node* noteArea = eng::Node::create();
    noteArea->setContentSize(DS(1234, 597));
    noteArea->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    noteArea->setPosition(DP(627, 320));
    holder->addChild(noteArea, 2);
    eng::Node* listArea = eng::Node::create();
    listArea->setContentSize(DS(panelWidth, 551));
    listArea->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    listArea->setPosition(DP(626, 364));
    holder->addChild(listArea, 2);
    eng::ui::ListView* list = eng::ui::ListView::create();
    list->setName("logList");
    list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    list->setScrollBarEnabled(false);
    list->setContentSize(DS(listWidth, 510));
    // The inset follows the spare width: 1234 and 1214 leave 20, so the list starts at 6; a gap of
    // 44 would start it at 22.
    list->setPosition(DP(panelWidth - listWidth > 40 ? 22 : 6, 10));
    listArea->addChild(list);
    for (eng::ui::Widget* r : rows)
        if (r) list->pushBackCustomItem(r);
    // The text hangs on the list's area, not on the list, because children of a hidden node aren't
    // drawn.
    if (rows.empty()) {
        list->setVisible(false);
        if (eng::Label* l = eng::Label::createWithTTF(emptyText, kFont, D(56))) {
            l->setName("logEmpty");
            l->setTextColor(eng::Color4B(255, 225, 83, 255));
            l->setPosition(eng::Vec2(listArea->getContentSize().width * 0.5f, listArea->getContentSize().height * 0.5f));
            listArea->addChild(l, 4);
        }
    }
    // The note area's lower edge is at 320 - 597/2 = 21.5 and the list area's at 364 - 551/2 =
    // 88.5, so the note, centred at 44.5, stays below the rows.
    if (eng::Label* l = eng::Label::createWithTTF(note, kFont, D(36))) {
        l->setTextColor(eng::Color4B(247, 59, 59, 255));
        l->setAnchorPoint(eng::Vec2(0, 0.5f));
        l->setPosition(DP(25, 23));
        noteArea->addChild(l, 4);
    }
    return t;
}

}  // namespace shoplist

BankBeanLogDialog* BankBeanLogDialog::create(int type, const std::vector<std::string>& lines) {
    return eng::createAutoreleased<BankBeanLogDialog>(type, lines);
}

bool BankBeanLogDialog::init(int type, const std::vector<std::string>& lines) {
    if (!ZQFrameBase::init()) return false;
    const char* section = "ChargeLayer";
    std::vector<eng::ui::Widget*> rows;
    for (const std::string& line : lines) rows.push_back(createAwardCell(line));
    // A type other than diamonds gets the gold title.
    shoplist::build(this, zqText(type == Currency::Diamonds ? "c_charge_diamond_list" : "c_charge_gold_list", section), rows,
                    "暂无记录哦！", zqText("c_charge_list_w2", section), 1234, 1214);
    return true;
}

void BankBeanLogDialog::onEnter() {
    // The plain node entry: opening this window leaves the event dispatcher as it is. No listener
    // is added here: the base's swallowing one, added at init, already takes every touch.
    eng::LayerColor::onEnter();
    // The dialog's sprites already hold their textures here, so the sweep spares them.
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void BankBeanLogDialog::onExit() {
    ZQFrameBase::onExit();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

bool BankBeanLogDialog::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    ZQFrameBase::onTouchBegan(touch, event);
    // Claims the touch whatever the base answers; otherwise its end would not be delivered to
    // onTouchEnded.
    return true;
}

void BankBeanLogDialog::onTouchEnded(eng::Touch* touch, eng::Event* event) { ZQFrameBase::onTouchEnded(touch, event); }

eng::ui::Widget* BankBeanLogDialog::createAwardCell(const std::string& line) { return shoplist::row(line); }
