#include "View/Shop/ChargeListLayer.h"
#include <cstdio>
#include "2d/SpriteFrameCache.h"
#include "BaseCore/ZQUiKit.h"
#include "View/Shop/BankBeanLogDialog.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"

namespace {
constexpr const char* kSheet = "res/Images/SetLayer/SetLayer.plist";
}  // namespace

ChargeListLayer* ChargeListLayer::create(const std::vector<chargeListDataNew>& rows) {
    return eng::createAutoreleased<ChargeListLayer>(rows);
}

bool ChargeListLayer::init(const std::vector<chargeListDataNew>& rows) {
    if (!ZQFrameBase::init()) return false;
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    std::vector<std::string> lines;
    for (const chargeListDataNew& row : rows) lines.push_back(lineText(row));
    shoplist::build(this, zqText("c_charge_list", "ChargeLayer"), lines, "暂无充值记录哦！",
                    zqText("c_charge_list_w", "ChargeLayer"), 1174);
    return true;
}

void ChargeListLayer::onExit() {
    ZQFrameBase::onExit();
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

std::string ChargeListLayer::lineText(const chargeListDataNew& row) {
    char text[1024];
    std::snprintf(text, sizeof text, "%s  成功购买%d元%s", row.before.c_str(), row.amount / 100, row.after.c_str());
    return text;
}
