// The controller: plays and passes, multiples and special-hand effects, the end of a hand.
#include "Control/Data/ProfileRules.h"
#include <string>
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/VisibleRect.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/LordGameOverData.h"
#include "Control/Data/MagicUseInfo.h"
#include "Control/Data/PlayCardData.h"
#include "Control/Data/UserData.h"
#include "Control/GameInviteDataManager.h"
#include "Control/ZQCSound/GameSoundManager.h"
#include "View/GameScene/Cards/MyCardsLayer.h"
#include "View/GameScene/Cards/PokerUtil.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/Flow/TableViews.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/GameTopMenuLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "View/GameScene/Seats/OutCardLayer.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "View/GameScene/Seats/RoomInfo.h"
#include "base/Configuration.h"
#include "base/Console.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "ui/ImageView.h"
#include "Control/Data/GameRoom.h"

namespace {


int ownId() { return UserData::getInstance()->getUserID(); }
// A key that was never stored reads as true, so sounds are on until the player turns them off.
bool switchOn(const char* key) { return eng::UserDefault::getInstance()->getBoolForKey(key, true); }
GameSoundManager* sound() { return GameSoundManager::getInstance(); }

// The general sort runs first and the group sorts rearrange its result. Size order alone would put
// the king of K-3-3-3 before the three 3s that make the hand. Only the types with attached cards
// need the second pass, and the weight must already be known to pick it.
void sortForDisplay(std::vector<PokerObject*>* cards, const kWeightValue& weight) {
    PokerUtil::sortArrayBtoS(cards);
    if (weight.type == HandType::ThreeWithOne || weight.type == HandType::ThreeWithPair)
        PokerUtil::sortThreeTake(cards, weight);
    if (weight.type == HandType::FourWithTwo || weight.type == HandType::FourWithTwoPairs)
        PokerUtil::sortFourTake(cards);
}

}  // namespace

// ---------------------------------------------------------------- playing

void GameLogicManager::ProcessOutCard(PlayCardData* data) {
    // Handles one play or pass in a fixed order: read the message, update the seat that acted,
    // sound the play, then hand the turn to the next seat and start its clock. Without the player
    // layer or the own card layer nothing is changed.
    if (!data || !m_pUIGamePlayerLayer || !m_pUIMyCardLayer) return;
    removeToast();
    m_GameState = kGameStatePlaying;
    m_pUIMyCardLayer->setIsCardClickEnable(true);
    m_pUIGamePlayerLayer->hideAllBtnFrame();
    if (m_pUIgameScene) m_pUIgameScene->removeChooseLaiziTable();

    // In a wildcard room the two lists can differ: played holds the cards as laid down, counted
    // the cards they stand for. The record and the open hand take played, while the hand type, the
    // number of cards and the display on the other seats take counted.
    std::vector<PokerObject*>* played = data->outPokers;
    std::vector<PokerObject*>* counted = data->realPokers;
    // A missing list and an empty one both mean a pass.
    const bool pass = !counted || counted->empty();
    if (isWildcardRoom() && played) {
        // A rank of 0 or less means no wildcard is set, and then no card is recoloured by rank.
        // updateLaiziCards still compares the two lists.
        const int laizi = getLaiziNumber();
        for (PokerObject* card : *played)
            if (card && laizi > 0 && card->getPokerNum() == laizi) card->changColorToLaizi();
        updateLaiziCards(played, counted);
    }
    // A pass touches neither the counter nor an open hand (its played string may still be "0").
    if (!pass && m_pUIgameScene && m_pUIgameScene->getpPockerRecordLayer())
        m_pUIgameScene->getpPockerRecordLayer()->updataRecord(played);

    const int site = getPlaySite(data->getUserID());
    // Seats are numbered from the own player's view: 0 is the own seat, 1 the right one, 2 the
    // left one. From here on this field names who moves next, while site names who has just moved.
    m_CurOutCardUser = getPlaySite(data->getNextPlayer());
    // The hand type is read before sortForDisplay, which needs it. A pass gets an all-zero weight,
    // which is later handed to playPokerAudio.
    kWeightValue weight = pass ? kWeightValue{0, 0, 0} : PokerUtil::getPokerType(counted, false);
    // Null selects the own-seat branches below, where the own card layer is updated instead of a
    // neighbour's seat.
    NpcPlayer* seatNpc = site == 1 ? rightSeat() : site == 2 ? leftSeat() : nullptr;
    if (pass) {
        m_pUIGamePlayerLayer->setPlayerStatus(kStatusPassed, site);
        if (seatNpc) {
            seatNpc->setpIsOutCard(false);
        } else {
            m_pUIMyCardLayer->setIsOutCards(false);
            m_pUIMyCardLayer->setNoBiggerTipsShow(false);
        }
    } else {
        const int n = int(counted->size());
        // The change is passed as a negative number and comes before the warnings, which are to
        // look at the cards left after this play. Laying 3 of 5 cards leaves 2 and sets off the
        // alarm.
        m_pUIGamePlayerLayer->updateLeftCardCountById(data->getUserID(), -n);
        if (seatNpc) {
            const int left = seatNpc->getLeftPokersCount();
            // The sound needs exactly 1 or 2 cards left, so a neighbour who has just gone out
            // raises none. It is repeated once after 1.3 seconds.
            if (left == 1 || left == 2) {
                if (sound()) sound()->playEffectWithKey("baojin");
                if (m_pUIgameScene)
                    m_pUIGamePlayerLayer->scheduleOnce([this](float dt) { playBaoJinAgain(dt); }, 1.3f, "baojin");
            }
        }
        // The warning pictures are checked for both neighbours on each play, whoever made it, and
        // this code only ever switches them on.
        NpcPlayer* l = leftSeat();
        NpcPlayer* r = rightSeat();
        if (l && l->getLeftPokersCount() <= 2 && m_pUIGamePlayerLayer->getBaojingImg1())
            m_pUIGamePlayerLayer->getBaojingImg1()->setVisible(true);
        if (r && r->getLeftPokersCount() <= 2 && m_pUIGamePlayerLayer->getBaojingImg2())
            m_pUIGamePlayerLayer->getBaojingImg2()->setVisible(true);
        if (eng::Configuration::getInstance()->getBool("isDebug", false))
            eng::log("GameLogicManager: cards left, left %d, right %d", l ? l->getLeftPokersCount() : -1,
                     r ? r->getLeftPokersCount() : -1);
        sortForDisplay(counted, weight);
        // The hit on the seats is only scheduled here. The bomb or rocket itself starts with
        // showSpecialCardAnimation just below.
        if (weight.type == HandType::Bomb || weight.type == HandType::SoftBomb || weight.type == HandType::WildcardBomb ||
            weight.type == HandType::Rocket)
            showBeBombAction(data->getUserID(), weight.type);
        // This must run before m_LastOutCardUser is overwritten further down, as it needs the seat
        // that played before this one. A negative value, meaning nobody has played yet, becomes 3,
        // which lies outside the seats 0 to 2 and fails the tests there.
        showSpecialCardAnimation(site, m_LastOutCardUser < 0 ? 3 : m_LastOutCardUser, weight.type, n);
        if (switchOn("game_music_key") && sound()) sound()->playEffectWithKey("play_chu");
        m_pUIGamePlayerLayer->hidePlayerStatus(site);
        const bool isLandlord = data->getUserID() == m_LandLordId;
        if (seatNpc) {
            OutCardLayer* shown = OutCardLayer::showOutCardOther(site, counted, weight.type, isLandlord,
                                                                 seatNpc->getLeftPokersCount() <= 0, nullptr);
            seatNpc->saveOutCard(shown);
            // A neighbour's play is stored as the one to beat, and an own play clears it. A pass
            // touches neither: after an own play and two passes nothing is stored and the own
            // player may lead freely, while after a play from the right and a pass from the left
            // the right seat's play still stands.
            SetLastPlayPokers(weight);
            seatNpc->setpIsOutCard(true);
        } else {
            m_pUIMyCardLayer->showPlayCardsResult(played, counted, weight.type, false);
            clearLastPlayPokers();
            m_pUIMyCardLayer->setIsOutCards(true);
            m_pUIMyCardLayer->setNoBiggerTipsShow(false);
        }
        // Set only for real plays, so passes in between do not hide who played last.
        m_LastOutCardUser = site;
        m_pUIGamePlayerLayer->updateMingpaiDataById(data->getUserID(), played);
    }
    // A true result means the single-card effect has dealt with this play, so the ordinary voice
    // is left out. On a pass the list is null or empty, the call returns false and the ordinary
    // voice gets the zero weight.
    if (!playSpecialCardEffect(site, counted) && switchOn("sound_key") && sound()) sound()->playPokerAudio(weight);

    const bool autoPlay = m_pUIMyCardLayer->getIsAutoPlay();
    bool shortClock = false;
    // The seat about to move loses its old status and its cards from the previous round, so the
    // table shows only what the other seats did since.
    if (m_CurOutCardUser == 1 || m_CurOutCardUser == 2) {
        m_pUIGamePlayerLayer->hidePlayerStatus(m_CurOutCardUser);
        if (NpcPlayer* next = m_CurOutCardUser == 1 ? rightSeat() : leftSeat()) next->clearOutCard();
    } else {
        m_pUIGamePlayerLayer->hidePlayerStatus(0);
        // With auto play on, the buttons, the hint and the check for a beating hand are skipped,
        // and the clock keeps its full length.
        if (!autoPlay) {
            m_pUIMyCardLayer->setNoBiggerTipsShow(true);
            showMyPlayBtnFrame();
            m_pUIMyCardLayer->AutoPlayCard();
            // The result goes to showClockByUserId as its short-clock flag, so this check has to
            // come before the clock is started.
            shortClock = m_pUIMyCardLayer->checkNoBiggerTips();
        }
        m_pUIMyCardLayer->removeMyOutCards();
    }
    showClockByUserId(data->getNextPlayer(), shortClock, false);
}

// Waits for the flying bomb before the seats react: 1.2 seconds for a rocket, 0.6 for the other
// bombs. The delay runs as an action on the top menu layer, so without that layer there is no
// reaction at all.
void GameLogicManager::showBeBombAction(int bomberUserId, int handType) {
    if (!m_pUIGameTopMenuLayer) return;
    m_pUIGameTopMenuLayer->runAction(eng::Sequence::create(
        eng::DelayTime::create(handType == HandType::Rocket ? 1.2f : 0.6f),
        eng::CallFunc::create([this, bomberUserId]() { showBombAction(nullptr, bomberUserId); })));
}

// Plays the hit on the bomber's opponents. A landlord's bomb hits the two other seats; a bomb from
// anyone else hits the landlord alone and spares the partner. With the landlord on the left, a
// bomb from the right plays only on the left seat.
void GameLogicManager::showBombAction(eng::Node*, int bomberUserId) {
    if (!m_pUIGamePlayerLayer) return;
    auto hit = [](Player* seat) {
        if (seat && seat->getpPlayerObj()) seat->getpPlayerObj()->play("zha", true, -1, -1);
    };
    const int own = ownId();
    if (bomberUserId == m_LandLordId) {
        if (m_LeftUserId != m_LandLordId) hit(leftSeat());
        if (m_RightUserId != m_LandLordId) hit(rightSeat());
        if (own != m_LandLordId) hit(m_pUIGamePlayerLayer);
    } else if (m_LandLordId == m_LeftUserId) {
        hit(leftSeat());
    } else if (m_LandLordId == m_RightUserId) {
        hit(rightSeat());
    } else if (m_LandLordId == own) {
        hit(m_pUIGamePlayerLayer);
    }
}

void GameLogicManager::showSpecialCardAnimation(PlayerSite site, PlayerSite lastSite, int handType, int cardCount) {
    const int L = getPlaySite(m_LandLordId);
    // f1 and f2 are the two seats that are not the landlord's: 2 and 1 for landlord seat 0, 0 and
    // 2 for seat 1, 0 and 1 for seat 2.
    const int f1 = L == 0 ? 2 : 0;
    const int f2 = L == 1 ? 2 : 1;
    if (handType == HandType::Bomb || handType == HandType::SoftBomb || handType == HandType::WildcardBomb) {
        // The multiple is raised locally for each bomb, so 3 becomes 6 and a second bomb makes it
        // 12. At the end of the hand settleSeats replaces it with the value from the result.
        m_Multiple *= 2;
        // A bomb from or after a seat that is none of the three shows only the multiple's badge.
        eng::Node* bomb = nullptr;
        // The landlord's bomb goes to both opponents and needs no earlier play. Another seat's
        // bomb goes to the landlord, with -1 for the absent second target, and only if someone has
        // played before.
        if (site == L && site <= 2)
            bomb = TableViews::createBombs(site, f1, f2);
        else if (site <= 2 && lastSite <= 2)
            bomb = TableViews::createBombs(site, L, -1);
        if (bomb && m_pUIgameScene)
            m_pUIgameScene->openGlobalAnim(bomb, 0);
        else
            showX2Animation();
        if (m_pUIgameScene) m_pUIgameScene->toStopMusic();
    } else if (handType == HandType::Rocket) {
        m_Multiple *= 2;
        eng::Node* rocket = nullptr;
        // The landlord's rocket takes both opponents as targets. Another seat's rocket takes the
        // seat that played last, or the landlord if that was the seat itself: with the landlord on
        // 0, a rocket from 1 after a play by 2 goes to 2, and after its own play to 0.
        if (site == L) {
            rocket = TableViews::createRocket(f1, f2);
        } else if (lastSite <= 2) {
            rocket = TableViews::createRocket(lastSite == site ? L : lastSite, -1);
        }
        if (rocket && m_pUIgameScene)
            m_pUIgameScene->openGlobalAnim(rocket, 0);
        else
            showX2Animation();
    } else if (site >= 0 && site <= 2 &&
               (handType == HandType::TripleRun || (handType == HandType::ThreeWithOne && cardCount >= 5) ||
                (handType == HandType::ThreeWithPair && cardCount >= 6))) {
        if (eng::Node* plane = TableViews::createPlane())
            if (m_pUIgameScene) m_pUIgameScene->openGlobalAnim(plane, 0);
    }
}

// Picks a special sound for a lone card of rank 2 or 13. The return value tells ProcessOutCard
// whether to skip the ordinary voice: true does not promise that a sound was heard, as a seat
// outside 0 to 2 also returns true in silence.
bool GameLogicManager::playSpecialCardEffect(PlayerSite site, std::vector<PokerObject*>* cards) {
    if (!cards || cards->size() != 1 || !(*cards)[0]) return false;
    const int rank = (*cards)[0]->getPokerNum();
    const char* lead = nullptr;
    const char* follow = nullptr;
    if (rank == 2) {
        lead = "one_poker_1.mp3";
        follow = "one_poker_1_t.mp3";
    } else if (rank == 13) {
        lead = "one_poker_12.mp3";
    } else {
        return false;
    }
    if (site < 0 || site > 2) return true;
    NpcPlayer* left = leftSeat();
    // The left seat's played flag, set or cleared by ProcessOutCard, chooses between the lead and
    // the follow sound.
    if (!left || !left->getpIsOutCard()) {
        if (sound()) sound()->playEffectWithName(lead);
        return true;
    }
    // Rank 13 has no follow sound, so false sends the caller back to the ordinary voice.
    if (!follow) return false;
    if (sound()) sound()->playEffectWithName(follow);
    return true;
}

void GameLogicManager::showX2Animation() {
    eng::Node* badge = TableViews::createX2();
    // Without a badge or a scene there is nothing to animate, so the closing step is called
    // directly and the multiple on display still gets updated.
    if (!badge || !m_pUIgameScene) {
        onX2AnimationEnd();
        return;
    }
    badge->setPosition(0, 0);
    m_pUIgameScene->openGlobalAnim(badge, 0);
}

// Works like showX2Animation and shares its closing step. The badge is only a picture: m_Multiple
// must be changed by the caller.
void GameLogicManager::showX4Animation() {
    eng::Node* badge = TableViews::createX4();
    if (!badge || !m_pUIgameScene) {
        onX2AnimationEnd();
        return;
    }
    badge->setPosition(0, 0);
    m_pUIgameScene->openGlobalAnim(badge, 0);
}

// Shows m_Multiple as it stands and does no doubling itself, which is why both badges can share
// it.
void GameLogicManager::onX2AnimationEnd() {
    if (m_pUIgameScene && m_pUIgameScene->getRoomInfo()) m_pUIgameScene->getRoomInfo()->updateMultiple(m_Multiple);
}

// Finds the counted cards that no laid card accounts for and gives them the wildcard colour. With
// values 7, 7, 5 laid and 7, 7, 7 counted, the first two sevens find partners and the third is
// coloured.
void GameLogicManager::updateLaiziCards(std::vector<PokerObject*>* realCards, std::vector<PokerObject*>* countedCards) {
    if (!realCards || !countedCards || realCards->empty() || countedCards->empty()) return;
    // Each laid card may vouch for one counted card only. Without these marks a single 7 would
    // match all three counted sevens and the wildcard would go unmarked.
    std::vector<bool> used(realCards->size(), false);
    for (PokerObject* counted : *countedCards) {
        if (!counted) continue;
        bool matched = false;
        for (size_t i = 0; i < realCards->size(); ++i) {
            PokerObject* real = (*realCards)[i];
            if (used[i] || !real || real->getPokerValue() != counted->getPokerValue()) continue;
            used[i] = true;
            matched = true;
            break;
        }
        if (!matched) counted->changColorToLaizi();
    }
}

void GameLogicManager::updateMyLaiZiCards() {
    if (m_pUIMyCardLayer) m_pUIMyCardLayer->updateMyCardsPos();
}

// ---------------------------------------------------------------- end of a hand

void GameLogicManager::ProcessCommonGameOver(GameOverCommonData*) {}

void GameLogicManager::ProcessGameOver(LordGameOverData* data) {
    // The lists are checked before anything is touched, so a refused result leaves the table and
    // its state as they were.
    if (!data || !handResultFits(*data)) return;
    // The sprite sheet is loaded early because addCouponFrame, reached at the end of this method,
    // creates its frame from a PLIST texture.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/Images/Lobby/backpack.plist");
    const int debug = eng::Configuration::getInstance()->getValue("vexel.tavin.debugmode", eng::Value(0)).asInt();
    // In the two test-play modes the result is followed by autoTestEndGame after 5 seconds.
    if ((debug == TestPlay::PlayAndLeave || debug == TestPlay::PlayAndStay) && m_pUIGamePlayerLayer)
        m_pUIGamePlayerLayer->scheduleOnce([this](float dt) { autoTestEndGame(dt); }, 5.0f, "autoTestEndGame");
    m_IsGameOver = true;
    GameInviteDataManager::getInstance()->setIsResume(false);
    // Clearing comes before settling: settleSeats lays out the remaining cards and showHandResult
    // opens the result, and both belong on a table that has already been stopped.
    stopTableAtHandEnd();
    if (m_pUIgameScene && m_pUIgameScene->getpPockerRecordLayer())
        m_pUIgameScene->getpPockerRecordLayer()->resetRecord();
    const bool host = m_pUIGamePlayerLayer && m_pUIGamePlayerLayer->getIsInviteHost();
    // Only the host of a private room goes to the invite wait; everyone else, guests of that room
    // included, becomes idle.
    m_GameState = (m_CurRoomType == RoomPlay::Private && host) ? kGameStateInviteWait : kGameStateIdle;
    // The seats get their new cash or points here, so updateUserInfo has to follow.
    const HandScores scores = settleSeats(*data);
    if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->updateUserInfo(false);
    showHandResult(*data, scores);
    // Without the own id in the result there is no own entry: taking the first player's in its
    // place would offer to keep, or mourn, another player's streak.
    if (!scores.ownFound || m_CurRoomType == RoomPlay::Match || m_CurRoomType == RoomPlay::Private || !m_pUIgameScene)
        return;
    offerToKeepStreak(*data, scores.ownIndex);
}

bool GameLogicManager::handResultFits(LordGameOverData& data) {
    // The list of user ids sets the length. settleSeats and the streak dialogs index the other
    // lists by position with no range check of their own, so they depend on this test. A result
    // with no players at all passes, and then no own entry is found.
    const size_t count = data.getUserIDs().size();
    // Every per-player list must carry one entry per player, or the message is not used.
    if (data.getCard().size() != count || data.getFans().size() != count || data.getScores().size() != count ||
        data.getZoneScore().size() != count || data.getTScores().size() != count ||
        data.getPlayResults().size() != count || data.getKeepWins().size() != count ||
        data.getKeepWinCount().size() != count) {
        eng::log("GameLogicManager: hand result with lists of different lengths, dropped");
        return false;
    }
    return true;
}

void GameLogicManager::stopTableAtHandEnd() {
    if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->gameOverReset();
    if (m_pUIMyCardLayer) {
        // The own hand's forced move of the last turn is let go too: a rocket that ends the hand
        // leaves a pass pending for 2 s, which would reach the server after the hand's end and
        // come back refused over the result.
        m_pUIMyCardLayer->stopAllActions();
        m_pUIMyCardLayer->removeMyOutCards();
        m_pUIMyCardLayer->setSubtitude(false);
        m_pUIMyCardLayer->setTouchEnabled(false);
        m_pUIMyCardLayer->setNoBiggerTipsShow(false);
    }
    // Otherwise the last play of this hand would still count as the one to beat in the next.
    clearLastPlayPokers();
    if (m_pUIgameScene) {
        m_pUIgameScene->removeChooseLaiziTable();
        m_pUIgameScene->hideChatMenuBtn();
        m_pUIgameScene->setSubstituteEnable(false);
    }
    if (sound()) sound()->stopBackGroundMusic(true);
}

void GameLogicManager::endPreviousHandsWayOn() {
    // Each would clear the hand now on the table: the countdown and a press on the result continue
    // by resetting the table, and the retry of a continue already answered asks for another deal
    // once a hand that ended while the connection was gone leaves the table idle again.
    if (m_pUIgameScene) {
        m_pUIgameScene->endGameOverTime();
        m_pUIgameScene->endContinueTimer();
        if (m_pUIGameOverLayer) m_pUIgameScene->closeGlobalUI(TableViews::asNode(m_pUIGameOverLayer));
    }
    // The pointer is dropped even when there is no scene to close the panel through, so later code
    // does not reach for the old result.
    m_pUIGameOverLayer = nullptr;
}

// Walks the result once per player, matching ids to seats, and returns the scores by seat. An id
// that belongs to none of the three seats changes nothing. ownIndex may be used only when ownFound
// is true.
GameLogicManager::HandScores GameLogicManager::settleSeats(LordGameOverData& data) {
    HandScores scores;
    const int own = ownId();
    const size_t count = data.getUserIDs().size();
    for (size_t i = 0; i < count; ++i) {
        const int uid = data.getUserIDs()[i];
        // A local copy gives getSeverData a writable buffer. An empty string is passed as a null
        // pointer with length 0.
        std::string wire = data.getCard()[i];
        std::vector<PokerObject*>* cards = PokerUtil::getSeverData(wire.empty() ? nullptr : &wire[0], int(wire.size()));
        PokerUtil::sortArrayBtoS(cards);
        Player* seat = nullptr;
        if (uid == own) {
            // The value from the result overrides the multiple that was counted up during play.
            m_Multiple = data.getFans()[i];
            if (m_pUIgameScene && m_pUIgameScene->getRoomInfo())
                m_pUIgameScene->getRoomInfo()->updateMultiple(m_Multiple);
            seat = m_pUIGamePlayerLayer;
            scores.own = data.getScores()[i];
            scores.ownIndex = i;
            scores.ownFound = true;
        } else if (uid == m_LeftUserId || uid == m_RightUserId) {
            const int site = uid == m_LeftUserId ? 2 : 1;
            NpcPlayer* npc = site == 2 ? leftSeat() : rightSeat();
            // A neighbour with cards left has the last play removed and the remaining hand shown
            // in its place. The one who went out has an empty list, so this step leaves that
            // seat's last play alone.
            if (npc && !cards->empty()) {
                npc->clearOutCard();
                if (m_pUIgameScene) m_pUIgameScene->showLeftCard(site, cards, uid == m_LandLordId, nullptr);
            }
            seat = npc;
            (site == 2 ? scores.left : scores.right) = data.getScores()[i];
        }
        if (seat) {
            // Private rooms show points, taken from the total scores; the other rooms show cash,
            // taken from the zone score and passed as text.
            if (m_CurRoomType == RoomPlay::Private)
                seat->setInvitePoints(data.getTScores()[i]);
            else
                seat->setEnterCash(std::to_string(data.getZoneScore()[i]));
        }
        // The card list is built anew for each player and released here, also for an id without a
        // seat. Nothing after this line may use it.
        PokerUtil::DeletePokerVectory(&cards);
    }
    return scores;
}

void GameLogicManager::showHandResult(LordGameOverData& data, const HandScores& scores) {
    if (data.getIsChunTian() != 0 && m_pUIgameScene) m_pUIgameScene->openGlobalAnim(TableViews::createSpring(), 0);
    // The scores go in seat order: own, right, left. createResultLabels below takes the same
    // order, and a swap would credit the wrong neighbour.
    if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->showGameOverAction(scores.own, scores.right, scores.left);
    if (m_CurRoomType == RoomPlay::Classic || m_CurRoomType == RoomPlay::Wildcard) {
        if (m_pUIgameScene)
            m_pUIgameScene->openGlobalAnim(TableViews::createResultLabels(scores.own, scores.right, scores.left), 0);
        // A score of exactly 0 plays the losing sound, as only a positive one counts as a win.
        if (switchOn("game_music_key") && sound()) sound()->playEffectWithKey(scores.own > 0 ? "win" : "fail");
    }
    // The tag shows that a result is already open, so a second one does not stack another panel on
    // it. Whatever is in front, and the menu, are closed first.
    if (m_pGlobelTag != kPopupHandResult && m_pUIgameScene) {
        closeFrontGlobalUI();
        TableViews::closeMenuCall(m_pUIgameScene->getpSetMenu());
        m_IsNewGameOver = true;
        m_pUIGameOverLayer = TableViews::createGameOver(&data);
        if (m_pUIGameOverLayer) {
            m_pUIgameScene->openGlobalUI(TableViews::asNode(m_pUIGameOverLayer), kPopupHandResult);
            // Set only once the panel exists and is open. If creation fails, the tag does not
            // claim a result that is not on screen.
            m_pGlobelTag = kPopupHandResult;
            if (m_CurRoomType == RoomPlay::Private) TableViews::showThis(m_pUIGameOverLayer);
        }
    }
}

void GameLogicManager::offerToKeepStreak(LordGameOverData& data, size_t own) {
    UserData* user = UserData::getInstance();
    BackpackDataStruct* coupon = user->getMagicByFID(TableItem::KeepWin);
    MagicUseInfo* rule = user->getMagicUseInfoByFID(TableItem::KeepWin);
    const int keepWinCount = data.getKeepWinCount()[own];
    // The offer needs the backpack entry, its rule and at least one allowed use. The entry may
    // hold fewer coupons than needed, since askToKeepStreak then names another price. If uses
    // remain but the entry or the rule is missing, neither dialog appears, because the notice
    // below requires a count of 0.
    if (coupon && rule && keepWinCount >= 1 && rule->useCount >= 1) {
        askToKeepStreak(data, own, *coupon, *rule);
        return;
    }
    // A player who had no streak has none to lose: no notice then.
    if (data.getPlayResults()[own] == 2 && keepWinCount == 0 && data.getKeepWins()[own] > 0) noticeStreakLost(data, own);
}

void GameLogicManager::askToKeepStreak(LordGameOverData& data, size_t own, const BackpackDataStruct& coupon,
                                       const MagicUseInfo& rule) {
    ZQXMLManager* texts = ZQXMLManager::getInstance();
    // The button texts and the handlers are given in the same order: cancel goes with
    // canceluseKeepWin, sure with useKeepWin.
    CommDialog* dialog = CommDialog::createTwoBtn(
        texts->getZQStringFromXML("cancel", "ButtonTxt"), texts->getZQStringFromXML("sure", "ButtonTxt"), this,
        zq_press_selector(GameLogicManager::canceluseKeepWin), zq_press_selector(GameLogicManager::useKeepWin));
    if (!dialog) return;
    m_pDialog = dialog;
    if (dialog->getmClose()) dialog->getmClose()->setVisible(false);
    if (eng::Node* bg = dialog->getpBg()) {
        const eng::Size& b = bg->getContentSize();
        addCouponFrame(*bg, coupon);
        std::string price;
        // Coupons are the price when enough are owned, otherwise value1 in gold, or in diamonds
        // when value2 is 0. With useCount 2, three owned coupons give "2张连胜券"; with one owned,
        // value1 50 and value2 0 it is "50钻石".
        if (coupon.MagicCount >= rule.useCount)
            price = std::to_string(rule.useCount) + "张连胜券";
        else
            price = std::to_string(rule.value1) + (rule.value2 != 0 ? "金币" : "钻石");
        if (SuperRichText2* box = SuperRichText2::create(VisibleRect::getSizeByDesign(1150, 120))) {
            box->setPosition(VisibleRect::getSinglePointByDesign(88), b.height * 0.3f);
            bg->addChild(box, 100);
            // The values fill the text's placeholders by position: streak, price, uses left. A
            // reworded text has to keep that order.
            box->renderHtml(texts
                                ->formatZQString("m_over_keepwin_tips", "GameOverLayer", data.getKeepWins()[own],
                                                 price, data.getKeepWinCount()[own])
                                .c_str());
        }
    }
    dialog->ShowFrame();
}

void GameLogicManager::addCouponFrame(eng::Node& bg, const BackpackDataStruct& coupon) {
    const eng::Size& b = bg.getContentSize();
    eng::ui::ImageView* frame = eng::ui::ImageView::create("backpack_itembg1.png", eng::ui::Widget::TextureResType::PLIST);
    if (!frame) return;
    frame->setTouchEnabled(true);
    frame->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The frame is centred at 65% of the dialog's height, which leaves room for the question at
    // 30%.
    frame->setPosition(eng::Vec2(b.width * 0.5f, b.height * 0.65f));
    bg.addChild(frame, 100);
    const eng::Size& f = frame->getContentSize();
    // If the picture cannot be loaded, the frame still appears with the number owned.
    if (eng::Sprite* picture = eng::Sprite::create(ProfileRules::itemPicture(coupon.MagicPic))) {
        picture->setPosition(f.width / 2, f.height / 2);
        picture->setScale(0.7f);
        frame->addChild(picture);
    }
    const bool retina = UserData::getInstance()->getpIsMyGameRetina();
    if (eng::Label* owned = eng::Label::createWithTTF(std::to_string(coupon.MagicCount), kFont,
                                                      VisibleRect::getSinglePointByDesign(36))) {
        owned->setColor(eng::Color3B(255, 255, 225));
        // Anchoring at the right edge makes longer numbers grow to the left, so their last digit
        // stays in the same corner of the frame.
        owned->setAnchorPoint(eng::Vec2(1, 0.5f));
        owned->setPosition(retina ? eng::Vec2(0.8f * f.width, 0.23f * f.height)
                                  : eng::Vec2(0.75f * f.width, 0.27f * f.height));
        frame->addChild(owned);
    }
}

void GameLogicManager::noticeStreakLost(LordGameOverData& data, size_t own) {
    ZQXMLManager* texts = ZQXMLManager::getInstance();
    // The single button reuses the cancel handler of the two-button dialog, as there is nothing to
    // buy here.
    CommDialog* dialog = CommDialog::createOneBtn(texts->getZQStringFromXML("sure", "ButtonTxt"), this,
                                                  zq_press_selector(GameLogicManager::canceluseKeepWin), false);
    if (!dialog) return;
    m_pDialog = dialog;
    if (dialog->getmClose()) dialog->getmClose()->setVisible(false);
    if (eng::Node* bg = dialog->getpBg()) {
        if (SuperRichText2* box = SuperRichText2::create(VisibleRect::getSizeByDesign(1150, 120))) {
            // With no coupon frame above it, the text sits at half height instead of 30%.
            box->setPosition(VisibleRect::getSinglePointByDesign(88), bg->getContentSize().height * 0.5f);
            bg->addChild(box, 100);
            box->renderHtml(
                texts->formatZQString("m_over_nokeepwin_tips", "GameOverLayer", data.getKeepWins()[own])
                    .c_str());
        }
    }
    dialog->ShowFrame();
}
