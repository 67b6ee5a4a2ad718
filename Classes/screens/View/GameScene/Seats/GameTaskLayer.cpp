/*
 * Shows the task list as a dimmed overlay with a scrolling panel. createWithData builds the empty
 * panel, and referTaskLayer later supplies the tasks and triggers the drawing. showTaskList sorts
 * them into four groups and then calls createRenWuCell once per entry, with rowIndex as the shared
 * cursor between the calls. Headings travel in the same list as the tasks and are told apart by
 * roomMark. A tap outside the panel removes the layer.
 */
#include "View/GameScene/Seats/GameTaskLayer.h"
#include <cstdio>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQUiKit.h"
#include "View/GameScene/TableKinds.h"
#include "base/Director.h"
#include "base/Touch.h"
#include "renderer/TextureCache.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

namespace {

const char* kSheet = "res/Images/GameScene/taskLayer.plist";

}  // namespace

// createView runs only after a successful init. The result is autoreleased, so the caller has to
// add it to a parent or retain it.
GameTaskLayer* GameTaskLayer::createWithData() {
    GameTaskLayer* layer = new GameTaskLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->createView();
    layer->autorelease();
    return layer;
}

// Black with opacity 180 of 255, which darkens the table but leaves it visible.
bool GameTaskLayer::init() { return eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 180)); }

void GameTaskLayer::createView() {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    const eng::Size vis = eng::Director::getInstance()->getVisibleSize();
    m_ContentBg = eng::Scale9Sprite::create("res/Images/Common/office_task_bg.png");
    // Without the panel picture there is no list either; showTaskList then does nothing, and the
    // next touch removes the layer.
    if (!m_ContentBg) return;
    m_ContentBg->setPosition(0.5f * vis.width, 0.47f * vis.height);
    addChild(m_ContentBg, 100);
    const eng::Size frame = m_ContentBg->getContentSize();
    if (!m_pListView) {
        m_pListView = eng::ui::ListView::create();
        m_pListView->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        m_pListView->setTouchEnabled(true);
        m_pListView->setBounceEnabled(true);
        m_pListView->setBackGroundImageScale9Enabled(true);
        m_pListView->setContentSize(VisibleRect::getSizeByDesign(1100, 540));
        m_pListView->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pListView->setItemsMargin(D(18));
        // Positions from here on are relative to the panel, not the screen, because the list and
        // decorations are its children.
        m_pListView->setPosition(eng::Vec2(frame.width / 2, frame.height * 0.49f));
        m_ContentBg->addChild(m_pListView, 100);
    }
    if (eng::Sprite* title = eng::Sprite::createWithSpriteFrameName("task_title.png")) {
        title->setPosition(DP(683, 768));
        m_ContentBg->addChild(title, 100);
    }
    eng::Label* tip = eng::Label::createWithTTF(
        ZQXMLManager::getInstance()->getZQStringFromXML("task_bottom_tip", "OfficeTaskLayer"), kFont, D(25));
    tip->setColor(eng::Color3B::BLACK);
    tip->setPosition(frame.width / 2, frame.height * 0.13f);
    m_ContentBg->addChild(tip, 100);
    if (eng::Sprite* hat = eng::Sprite::createWithSpriteFrameName("task_maozi.png")) {
        hat->setPosition(DP(211, 70));
        m_ContentBg->addChild(hat, 100);
    }
}

void GameTaskLayer::onEnter() {
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    setTouchEnabled(true);
}

void GameTaskLayer::onExit() {
    // Touches are switched off before the base class takes the layer off the scene, the reverse of
    // the order in onEnter.
    setTouchEnabled(false);
    eng::LayerColor::onExit();
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
}

// Claims each touch, so the table below does not react while the overlay is up.
bool GameTaskLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void GameTaskLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!m_ContentBg) {
        // With no panel to test against, any touch closes the layer. The return has to follow
        // directly, because removal may destroy this object.
        removeFromParentAndCleanup(true);
        return;
    }
    const eng::Size size = m_ContentBg->getContentSize();
    const eng::Rect box(0, 0, size.width, size.height);
    // A scroll that begins on the panel and ends beyond its edge does not close it, since both
    // points must be outside.
    if (!box.containsPoint(m_ContentBg->convertToNodeSpace(touch->getStartLocation())) &&
        !box.containsPoint(m_ContentBg->convertToNodeSpace(touch->getLocation())))
        removeFromParentAndCleanup(true);
}

// An empty list only hides the panel and keeps the previously stored tasks. Otherwise taskList
// becomes the working copy that gets reordered, while receivedList keeps the order in which the
// tasks arrived.
void GameTaskLayer::referTaskLayer(std::vector<GameTaskListCell> tasks) {
    if (tasks.empty()) {
        if (m_ContentBg) m_ContentBg->setVisible(false);
        return;
    }
    taskList = tasks;
    receivedList = std::move(tasks);
    showTaskList();
}

void GameTaskLayer::showTaskList() {
    if (!m_pListView) return;
    // Old rows and the cursor are reset together before each drawing; otherwise a second list
    // would be appended and rowIndex would already be at the end.
    m_pListView->removeAllItems();
    rowIndex = 0;
    parseTaskListData();
    for (size_t i = 0; i < taskList.size(); ++i)
        if (eng::ui::Widget* row = createRenWuCell()) m_pListView->pushBackCustomItem(row);
    m_pListView->scrollToTop(0.1f, true);
}

// Reorders taskList into current room open, current room done, others open, others done, keeping
// the arrival order within each group. Arriving as other-open A, current-done B, current-open C
// and other-done D, they end up as C, B, A, D. A heading is sorted by its own category and status
// like any task, so it leads its group only if it counts as open and arrives before the group's
// open tasks.
void GameTaskLayer::parseTaskListData() {
    groupOpen.clear();
    groupDone.clear();
    otherOpen.clear();
    otherDone.clear();
    for (const GameTaskListCell& task : taskList) {
        // Every status except kOpen counts as done here, although only kFinished gets the finished
        // mark in its row.
        const bool open = task.status == GameTaskListCell::kOpen;
        if (task.category == TaskRow::CurrentRoomTask)
            (open ? groupOpen : groupDone).push_back(task);
        else
            (open ? otherOpen : otherDone).push_back(task);
    }
    // Cleared only now, after the groups hold copies of all its entries.
    taskList.clear();
    for (auto* part : {&groupOpen, &groupDone, &otherOpen, &otherDone})
        taskList.insert(taskList.end(), part->begin(), part->end());
}

// Each call builds the row for the entry at rowIndex and moves the cursor on. Past the end it
// returns null, which showTaskList skips.
eng::ui::Widget* GameTaskLayer::createRenWuCell() {
    if (rowIndex < 0 || size_t(rowIndex) >= taskList.size()) return nullptr;
    // A reference into taskList, so the list must not change while a row is being built.
    const GameTaskListCell& task = taskList[size_t(rowIndex)];
    ++rowIndex;
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setTouchEnabled(true);
    if (task.roomMark == TaskRow::CurrentRoomHeading || task.roomMark == TaskRow::OtherRoomsHeading) {
        const bool current = task.roomMark == TaskRow::CurrentRoomHeading;
        row->setContentSize(VisibleRect::getSizeByDesign(1100, current ? 55 : 65));
        if (eng::Sprite* heading =
                eng::Sprite::createWithSpriteFrameName(current ? "task_cur_room.png" : "task_other_room.png")) {
            heading->setPosition(row->getContentSize().width / 2, row->getContentSize().height / 2);
            row->addChild(heading, 3);
        }
        return row;
    }
    row->setContentSize(VisibleRect::getSizeByDesign(1100, 40));
    // The name is the server's text: formatted with std::string, whatever its length.
    char numbers[48];
    // Progress 3 of 10 gives "(3/10)". Two 32-bit numbers with signs need at most 26 characters
    // including the terminator, so 48 are enough.
    std::snprintf(numbers, sizeof numbers, "(%d/%d)", task.progress, task.target);
    eng::Label* text = eng::Label::createWithTTF(task.name + numbers, kFont, D(36));
    text->setColor(eng::Color3B(88, 17, 32));
    text->setPosition(row->getContentSize().width / 2, row->getContentSize().height / 2);
    row->addChild(text, 3);
    if (task.status == GameTaskListCell::kFinished) {
        if (eng::Sprite* done = eng::Sprite::createWithSpriteFrameName("task_finished.png")) {
            done->setAnchorPoint(eng::Vec2(0, 0.5f));
            // The text is centred on its position, so adding half its width gives its right edge:
            // centred at 550 and 300 wide, it ends at 700, where the left-anchored mark begins.
            done->setPosition(text->getPositionX() + text->getContentSize().width / 2, text->getPositionY());
            row->addChild(done, 3);
        }
    }
    return row;
}
