// The table's readers of the enter state and the round result, and the deal and payout that follow.
#include "BaseCore/ZQBTools/StringTool.h"
#include <string>
#include <vector>
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Sprite.h"
#include "2d/SpriteBatchNode.h"
#include "BaseCore/ZQBTools/GlobalTool.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenInfos.h"
#include "Control/Data/BaiRenRules.h"
#include "Control/Data/UserData.h"
#include "Control/ZQConstants.h"
#include "View/BaiRen/BaiRenKinds.h"
#include "View/BaiRen/BaiRenAccountsLayer.h"
#include "View/BaiRen/BaiRenAwardPool.h"
#include "View/BaiRen/BaiRenBanker.h"
#include "View/BaiRen/BaiRenCardsLayer.h"
#include "View/BaiRen/BaiRenChips.h"
#include "View/BaiRen/BaiRenDirection.h"
#include "View/BaiRen/BaiRenGameManager.h"
#include "View/BaiRen/BaiRenKit.h"
#include "View/BaiRen/BaiRenOther.h"
#include "View/BaiRen/BaiRenRead.h"
#include "View/BaiRen/BaiRenSelfer.h"
#include "View/BaiRen/BaiRenTimeer.h"
#include "View/BaiRen/PokerHands.h"
#include "base/Console.h"

namespace {

// Seconds counted from the arrival of the result. With a jackpot the draw starts at 7 and its list
// follows 2.6 seconds later, at 9.6, so the payout has to hold back until 14.
constexpr float kPayoutWait = 8.0f, kPayoutWaitWithJackpot = 14.0f, kJackpotAt = 7.0f;
// One entry for each card a hand can have. cardsOf cuts hands to the same kMaxCards, so a hand
// never has more cards than there are spacings.
const float kBankerSpacing[PokerHands::kMaxCards] = {0, 1, 1, 1, 1, 1};
const float kAreaSpacing[PokerHands::kMaxCards] = {0, 0.53f, 0.53f, 0.53f, 0.53f, 0.53f};

using bairenread::Records;

// The card bytes of a hand that are cards, at most six.
std::vector<unsigned char> cardsOf(const std::string& bytes) {
    std::vector<unsigned char> out;
    // Reading the bytes as unsigned keeps values from 128 up from turning negative before the test
    // and in the log.
    for (unsigned char b : bytes) {
        if (!bairen::isCardByte(b)) {
            eng::log("BaiRenCardsLayer: card byte %d is no card, skipped", int(b));
            continue;
        }
        // The limit is applied after the test, so a skipped byte uses up no place: seven bytes
        // with one bad among them still give six cards. Further cards are dropped without a log
        // line.
        if (out.size() < size_t(PokerHands::kMaxCards)) out.push_back(b);
    }
    return out;
}
}  // namespace

bool BaiRenCardsLayer::initStartGameData() {
    bairenread::EnterState state;
    if (!bairenread::enterState(state)) return false;
    showStartGameData(state);
    return true;
}

// Can run twice for one entry, so what it lays on the table has to replace what is there and not
// add to it.
void BaiRenCardsLayer::showStartGameData(const bairenread::EnterState& state) {
    BaiRenGameManager* mode = BaiRenGameManager::getInstance();
    UserData* user = UserData::getInstance();
    mode->setBaiRenIsAccount(false);
    mode->setGameStata(WanRenState::Entered);
    mode->setMyMoney(StringTool::readBalance(user->getGameGold()), false);
    mode->setRoomId(state.roomId);
    // Must be set before the loop below, which finds the own record by comparing with
    // getMyUserId().
    mode->setMyUserId(state.ownId);
    // Both values are static and so shared by all chairs; the text is formatted here once and must
    // change together with the number.
    BaiRenOther::sitNeedMoney = state.sitNeedMoney;
    BaiRenOther::sitNeedMoneyStr = GlobalTool::formatGoldNum(BaiRenOther::sitNeedMoney);

    for (const auto& record : state.seated) {
        // The own record goes to the bar only while the bar is not initialised. In a later enter
        // state it takes the branches below like that of another player and lands at the banker's
        // place or on a chair.
        if (m_selfer && record->getUserId() == mode->getMyUserId() && !m_selfer->getIsInit()) {
            m_selfer->init(record.get());
            m_selfer->setIsInit(true);
        } else if (m_banker && record->getUserId() == state.bankerId) {
            m_banker->init(record.get());
        } else {
            // Matched by seat number, so a record with a seat no chair has is passed over.
            for (BaiRenOther* chair : m_others)
                if (chair->getUserInfos() && chair->getUserInfos()->getSeat() == record->getSeat()) {
                    chair->initwithBaiRenInfos(record.get());
                    break;
                }
        }
    }
    const TimerStata phase = TimerStata(state.phase);
    if (m_timer) m_timer->setTimerStata(phase, state.seconds);
    // The banker has to be in place by now, because bankerIsOwn() compares his record with that of
    // the bar. In phases other than rest and betting only the timer is set.
    if (phase == kTimerRest) {
        if (m_selfer) {
            m_selfer->clear(bankerIsOwn());
            m_selfer->onCloseBets();
        }
    } else if (phase == kTimerBetting) {
        if (m_chips && m_selfer && m_banker && m_directions.size() == 4) {
            // A second enter state lays the same piles, not a second set of them.
            for (BaiRenDirection* direction : m_directions) direction->clear();
            m_chips->clear();
            // Start and target are the same point, so the chips of bets made earlier do not come
            // from any chair. Exactly four areas are required above because the loop takes the
            // four totals by index.
            for (int i = 0; i < 4; ++i)
                m_chips->addChips(StringTool::readBalance(state.totals[i]), m_directions[size_t(i)]->getClipsPosition(),
                                  m_directions[size_t(i)]->getClipsPosition(), D(70), i, 0);
        }
        if (m_selfer) m_selfer->clear(bankerIsOwn());
    }
    if (m_selfer) m_selfer->setBaiRenTimeer(m_timer);
    if (m_pool) {
        // The state is const, so the text is emptied in a copy and the caller's record stays
        // whole.
        _openAwardConfig config = state.config;
        config.text.clear();
        m_pool->setOpenAwardConfig(config);
        m_pool->setAwardPoolClip(state.pool);
    }
    // Comes after the betting branch, so that its clear() on the areas cannot follow the bets set
    // here. An empty text means no value was given and leaves the area alone, which is not the
    // same as a bet of 0.
    if (m_directions.size() == 4)
        for (int i = 0; i < 4; ++i)
            // Set, not added: the second enter state of a first entry repeats the same own bets.
            if (!state.ownBets[i].empty()) setOwnBets(i, StringTool::readBalance(state.ownBets[i]));
    user->setGameGold(state.ownGold);
}

void BaiRenCardsLayer::initGameOverData() {
    bairenread::RoundResult round;
    if (bairenread::roundResult(round)) showGameOverData(round);
}

// Stores the result and plans its showing; nothing is paid out here. The hands must lie before the
// cards are dealt onto them, and the new gold must be in the records before the payout's last
// phase displays it.
void BaiRenCardsLayer::showGameOverData(const bairenread::RoundResult& round) {
    // Betting closes and the relief grant waits until the settlement is over.
    UserData::getInstance()->setIsShowBrokeHelp(false);
    if (m_selfer) m_selfer->onCloseBets();
    BaiRenGameManager::getInstance()->setBaiRenIsAccount(true);

    eng::RefPtr<BaiRenInfos> own = takeOwnResult(round);
    // The players of the round, the banker first.
    Records results{own};
    // The own result stays at the front of the list, with the other players behind it in the order
    // received.
    results.insert(results.end(), round.players.begin(), round.players.end());
    layHands(round.hands);
    // Fifteen cards are three for each of five hands, the banker's and those of the four areas;
    // startDistributeCards divides by the same three.
    initBackCards(15);
    takeGoldAfter(round.golds);
    const Records jackpot = jackpotList(round, own.get());
    UserData::getInstance()->setBaiRenShare(round.share);
    schedulePayout(round, results, jackpot);
}

// Builds the own row of the settlement and, on the way, updates the stored gold. A negative result
// marks a round the player sat out.
eng::RefPtr<BaiRenInfos> BaiRenCardsLayer::takeOwnResult(const bairenread::RoundResult& round) {
    // The jackpot shows its new amount at the gold refresh of the payout.
    if (m_pool) m_pool->setCurAwardPoolClip(round.pool);
    eng::RefPtr<BaiRenInfos> own(BaiRenInfos::create());
    own->setUserId(round.ownId);
    own->setInCome(round.ownIncome);
    own->setWinLoseFlag((signed char)round.ownResult);
    BaiRenInfos* bar = m_selfer ? m_selfer->getUserInfos() : nullptr;
    // Without a bar there is no name or icon to copy, but the row still carries the id, the income
    // and the result.
    if (!bar) return own;
    // A player who sat the round out keeps the gold he has.
    if (round.ownResult >= 0) {
        // The own gold is kept in three places, the game manager, the bar's record and the user
        // data, and they have to change together. The bar's text follows later in updateAllClips.
        BaiRenGameManager::getInstance()->setMyMoney(StringTool::readBalance(round.ownGold), false);
        bar->setUserClip(round.ownGold);
        UserData::getInstance()->setGameGold(round.ownGold);
    }
    own->setUserName(bar->getUserName());
    own->setUserIcon(bar->getUserIcon());
    return own;
}

// Hand 0 is the banker's and hands 1 to 4 belong to areas 0 to 3, so hand 3 goes to
// m_directions[2]. The multiples are worked out in a second loop because they need the banker's
// score, and the hands may come in any order.
void BaiRenCardsLayer::layHands(const std::vector<bairenread::Hand>& hands) {
    for (const bairenread::Hand& hand : hands) {
        const std::vector<unsigned char> cards = cardsOf(hand.cards);
        BaiRenBasePokers* place = nullptr;
        if (hand.index == 0) place = m_banker;
        else if (hand.index >= 1 && hand.index <= int(m_directions.size())) place = m_directions[size_t(hand.index - 1)];
        // A hand with an unknown index or with no valid card is left out, and the others are still
        // laid.
        if (!place || cards.empty()) continue;
        place->initPokerHands(cards.data(), int(cards.size()), (unsigned short)hand.type, hand.score, hand.multiple,
                              hand.index == 0 ? kBankerSpacing : kAreaSpacing);
    }
    // The banker wins ties; an area that loses pays the banker's multiple.
    PokerHands* bankerHand = m_banker ? m_banker->getPokerHands() : nullptr;
    // Without the banker's hand there is nothing to compare with, and each area keeps the multiple
    // it came with.
    if (!bankerHand) return;
    for (BaiRenDirection* direction : m_directions)
        if (PokerHands* hand = direction->getPokerHands())
            hand->setPokerDouble(bairen::areaMultiple(bankerHand->getScore(), bankerHand->getPokerDouble(),
                                                      hand->getScore(), hand->getPokerDouble()));
}

void BaiRenCardsLayer::takeGoldAfter(const std::vector<bairenread::GoldAfter>& golds) {
    // The records change now, the displays at the gold refresh of the payout.
    for (size_t i = 0; i < golds.size(); ++i) {
        const bairenread::GoldAfter& gold = golds[i];
        // The first entry is the banker's by position, whatever id it carries; the rest are
        // matched by user id. Players without a chair are not found and are passed over.
        if (i == 0) {
            if (m_banker && m_banker->getUserInfos()) m_banker->getUserInfos()->setUserClip(gold.gold);
        } else if (BaiRenOther* chair = getUserSite(gold.userId)) {
            chair->getUserInfos()->setUserClip(gold.gold);
        }
    }
}

// Returns an empty list unless the jackpot opened in this round. When it did, the own row is
// always there, even if the player won nothing.
std::vector<eng::RefPtr<BaiRenInfos>> BaiRenCardsLayer::jackpotList(const bairenread::RoundResult& round,
                                                                    const BaiRenInfos* own) {
    Records jackpot;
    if (round.jackpotKind != kJackpotOpened) return jackpot;
    // The own winnings first, then the winners.
    BaiRenInfos* mine = BaiRenInfos::create();
    // A record of its own is needed because the income differs: here it is the share of the
    // jackpot, while the settlement's row keeps the income of the round.
    mine->setUserId(own->getUserId());
    mine->setInCome(round.ownJackpot);
    mine->setUserName(own->getUserName());
    mine->setUserIcon(own->getUserIcon());
    jackpot.emplace_back(mine);
    jackpot.insert(jackpot.end(), round.winners.begin(), round.winners.end());
    return jackpot;
}

// Both settlements are added to the table now and revealed later. The delayed steps find them by
// tag and hold no pointer, since a popup may be gone by the time a step runs.
void BaiRenCardsLayer::schedulePayout(const bairenread::RoundResult& round,
                                      const std::vector<eng::RefPtr<BaiRenInfos>>& results,
                                      const std::vector<eng::RefPtr<BaiRenInfos>>& jackpot) {
    float wait = kPayoutWait;
    if (round.jackpotKind == kJackpotOpened) {
        // An own share above 0 selects the mode for a player who takes part in the jackpot.
        const int jackpotMode = StringTool::readBalance(round.ownJackpot) > 0 ? JackpotMode::Share : JackpotMode::NoShare;
        if (BaiRenAccountsLayer* popup = BaiRenAccountsLayer::create(jackpot, RoundOutcome::Win, jackpotMode, false)) {
            popup->setPosition(DP(-980, -540));
            addChild(popup, 200, kJackpotAccountsTag);
        }
        // Copied for the lambda, as the round is only a reference and may no longer exist when the
        // step runs 7 seconds later.
        const std::string jackpotDigits = round.jackpotDigits;
        later(kJackpotAt, [this, jackpotDigits] { showJiangChi(kJackpotAccountsTag, jackpotDigits); });
        wait = kPayoutWaitWithJackpot;
    }
    // A player who sat the round out gets no settlement; the table still pays out and clears.
    if (round.ownResult < 0) {
        // Tag 0 goes through all the payout phases and stands for no settlement, so the lookups
        // there give null.
        later(wait, [this] { showGameOver(0, 0); });
        return;
    }
    // The server's mark alone is not enough: the banker shown on the table must also carry the own
    // id.
    const bool ownBank = round.bankerMark == bairenread::RoundResult::kOwnBanker && m_banker && m_banker->getUserInfos() &&
                         m_banker->getUserInfos()->getUserId() == BaiRenGameManager::getInstance()->getMyUserId();
    if (BaiRenAccountsLayer* popup = BaiRenAccountsLayer::create(results, (signed char)round.ownResult, JackpotMode::Ordinary, ownBank)) {
        popup->setPosition(DP(-980, -540));
        addChild(popup, 200, kAccountsTag);
    }
    later(wait, [this] { showGameOver(kAccountsTag, 0); });
}

// ---- dealing

void BaiRenCardsLayer::initBackCards(int count) {
    // A deal that was cut off may have left its batch behind, so the old one is removed before a
    // new one takes its place.
    if (m_backCards) m_backCards->removeFromParentAndCleanup(true);
    m_backCards = eng::SpriteBatchNode::create("res/Images/WanRenScene/poker_opposite_bg.png", 29);
    if (!m_backCards) return;
    for (int i = 0; i < count; ++i) {
        // A batch node draws its children in one go and accepts only sprites that use its own
        // texture.
        eng::Sprite* card = eng::Sprite::createWithTexture(m_backCards->getTexture());
        card->setScale(0.3f);
        // These cards are never visible. They give the starting point of the deal and are used up
        // one by one as it goes on.
        card->setOpacity(0);
        card->setPosition(DP(130, 400));
        m_backCards->addChild(card, 0, i);
    }
    addChild(m_backCards, 2, kBackCardsTag);
    m_dealt = 0;
    // The cards leave in bursts of five, 0.03 seconds apart, with a burst every half second: card
    // 7 goes at 2 * 0.03 + 0.5 = 0.56 seconds and the last of fifteen at 1.12. The steps carry no
    // index, so m_dealt has to start at 0 and count them.
    for (int i = 0; i < count; ++i)
        later(float(i % 5) * 0.03f + float(i / 5) * 0.5f, [this] { startDistributeCards(nullptr); });
}

void BaiRenCardsLayer::startDistributeCards(eng::Node*) {
    const int step = m_dealt++;
    if (!m_backCards || m_backCards->getChildrenCount() == 0) return;
    eng::Node* card = m_backCards->getChildren().back();
    // Three steps in a row fill one hand: step 7 gives hand 2 and slot 1, the second card of area
    // 1.
    const int hand = step / 3, slot = step % 3;
    BaiRenBasePokers* place = nullptr;
    if (hand == 0) place = m_banker;
    else if (hand <= int(m_directions.size())) place = m_directions[size_t(hand - 1)];
    if (place) place->runDistributeCardAction(card->getPosition(), slot);
    // Removed only after its position was read above, and also when no place was found, so that
    // each step uses up one card.
    card->removeFromParentAndCleanup(true);
}

// ---- payout

void BaiRenCardsLayer::showGameOver(int accountsTag, int phase) {
    // Each phase plans the next through later(): first the losing areas go to the banker, then he
    // pays the winning ones, and last the gold is refreshed. A phase that moved chips gives them
    // one second, one that moved none goes on without a wait. The settlement's tag is handed
    // through all three.
    PokerHands* bankerHand = m_banker ? m_banker->getPokerHands() : nullptr;
    // An area without a hand, or a round without the banker's, takes part in neither side.
    auto outcome = [bankerHand](BaiRenDirection* d) {
        PokerHands* hand = d->getPokerHands();
        if (!bankerHand || !hand) return 0;
        // An equal score counts for the banker: 120 against 120 gives -1. The 0 above is neither
        // won nor lost, and the phases skip it.
        return bankerHand->getScore() >= hand->getScore() ? -1 : 1;
    };
    const float spread = D(70);
    const eng::Vec2 bankerPoint = m_banker ? m_banker->getClipPosition() : eng::Vec2::ZERO;
    // The pool's chip point is relative to the pool, so the pool's own position is added to get a
    // point on the table.
    const eng::Vec2 poolPoint = m_pool ? m_pool->getPosition() + m_pool->getClipPosition() : eng::Vec2::ZERO;
    bool moved = false;
    if (phase == 0) {
        // An empty banker's place has id 0, and then nothing flies from the lost areas to the
        // jackpot.
        const bool playerBanks = m_banker && m_banker->getUserInfos() && m_banker->getUserInfos()->getUserId() != 0;
        for (BaiRenDirection* d : m_directions) {
            if (outcome(d) >= 0 || d->getBets() <= 0 || !m_chips) continue;
            moved = true;
            // Both piles of the area have to go, the table's and the own one four places further
            // on: area 2 empties piles 2 and 6.
            m_chips->directChilpsTo(d->getDirectionType(), 1.0f, bankerPoint, true);
            m_chips->directChilpsTo(d->getDirectionType() + 4, 1.0f, bankerPoint, true);
            if (m_pool && playerBanks) m_chips->flyChips(1, d->getClipsPosition(), poolPoint);
        }
        for (BaiRenDirection* d : m_directions) d->addGuangQuan();
        later(moved ? 1.0f : 0.f, [this, accountsTag] { showGameOver(accountsTag, 1); });
    } else if (phase == 1) {
        for (BaiRenDirection* d : m_directions) {
            if (outcome(d) <= 0 || d->getBets() <= 0 || !m_chips) continue;
            moved = true;
            m_chips->addChips(-1, bankerPoint, d->getClipsPosition(), spread, d->getDirectionType(), 0);
            m_chips->addChips(-1, bankerPoint, d->getClipsPosition(), spread, d->getDirectionType() + 4, 0);
        }
        later(moved ? 1.0f : 0.f, [this, accountsTag] { showGameOver(accountsTag, 2); });
    } else {
        // The winning areas send their chip to the jackpot only now, after the banker has paid
        // them in the phase before.
        for (BaiRenDirection* d : m_directions)
            if (outcome(d) > 0 && d->getBets() > 0 && m_pool && m_chips)
                m_chips->flyChips(1, d->getClipsPosition(), poolPoint);
        if (m_chips && m_selfer && !m_others.empty())
            m_chips->ifWrongFlyChips(m_selfer->getMyClipPosition(),
                                     VisibleRect::getVec2ByDesignVec2(PerSonPosition.offsets[0]), 4);
        updateAllClips();
        later(1.0f, [this, accountsTag] { showGameAccounts(accountsTag); });
        // The popup may already be gone, and then the cast gives null and nothing is closed.
        if (auto* popup = dynamic_cast<BaiRenAccountsLayer*>(accountsTag ? getChildByTag(accountsTag) : nullptr))
            popup->colseSelfWithTime(7.0f);
    }
}

void BaiRenCardsLayer::showGameAccounts(int accountsTag) {
    auto* popup = dynamic_cast<BaiRenAccountsLayer*>(accountsTag ? getChildByTag(accountsTag) : nullptr);
    if (popup) {
        popup->showAnimation();
        // The jackpot's list must not clean up the table: the payout is still to come at that
        // point. Clearing 2 seconds after the list at 9.6 would take hands and chips away before
        // the payout starts at 14.
        if (popup->getIsJiangChi() != JackpotMode::Ordinary) return;
    }
    // Reached after an ordinary settlement and also for tag 0, so a round the player sat out is
    // cleared as well. The chips go first, the hands and the timer half a second later.
    later(1.5f, [this] { clearFlyClips(nullptr); });
    later(2.0f, [this] { clear(nullptr); });
}

void BaiRenCardsLayer::showJiangChi(int accountsTag, const std::string& amount) {
    if (m_pool) {
        bairenkit::playGameSound("res/Audio/bairen/kaijiang.mp3");
        m_pool->showThelottery(this, amount);
    }
    // Leaves the draw 2.6 seconds before the list appears. This step is planned even without a
    // pool, so the list does not depend on the draw.
    later(2.6f, [this, accountsTag] { showGameAccounts(accountsTag); });
    if (auto* popup = dynamic_cast<BaiRenAccountsLayer*>(getChildByTag(accountsTag))) popup->colseSelfWithTime(7.5f);
}
