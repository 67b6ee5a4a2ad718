/*
 * Runs the private-room window, where the player creates or joins a room, reads the rules or asks
 * for the records. Creating goes from an offer request through parseInviteRoomInfo, which fills
 * m_typeList and m_levelList, to the create form; there selectTouchLogic sets the choices,
 * onCresteBtnEvent sends them, and onRoomCreated stores the new room and moves the player on. The
 * forms are children of the window found by tag, so an earlier one is removed before it is built
 * again. m_createPending ties a create reply to this window's own request.
 */
#include "View/Room/InviteFightLayer.h"
#include "View/Room/RoomKinds.h"
#include <algorithm>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/SuperRichText.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgInviteGameRequest.h"
#include "Control/Net/MsgTypes.h"
#include "Control/ZQCSound/ZQSoundManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/Login/LoadingScene.h"
#include "View/Room/RoomLobbyReaders.h"
#include "View/Room/RoomUi.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/Touch.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "Control/Data/GameRoom.h"

using namespace UiBuild;
using RoomUi::kSection;

namespace {

// createView loads this sheet before it asks for the first frame, and onExit removes it again.
const char* const kInviteSheet = "res/Images/Lobby/invite.plist";
const char* const kClickSound = "res/Audio/mp3/Audio_Button_Click.mp3";

enum MainTag { kCreate = 1, kJoin = 2, kRules = 3, kRecord = 4 };
// The values must stay consecutive, types before levels: the form builds tags as kType1 + i and
// kLevel1 + i, and selectTouchLogic walks from kType1 to kLevel3 and takes anything from kLevel1
// up as a level.
enum FormTag { kType1 = 8, kType2 = 9, kType3 = 10, kLevel1 = 11, kLevel2 = 12, kLevel3 = 13 };

// Places in design units. Types and level sprites are measured in the form's background, level
// labels in the row that holds them. The first two type places and the first level place are also
// written out as numbers further down, so a move has to be made in both spots.
const eng::Vec2 kTypePlaces[3] = {{427, 500}, {903, 500}, {1057, 500}};
const eng::Vec2 kLevelSprites[3] = {{423, 260}, {744, 260}, {1045, 260}};
const eng::Vec2 kLevelLabels[3] = {{250, 66}, {576, 66}, {865, 66}};

// Two decisions hang on this: whether close leaves the game or only the window, and whether a
// created room goes to the running table or through the loading scene.
bool atTable() { return GameGlobalDataManager::getInstance()->getCurSceneType() == SceneType::Table; }

// The frame of a middle form: background picture, close button, title and node name.
void buildMiddleFrame(ZQFrameBase* form, const char* titleKey, const char* name) {
    form->setName(name);
    eng::Sprite* bg = form->getpBg();
    if (!bg) return;
    bg->setTexture("res/Images/Common/CommonDialogBg.png");
    if (form->getpClose()) form->getpClose()->setPosition(DP(1243, 705));
    eng::Label* title = label(zqText(titleKey, "Other"), 68, eng::Color3B(92, 48, 0));
    title->setPosition(bg->getContentSize().width / 2, bg->getContentSize().height * 0.93f);
    bg->addChild(title, 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The window

InviteFightLayer* InviteFightLayer::create() {
    auto* w = new InviteFightLayer();
    if (!w->init()) {
        delete w;
        return nullptr;
    }
    // Runs after init because it fills the background that the base frame has made.
    w->createView();
    w->autorelease();
    return w;
}

InviteFightLayer::InviteFightLayer() = default;
InviteFightLayer::~InviteFightLayer() = default;

bool InviteFightLayer::init() {
    if (!ZQFrameBase::init()) return false;
    setName("InviteFightLayer");
    return true;
}

void InviteFightLayer::createView() {
    // Has to come before the title and the buttons, which take their pictures from the frame cache
    // by name.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kInviteSheet);
    eng::Sprite* bg = getpBg();
    if (!bg) return;
    repicture(bg, "res/Images/Common/CommonNeBg.png");
    if (getpClose()) getpClose()->setPosition(DP(1815, 808));
    eng::Sprite* plate = picture("res/Images/Common/CommonNewTitle.png");
    plate->setPosition(bg->getContentSize().width / 2, D(838));
    bg->addChild(plate, 2);
    eng::Sprite* title = frame("invite_title.png");
    title->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height * 0.45f);
    plate->addChild(title, 3);

    struct Btn {
        int tag;
        const char* frameName;
        eng::Vec2 at;
    };
    const Btn buttons[] = {{kCreate, "invite_create_room.png", {477, 400}},
                           {kJoin, "invite_join_game.png", {1431, 400}},
                           {kRules, "invite_help.png", {92, 730}},
                           {kRecord, "Common2Button1.png", {1568, -66}}};
    eng::UserDefault* defaults = eng::UserDefault::getInstance();
    for (const Btn& b : buttons) {
        ZQTouchSprite* button = ZQTouchSprite::createWithSpriteFrameName(
            b.frameName, this, zq_press_selector(InviteFightLayer::TouchSpriteBtnEvent));
        if (!button) continue;
        button->setTag(b.tag);
        button->setPosition(DP(b.at.x, b.at.y));
        bg->addChild(button, 2, b.tag);
        if (b.tag == kRecord) {
            // The background ends just above the screen's edge: the button keeps within it.
            button->setPositionY(std::max(button->getPositionY(), button->getBoundingBox().size.height / 2));
            putOnButton(button, label(zqText("btn_in_jilu", "Other"), 48, eng::Color3B(88, 17, 1)));
        }
        if (b.tag == kCreate || b.tag == kJoin) {
            const char* key = b.tag == kCreate ? "InviteLimit1" : "InviteLimit2";
            // A key that was never stored reads as "0", so both buttons start locked. The values
            // are read only while the window is being built; a later change shows in the next
            // window created.
            if (defaults->getStringForKey(key, "0") == "0") {
                eng::Sprite* lock = frame("Lobby2LockRoom.png");
                lock->setName("lock");
                lock->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
                button->addChild(lock);
                button->setEnabled(false);
            }
        }
    }
}

void InviteFightLayer::onEnter() {
    ZQFrameBase::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void InviteFightLayer::onExit() {
    ZQFrameBase::onExit();
    // The frames go before the texture purge: while the frame cache holds them, the sheet's
    // texture still counts as used and would survive it.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kInviteSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// One handler serves the four main buttons and tells them apart by the tag that createView set.
void InviteFightLayer::TouchSpriteBtnEvent(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
        case kCreate:
            // Without a full offer the form cannot be drawn, so the offer is requested and
            // parseInviteRoomInfo opens the form when it arrives. Once both lists are filled, a
            // press opens the form without asking again.
            if (m_typeList.empty() || m_levelList.empty())
                MsgInviteGameRequest::sendHallReq(kGameId, PrivateRoomAsk::Offer);
            else
                showCreateInviteRoom();
            break;
        case kJoin:
            showCreateJoinGame();
            break;
        case kRules:
            showInviteDescriptionView();
            break;
        case kRecord:
            // This only sends the request; the class builds no view for the records itself.
            MsgInviteGameRequest::sendRoomUserAction(0, 0, UserData::getInstance()->getUserID(), PrivateRoomAsk::Records, 0);
            break;
        default:
            break;
    }
}

void InviteFightLayer::showCreateJoinGame() {
    // Keeps at most one join form under this tag, so that onJoinGameSure finds the box the player
    // is typing in.
    removeChildByTag(kJoinFormTag);
    CommDialog* form = CommDialog::createOneBtn(zqText("invite_sure", RoomUi::kSection), this,
                                                zq_press_selector(InviteFightLayer::onJoinGameSure), false);
    if (!form || !form->getpBg()) return;
    eng::Sprite* bg = form->getpBg();
    eng::Label* title = label(zqText("title_join_inroom", "Other"), 68, eng::Color3B(92, 48, 0));
    title->setPosition(bg->getContentSize().width / 2, bg->getContentSize().height * 0.93f);
    bg->addChild(title, 1);
    eng::Sprite* field = picture("res/Images/Common/CommonEditBg.png");
    field->setPosition(DP(637, 459));
    bg->addChild(field, 100);
    eng::Label* caption = label(zqText("invite_join_psw", RoomUi::kSection), 48, eng::Color3B(76, 38, 18));
    caption->setAnchorPoint(eng::Vec2(0, 0.5f));
    caption->setPosition(DP(36, 47));
    field->addChild(caption, 101);
    eng::Size boxSize = DS(790, 110);
    eng::Vec2 boxAt = DP(580, 47);
    // The box gives up what it would share with the caption, keeping its right edge.
    const float captionEnd = caption->getPositionX() + caption->getBoundingBox().size.width + D(8);
    // A box 790 wide centred at 580 spans 185 to 975. If the caption with its margin ends at 225,
    // the overlap is 40: the width becomes 750 and the centre 600, so the box spans 225 to 975.
    const float overlap = captionEnd - (boxAt.x - boxSize.width / 2);
    if (overlap > 0) {
        boxSize.width -= overlap;
        boxAt.x += overlap / 2;
    }
    eng::ui::EditBox* box = eng::ui::EditBox::create(boxSize, "");
    if (box) {
        box->setPosition(boxAt);
        box->setFont(kFont, int(D(36)));
        box->setFontColor(eng::Color3B::WHITE);
        box->setPlaceHolder(zqText("invite_input_psw_holder", RoomUi::kSection).c_str());
        box->setPlaceholderFont(kFont, int(D(36)));
        box->setPlaceholderFontColor(eng::Color3B(233, 208, 179));
        // Limits only the length. The input mode takes any character, and the spaces are removed
        // when editing ends and again before sending.
        box->setMaxLength(6);
        box->setInputMode(eng::ui::EditBox::InputMode::ANY);
        box->setReturnType(eng::ui::EditBox::KeyboardReturnType::DONE);
        box->setDelegate(this);
        box->setTag(kPasswordBoxTag);
        // The box sits two levels below the form's background, inside the field. onJoinGameSure
        // searches exactly that depth, so another nesting here needs a change there.
        field->addChild(box, 101);
    }
    const char* tips[] = {"invite_join_game_tips1", "invite_join_game_tips2"};
    const float heights[] = {335, 275};
    for (int i = 0; i < 2; ++i) {
        eng::Label* tip = label(zqText(tips[i], RoomUi::kSection), 36, eng::Color3B(214, 191, 135));
        tip->setAnchorPoint(eng::Vec2(0, 0.5f));
        tip->setPosition(DP(300, heights[i]));
        bg->addChild(tip, 100);
    }
    // The form is attached last, complete with its field, box and tips.
    addChild(form, 1001, kJoinFormTag);
}

// Writes the cleaned text back, so the player sees what will be sent: "12 34 5" becomes "12345".
void InviteFightLayer::editBoxEditingDidEnd(eng::ui::EditBox* box) {
    if (!box) return;
    box->setText(StringTool::replaceAll(box->getText(), " ", ""));
}

void InviteFightLayer::onJoinGameSure(eng::Ref*) {
    // The box belongs to the join form: look it up there, never through a remembered pointer.
    auto* form = dynamic_cast<CommDialog*>(getChildByTag(kJoinFormTag));
    // Stays null when the form or the box is not found; the password is then empty and ends in the
    // hint below, with no request sent.
    eng::ui::EditBox* box = nullptr;
    if (form && form->getpBg())
        for (eng::Node* child : form->getpBg()->getChildren())
            if (eng::Node* b = child->getChildByTag(kPasswordBoxTag)) box = dynamic_cast<eng::ui::EditBox*>(b);
    // Spaces are stripped here as well, so the request does not depend on the end-of-editing
    // callback having run first.
    std::string password = box ? StringTool::replaceAll(box->getText(), " ", "") : "";
    if (password.empty()) {
        ZQToast::makeText(zqText("invite_input_psw_holder", RoomUi::kSection), 0.8f);
        return;
    }
    MsgInviteGameRequest::sendEnterInviteRoom(password);
}

std::pair<std::string, std::string> InviteFightLayer::splitRules(const std::string& t) { return splitLongText(t); }

// The whole rules text goes in as a single list item, so the list scrolls one long row behind a
// viewport 555 high.
void InviteFightLayer::showInviteDescriptionView() {
    removeChildByTag(kRulesTag);
    FightDescriptionLayer* view = FightDescriptionLayer::create();
    if (!view || !view->getpBg()) return;
    eng::Sprite* bg = view->getpBg();
    eng::ui::ListView* list = eng::ui::ListView::create();
    list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    list->setContentSize(DS(1200, 555));
    list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    list->setPosition(DP(635, 312));
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    list->setItemsMargin(D(10));
    bg->addChild(list, 1000);
    eng::ui::Layout* item =
        textRow(zqText("invite_discription_label", "RichText"), 36, eng::Color3B(255, 225, 84), 1210);
    list->removeAllItems();
    list->pushBackCustomItem(item);
    addChild(view, 1001, kRulesTag);
}

// One press takes away one form, in the order rules, create, join if several are open. False means
// the press was used up on a form, true that none was open.
bool InviteFightLayer::onKeyBoardBack() {
    for (int tag : {kRulesTag, kCreateFormTag, kJoinFormTag}) {
        if (getChildByTag(tag)) {
            removeChildByTag(tag);
            return false;
        }
    }
    return true;
}

void InviteFightLayer::close(eng::Ref*) {
    // At the table the window stays: the way out is leaving the table.
    if (atTable()) {
        GameLogicManager::getInstance()->exitGame(this);
        return;
    }
    // May release the window's last reference, so it has to stay the final statement.
    removeFromParent();
}

// ---------------------------------------------------------------------------------------------
// Replies

const MsgRoutes<InviteFightLayer>& InviteFightLayer::dataRoutes() {
    // Built on the first call and shared by all windows. The handlers get the window as an
    // argument, so the table keeps no pointer to one that may be gone.
    static const MsgRoutes<InviteFightLayer> kRoutes(
        "the private-room window", {
                                       {Msg::InviteRoomInfo, on<&InviteFightLayer::parseInviteRoomInfo>},
                                       {Msg::EnterRoomNotify, on<&InviteFightLayer::parseEnterRoomNotify>},
                                   });
    return kRoutes;
}

void InviteFightLayer::onDataReceiver(int type) { dataRoutes().route(*this, type); }

void InviteFightLayer::parseInviteRoomInfo() {
    RoomLobbyReaders::InviteRoomOffer offer;
    // An offer that cannot be read leaves the lists as they were and opens nothing.
    if (!RoomLobbyReaders::inviteRoomInfo(offer)) return;
    for (const InviteRoomTypeStruct& t : offer.types) {
        // The order matters because the create form picks its pictures by position. Classic goes
        // to the front and Wildcard behind the first entry: Wildcard, Classic and another type
        // arriving in that order give [Wildcard], then [Classic, Wildcard], then the other at the
        // end. The test for an empty list is needed because begin() + 1 would lie past its end.
        if (t.playType == RoomPlay::Classic)
            m_typeList.insert(m_typeList.begin(), t);
        else if (t.playType == RoomPlay::Wildcard)
            m_typeList.insert(m_typeList.empty() ? m_typeList.end() : m_typeList.begin() + 1, t);
        else
            m_typeList.push_back(t);
    }
    m_levelList.insert(m_levelList.end(), offer.levels.begin(), offer.levels.end());
    // The test looks at what this reply brought, not at the lists held: a reply without types or
    // without levels shows the error text instead of the form.
    if (!offer.types.empty() && !offer.levels.empty())
        showCreateInviteRoom();
    else
        ZQToast::makeText(zqText("request_return_bad_msg", "NetworkTip"), 3);
}

void InviteFightLayer::parseEnterRoomNotify() {
    // Outside the table the notice is read and let go.
    RoomLobbyReaders::enterRoomNotice();
}

const MsgRoutes<InviteFightLayer, const RootResult&>& InviteFightLayer::rootRoutes() {
    using W = InviteFightLayer;
    // These handlers see the outcome codes, while dataRoutes reads the message bodies.
    // InviteRoomInfo is in both tables: here only its refusal is shown, there the offer is taken
    // in.
    static const MsgRoutes<W, const RootResult&> kRoutes(
        "the private-room window's root results",
        {
            {Msg::HallRequest,
             [](W& w, const RootResult& r) {
                 if (r.result != PrivateRoomResult::Refused) return;
                 // The z-order of 11000 puts the message above the forms, which sit at 300 and
                 // 1001.
                 if (CommDialog* d = CommDialog::creatOneBtnOneMessage("确定", r.reason)) w.addChild(d, 11000);
             }},
            {Msg::InviteRoomInfo,
             [](W&, const RootResult& r) {
                 if (r.result == PrivateRoomResult::Refused) ZQToast::makeText(r.reason, 3);
             }},
            {Msg::InviteRoomCreated, on<&W::onRoomCreated>},
            // The join result belongs to the global root handler; the window has nothing to show.
            {Msg::JoinInviteRoom, [](W&, const RootResult&) {}},
        });
    return kRoutes;
}

void InviteFightLayer::onRootDataReceiver(int type, int userId, int result, const std::string& reason, int reasonType) {
    // The RootResult is a temporary that lives for this call only; a handler that needs something
    // later has to copy it.
    rootRoutes().route(*this, type, RootResult{type, userId, result, reason, reasonType});
}

// A refusal ends the pending request and shows the reason. A result that is neither Refused nor
// Done changes nothing, so the request stays pending. Done moves the player on, provided a request
// was pending.
void InviteFightLayer::onRoomCreated(const RootResult& r) {
    if (r.result == PrivateRoomResult::Refused) {
        m_createPending = false;
        ZQToast::makeText(r.reason, 3);
        return;
    }
    if (r.result != PrivateRoomResult::Done) return;
    const std::string& reason = r.reason;
    // Only the answer to this window's own create request moves the player.
    if (!m_createPending) {
        eng::log("InviteFightLayer: a create result arrived with no create request pending; ignored");
        return;
    }
    m_createPending = false;
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    GameLogicManager* logic = GameLogicManager::getInstance();
    // On success the reason carries data separated by commas. "123456,2,100,30" gives password
    // 123456, base multiple 2, base 100 for both managers and a wait time of 30. A field that is
    // absent leaves the stored value alone.
    std::vector<std::string> f = StringTool::split(reason, ",");
    std::string password = f.empty() ? "" : f[0];
    if (f.size() > 1) invite->setBaseMultiple(StringTool::stringToint(f[1]));
    if (f.size() > 2) {
        invite->setBaseFortone(StringTool::stringToint(f[2]));
        logic->setCurRoomBase(StringTool::stringToint(f[2]));
    }
    if (f.size() > 3) invite->setInviteWaitTime(StringTool::stringToint(f[3]));
    // The room id is the password without its last two characters: "123456" gives 1234. Anything
    // shorter than three characters gives 0, which also keeps size() - 2 from wrapping around.
    int roomId = password.size() >= 3 ? StringTool::stringToint(password.substr(0, password.size() - 2)) : 0;
    // Choices count from 1 and the lists from 0, so both ends are checked before the subtraction.
    // The reply names neither type nor level; they are taken from the current selection.
    if (m_selectedType < 1 || size_t(m_selectedType) > m_typeList.size() || m_selectedLevel < 1 ||
        size_t(m_selectedLevel) > m_levelList.size())
        return;
    const InviteRoomTypeStruct& type0 = m_typeList[size_t(m_selectedType - 1)];
    const InviteRoomLevelStruct& level = m_levelList[size_t(m_selectedLevel - 1)];
    // Everything is stored before the table or the loading scene is called, so that what runs next
    // finds the new room's data in place.
    invite->setGameZoneId(type0.zoneId);
    invite->setRoomId(roomId);
    invite->setPassWordStr(password);
    invite->setPlayCount(level.handCount);
    invite->setPlayTypeName(type0.playTypeName);
    invite->setRoomCash(level.cashAmount);
    invite->setRoomCashType(level.cashType);
    invite->setIsResume(false);
    logic->setCurRoomType(3);
    logic->setCurInvitePlayType(type0.playType);
    if (atTable()) {
        // The table turns itself into the new room and lets this window go.
        if (GameBasicScene* table = runningAs<GameBasicScene>()) table->onCreateInvitedSuccess();
        // The window may already be released at this point, so no member is touched after the call
        // above.
        return;
    }
    GameGlobalDataManager::getInstance()->setStartGameType(8);
    // The scene being left gets no further update calls from here on.
    if (eng::Scene* scene = runningScene()) scene->unscheduleUpdate();
    if (eng::Scene* loading = LoadingScene::createWithTag(2))
        eng::Director::getInstance()->replaceScene(loading);
    else
        eng::log("InviteFightLayer: no loading scene, staying here");
}

// ---------------------------------------------------------------------------------------------
// The create form

void InviteFightLayer::showCreateInviteRoom() {
    removeChildByTag(kCreateFormTag);
    // These pointers lead into the form just removed. They are cleared before anything can return
    // early, because the update methods take a non-null pointer as a living node.
    m_selectFrame = nullptr;
    m_levelMarker = nullptr;
    m_createButton = nullptr;
    m_priceText = nullptr;
    FightCreateRoomLayer* form = FightCreateRoomLayer::create();
    if (!form || !form->getpBg()) return;
    eng::Sprite* bg = form->getpBg();
    eng::Size bs = bg->getContentSize();
    eng::Node* box = eng::Node::create();
    box->setContentSize(DS(1216, 470));
    box->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    box->setPosition(bs.width / 2, D(380));
    bg->addChild(box);
    eng::Label* typeCaption = label(zqText("invite_game_type", RoomUi::kSection), 48, eng::Color3B(255, 225, 84));
    typeCaption->setPosition(DP(135, 342));
    box->addChild(typeCaption);
    const char* typeFrames[3] = {"invite_huanle.png", "invite_laizi.png", "invite_huanle.png"};
    // The list may be longer, but there are pictures and places for three. The picture depends on
    // the position in the list, not on the play type, and the third sprite is built hidden.
    for (size_t i = 0; i < m_typeList.size() && i < 3; ++i) {
        eng::Sprite* s = frame(typeFrames[i]);
        s->setPosition(DP(kTypePlaces[i].x, kTypePlaces[i].y));
        s->setVisible(i != 2);
        // Added to the background itself and not to the box, since selectTouchLogic and
        // updateTypeSelectStatus look for these tags among the background's direct children.
        bg->addChild(s, 3, kType1 + int(i));
    }
    eng::Scale9Sprite* row = eng::Scale9Sprite::createWithSpriteFrameName("invite_comm_bg.png");
    // An empty nine-slice keeps the row's size and its labels when the frame is not found.
    if (!row) row = eng::Scale9Sprite::create();
    row->setContentSize(DS(1130, 145));
    row->setPosition(box->getContentSize().width / 2, D(118));
    box->addChild(row);
    eng::Label* levelCaption = label(zqText("invite_level_type", RoomUi::kSection), 48, eng::Color3B(255, 225, 84));
    levelCaption->setPosition(DP(98, 66));
    row->addChild(levelCaption);
    // The selection frame lies at z 2, behind the type sprites at 3, while the level marker lies
    // at 4, in front of the level sprites.
    m_selectFrame = frame("invite_seleced_tag.png");
    m_selectFrame->setPosition(DP(427, 500));
    bg->addChild(m_selectFrame, 2);
    m_levelMarker = frame("invite_jushu_ok.png");
    m_levelMarker->setPosition(DP(423, 260));
    bg->addChild(m_levelMarker, 4);
    // Each level is split in two: the label belongs to the row, the touchable sprite to the
    // background, each with coordinates of its own parent.
    for (size_t i = 0; i < m_levelList.size() && i < 3; ++i) {
        eng::Label* l =
            label(fmt("invite_level_select_fmt", kSection, m_levelList[i].handCount), 48, eng::Color3B(247, 254, 54));
        l->setPosition(DP(kLevelLabels[i].x, kLevelLabels[i].y));
        row->addChild(l);
        eng::Sprite* s = frame("invite_jushu.png");
        s->setColor(eng::Color3B(255, 255, 225));
        s->setPosition(DP(kLevelSprites[i].x, kLevelSprites[i].y));
        bg->addChild(s, 3, kLevel1 + int(i));
    }
    m_createButton = ZQTouchSprite::createWithSpriteFrameName("invite_creat_btn.png", this,
                                                              zq_press_selector(InviteFightLayer::onCresteBtnEvent));
    if (m_createButton) {
        m_createButton->setPosition(eng::Vec2(bs.width / 2, D(80)));
        bg->addChild(m_createButton, 4);
        m_priceText = SuperRichText::create(m_createButton->getContentSize());
        // The price is optional: without the text object the button still works, and
        // updateLevelSelectStatus skips the rendering.
        if (m_priceText) {
            m_priceText->setPosition(eng::Vec2::ZERO);
            m_createButton->addChild(m_priceText, 100);
        }
    }
    form->setPosition(eng::Vec2::ZERO);
    addChild(form, 300, kCreateFormTag);
    // Every opening starts from the first type and level. The updates come after addChild because
    // updateTypeSelectStatus finds the form by its tag and would otherwise return without placing
    // the tick.
    m_selectedType = 1;
    m_selectedLevel = 1;
    updateTypeSelectStatus();
    updateLevelSelectStatus();
}

// Takes a point in world coordinates and tests it against the sprites in tag order; the first one
// hit ends the search.
void InviteFightLayer::selectTouchLogic(const eng::Vec2& point) {
    auto* form = dynamic_cast<FightCreateRoomLayer*>(getChildByTag(kCreateFormTag));
    if (!form || !form->getpBg()) return;
    eng::Sprite* bg = form->getpBg();
    for (int tag = kType1; tag <= kLevel3; ++tag) {
        eng::Node* child = bg->getChildByTag(tag);
        if (!child) continue;
        eng::Vec2 c = bg->convertToWorldSpace(child->getPosition());
        const eng::Size& s = child->getContentSize();
        // The rectangle is built around the sprite's centre: at (427, 500) with a size of 200 by
        // 80 it covers x 327 to 527 and y 460 to 540.
        eng::Rect r(c.x - s.width / 2, c.y - s.height / 2, s.width, s.height);
        if (!r.containsPoint(point)) continue;
        selectMusic();
        // Tags turn into choices that start at 1: kLevel2 gives 12 - 11 + 1 = 2. A hit on kType3
        // plays the sound and ends the search but changes no choice, and a repeated choice skips
        // the redraw.
        if (tag >= kLevel1) {
            int level = tag - kLevel1 + 1;
            if (level != m_selectedLevel) {
                m_selectedLevel = level;
                updateLevelSelectStatus();
            }
        } else if (tag != kType3) {
            int type = tag - kType1 + 1;
            if (type != m_selectedType) {
                m_selectedType = type;
                updateTypeSelectStatus();
            }
        }
        return;
    }
}

void InviteFightLayer::updateTypeSelectStatus() {
    auto* form = dynamic_cast<FightCreateRoomLayer*>(getChildByTag(kCreateFormTag));
    if (!form || !form->getpBg()) return;
    eng::Sprite* bg = form->getpBg();
    // Clears the old tick by removing all children, so these two sprites must carry nothing but
    // the tick.
    for (int tag : {kType1, kType2})
        if (eng::Node* s = bg->getChildByTag(tag)) s->removeAllChildren();
    // Any choice other than 1 is shown as the second type, both for the tick and for the frame.
    eng::Node* chosen = bg->getChildByTag(m_selectedType == 1 ? kType1 : kType2);
    if (m_selectFrame) m_selectFrame->setPosition(m_selectedType == 1 ? DP(427, 500) : DP(903, 500));
    if (chosen) {
        eng::Sprite* tick = frame("invite_seleced_tag_icon.png");
        tick->setPosition(DP(345, 21));
        chosen->addChild(tick, 1);
    }
}

void InviteFightLayer::updateLevelSelectStatus() {
    // Checked against 3, the size of the place table, while the button below is checked against
    // the number of levels on offer.
    if (m_selectedLevel >= 1 && m_selectedLevel <= 3 && m_levelMarker)
        m_levelMarker->setPosition(DP(kLevelSprites[m_selectedLevel - 1].x, kLevelSprites[m_selectedLevel - 1].y));
    if (!m_createButton) return;
    // With no level behind the choice there is nothing to order, so the button is switched off; a
    // valid choice later switches it on again.
    if (m_selectedLevel < 1 || size_t(m_selectedLevel) > m_levelList.size()) {
        m_createButton->setEnabled(false);
        return;
    }
    m_createButton->setEnabled(true);
    if (!m_priceText) return;
    m_priceText->setVisible(true);
    const InviteRoomLevelStruct& level = m_levelList[size_t(m_selectedLevel - 1)];
    std::string markup;
    switch (level.cashType) {
        case CashType::Free:
            markup = zqText("invite_create_btnTx", "RichText");
            break;
        case CashType::OpenRoomPrice:
            markup = fmt("invite_create_btnTx_openRoom", "RichText", level.cashAmount);
            break;
        case CashType::Diamonds:
            markup = fmt("invite_create_btnTx_diamond", "RichText", level.cashAmount);
            break;
        // Every other cash type is priced in coins. Only the free case has a text without an
        // amount.
        default:
            markup = fmt("invite_create_btnTx_coin", "RichText", level.cashAmount);
            break;
    }
    m_priceText->renderHtml(markup.c_str());
    // Has to follow renderHtml, which determines the text's height. A text 40 high on a button 100
    // high gets y = 20 - 50 = -30; one as high as the button stays at 0.
    m_priceText->setPositionY(m_priceText->GetMaxHeight() / 2 - m_createButton->getContentSize().height / 2);
}

void InviteFightLayer::selectMusic() {
    // A missing sound file is passed over silently; the choice itself does not depend on it.
    if (eng::FileUtils::getInstance()->isFileExist(kClickSound)) ZQSoundManager::getInstance()->playEffect(kClickSound);
}

void InviteFightLayer::onCresteBtnEvent(eng::Ref*) {
    // The same range check as in onRoomCreated: a choice of 1 and 1 reads entry 0 of each list,
    // and with an empty list nothing is sent.
    if (m_selectedType < 1 || size_t(m_selectedType) > m_typeList.size() || m_selectedLevel < 1 ||
        size_t(m_selectedLevel) > m_levelList.size())
        return;
    const InviteRoomTypeStruct& type = m_typeList[size_t(m_selectedType - 1)];
    const InviteRoomLevelStruct& level = m_levelList[size_t(m_selectedLevel - 1)];
    MsgInviteGameRequest::sendCreateInviteRoom(type.zoneId, type.playType, level.levelCode);
    // Lets onRoomCreated accept the next successful result; a refusal or that success clears it.
    m_createPending = true;
    // Creating a room of one's own resets both marks for an accepted invitation.
    GameInviteDataManager::getInstance()->setIsAcceptInvitedAtLobby(false);
    GameInviteDataManager::getInstance()->setIsAcceptInvitedAtRoom(false);
}

// ---------------------------------------------------------------------------------------------
// Sub-views

FightDescriptionLayer* FightDescriptionLayer::create() {
    auto* v = new FightDescriptionLayer();
    if (!v->init()) {
        delete v;
        return nullptr;
    }
    v->autorelease();
    return v;
}

bool FightDescriptionLayer::init() {
    if (!initMiddleFrame()) return false;
    setTouchClose(false);
    buildMiddleFrame(this, "title_in_desc", "FightDescriptionLayer");
    return true;
}

FightCreateRoomLayer* FightCreateRoomLayer::create() {
    auto* v = new FightCreateRoomLayer();
    if (!v->init()) {
        delete v;
        return nullptr;
    }
    v->autorelease();
    return v;
}

bool FightCreateRoomLayer::init() {
    if (!initMiddleFrame()) return false;
    // Touches in this form pick types and levels, so they must not close it.
    setTouchClose(false);
    buildMiddleFrame(this, "title_create_inroom", "FightCreateRoomLayer");
    return true;
}

void FightCreateRoomLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // Works only while the form is a direct child of the window, as showCreateInviteRoom attaches
    // it; under another parent the cast gives null and the touch does nothing. The base handler is
    // not called.
    if (auto* window = dynamic_cast<InviteFightLayer*>(getParent())) window->selectTouchLogic(touch->getLocation());
}
