/*
 * Draws a private room's score record into a window that the caller owns, with the differences in
 * look passed in as a Style. The expected order is initWindow, build, then entered and left as the
 * window comes and goes. build lays out the heading, the totals and the list, and gets each hand's
 * row from the caller's function, for which handRow is the ready builder. Nothing is kept here
 * between calls; the one shared thing is the sprite sheet, loaded by build and dropped by left.
 */
#include "View/Room/InviteRecordView.h"
#include <algorithm>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/GameInviteDataManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "BaseCore/UiBuild.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

using namespace UiBuild;

namespace InviteRecordView {

namespace {

// An empty name or a frame that cannot be created falls back to a plain sprite, so the panel still
// has its size and can carry children.
eng::Scale9Sprite* panel(const char* frameName, const eng::Size& size) {
    eng::Scale9Sprite* p = nullptr;
    if (*frameName) p = eng::Scale9Sprite::createWithSpriteFrameName(frameName);
    if (!p) p = eng::Scale9Sprite::create();
    p->setContentSize(size);
    p->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    return p;
}

// Zero takes the colour of a positive score, in step with the plus sign scoreText gives it.
eng::Color3B scoreColour(int score, const eng::Color3B& negative, const eng::Color3B& other) {
    return score < 0 ? negative : other;
}

}  // namespace

// 12 becomes "+12", 0 becomes "+0", and -5 keeps the minus sign it already has.
std::string scoreText(int score) { return score >= 0 ? "+" + std::to_string(score) : std::to_string(score); }

// Needs a window that already has its background; without one, only the sheet is loaded. item is
// called during build, once for each listed hand, with an index counted from 0.
void build(ZQFrameBase& window, const RoomPlayListStruct& record, const Style& style,
           const std::function<eng::ui::Widget*(int)>& item) {
    // Must come before the panels and frames below, which are looked up by name in this sheet or
    // others already loaded.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kInviteSheet);
    eng::Sprite* bg = window.getpBg();
    if (!bg) return;
    // The picture is loaded as a sprite only to borrow its frame for the background; if that
    // yields no frame, the picture is set through repicture instead.
    eng::Sprite* source = style.backgroundAsFrame ? picture(style.background) : nullptr;
    if (source && source->getSpriteFrame())
        bg->setSpriteFrame(source->getSpriteFrame());
    else
        repicture(bg, style.background);
    if (window.getpClose()) {
        window.getpClose()->loadTextureNormal("Common2Close.png", eng::ui::Widget::TextureResType::PLIST);
        window.getpClose()->setPosition(DP(style.closeX, style.closeY));
    }
    const float w = bg->getContentSize().width;
    eng::Scale9Sprite* back = panel(style.backPanel, DS(1735, 904));
    back->setPosition(w / 2, bg->getContentSize().height / 2);
    // The negative order draws this panel behind the background's own picture, so it shows only
    // where that picture is transparent or smaller.
    bg->addChild(back, -1);
    // A plate picture, when the style names one, wins over the plate frame. In the next line a
    // negative titleX means the middle of the background.
    eng::Sprite* plate = *style.titlePlatePicture ? picture(style.titlePlatePicture) : frame(style.titlePlateFrame);
    plate->setPosition(style.titleX < 0 ? w * 0.5f : D(style.titleX), D(838));
    bg->addChild(plate, 2);
    const eng::Size ps = plate->getContentSize();
    if (*style.titleFrame) {
        eng::Sprite* title = frame(style.titleFrame);
        title->setPosition(ps.width * 0.5f, ps.height * 0.4f);
        plate->addChild(title, 2);
    } else {
        eng::Label* title = label(zqText(style.titleTextKey, "Other"), 60, eng::Color3B(248, 219, 124));
        title->setName("title");
        title->setPosition(ps.width * 0.5f, ps.height * 0.5f);
        plate->addChild(title, 2);
    }
    eng::Scale9Sprite* list = panel(style.listPanel, DS(1646, 740));
    list->setPosition(DP(850, 410));
    bg->addChild(list, 2);

    // With no hands played, the notice in the list panel is all that follows: no heading, totals
    // or description, and item is not called.
    if (record.PlayCount == 0) {
        eng::Label* none = label(zqText("intive_null", "Other"), 46, style.noHandsColour);
        none->setName("intive_null");
        none->setPosition(list->getContentSize().width / 2, list->getContentSize().height / 2);
        list->addChild(none, 3);
        return;
    }
    // A record of hands without players has no first total to head it with.
    std::string header = record.TScore.empty()
                             ? record.TimeStr
                             : fmt("invite_record_winFmt", "FriendLayer", record.TimeStr, record.TScore[0]);
    eng::Label* head = label(header, 36, style.headerColour);
    head->setName("header");
    head->setPosition(w * 0.5f, D(721));
    bg->addChild(head, 3);
    eng::Sprite* top = frame("GameInviteRecordListTopBg.png");
    top->setPosition(w * 0.5f, D(594));
    bg->addChild(top, 3);
    eng::Label* sum = label(zqText("invite_record_cellSum", "FriendLayer"), 48, eng::Color3B(244, 238, 216));
    sum->setName("sum");
    sum->setPosition(DP(style.sumX, 550));
    bg->addChild(sum, 3);
    // Taking the smallest count keeps every index below valid: a UserCount of 4 with three names
    // and two totals gives 2 players. The negative check comes before the cast, which would turn
    // -1 into a huge number. The cap of 3 matches the three columns of the style.
    size_t players =
        std::min({size_t(std::max(record.UserCount, 0)), record.NickName.size(), record.TScore.size(), size_t(3)});
    for (size_t i = 0; i < players; ++i) {
        // The three copies lie exactly on one another, so their soft edges add up and the name
        // looks bolder.
        for (int copy = 0; copy < 3; ++copy) {
            eng::Label* nick = systemLabel(record.NickName[i], style.nicknameSize, eng::Color3B(89, 40, 27));
            nick->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            nick->setPosition(DP(style.playerColumns[i], 620));
            bg->addChild(nick, 3);
        }
        int score = record.TScore[i];
        eng::Label* total =
            label(scoreText(score), 34, scoreColour(score, style.negativeTotal, eng::Color3B(244, 238, 216)));
        total->setName("total" + std::to_string(i + 1));
        total->setPosition(DP(style.playerColumns[i], 550));
        bg->addChild(total, 3);
    }
    eng::Sprite* listBand = frame("GameInviteRecordListBg.png");
    listBand->setPosition(w * 0.5f, D(330));
    bg->addChild(listBand, 3);
    eng::Sprite* bottom = frame("GameInviteRecordListBottomBg.png");
    bottom->setPosition(w * 0.5f, D(120));
    bg->addChild(bottom, 3);

    eng::ui::ListView* hands = eng::ui::ListView::create();
    hands->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    hands->setTouchEnabled(true);
    hands->setBounceEnabled(true);
    hands->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    hands->setItemsMargin(D(10));
    hands->setContentSize(DS(1489, 366));
    hands->setPosition(eng::Vec2(w * 0.5f, D(330)));
    hands->setName("hands");
    bg->addChild(hands, 100);
    // A record that claims 8 hands but holds scores for 5 lists 5. A negative PlayCount lists
    // none.
    int count = std::min<int>(record.PlayCount, int(record.Score.size()));
    for (int h = 0; h < count; ++h) hands->pushBackCustomItem(item(h));
    hands->refreshView();

    // The room text must split into exactly three pieces, as "Classic,100,8" does; otherwise the
    // description is left out.
    std::vector<std::string> pieces = StringTool::split(record.RoomInfoStr, ",");
    if (pieces.size() == 3) {
        std::string desc;
        // Here the values come from the current private-room state and not from the record, whose
        // text then only decides whether the line appears.
        if (style.describeFromInviteData) {
            GameInviteDataManager* invite = GameInviteDataManager::getInstance();
            desc = fmt("invite_record_nameFmt", "FriendLayer", invite->getPlayTypeName(), invite->getBaseFortone(),
                       invite->getPlayCount());
        } else {
            desc = fmt("invite_record_nameFmt", "FriendLayer", pieces[0], StringTool::stringToint(pieces[1]),
                       StringTool::stringToint(pieces[2]));
        }
        eng::Label* d = label(desc, 34, eng::Color3B(107, 49, 31));
        d->setName("description");
        d->setPosition(w * 0.5f, D(133));
        bg->addChild(d, 3);
    }
    eng::Label* note = label(zqText("intive_desc", "Other"), 30, eng::Color3B(120, 77, 54));
    note->setPosition(w * 0.5f, D(93));
    bg->addChild(note, 3);
}

// hand counts from 0 and is shown from 1. An index outside the record still gives a numbered row
// with its divider, only without scores.
eng::ui::Widget* handRow(const RoomPlayListStruct& record, int hand, const Style& style) {
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setContentSize(DS(1490, 80));
    row->setTouchEnabled(true);
    eng::Label* number = label(fmt("invite_record_cellFmt", "FriendLayer", hand + 1), 34, eng::Color3B(250, 240, 205));
    number->setName("number");
    number->setPosition(DP(140, 50));
    row->addChild(number);
    if (hand >= 0 && size_t(hand) < record.Score.size()) {
        const std::vector<int>& scores = record.Score[size_t(hand)];
        // A hand may hold fewer scores than there are players; any beyond the third are not drawn,
        // since the style has three columns.
        for (size_t j = 0; j < scores.size() && j < 3; ++j) {
            eng::Label* s =
                label(scoreText(scores[j]), 34, scoreColour(scores[j], style.negativeHand, style.otherHand));
            s->setName("score" + std::to_string(j + 1));
            s->setPosition(DP(style.handColumns[j], 50));
            row->addChild(s);
        }
    }
    eng::Sprite* divider = frame("GameInviteRecordListCellFlag.png");
    divider->setPosition(row->getContentSize().width * 0.5f, D(10));
    row->addChild(divider);
    return row;
}

// Comes before build, which draws nothing without a background. On false the window's own init
// should fail too.
bool initWindow(ZQFrameBase& window) {
    if (!window.initMiddleFrame()) return false;
    window.setTouchClose(false);
    return true;
}

// Removing the window may destroy it, so the callback goes to the manager without using it, and
// the caller must not touch the window afterwards.
void closeWindow(ZQFrameBase& window) {
    window.removeFromParent();
    GameLogicManager::getInstance()->InviteRecordCloseCallBack();
}

void entered() { eng::Director::getInstance()->getTextureCache()->removeUnusedTextures(); }

// Frames are dropped first because they hold the sheet's texture; the purge can then free it once
// no sprite uses it.
void left() {
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kInviteSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

}  // namespace InviteRecordView
