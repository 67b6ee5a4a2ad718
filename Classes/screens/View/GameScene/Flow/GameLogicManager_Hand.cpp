// The controller: start of a hand, the bidding and the own action frames and requests.
#include <string>
#include <utility>
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/CallLordData.h"
#include "Control/Data/GameRoom.h"
#include "Control/Data/GameStartData.h"
#include "Control/Data/GrabLordData.h"
#include "Control/Data/JiaBeiData.h"
#include "Control/Data/MingPaiData.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/GameMatchDataManager.h"
#include "Control/Net/MsgGameCommonRequest.h"
#include "Control/Net/MsgInviteGameRequest.h"
#include "Control/Net/MsgLordGameRequest.h"
#include "Control/ZQCSound/GameSoundManager.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Cards/MyCardsLayer.h"
#include "View/GameScene/Cards/PokerUtil.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/Flow/TableViews.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/GameTopMenuLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "View/GameScene/Seats/RoomInfo.h"
#include "View/WindowTags.h"
#include "base/Console.h"
#include "base/UserDefault.h"

namespace {

// Tag of the deal delay on the own hand (the start message's type): a redeal replaces the pending one.
constexpr int kDealDelayAction = Msg::GameStart;

int ownId() { return UserData::getInstance()->getUserID(); }

// The sound manager may be absent, in which case the key is dropped silently. This helper ignores
// the music switch; playGameKey is the one that asks it first.
void playKey(const char* key) {
    if (GameSoundManager* sound = GameSoundManager::getInstance()) sound->playEffectWithKey(key);
}

// Sounds of the table's own game play, under the "game_music_key" switch.
void playGameKey(const char* key) {
    // The default of true means a device that has never stored the switch plays the sounds.
    if (eng::UserDefault::getInstance()->getBoolForKey("game_music_key", true)) playKey(key);
}

// Private-room and match hands offer no card counter: at their start its entry icon is disabled
// as well as hidden, so that whatever shows it again brings back no press that opens the counter.
void putCounterIconAway(GameBasicScene& scene) {
    PockerRecordLayer* counter = scene.getpPockerRecordLayer();
    ZQTouchSprite* icon = counter ? counter->getRecordIcon() : nullptr;
    if (!icon) return;
    icon->setVisible(false);
    icon->setEnabled(false);
}

}  // namespace

// ---------------------------------------------------------------- start of a hand

void GameLogicManager::ProcessStartGame(GameStartData* start) {
    // The controller outlives the scene, and its layer pointers are dropped when the scene leaves
    // the stage. A start record arriving then is ignored before any state changes, and the code
    // below can use these pointers without asking again.
    if (!start || !m_pUIgameScene || !m_pUIGamePlayerLayer || !m_pUIMyCardLayer) return;
    GameGlobalDataManager* global = GameGlobalDataManager::getInstance();
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    if (m_CurRoomType == RoomPlay::Private) {
        // The turn counts up only when the play id is new, so a second start record for the same
        // hand does not count twice. The comparison has to run before setCurPlayId below, which
        // would make the two ids equal.
        if (start->getGamePlayId() != global->getCurPlayId()) invite->setCurPlayTurn(invite->getCurPlayTurn() + 1);
        invite->setIsResume(false);
        if (eng::Node* n = m_pUIgameScene->getChildByTag(kTableUserInfo)) m_pUIgameScene->removeChild(n, true);
        if (eng::Node* n = m_pUIgameScene->getChildByTag(kTableFriends)) m_pUIgameScene->removeChild(n, true);
    }
    // Stored before dealHand arms its delay: the delayed call compares the play id it was armed
    // for with this one, and would stay silent if the id were still that of the hand before.
    global->setCurPlayId(start->getGamePlayId());
    removeToast();
    endPreviousHandsWayOn();
    m_IsGameOver = false;
    m_pNoCallCount = 0;
    m_IsGameStart = true;
    if (m_IsXuJu) {
        if (GameSoundManager* sound = GameSoundManager::getInstance()) sound->playBackGroundMusic("backGroundMusic");
    }
    resetGameInfo(false, false);
    m_pUIgameScene->resetMatchRoomImage();
    m_GameState = kGameStateCallLord;
    m_pUIGamePlayerLayer->hideAllBtnFrame();
    m_pUIgameScene->closeWaitAnimation();
    if (m_CurRoomType == RoomPlay::Private) {
        m_pUIgameScene->showInviteBrnBar();
        if (m_pUIGamePlayerLayer->getInviteRecordBtn()) m_pUIGamePlayerLayer->getInviteRecordBtn()->setVisible(true);
        putCounterIconAway(*m_pUIgameScene);
    } else {
        m_pUIgameScene->showChatMenuBtn();
    }
    // The hand stays closed to clicks through the bidding. It opens again where the flow reaches
    // the play phase: in the call and grab handlers, after an opened or declined open hand, or
    // when the doubling ends with the own player as landlord.
    m_pUIMyCardLayer->setIsCardClickEnable(false);
    // When the seats refuse the record, the rest is skipped, so the one-time hint below is not
    // used up and remains due at the next hand.
    if (!dealHand(start, false)) return;
    if (m_CurRoomType == RoomPlay::Private) m_pUIGamePlayerLayer->updateKnockStatus();
    // The key carries the user id, so each account on the device gets the hint once. An unset key
    // reads as true, which makes the first hand show it and then store false.
    const std::string key = std::to_string(ownId()) + "-fristGameKey";
    eng::UserDefault* defaults = eng::UserDefault::getInstance();
    if (defaults->getBoolForKey(key.c_str(), true)) {
        ZQToast::makeText("3人不叫地主则重新发牌！", 6.0f);
        defaults->setBoolForKey(key.c_str(), false);
    }
}

void GameLogicManager::ProcessMatchStart(GameStartData* start) {
    if (!start || !m_pUIgameScene || !m_pUIGamePlayerLayer || !m_pUIMyCardLayer) return;
    removeToast();
    m_pNoCallCount = 0;
    m_IsGameStart = true;
    if (GameSoundManager* sound = GameSoundManager::getInstance()) sound->playBackGroundMusic("backGroundMusic");
    resetGameInfo(false, false);
    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    // Both numbers are compared as short. Part 3 of 3 gets the final's picture, part 2 of 3 the
    // ordinary match room picture.
    if (short(match->getCurPart()) == short(match->getPartCount()))
        m_pUIgameScene->updateFinalMatchImage();
    else
        m_pUIgameScene->resetMatchRoomImage();
    m_pUIgameScene->showMatchRanking();
    m_GameState = kGameStateCallLord;
    match->setStatus(MatchStatus::Entered);
    m_pUIMyCardLayer->setIsCardClickEnable(false);
    m_pUIGamePlayerLayer->hideAllBtnFrame();
    putCounterIconAway(*m_pUIgameScene);
    if (m_pUIGamePlayerLayer->getInviteRecordBtn()) m_pUIGamePlayerLayer->getInviteRecordBtn()->setVisible(false);
    if (eng::Node* bar = m_pUIgameScene->getChildByTag(kTableInviteBar)) bar->setVisible(false);
    m_pUIgameScene->hideInviteRoomName();
    m_pUIgameScene->closeWaitAnimation();
    // The result is not needed, as nothing follows that depends on the seats having accepted the
    // record.
    dealHand(start, true);
}

bool GameLogicManager::dealHand(GameStartData* start, bool match) {
    // The order matters from here on: cards first, then the seats, then the opponents' ids and the
    // step times taken from them. showClockByUserId picks its seat by those ids and its seconds by
    // those times, so no clock may start earlier.
    dealMyPoker(start->getPlayerPoker(), false);
    // Seat 2 is left and seat 1 right. Three hands of 17 make 51 of the 54 cards; the three left
    // over come with the record that ends the grabbing.
    m_pUIGamePlayerLayer->dealNpcPoker(2, 17, false);
    m_pUIGamePlayerLayer->dealNpcPoker(1, 17, false);
    // Set at each start, also to 0 where no wildcard is played, so the rank of an earlier wildcard
    // hand cannot carry over into this one.
    setLaiziNumber(!match && isWildcardRoom() ? start->getLaizi() : 0);
    if (!m_pUIGamePlayerLayer->initPlayerData(start)) {
        eng::log(match ? "GameLogicManager: the seats refused the start of the match hand"
                       : "GameLogicManager: the seats refused the start of the hand");
        return false;
    }
    m_pUIGamePlayerLayer->updateUserInfo(true);
    if (NpcPlayer* right = rightSeat()) m_RightUserId = right->getUserid();
    if (NpcPlayer* left = leftSeat()) m_LeftUserId = left->getUserid();
    m_StepTime = start->getPlayTimeOut();
    m_JiaBeiTime = start->getDoubleTime();
    const int first = start->getFirstPlayer();
    m_CurOutCardUser = getPlaySite(first);
    if (match) {
        // A match hand's first caller acts at once.
        if (first == ownId() && !m_pUIMyCardLayer->getIsAutoPlay()) showMyJDZFrame(m_pNoCallCount);
        // The clock runs for whoever calls first, while the buttons above appear only if that is
        // the own player and auto play is off.
        showClockByUserId(first, false, false);
    } else {
        m_FristUserId = first;
        // The first caller's buttons and clock come after the deal; a redeal replaces the pending
        // call, and the call itself checks that it still belongs to this hand and its calling phase.
        m_pUIMyCardLayer->stopActionByTag(kDealDelayAction);
        // Remembers which hand the delay belongs to. An id of 0 means none is pending, so a record
        // with play id 0 would never bring up the first caller's buttons through this path.
        m_dealDelayPlayId = start->getGamePlayId();
        eng::Action* delay = eng::Sequence::create(
            eng::DelayTime::create(2.0f), eng::CallFunc::create([this]() {
                // Example: a delay armed for play 41 that fires when the current play is 42 does
                // nothing.
                const bool sameHand =
                    m_dealDelayPlayId != 0 && m_dealDelayPlayId == GameGlobalDataManager::getInstance()->getCurPlayId();
                // If the first caller has answered within the two seconds, ProcessCallLoard has
                // already moved things on: a pass raised m_pNoCallCount to 1, a call set
                // m_LandLordId and the grab state. Showing the call buttons now would bring back a
                // finished turn.
                const bool stillFirstCall =
                    m_GameState == kGameStateCallLord && m_pNoCallCount == 0 && m_LandLordId == 0;
                m_dealDelayPlayId = 0;
                if (sameHand && stillFirstCall) showTimeAndBtn(nullptr);
            }));
        // Without the tag, stopActionByTag above could not find this delay at a redeal, and two of
        // them would run side by side.
        delay->setTag(kDealDelayAction);
        m_pUIMyCardLayer->runAction(delay);
    }
    m_CurRoomBase = match ? start->getMatchScoreBase() : start->getFortuneBase();
    showRoomBaseTx();
    // The base multiple is only the starting value; the loop below replaces it when the record has
    // a figure for the own player.
    m_Multiple = m_BaseMultiple;
    const std::vector<int>& ids = start->getPlayerIds();
    // The lists of the record run in parallel, so the index of the own id also selects the
    // multiple and the match score. With ids 7, 12, 9 and own id 12, fan[1] is taken. Each list is
    // checked for its own length, and a missing entry leaves the earlier value in place.
    for (size_t i = 0; i < ids.size() && int(i) < start->getPlayerCount(); ++i) {
        if (ids[i] != ownId()) continue;
        if (i < start->getFan().size()) m_Multiple = start->getFan()[i];
        if (match) {
            if (i < start->getMatchScore().size())
                GameMatchDataManager::getInstance()->setPoint(start->getMatchScore()[i]);
            m_pUIgameScene->updateMatchRanking();
        }
        break;
    }
    if (RoomInfo* bar = m_pUIgameScene->getRoomInfo()) bar->updateMultiple(m_Multiple);
    // Both opponents start from the own multiple. From here the seats carry their own figures,
    // which grabbing and doubling scale separately and which are added up when the own player is
    // landlord.
    if (NpcPlayer* left = leftSeat()) left->setPlayMultile(m_Multiple);
    if (NpcPlayer* right = rightSeat()) right->setPlayMultile(m_Multiple);
    // In the first-game guide the trustee entry stays off, except in a match.
    if (match || !UserData::getInstance()->getIsInGuide()) m_pUIgameScene->setSubstituteEnable(true);
    autoTestStartGame(0);
    return true;
}

// ---------------------------------------------------------------- bidding

void GameLogicManager::ProcessCallLoard(CallLordData* data) {
    if (!data || !m_pUIGamePlayerLayer || !m_pUIMyCardLayer) return;
    m_pUIGamePlayerLayer->hideAllBtnFrame();
    const int caller = data->getUserIdJiaoFen();
    const int callerSite = getPlaySite(caller);
    const bool called = data->getJiaoFlag() == 1;
    if (called) {
        // The caller is landlord only for the moment: each successful grab in ProcessGrabLoard
        // overwrites this id.
        m_LandLordId = caller;
        if (callerSite == 0) m_pUIGamePlayerLayer->setpIsCallLord(true);
        if (callerSite == 1 && rightSeat()) rightSeat()->setpIsCallLord(true);
        if (callerSite == 2 && leftSeat()) leftSeat()->setpIsCallLord(true);
        playKey("jiaodizhu");
    } else {
        playKey("bujiao");
        // Raised before the call buttons are shown, because showMyJDZFrame receives the count. If
        // both opponents have passed, the own player's frame gets 2, and the beginner's guide,
        // tied to a count of 0, stays away.
        ++m_pNoCallCount;
    }
    m_CurOutCardUser = getPlaySite(data->getNextPlayer());
    m_pUIGamePlayerLayer->hidePlayerStatus(m_CurOutCardUser);
    // One call ends the calling for everybody, so the state changes even when an opponent moves
    // next.
    if (called) m_GameState = kGameStateGrabLord;
    const int next = data->getNextAction();
    if (m_CurOutCardUser == 0 && !m_pUIMyCardLayer->getIsAutoPlay()) {
        if (next == HandPhase::Call && !called) {
            // Nobody has called yet, so the own player is asked to call. The same phase code after
            // a call leads to the grab buttons in the next branch.
            showMyJDZFrame(m_pNoCallCount);
        } else if ((next == HandPhase::Call && called) || next == HandPhase::Grab) {
            m_GameState = kGameStateGrabLord;
            showMyQDZFrame();
        } else if (next == HandPhase::OpenHand) {
            m_GameState = kGameStateMingPai;
            showMyMinPaiFrame();
        } else if (next == HandPhase::Play) {
            m_GameState = kGameStatePlaying;
            showMyPlayBtnFrame();
        }
    }
    // Decided by the next phase alone, whoever's turn it is: the cards react to clicks only once
    // play begins.
    m_pUIMyCardLayer->setIsCardClickEnable(next == HandPhase::Play);
    m_pUIGamePlayerLayer->setPlayerStatus(called ? kStatusCalled : kStatusNotCalled, callerSite);
    if (next == HandPhase::Double) {
        // All players choose at the same time in the doubling phase, so the clock goes to the
        // centre (user id -1) and the turn is set to the own seat. The state must change before
        // the clock call, which uses it to pick m_JiaBeiTime over m_StepTime.
        m_GameState = kGameStateJiaBei;
        if (!m_pUIMyCardLayer->getIsAutoPlay()) showMyJiaBeiFrame();
        showClockByUserId(-1, false, false);
        m_CurOutCardUser = 0;
    } else {
        showClockByUserId(data->getNextPlayer(), false, false);
    }
}

void GameLogicManager::ProcessGrabLoard(GrabLordData* data) {
    if (!data || !m_pUIGamePlayerLayer || !m_pUIMyCardLayer) return;
    m_pUIGamePlayerLayer->hideAllBtnFrame();
    // Read as a HandPhase code, not as a yes or no: it names the phase that follows. Values up to
    // Grab mean the grabbing goes on, higher ones that the landlord is settled.
    const int over = data->getIsQiangDiZhuOver();
    const int grabber = data->getUserIdQiangDiZhu();
    NpcPlayer* left = leftSeat();
    NpcPlayer* right = rightSeat();
    if (data->getIsGrab() == 1) {
        m_LandLordId = grabber;
        // A grab raises the stake for the whole table. While grabbing continues, 3, 3 and 3 become
        // 6, 6 and 6. If it ends with the own player as landlord, the own figure becomes the sum
        // of the two opponents, here 6 + 6 = 12, since a landlord plays against both.
        if (left) left->setPlayMultile(left->getPlayMultile() * 2);
        if (right) right->setPlayMultile(right->getPlayMultile() * 2);
        if (over <= HandPhase::Grab)
            m_Multiple *= 2;
        else if (ownIsLandlord())
            m_Multiple = (left ? left->getPlayMultile() : 0) + (right ? right->getPlayMultile() : 0);
        else
            m_Multiple *= 2;
        showX2Animation();
        playKey("qiangdizhu");
    } else {
        // Declining doubles nothing, but if it ends the grabbing in the own player's favour the
        // own multiple still has to become the sum: opponents at 3 and 3 give 6. The room bar is
        // refreshed here because this branch starts no doubling animation.
        if (over > HandPhase::Grab && ownIsLandlord()) {
            m_Multiple = (left ? left->getPlayMultile() : 0) + (right ? right->getPlayMultile() : 0);
            if (m_pUIgameScene && m_pUIgameScene->getRoomInfo())
                m_pUIgameScene->getRoomInfo()->updateMultiple(m_Multiple);
        }
        playKey("buqiang");
    }
    m_CurOutCardUser = getPlaySite(data->getNextPlayer());
    m_pUIGamePlayerLayer->hidePlayerStatus(m_CurOutCardUser);
    // The phases a grab leads to; any other code leaves the flow state.
    static const std::pair<int, kGameState> kAfterGrab[] = {{HandPhase::Grab, kGameStateGrabLord},
                                                            {HandPhase::Double, kGameStateJiaBei},
                                                            {HandPhase::OpenHand, kGameStateMingPai},
                                                            {HandPhase::Play, kGameStatePlaying}};
    for (const auto& phase : kAfterGrab)
        if (phase.first == over) m_GameState = phase.second;
    // While grabbing goes on, only the word of the last player is shown and the next player is
    // asked. Otherwise the bottom cards go to the landlord, the roles are set and the bidding
    // words disappear.
    if (over <= HandPhase::Grab) {
        m_pUIGamePlayerLayer->setPlayerStatus(data->getIsGrab() == 1 ? kStatusGrabbed : kStatusNotGrabbed,
                                              getPlaySite(grabber));
        onLaiZiAnimEnd();
    } else {
        // The size is read before the list is handed on, and a record without bottom cards counts
        // as 0.
        const int bottom = data->basePokers ? int(data->basePokers->size()) : 0;
        m_pUIMyCardLayer->handleLastThreeCards(data->basePokers, ownIsLandlord());
        m_pUIGamePlayerLayer->updateLeftCardCountById(m_LandLordId, bottom);
        m_pUIGamePlayerLayer->setPlayerRole(getPlaySite(m_LandLordId));
        m_pUIGamePlayerLayer->hideAllPlayerStatus();
        if (GameSoundManager* sound = GameSoundManager::getInstance()) sound->playEffectWithName("call_zaiqiang_2.mp3");
        // In a wildcard room the running clock is stopped and the wildcard is chosen first.
        // onLaiZiAnimEnd is not called in this branch, so the next buttons and clock do not start
        // here; at other tables they follow at once.
        if (isWildcardRoom()) {
            m_pUIGamePlayerLayer->endCountdown();
            m_pUIMyCardLayer->startChooseLaiZi();
        } else {
            onLaiZiAnimEnd();
        }
    }
    if (m_pUIMyCardLayer) m_pUIMyCardLayer->setIsCardClickEnable(over == HandPhase::Play);
}

void GameLogicManager::onLaiZiAnimEnd() {
    // Also the common step after a grab record without a wildcard choice: it shows the buttons for
    // m_GameState and starts the clock. The hand, match or private series may have ended
    // meanwhile, so each room type asks its own end flag before anything appears on the table.
    if (m_CurRoomType == RoomPlay::Private && m_IsInviteFightOver) return;
    if (m_CurRoomType == RoomPlay::Match && m_IsMatchOver) return;
    if ((m_CurRoomType == RoomPlay::Classic || m_CurRoomType == RoomPlay::Wildcard) && m_IsGameOver) return;
    const bool autoPlay = m_pUIMyCardLayer && m_pUIMyCardLayer->getIsAutoPlay();
    if (m_CurOutCardUser == 0 && !autoPlay) {
        if (m_GameState == kGameStateMingPai) {
            showMyMinPaiFrame();
            if (m_pUIMyCardLayer) m_pUIMyCardLayer->removeMyOutCards();
        } else if (m_GameState == kGameStatePlaying) {
            showMyPlayBtnFrame();
        } else if (m_GameState == kGameStateGrabLord) {
            showMyQDZFrame();
        }
    }
    // Doubling asks everybody, so this runs whether or not it is the own turn, with the centre
    // clock. In the other states just the seat to move gets a clock, with m_JiaBeiTime for the
    // open-hand decision and m_StepTime otherwise.
    if (m_GameState == kGameStateJiaBei) {
        if (!autoPlay) showMyJiaBeiFrame();
        showClockByUserId(-1, false, false);
        m_CurOutCardUser = 0;
    } else if (m_pUIGamePlayerLayer) {
        m_pUIGamePlayerLayer->startToCountdown(m_GameState == kGameStateMingPai ? m_JiaBeiTime : m_StepTime,
                                               m_CurOutCardUser);
    }
}

void GameLogicManager::ProcessMinPai(MingPaiData* data) {
    if (!data || !m_pUIGamePlayerLayer) return;
    playKey("mingpai");
    m_Multiple *= 2;
    showX2Animation();
    m_pUIGamePlayerLayer->showMinPaiResult(data->mingPokers, getPlaySite(data->getUserID()));
    // Opening the hand does not pass the turn on: m_CurOutCardUser stays as it was, and the same
    // seat gets a fresh step clock for its lead.
    m_pUIGamePlayerLayer->startToCountdown(m_StepTime, m_CurOutCardUser);
    if (m_CurOutCardUser == 0 && m_pUIMyCardLayer && !m_pUIMyCardLayer->getIsAutoPlay()) {
        showMyPlayBtnFrame();
        m_pUIMyCardLayer->setIsCardClickEnable(true);
    }
}

void GameLogicManager::applyPlayerMultiple(int factor, int doublerSite) {
    NpcPlayer* left = leftSeat();
    NpcPlayer* right = rightSeat();
    const int landlordSite = getPlaySite(m_LandLordId);
    // The landlord's doubling counts against both others, a farmer's only on that farmer's seat.
    // With the own player as landlord and seats at 3 and 3, the right one doubling gives 6 and 3.
    if (doublerSite == landlordSite) {
        if (left) left->setPlayMultile(left->getPlayMultile() * factor);
        if (right) right->setPlayMultile(right->getPlayMultile() * factor);
    } else if (doublerSite == 1 && right) {
        right->setPlayMultile(right->getPlayMultile() * factor);
    } else if (doublerSite == 2 && left) {
        left->setPlayMultile(left->getPlayMultile() * factor);
    }
    // Runs after the seats are updated, since a landlord's figure is their sum: 6 + 3 = 9 in that
    // case. A farmer's own figure changes when the own player or the landlord doubles, for
    // instance 3 to 12 at factor 4, but not when the other farmer does.
    if (ownIsLandlord())
        m_Multiple = (left ? left->getPlayMultile() : 0) + (right ? right->getPlayMultile() : 0);
    else if (doublerSite == 0 || doublerSite == landlordSite)
        m_Multiple *= factor;
}

void GameLogicManager::ProcessJiaBei(JiaBeiData* data) {
    if (!data || !m_pUIGamePlayerLayer) return;
    const int flag = data->getFlag();
    const int site = getPlaySite(data->getUserID());
    NpcPlayer* seatNpc = site == 1 ? rightSeat() : site == 2 ? leftSeat() : nullptr;
    // Stays in force for any flag other than the two doublings, so a declined doubling shows this
    // word.
    int word = kStatusNotDoubled;
    if (flag == DoubleFlag::Double) {
        applyPlayerMultiple(2, site);
        if (site == 0)
            m_pUIGamePlayerLayer->jiaBeiX2Show();
        else if (seatNpc)
            seatNpc->jiaBeiX2Show();
        showX2Animation();
        playGameKey("call_double");
        word = kStatusDoubled;
    } else if (flag == DoubleFlag::Super) {
        applyPlayerMultiple(4, site);
        if (site == 0)
            m_pUIGamePlayerLayer->jiaBeiX4Show();
        else if (seatNpc)
            seatNpc->jiaBeiX4Show();
        showX4Animation();
        playGameKey("call_superdouble");
        word = kStatusSuperDoubled;
    } else if (flag == DoubleFlag::None) {
        playGameKey("call_nodouble");
    }
    // Any flag but PhaseOver reports the choice of a single player. Its word is shown, the seat is
    // marked as having answered, and the method ends; the code below runs once the phase closes.
    if (flag != DoubleFlag::PhaseOver) {
        m_pUIGamePlayerLayer->setPlayerStatus(word, site);
        Player* seat = site == 0 ? static_cast<Player*>(m_pUIGamePlayerLayer) : static_cast<Player*>(seatNpc);
        if (seat) seat->setIsRecvJiaBei(true);
        return;
    }
    // The landlord moves next, whether to open the hand or to lead the first cards.
    m_CurOutCardUser = getPlaySite(m_LandLordId);
    m_pUIGamePlayerLayer->hidePlayerStatus(m_CurOutCardUser);
    m_pUIGamePlayerLayer->setShowJiaBeiFrame(false);
    const int order[] = {1, 2, 0};
    // Players who sent no choice are given the "not doubled" word now. If only the right player
    // answered, the left and own seats get it. The marks of those who did answer are cleared,
    // ready for the next hand.
    for (int s : order) {
        Player* seat = s == 0 ? static_cast<Player*>(m_pUIGamePlayerLayer)
                              : static_cast<Player*>(s == 1 ? rightSeat() : leftSeat());
        if (!seat) continue;
        if (seat->getIsRecvJiaBei())
            seat->setIsRecvJiaBei(false);
        else
            m_pUIGamePlayerLayer->setPlayerStatus(kStatusNotDoubled, s);
    }
    const bool autoPlay = m_pUIMyCardLayer && m_pUIMyCardLayer->getIsAutoPlay();
    if (data->getNextAction() == HandPhase::OpenHand) {
        m_GameState = kGameStateMingPai;
        if (ownIsLandlord() && !autoPlay) showMyMinPaiFrame();
        // The state is already the open-hand one, which decides the seconds. With a step time of
        // 20 and a doubling time of 10, the own player as landlord gets 10, while an opposing
        // landlord is shown 20 + 10 = 30.
        showClockByUserId(m_LandLordId, false, !ownIsLandlord());
    } else if (data->getNextAction() == HandPhase::Play) {
        m_GameState = kGameStatePlaying;
        if (ownIsLandlord()) {
            if (m_pUIMyCardLayer) m_pUIMyCardLayer->removeMyOutCards();
            if (!autoPlay) {
                showMyPlayBtnFrame();
                // The grabbing left the hand closed to clicks; the landlord leads from it now.
                if (m_pUIMyCardLayer) m_pUIMyCardLayer->setIsCardClickEnable(true);
            }
        }
        m_pUIGamePlayerLayer->startToCountdown(m_StepTime, m_CurOutCardUser);
    }
}

// ---------------------------------------------------------------- requests

void GameLogicManager::requestEnterGame(bool withGuide) {
    MsgGameCommonRequest::enterGame(&ZQDataManager::getInstance()->m_curGameRoom, "no", withGuide);
    // The settings entry is locked while the player is in the beginner's guide and open otherwise.
    setSetingEnble(!UserData::getInstance()->getIsInGuide());
}

void GameLogicManager::requestBackGame() {
    // Uses the same request as requestEnterGame, told apart by the word "back" and sent without
    // the guide.
    MsgGameCommonRequest::enterGame(&ZQDataManager::getInstance()->m_curGameRoom, "back", false);
}

void GameLogicManager::sendQuickStartGame() {
    // Sent from the idle state only; a call during a hand or while bidding has no effect.
    if (m_GameState == kGameStateIdle) MsgGameCommonRequest::sendQuickStartGame();
}

void GameLogicManager::requestContinueGame() {
    // A private room continues through a room action that names zone, room and user, while the
    // other room types use the general continue request.
    if (m_CurRoomType == RoomPlay::Private) {
        GameInviteDataManager* invite = GameInviteDataManager::getInstance();
        MsgInviteGameRequest::sendRoomUserAction(invite->getGameZoneId(), invite->getRoomId(), ownId(),
                                                 RoomAct::Continue, 0);
    } else {
        MsgGameCommonRequest::sendContinueGame();
    }
}

void GameLogicManager::requestPass() {
    if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->setShowPlayCardFrame(false);
    MsgLordGameRequest::sendTurnOutPoker("0");
}

void GameLogicManager::requestMinPai(std::vector<PokerObject*>* cards) {
    // The buffer belongs to this method. It is converted to the server's form in place, so that
    // step must come before sending, and it is deleted afterwards.
    kPokerUint_8* bytes = PokerUtil::getPokersFromArr(cards);
    if (bytes) {
        PokerUtil::changeDataToSever(*bytes);
        MsgLordGameRequest::sendSelfMingPai(true, reinterpret_cast<const char*>(bytes->pData));
        delete bytes;
    }
    m_GameState = kGameStatePlaying;
}

void GameLogicManager::requestNoMinPai() {
    MsgLordGameRequest::sendSelfNoMingPai();
    // Comes before the clock call below because it also sets the playing state. In the open-hand
    // state showClockByUserId would take m_JiaBeiTime instead of the step time the first lead
    // needs.
    showMyPlayBtnFrame();
    removeToast();
    if (m_pUIGamePlayerLayer) {
        if (UserData::getInstance()->getIsInGuide()) m_pUIGamePlayerLayer->showRuleGuide();
        m_pUIGamePlayerLayer->setPlayerStatus(kStatusNotOpened, 0);
    }
    showClockByUserId(ownId(), false, false);
    m_GameState = kGameStatePlaying;
    if (m_pUIMyCardLayer) m_pUIMyCardLayer->setIsCardClickEnable(true);
}

// ---------------------------------------------------------------- own action frames

void GameLogicManager::showMyJDZFrame(int noCallCount) {
    if (!m_pUIGamePlayerLayer) return;
    m_pUIGamePlayerLayer->setShowLandlordFrame(true, noCallCount);
    // The first guide belongs to the opening call of a hand, so it is left out once somebody has
    // passed.
    if (noCallCount == 0 && UserData::getInstance()->getIsInGuide()) m_pUIGamePlayerLayer->showFirstGuide();
}

void GameLogicManager::showMyQDZFrame() {
    if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->setShowGraplordFrame(true);
}

void GameLogicManager::showMyMinPaiFrame() {
    if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->setShowMingPaiFrame(true);
}

void GameLogicManager::showMyJiaBeiFrame() {
    if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->setShowJiaBeiFrame(true);
}

void GameLogicManager::showMyPlayBtnFrame() {
    // Showing the play buttons also moves the flow to the playing state, so callers that need the
    // earlier state must read it first.
    m_GameState = kGameStatePlaying;
    if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->setShowPlayCardFrame(true);
    if (m_pUIMyCardLayer) m_pUIMyCardLayer->checkPlayCardBtnState();
}

void GameLogicManager::showClockByUserId(int userId, bool shortClock, bool addDoubleTime) {
    // Later rules override earlier ones: the step time, then the doubling time in the open-hand
    // and doubling states, then the sum of both when asked for, and finally 5 seconds for a short
    // clock on the own seat.
    int seconds = m_StepTime;
    if (m_GameState == kGameStateMingPai || m_GameState == kGameStateJiaBei) seconds = m_JiaBeiTime;
    if (addDoubleTime) seconds = m_StepTime + m_JiaBeiTime;
    // An id that is neither an opponent's nor -1 ends up on the own seat, so the opponents' ids
    // must be current before a clock is started.
    PlayerSite site = kSiteSelf;
    if (userId == m_LeftUserId)
        site = kSiteLeft;
    else if (userId == m_RightUserId)
        site = kSiteRight;
    else if (userId == -1)
        site = kClockCentre;
    if (site == kSiteSelf && shortClock) seconds = 5;
    if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->startToCountdown(seconds, site);
}

void GameLogicManager::showTimeAndBtn(eng::Node*) {
    // Only the own player's buttons depend on auto play; the clock below starts for the first
    // caller in either case.
    if (m_FristUserId == ownId() && m_pUIMyCardLayer && !m_pUIMyCardLayer->getIsAutoPlay())
        showMyJDZFrame(m_pNoCallCount);
    showClockByUserId(m_FristUserId, false, false);
}

void GameLogicManager::dealMyPoker(std::string cards, bool laidOut) {
    // An empty string must not reach the conversion below, which takes the address of the first
    // character.
    if (cards.empty() || !m_pUIMyCardLayer) return;
    TableViews::unShowKeyWin(m_pUIGameTopMenuLayer);
    std::vector<PokerObject*>* list = PokerUtil::getSeverData(&cards[0], int(cards.size()));
    TableViews::createPerspective(m_pUIGameTopMenuLayer);
    // A hand laid out at once skips the dealing animation; the start of a hand passes false and
    // gets the animated way for both the cards and the landlord cards.
    if (laidOut) {
        m_pUIMyCardLayer->addCard(list, false);
        m_pUIMyCardLayer->showLandLordCard();
    } else {
        m_pUIMyCardLayer->addCard(list, true);
        m_pUIMyCardLayer->showLandLordCardAnim();
    }
    m_pUIMyCardLayer->setTouchEnabled(true);
    // Releases the list made by getSeverData, so nothing may use it after this point.
    PokerUtil::DeletePokerVectory(&list);
}

void GameLogicManager::setSetingEnble(bool enabled) {
    if (m_pUIgameScene) TableViews::setSetingEnble(m_pUIgameScene->getpSetMenu(), enabled);
}

void GameLogicManager::showRoomBaseTx() {
    if (!m_pUIgameScene) return;
    RoomInfo* bar = m_pUIgameScene->getRoomInfo();
    if (!bar) return;
    // A private room shows the base kept by the invite manager, so the m_CurRoomBase that dealHand
    // stores is not what its bar displays. Other rooms need m_CurRoomBase set before this call.
    if (m_CurRoomType == RoomPlay::Private)
        bar->updateBase(GameInviteDataManager::getInstance()->getBaseFortone());
    else
        bar->updateBase(m_CurRoomBase);
}
