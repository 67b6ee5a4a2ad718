// The gift-pack details window of the table.
#include <string>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/TableFrame.h"
#include "View/GameScene/TableWindowParts.h"
#include "base/Console.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

namespace {
using namespace tablewindow;
using tableframe::readText;
}  // namespace

namespace {

// A list of picture cells of the award and pack windows, narrowed to its entries.
float packListWidth(int entries) {
    static const float kWidths[] = {260, 588, 832};
    return entries >= 1 && entries <= 3 ? kWidths[entries - 1] : 953;
}

}  // namespace

void GameBasicScene::parsePackInfoMsg() {
    SocketClient& s = recvFrame();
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

    const int n = s.ReadShort();
    // Each entry takes at least 22 bytes (four ints, two shorts, three empty texts); a count
    // beyond the frame is refused.
    if (n > 0 && s.CheckCount(n, 22)) {
        list->setContentSize(VisibleRect::getSizeByDesign(packListWidth(n), 306));
        for (int i = 0; i < n; ++i) {
            s.ReadInt();
            const int count = s.ReadInt();
            const std::string name = readText(s);
            s.ReadInt();
            readText(s);
            const std::string picture = readText(s);
            s.ReadShort();
            s.ReadShort();
            if (s.IsFrameOverrun()) {
                eng::log("GameBasicScene: pack details end early at entry %d", i);
                break;
            }
            eng::ui::Layout* cell = eng::ui::Layout::create();
            const eng::Size cellSize = VisibleRect::getSizeByDesign(284, 296);
            cell->setContentSize(cellSize);
            const std::string path = FactoryTools::getItemPicturePath(picture);
            if (eng::Sprite* icon = eng::Sprite::create(path)) {
                icon->setName(path);
                icon->setScale(0.82f);
                icon->setPosition(eng::Vec2(cellSize.width * 0.5f, cellSize.height * 0.55f));
                cell->addChild(icon);
            }
            if (eng::Label* l = boxLabel(name + " x" + std::to_string(count), 46, eng::Color4B(255, 225, 84, 255))) {
                l->setName("caption");
                l->setPosition(DP(133, 24));
                cell->addChild(l);
            }
            list->pushBackCustomItem(cell);
        }
    } else if (n > 0) {
        eng::log("GameBasicScene: pack details count %d beyond the frame", n);
    }
    dialog->ShowFrame();
}
