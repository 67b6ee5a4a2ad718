/*
 * Fills one row from a record, and can be called again on the same row to show another. The first
 * call builds the labels and the coin; later calls change just the texts, the colours and the
 * banker's mark.
 */
#include "View/BaiRen/ItemBanker.h"
#include "2d/Label.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenInfos.h"

namespace {
const eng::Color4B kBanker(245, 0, 0, 255), kNormal(92, 33, 0, 255);
}

ItemBanker* ItemBanker::create(BaiRenInfos* record) {
    return eng::createAutoreleasedWith<ItemBanker>([&](ItemBanker* row) { return row->initWithInfos(record); });
}

bool ItemBanker::initWithInfos(BaiRenInfos* record) {
    if (!record) return false;
    // The name label doubles as the sign that the row is built, so a refresh adds no second set of
    // children.
    if (!m_name) {
        if (!eng::Sprite::init()) return false;
        setContentSize(eng::Size(617, 58));
        m_name = eng::Label::createWithTTF("", kFont, D(32));
        m_name->setAnchorPoint(eng::Vec2(0, 0.5f));
        m_name->setPosition(eng::Vec2(75, 29));
        addChild(m_name, 1);
        if (eng::Sprite* coin = eng::Sprite::create("res/Images/WanRenScene/clip_icon.png")) {
            coin->setAnchorPoint(eng::Vec2(1, 0.5f));
            coin->setPosition(eng::Vec2(602, 29));
            addChild(coin, 1);
        }
        m_gold = eng::Label::createWithTTF("", kFont, D(30));
        // Anchored on the right, so a longer amount grows to the left, away from the coin.
        m_gold->setAnchorPoint(eng::Vec2(1, 0.5f));
        m_gold->setPosition(eng::Vec2(540, 29));
        addChild(m_gold, 1);
    }
    m_name->setString(record->getUserName());
    m_gold->setString(record->getUserClip());
    const bool banker = record->getIsBank();
    m_name->setTextColor(banker ? kBanker : kNormal);
    m_gold->setTextColor(banker ? kBanker : kNormal);
    // The mark is touched only when the state changes: a banker shown twice running keeps the one
    // he has.
    if (banker && !m_mark) {
        m_mark = eng::Sprite::create("res/Images/WanRenScene/game_icon_zhuang.png");
        m_mark->setAnchorPoint(eng::Vec2(0, 0.5f));
        m_mark->setPosition(eng::Vec2(5, 29));
        addChild(m_mark, 1);
    } else if (!banker && m_mark) {
        m_mark->removeFromParentAndCleanup(true);
        // The removed mark may be freed, and the test above relies on null meaning there is none.
        m_mark = nullptr;
    }
    return true;
}
