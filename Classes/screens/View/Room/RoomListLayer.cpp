/*
 * Builds the room chooser in one of two shapes, a sideways list of rooms or a two-column list of
 * matches, and turns touches into a started game, a match dialog or a request. m_pPlayerTypeID
 * selects the shape and the room list, and m_selectedMatchTab the match family; both are set
 * before reflashListView, which rebuilds the rows from the lists kept in ZQDataManager. Rows carry
 * their list index as a tag, and the touch handlers look the entry up again by it. Starting a room
 * passes through checkStartGameCondition and then startGame. Match replies are handed to the
 * dialog under kMatchDialogTag.
 */
#include "View/Room/RoomListLayer.h"
#include "View/Room/RoomKinds.h"
#include "Control/Data/OfficeLadder.h"
#include "2d/ActionInterval.h"
#include "2d/Animate.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/AnimatePacker3.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/Singleton.h"
#include "BaseCore/SwallowingTouch.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgLobbyRequest.h"
#include "Control/Net/MsgMatchRequest.h"
#include "Control/Net/MsgTypes.h"
#include "Control/ZQCSound/ZQSoundManager.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/Login/LoadingScene.h"
#include "View/Reward/TurnplateLayer.h"
#include "View/Room/MatchInfoDialog.h"
#include "View/Room/RoomUi.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "Control/Data/GameRoom.h"
#include "Control/Data/ShopKinds.h"

using namespace UiBuild;
using RoomUi::kSection;

namespace {

const char* const kRankSheet = "res/Images/Lobby/RankLayer.plist";
const char* const kTurnSheet = "res/Images/Animation/turnBtnEffect.plist";
const char* const kRoomSheet = "res/Images/Lobby/roomlist.plist";
const char* const kMatchSheet = "res/Images/Lobby/matchInfo.plist";
const char* const kClickSound = "res/Audio/mp3/Audio_Button_Click.mp3";
const char* const kMatchCountDown = "refreshMatchList";

// One handler, TouchSpriteBtnEvent, serves all these buttons and tells them apart by tag.
// kSignUpBase has to stay the highest value: the sign-up button of match 3 has tag 303, and every
// tag from 300 up is read as a match index.
enum ButtonTag {
    kClose = 1,
    kFastStart = 2,
    kTurnplate = 3,
    kPeopleTab = 4,
    kTimeTab = 5,
    kClassicTab = 7,
    kWildcardTab = 8,
    kMatchRanking = 9,
    kSignUpBase = 300,
};

// The match family a match tab lists.
int matchKindOfTab(int tab) { return tab == kPeopleTab ? MatchKind::People : MatchKind::Time; }

// The balance is read as a 64-bit number, so it can be compared with the sum of a room's entry
// money and fee.
long long playerGold() { return StringTool::readBalance(UserData::getInstance()->getGameGold()); }

ZQTouchSprite* button(const char* frameName, eng::Ref* target, int tag) {
    ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName(frameName, target,
                                                                zq_press_selector(RoomListLayer::TouchSpriteBtnEvent));
    if (b) b->setTag(tag);
    return b;
}

}  // namespace

RoomListLayer* RoomListLayer::create(int kind) {
    auto* layer = new RoomListLayer();
    // The layer is handed to the autorelease pool after init has succeeded; a failed one is
    // deleted here and the caller gets null.
    if (layer->init(kind)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

RoomListLayer::RoomListLayer() {
    m_pListView = nullptr;
    m_pPlayerTypeID = 0;
}

RoomListLayer::~RoomListLayer() = default;

bool RoomListLayer::init(int kind) {
    // These two sheets serve both shapes. The room sheet or the match sheet is added in
    // createView, according to the kind.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kRankSheet);
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kTurnSheet);
    if (!initWithColor(eng::Color4B(0, 0, 0, 198))) return false;
    // Set before createView, because the list it fills at its end is chosen by this value.
    setpPlayerTypeID(kind);
    createView(kind);
    // The match shape asks for no leaders here; its ranking is requested when the ranking button
    // is touched.
    if (kind == RoomPlay::Classic || kind == RoomPlay::Wildcard) MsgCommonRequest::sendTopScoreList(TopCode::RoomLeaders, kind, 1, 10);
    return true;
}

std::vector<GameRoom*>* RoomListLayer::currentRooms() const {
    // The vector belongs to the game zone and is not to be freed here. Null means that there is no
    // list for this kind, which switchKind takes as the sign to request one; an empty vector is a
    // list without rooms.
    return ZQDataManager::getInstance()->m_gameZone.getGameRooms(m_pPlayerTypeID);
}

std::vector<MatchRoom*>* RoomListLayer::currentMatches() const {
    return ZQDataManager::getInstance()->m_gameZone.getMatchRooms(matchKindOfTab(m_selectedMatchTab));
}

void RoomListLayer::createView(int kind) {
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    m_container = eng::Node::create();
    m_container->setContentSize(visible);
    m_container->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_container->setPosition(visible.width / 2, visible.height / 2);
    addChild(m_container);

    if (kind == RoomPlay::Match) {
        // The sheet must be in the cache before the frames and buttons below are asked for by
        // name.
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kMatchSheet);
        eng::Sprite* bg = frame("matchInfo_other1.png");
        bg->setPosition(DP(961, 533));
        m_container->addChild(bg, 1000);
        m_background = bg;
        eng::Sprite* title = frame("matchInfo_tab_time.png");
        title->setPosition(DP(894, 711));
        bg->addChild(title, 1000);
        // Kept so that changing the tab or the kind can swap the picture of this one sprite.
        sets_lRoomTitle(title);
        if (ZQTouchSprite* b = button("matchInfo_btn_tab.png", this, kTimeTab)) {
            b->setPosition(DP(730, 711));
            bg->addChild(b, 1000);
        }
        if (ZQTouchSprite* b = button("matchInfo_btn_tab.png", this, kPeopleTab)) {
            b->setPosition(DP(1055, 711));
            bg->addChild(b, 1000);
        }
        if (ZQTouchSprite* b = button("Common2Close.png", this, kClose)) {
            b->setPosition(DP(1771, 755));
            bg->addChild(b, 1002);
        }
        if (ZQTouchSprite* b = button("Common2Button1.png", this, kMatchRanking)) {
            b->setPosition(DP(1471, 711));
            bg->addChild(b, 1002);
            putOnButton(b, label("比赛排行", 36, eng::Color3B(80, 17, 1)));
        }
        if (!m_matchListView) {
            m_matchListView = eng::ui::ListView::create();
            m_matchListView->setTouchEnabled(true);
            m_matchListView->setBounceEnabled(true);
            m_matchListView->setItemsMargin(D(15));
            m_matchListView->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
            m_matchListView->setContentSize(DS(1656, 650));
            m_matchListView->setPosition(eng::Vec2(visible.width * 0.06f, visible.height * 0.15f));
            m_container->addChild(m_matchListView, 1000);
        }
    } else {
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kRoomSheet);
        eng::Sprite* bg = picture("res/Images/Common/CommonNeBg.png");
        bg->setPosition(DP(961, 533));
        m_container->addChild(bg, 1000);
        m_background = bg;
        // A kind that is neither classic nor wildcard gets no title sprite, so the title is tested
        // before use here and in switchKind.
        eng::Sprite* title = kind == RoomPlay::Classic    ? frame("roomlist_title_happy.png")
                             : kind == RoomPlay::Wildcard ? frame("roomlist_title_laizi.png")
                                         : nullptr;
        if (title) {
            title->setPosition(DP(894, 762));
            bg->addChild(title);
            sets_lRoomTitle(title);
        }
        if (ZQTouchSprite* b = button("Common2Close.png", this, kClose)) {
            b->setPosition(DP(1837, 906));
            m_container->addChild(b, 1002);
        }
        if (ZQTouchSprite* b = button("roomlist_btn_tab.png", this, kClassicTab)) {
            b->setPosition(DP(690, 762));
            bg->addChild(b, 1000);
        }
        if (ZQTouchSprite* b = button("roomlist_btn_tab.png", this, kWildcardTab)) {
            b->setPosition(DP(1095, 762));
            bg->addChild(b, 1000);
        }
        if (ZQTouchSprite* b = button("roomlist_box.png", this, kTurnplate)) {
            b->setPosition(DP(226, 93));
            m_container->addChild(b, 1002);
            eng::Sprite* glow = frame("10001.png");
            glow->setScale(1.5f);
            glow->setPosition(DP(160, 135));
            b->addChild(glow);
            Singleton<AnimatePacker3>::getInstance()->loadAnimations("res/Images/Animation/turnBtnEffect.xml");
            // Without the animation the glow is just a still picture on the wheel button.
            if (eng::Animate* anim = Singleton<AnimatePacker3>::getInstance()->getAnimate("untitle0"))
                glow->runAction(eng::RepeatForever::create(anim));
        }
        if (ZQTouchSprite* b = button("Common2Button0.png", this, kFastStart)) {
            b->setPosition(DP(1695, 75));
            m_container->addChild(b, 1002);
            putOnButton(b, label(zqText("room_fast_in", RoomUi::kSection), 60, eng::Color3B(88, 17, 1)));
        }
        eng::Node* frameNode = eng::Node::create();
        frameNode->setContentSize(DS(1776, 640));
        frameNode->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        frameNode->setPosition(visible.width / 2, D(476));
        m_container->addChild(frameNode, 1001);
        if (!m_pListView) {
            eng::ui::ListView* list = eng::ui::ListView::create();
            list->setTouchEnabled(true);
            list->setBounceEnabled(true);
            list->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
            list->setContentSize(frameNode->getContentSize());
            // The list reports its own selection events here, while each room picture has a touch
            // listener of its own that leads to itemClick.
            list->addEventListener([this](eng::Ref* s, eng::ui::ListView::EventType e) { listItemClick(s, e); });
            frameNode->addChild(list);
            setpListView(list);
        }
    }
    // This has to come before the refresh, because currentMatches picks the family by it. It
    // agrees with the timed title picture set above; the room shape does not read it.
    m_selectedMatchTab = kTimeTab;
    reflashListView();
}

void RoomListLayer::reflashListView() {
    if (m_pPlayerTypeID != RoomPlay::Match) {
        std::vector<GameRoom*>* rooms = currentRooms();
        // With no list the rows already shown stay, since nothing has been removed yet.
        if (!rooms || !m_pListView) return;
        m_pListView->removeAllItems();
        for (size_t i = 0; i < rooms->size(); ++i)
            if (GameRoom* room = (*rooms)[i]) m_pListView->pushBackCustomItem(createItem(room, int(i)));
        m_pListView->refreshView();
        m_pListView->stopAllActions();
        // The new rows slide in from the right: the list jumps D(300) to the right and moves back
        // by the same distance in a tenth of a second. The two distances must be equal, or the
        // list would come to rest off its place.
        m_pListView->setPositionX(m_pListView->getPositionX() + D(300));
        m_pListView->runAction(eng::MoveBy::create(0.1f, eng::Vec2(-D(300), 0)));
        return;
    }
    std::vector<MatchRoom*>* matches = currentMatches();
    if (!matches || !m_matchListView) return;
    m_matchListView->removeAllItems();
    if (matches->empty()) ZQToast::makeText("暂无比赛", 3);
    int kind = matchKindOfTab(m_selectedMatchTab);
    // Two matches share a row, so the index advances by two. Five matches give the rows 0 and 1, 2
    // and 3, then 4 alone with a null second. The indexes passed on are those of the whole list,
    // not of the row.
    for (size_t i = 0; i < matches->size(); i += 2) {
        MatchRoom* first = (*matches)[i];
        if (!first) continue;
        MatchRoom* second = i + 1 < matches->size() ? (*matches)[i + 1] : nullptr;
        m_matchListView->pushBackCustomItem(createMatchItem(kind, first, int(i), second, int(i + 1)));
    }
    m_matchListView->refreshView();
    // An open match dialog is told as well, so that it shows the values of the list just drawn.
    if (auto* dialog = dynamic_cast<MatchInfoDialog*>(getChildByTag(kMatchDialogTag))) dialog->updateInfo();
}

eng::ui::Widget* RoomListLayer::createItem(GameRoom* room, int index) {
    eng::ui::ImageView* pic =
        eng::ui::ImageView::create("roomlist_roombg1.png", eng::ui::Widget::TextureResType::PLIST);
    char name[48];
    // There are six backgrounds and the last one repeats: index 0 takes picture 1, index 5 picture
    // 6, and index 8 picture 6 again.
    snprintf(name, sizeof name, "roomlist_roombg%d.png", std::min(index, 5) + 1);
    pic->loadTexture(name, eng::ui::Widget::TextureResType::PLIST);
    pic->setTouchEnabled(true);
    pic->addTouchEventListener([this](eng::Ref* s, eng::ui::Widget::TouchEventType t) { itemClick(s, t); });
    // itemClick reads this index back to find the room, so it must be the room's position in the
    // current list.
    pic->setTag(index);

    eng::Label* roomName = label(room->getName(), 40, eng::Color3B(250, 243, 224));
    roomName->setPosition(DP(203, 224));
    pic->addChild(roomName);
    eng::Label* base = label(fmt("room_difen", kSection, room->getFortuneBase()), 30, eng::Color3B(38, 9, 2));
    base->setPosition(DP(199, 156));
    pic->addChild(base);
    eng::Label* entry = label(fmt("room_zhunru", kSection, FactoryTools::formatMoney(room->getEnterFortune())), 33,
                              eng::Color3B(38, 9, 2));
    entry->setPosition(DP(199, 119));
    pic->addChild(entry);
    // A locked room shows the grade it asks for where an open one shows its description.
    std::string last = room->getLockFlag() != 0
                           ? fmt("room_unlock_level", kSection,
                                 UserData::getOfficeGradeName(room->getLevelMinLimit(), room->getOfficeLevl()))
                           : room->getDescription();
    eng::Label* tip = label(last, 36, eng::Color3B(163, 92, 40));
    tip->setPosition(DP(199, 68));
    tip->setName("roomTip");
    pic->addChild(tip);
    if (room->getLockFlag() != 0) {
        eng::Sprite* lock = frame("Lobby2LockRoom.png");
        lock->setPosition(pic->getContentSize().width / 2, pic->getContentSize().height / 2);
        lock->setName("lock");
        pic->addChild(lock, 100);
    }

    eng::Size ps = pic->getContentSize();
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setContentSize(eng::Size(ps.width * 1.35f, ps.height));
    // The row is 1.35 pictures wide and the picture sits at its right edge, which leaves the left
    // part for the leaders. A picture 400 wide gives a row of 540 and a centre at 340, so it
    // covers 140 to 540.
    pic->setPosition(eng::Vec2(row->getContentSize().width - ps.width / 2, ps.height * 0.55f));
    row->addChild(pic, 100, index);

    eng::Sprite* strip = frame("listRankName.png");
    strip->setPosition(strip->getContentSize().width / 2, D(570) / 2);
    row->addChild(strip, 101);
    const char* heads[] = {"headBg1", "headBg2", "headBg3"};
    const float heights[] = {430, 255, 85};
    for (int i = 0; i < 3; ++i) {
        eng::ui::ImageView* head = eng::ui::ImageView::create("listHeadBg.png", eng::ui::Widget::TextureResType::PLIST);
        head->setName(heads[i]);
        head->setPosition(eng::Vec2(strip->getPositionX(), D(heights[i])));
        head->setTouchEnabled(true);
        head->addTouchEventListener([this](eng::Ref* s, eng::ui::Widget::TouchEventType t) { rankBgClick(s, t); });
        // All three heads of a row carry the same index, that of the room; their names tell the
        // places apart.
        head->setTag(index);
        row->addChild(head, 101);
    }
    return row;
}

eng::ui::Widget* RoomListLayer::createMatchItem(int matchKind, MatchRoom* first, int firstIndex, MatchRoom* second,
                                                int secondIndex) {
    // Both halves of a row are built by this one function. It copies matchKind, which decides the
    // wording of the tip: the timed text takes the number signed up, the other text the number now
    // playing.
    auto card = [this, matchKind](MatchRoom* m, int index, float nameSize) {
        eng::ui::ImageView* c =
            eng::ui::ImageView::create("matchInfo_roomBg.png", eng::ui::Widget::TextureResType::PLIST);
        c->setTouchEnabled(true);
        c->addTouchEventListener([this](eng::Ref* s, eng::ui::Widget::TouchEventType t) { matchItemClick(s, t); });
        eng::Size cs = c->getContentSize();
        eng::Label* name = label(m->getMatchName(), nameSize, eng::Color3B::WHITE);
        name->setPosition(cs.width * 0.5f, cs.height * 0.86f);
        c->addChild(name);
        std::string tipText = matchKind == MatchKind::Time
                                  ? fmt("room_timeTipFormet", kSection, m->getSignupPlayer(), m->getMatchTime())
                                  : fmt("room_peopleTipFormet", kSection, m->getCurPlayingPlayer(), m->getMatchTime());
        eng::Label* tip = label(tipText, 30, eng::Color3B(207, 131, 58), DS(330, 100));
        tip->setPosition(cs.width * 0.3f, cs.height * 0.17f);
        c->addChild(tip);
        // A player who is signed up sees a label in place of the button. Touching the card itself
        // opens the dialog in both cases.
        if (m->getSignupFlag() == MatchSignup::SignedUp) {
            eng::Label* done = label(zqText("room_matchRequested", RoomUi::kSection), 36, eng::Color3B(80, 17, 1));
            done->setPosition(DP(587, 63));
            done->setName("signedUp");
            c->addChild(done, 1);
        } else if (ZQTouchSprite* b = button("Common2Button1.png", this, kSignUpBase + index)) {
            b->setPosition(DP(587, 52));
            c->addChild(b, 1);
            putOnButton(b, label(zqText("room_matchRequest", RoomUi::kSection), 36, eng::Color3B(80, 17, 1)));
        }
        return c;
    };
    eng::ui::ImageView* a = card(first, firstIndex, 48);
    eng::Size cs = a->getContentSize();
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setContentSize(eng::Size(cs.width * 2, cs.height));
    a->setPosition(eng::Vec2(0.53f * cs.width, 0.41f * cs.height));
    row->addChild(a, 100, firstIndex);
    // With an odd number of matches the last row keeps its full width and its right half stays
    // empty.
    if (second) {
        eng::ui::ImageView* b = card(second, secondIndex, 42);
        b->setPosition(eng::Vec2(1.7f * cs.width + D(20), 0.41f * cs.height));
        row->addChild(b, 100, secondIndex);
    }
    return row;
}

void RoomListLayer::openMatchDialog(int index) {
    std::vector<MatchRoom*>* matches = currentMatches();
    // The index comes from a card drawn earlier, and the list may have become shorter since, so
    // range and entry are checked before use.
    if (!matches || index < 0 || size_t(index) >= matches->size() || !(*matches)[size_t(index)]) return;
    // At most one dialog may hold this tag, because replies find the dialog by it.
    removeChildByTag(kMatchDialogTag);
    if (MatchInfoDialog* d =
            MatchInfoDialog::createWithData(matchKindOfTab(m_selectedMatchTab), (*matches)[size_t(index)]->getMatchID()))
        addChild(d, 300, kMatchDialogTag);
}

void RoomListLayer::switchKind(int kind, const char* titleFrame) {
    // Touching the tab already shown causes neither a redraw nor a request.
    if (m_pPlayerTypeID == kind) return;
    setpPlayerTypeID(kind);
    if (m_s_lRoomTitle) m_s_lRoomTitle->setSpriteFrame(titleFrame);
    // The kind has been changed by now, so this looks at the new kind's list. A list already held
    // is drawn at once, even an empty one; otherwise it is requested and the rows stay as they are
    // for now. The leaders are requested in both cases.
    if (currentRooms())
        reflashListView();
    else
        MsgLobbyRequest::requestRoomDatas(kGameId, kind);
    MsgCommonRequest::sendTopScoreList(TopCode::RoomLeaders, kind, 1, 10);
}

void RoomListLayer::TouchSpriteBtnEvent(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    int tag = node->getTag();
    switch (tag) {
        case kClose:
            // Removal can free this layer, so the method returns at once and touches no member
            // afterwards.
            removeFromParent();
            return;
        case kFastStart: {
            GameRoom* room = getFastStartGameRoom(m_pPlayerTypeID);
            // Even the room picked by the program has to pass the entry check, which also tells
            // the player why it was refused.
            if (room && checkStartGameCondition(room)) {
                eng::UserDefault::getInstance()->setBoolForKey("last_happy_key", m_pPlayerTypeID == RoomPlay::Classic);
                startGame(room);
            }
            return;
        }
        case kTurnplate:
            // A wheel already on the running scene is left alone, so repeated touches do not stack
            // several.
            if (!runningScene() || runningScene()->getChildByTag(kTurnplateTag)) return;
            if (TurnplateLayer* wheel = TurnplateLayer::create(1)) {
                wheel->setPosition(eng::Vec2::ZERO);
                wheel->setName("turnplateLayer");
                addToRunning(wheel, 300, kTurnplateTag);
            }
            return;
        case kPeopleTab:
        case kTimeTab:
            // Set before the redraw, which reads it to choose the list.
            m_selectedMatchTab = tag;
            reflashListView();
            if (m_s_lRoomTitle)
                m_s_lRoomTitle->setSpriteFrame(tag == kPeopleTab ? "matchInfo_tab_people.png"
                                                                 : "matchInfo_tab_time.png");
            return;
        case kClassicTab:
            switchKind(RoomPlay::Classic, "roomlist_title_happy.png");
            return;
        case kWildcardTab:
            switchKind(RoomPlay::Wildcard, "roomlist_title_laizi.png");
            return;
        case kMatchRanking:
            showMatchRankDialog();
            // The ranking starts afresh: rows of an earlier showing are dropped and places 1 to 10
            // are requested, so the following page begins at 11.
            m_matchRows.clear();
            m_matchNextStart = 11;
            MsgCommonRequest::sendTopScoreList(TopCode::Page, TopBoard::Match, 1, 10);
            return;
        default:
            // Tag 304 gives 304 - 300 = 4, the fifth match of the current tab. Tags below the base
            // that have no case are ignored.
            if (tag >= kSignUpBase) openMatchDialog(tag - kSignUpBase);
            return;
    }
}

void RoomListLayer::matchItemClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    auto* card = dynamic_cast<eng::Node*>(sender);
    if (!card) return;
    switch (type) {
        case eng::ui::Widget::TouchEventType::BEGAN:
            card->setScale(1.03f);
            break;
        // A touch that slides off the card, or is taken over by the list's scrolling, ends here:
        // the card regains its size and no dialog opens.
        case eng::ui::Widget::TouchEventType::CANCELED:
            card->setScale(1.f);
            break;
        case eng::ui::Widget::TouchEventType::ENDED:
            card->setScale(1.f);
            openMatchDialog(card->getTag());
            break;
        default:
            break;
    }
}

void RoomListLayer::onTouchHelp(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    // Help is requested for the two room kinds alone; in the match shape the touch does nothing.
    if (!node || (m_pPlayerTypeID != RoomPlay::Classic && m_pPlayerTypeID != RoomPlay::Wildcard)) return;
    MsgCommonRequest::sendTopScoreList(TopCode::RoomHelp, node->getTag(), 0, 0);
}

std::string RoomListLayer::getOfficeGradeName(int grade) { return OfficeLadder::gradeName(grade, 0); }

void RoomListLayer::onEnter() {
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    // onTouchBegan accepts each touch and the listener swallows it, so what lies beneath the
    // chooser does not react while it is open.
    addSwallowingTouchListener(this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); });
}

void RoomListLayer::onExit() {
    // The countdown ends first; left running, its entry in UserData would outlast this layer.
    endTimeMatchCountDown();
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    eng::LayerColor::onExit();
    // Board widgets die with the dialogs; replies that come later must not find them.
    closeRankDialogs();
    // createView added either the room sheet or the match sheet, but both are removed here without
    // asking for the kind. The unused textures come last, when the frames no longer hold them.
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    frames->removeSpriteFramesFromFile(kRankSheet);
    frames->removeSpriteFramesFromFile(kRoomSheet);
    frames->removeSpriteFramesFromFile(kMatchSheet);
    frames->removeSpriteFramesFromFile(kTurnSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

bool RoomListLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

// ---------------------------------------------------------------------------------------------
// Entry and the start of a game

bool RoomListLayer::checkStartGameCondition(GameRoom* room) {
    // The tests run in a fixed order: lock and grade, highest level, money, and then the lock flag
    // once more. Each of the first three tells the player something before it refuses: the two
    // level tests by a toast, the money test by requesting the charge menu.
    if (!room) return false;
    int level = UserData::getInstance()->getLevel();
    std::string grade = UserData::getOfficeGradeName(room->getLevelMinLimit(), room->getOfficeLevl());
    if (room->getLockFlag() != 0) {
        // At exactly the required level the office level decides. For a locked room asking for
        // level 10 with office level 0, a player of level 10 is refused like one of level 9; with
        // office level 2 the level 10 player gets past this test.
        if (level < room->getLevelMinLimit() || (level == room->getLevelMinLimit() && room->getOfficeLevl() == 0)) {
            ZQToast::makeText(fmt("room_levelTooLow", kSection, grade), 5);
            return false;
        }
    }
    // A highest level of 0 means that there is no upper limit.
    if (room->getLevelMaxLimit() != 0 && level > room->getLevelMaxLimit()) {
        ZQToast::makeText(fmt("room_levelTooHight", kSection, level), 5);
        return false;
    }
    // Only the entry money is compared here, without the table fee. The room's GZID goes along
    // with the charge request.
    if (playerGold() < (long long)room->getEnterFortune()) {
        MsgChargeRequest::requestFasterChargeMenu(ChargeMenuKind::QuickCharge, Currency::Gold, QuickChargeFrom::RoomStart, QuickChargeGroup::RoomStart, room->getGZID());
        return false;
    }
    // A locked room is refused here even when the tests above let it through, this time without a
    // message.
    return room->getLockFlag() == 0;
}

GameRoom* RoomListLayer::getFastStartGameRoom(int) {
    long long gold = playerGold();
    std::vector<GameRoom*>* rooms = currentRooms();
    if (!rooms || rooms->empty()) return nullptr;
    // The first room is the fallback and is taken without looking at the player's gold. If the
    // money is short even for it, checkStartGameCondition brings up the charge menu.
    GameRoom* candidate = (*rooms)[0];
    // As the lobby always chose: a locked first room also passes over the second.
    size_t start = candidate && candidate->getLockFlag() != 0 ? 2 : 1;
    for (size_t i = start; i < rooms->size(); ++i) {
        GameRoom* r = (*rooms)[i];
        if (!r || r->getLockFlag() != 0) continue;
        // Picks the dearest open room that the gold covers, fee included. With entries of 100,
        // 1000 and 5000, fees of 10 and 3000 gold, the choice moves from 100 to 1000, as 1010
        // fits, and stays there, as 5010 does not. Of two rooms with equal entry money the earlier
        // one is kept.
        long long need = (long long)r->getEnterFortune() + (long long)r->getTableFee();
        if ((!candidate || r->getEnterFortune() > candidate->getEnterFortune()) && gold >= need) candidate = r;
    }
    return candidate;
}

void RoomListLayer::startGame(GameRoom* room) {
    if (!room) return;
    // The room is assigned by value, so the game does not depend on the entry in the chooser's
    // list. This and the settings below are written before the scene changes.
    ZQDataManager::getInstance()->m_curGameRoom = *room;
    GameGlobalDataManager::getInstance()->setStartGameType(1);
    GameLogicManager::getInstance()->setCurRoomType(m_pPlayerTypeID);
    eng::UserDefault* defaults = eng::UserDefault::getInstance();
    defaults->setIntegerForKey("last_gameZID_key", room->getGZID());
    GameLogicManager::getInstance()->setCurRoomBase(room->getFortuneBase());
    eng::Scene* scene = runningScene();
    if (scene) scene->unscheduleUpdate();
    defaults->setStringForKey("awardStr", "");
    defaults->setIntegerForKey("maxA", -1);
    // The lobby is replaced only once the loading scene exists; without one the current scene
    // stays and the log says so.
    if (eng::Scene* loading = LoadingScene::createWithTag(2))
        eng::Director::getInstance()->replaceScene(loading);
    else
        eng::log("RoomListLayer startGame: no loading scene, staying in the lobby");
}

void RoomListLayer::itemClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    auto* pic = dynamic_cast<eng::Node*>(sender);
    if (!pic) return;
    if (type == eng::ui::Widget::TouchEventType::BEGAN) {
        pic->setScale(1.03f);
        return;
    }
    if (type == eng::ui::Widget::TouchEventType::CANCELED) {
        pic->setScale(1.f);
        return;
    }
    if (type != eng::ui::Widget::TouchEventType::ENDED) return;
    pic->setScale(1.f);
    // The click is heard for every finished touch, even when the room is then refused.
    if (eng::FileUtils::getInstance()->isFileExist(kClickSound)) ZQSoundManager::getInstance()->playEffect(kClickSound);
    std::vector<GameRoom*>* rooms = currentRooms();
    int index = pic->getTag();
    // The list may have changed since the picture was drawn, so the index is checked against the
    // present one.
    if (!rooms || index < 0 || size_t(index) >= rooms->size()) return;
    GameRoom* room = (*rooms)[size_t(index)];
    if (room && checkStartGameCondition(room)) {
        eng::UserDefault::getInstance()->setBoolForKey("last_happy_key", m_pPlayerTypeID == RoomPlay::Classic);
        startGame(room);
    }
}

void RoomListLayer::onTouchStart(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    std::vector<GameRoom*>* rooms = currentRooms();
    if (!node || !rooms) return;
    for (GameRoom* room : *rooms) {
        // This button's tag is a GZID, not a list index as in itemClick, so the room has to be
        // searched for. The search ends at the first match, whether or not the game starts.
        if (!room || room->getGZID() != node->getTag()) continue;
        if (checkStartGameCondition(room)) {
            eng::UserDefault::getInstance()->setBoolForKey("last_happy_key", m_pPlayerTypeID == RoomPlay::Classic);
            startGame(room);
        }
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// Match countdown and match replies

void RoomListLayer::startTimeMatchCountDown() {
    // Any earlier countdown is ended first, so a repeated call replaces it and no old one is left
    // when there is no timed match.
    endTimeMatchCountDown();
    // The timed family is read whichever tab is selected, and only its first entry sets the time.
    std::vector<MatchRoom*>* timed = ZQDataManager::getInstance()->m_gameZone.getMatchRooms(2);
    if (!timed || timed->empty() || !(*timed)[0]) return;
    // Two seconds are added to the wait, so a wait of 58 s refreshes the list after about 60 s.
    // The cap below is needed because the time line takes an int.
    long long t = (*timed)[0]->getWaitTime() + 2;
    if (t > INT32_MAX) t = INT32_MAX;
    UserData::getInstance()->deleteTimeLineByKey(kMatchCountDown);
    UserData::getInstance()->applyHandleSchduleTime(kMatchCountDown, int(t), false);
    schedule(&RoomListLayer::matchTimeUp, 1.0f);
}

void RoomListLayer::endTimeMatchCountDown() {
    // Both parts have to go together: the time line that holds the remaining time and the schedule
    // that looks at it every second. Calling this with no countdown running is normal, as
    // startTimeMatchCountDown does so.
    UserData::getInstance()->deleteTimeLineByKey(kMatchCountDown);
    unschedule(&RoomListLayer::matchTimeUp);
}

void RoomListLayer::matchTimeUp(float) {
    if (UserData::getInstance()->getCurTimeOfTimeLine(kMatchCountDown).remaining < 1) {
        // Stopped before the request, so one expiry asks for the list once. The countdown does not
        // restart by itself; startTimeMatchCountDown has to be called again.
        endTimeMatchCountDown();
        MsgMatchRequest::sendIMatchListReq(MatchList::Kind, MatchList::From);
        return;
    }
    UserData::getInstance()->updateTimeLine(kMatchCountDown);
}

const MsgRoutes<RoomListLayer>& RoomListLayer::dataRoutes() {
    // The table is built at the first call and shared by all choosers. It holds no chooser, which
    // is why route is given the object and the handlers are static.
    static const MsgRoutes<RoomListLayer> kRoutes("the room chooser", {
                                                                          {Msg::MatchDetail, toMatchDialog},
                                                                          {Msg::PageText, toMatchDialog},
                                                                      });
    return kRoutes;
}

void RoomListLayer::onDataReceiver(int type) { dataRoutes().route(*this, type); }

void RoomListLayer::toMatchDialog(RoomListLayer& chooser, int type) {
    // With no dialog open the reply is dropped, as there is nothing to fill.
    if (auto* dialog = dynamic_cast<MatchInfoDialog*>(chooser.getChildByTag(kMatchDialogTag)))
        dialog->onDataReceiver(type);
}

void RoomListLayer::onMatchReqCallBack(int matchId) {
    auto* dialog = dynamic_cast<MatchInfoDialog*>(getChildByTag(kMatchDialogTag));
    // The answer to a sign-up can arrive with no dialog open. One is then made for the match,
    // whose kind is found by looking the id up first among the player-count matches and then among
    // the timed ones.
    if (!dialog) {
        GameZone& zone = ZQDataManager::getInstance()->m_gameZone;
        int kind = zone.getMatchRoomByID(MatchKind::People, matchId) ? MatchKind::People
                   : zone.getMatchRoomByID(MatchKind::Time, matchId) ? MatchKind::Time
                                                                     : 0;
        // Zero stands for a match in neither list, since both kinds are above zero; no dialog is
        // opened for it.
        if (kind == 0) return;
        dialog = MatchInfoDialog::createWithData(kind, matchId);
        if (!dialog) return;
        addChild(dialog, 300, kMatchDialogTag);
    }
    dialog->onMatchReqCallBack();
}

void RoomListLayer::onMatchCancellCallBack(int matchId) {
    auto* dialog = dynamic_cast<MatchInfoDialog*>(getChildByTag(kMatchDialogTag));
    // A dialog that shows another match stays open.
    if (dialog && dialog->getMatchId() == matchId) dialog->removeFromParentAndCleanup(true);
}
