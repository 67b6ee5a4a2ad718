/*
 * Lays out the jackpot dialog in one pass from an opening configuration and an optional winner
 * record, and keeps neither afterwards. The pool text is converted by
 * BaiRenAwardPool::atlasAmount, so dialog and table show the same form of the amount. The other
 * pieces hang on the background picture, which joins the layer only at the end of init. After that
 * the layer just claims touches until the close button takes it off its parent.
 */
#include "View/BaiRen/BaiRenAwardPoolTipLayer.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "Control/Data/ProfileRules.h"
#include <cstdio>
#include "2d/Label.h"
#include "2d/Menu.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQBTools/GlobalTool.h"
#include "BaseCore/ZQMenuItemNode.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenRules.h"
#include "View/BaiRen/BaiRenAwardPool.h"
#include "View/BaiRen/BaiRenKit.h"
#include "base/Console.h"

namespace {
std::string pic(const char* name) { return std::string("res/Images/WanRenScene/") + name; }
}

BaiRenAwardPoolTipLayer* BaiRenAwardPoolTipLayer::create(_openAwardConfig config, BaiRenInfos* winner) {
    return eng::createAutoreleasedWith<BaiRenAwardPoolTipLayer>(
        [&](BaiRenAwardPoolTipLayer* layer) { return layer->init(config, winner); });
}

std::string BaiRenAwardPoolTipLayer::getBaifenbi(int value) { return bairen::getBaifenbi(value); }

bool BaiRenAwardPoolTipLayer::init(const _openAwardConfig& config, BaiRenInfos* winner) {
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 160))) return false;
    eng::Sprite* bg = eng::Sprite::create(pic("dialog_jiangchi_tip.png"));
    // The background carries the rest of the dialog, so without it init fails before anything is
    // attached. The smaller pictures are optional, and each is skipped on its own.
    if (!bg) {
        eng::log("BaiRenAwardPoolTipLayer: no dialog picture; the jackpot information shows nothing");
        return false;
    }
    bg->setPosition(VisibleRect::center());
    const eng::Size b = bg->getContentSize();
    if (ZQMenuItemNode* close =
            ZQMenuItemNode::create(pic("Common2Close.png"), [this](eng::Ref* s) { onCloseBtnClick(s); })) {
        close->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        close->setScale(0.85f);
        close->setPosition(DP(1405, 703));
        eng::Menu* menu = eng::Menu::create(close);
        menu->setPosition(eng::Vec2::ZERO);
        // Drawn above the other pieces of the dialog, which sit at order 1.
        bg->addChild(menu, 5);
    }
    if (eng::Sprite* coin = eng::Sprite::create(pic("clip_icon.png"))) {
        // Stays zero when the digits can't be made, and the coin then stands exactly in the
        // middle.
        float digitsWidth = 0;
        if (eng::Label* digits = eng::Label::createWithCharMap(pic("game_nums_yellow_for_bairen.png"), float(int(D(123))),
                                                               float(int(D(160))), '0')) {
            // The configuration keeps the pool as decimal text; it shows as the jackpot node shows it,
            // and a configuration without one leaves the coin alone.
            digits->setString(config.text.empty() ? std::string() : BaiRenAwardPool::atlasAmount(config.text));
            digits->setAnchorPoint(eng::Vec2(0, 0.5f));
            digits->setScale(0.6f);
            digits->setPosition(eng::Vec2(coin->getContentSize().width + 10, coin->getContentSize().height / 2));
            coin->addChild(digits);
            // The content size ignores the node's own scale, so the 0.6 set above is applied again
            // here; the two must change together.
            digitsWidth = digits->getContentSize().width * 0.6f;
        }
        // Shifts the coin left by half the width of the digits, so coin and amount look centred as
        // a pair. Digits 200 wide count as 120 after scaling and move the coin 60 to the left; the
        // gap of 10 between them isn't counted.
        coin->setPosition(eng::Vec2(b.width / 2 - digitsWidth / 2, D(503)));
        bg->addChild(coin, 1);
    }
    char rule[160];
    // The fixed text takes 42 bytes in UTF-8, which leaves ample room for the ratio; snprintf
    // would cut a longer line and still end it with a zero.
    std::snprintf(rule, sizeof rule, "开奖牌型：三公      开奖比例：%s", getBaifenbi(config.c3).c_str());
    eng::Label* ruleLine = eng::Label::createWithTTF(rule, kFont, D(55));
    // The name lets the label be found with getChildByName, as with the winner's name below.
    ruleLine->setName("jackpotRule");
    ruleLine->setTextColor(eng::Color4B(135, 42, 25, 255));
    ruleLine->setPosition(eng::Vec2(b.width / 2, D(360)));
    bg->addChild(ruleLine, 1);
    if (eng::Sprite* panel = eng::Sprite::create(pic("dialog_jiangchi_toujiang_bg.png"))) {
        panel->setPosition(DP(315, 247));
        bg->addChild(panel, 1);
        if (eng::Sprite* caption = eng::Sprite::create(pic("dialog_jiangchi_toujiang_txt.png"))) {
            caption->setPosition(DP(140, 42));
            panel->addChild(caption);
        }
    }
    // A null winner is a normal case: head, name, bag and amount are left out, and the rule and
    // the panel stay.
    if (winner) {
        // Frame and head come from separate fields of the record: the frame picture from
        // getmIconPic, the head from the number within getUserIcon. No frame means no head either,
        // but the name and the amount still follow.
        if (eng::Sprite* frame = bairenkit::headInFrame(bairenkit::headFramePicture(winner->getmIconPic()),
                                                        ProfileRules::headPicture(bairenkit::headNumber(winner->getUserIcon())),
                                                        1.0f, 0.57f)) {
            frame->setPosition(DP(592, 209));
            bg->addChild(frame, 1);
        }
        // Drawn with the system font, unlike the other lines, so the platform supplies the glyphs
        // for whatever characters a player's name holds.
        eng::Label* name = eng::Label::createWithSystemFont(winner->getUserName(), "", D(30));
        name->setName("jackpotWinner");
        name->setTextColor(bairenkit::vipNameColour(winner->getVipLv(), winner->getVipStatus(), eng::Color4B(90, 52, 32, 255)));
        name->setPosition(DP(582, 100));
        bg->addChild(name, 1);
        if (eng::Sprite* bag = eng::Sprite::create(pic("dialog_jiangchi_jinbidai.png"))) {
            bag->setScale(0.8f);
            bag->setPosition(DP(828, 201));
            bg->addChild(bag, 1);
        }
        // This label uses a normal font, so the amount takes the short gold form but not the step
        // to atlas characters.
        eng::Label* won = eng::Label::createWithTTF("x" + GlobalTool::formatGoldNum(StringTool::readBalance(winner->getInCome())),
                                                    kFont, D(72));
        won->setTextColor(eng::Color4B(135, 42, 25, 255));
        // Anchored on the left, so longer amounts grow away from the bag.
        won->setAnchorPoint(eng::Vec2(0, 0.5f));
        won->setPosition(DP(925, 195));
        bg->addChild(won, 1);
    }
    addChild(bg);
    // The layer receives onTouchBegan only with touch enabled; without this, touches would pass on
    // to the table below.
    setTouchEnabled(true);
    return true;
}

void BaiRenAwardPoolTipLayer::onCloseBtnClick(eng::Ref*) {
    // Leaving the parent can release the last reference while this method, called from the layer's
    // own button, is still running. The local reference keeps the object alive until it returns.
    eng::RefPtr<BaiRenAwardPoolTipLayer> keep(this);
    removeFromParentAndCleanup(true);
}
