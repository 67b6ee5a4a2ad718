/*
 * Builds a player's card once from the record and places it by seat number. Texts and pictures are
 * children of the card picture, so their coordinates count from its lower left corner and they
 * move with it. The labels hold finished text: nothing here reads the record again after init, so
 * a later change to it does not show. A touch either falls on the card and is merely claimed, or
 * falls outside and removes the layer.
 */
#include "View/BaiRen/DNPerSonInfoLayer.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "Control/Data/ProfileRules.h"
#include <cstdio>
#include <tuple>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQBTools/GlobalTool.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenRules.h"
#include "Control/Data/DNPerSonInfos.h"
#include "Control/Data/UserData.h"
#include "Control/ZQConstants.h"
#include "View/BaiRen/BaiRenKit.h"
#include "base/Touch.h"

namespace {
const eng::Color4B kBrown(133, 65, 12, 255);

eng::Label* line(eng::Node* parent, const std::string& text, bool systemFont, float size, const eng::Color4B& colour,
                 float x, float y) {
    // The empty font name leaves the choice of system font to the platform; the nickname is the
    // one line here that asks for it.
    eng::Label* label = systemFont ? eng::Label::createWithSystemFont(text, "", D(size))
                                   : eng::Label::createWithTTF(text, kFont, D(size));
    label->setTextColor(colour);
    // Anchored at the left middle, so x is the left edge whatever the length of the text.
    label->setAnchorPoint(eng::Vec2(0, 0.5f));
    label->setPosition(DP(x, y));
    parent->addChild(label, 2);
    return label;
}
}  // namespace

DNPerSonInfoLayer* DNPerSonInfoLayer::create(DNPerSonInfos* info) {
    return eng::createAutoreleased<DNPerSonInfoLayer>(info);
}

bool DNPerSonInfoLayer::init(DNPerSonInfos* info) {
    if (!info || !eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 0))) return false;
    m_info = info;
    m_bg = eng::Sprite::create("res/Images/WanRenScene/game_personinfo_bg.png");
    const int seat = info->getSeat();
    // Seats 0 to 6 index the position table; any other seat would read past it, so the card goes
    // far off the screen instead.
    m_bg->setPosition(seat >= 0 && seat <= 6 ? VisibleRect::getVec2ByDesignVec2(DNPerSonInfoPosition.bySeat[seat])
                                             : DP(-1000, -1000));
    addChild(m_bg);
    if (eng::Sprite* frame = bairenkit::headInFrame(bairenkit::headFramePicture(info->getmIconPic()),
                                                    ProfileRules::headPicture(bairenkit::headNumber(info->getUserIcon())),
                                                    0.9f, 0.57f)) {
        frame->setPosition(DP(113, 155));
        m_bg->addChild(frame, 1);
    }
    char text[256];
    std::snprintf(text, sizeof text, "昵称：%s", info->getUserName().c_str());
    line(m_bg, text, true, 24, bairenkit::vipNameColour(info->getVipLv(), info->getVipStutas(), kBrown), 218, 218);
    std::snprintf(text, sizeof text, "官职：%s", UserData::getOfficeGradeName(info->getLevel(), info->getOfficeLv()).c_str());
    line(m_bg, text, false, 24, kBrown, 218, 185);
    // An id of 0 or less is shown as 100.
    std::snprintf(text, sizeof text, "账号：%d", info->getUserId() > 0 ? info->getUserId() : 100);
    line(m_bg, text, false, 24, kBrown, 218, 150);
    for (auto [picture, x, y] : {std::tuple{"res/Images/WanRenScene/game_personinfo_name.png", 332.f, 99.f},
                                 std::tuple{"res/Images/WanRenScene/clip_icon.png", 234.f, 97.f},
                                 std::tuple{"res/Images/WanRenScene/game_personinfo_position.png", 234.f, 44.f}}) {
        if (eng::Sprite* s = eng::Sprite::create(picture)) {
            s->setPosition(DP(x, y));
            m_bg->addChild(s, 1);
        }
    }
    // With a positive id the gold text is parsed and formatted; otherwise it is shown exactly as
    // the record holds it.
    line(m_bg, info->getUserId() > 0 ? GlobalTool::formatGoldNum(StringTool::readBalance(info->getUserClip())) : info->getUserClip(),
         false, 28, eng::Color4B(255, 241, 0, 255), 268, 97);
    line(m_bg, info->getRegionStr().empty() ? "保密" : info->getRegionStr(), false, 28, kBrown, 258, 44);
    setTouchEnabled(true);
    return true;
}

bool DNPerSonInfoLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // The card's box is in the layer's coordinates, so the touch is converted to the same space
    // first.
    if (m_bg->getBoundingBox().containsPoint(convertTouchToNodeSpace(touch))) return true;
    if (m_canClose) {
        m_canClose = false;
        // Removal may drop the last reference to the layer; this one keeps it alive until the
        // method returns.
        eng::RefPtr<DNPerSonInfoLayer> keep(this);
        removeFromParentAndCleanup(true);
    }
    return true;
}
