/*
 * Draws the parts shared by the cards onto a card sprite the caller passes in. Player data is read
 * from UserData once, while the block is built, so a later change of nickname or level does not
 * reach a card already drawn. Neither function depends on the other having run, and the caller's
 * look values set the layout and the stacking order.
 */
#include "View/Rank/ShareCardKit.h"
#include "View/Rank/BoardRowKit.h"
#include "Control/Data/ProfileRules.h"
#include <cstdio>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "Control/Data/UserBasicInfoData.h"
#include "Control/Data/UserData.h"
#include "BaseCore/UiBuild.h"
#include "base/Configuration.h"
#include "platform/FileUtils.h"

using namespace UiBuild;

namespace ShareCardKit {

namespace {
// Formats through a fixed buffer, so a longer result is cut at 255 bytes plus the terminating
// zero.
std::string printed(const char* format, const std::string& value) {
    char out[256];
    snprintf(out, sizeof out, format, value.c_str());
    return out;
}
// The sales channel whose cards must not show the download QR code.
constexpr int kNoQrChannel = 1009;
}  // namespace

eng::Sprite* addPlayerBlock(eng::Sprite* card, const PlayerBlockLook& look) {
    UserData* user = UserData::getInstance();
    eng::Sprite* box = frame("shareGreyBg.png");
    box->setPosition(DP(1343, 720));
    box->setName("infoBox");
    card->addChild(box, look.boxZ);
    eng::Sprite* headFrame = BoardRowKit::headInFrame(user->getIconFrameID(), user->getIconID(), look.frameScale, look.headZ);
    headFrame->setPosition(DP(82, 74));
    box->addChild(headFrame, 1);

    // Red needs both conditions: a grade above 0 with a status other than Active still gives a
    // white nickname.
    const bool red = user->getVipGrade() > 0 && user->getVipStatus() == VipState::Active;
    eng::Label* nick = systemLabel(printed(look.nicknameFormat, user->getNickname()), 30,
                                   red ? eng::Color3B(255, 0, 0) : eng::Color3B::WHITE);
    nick->setAnchorPoint(eng::Vec2(0, 0.5f));
    nick->setPosition(DP(look.x, look.ys[0]));
    nick->setName("nickname");
    box->addChild(nick, look.lineZ);
    const eng::Color3B gold(234, 213, 38);
    const std::string lines[] = {"官职：" + UserData::getOfficeGradeName(user->getLevel(), user->getOfficeLevel()),
                                 "VIP等级：V" + std::to_string(user->getVipGrade())};
    // ys[0] belongs to the nickname, so line i sits at ys[i + 1]. With ys {113, 70, 28} the office
    // line lands at 70 and the VIP line at 28.
    for (int i = 0; i < 2; ++i) {
        eng::Label* l = look.officeInFont ? label(lines[i], 30, gold) : systemLabel(lines[i], 30, gold);
        l->setAnchorPoint(eng::Vec2(0, 0.5f));
        l->setPosition(DP(look.x, look.ys[i + 1]));
        box->addChild(l, look.lineZ);
    }
    return box;
}

void addQrCode(eng::Sprite* card, int qrZ) {
    eng::Sprite* qr = frame("QRCode.png");
    qr->setPosition(DP(1500, 117));
    qr->setName("qrCode");
    card->addChild(qr, qrZ);
    eng::Label* caption = systemLabel("长按下载游戏", 30, eng::Color3B(155, 76, 24));
    caption->setAnchorPoint(eng::Vec2(0, 0.5f));
    caption->setPosition(DP(1414, 19));
    caption->setName("qrCaption");
    card->addChild(caption, 10);
    // This channel's build must not point at the download.
    if (eng::Configuration::getInstance()->getInt("game.sp", 0) == kNoQrChannel) {
        // The picture and its caption go together. Where game.sp is not set, the default 0 differs
        // from 1009 and both stay visible.
        qr->setVisible(false);
        caption->setVisible(false);
    }
}

}  // namespace ShareCardKit
