/*
 * Lays out a slice of the player list as plates in one row, starting at a given index. Refilling
 * throws the old plates away and creates new ones, while the row keeps its fixed size, so a short
 * last row is as wide as a full one.
 */
#include "View/BaiRen/ItemOtherList.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenInfos.h"
#include "View/BaiRen/ItemOther.h"
#include "base/Console.h"
#include "base/Director.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace {
float gap() { return D(20); }
}  // namespace

ItemOtherList* ItemOtherList::create(const std::vector<eng::RefPtr<BaiRenInfos>>& players, size_t first) {
    return eng::createAutoreleasedWith<ItemOtherList>([&](ItemOtherList* row) { return row->init(players, first); });
}

bool ItemOtherList::init(const std::vector<eng::RefPtr<BaiRenInfos>>& players, size_t first) {
    if (!eng::Node::init()) return false;
    // Set before filling, because initWithInfos reads the height to centre the plates.
    setContentSize(rowSize());
    initWithInfos(players, first);
    return true;
}

void ItemOtherList::initWithInfos(const std::vector<eng::RefPtr<BaiRenInfos>>& players, size_t first) {
    // The vector holds plain pointers to children, so it is emptied right after they are removed.
    for (ItemOther* item : m_items) item->removeFromParentAndCleanup(true);
    m_items.clear();
    const float height = getContentSize().height;
    // With 10 players and first = 8 the row gets places 8 and 9; a first past the end leaves it
    // empty.
    for (size_t i = first; i < players.size() && i < first + kPerRow; ++i) {
        ItemOther* item = ItemOther::create(players[i].get());
        if (!item) {
            eng::log("ItemOtherList: no record at place %d", int(i));
            continue;
        }
        const float w = item->getContentSize().width;
        // The place counts from first, not from the plates made, so a skipped record leaves its
        // gap open.
        item->setPosition(eng::Vec2(w / 2 + float(i - first) * (w + gap()), height / 2));
        addChild(item);
        m_items.push_back(item);
    }
}

eng::Size ItemOtherList::rowSize() {
    // The plate's own size; that of a plate without its picture when it is missing.
    eng::Size item = DS(330, 110);
    if (eng::Texture2D* t = eng::Director::getInstance()->getTextureCache()->addImage(
            "res/Images/WanRenScene/dialog/bairen_no_seat_list_user_bg.png"))
        item = t->getContentSize();
    // Four plates have three gaps between them.
    return eng::Size(kPerRow * item.width + (kPerRow - 1) * gap(), item.height);
}
