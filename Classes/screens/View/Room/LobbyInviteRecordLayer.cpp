#include "View/Room/LobbyInviteRecordLayer.h"
#include <algorithm>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQTouchSprite.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/Room/RoomUi.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

using namespace RoomUi;

namespace {
const char* const kInviteSheet = "res/Images/GameScene/GameInvite.plist";
const float kPlayerColumns[3] = {700, 1110, 1505};
const float kHandColumns[3] = {490, 895, 1290};
}  // namespace

std::string LobbyInviteRecordLayer::scoreText(int score) {
    return score >= 0 ? "+" + std::to_string(score) : std::to_string(score);
}

LobbyInviteRecordLayer* LobbyInviteRecordLayer::createWithData(RoomPlayListStruct record) {
    auto* w = new LobbyInviteRecordLayer();
    if (!w->init()) {
        delete w;
        return nullptr;
    }
    w->createView(record);
    w->autorelease();
    return w;
}

bool LobbyInviteRecordLayer::init() {
    if (!initMiddleFrame()) return false;
    setTouchClose(false);
    return true;
}

void LobbyInviteRecordLayer::createView(RoomPlayListStruct record) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kInviteSheet);
    eng::Sprite* bg = getpBg();
    if (!bg) return;
    repicture(bg, "res/Images/Common/CommonNeBg.png");
    if (getpClose()) {
        getpClose()->loadTextureNormal("Common2Close.png", eng::ui::Widget::TextureResType::PLIST);
        getpClose()->setPosition(DP(1815, 808));
    }
    const float w = bg->getContentSize().width;
    eng::Scale9Sprite* back = eng::Scale9Sprite::create();
    back->setContentSize(DS(1735, 904));
    back->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    back->setPosition(w / 2, bg->getContentSize().height / 2);
    bg->addChild(back, -1);
    eng::Sprite* plate = picture("res/Images/Common/CommonNewTitle.png");
    plate->setPosition(w * 0.5f, D(838));
    bg->addChild(plate, 2);
    eng::Sprite* title = frame("GameInviteRecordTitle.png");
    title->setPosition(plate->getContentSize().width * 0.5f, plate->getContentSize().height * 0.4f);
    plate->addChild(title, 2);
    eng::Scale9Sprite* panel = eng::Scale9Sprite::create();
    panel->setContentSize(DS(1646, 740));
    panel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    panel->setPosition(DP(850, 410));
    bg->addChild(panel, 2);

    if (record.PlayCount == 0) {
        eng::Label* none = label(zqText("intive_null", "Other"), 46, eng::Color3B(255, 225, 84));
        none->setName("intive_null");
        none->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
        panel->addChild(none, 3);
        return;
    }
    // A record of hands without players has no first total to head it with.
    std::string header = record.TScore.empty()
                             ? record.TimeStr
                             : fmt("invite_record_winFmt", "FriendLayer", record.TimeStr, record.TScore[0]);
    eng::Label* head = label(header, 36, eng::Color3B(229, 212, 134));
    head->setName("header");
    head->setPosition(w * 0.5f, D(721));
    bg->addChild(head, 3);
    eng::Sprite* top = frame("GameInviteRecordListTopBg.png");
    top->setPosition(w * 0.5f, D(594));
    bg->addChild(top, 3);
    eng::Label* sum = label(zqText("invite_record_cellSum", "FriendLayer"), 48, eng::Color3B(244, 238, 216));
    sum->setPosition(DP(350, 550));
    bg->addChild(sum, 3);
    size_t players =
        std::min({size_t(std::max(record.UserCount, 0)), record.NickName.size(), record.TScore.size(), size_t(3)});
    for (size_t i = 0; i < players; ++i) {
        for (int copy = 0; copy < 3; ++copy) {
            eng::Label* nick = systemLabel(record.NickName[i], 48, eng::Color3B(89, 40, 27));
            nick->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            nick->setPosition(DP(kPlayerColumns[i], 620));
            bg->addChild(nick, 3);
        }
        int score = record.TScore[i];
        eng::Label* total =
            label(scoreText(score), 34, score < 0 ? eng::Color3B(212, 193, 134) : eng::Color3B(244, 238, 216));
        total->setName("total" + std::to_string(i + 1));
        total->setPosition(DP(kPlayerColumns[i], 550));
        bg->addChild(total, 3);
    }
    eng::Sprite* listBand = frame("GameInviteRecordListBg.png");
    listBand->setPosition(w * 0.5f, D(330));
    bg->addChild(listBand, 3);
    eng::Sprite* bottom = frame("GameInviteRecordListBottomBg.png");
    bottom->setPosition(w * 0.5f, D(120));
    bg->addChild(bottom, 3);

    eng::ui::ListView* list = eng::ui::ListView::create();
    list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    list->setItemsMargin(D(10));
    list->setContentSize(DS(1489, 366));
    list->setPosition(eng::Vec2(w * 0.5f, D(330)));
    list->setName("hands");
    bg->addChild(list, 100);
    int hands = std::min<int>(record.PlayCount, int(record.Score.size()));
    for (int h = 0; h < hands; ++h) list->pushBackCustomItem(createItem(record, h));
    list->refreshView();

    std::vector<std::string> pieces = StringTool::split(record.RoomInfoStr, ",");
    if (pieces.size() == 3) {
        eng::Label* desc = label(fmt("invite_record_nameFmt", "FriendLayer", pieces[0],
                                     StringTool::stringToint(pieces[1]), StringTool::stringToint(pieces[2])),
                                 34, eng::Color3B(107, 49, 31));
        desc->setName("description");
        desc->setPosition(w * 0.5f, D(133));
        bg->addChild(desc, 3);
    }
    eng::Label* note = label(zqText("intive_desc", "Other"), 30, eng::Color3B(120, 77, 54));
    note->setPosition(w * 0.5f, D(93));
    bg->addChild(note, 3);
}

eng::ui::Widget* LobbyInviteRecordLayer::createItem(RoomPlayListStruct record, int hand) {
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setContentSize(DS(1490, 80));
    row->setTouchEnabled(true);
    eng::Label* number = label(fmt("invite_record_cellFmt", "FriendLayer", hand + 1), 34, eng::Color3B(250, 240, 205));
    number->setName("number");
    number->setPosition(DP(140, 50));
    row->addChild(number);
    if (hand >= 0 && size_t(hand) < record.Score.size()) {
        const std::vector<int>& scores = record.Score[size_t(hand)];
        for (size_t j = 0; j < scores.size() && j < 3; ++j) {
            eng::Label* s = label(scoreText(scores[j]), 34,
                                  scores[j] < 0 ? eng::Color3B(204, 159, 87) : eng::Color3B(233, 216, 149));
            s->setName("score" + std::to_string(j + 1));
            s->setPosition(DP(kHandColumns[j], 50));
            row->addChild(s);
        }
    }
    eng::Sprite* divider = frame("GameInviteRecordListCellFlag.png");
    divider->setPosition(row->getContentSize().width * 0.5f, D(10));
    row->addChild(divider);
    return row;
}

void LobbyInviteRecordLayer::close(eng::Ref*) {
    removeFromParent();
    // At a private room's table the end of the series follows; anywhere else this does nothing.
    GameLogicManager::getInstance()->InviteRecordCloseCallBack();
}

void LobbyInviteRecordLayer::onEnter() {
    ZQFrameBase::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void LobbyInviteRecordLayer::onExit() {
    ZQFrameBase::onExit();
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kInviteSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}
