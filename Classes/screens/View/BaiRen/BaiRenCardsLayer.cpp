// The table: building it, the chairs, the bets and the start and end of a round.
#include "View/BaiRen/BaiRenKinds.h"
#include "View/BaiRen/BaiRenCardsLayer.h"
#include "2d/ActionEase.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Sprite.h"
#include "2d/SpriteBatchNode.h"
#include "BaseCore/FlashMsgLayer.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenInfos.h"
#include "Control/Data/BaiRenRules.h"
#include "Control/Data/UserData.h"
#include "Control/ZQConstants.h"
#include "View/BaiRen/BaiRenAccountsLayer.h"
#include "View/BaiRen/BaiRenAwardPool.h"
#include "View/BaiRen/BaiRenBanker.h"
#include "View/BaiRen/BaiRenChips.h"
#include "View/BaiRen/BaiRenDirection.h"
#include "View/BaiRen/BaiRenGameManager.h"
#include "View/BaiRen/BaiRenKit.h"
#include "View/BaiRen/BaiRenOther.h"
#include "View/BaiRen/BaiRenSelfer.h"
#include "View/BaiRen/BaiRenTimeer.h"
#include "View/BaiRen/ChatAMessageList.h"
#include "base/Console.h"

namespace {
// User id 0 marks a place nobody holds: showGameOver tests the banker's id against 0 before it
// sends anything to the jackpot. The seat number stays in the record, because chairs are looked up
// by that number and not by their position in m_others.
BaiRenInfos* emptySeat(int seat) {
    BaiRenInfos* record = BaiRenInfos::create();
    record->setUserId(0);
    record->setSeat(seat);
    return record;
}
}  // namespace

BaiRenCardsLayer* BaiRenCardsLayer::create() { return eng::createAutoreleased<BaiRenCardsLayer>(); }

bool BaiRenCardsLayer::init() {
    if (!eng::Layer::init()) return false;
    // A static member outlives the table, so a new table has to reset what the last one left
    // there.
    BaiRenOther::selfSite = 0;
    UserData* user = UserData::getInstance();
    m_pool = BaiRenAwardPool::create();
    m_pool->setPosition(DP(0, 287));
    m_pool->setAwardPoolClip("0");
    addChild(m_pool);
    BaiRenInfos* own = BaiRenInfos::create();
    own->setUserName(user->getNickname());
    own->setUserId(user->getUserID());
    own->setUserClip(user->getGameGold());
    own->setGrade(user->getLevel());
    // The own bar is created before the areas because each area is handed it in create(). The
    // result may be null, which is why later code tests m_selfer before it uses it.
    m_selfer = BaiRenSelfer::create(own);
    if (m_selfer) {
        m_selfer->addButtonArea({100, 1000, 10000, 100000, 1000000});
        // With the origin at the screen centre, minus half the visible height is the bottom edge:
        // a height of 640 gives y = -320.
        m_selfer->setPosition(eng::Vec2(0, -0.5f * VisibleRect::getVisibleRect().size.height));
    }
    m_banker = BaiRenBanker::create(emptySeat(0));
    // Seats 1 to 6 go in first and seat 0 last. A search that stops at the first match therefore
    // meets the real chairs before the place of the unseated.
    for (int seat = 1; seat <= 6; ++seat)
        if (BaiRenOther* chair = BaiRenOther::create(emptySeat(seat))) m_others.push_back(chair);
    if (BaiRenOther* unseated = BaiRenOther::create(emptySeat(0))) m_others.push_back(unseated);
    m_chips = BaiRenChips::create();
    m_timer = BaiRenTimeer::createWithMyFont("", int(D(42)));
    // The type is also the index other methods use through area(), so the areas must be stored in
    // the order 0 to 3. m_chips has to exist by now, since each area keeps its bets in step with
    // that layer through setCliper().
    for (int type = 0; type < 4; ++type) {
        if (BaiRenDirection* direction = BaiRenDirection::create(type, m_selfer)) {
            direction->setCliper(m_chips);
            m_directions.push_back(direction);
            addChild(direction);
        }
    }
    // One cycle lasts 8 seconds: 3 to fade out, 2 dark, 3 to fade in. A missing image only leaves
    // the light out.
    if (eng::Sprite* light = eng::Sprite::create("res/Images/WanRenScene/bg_bairen_guang.png")) {
        const eng::Size canvas = DS(1920, 1080);
        light->setPosition(eng::Vec2(canvas.width / 2, canvas.height - light->getContentSize().height / 2));
        light->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::EaseSineIn::create(eng::FadeTo::create(3.0f, 0)), eng::DelayTime::create(2.0f),
            eng::EaseSineOut::create(eng::FadeTo::create(3.0f, 255)))));
        addChild(light, 0);
    }
    addSuiJiXX();
    // The light and its dots lie over the jackpot and the areas, under the players.
    for (BaiRenOther* chair : m_others) addChild(chair);
    // These parts were created earlier but are added only now, since children of equal z order are
    // drawn in the order they were added.
    if (m_selfer) addChild(m_selfer);
    if (m_banker) addChild(m_banker);
    if (m_chips) addChild(m_chips, 2);
    if (m_timer) {
        m_timer->setPosition(eng::Vec2(D(306), D(-260)));
        addChild(m_timer);
    }
    // The chat at 100 lies over the table and its chips, the settlements go in at 200 and cover
    // the chat, and the flash messages at 1000 stay above them all.
    m_chat = ChatAMessageList::create();
    m_chat->setPosition(DP(-960, -500));
    addChild(m_chat, 100);
    if (FlashMsgLayer* flash = FlashMsgLayer::create()) {
        flash->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        flash->setPosition(eng::Vec2(D(-960), -1.18f * VisibleRect::getVisibleRect().size.height));
        addChild(flash, 1000);
    }
    return true;
}

void BaiRenCardsLayer::addSuiJiXX() {
    // The cast cuts the fraction off: a rnd() of 0.5 gives 4.5 and so 4 dots.
    const int count = int(3 + 3 * bairenkit::rnd());
    for (int i = 0; i < count; ++i) {
        eng::Sprite* dot = eng::Sprite::create("res/Images/WanRenScene/bg_suiji_guangdian.png");
        if (!dot) continue;
        dot->setBlendFunc(eng::BlendFunc{1, 1});
        dot->setPosition(eng::Vec2(428 + 466 * bairenkit::rnd(), 460 + 144 * bairenkit::rnd()));
        addChild(dot, 0);
        // The random delay of up to three seconds for a rnd() of 1 keeps the dots from setting off
        // together. CallFuncN passes the dot itself on to affterSuiJiXX.
        dot->runAction(eng::Sequence::create(eng::DelayTime::create(3 * bairenkit::rnd()),
                                             eng::CallFuncN::create(this, &BaiRenCardsLayer::affterSuiJiXX)));
    }
}

// Moves the dot along one curve and names itself as the last step of the sequence, so the dot
// wanders on until it is removed, with no timer or list of dots on the table.
void BaiRenCardsLayer::affterSuiJiXX(eng::Node* dot) {
    if (!dot) return;
    const eng::Vec2 p = dot->getPosition();
    const eng::Vec2 t(428 + 466 * bairenkit::rnd(), 460 + 144 * bairenkit::rnd());
    eng::BezierConfig path;
    // The control points stand at one and two thirds of the way in x, with a height scattered
    // around that of the target. From x = 500 to x = 800 they lie at 600 and 700, and a rnd() of 1
    // lifts them 72 above the target.
    path.controlPoint_1 = eng::Vec2(p.x + (t.x - p.x) / 3, t.y + 144 * (bairenkit::rnd() - 0.5f));
    path.controlPoint_2 = eng::Vec2(p.x + 2 * (t.x - p.x) / 3, t.y + 144 * (bairenkit::rnd() - 0.5f));
    path.endPosition = t;
    dot->runAction(eng::Sequence::create(eng::EaseSineInOut::create(eng::BezierTo::create(3.0f, path)),
                                         eng::CallFuncN::create(this, &BaiRenCardsLayer::affterSuiJiXX)));
}

void BaiRenCardsLayer::addChargeGuangxiao() {
    eng::Sprite* light = eng::Sprite::create("res/Images/WanRenScene/game_btn_charge_neiguang.png");
    if (!light) return;
    light->setPosition(eng::Vec2(155, 50));
    light->setScale(0);
    light->setBlendFunc(eng::BlendFunc{1, 1});
    addChild(light);
    light->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::Spawn::create(eng::ScaleTo::create(1.5f, 1.5f), eng::FadeTo::create(1.5f, 0)), eng::CallFunc::create([light] {
            // Each pass ends at scale 1.5 and opacity 0. Without this reset the next pass would
            // have nothing left to grow or fade, and the light would stay invisible. The raw
            // pointer is enough because the action runs on the light itself and ends with it.
            light->setScale(0);
            light->setOpacity(255);
        }))));
}

void BaiRenCardsLayer::_menuClick(eng::Ref*) {
    eng::log("BaiRenCardsLayer: game state %d", BaiRenGameManager::getInstance()->getGameStata());
}

// The delay runs as an action of the table under one common tag, which lets reStartGame drop all
// that is pending in a single call. A round step started in another way would run on into the next
// round.
void BaiRenCardsLayer::later(float seconds, const std::function<void()>& step) {
    eng::Action* action = runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create(step)));
    if (action) action->setTag(kRoundStepTag);
}

// Returns null for an index outside the areas, so callers can pass on an index from a message as
// it came and test only the result.
BaiRenDirection* BaiRenCardsLayer::area(int index) const {
    return index >= 0 && index < int(m_directions.size()) ? m_directions[size_t(index)] : nullptr;
}

bool BaiRenCardsLayer::bankerIsOwn() const {
    BaiRenInfos* banker = m_banker ? m_banker->getUserInfos() : nullptr;
    BaiRenInfos* own = m_selfer ? m_selfer->getUserInfos() : nullptr;
    return banker && own && banker->getUserId() == own->getUserId();
}

// The first match wins. Asked for id 0 it returns a place nobody holds, so callers should pass a
// real player's id; a player without a chair gives null.
BaiRenOther* BaiRenCardsLayer::getUserSite(int userId) const {
    for (BaiRenOther* chair : m_others)
        if (chair->getUserInfos() && chair->getUserInfos()->getUserId() == userId) return chair;
    return nullptr;
}

// Works in two passes: the first empties whatever place shows this player, the second fills the
// new one. A player moving from chair 2 to chair 5 would otherwise be shown on both. Seat 0 is
// refused, so the place of the unseated is never given to one player here.
void BaiRenCardsLayer::seatDownUp(int, BaiRenInfos* record) {
    if (!record || record->getSeat() <= 0 || record->getSeat() > int(m_others.size())) return;
    // The record may be the very one a chair shows now. Emptying that chair could drop its last
    // reference, so it is held until the second pass is done.
    eng::RefPtr<BaiRenInfos> keep(record);
    for (BaiRenOther* chair : m_others) {
        BaiRenInfos* shown = chair->getUserInfos();
        if (shown && shown->getUserId() == record->getUserId())
            chair->initwithBaiRenInfos(emptySeat(shown->getSeat()));
    }
    for (BaiRenOther* chair : m_others) {
        if (chair->getUserInfos() && chair->getUserInfos()->getSeat() == record->getSeat()) {
            chair->initwithBaiRenInfos(record);
            return;
        }
    }
}

void BaiRenCardsLayer::updtateDirection(int index, const std::string& total) {
    if (BaiRenDirection* direction = area(index)) direction->setBets(StringTool::readBalance(total));
}

void BaiRenCardsLayer::startDistributeClips(int seat, const std::string& amountText, int index) {
    BaiRenDirection* direction = area(index);
    if (!m_chips || seat < 0 || seat > 6 || !direction || m_others.empty()) return;
    BaiRenOther* from = nullptr;
    // The chair is found by the seat in its record, as m_others holds seat 0 at its end and its
    // indexes do not match the seat numbers.
    for (BaiRenOther* chair : m_others)
        if (chair->getUserInfos() && chair->getUserInfos()->getSeat() == seat) {
            from = chair;
            break;
        }
    if (!from) return;
    long long amount = StringTool::readBalance(amountText);
    BaiRenGameManager* mode = BaiRenGameManager::getInstance();
    if (seat == 0 && !getUserSite(mode->getMyUserId())) {
        // The own bets already flew when the server confirmed them: the unseated players' pile
        // carries them again.
        const long long shown = direction->getLastTimeBets();
        // With 5000 in the pile and 2000 already shown, 3000 are left to fly, and the count goes
        // back to 0 so it is not taken off twice. A pile smaller than the count does not hold the
        // own bets yet, so the count is kept for a later one.
        if (amount < shown) return;
        amount -= shown;
        direction->setLastTimeBets(0);
    }
    m_chips->addChips(amount, from->getPosition(), direction->getClipsPosition(), D(70), index, 0);
    // Only a player sitting on a chair has his gold shown there. The seat 0 place stands for many
    // players and keeps its text.
    if (from->getUserInfos()->getUserId() == mode->getMyUserId() && seat > 0)
        from->updateClips(StringTool::longLongToString(mode->getMyMoney()));
}

// Runs on the server's answer to a bet. Anything but an acceptance leaves bar, area and chips as
// they are.
void BaiRenCardsLayer::onSelfBets(int result, int index, const std::string& amountText) {
    if (result != kWanRenAccepted) return;
    const long long amount = StringTool::readBalance(amountText);
    if (m_selfer) m_selfer->onBets(amount, true);
    BaiRenDirection* direction = area(index);
    if (!direction) return;
    direction->setMyBets(amount);
    // Own chips lie in piles 4 to 7, those of the table in 0 to 3: an own bet on area 2 goes to
    // pile 6. The payout relies on this offset of 4 to move both piles of an area.
    if (m_chips && m_selfer)
        m_chips->addChips(amount, m_selfer->getMyClipPosition(), direction->getClipsPosition(), D(70), index + 4, 0);
}

// Bets count only while the timer is in the betting phase; once it has left that phase the answer
// is false, even with own bets still on the table.
bool BaiRenCardsLayer::isOnBets() const {
    if (!m_timer || m_timer->getTimerStata() != kTimerBetting) return false;
    for (BaiRenDirection* direction : m_directions)
        if (direction->getMyBets() > 0) return true;
    return false;
}

void BaiRenCardsLayer::updateAllClips() {
    // Ends the settlement state that showGameOverData began. The amounts shown below were stored
    // in the records back then and appear only now, after the chips have moved.
    BaiRenGameManager::getInstance()->setBaiRenIsAccount(false);
    for (BaiRenOther* chair : m_others)
        if (chair->getUserInfos()) chair->updateClips(chair->getUserInfos()->getUserClip());
    if (m_selfer && m_selfer->getUserInfos()) m_selfer->updateClips(m_selfer->getUserInfos()->getUserClip());
    if (m_banker && m_banker->getUserInfos()) m_banker->updateClips(m_banker->getUserInfos()->getUserClip());
    if (m_pool) m_pool->setAwardPoolClip(m_pool->getCurAwardPoolClip());
}

void BaiRenCardsLayer::reStartGame() {
    // The last round's pending steps (payout phases, reveals, clean-ups) end here.
    stopAllActionsByTag(kRoundStepTag);
    if (m_timer) m_timer->setTimerStata(kTimerBetting, 15);
    if (m_banker) m_banker->clear();
    if (m_selfer) m_selfer->clear(bankerIsOwn());
    for (BaiRenDirection* direction : m_directions) direction->clear();
    if (m_chips) m_chips->clear();
    // The round's own settlement goes in any case, shown or not, as it belongs to the round just
    // ended. The jackpot's is treated differently below.
    if (getChildByTag(kAccountsTag)) removeChildByTag(kAccountsTag, true);
    // A jackpot settlement still waiting for its reveal would never be shown now.
    if (auto* jackpot = dynamic_cast<BaiRenAccountsLayer*>(getChildByTag(kJackpotAccountsTag)))
        if (!jackpot->isClosable()) jackpot->removeFromParentAndCleanup(true);
}

// Takes away the chips alone, half a second before clear() when called from the payout.
void BaiRenCardsLayer::clearFlyClips(eng::Node*) {
    if (m_chips) m_chips->clear();
}

// Last step of a round. It leaves the own bar and the settlements alone, which reStartGame deals
// with, and puts the timer into the rest phase.
void BaiRenCardsLayer::clear(eng::Node*) {
    if (m_banker) m_banker->clear();
    for (BaiRenDirection* direction : m_directions) direction->clear();
    if (m_chips) m_chips->clear();
    if (m_timer) m_timer->setTimerStata(kTimerRest, 15);
}

void BaiRenCardsLayer::setOwnBets(int index, long long amount) {
    // setMyBets adds to what the area holds, so only the difference is passed: 3000 held and 5000
    // wanted gives 2000. A repeat of the same amount makes no call at all.
    if (BaiRenDirection* direction = area(index))
        if (amount != direction->getMyBets()) direction->setMyBets(amount - direction->getMyBets());
}
