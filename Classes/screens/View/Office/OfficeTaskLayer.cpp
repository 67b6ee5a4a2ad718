/*
 * Compares the task lists from before and after a hand, lists the current tasks in two groups and
 * celebrates those that have just been finished. While init runs, finishedNow is worked out first,
 * then the nodes and rows are built, then the effects start. Each effect ends in callbackN, and
 * the last one reveals the buttons and hands over to the table through showGameAward; without
 * effects this happens at once. Later calls to showNextList and showOffAward refresh the rows and
 * fill the reward list. The members finishedNow, canPromote and pendingEffects tie these stages
 * together.
 */
#include "View/Office/OfficeTaskLayer.h"
#include "View/Office/OfficeStrip.h"
#include "Control/Data/ProfileRules.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/SwallowingTouch.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Data/OfficeLadder.h"
#include "Control/Data/OfficeReward.h"
#include "Control/Data/OfficeRules.h"
#include "Control/Data/RewardRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgGameCommonRequest.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/Flow/TableViews.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/Login/LoadingScene.h"
#include "View/Office/NextLevelLayer.h"
#include "View/Office/OfficeInfoDialogNew.h"
#include "View/Office/OfficePictures.h"
#include "BaseCore/UiBuild.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/UserDefault.h"
#include "renderer/TextureCache.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

using namespace UiBuild;

namespace {

// The task, glow and level-up sheets are loaded by createView, the sign and magic sheets by
// onEnter. onExit releases both groups, so a sheet added here needs a matching line at both ends.
const char* const kTaskSheet = "res/Images/GameScene/taskLayer.plist";
const char* const kGlowSheet = "res/Images/Animation/liuguang.plist";
const char* const kSignSheet = "res/Images/Lobby/SignInLayer.plist";
const char* const kMagicSheet = "res/Images/Lobby/NewMagic.plist";
const char* const kLevelUpSheet = "res/Images/Lobby/levelUp.plist";
const eng::Color3B kText(129, 75, 51);
// The panel's frame, and the middle of the task list in it (above the level-up button's row).
eng::Size bgSize() { return DS(1860, 820); }
// Shared by the task list and the text that replaces it when there is nothing left to do;
// showTaskList shows just one of the two at a time.
eng::Vec2 listCentre() { return DP(930, 570); }
eng::UserDefault* defaults() { return eng::UserDefault::getInstance(); }

// The reward is read at the moment of opening, so the preview shows whatever OfficeReward holds
// then. Both the level-up button and the first promotion in showOffAward come through here.
void openPreview() {
    OfficeReward* reward = OfficeReward::getInstance();
    addToRunning(NextLevelLayer::create(reward->getCostType(), reward->getNumber(), reward->getReward()), 1006);
}

}  // namespace

// The callback moves the lists out of the parameters, so it can serve a single init call only.
OfficeTaskLayer* OfficeTaskLayer::createWithData(std::vector<GameTaskListCell> previous,
                                                 std::vector<GameTaskListCell> current) {
    return eng::createAutoreleasedWith<OfficeTaskLayer>(
        [&](OfficeTaskLayer* l) { return l->init(std::move(previous), std::move(current)); });
}

OfficeTaskLayer::~OfficeTaskLayer() = default;

bool OfficeTaskLayer::init(std::vector<GameTaskListCell> previous, std::vector<GameTaskListCell> current) {
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 180))) return false;
    previousTasks = std::move(previous);
    currentTasks = std::move(current);
    // The order matters: createRenWuCell asks finishedNow which stamps to hide, and showEffect
    // looks up the finished rows by name, so they must already be in the list.
    getFinishEffect();
    createView(currentTasks);
    showEffect();
    return true;
}

// Tasks are matched by key alone. A true result makes createRenWuCell hide the stamp until
// showEffect drops it in.
bool OfficeTaskLayer::finishedByHand(const GameTaskListCell& task) const {
    for (const GameTaskListCell& f : finishedNow)
        if (f.key == task.key) return true;
    return false;
}

// A task counts when it is finished now and the entry with the same key was open before and of the
// celebrated category. One that was already finished, or whose key is absent from the previous
// list, gets no effect.
void OfficeTaskLayer::getFinishEffect() {
    finishedNow.clear();
    for (const GameTaskListCell& now : currentTasks) {
        if (now.status != GameTaskListCell::kFinished) continue;
        for (const GameTaskListCell& before : previousTasks)
            if (before.key == now.key && before.category == OfficeRules::kCelebratedCategory &&
                before.status == GameTaskListCell::kOpen) {
                // The new entry is kept, as showEffect prints its extraB. Leaving the loop here
                // stops a key that occurs twice in the previous list from being celebrated twice.
                finishedNow.push_back(now);
                break;
            }
    }
}

void OfficeTaskLayer::createView(const std::vector<GameTaskListCell>& current) {
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(kTaskSheet);
    frames->addSpriteFramesWithFile(kGlowSheet);
    frames->addSpriteFramesWithFile(kLevelUpSheet);
    // Marks a panel built from task lists. onEnter offers the introduction only then, and onExit
    // knows by it that the three sheets above have to be released. A panel from the plain create
    // leaves it false.
    m_loaded = true;
    m_mBg = eng::Scale9Sprite::create("res/Images/Common/office_task_bg.png");
    // An empty sprite stands in when the picture can't be loaded, because the title, lists and
    // labels below are added to it without a further check.
    if (!m_mBg) m_mBg = eng::Scale9Sprite::create();
    // Wide enough for the task list and clear of the buttons along the bottom of the screen.
    m_mBg->setContentSize(bgSize());
    m_mBg->setPosition(DP(944, 558));
    addChild(m_mBg, 100);
    eng::Sprite* title = frame("task_title.png");
    title->setName("task_title.png");
    title->setPosition(DP(683, 768));
    m_mBg->addChild(title);
    eng::Sprite* hat = frame("task_maozi.png");
    hat->setPosition(DP(123, 68));
    m_mBg->addChild(hat, 101);

    m_pListView = eng::ui::ListView::create();
    m_pListView->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    m_pListView->setContentSize(DS(1800, 280));
    m_pListView->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pListView->setPosition(listCentre());
    m_mBg->addChild(m_pListView);

    // A child of the layer, not of the background, so its position is in layer coordinates. It has
    // the background's draw order and is added later, which puts it on top. It stays hidden until
    // showOffAward.
    m_mBtn_levelUp = ZQTouchSprite::createWithSpriteFrameName("task_level_up.png", this,
                                                            zq_press_selector(OfficeTaskLayer::onTouchSpritePree));
    if (m_mBtn_levelUp) {
        m_mBtn_levelUp->setPosition(DP(1312, 522));
        m_mBtn_levelUp->setVisible(false);
        addChild(m_mBtn_levelUp, 100, kLevelUpTag);
    }
    // An empty list doesn't count as all done. This has to be set before showTaskList at the end
    // of this method, which chooses between rows and the closing text by it.
    canPromote = !current.empty() && OfficeRules::allFinished(current);
    // One table row for each bottom button; slot points at the member that receives it. The member
    // is written before the null check, so a button that couldn't be made is null there, which
    // ShowBtn tests for.
    struct Btn {
        ZQTouchSprite** slot;
        int tag;
        float x;
        const char* key;
    };
    const Btn buttons[] = {{&m_Btn_exit, kExitTag, 538, "btn_txt_exit"},
                           {&m_Btn_details, kDetailsTag, 964, "btn_txt_details"},
                           {&m_Btn_continue, kContinueTag, 1389, "btn_txt_continue"}};
    for (const Btn& b : buttons) {
        ZQTouchSprite* button = ZQTouchSprite::createWithSpriteFrameName(
            "CommonBtnGameing.png", this, zq_press_selector(OfficeTaskLayer::onTouchSpritePree));
        *b.slot = button;
        if (!button) continue;
        button->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        button->setPosition(DP(b.x, 93));
        // Hidden until ShowBtn, so the panel can't be left through these buttons while the effects
        // still run.
        button->setVisible(false);
        addChild(button, 100, b.tag);
        eng::Label* caption = label(zqText(b.key, "OfficeTaskLayer"), 40, eng::Color3B(88, 17, 1));
        caption->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        button->addChild(caption);
    }
    m_finished = label(zqText("office_finish_office", "OfficeLayer"), 48, kText);
    m_finished->setName("office_finish_office");
    m_finished->setPosition(listCentre());
    m_finished->setVisible(false);
    m_mBg->addChild(m_finished);
    m_awardTip = label("", 36, kText);
    m_awardTip->setPosition(DP(410, 348));
    m_mBg->addChild(m_awardTip);
    // Stays empty until showOffAward fills it, as does the tip above.
    m_awardList = eng::ui::ListView::create();
    m_awardList->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    m_awardList->setContentSize(DS(1000, 306));
    // Under its tip, below the level-up button's row.
    m_awardList->setPosition(DP(260, 10));
    m_awardList->addEventListener(
        [this](eng::Ref* sender, eng::ui::ListView::EventType type) { listItemClick(sender, int(type)); });
    m_mBg->addChild(m_awardList);
    showTaskList();
}

// Regroups the current tasks without changing their order inside a group. If openFirst returns A,
// B, C and only B is of another category, the rows become header, A, C, header, B.
void OfficeTaskLayer::parseTaskListData() {
    rows.clear();
    std::vector<GameTaskListCell> here, others;
    for (const GameTaskListCell& t : OfficeRules::openFirst(currentTasks)) (t.category == OfficeRules::kCelebratedCategory ? here : others).push_back(t);
    // Each group stands under its header, also when it holds no task.
    GameTaskListCell header;
    header.roomMark = OfficeRules::RoomMark::CurrentRoom;
    rows.push_back(header);
    rows.insert(rows.end(), here.begin(), here.end());
    // The first header was copied into rows, so the same object can be marked anew for the second
    // group.
    header.roomMark = OfficeRules::RoomMark::OtherRooms;
    rows.push_back(header);
    rows.insert(rows.end(), others.begin(), others.end());
}

// The rows appear while there is something to celebrate or something left to do. With all tasks
// finished and one of them by this hand, the list still shows, because its stamp needs a row; with
// none finished by this hand, the closing text takes its place. An empty task list gives the two
// headers alone.
void OfficeTaskLayer::showTaskList() {
    if (!m_pListView) return;
    m_pListView->removeAllItems();
    rowIndex = 0;
    // callbackN counts this down, so it must equal the number of effects that showEffect starts.
    pendingEffects = int(finishedNow.size());
    const bool show = !finishedNow.empty() || !canPromote;
    m_pListView->setVisible(show);
    if (m_finished) m_finished->setVisible(!show);
    if (show) {
        parseTaskListData();
        // The loop variable only counts: createRenWuCell takes the next row through rowIndex,
        // which is why that was reset above.
        for (size_t i = 0; i < rows.size(); ++i)
            if (eng::ui::Widget* row = createRenWuCell()) m_pListView->pushBackCustomItem(row);
    }
    MsgCommonRequest::sendOwnRequestInfo(InfoCode::OfficeTask);
}

// Builds the widget for rows[rowIndex] and moves the index on, so calls must follow the order of
// rows; past the end it returns null. Headers are told from tasks by their roomMark and return
// early, without a name.
eng::ui::Widget* OfficeTaskLayer::createRenWuCell() {
    if (rowIndex < 0 || size_t(rowIndex) >= rows.size()) return nullptr;
    const GameTaskListCell& t = rows[size_t(rowIndex++)];
    eng::ui::Layout* row = eng::ui::Layout::create();
    if (t.roomMark == OfficeRules::RoomMark::CurrentRoom || t.roomMark == OfficeRules::RoomMark::OtherRooms) {
        const bool current = t.roomMark == OfficeRules::RoomMark::CurrentRoom;
        row->setContentSize(DS(1800, current ? 55 : 65));
        eng::Sprite* head = frame(current ? "task_cur_room.png" : "task_other_room.png");
        head->setPosition(row->getContentSize().width / 2, row->getContentSize().height / 2);
        row->addChild(head);
        return row;
    }
    row->setContentSize(DS(1800, 40));
    // A task at 3 of 5 reads as its name followed by (3/5).
    std::string text = t.name + "(" + std::to_string(t.progress) + "/" + std::to_string(t.target) + ")";
    eng::Label* name = label(text, 32, kText);
    name->setPosition(row->getContentSize().width / 2, row->getContentSize().height / 2);
    row->addChild(name);
    if (t.status == GameTaskListCell::kFinished) {
        eng::Sprite* stamp = frame("task_finished.png");
        stamp->setName("NewFinishTag");
        stamp->setPosition(row->getContentSize().width * 0.85f, row->getContentSize().height / 2);
        stamp->setVisible(!finishedByHand(t));
        row->addChild(stamp);
    }
    // The key becomes the widget's name, by which showEffect finds the row again.
    row->setName(t.key);
    return row;
}

void OfficeTaskLayer::showEffect() {
    if (finishedNow.empty() || !m_pListView) {
        ShowBtn();
        showGameAward();
        return;
    }
    for (const GameTaskListCell& f : finishedNow) {
        eng::Node* row = nullptr;
        for (eng::ui::Widget* item : m_pListView->getItems())
            if (item->getName() == f.key) row = item;
        eng::Node* stamp = row ? row->getChildByName("NewFinishTag") : nullptr;
        // Without a row or stamp the gain is shown on the layer itself. Skipping it would leave
        // pendingEffects above zero and the buttons hidden for good.
        eng::Node* host = stamp ? stamp : this;
        if (stamp) {
            stamp->setScale(5);
            stamp->setVisible(true);
            stamp->runAction(eng::Sequence::create({eng::DelayTime::create(0.1f), eng::ScaleTo::create(0.2f, 1)}));
            eng::Sprite* copy = frame("taskFinish.png");
            copy->setScale(5);
            copy->setPosition(stamp->getContentSize().width / 2, stamp->getContentSize().height / 2);
            stamp->addChild(copy);
            copy->runAction(eng::Sequence::create({eng::DelayTime::create(0.2f), eng::ScaleTo::create(0.2f, 1)}));
        }
        // Holds icon and number so that they scale and move as one. It starts at scale 0 and grows
        // only after 0.5 s, when a stamp that carries it is back at normal size.
        eng::Node* pop = eng::Node::create();
        pop->setName("renqi");
        pop->setScale(0);
        eng::Sprite* icon = frame("renqiIcon.png");
        pop->addChild(icon);
        eng::Label* plus = eng::Label::createWithBMFont("res/Fonts/renqiNum.fnt", "+" + std::to_string(f.extraB));
        if (plus) {
            plus->setPosition(icon->getContentSize().width, 0);
            pop->addChild(plus);
        }
        host->addChild(pop, 10);
        // A spawn lasts as long as its longest part, so the callback comes after 0.5 + 0.2 + 0.4 +
        // 0.3 = 1.4 s.
        pop->runAction(eng::Sequence::create(
            {eng::DelayTime::create(0.5f), eng::ScaleTo::create(0.2f, 1), eng::MoveBy::create(0.4f, eng::Vec2(0, 40)),
             eng::Spawn::create({eng::MoveBy::create(0.3f, eng::Vec2(0, 20)), eng::FadeOut::create(0.2f)}),
             eng::CallFunc::create([this, pop]() { callbackN(pop); })}));
    }
}

// With two effects the first call lowers the count to 1 and returns; the second reaches 0 and lets
// the panel go on.
void OfficeTaskLayer::callbackN(eng::Node* node) {
    if (node) node->removeFromParent();
    if (--pendingEffects > 0) return;
    ShowBtn();
    showGameAward();
}

// The level-up button is left out on purpose of this list: its visibility depends on canPromote
// and is set in showOffAward.
void OfficeTaskLayer::ShowBtn() {
    for (ZQTouchSprite* b : {m_Btn_exit, m_Btn_details, m_Btn_continue})
        if (b) b->setVisible(true);
}

// Does nothing when the running scene is not a card table.
void OfficeTaskLayer::showGameAward() {
    if (GameBasicScene* table = runningAs<GameBasicScene>()) table->showAwardEffect();
}

void OfficeTaskLayer::showNextList() {
    if (m_mBtn_levelUp) m_mBtn_levelUp->setVisible(false);
    // rows is refilled only if the list is shown, so old rows would otherwise linger in getRows.
    // With finishedNow empty, every finished task gets its stamp at once and no effect is awaited.
    rows.clear();
    finishedNow.clear();
    showTaskList();
}

// Offers the promotion if there is one, then rebuilds the reward list for the next step. The old
// cells are removed first, so repeated calls don't pile up rewards.
void OfficeTaskLayer::showOffAward() {
    if (m_mBtn_levelUp) m_mBtn_levelUp->setVisible(canPromote);
    if (canPromote) {
        // The stored flag counts as true until it is first written, so the preview opens by itself
        // once; after that it takes the level-up button.
        if (defaults()->getBoolForKey("is_show_LevelUp_key", true)) {
            openPreview();
            defaults()->setBoolForKey("is_show_LevelUp_key", false);
        }
        // The promotion is used up here. Only createView sets canPromote, so a later call neither
        // opens the preview nor keeps the button visible.
        canPromote = false;
    }
    if (!m_awardList) return;
    m_awardList->removeAllItems();
    if (m_awardTip) m_awardTip->setString(fmt("task_award_tip", "OfficeTaskLayer", getNextLvName()));
    for (const OfficeRules::RewardEntry& e : OfficeRules::rewardEntries(OfficeReward::getInstance()->getReward())) {
        eng::ui::Layout* cell = eng::ui::Layout::create();
        cell->setContentSize(DS(200, 260));
        const eng::Size cs = cell->getContentSize();
        if (e.kind == RewardRules::kItem) {
            eng::Sprite* plate = frame("signinlayer_daybg.png");
            plate->setPosition(cs.width / 2, cs.height * 0.6f);
            cell->addChild(plate);
            eng::Sprite* pic = picture(ProfileRules::itemPicture(e.picture));
            pic->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
            plate->addChild(pic);
            eng::Label* l = label(e.name + " x" + std::to_string(e.count), 30, kText);
            l->setPosition(cs.width / 2, cs.height * 0.1f);
            cell->addChild(l);
        } else if (e.kind == RewardRules::kUnlock) {
            // An unlock mark: shown, not chosen.
            eng::Sprite* mark = frame("level_unlock.png");
            mark->setPosition(cs.width / 2, cs.height * 0.6f);
            cell->addChild(mark);
            eng::Label* l = label(e.name, 30, kText);
            l->setPosition(cs.width / 2, cs.height * 0.1f);
            cell->addChild(l);
        } else {
            // As in the strip, any remaining kind is a bag, and only bags react to touch. Their
            // tag is the id that listItemClick asks about.
            eng::Sprite* bag = frame(e.kind == RewardRules::kDayBag ? "NewMagicDayOff.png" : "NewMagicWeekOff.png");
            bag->setPosition(cs.width / 2, cs.height * 0.6f);
            cell->addChild(bag);
            cell->setTouchEnabled(true);
            cell->setTag(e.id);
        }
        m_awardList->pushBackCustomItem(cell);
    }
}

// The current level and office level give the present grade name, and the ladder looks up its
// successor from that name.
std::string OfficeTaskLayer::getNextLvName() {
    UserData* user = UserData::getInstance();
    return OfficeLadder::nextName(UserData::getOfficeGradeName(user->getLevel(), user->getOfficeLevel()));
}

void OfficeTaskLayer::onTouchSpritePree(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    // Removing the panel from its parent may drop the last reference to it. This one keeps it
    // alive until the method returns.
    eng::RefPtr<OfficeTaskLayer> self(this);
    switch (node->getTag()) {
        case kExitTag:
            removeFromParent();
            MsgGameCommonRequest::sendLeaveGame();
            // The replaced scene runs on until the director switches, so its update is stopped
            // first.
            if (eng::Scene* running = runningScene()) running->unscheduleUpdate();
            if (LoadingScene* loading = LoadingScene::createWithTag(3)) eng::Director::getInstance()->replaceScene(loading);
            break;
        case kDetailsTag:
            removeFromParent();
            TableViews::showThis(GameLogicManager::getInstance()->getpUIGameOverLayer());
            break;
        case kContinueTag:
            removeFromParent();
            GameLogicManager::getInstance()->GameOverContinueCallBack();
            break;
        case kLevelUpTag:
            // Unlike the other three buttons, this one leaves the panel open beneath the preview.
            openPreview();
            break;
        default:
            break;
    }
}

void OfficeTaskLayer::listItemClick(eng::Ref* sender, int eventType) { OfficeStrip::askChosenItem(sender, eventType); }

void OfficeTaskLayer::onEnter() {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSignSheet);
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kMagicSheet);
    eng::LayerColor::onEnter();
    // Frees textures that only the cache still holds. Those of the sheets loaded above survive,
    // since their frames refer to them.
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    // Shown once: the flag is stored as false afterwards, even if the dialog couldn't be made.
    if (m_loaded && defaults()->getBoolForKey("first_taskLayer_key", true)) {
        if (OfficeInfoDialogNew* intro = OfficeInfoDialogNew::create()) {
            intro->setPosition(eng::Vec2::ZERO);
            addChild(intro, 1000);
        }
        defaults()->setBoolForKey("first_taskLayer_key", false);
    }
    // Claiming every touch keeps the table beneath the panel from reacting.
    addSwallowingTouchListener(this, [](eng::Touch*, eng::Event*) { return true; });
}

void OfficeTaskLayer::onExit() {
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    frames->removeSpriteFramesFromFile(kSignSheet);
    // The sheet entering loaded: the table's own NewMagic sheet was never loaded here, and this one
    // would otherwise never be freed.
    frames->removeSpriteFramesFromFile(kMagicSheet);
    // What the panel loaded itself goes with it.
    if (m_loaded) {
        frames->removeSpriteFramesFromFile(kTaskSheet);
        frames->removeSpriteFramesFromFile(kGlowSheet);
        frames->removeSpriteFramesFromFile(kLevelUpSheet);
    }
    // Has to follow the removal of the frames, which hold on to their textures. A texture that a
    // living sprite uses stays loaded.
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    eng::LayerColor::onExit();
}
