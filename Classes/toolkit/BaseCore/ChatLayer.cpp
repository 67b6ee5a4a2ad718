/*
 * Puts a phrase button, a hidden list of chat phrases and, below the top official grade, a task
 * button on a transparent layer. Both buttons report to onTouchSpriteBtnEvent, which tells them
 * apart by tag. m_isMenuOpen and the panel's visibility change together in touchFuncMenuBar. A
 * chosen phrase travels from selectChatItemEvent to talk, which shows the player's bubble and
 * closes the menu. The task button opens a panel on the running scene through a registered factory
 * and requests the task list.
 */
#include "BaseCore/ChatLayer.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/SwallowingTouch.h"
#include "BaseCore/TalkDialog.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WidgetTags.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Data/OfficeRules.h"
#include "Control/ZQDataManager.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"
#include "ui/Layout.h"

using namespace eng;

namespace {
// These orders apply under different parents: the phrase panel and the bubble are children of this
// layer, the list is a child of the panel, and the task panel is a child of the scene. The bubble
// at 6 is above the buttons at 1 and 2 but below the open panel at 100.
constexpr int kPanelZ = 100;
constexpr int kListZ = 101;
constexpr int kTaskLayerZ = 1006;
constexpr int kSelfTalkZ = 6;

// The top official grade has no tasks to show.
bool holdsTopGrade() {
    UserData* user = UserData::getInstance();
    return OfficeRules::isTopStep(user->getLevel(), user->getOfficeLevel());
}
}  // namespace

ChatLayer::ChatLayer() = default;

ChatLayer::~ChatLayer() {
    // peekInstance can return null, in which case there is no texture cache to trim. Textures
    // still referenced elsewhere stay loaded.
    if (Director* d = Director::peekInstance()) d->getTextureCache()->removeUnusedTextures();
}

ChatLayer* ChatLayer::create() { return createAutoreleased<ChatLayer>(); }

bool ChatLayer::init() {
    if (!LayerColor::initWithColor(Color4B(0, 0, 0, 0))) return false;

    addSwallowingTouchListener(this, [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); });

    const Size visible = Director::getInstance()->getVisibleSize();
    m_pChatBtn = ZQTouchSprite::createWithSpriteFrameName("GameSceneInviteVoiceBtn.png", this,
                                                          zq_press_selector(ChatLayer::onTouchSpriteBtnEvent));
    // The layer cannot work without the chat button, so init fails; a missing task button further
    // down is tolerated.
    if (!m_pChatBtn) return false;
    m_pChatBtn->setTag(kChatBtnTag);
    // Positions are fractions of the visible size: on 1280 x 720 the button is centred at about
    // (1190, 32).
    m_pChatBtn->setPosition(visible.width * 0.93f, visible.height * 0.045f);
    addChild(m_pChatBtn, 1);

    if (!holdsTopGrade()) {
        ZQTouchSprite* task = ZQTouchSprite::createWithSpriteFrameName(
            "GameSceneTask.png", this, zq_press_selector(ChatLayer::onTouchSpriteBtnEvent));
        if (task) {
            task->setTag(kTaskBtnTag);
            task->setPosition(visible.width * 0.92f, visible.height * 0.4f);
            addChild(task, 2);
        }
    }

    addChatList();
    return true;
}

void ChatLayer::addChatList() {
    const Size visible = Director::getInstance()->getVisibleSize();
    m_pPanel = Scale9Sprite::create("res/Images/GameScene/chatListBg.png");
    // An empty sprite replaces a missing image, because the list needs the panel as its parent.
    if (!m_pPanel) m_pPanel = Scale9Sprite::create();
    m_pPanel->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_pPanel->setPreferredSize(VisibleRect::getSizeByDesign(654, 473));
    m_pPanel->setPosition(visible.width * 0.82f, visible.height * 0.31f);
    addChild(m_pPanel, kPanelZ);
    // touchFuncMenuBar flips the flag and copies it to the panel, so the panel must start hidden
    // to agree with a closed menu.
    m_pPanel->setVisible(false);

    m_pList = ui::ListView::create();
    m_pList->setDirection(ui::ScrollView::Direction::VERTICAL);
    m_pList->setTouchEnabled(true);
    m_pList->setBounceEnabled(false);
    m_pList->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_pList->setItemsMargin(VisibleRect::getSinglePointByDesign(10));
    m_pList->setContentSize(VisibleRect::getSizeByDesign(640, 465));
    const Size panel = m_pPanel->getContentSize();
    m_pList->setPosition(Vec2(panel.width / 2, panel.height / 2));
    m_pPanel->addChild(m_pList, kListZ);

    ValueMap dict = FileUtils::getInstance()->getValueMapFromFile(kPhraseFile);
    auto it = dict.find("chatChar");
    if (it == dict.end() || it->second.getType() != Value::Type::VECTOR) {
        // Without phrases the menu still opens and closes, empty.
        eng::log("ChatLayer: %s has no phrase list \"chatChar\"", kPhraseFile);
    } else {
        const ValueVector& phrases = it->second.asValueVector();
        const Size itemSize = VisibleRect::getSizeByDesign(640, 100);
        // Every phrase gets exactly one row, in file order, so the row index the list reports is
        // also the phrase number passed to talk. Skipping a phrase here would make later rows say
        // the wrong one.
        for (size_t n = 0; n < phrases.size(); ++n) {
            ui::Layout* item = ui::Layout::create();
            item->setContentSize(itemSize);
            item->setTouchEnabled(true);
            item->setTag(int(n));

            Label* label = Label::createWithTTF(phrases[n].asString(), kFont, VisibleRect::getSinglePointByDesign(36));
            label->setHorizontalAlignment(TextHAlignment::LEFT);
            label->setVerticalAlignment(TextVAlignment::CENTER);
            label->setTextColor(Color4B(255, 255, 255, 255));
            label->setColor(Color3B::WHITE);
            label->setAnchorPoint(Vec2(0, 0.5f));
            label->setPosition(VisibleRect::getVec2ByDesign(30, 60));
            item->addChild(label, 1);

            // The separator is decoration, so a row without it is still added.
            if (Sprite* line = Sprite::createWithSpriteFrameName("chatLine.png")) {
                line->setPosition(itemSize.width * 0.4f, VisibleRect::getSinglePointByDesign(15));
                item->addChild(line, 1);
            }
            m_pList->pushBackCustomItem(item);
        }
    }
    m_pList->addEventListener([this](Ref* sender, ui::ListView::EventType type) { selectChatItemEvent(sender, type); });
}

void ChatLayer::touchFuncMenuBar() {
    m_isMenuOpen = !m_isMenuOpen;
    if (m_pPanel) m_pPanel->setVisible(m_isMenuOpen);
}

bool ChatLayer::onTouchBegan(Touch*, Event*) {
    // Returning false while the menu is closed leaves the touch to others. While it is open, the
    // touch closes it and is claimed.
    if (!m_isMenuOpen) return false;
    touchFuncMenuBar();
    return true;
}

void ChatLayer::onTouchMoved(Touch*, Event*) {}

void ChatLayer::onTouchEnded(Touch*, Event*) {
    // The check matters because touchFuncMenuBar only toggles: called after onTouchBegan has
    // closed the menu, it would open it again.
    if (m_isMenuOpen) touchFuncMenuBar();
}

void ChatLayer::selectChatItemEvent(Ref*, ui::ListView::EventType type) {
    // The list also reports the start of a selection; acting only on its end makes one tap speak
    // once.
    if (type != ui::ListView::EventType::ON_SELECTED_ITEM_END || !m_pList) return;
    talk(int(m_pList->getCurSelectedIndex()));
}

void ChatLayer::talk(int n) {
    // Removing the previous bubble first keeps a single one under this tag when phrases are chosen
    // in quick succession.
    removeChildByTag(kSelfTalkTag, true);
    TalkDialog* bubble = TalkDialog::create();
    if (bubble) {
        bubble->setPosition(VisibleRect::getVec2ByDesign(521, 398));
        bubble->showSelfTalk(n);
        addChild(bubble, kSelfTalkZ, kSelfTalkTag);
    }
    // The menu closes even when no bubble could be created.
    if (m_isMenuOpen) touchFuncMenuBar();
}

namespace {
// Shared by all chat layers and null until setTaskPanelFactory is called; until then the task
// button only sends its request.
ChatLayer::TaskPanelFactory g_taskPanelFactory = nullptr;
}  // namespace

void ChatLayer::setTaskPanelFactory(TaskPanelFactory make) { g_taskPanelFactory = make; }

void ChatLayer::onTouchSpriteBtnEvent(Ref* sender) {
    auto* node = dynamic_cast<Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
        case kChatBtnTag:
            touchFuncMenuBar();
            break;
        case kTaskBtnTag: {
            Scene* scene = Director::getInstance()->getRunningScene();
            // The tag check stops repeated presses from stacking several panels on the scene.
            if (scene && !scene->getChildByTag(kTableTaskPanel)) {
                if (Node* panel = g_taskPanelFactory ? g_taskPanelFactory() : nullptr) {
                    panel->setPosition(0, 0);
                    scene->addChild(panel, kTaskLayerZ, kTableTaskPanel);
                }
            }
            // The request goes out on each press, also when the panel is already open, and carries
            // the id of the current game room.
            MsgCommonRequest::sendGameTaskList(ZQDataManager::getInstance()->m_curGameRoom.getGZID(), TaskListKind::Tasks);
            break;
        }
        default:
            break;
    }
}

void ChatLayer::touchOnList(Ref*, ui::Widget::TouchEventType) {}

void ChatLayer::controlFadeIn(Node* node, float duration, int, const Vec2& target) {
    if (!node) return;
    node->setVisible(true);
    // The node starts at 30% of its current scale and grows to full size, so a node at 1.0 starts
    // at 0.3. Moving, fading and scaling run together, and the callback follows once they are
    // done.
    node->setScale(node->getScale() * 0.3f);
    node->runAction(Sequence::create(
        {Spawn::create({MoveTo::create(duration, target), FadeIn::create(duration), ScaleTo::create(duration, 1.0f)}),
         CallFuncN::create(this, &ChatLayer::onMenuFadeInAnimEnd)}));
}

void ChatLayer::controlFadeOut(Node* node, float duration) {
    if (!node) return;
    // The node shrinks towards the chat button, or fades where it stands if there is no button.
    const Vec2 home = m_pChatBtn ? m_pChatBtn->getPosition() : node->getPosition();
    node->runAction(Sequence::create(
        {Spawn::create({MoveTo::create(duration, home), FadeOut::create(duration), ScaleTo::create(duration, 0.3f)}),
         CallFuncN::create(this, &ChatLayer::onMenuFadeOutAnimEnd)}));
}

void ChatLayer::onMenuFadeInAnimEnd(Node* node) {
    // Only widgets have an enabled state; for other nodes the cast gives null and nothing happens.
    if (auto* widget = dynamic_cast<ui::Widget*>(node)) widget->setEnabled(true);
}

void ChatLayer::onMenuFadeOutAnimEnd(Node* node) {
    if (auto* widget = dynamic_cast<ui::Widget*>(node)) widget->setEnabled(false);
    // Hiding waits for the end of the animation, since an invisible node would not show the fade.
    if (node) node->setVisible(false);
}
