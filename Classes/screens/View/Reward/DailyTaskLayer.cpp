/*
 * Shows the daily tasks as a horizontal row of cards and lets the player claim finished ones.
 * Opening the window requests the list; the reply is read into m_tasks, and the row is rebuilt
 * from it as a whole. Building the cards also records whether a reward is still waiting, which
 * decides whether the lobby's red dot is cleared. A claim only sends the task id, and the award
 * frame that follows requests the list again, so the cards change through a new reply and not by
 * local edits.
 */
#include "View/Reward/DailyTaskLayer.h"
#include <cstdio>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Data/RewardRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/PlatformUtils.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Reward/RewardRead.h"
#include "BaseCore/UiBuild.h"
#include "base/Console.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"

using namespace UiBuild;

namespace {

// Loaded in init and taken out again in onExit, so its frames can be relied on only while the
// window is open.
constexpr const char* kSheet = "res/Images/Lobby/dayTask.plist";
constexpr const char* kMagicBg = "res/Images/Common/CommomMagicBg.png";


}  // namespace

// With three-byte characters, 12 bytes hold four of them. For one ASCII letter followed by such
// characters, byte 12 is the last byte of the fourth, so the cut moves back to 10 and the first
// line keeps the letter and three characters. The length check above the cut guarantees that byte
// 12 exists.
std::pair<std::string, std::string> DailyTaskLayer::nameLines(const std::string& name) {
    if (name.size() <= 12) return {name, name};
    size_t cut = 12;
    // Never inside a character: back up over continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return {name.substr(0, cut), name.substr(cut)};
}

// The floor keeps a small share visible: a computed 5 becomes 15, while 40 stays 40. Progress 0 of
// a positive target is raised to 15 as well, which is why createAwardCell hides the bar at zero
// progress.
int DailyTaskLayer::barPercent(int progress, int target) {
    const int p = RewardRules::percentOf(progress, target);
    return target > 0 && p <= 15 ? 15 : p;
}

bool DailyTaskLayer::init() {
    if (!ZQFrameBase::init()) return false;
    // The sheet has to be in the cache before pictures are fetched from it by frame name, here and
    // later for each card.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    eng::Sprite* bg = getpBg();
    if (bg) {
        repicture(bg, "res/Images/Common/CommonNeBg.png");
        const eng::Size bs = bg->getContentSize();
        if (ZQTouchSprite* base = getpClose()) {
            base->setPosition(DP(1815, 808));
            // The inherited close button is hidden in favour of the one below, which is added to
            // the layer itself and placed by the visible height: at a height of 1080 it sits at
            // 870.
            base->setVisible(false);
        }
        if (ZQTouchSprite* closer = ZQTouchSprite::createWithSpriteFrameName(kCloseFrame, this,
                                                                             zq_press_selector(DailyTaskLayer::close))) {
            closer->setPosition(eng::Vec2(D(1815), VisibleRect::getVisibleRect().size.height * 870.f / 1080.f));
            addChild(closer, 1000);
        }
        eng::Sprite* titleBar = picture("res/Images/Common/CommonNewTitle.png");
        titleBar->setPosition(eng::Vec2(bs.width * 0.5f, D(838)));
        bg->addChild(titleBar, 2);
        eng::Sprite* title = frame("dailyTaskTitle.png");
        title->setPosition(titleBar->getContentSize().width * 0.5f, titleBar->getContentSize().height * 0.45f);
        titleBar->addChild(title, 4);
        eng::Scale9Sprite* content = eng::Scale9Sprite::create("res/Images/Common/CommonNewContentBg.png");
        if (content) {
            content->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            content->setPosition(eng::Vec2(bs.width * 0.5f, D(365)));
            bg->addChild(content, 2);
        }
        eng::Label* reset = label("每日零时（GMT+8）重置", 42, eng::Color3B(224, 159, 33));
        reset->setAnchorPoint(eng::Vec2(0, 0.5f));
        reset->setPosition(DP(795, -66));
        bg->addChild(reset, 4);
        m_list = eng::ui::ListView::create();
        m_list->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
        m_list->setTouchEnabled(true);
        m_list->setBounceEnabled(true);
        m_list->setScrollBarEnabled(false);
        m_list->setContentSize(DS(1702, 570));
        m_list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_list->setItemsMargin(D(51));
        m_list->setPosition(eng::Vec2(bs.width * 0.5f, D(346)));
        bg->addChild(m_list, 100);
    }
    // Sent once the list view exists, so the reply has somewhere to put its cards. Without a
    // background m_list stays null, and upDataTaskList returns early.
    MsgCommonRequest::sendOwnRequestInfo(InfoCode::DailyTaskList);
    return true;
}

void DailyTaskLayer::onExit() {
    ZQFrameBase::onExit();
    // The frames must leave the cache before unused textures are purged, because cached frames
    // keep their texture in use.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void DailyTaskLayer::close(eng::Ref*) {
    PlatformUtils::showInterstitialAd();
    // Comes last because it may destroy this object.
    removeFromParentAndCleanup(true);
}

// Takes every touch and does nothing when it ends, so a tap beside the cards leaves the window
// open.
bool DailyTaskLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
void DailyTaskLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void DailyTaskLayer::parseDailyTaskList() {
    std::vector<DailyTaskListCell> read;
    // Reading into a local list means a failed read leaves the previous tasks and their cards as
    // they were.
    if (!RewardRead::dailyTasks(read)) return;
    m_tasks = read;
    upDataTaskList();
}

void DailyTaskLayer::upDataTaskList() {
    // Reset before the cards are built, since createAwardCell sets it for each claimable task; the
    // test further down is valid only after the loop.
    m_hasClaimable = false;
    if (!m_list) return;
    m_list->removeAllItems();
    for (size_t i = 0; i < m_tasks.size(); ++i) m_list->pushBackCustomItem(createAwardCell(int(i)));
    m_list->refreshView();
    if (!m_tasks.empty()) m_list->scrollToTop(0.1f, true);
    // While a reward is waiting, the lobby flag and dot stay as they are; this method only ever
    // clears them.
    if (m_hasClaimable) return;
    UserData::getInstance()->setIsHaveDailyFinfished(false);
    // Each link may be missing, so each is checked. Outside the lobby only the flag in UserData
    // changes.
    if (LobbyScene* lobby = runningAs<LobbyScene>()) {
        MainViewLayer* view = lobby->getpMainView();
        BottomBarLayer* bar = view ? view->getpBottomBar() : nullptr;
        eng::Node* button = bar ? bar->getpDailyBtn() : nullptr;
        if (eng::Node* dot = button ? button->getChildByName("dailyRed") : nullptr) dot->setVisible(false);
    }
}

// Builds the card for one entry of m_tasks; index must be in range. As a side effect it sets
// m_hasClaimable when the task's reward can be claimed.
eng::ui::Widget* DailyTaskLayer::createAwardCell(int index) {
    const DailyTaskListCell& t = m_tasks[size_t(index)];
    eng::ui::Layout* card = eng::ui::Layout::create();
    card->setTouchEnabled(true);
    // The scaled size is cut to whole units, and the background is then centred on that result.
    card->setContentSize(eng::Size(float(int(D(354))), float(int(D(567)))));
    const eng::Size cs = card->getContentSize();
    eng::Sprite* bg = frame("dailyTaskbg.png");
    bg->setPosition(cs.width * 0.5f, cs.height * 0.5f);
    card->addChild(bg, 100);
    const auto lines = nameLines(t.name);
    eng::Label* l1 = label(lines.first, 48, eng::Color3B(112, 47, 13));
    l1->setPosition(DP(184, 533));
    card->addChild(l1, 100);
    eng::Label* l2 = label(lines.second, 36, eng::Color3B(255, 255, 255));
    l2->setPosition(DP(184, 456));
    card->addChild(l2, 100);
    eng::Sprite* proBg = frame("dayProBg.png");
    proBg->setPosition(DP(184, 400));
    card->addChild(proBg, 100);
    eng::ui::LoadingBar* bar = eng::ui::LoadingBar::create();
    bar->loadTexture("dayPro.png", eng::ui::Widget::TextureResType::PLIST);
    bar->setScale9Enabled(true);
    bar->setContentSize(DS(295, 42));
    bar->setPosition(DP(184, 400));
    bar->setPercent(float(barPercent(t.progress, t.target)));
    // Hidden at zero, where barPercent would otherwise still show a filled stub of 15.
    bar->setVisible(t.progress != 0);
    bar->setName("progress");
    card->addChild(bar, 100);
    char buf[48];
    // Two ints take at most 11 characters each, so with the slash and the terminator 24 bytes are
    // enough.
    std::snprintf(buf, sizeof buf, "%d/%d", t.progress, t.target);
    eng::Label* amount = label(buf, 36, eng::Color3B(255, 255, 255));
    amount->setPosition(DP(184, 400));
    card->addChild(amount, 100);
    // The card has room for two rewards; further ones are not drawn.
    const size_t n = std::min<size_t>(t.rewards.size(), 2);
    for (size_t k = 0; k < n; ++k) {
        const MagicCell& m = t.rewards[k];
        // One reward is centred at 184; two go to 105 and 265, on either side of the centre.
        const float x = n == 1 ? 184.f : k == 0 ? 105.f : 265.f;
        eng::Sprite* holder = picture(kMagicBg);
        holder->setPosition(DP(x, 239));
        holder->setName("reward");
        card->addChild(holder, 100);
        eng::Sprite* icon = picture(FactoryTools::getItemPicturePath(m.picture));
        icon->setScale(0.6f);
        icon->setPosition(holder->getContentSize().width * 0.5f, holder->getContentSize().height * 0.5f);
        holder->addChild(icon);
        // A count below 2 shows the name and a larger one replaces it, so 5 reads "x5".
        eng::Label* name = systemLabel(m.count < 2 ? m.name : "x" + std::to_string(m.count), 32, eng::Color3B(244, 238, 216));
        name->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        name->setPosition(DP(x, 146));
        card->addChild(name, 100);
    }
    ZQTouchSprite* claim = ZQTouchSprite::createWithSpriteFrameName("Common2Button1.png", this,
                                                                    zq_press_selector(DailyTaskLayer::onTouchGetAward));
    if (claim) {
        claim->setPosition(DP(184, 58));
        // The tag carries the task id, which onTouchGetAward reads back and sends; changing the
        // tag would claim another task.
        card->addChild(claim, 3, t.taskId);
        claim->setName("claim");
        eng::Label* text = label("领 取", 52, eng::Color3B(88, 17, 32));
        putOnButton(claim, text);
        // An open task keeps a visible but disabled button. A claimable one leaves the button as
        // created and raises the flag. A claimed one hides the button and puts a label in its
        // place.
        if (t.status == RewardRules::DailyTaskStatus::Open) {
            claim->setEnabled(false);
            text->setString("未完成");
        } else if (t.status == RewardRules::DailyTaskStatus::Claimable) {
            m_hasClaimable = true;
        } else if (t.status == RewardRules::DailyTaskStatus::Claimed) {
            claim->setEnabled(false);
            claim->setVisible(false);
            text->setString("已领取");
            eng::Label* done = label("已完成", 48, eng::Color3B(255, 227, 5));
            done->setPosition(DP(184, 58));
            card->addChild(done, 100);
        }
    }
    return card;
}

void DailyTaskLayer::onTouchGetAward(eng::Ref* sender) {
    // The card is not touched here, so it keeps its button until a new list arrives.
    if (eng::Node* button = dynamic_cast<eng::Node*>(sender)) MsgCommonRequest::sendOwnRequestInfo(InfoCode::DailyTaskClaim, button->getTag());
}

void DailyTaskLayer::showAwardFrame(std::vector<MagicDataStruct> items) {
    CommDialog* dialog = CommDialog::createOneBtn("确 定", nullptr, nullptr, false);
    if (!dialog) return;
    addChild(dialog, 1002, kAwardFrameTag);
    if (eng::Sprite* bg = dialog->getpBg()) {
        const eng::Size bs = bg->getContentSize();
        eng::Label* t = label(zqText("mail_getsuccess", "MailLayer"), 60, eng::Color3B(86, 53, 35));
        t->setPosition(bs.width * 0.5f, bs.height * 0.93f);
        bg->addChild(t, 100);
        // With no items the dialog shows just its title and button.
        const size_t n = items.size();
        for (size_t i = 1; i <= n; ++i) {
            const MagicDataStruct& m = items[i - 1];
            eng::Sprite* holder = picture(kMagicBg);
            // Spreads the items evenly with equal margins: one sits at 0.5 of the width, three at
            // 0.25, 0.5 and 0.75. The casts keep the division from being cut to zero.
            holder->setPosition(float(i) / float(n + 1) * bs.width, bs.height * 0.55f);
            bg->addChild(holder, 100);
            eng::Sprite* icon = picture(FactoryTools::getItemPicturePath(m.MagicPic));
            icon->setPosition(holder->getContentSize().width * 0.5f, holder->getContentSize().height * 0.5f);
            holder->addChild(icon);
            eng::Label* l = systemLabel(m.MagicName + "x" + std::to_string(m.MagicCount), 40, eng::Color3B(255, 225, 84));
            l->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            // Centred under the holder with a gap of a tenth of the label's height: for a holder
            // 100 high and a label 40 high, the label's centre is 50 + 24 = 74 below the holder's,
            // leaving 4 between them.
            l->setPosition(holder->getPositionX(),
                           holder->getPositionY() - holder->getContentSize().height * 0.5f - l->getContentSize().height * 0.6f);
            bg->addChild(l, 100);
        }
    }
    // Fetches the tasks again behind the dialog, so the cards and the lobby's dot follow the
    // server's state after the grant.
    MsgCommonRequest::sendOwnRequestInfo(InfoCode::DailyTaskList);
}
