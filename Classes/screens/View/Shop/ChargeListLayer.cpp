/*
 * Builds the purchase history window from records that were already read. After the base set-up,
 * init loads the picture sheet, turns each record into a row of text and hands the rows to
 * shoplist::build, keeping the title label it returns. The records are used only during this
 * build. Touches and closing are passed to ZQFrameBase.
 */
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
    createView(rows);
    return true;
}

void ChargeListLayer::createView(const std::vector<chargeListDataNew>& rows) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    mBg = getpBg();
    std::vector<eng::ui::Widget*> items;
    for (const chargeListDataNew& row : rows) items.push_back(createItem(row));
    mTitle = shoplist::build(this, zqText("c_charge_list", "ChargeLayer"), items, "暂无充值记录哦！",
                             zqText("c_charge_list_w", "ChargeLayer"), 1224, 1174);
}

eng::ui::Widget* ChargeListLayer::createItem(const chargeListDataNew& row) { return shoplist::row(lineText(row)); }

void ChargeListLayer::onEnter() {
    // The plain node entry: opening this window leaves the event dispatcher as it is.
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void ChargeListLayer::onExit() {
    // The plain node exit: the window keeps its touch listener, which goes with the window and
    // takes no touch while the window is off the screen.
    eng::LayerColor::onExit();
    // The frames go first because a cached frame holds a reference to its texture; a sweep before
    // this would find the sheet's texture still in use.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

bool ChargeListLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    ZQFrameBase::onTouchBegan(touch, event);
    // The base's answer is ignored: returning true claims the touch, and only a claimed touch is
    // followed by onTouchEnded.
    return true;
}

void ChargeListLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) { ZQFrameBase::onTouchEnded(touch, event); }

void ChargeListLayer::close(eng::Ref* sender) { ZQFrameBase::close(sender); }

std::string ChargeListLayer::lineText(const chargeListDataNew& row) {
    char text[1024];
    // The amount is in hundredths of a yuan and the division is between integers, so 1999 is
    // written as 19. Text beyond 1023 bytes is cut off.
    std::snprintf(text, sizeof text, "%s  成功购买%d元%s", row.before.c_str(), row.amount / 100, row.after.c_str());
    return text;
}
