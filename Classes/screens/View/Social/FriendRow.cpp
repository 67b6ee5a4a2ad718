/*
 * Reads one player entry from a reply and draws entries as list rows. readPlayer takes its fields
 * from the current position of the FrameRead reader, so the caller must already stand at the start
 * of a row. buildRow puts a background on the caller's layout and draws onto it through
 * headInFrame and threeNames, while rowList makes the list that holds such rows. Nothing is
 * remembered here between calls.
 */
#include "View/Social/FriendRow.h"
#include "Control/Data/ProfileRules.h"
#include <cstdio>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "Control/Data/UserData.h"
#include "Control/Net/FrameRead.h"
#include "BaseCore/UiBuild.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

using namespace UiBuild;

namespace FriendRow {

// The order of the reads is the layout of the row in the frame: a read moved, added or left out
// shifts the fields after it and the rows that follow.
FriendData* readPlayer(bool keepInviteStatus) {
    using namespace FrameRead;
    auto* f = new FriendData();
    // The entry is autoreleased, so a caller that keeps it must retain it, for example by putting
    // it in a reference-holding vector.
    f->autorelease();
    f->setmUserId(i32());
    f->setmUserIconId(i32());
    f->setmUserNickName(text());
    f->setmGrade(i32());
    f->setmOnline(i8());
    f->setmDonateFlag(i8());
    f->setmReceiveFlag(i8());
    f->setmLastTime(text());
    f->setmRelationship(i8());
    // This byte is read even when it is not wanted, so that the next row starts at the right
    // place.
    const int last = i8();
    if (keepInviteStatus) f->setmInviteStatus(last);
    f->setmMsgId(-1);
    f->setmStatus(-1);
    return f;
}

eng::Node* buildRow(eng::ui::Layout* item, FriendData* f, const eng::Color3B& nickColour) {
    item->setContentSize(DS(1601, 132));
    item->setTouchEnabled(true);
    eng::Scale9Sprite* bg = eng::Scale9Sprite::createWithSpriteFrameName("Common2Bg3.png");
    // A missing sprite frame gives null; the empty sprite in its place still carries the row's
    // contents.
    if (!bg) bg = eng::Scale9Sprite::create();
    bg->setContentSize(DS(1601, 132));
    bg->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
    bg->setName("rowBg");
    item->addChild(bg);
    // Only the exact Online value counts; a row with another presence value is drawn as offline.
    const bool online = f->getmOnline() == FriendPresence::Online;
    headInFrame(bg, UserData::getHeadFramePic(StringTool::stringToint(f->getm_IconFramePic())),
                ProfileRules::headPicture(f->getmUserIconId()), 0.6f, 72, 72, online);
    const eng::Color3B colour = online ? kBrown : kGrey;
    threeNames(bg, f->getmUserNickName(), 191, 62, nickColour, true, 260, 40);
    eng::Label* grade = label(UserData::getOfficeGradeName(f->getmGrade(), f->getmOfficeLevel()), 36, colour);
    grade->setAnchorPoint(eng::Vec2(0, 0.5f));
    grade->setPosition(DP(530, 62));
    bg->addChild(grade, 2);
    // One text pattern serves both cases: an online player gets the fixed words in the place of
    // the last login time.
    eng::Label* last = label(
        fmt("friend_last_logintime", "FriendLayer", online ? std::string("当前在线") : f->getmLastTime()), 36, colour);
    last->setAnchorPoint(eng::Vec2(0, 0.5f));
    last->setPosition(DP(672, 62));
    last->setName("lastLogin");
    bg->addChild(last, 2);
    return bg;
}

eng::Sprite* headInFrame(eng::Node* parent, const std::string& framePicture, const std::string& headPicture,
                         float scale, float x, float y, bool bright) {
    eng::Sprite* headFrame = picture(framePicture);
    headFrame->setScale(scale);
    headFrame->setPosition(DP(x, y));
    parent->addChild(headFrame, 0);
    if (eng::ui::Button* head = eng::ui::Button::create(headPicture)) {
        // The head is a child of the frame, so it shrinks with the frame's scale and is placed in
        // the frame's unscaled size: in a frame 200 by 200 it sits at (100, 114).
        head->setPosition(
            eng::Vec2(headFrame->getContentSize().width * 0.5f, headFrame->getContentSize().height * 0.57f));
        if (!bright) head->setBright(false);
        headFrame->addChild(head, 0);
    }
    return headFrame;
}

void threeNames(eng::Node* parent, const std::string& name, float x, float y, const eng::Color3B& colour,
                bool leftAnchor, float boxW, float boxH) {
    // The copies lie at one position, so the soft edges of the letters add up and the name looks
    // bolder: a half-covered edge pixel ends at 1 - 0.5 x 0.5 x 0.5 = 0.875.
    for (int copy = 0; copy < 3; ++copy) {
        eng::Label* nick = systemLabel(name, 36, colour);
        // With a width of 0 the label keeps its natural size and boxH is ignored.
        if (boxW > 0) nick->setDimensions(D(boxW), D(boxH));
        if (leftAnchor) nick->setAnchorPoint(eng::Vec2(0, 0.5f));
        nick->setPosition(DP(x, y));
        parent->addChild(nick, 2);
    }
}

eng::ui::ListView* rowList(float w, float h, float margin) {
    eng::ui::ListView* list = eng::ui::ListView::create();
    list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    list->setBackGroundImageScale9Enabled(true);
    list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    list->setItemsMargin(D(margin));
    list->setContentSize(DS(w, h));
    return list;
}

}  // namespace FriendRow
