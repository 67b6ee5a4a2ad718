// The table's readers of the enter state and the round result, and the deal and payout that follow.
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
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/ZQConstants.h"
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
#include "View/GameScene/TableFrame.h"
#include "base/Console.h"

namespace {
using tableframe::readBytes;
using tableframe::readText;

constexpr float kPayoutWait = 8.0f, kPayoutWaitWithJackpot = 14.0f, kJackpotAt = 7.0f;
const float kBankerSpacing[PokerHands::kMaxCards] = {0, 1, 1, 1, 1, 1};
const float kAreaSpacing[PokerHands::kMaxCards] = {0, 0.53f, 0.53f, 0.53f, 0.53f, 0.53f};

using Records = std::vector<eng::RefPtr<BaiRenInfos>>;

// The card bytes of a hand that are cards, at most six.
std::vector<unsigned char> cardsOf(const std::string& bytes) {
    std::vector<unsigned char> out;
    for (unsigned char b : bytes) {
        if (!bairen::isCardByte(b)) {
            eng::log("BaiRenCardsLayer: card byte %d is no card, skipped", int(b));
            continue;
        }
        if (out.size() < size_t(PokerHands::kMaxCards)) out.push_back(b);
    }
    return out;
}
}  // namespace

bool BaiRenCardsLayer::initStartGameData() {
    SocketClient& s = recvFrame();
    BaiRenGameManager* mode = BaiRenGameManager::getInstance();
    UserData* user = UserData::getInstance();
    mode->setBaiRenIsAccount(false);
    mode->setGameStata(1);
    mode->setMyMoney(bairen::toAmount(user->getGameGold()), false);

    mode->setRoomId(s.ReadInt());
    mode->setMyUserId(s.ReadInt());
    const std::string pool = readText(s);
    if (m_pool) m_pool->setAwardPoolClip(pool);
    const int seconds = s.ReadShort();
    const int phase = s.ReadChar();
    const int bankerId = s.ReadInt();
    std::string totals[4];
    for (std::string& total : totals) total = readText(s);
    const int n = s.ReadChar();
    Records seated;
    for (int i = 0; i < n; ++i) seated.emplace_back(bairenread::readSeated(s));
    s.ReadChar();
    s.ReadChar();
    s.ReadInt();
    BaiRenOther::sitNeedMoney = s.ReadInt();
    BaiRenOther::sitNeedMoneyStr = GlobalTool::formatGoldNum(BaiRenOther::sitNeedMoney);
    _openAwardConfig config;
    config.c1 = s.ReadInt();
    config.c2 = s.ReadInt();
    config.c3 = s.ReadInt();
    config.c4 = s.ReadInt();
    s.ReadInt();
    std::string ownBets[4];
    for (std::string& bet : ownBets) bet = readText(s);
    const std::string ownGold = readText(s);
    for (auto& record : seated) {
        record->setmIconPic(readText(s));
        record->setVipLv(s.ReadShort());
    }
    for (auto& record : seated) record->setVipStatus(s.ReadChar());
    if (s.IsFrameOverrun()) eng::log("BaiRenCardsLayer: the enter state is shorter than its fields");

    for (auto& record : seated) {
        if (m_selfer && record->getUserId() == mode->getMyUserId() && !m_selfer->getIsInit()) {
            m_selfer->init(record.get());
            m_selfer->setIsInit(true);
        } else if (m_banker && record->getUserId() == bankerId) {
            m_banker->init(record.get());
        } else {
            for (BaiRenOther* chair : m_others)
                if (chair->getUserInfos() && chair->getUserInfos()->getSeat() == record->getSeat()) {
                    chair->initwithBaiRenInfos(record.get());
                    break;
                }
        }
    }
    if (m_timer) m_timer->setTimerStata(phase, seconds);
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
            for (int i = 0; i < 4; ++i)
                m_chips->addChips(bairen::toAmount(totals[i]), m_directions[size_t(i)]->getClipsPosition(),
                                  m_directions[size_t(i)]->getClipsPosition(), D(70), i, 0);
        }
        if (m_selfer) m_selfer->clear(bankerIsOwn());
    }
    if (m_selfer) m_selfer->setBaiRenTimeer(m_timer);
    if (m_pool) {
        config.text.clear();
        m_pool->setOpenAwardConfig(config);
        m_pool->setAwardPoolClip(pool);
    }
    if (m_directions.size() == 4)
        for (int i = 0; i < 4; ++i)
            if (!ownBets[i].empty()) setOwnBets(i, bairen::toAmount(ownBets[i]));
    user->setGameGold(ownGold);
    return true;
}

void BaiRenCardsLayer::initGameOverData() {
    SocketClient& s = recvFrame();
    BaiRenGameManager* mode = BaiRenGameManager::getInstance();
    UserData* user = UserData::getInstance();
    user->setIsShowBrokeHelp(false);
    if (m_selfer) m_selfer->onCloseBets();
    mode->setBaiRenIsAccount(true);

    // Part A: the own result.
    s.ReadInt();
    const int bankerMark = s.ReadChar();
    const std::string pool = readText(s);
    if (m_pool) m_pool->setCurAwardPoolClip(pool);
    BaiRenInfos* own = BaiRenInfos::create();
    own->setUserId(s.ReadInt());
    own->setInCome(readText(s));
    const int ownResult = s.ReadChar();
    own->setWinLoseFlag((signed char)ownResult);
    s.ReadInt();
    const std::string ownGold = readText(s);
    readText(s);
    readText(s);
    if (m_selfer && m_selfer->getUserInfos()) {
        if (ownResult >= 0) {
            mode->setMyMoney(bairen::toAmount(ownGold), false);
            m_selfer->getUserInfos()->setUserClip(ownGold);
            user->setGameGold(ownGold);
        }
        own->setUserName(m_selfer->getUserInfos()->getUserName());
        own->setUserIcon(m_selfer->getUserInfos()->getUserIcon());
    }
    Records results{eng::RefPtr<BaiRenInfos>(own)};

    // Part B: the players of the round, the banker first.
    const int m = s.ReadChar();
    for (int i = 0; i < m; ++i) {
        BaiRenInfos* record = BaiRenInfos::create();
        record->setUserId(s.ReadInt());
        record->setUserName(readText(s));
        record->setUserIcon(readText(s));
        record->setInCome(readText(s));
        record->setWinLoseFlag(s.ReadChar());
        record->setUserClip(readText(s));
        record->setGrade(s.ReadShort());
        record->setOfficeLv(s.ReadChar());
        record->setIsBank(i == 0);
        results.emplace_back(record);
    }

    // Part C: the hands.
    const int h = s.ReadChar();
    for (int i = 0; i < h; ++i) {
        const int index = s.ReadChar();
        const std::vector<unsigned char> cards = cardsOf(readBytes(s));
        const int type = s.ReadShort();
        const int score = s.ReadInt();
        const int multiple = s.ReadChar();
        BaiRenBasePokers* place = nullptr;
        if (index == 0) place = m_banker;
        else if (index >= 1 && index <= int(m_directions.size())) place = m_directions[size_t(index - 1)];
        if (!place || cards.empty()) continue;
        place->initPokerHands(cards.data(), int(cards.size()), (unsigned short)type, score, multiple,
                              index == 0 ? kBankerSpacing : kAreaSpacing);
    }
    // The banker wins ties; an area that loses pays the banker's multiple.
    if (PokerHands* bankerHand = m_banker ? m_banker->getPokerHands() : nullptr)
        for (BaiRenDirection* direction : m_directions)
            if (PokerHands* hand = direction->getPokerHands())
                hand->setPokerDouble(bairen::areaMultiple(bankerHand->getScore(), bankerHand->getPokerDouble(),
                                                          hand->getScore(), hand->getPokerDouble()));
    initBackCards(15);

    // Part D is not used; part E: gold after the round, the banker's first.
    const int p = s.ReadChar();
    for (int i = 0; i < p; ++i) {
        s.ReadChar();
        readText(s);
        s.ReadChar();
    }
    const int g = s.ReadChar();
    std::vector<int> goldIds;
    for (int i = 0; i < g; ++i) {
        const int userId = s.ReadInt();
        const std::string gold = readText(s);
        s.ReadShort();
        s.ReadChar();
        goldIds.push_back(userId);
        if (i == 0) {
            if (m_banker && m_banker->getUserInfos()) m_banker->getUserInfos()->setUserClip(gold);
        } else if (BaiRenOther* chair = getUserSite(userId)) {
            chair->getUserInfos()->setUserClip(gold);
        }
    }

    // Part F: the jackpot.
    const int jackpotKind = s.ReadChar();
    const std::string jackpotDigits = readText(s);
    const std::string ownJackpot = readText(s);
    const int w = s.ReadChar();
    Records jackpot;
    if (jackpotKind == 2) {
        BaiRenInfos* mine = BaiRenInfos::create();
        mine->setUserId(own->getUserId());
        mine->setInCome(ownJackpot);
        mine->setUserName(own->getUserName());
        mine->setUserIcon(own->getUserIcon());
        jackpot.emplace_back(mine);
        for (int i = 0; i < w; ++i) jackpot.emplace_back(bairenread::readWinner(s));
    }

    // Part G: the trailer with the head frames.
    s.ReadChar();
    s.ReadChar();
    s.ReadShort();
    s.ReadChar();
    readText(s);
    s.ReadShort();
    for (int i = 0; i < m; ++i) {
        const std::string frame = readText(s);
        const int vip = s.ReadShort();
        if (size_t(i + 1) < results.size()) {
            results[size_t(i + 1)]->setmIconPic(frame);
            results[size_t(i + 1)]->setVipLv(vip);
        }
    }
    for (int i = 0; i < g; ++i) {
        readText(s);
        s.ReadShort();
    }
    // The winners' pairs come whatever the kind; only an opened jackpot has records to take them.
    for (int i = 0; i < w; ++i) {
        const std::string frame = readText(s);
        const int vip = s.ReadShort();
        if (size_t(i + 1) < jackpot.size()) {
            jackpot[size_t(i + 1)]->setmIconPic(frame);
            jackpot[size_t(i + 1)]->setVipLv(vip);
        }
    }
    user->setBaiRenShare(s.ReadChar());
    if (s.IsFrameOverrun()) eng::log("BaiRenCardsLayer: the round result is shorter than its fields");

    float wait = kPayoutWait;
    if (jackpotKind == 2) {
        const int jackpotMode = bairen::toAmount(ownJackpot) > 0 ? 2 : 1;
        if (BaiRenAccountsLayer* popup = BaiRenAccountsLayer::create(jackpot, 1, jackpotMode, false)) {
            popup->setPosition(DP(-980, -540));
            addChild(popup, 200, kJackpotAccountsTag);
        }
        later(kJackpotAt, [this, jackpotDigits] { showJiangChi(kJackpotAccountsTag, jackpotDigits); });
        wait = kPayoutWaitWithJackpot;
    }
    if (ownResult < 0) {
        later(wait, [this] { showGameOver(0, 0); });
        return;
    }
    const bool ownBank = bankerMark == 1 && m_banker && m_banker->getUserInfos() &&
                         m_banker->getUserInfos()->getUserId() == mode->getMyUserId();
    if (BaiRenAccountsLayer* popup = BaiRenAccountsLayer::create(results, (signed char)ownResult, 0, ownBank)) {
        popup->setPosition(DP(-980, -540));
        addChild(popup, 200, kAccountsTag);
    }
    later(wait, [this] { showGameOver(kAccountsTag, 0); });
}

// ---- dealing

void BaiRenCardsLayer::initBackCards(int count) {
    if (m_backCards) m_backCards->removeFromParentAndCleanup(true);
    m_backCards = eng::SpriteBatchNode::create("res/Images/WanRenScene/poker_opposite_bg.png", 29);
    if (!m_backCards) return;
    for (int i = 0; i < count; ++i) {
        eng::Sprite* card = eng::Sprite::createWithTexture(m_backCards->getTexture());
        card->setScale(0.3f);
        card->setOpacity(0);
        card->setPosition(DP(130, 400));
        m_backCards->addChild(card, 0, i);
    }
    addChild(m_backCards, 2, kBackCardsTag);
    m_dealt = 0;
    for (int i = 0; i < count; ++i)
        later(float(i % 5) * 0.03f + float(i / 5) * 0.5f, [this] { startDistributeCards(nullptr); });
}

void BaiRenCardsLayer::startDistributeCards(eng::Node*) {
    const int step = m_dealt++;
    if (!m_backCards || m_backCards->getChildrenCount() == 0) return;
    eng::Node* card = m_backCards->getChildren().back();
    const int hand = step / 3, slot = step % 3;
    BaiRenBasePokers* place = nullptr;
    if (hand == 0) place = m_banker;
    else if (hand <= int(m_directions.size())) place = m_directions[size_t(hand - 1)];
    if (place) place->runDistributeCardAction(card->getPosition(), slot);
    card->removeFromParentAndCleanup(true);
}

// ---- payout

void BaiRenCardsLayer::showGameOver(int accountsTag, int phase) {
    PokerHands* bankerHand = m_banker ? m_banker->getPokerHands() : nullptr;
    // An area without a hand, or a round without the banker's, takes part in neither side.
    auto outcome = [bankerHand](BaiRenDirection* d) {
        PokerHands* hand = d->getPokerHands();
        if (!bankerHand || !hand) return 0;
        return bankerHand->getScore() >= hand->getScore() ? -1 : 1;
    };
    const float spread = D(70);
    const eng::Vec2 bankerPoint = m_banker ? m_banker->getClipPosition() : eng::Vec2::ZERO;
    const eng::Vec2 poolPoint = m_pool ? m_pool->getPosition() + m_pool->getClipPosition() : eng::Vec2::ZERO;
    bool moved = false;
    if (phase == 0) {
        const bool playerBanks = m_banker && m_banker->getUserInfos() && m_banker->getUserInfos()->getUserId() != 0;
        for (BaiRenDirection* d : m_directions) {
            if (outcome(d) >= 0 || d->getBets() <= 0 || !m_chips) continue;
            moved = true;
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
        for (BaiRenDirection* d : m_directions)
            if (outcome(d) > 0 && d->getBets() > 0 && m_pool && m_chips)
                m_chips->flyChips(1, d->getClipsPosition(), poolPoint);
        if (m_chips && m_selfer && !m_others.empty())
            m_chips->ifWrongFlyChips(m_selfer->getMyClipPosition(),
                                     VisibleRect::getVec2ByDesignVec2(PerSonPosition.offsets[0]), 4);
        updateAllClips();
        later(1.0f, [this, accountsTag] { showGameAccounts(accountsTag); });
        if (auto* popup = dynamic_cast<BaiRenAccountsLayer*>(accountsTag ? getChildByTag(accountsTag) : nullptr))
            popup->colseSelfWithTime(7.0f);
    }
}

void BaiRenCardsLayer::showGameAccounts(int accountsTag) {
    auto* popup = dynamic_cast<BaiRenAccountsLayer*>(accountsTag ? getChildByTag(accountsTag) : nullptr);
    if (popup) {
        popup->showAnimation();
        if (popup->getIsJiangChi() != 0) return;
    }
    later(1.5f, [this] { clearFlyClips(nullptr); });
    later(2.0f, [this] { clear(nullptr); });
}

void BaiRenCardsLayer::showJiangChi(int accountsTag, const std::string& amount) {
    if (m_pool) {
        bairenkit::playGameSound("res/Audio/bairen/kaijiang.mp3");
        m_pool->showThelottery(this, amount);
    }
    later(2.6f, [this, accountsTag] { showGameAccounts(accountsTag); });
    if (auto* popup = dynamic_cast<BaiRenAccountsLayer*>(getChildByTag(accountsTag))) popup->colseSelfWithTime(7.5f);
}
