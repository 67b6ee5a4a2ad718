// The gift-pack details window of the table.
#include "BaseCore/UiBuild.h"
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Net/FrameRead.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/TableWindowParts.h"
#include "base/Console.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

namespace {
using namespace tablewindow;
}  // namespace

// Reads the contents of a gift pack and shows them in a one-button dialog as a row of item cells.
// The message is read into a plain list before a window is made, so a frame that ends too early
// opens nothing. The dialog's background, or the dialog itself when it has none, carries the title
// and the list, and each entry becomes one cell with picture, name and count. ShowFrame comes
// last, when the dialog is already filled.
void GameBasicScene::parsePackInfoMsg() {
    struct Entry {
        int count;
        std::string name, picture;
    };
    const char* const reader = "GameBasicScene::parsePackInfoMsg";
    // Each entry takes at least 22 bytes (four ints, two shorts, three empty texts).
    const int n = FrameRead::i16();
    // The count comes from the wire and is tested before the loop trusts it: 10 entries need at
    // least 220 more bytes.
    if (!FrameRead::countFits(n, 22, reader, "the pack list")) return;
    std::vector<Entry> entries;
    for (int i = 0; i < n; ++i) {
        // Fields the window does not show are still read at their place, because the next read
        // begins where this one ends.
        FrameRead::i32();
        Entry e;
        e.count = FrameRead::i32();
        e.name = FrameRead::text();
        FrameRead::i32();
        FrameRead::text();
        e.picture = FrameRead::text();
        FrameRead::i16();
        FrameRead::i16();
        entries.push_back(std::move(e));
    }
    if (!FrameRead::whole(reader, "pack details")) return;

    CommDialog* dialog = CommDialog::createOneBtn(ZQXMLManager::getInstance()->getZQStringFromXML("sure", "ButtonTxt"),
                                                  nullptr, nullptr, false);
    if (!dialog) return;
    dialog->setName("packInfoDialog");
    eng::Node* bg = dialog->getpBg() ? static_cast<eng::Node*>(dialog->getpBg()) : dialog;
    const eng::Size size = bg->getContentSize();
    if (eng::Label* title = boxLabel("礼包详情", 72, eng::Color4B(92, 48, 0, 255))) {
        title->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        title->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.93f));
        bg->addChild(title, 100);
    }
    eng::ui::ListView* list = awardList(5, 953, 306);
    list->setName("packList");
    list->setPosition(eng::Vec2(size.width * 0.5f, D(400)));
    bg->addChild(list, 100);
    // The width follows the number of entries; an empty list keeps the 953 by 306 it was created
    // with.
    if (!entries.empty()) list->setContentSize(VisibleRect::getSizeByDesign(UiBuild::widthByCount(entries.size(), 832, 953, 953), 306));
    for (const Entry& e : entries) {
        eng::ui::Layout* cell = eng::ui::Layout::create();
        const eng::Size cellSize = VisibleRect::getSizeByDesign(284, 296);
        cell->setContentSize(cellSize);
        const std::string path = FactoryTools::getItemPicturePath(e.picture);
        // Null when the picture cannot be loaded. The cell then keeps its caption alone, so the
        // item still appears in the row.
        if (eng::Sprite* icon = eng::Sprite::create(path)) {
            icon->setName(path);
            icon->setScale(0.82f);
            icon->setPosition(eng::Vec2(cellSize.width * 0.5f, cellSize.height * 0.55f));
            cell->addChild(icon);
        }
        if (eng::Label* l = boxLabel(e.name + " x" + std::to_string(e.count), 46, eng::Color4B(255, 225, 84, 255))) {
            l->setName("caption");
            l->setPosition(DP(133, 24));
            cell->addChild(l);
        }
        list->pushBackCustomItem(cell);
    }
    dialog->ShowFrame();
}
