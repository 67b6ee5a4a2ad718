// The controller: popups and toasts, resume, leaving, matches, private rooms and after the hand.
#include <string>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/ToastLoading.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/GameStartData.h"
#include "Control/Data/MatchGameOver.h"
#include "Control/Data/MatchPerformance.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/GameMatchDataManager.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgGameCommonRequest.h"
#include "Control/Net/MsgInviteGameRequest.h"
#include "Control/Net/MsgMatchRequest.h"
#include "Control/Platform/YunvaUtils.h"
#include "Control/ZQCSound/GameSoundManager.h"
#include "View/BaiRen/DNGameRuleDialog.h"
#include "View/GameScene/Cards/MyCardsLayer.h"
#include "View/GameScene/Cards/PokerUtil.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/Flow/TableViews.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GameBgLayer.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/GameTopMenuLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "View/GameScene/Seats/OutCardLayer.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "View/GameScene/Seats/RoomInfo.h"
#include "View/Login/LoadingScene.h"
#include "View/Room/InviteFriendLayer.h"
#include "base/Configuration.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "Control/Data/GameRoom.h"

namespace {

int ownId() { return UserData::getInstance()->getUserID(); }
eng::Size visible() { return eng::Director::getInstance()->getVisibleSize(); }
// Works out the lower-left corner that puts the node in the middle of the visible area, so a 400
// wide node on a 1280 wide view gets x = 640 - 200 = 440. The content size must be final by then,
// as a later change of size does not move the node.
void centre(eng::Node* node) {
    const eng::Size& s = node->getContentSize();
    node->setPosition(visible().width / 2 - s.width / 2, visible().height / 2 - s.height / 2);
}
GameSoundManager* sound() { return GameSoundManager::getInstance(); }

// Back to the lobby through the loading scene; the table's receive step stops with its update.
void goToLobby() {
    // The scene is looked up through runningScene() instead of m_pUIgameScene, because the callers
    // run resetInstanceData just before coming here.
    if (eng::Scene* scene = runningScene()) scene->unscheduleUpdate();
    if (LoadingScene* loading = LoadingScene::createWithTag(3)) eng::Director::getInstance()->replaceScene(loading);
}

}  // namespace

// ---------------------------------------------------------------- popups and toasts

void GameLogicManager::closeFrontGlobalUI() {
    // m_pGlobelTag holds the tag of the popup in front, and 0 stands for none. Methods that put up
    // a new window call this first and store the new tag afterwards; the other way round, the
    // window just opened would be the one closed.
    if (m_pGlobelTag > 0 && m_pUIgameScene) m_pUIgameScene->closeGlobalUI(m_pGlobelTag);
    m_pGlobelTag = 0;
}

void GameLogicManager::UserInfoCloseCallBack(eng::Ref*) {
    if (m_pUIgameScene) m_pUIgameScene->closeGlobalUI(kPopupPlayerInfo);
    // The tag is cleared just when it still names this popup. If another window has taken the
    // front since, its tag has to stay, or closeFrontGlobalUI could no longer find it.
    if (m_pGlobelTag == kPopupPlayerInfo) m_pGlobelTag = 0;
}

void GameLogicManager::GameSettingCloseCallBack(eng::Ref*) {
    if (m_pUIgameScene) m_pUIgameScene->closeGlobalUI(kPopupSettings);
    if (m_pGlobelTag == kPopupSettings) m_pGlobelTag = 0;
}

void GameLogicManager::removeGameOverView() { TableViews::close(m_pUIGameOverLayer); }

void GameLogicManager::showToast(const std::string& message, float seconds, bool lowered) {
    // The old toast goes first because m_pUIToast can track one toast at a time; overwriting the
    // pointer would leave the earlier one on the table with nothing to close it by.
    removeToast();
    ToastLoading* toast = ToastLoading::create(message, seconds);
    if (!toast || !m_pUIgameScene) return;
    // Stored after the null checks, so a toast that was never opened is not remembered and
    // removeToast has nothing to do for it.
    m_pUIToast = toast;
    const eng::Size vis = visible();
    // The lowered variant shifts the toast 26 design units right and 120 down from the centre,
    // converted to the real screen by getSinglePointByDesign.
    if (lowered)
        toast->setPosition(vis.width / 2 + VisibleRect::getSinglePointByDesign(26),
                           vis.height / 2 - VisibleRect::getSinglePointByDesign(120));
    else
        toast->setPosition(vis.width / 2, vis.height / 2);
    m_pUIgameScene->openGlobalUI(toast, kPopupToast);
}

void GameLogicManager::removeToast() {
    if (!m_pUIToast) return;
    // The toast lives in the table's popup layer; once that is gone there is nothing to remove.
    if (m_pUIgameScene) m_pUIgameScene->closeGlobalUI(m_pUIToast);
    // Cleared even when the scene is gone, so that a later showToast or removeToast does not touch
    // a toast that went away with its table.
    m_pUIToast = nullptr;
}

void GameLogicManager::showWaitForStartToast() {
    if (!m_pUIgameScene) return;
    // The background is found by tag and cast dynamically, so a missing child or one of another
    // type gives null and the step is skipped.
    if (GameBgLayer* bg = dynamic_cast<GameBgLayer*>(m_pUIgameScene->getChildByTag(kTableBackground))) bg->showSelfBg();
    m_pUIgameScene->showWaitAnimation();
    showToast(zqText("g_Game_WaitFor_Start", "GameScene"), 0, true);
    if (m_pUIGameTopMenuLayer) {
        // The key-win entry in the top menu is taken away in private rooms and matches and offered
        // at the other tables.
        if (m_CurRoomType == RoomPlay::Private || m_CurRoomType == RoomPlay::Match)
            TableViews::unShowKeyWin(m_pUIGameTopMenuLayer);
        else
            TableViews::showKeyWin(m_pUIGameTopMenuLayer);
    }
}

// ---------------------------------------------------------------- resume

void GameLogicManager::lowCardsWarning(bool ownToo) {
    if (!m_pUIGamePlayerLayer) return;
    NpcPlayer* left = leftSeat();
    NpcPlayer* right = rightSeat();
    // Seats without a player are skipped. With ownToo set, the own hand counts as well, so an own
    // hand of 2 cards sounds the alarm even if both opponents hold 17.
    const bool low = (ownToo && m_pUIGamePlayerLayer->getLeftPokersCount() <= 2) ||
                     (left && left->getLeftPokersCount() <= 2) || (right && right->getLeftPokersCount() <= 2);
    if (low) {
        if (sound()) sound()->playEffectWithKey("baojin");
        // The sound is repeated once through playBaoJinAgain after 1.3 seconds. The callback is
        // scheduled on the player layer under the key "baojin", which ties it to that layer's
        // lifetime.
        m_pUIGamePlayerLayer->scheduleOnce([this](float dt) { playBaoJinAgain(dt); }, 1.3f, "baojin");
    }
    // Fewer than 3 is the same limit as the 2 or less above, but the lamps belong to the
    // opponents: image 1 to the left seat, image 2 to the right. They are switched on here and
    // never off.
    if (left && left->getLeftPokersCount() < 3 && m_pUIGamePlayerLayer->getBaojingImg1())
        m_pUIGamePlayerLayer->getBaojingImg1()->setVisible(true);
    if (right && right->getLeftPokersCount() < 3 && m_pUIGamePlayerLayer->getBaojingImg2())
        m_pUIGamePlayerLayer->getBaojingImg2()->setVisible(true);
    if (eng::Configuration::getInstance()->getBool("isDebug", false))
        eng::log("GameLogicManager: cards left, left %d, right %d", left ? left->getLeftPokersCount() : -1,
                 right ? right->getLeftPokersCount() : -1);
}

// Puts the last play back on the table for a hand resumed in the play phase. It reads
// m_LandLordId, m_LeftUserId and m_CurOutCardUser, so restoreHand has to set those three first,
// and it uses the player layer unchecked because both resume entry points have tested it.
void GameLogicManager::restoreLastPlay(GameStartData* start, bool wildcards) {
    std::string soure = start->getSoureLastCards();
    std::string last = start->getLastPokers();
    // Two lists describe the same play: the source cards and the cards it is judged by. An empty
    // string goes in as null with length 0, and the code counts on getting a vector back even
    // then.
    std::vector<PokerObject*>* played = PokerUtil::getSeverData(soure.empty() ? nullptr : &soure[0], int(soure.size()));
    std::vector<PokerObject*>* counted = PokerUtil::getSeverData(last.empty() ? nullptr : &last[0], int(last.size()));
    if (wildcards) {
        const int laizi = getLaiziNumber();
        // Source cards whose number equals the wildcard number are recoloured before
        // updateLaiziCards compares the two lists. A number of 0 means no wildcard is known, and
        // nothing is recoloured.
        for (PokerObject* card : *played)
            if (card && laizi > 0 && card->getPokerNum() == laizi) card->changColorToLaizi();
        updateLaiziCards(played, counted);
    }
    const int lastPlayer = start->getLastPlayerID();
    // Seats are numbered from the own point of view: 0 is the own place, 1 the right opponent and
    // 2 the left one. The rest of the method chooses by this number.
    const int site = getPlaySite(lastPlayer);
    m_LastOutCardUser = site;
    m_pUIGamePlayerLayer->hidePlayerStatus(site);
    // With no cards to show, as when nobody has led yet, the type, sounds, animation and display
    // are skipped, and the code goes straight on to whose turn it is.
    if (!counted->empty()) {
        kWeightValue weight = PokerUtil::getPokerType(counted, false);
        PokerUtil::sortArrayBtoS(counted);
        // Hands of three or four with attached cards get a second sort after the general one. Its
        // helper for threes needs the type found above, so getPokerType has to run before it.
        if (weight.type == HandType::ThreeWithOne || weight.type == HandType::ThreeWithPair)
            PokerUtil::sortThreeTake(counted, weight);
        if (weight.type == HandType::FourWithTwo || weight.type == HandType::FourWithTwoPairs)
            PokerUtil::sortFourTake(counted);
        const bool soundOn = eng::UserDefault::getInstance()->getBoolForKey("sound_key", true);
        // playSpecialCardEffect runs first, whatever the sound setting; the ordinary voice for the
        // type is played just when that returns false and sound is on. Both settings count as on
        // when they were never stored.
        if (!playSpecialCardEffect(site, counted) && soundOn && sound()) sound()->playPokerAudio(weight);
        if (eng::UserDefault::getInstance()->getBoolForKey("game_music_key", true) && sound())
            sound()->playEffectWithKey("play_chu");
        // Picks a player of the other side for the animation. If the landlord played, that is the
        // left neighbour; if a farmer played, it is the landlord. With landlord 30 and left
        // neighbour 20, a play by 30 gives 20 and a play by 20 gives 30.
        const int x = lastPlayer == m_LandLordId ? m_LeftUserId : m_LandLordId;
        showSpecialCardAnimation(site, getPlaySite(x), weight.type, int(counted->size()));
        // Site 0 leaves npc null, which sends the code to the branch for the own cards below.
        NpcPlayer* npc = site == 1 ? rightSeat() : site == 2 ? leftSeat() : nullptr;
        if (npc) {
            OutCardLayer* shown = OutCardLayer::showOutCardOther(site, counted, weight.type, lastPlayer == m_LandLordId,
                                                                 npc->getLeftPokersCount() <= 0, nullptr);
            // The seat keeps the shown layer so that clearOutCard can take it off again, and the
            // weight is stored as the play the next player has to beat.
            npc->saveOutCard(shown);
            SetLastPlayPokers(weight);
            npc->setpIsOutCard(true);
        } else if (m_pUIMyCardLayer) {
            m_pUIMyCardLayer->showPlayCardsResult(played, counted, weight.type, true);
            // When the last play was our own there is nothing of an opponent's to beat, so the
            // stored play is cleared instead of being set.
            clearLastPlayPokers();
            m_pUIMyCardLayer->setIsOutCards(true);
        }
    }
    // The player on turn loses the earlier status and cards, since a new move is expected there.
    // If the right seat played last and the left seat is on turn, the right seat's cards stay and
    // the left seat's go.
    if (m_CurOutCardUser == 1 || m_CurOutCardUser == 2) {
        m_pUIGamePlayerLayer->hidePlayerStatus(m_CurOutCardUser);
        if (NpcPlayer* next = m_CurOutCardUser == 1 ? rightSeat() : leftSeat()) next->clearOutCard();
    } else if (m_pUIMyCardLayer) {
        m_pUIGamePlayerLayer->hidePlayerStatus(0);
        // In auto play the buttons stay hidden, because the player is not making the move by hand.
        if (!m_pUIMyCardLayer->getIsAutoPlay()) {
            m_pUIMyCardLayer->setNoBiggerTipsShow(true);
            showMyPlayBtnFrame();
        }
        m_pUIMyCardLayer->removeMyOutCards();
    }
    // Both lists from getSeverData are given up here. There is no return between their creation
    // and this point, and one added above would have to release them too.
    PokerUtil::DeletePokerVectory(&played);
    PokerUtil::DeletePokerVectory(&counted);
}

// The clocks, the base and the multiples of a resumed hand, ordinary or match alike.
void GameLogicManager::resumeClockAndMultiples(GameStartData* start, int status, int base) {
    m_StepTime = start->getPlayTimeOut();
    // A negative doubling time means the message carries none, and the play time-out is used
    // instead: with a time-out of 20, a value of -1 gives 20, while 0 stays 0.
    m_JiaBeiTime = start->getDoubleTime() < 0 ? m_StepTime : start->getDoubleTime();
    // In the doubling phase no single player is on turn, so the clock gets -1 instead of a user
    // id.
    if (status == HandPhase::Double)
        showClockByUserId(-1, false, false);
    else
        showClockByUserId(start->getNextPlayUserID(), false, false);
    m_CurRoomBase = base;
    showRoomBaseTx();
    const std::vector<int>& ids = start->getPlayerIds();
    const std::vector<int>& fans = start->getFan();
    // The loop stops at the shortest of the id list, the multiple list and the player count: with
    // 3 ids but 2 multiples, two players are updated. Players are matched by id and not by
    // position, so m_LeftUserId and m_RightUserId must belong to this hand already.
    for (size_t i = 0; i < ids.size() && i < fans.size() && int(i) < start->getPlayerCount(); ++i) {
        if (ids[i] == ownId())
            m_Multiple = fans[i];
        else if (ids[i] == m_LeftUserId && leftSeat())
            leftSeat()->setPlayMultile(fans[i]);
        else if (ids[i] == m_RightUserId && rightSeat())
            rightSeat()->setPlayMultile(fans[i]);
    }
    // m_Multiple keeps its previous value if the own id was not among the players, and the bar
    // then shows that value.
    if (RoomInfo* bar = m_pUIgameScene->getRoomInfo()) bar->updateMultiple(m_Multiple);
    m_pUIgameScene->setSubstituteEnable(true);
}

// Rebuilds an ordinary or private table from the server's snapshot. The table is cleared and its
// room type's controls are set up first; restoreHand then fills in the hand itself.
void GameLogicManager::ProcessResumeGame(GameStartData* start) {
    // The scene and both layers are tested here once, and restoreHand and the phase handlers it
    // routes to rely on that.
    if (!start || !m_pUIgameScene || !m_pUIGamePlayerLayer || !m_pUIMyCardLayer) return;
    m_IsGameOver = false;
    m_IsGameStart = true;
    endPreviousHandsWayOn();
    // The reset has to come before restoreHand, since afterwards it would work on the hand that
    // was just put back.
    resetGameInfo(false, false);
    m_pUIgameScene->resetMatchRoomImage();
    m_pUIGamePlayerLayer->hideAllBtnFrame();
    m_pUIgameScene->closeWaitAnimation();
    m_pUIgameScene->closeAllUI();
    if (m_CurRoomType == RoomPlay::Private) {
        GameInviteDataManager* invite = GameInviteDataManager::getInstance();
        // Voice chat is joined again with the room's password string as the third argument.
        // exitGame logs out of it when a private table is left.
        YunvaUtils::getInstance()->login(std::to_string(ownId()), UserData::getInstance()->getNickname(),
                                         invite->getPassWordStr(), 1);
        m_pUIgameScene->showInviteBrnBar();
        if (m_pUIGamePlayerLayer->getInviteRecordBtn()) m_pUIGamePlayerLayer->getInviteRecordBtn()->setVisible(true);
        m_pUIgameScene->showInviteRoomName();
        m_pUIGamePlayerLayer->setIsInviteHost(invite->getIsHost());
        if (PockerRecordLayer* counter = m_pUIgameScene->getpPockerRecordLayer())
            if (counter->getRecordIcon()) counter->getRecordIcon()->setVisible(false);
    } else {
        m_pUIgameScene->showChatMenuBtn();
    }
    // If the seats refuse the data, the steps below are skipped, as they assume players in their
    // seats.
    if (!restoreHand(start, false)) return;
    if (m_CurRoomType == RoomPlay::Private) m_pUIGamePlayerLayer->updateKnockStatus();
    // Before the doubling phase restoreHand works with wildcard number 0. The number from the
    // message is stored here afterwards, whatever the phase, so the rest of the hand can use it.
    if (isWildcardRoom()) setLaiziNumber(start->getLaizi());
}

void GameLogicManager::ProcessMatchResume(GameStartData* start) {
    if (!start || !m_pUIgameScene || !m_pUIGamePlayerLayer || !m_pUIMyCardLayer) return;
    m_IsGameStart = true;
    resetGameInfo(false, false);
    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    // The current stage equal to the number of stages means the final: in a match of 2 stages,
    // stage 2 gets the final picture and stage 1 the ordinary one.
    if (match->getCurPart() == match->getPartCount())
        m_pUIgameScene->updateFinalMatchImage();
    else
        m_pUIgameScene->resetMatchRoomImage();
    m_pUIGamePlayerLayer->hideAllBtnFrame();
    m_pUIgameScene->closeWaitAnimation();
    if (PockerRecordLayer* counter = m_pUIgameScene->getpPockerRecordLayer())
        if (counter->getRecordIcon()) counter->getRecordIcon()->setVisible(false);
    m_pUIgameScene->closeAllUI();
    m_pUIgameScene->showMatchRanking();
    // The result is not needed, because nothing follows that depends on the seats. The flag true
    // turns off wildcards and the card counter and makes the base come from the match score.
    restoreHand(start, true);
}

// The part shared by both kinds of resume. Own cards come first, then the seats, the turn, the
// open hand, the phase and the bottom cards, and last the clock. Returns false as soon as the
// seats refuse the data; the own cards have been dealt by then.
bool GameLogicManager::restoreHand(GameStartData* start, bool match) {
    const int status = start->getGameStatus();
    const bool wildcards = !match && isWildcardRoom();
    // Set to 0 first so that the wildcard of an earlier hand cannot colour these cards. The real
    // number is used from the doubling phase on, which relies on the HandPhase values rising in
    // the order of play.
    setLaiziNumber(0);
    if (wildcards && status >= HandPhase::Double) setLaiziNumber(start->getLaizi());
    dealMyPoker(start->getPlayerPoker(), true);
    // The card counter is switched on just when the message says it is in use for this hand. Its
    // button is triggered before the saved record is filled in.
    if (!match && start->getRecordCardFlag() == 1) {
        if (PockerRecordLayer* counter = m_pUIgameScene->getpPockerRecordLayer()) {
            counter->setpIsCanUseInRound(true);
            counter->touchRecordBtn();
            counter->updataReopenRecord(start->getRecordCardData());
        }
    }
    m_LandLordId = start->getLordId();
    if (!m_pUIGamePlayerLayer->initPlayerData(start)) {
        eng::log(match ? "GameLogicManager: the seats refused the resumed match hand"
                       : "GameLogicManager: the seats refused the resumed hand");
        return false;
    }
    m_pUIGamePlayerLayer->updateUserInfo(true);
    // The seats are asked for their card counts after initPlayerData has taken over the message.
    // Seat 2 is the left opponent and seat 1 the right, as everywhere in this class.
    if (NpcPlayer* left = leftSeat()) m_pUIGamePlayerLayer->dealNpcPoker(2, left->getLeftPokersCount(), true);
    if (NpcPlayer* right = rightSeat()) m_pUIGamePlayerLayer->dealNpcPoker(1, right->getLeftPokersCount(), true);
    if (NpcPlayer* right = rightSeat()) m_RightUserId = right->getUserid();
    if (NpcPlayer* left = leftSeat()) m_LeftUserId = left->getUserid();
    // Has to be known before the phase is routed, because restoreLastPlay clears the old cards of
    // the seat stored here.
    m_CurOutCardUser = getPlaySite(start->getNextPlayUserID());
    lowCardsWarning(true);
    if (start->getMingPai()) {
        // The open hand belongs to the landlord. An opponent's cards are decoded and passed to the
        // seat; at the own place nothing needs decoding, and an ordinary table just shows the
        // open-hand sign.
        const int site = getPlaySite(m_LandLordId);
        NpcPlayer* npc = site == 1 ? rightSeat() : site == 2 ? leftSeat() : nullptr;
        if (npc) {
            std::string open = start->getDiscoverCard();
            std::vector<PokerObject*>* cards =
                PokerUtil::getSeverData(open.empty() ? nullptr : &open[0], int(open.size()));
            npc->noticficationMingpai(cards);
            PokerUtil::DeletePokerVectory(&cards);
        } else if (!match && m_pUIGamePlayerLayer->getpOweMingPaiSprite()) {
            m_pUIGamePlayerLayer->getpOweMingPaiSprite()->setVisible(true);
        }
    }
    // Cards react to touch in the play phase alone, so nothing can be picked while players are
    // still calling or doubling.
    m_pUIMyCardLayer->setIsCardClickEnable(status == HandPhase::Play);
    const bool ownTurn = start->getNextPlayUserID() == ownId();
    // Any other phase leaves the flow state as it is.
    resumePhaseRoutes().tryRoute(*this, status, ResumedHand{start, match, ownTurn, wildcards});
    // The bottom cards and the landlord's role are put back from the doubling phase on; in calling
    // and grabbing the landlord is still open.
    if (status >= HandPhase::Double) {
        std::string base = start->getBasePokers();
        std::vector<PokerObject*>* bottom =
            PokerUtil::getSeverData(base.empty() ? nullptr : &base[0], int(base.size()));
        m_pUIMyCardLayer->handleLastThreeCards(bottom, false);
        PokerUtil::DeletePokerVectory(&bottom);
        m_pUIGamePlayerLayer->setPlayerRole(getPlaySite(m_LandLordId));
        if (ownIsLandlord()) m_pUIMyCardLayer->setIsLord(true);
        if (wildcards) {
            m_pUIMyCardLayer->addLaiziCardToTop();
            updateMyLaiZiCards();
        }
    }
    // Comes last because the multiples are matched against the neighbour ids set above.
    resumeClockAndMultiples(start, status, match ? start->getMatchScoreBase() : start->getFortuneBase());
    return true;
}

const GameLogicManager::ResumePhaseRoutes& GameLogicManager::resumePhaseRoutes() {
    // The table is a function-local static, so it is built at the first call and shared by later
    // ones. The handlers get the controller with each call, and no state of a hand is kept in it.
    static const ResumePhaseRoutes routes("the resumed hand's phases",
                                          {
                                              {HandPhase::Call, on<&GameLogicManager::resumeCalling>},
                                              {HandPhase::Grab, on<&GameLogicManager::resumeGrabbing>},
                                              {HandPhase::Double, on<&GameLogicManager::resumeDoubling>},
                                              {HandPhase::OpenHand, on<&GameLogicManager::resumeOpenHand>},
                                              {HandPhase::Play, on<&GameLogicManager::resumePlaying>},
                                              {HandPhase::Over, on<&GameLogicManager::resumeOver>},
                                          },
                                          [](int phase) { return "hand phase " + std::to_string(phase); });
    return routes;
}

void GameLogicManager::resumeCalling(const ResumedHand& hand) {
    m_GameState = kGameStateCallLord;
    // The state is set for everyone, but the call buttons appear just for the player on turn.
    // m_pNoCallCount is passed on as it stands in this object, not read from the message.
    if (hand.ownTurn) showMyJDZFrame(m_pNoCallCount);
}

void GameLogicManager::resumeGrabbing(const ResumedHand& hand) {
    m_GameState = kGameStateGrabLord;
    if (hand.ownTurn) showMyQDZFrame();
}

void GameLogicManager::resumeDoubling(const ResumedHand& hand) {
    m_GameState = kGameStateJiaBei;
    // Everybody doubles at once at an ordinary table; a match offers it on the own turn.
    if (!hand.match || hand.ownTurn) showMyJiaBeiFrame();
}

void GameLogicManager::resumeOpenHand(const ResumedHand& hand) {
    m_GameState = kGameStateMingPai;
    if (hand.ownTurn) showMyMinPaiFrame();
}

void GameLogicManager::resumePlaying(const ResumedHand& hand) {
    m_GameState = kGameStatePlaying;
    // The state is set to playing before the last play is rebuilt, as that step may bring up the
    // own play buttons.
    restoreLastPlay(hand.start, hand.wildcards);
}

void GameLogicManager::resumeOver(const ResumedHand& hand) {
    // A private host goes to the waiting state, since the host's table stays open between hands.
    // Others become idle, and outside a match the hand is also marked as over.
    if (!hand.match && m_CurRoomType == RoomPlay::Private && GameInviteDataManager::getInstance()->getIsHost()) {
        m_GameState = kGameStateInviteWait;
    } else {
        m_GameState = kGameStateIdle;
        if (!hand.match) m_IsGameOver = true;
    }
}

// ---------------------------------------------------------------- leaving

void GameLogicManager::openConfirm(CommDialog* dialog) {
    // A dialog that could not be created leaves m_pGlobelTag as it was, so the tag never names a
    // leave dialog that does not exist.
    if (!dialog || !m_pUIgameScene) return;
    centre(dialog);
    m_pGlobelTag = kPopupLeave;
    m_pUIgameScene->openGlobalUI(dialog, kPopupLeave);
}

// The way out depends on the table. A private guest is asked in general terms, a private host
// according to the hands played, an idle player leaves at once, a match shows the current
// standing, and any other running hand gets the plain question.
void GameLogicManager::TopMenuReturnCallback(eng::Ref*) {
    if (!m_pUIgameScene) return;
    m_pUIgameScene->closeAllUI();
    ZQXMLManager* texts = ZQXMLManager::getInstance();
    const std::string sure = zqText("g_Game_exit_sure", "GameScene");
    const std::string cancel = zqText("g_Game_exit_cansle", "GameScene");
    // The lambda captures the local texts by reference, which holds because it is used within this
    // call alone. The left button leads to exitGame; the right one takes the given selector, and
    // the hosts and ordinary players pass null.
    auto confirm = [&](const std::string& message, ZQPressSelector right) {
        CommDialog* d = CommDialog::creatTwoBtnOneMessage(sure, cancel, message, this,
                                                          zq_press_selector(GameLogicManager::exitGame), right);
        openConfirm(d);
        return d;
    };
    if (m_CurRoomType == RoomPlay::Private) {
        GameInviteDataManager* invite = GameInviteDataManager::getInstance();
        // Without a player layer the player counts as a guest.
        const bool host = m_pUIGamePlayerLayer && m_pUIGamePlayerLayer->getIsInviteHost();
        if (!host) {
            CommDialog* d =
                confirm(zqText("g_Game_exit_tishi", "GameScene"), zq_press_selector(GameLogicManager::cancelExit));
            // With the close button hidden, the way back is the cancel button, whose cancelExit
            // also handles the ready sprite. Closing the dialog by the corner button would skip
            // that.
            if (d && d->getmClose()) d->getmClose()->setVisible(false);
            return;
        }
        const int played = invite->getCurPlayTurn();
        const int total = invite->getPlayCount();
        if (played == 0) {
            confirm(zqText("g_Invite_exit_noplay_tip", "GameScene"), nullptr);
        } else if (played > 0 && played < total) {
            std::string message = zqText("g_Invite_notplay_enough_roomcard_tip", "GameScene");
            const int cash = invite->getRoomCash();
            const int remaining = total - played;
            if (cash > 0 && total > 0 && remaining > 0) {
                // The share of the hands not played. The division comes first and drops the
                // fraction: a price of 100 for 8 hands with 3 left gives 12 * 3 = 36. The test
                // above keeps total from being 0.
                const int value = cash / total * remaining;
                if (invite->getRoomCashType() == RoomCash::Diamonds)
                    message = texts->formatZQString("g_Invite_notplay_enough_diam_tip", "GameScene", value);
                else if (invite->getRoomCashType() == RoomCash::Gold)
                    message = texts->formatZQString("g_Invite_notplay_enough_coin_tip", "GameScene", value);
            }
            confirm(message, nullptr);
        } else if (played == total) {
            // After the last hand an idle host leaves without a question; while that hand is still
            // running, the host is asked first.
            if (m_GameState == kGameStateIdle)
                exitGame(nullptr);
            else
                confirm(zqText("g_Game_exit_tishi", "GameScene"), nullptr);
        } else {
            // Reached when the hand count is negative or above the total; the host leaves without
            // a question.
            exitGame(nullptr);
        }
        return;
    }
    // Outside private rooms an idle player has no hand to lose, so there is no dialog. The match
    // data is cleared before resetInstanceData, after which the room type should not be relied on.
    if (m_GameState == kGameStateIdle) {
        if (m_CurRoomType == RoomPlay::Match) GameMatchDataManager::getInstance()->clearCurMatchData();
        MsgGameCommonRequest::sendLeaveGame();
        m_pUIgameScene->closeAllUI();
        m_pUIgameScene->endGameOverTime();
        resetInstanceData();
        goToLobby();
        return;
    }
    if (m_CurRoomType == RoomPlay::Match) {
        // The message is left empty because the lines are drawn on the dialog's background below.
        // The sure button goes to exitMatch here, not to exitGame.
        CommDialog* d = CommDialog::creatTwoBtnOneMessage(sure, cancel, "", this,
                                                          zq_press_selector(GameLogicManager::exitMatch), nullptr);
        if (!d) return;
        GameMatchDataManager* match = GameMatchDataManager::getInstance();
        if (eng::Node* bg = d->getpBg()) {
            const eng::Size& b = bg->getContentSize();
            // The offset is measured down from the top edge in design units. The lines sit at 150,
            // 220, 290, 360 and 430, so a new line in between needs the later ones moved.
            auto line = [&](const std::string& s, float offset, float size) {
                eng::Label* label = eng::Label::createWithTTF(s, kFont, VisibleRect::getSinglePointByDesign(size));
                if (!label) return;
                label->setColor(eng::Color3B(248, 219, 124));
                label->setPosition(b.width / 2, b.height - VisibleRect::getSinglePointByDesign(offset));
                bg->addChild(label);
            };
            // Rank 0 means no rank yet and is shown as "--" beside the number of players.
            if (match->getRank() == 0)
                line(texts->formatZQString("g_Game_Match_RankFmt2", "GameScene", std::string("--"),
                                           match->getPlayerCount()),
                     150, 46);
            else
                line(texts->formatZQString("g_Game_Match_RankFmt", "GameScene", match->getRank(),
                                           match->getPlayerCount()),
                     150, 46);
            line(texts->formatZQString("g_Game_Match_ScoreFmt", "GameScene", match->getPoint()), 220, 46);
            // The coin line exists just for fortune matches. In the other kind its place at 290
            // stays blank, and the lines at 360 and 430 do not move up.
            if (match->getWinType() == MatchWin::Fortune && m_pUIGamePlayerLayer)
                line(texts->formatZQString("g_Game_Match_CoinFmt", "GameScene", m_pUIGamePlayerLayer->getEnterCash()),
                     290, 46);
            line(zqText("g_Game_Match_WarmingStr", "GameScene"), 360, 46);
            line(zqText(match->getWinType() == MatchWin::Fortune ? "g_Game_Match_TipStr" : "g_Game_Match_TipStr2", "GameScene"), 430,
                 36);
        }
        openConfirm(d);
        return;
    }
    confirm(zqText("g_Game_exit_tishi", "GameScene"), nullptr);
}

void GameLogicManager::exitGame(eng::Ref*) {
    // Touch is turned off before the leave message goes out, so no card can be played while the
    // scene is being replaced.
    if (m_pUIMyCardLayer) m_pUIMyCardLayer->setTouchEnabled(false);
    MsgGameCommonRequest::sendLeaveGame();
    if (m_pUIgameScene) {
        m_pUIgameScene->closeAllUI();
        m_pUIgameScene->endGameOverTime();
        m_pUIgameScene->closeAllTouch();
    }
    if (m_CurRoomType == RoomPlay::Private) {
        GameInviteDataManager* invite = GameInviteDataManager::getInstance();
        // The zone and room ids come from the invite data, so the message must be sent before
        // clearCurInviteData.
        MsgInviteGameRequest::sendRoomUserAction(invite->getGameZoneId(), invite->getRoomId(), ownId(), RoomAct::Leave,
                                                 0);
        invite->clearCurInviteData();
        YunvaUtils::getInstance()->logout();
    }
    // The room type is read above, so the reset has to stay behind the private room branch.
    resetInstanceData();
    goToLobby();
}

void GameLogicManager::cancelExit(eng::Ref*) {
    if (m_pUIgameScene) m_pUIgameScene->closeGlobalUI(kPopupLeave);
    if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->onTouchSpriteDepress(m_pUIGamePlayerLayer->getlReady());
}

void GameLogicManager::useKeepWin(eng::Ref* sender) {
    // The dialog is taken off its parent together with its scheduled work, and the pointer is
    // cleared because the parent's hold on it has ended.
    if (m_pDialog) {
        m_pDialog->removeFromParentAndCleanup(true);
        m_pDialog = nullptr;
    }
    // The card may have gone with a newer prop list since the offer was made.
    if (BackpackDataStruct* card = UserData::getInstance()->getMagicByFID(TableItem::KeepWin))
        MsgCommonRequest::sendItemUseReq(card->MagicID);
    else
        ZQToast::makeText(zqText("g_Game_Item_Missing", "GameScene"), 2.0f);
    // Runs whether or not the card was found, so the offer is finished in both cases.
    canceluseKeepWin(sender);
}

// ---------------------------------------------------------------- match

void GameLogicManager::ProcessMatchGameOver(MatchGameOver* data) {
    if (!data) return;
    // The lists run in parallel and are read by the same index. If one differs in length, as with
    // 3 ids and 2 rankings, the whole message is dropped before any state is changed.
    const size_t n = data->getUserID().size();
    if (data->getCard().size() != n || data->getOutFlag().size() != n || data->getFan().size() != n ||
        data->getEnterFortune().size() != n || data->getRanking().size() != n || data->getTScore().size() != n) {
        eng::log("GameLogicManager: match hand result with lists of different lengths, dropped");
        return;
    }
    // This state is the starting point and means the match goes on. It turns to idle below when
    // the own out flag is set, and exitMatch later looks at exactly this difference.
    m_GameState = kGameStateMatchHandOver;
    stopTableAtHandEnd();
    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    for (size_t i = 0; i < n; ++i) {
        const int uid = data->getUserID()[i];
        if (uid == ownId() && data->getOutFlag()[i] != 0) m_GameState = kGameStateIdle;
        // The text is copied into a local string because getSeverData takes a pointer to its
        // characters; the copy lives until the end of this round of the loop.
        std::string wire = data->getCard()[i];
        std::vector<PokerObject*>* cards = PokerUtil::getSeverData(wire.empty() ? nullptr : &wire[0], int(wire.size()));
        if (!cards->empty()) PokerUtil::sortArrayBtoS(cards);
        if (uid == ownId()) {
            m_Multiple = data->getFan()[i];
            if (m_pUIgameScene && m_pUIgameScene->getRoomInfo())
                m_pUIgameScene->getRoomInfo()->updateMultiple(m_Multiple);
            if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->setEnterCash(data->getEnterFortune()[i]);
            match->setRank(data->getRanking()[i]);
            match->setPoint(data->getTScore()[i]);
            if (m_pUIgameScene) m_pUIgameScene->updateMatchRanking();
        } else if (uid == m_LeftUserId || uid == m_RightUserId) {
            // The opponents' remaining cards are laid open in place of their last play. An empty
            // list means that player has no cards left, and the last play stays visible.
            const int site = uid == m_LeftUserId ? 2 : 1;
            NpcPlayer* npc = site == 2 ? leftSeat() : rightSeat();
            if (npc && !cards->empty()) {
                npc->clearOutCard();
                if (m_pUIgameScene) m_pUIgameScene->showLeftCard(site, cards, uid == m_LandLordId, nullptr);
            }
            if (npc) {
                npc->setEnterCash(data->getEnterFortune()[i]);
                npc->setMatchPoints(data->getTScore()[i]);
            }
        }
        // Each round of the loop releases its own list, including for the own id and for ids found
        // at no seat.
        PokerUtil::DeletePokerVectory(&cards);
    }
    // After the loop, so that the new cash and points of all seats appear in one refresh.
    if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->updateUserInfo(false);
    if (data->getCuntian() != 0 && m_pUIgameScene) m_pUIgameScene->openGlobalAnim(TableViews::createSpring(), 0);
    // A second result message while the window is in front opens no second one. Any other front
    // popup is closed first, and the tag is stored once the new window is open.
    if (m_pGlobelTag != kPopupHandResult && m_pUIgameScene) {
        closeFrontGlobalUI();
        m_pUIGameOverLayer = TableViews::createGameOver(data);
        if (m_pUIGameOverLayer) {
            m_pUIgameScene->openGlobalUI(TableViews::asNode(m_pUIGameOverLayer), kPopupHandResult);
            m_pGlobelTag = kPopupHandResult;
        }
    }
}

// The match result may arrive while the last hand's result is still being read. The window is then
// opened but not brought to view; GameOverCloseCallBack shows it when the hand result is closed.
void GameLogicManager::ProcessMatchPerformance(MatchPerformance* data) {
    if (!data) return;
    m_GameState = kGameStateIdle;
    m_IsMatchOver = true;
    // An earlier result window is closed first, because the pointer is about to be replaced and
    // could no longer be used to close it.
    if (m_pUIMatchResultLayer && m_pUIgameScene)
        m_pUIgameScene->closeGlobalUI(TableViews::asNode(m_pUIMatchResultLayer));
    m_pUIMatchResultLayer = TableViews::createMatchResult(data);
    if (m_pUIMatchResultLayer && m_pUIgameScene) {
        m_pUIgameScene->openGlobalUI(TableViews::asNode(m_pUIMatchResultLayer), kPopupMatchResult);
        if (m_pGlobelTag != kPopupHandResult) TableViews::showView(m_pUIMatchResultLayer);
    }
}

void GameLogicManager::showMatchWaitForOtherView() {
    if (!m_pUIgameScene) return;
    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    ZQXMLManager* texts = ZQXMLManager::getInstance();
    m_pUIgameScene->hideMatchTipsToast();
    m_pUIgameScene->hideMatchPromotion();
    if (GameBgLayer* bg = dynamic_cast<GameBgLayer*>(m_pUIgameScene->getChildByTag(kTableBackground))) bg->showSelfBg();
    const std::string title = zqText("g_Game_Match_WaitTip_TitleStr", "GameScene");
    // In the final there is no next stage to qualify for. A fortune match shows the notice with a
    // second text and the promotion view, the other kind a notice with the title alone. Earlier
    // stages name the stop and promotion counts.
    if (match->getCurPart() == match->getPartCount()) {
        if (match->getWinType() != MatchWin::Fortune) {
            m_pUIgameScene->showMatchNoticeDlg2(title);
        } else {
            m_pUIgameScene->showMatchNoticeDlg(title, zqText("g_Game_Match_OverTip_Part2ContextStr", "GameScene"));
            m_pUIgameScene->showMatchPromotion();
        }
        m_pUIgameScene->updateFinalMatchImage();
    } else {
        m_pUIgameScene->showMatchNoticeDlg(
            title, texts->formatZQString("g_Game_Match_WaitTip_Part1ContextFmt", "GameScene", match->getStopCount(),
                                         match->getPromotionCount()));
        m_pUIgameScene->showMatchTipsToast();
    }
    m_pUIgameScene->updateMatchRanking();
}

void GameLogicManager::showMatchStatusView() {
    // The handlers behind the routes use the scene without testing it, so this check protects them
    // as well.
    if (!m_pUIgameScene) return;
    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    // The other statuses show no notice of their own.
    matchStatusRoutes().tryRoute(*this, match->getStatus(), match->getStatus());
    m_pUIgameScene->updateMatchRanking();
    if (match->getCurPart() == match->getPartCount()) m_pUIgameScene->updateFinalMatchImage();
}

const GameLogicManager::MatchStatusRoutes& GameLogicManager::matchStatusRoutes() {
    static const MatchStatusRoutes routes(
        "the match statuses",
        {
            {MatchStatus::PartOver, on<&GameLogicManager::matchPartOver>},
            {MatchStatus::PartTablesLeft, on<&GameLogicManager::matchPartTablesLeft>},
            {MatchStatus::FinalTablesLeft, on<&GameLogicManager::matchFinalTablesLeft>},
            {MatchStatus::WaitOthers, on<&GameLogicManager::matchWaitOthers>},
            {MatchStatus::Joined, on<&GameLogicManager::matchJoined>},
            {MatchStatus::Waiting, on<&GameLogicManager::matchWaiting>},
            {MatchStatus::TablesLeft, on<&GameLogicManager::matchTablesLeft>},
        },
        [](int status) { return "match status " + std::to_string(status); });
    return routes;
}

void GameLogicManager::closeMatchWait() {
    removeToast();
    m_pUIgameScene->closeWaitAnimation();
    if (PockerRecordLayer* counter = m_pUIgameScene->getpPockerRecordLayer())
        if (counter->getRecordIcon()) counter->getRecordIcon()->setVisible(false);
}

void GameLogicManager::showMatchEntryFortune() {
    if (!m_pUIGamePlayerLayer) return;
    // The match's entry fortune is written into the layer as text before the refresh; the refresh
    // alone would show the old amount.
    m_pUIGamePlayerLayer->setEnterCash(std::to_string(GameMatchDataManager::getInstance()->getEnterFortune()));
    m_pUIGamePlayerLayer->updateUserInfo(true);
}

void GameLogicManager::matchPartOver() {
    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    ZQXMLManager* texts = ZQXMLManager::getInstance();
    GameBasicScene* scene = m_pUIgameScene;
    const int remain = match->getRemainTable();
    scene->hideMatchTipsToast();
    scene->hideMatchPromotion();
    if (match->getCurPart() == match->getPartCount()) {
        std::string title = zqText("g_Game_Match_OverTip_Part2TitleDefault", "GameScene");
        // The number of tables goes into the title when some are still playing: 3 remaining tables
        // give the formatted title with 3, while 0 keeps the default. In the final, tables still
        // playing also hide the ranking.
        if (remain > 0) {
            title = texts->formatZQString("g_Game_Match_OverTip_Part2TitleFmt", "GameScene", remain);
            scene->hideMatchRanking();
        }
        scene->showMatchNoticeDlg(title, zqText("g_Game_Match_OverTip_Part2ContextStr", "GameScene"));
        scene->showMatchPromotion();
    } else {
        std::string title = zqText("g_Game_Match_OverTip_Part1TitleDefault", "GameScene");
        if (remain > 0) title = texts->formatZQString("g_Game_Match_OverTip_Part1TitleFmt", "GameScene", remain);
        scene->showMatchNoticeDlg(title, texts->formatZQString("g_Game_Match_OverTip_Part1ContextFmt", "GameScene",
                                                               match->getPromotionCount()));
        scene->showMatchTipsToast();
    }
}

// Differs from the earlier-stage half of matchPartOver in that the title carries the number of
// tables even when it is 0.
void GameLogicManager::matchPartTablesLeft() {
    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    ZQXMLManager* texts = ZQXMLManager::getInstance();
    GameBasicScene* scene = m_pUIgameScene;
    scene->hideMatchTipsToast();
    scene->hideMatchPromotion();
    scene->showMatchNoticeDlg(
        texts->formatZQString("g_Game_Match_OverTip_Part1TitleFmt", "GameScene", int(match->getRemainTable())),
        texts->formatZQString("g_Game_Match_OverTip_Part1ContextFmt", "GameScene", match->getPromotionCount()));
    scene->showMatchTipsToast();
}

// The counterpart for the final. A fortune match keeps the ranking and shows the promotion view,
// while the other kind hides the ranking and shows the title alone.
void GameLogicManager::matchFinalTablesLeft() {
    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    GameBasicScene* scene = m_pUIgameScene;
    scene->hideMatchTipsToast();
    scene->hideMatchPromotion();
    const std::string title = ZQXMLManager::getInstance()->formatZQString("g_Game_Match_OverTip_Part2TitleFmt",
                                                                          "GameScene", int(match->getRemainTable()));
    if (match->getWinType() == MatchWin::Fortune) {
        scene->showMatchNoticeDlg(title, zqText("g_Game_Match_OverTip_Part2ContextStr", "GameScene"));
        scene->showMatchPromotion();
    } else {
        scene->showMatchNoticeDlg2(title);
        scene->hideMatchRanking();
    }
}

void GameLogicManager::matchWaitOthers() {
    // The waiting toast and animation are removed before the notice is put up, so the two do not
    // stand on the table together.
    closeMatchWait();
    showMatchWaitForOtherView();
    showMatchEntryFortune();
}

void GameLogicManager::matchJoined() {
    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    GameBasicScene* scene = m_pUIgameScene;
    if (GameBgLayer* bg = dynamic_cast<GameBgLayer*>(scene->getChildByTag(kTableBackground))) bg->showSelfBg();
    scene->showMatchNoticeDlg(
        zqText("g_Game_Match_WaitTip_TitleStr", "GameScene"),
        ZQXMLManager::getInstance()->formatZQString("g_Game_Match_WaitTip_Part1ContextFmt", "GameScene",
                                                    match->getStopCount(), match->getPromotionCount()));
    scene->showMatchTipsToast();
    closeMatchWait();
    showMatchEntryFortune();
}

void GameLogicManager::matchWaiting() {
    showMatchWaitForOtherView();
    if (PockerRecordLayer* counter = m_pUIgameScene->getpPockerRecordLayer())
        if (counter->getRecordIcon()) counter->getRecordIcon()->setVisible(false);
}

void GameLogicManager::matchTablesLeft() {
    // Just the text of the notice is replaced as tables finish; the tips, promotion and ranking
    // stay as an earlier status left them.
    m_pUIgameScene->setMatchNoticeContent(ZQXMLManager::getInstance()->formatZQString(
        "g_Game_Match_OverTip_Part2TitleFmt", "GameScene", int(GameMatchDataManager::getInstance()->getRemainTable())));
}

void GameLogicManager::MatchResultCloseCallBack(eng::Ref*) {
    if (m_pUIMatchResultLayer && m_pUIgameScene)
        m_pUIgameScene->closeGlobalUI(TableViews::asNode(m_pUIMatchResultLayer));
    // Cleared together with the window, because GameOverCloseCallBack takes a pointer that is set
    // as a result still waiting to be shown.
    m_pUIMatchResultLayer = nullptr;
    if (m_pGlobelTag == kPopupMatchResult) m_pGlobelTag = 0;
    // A player who was invited to a private room during the match stays on the scene to see that
    // invitation. Without one, closing the result leaves the match.
    if (GameInviteDataManager::getInstance()->getIsInvitedAtPlaying()) {
        resetGameInfo(false, false);
        if (m_pUIgameScene) m_pUIgameScene->showInvitedNoticeView();
    } else {
        exitMatch(nullptr);
    }
}

void GameLogicManager::exitMatch(eng::Ref*) {
    // The signup message is sent just by a player still in the match. After being knocked out, or
    // after ProcessMatchPerformance, the state is idle and the leave message alone is enough.
    if (m_GameState != kGameStateIdle) {
        UserData* user = UserData::getInstance();
        MsgMatchRequest::sendIMatchSignup(GameGlobalDataManager::getInstance()->getPlayRoomId(), 2, user->getNickname(),
                                          user->getVipGrade(), 0);
    }
    MsgGameCommonRequest::sendLeaveGame();
    GameMatchDataManager::getInstance()->clearCurMatchData();
    if (m_pUIgameScene) {
        m_pUIgameScene->closeAllUI();
        m_pUIgameScene->endGameOverTime();
    }
    resetInstanceData();
    goToLobby();
}

// ---------------------------------------------------------------- private room

void GameLogicManager::GameInviteKnockOutCallBack(int userId, int seat) {
    // Seat 0 is the own place, so requiring at least 1 keeps the host from being chosen.
    if (userId < 1 || seat < 1 || !m_pUIgameScene) return;
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    // The button's callback carries neither id nor seat, so both are stored in the invite data,
    // where requestKnockUser reads them after the confirmation.
    invite->setKnockUserId(userId);
    invite->setKnockUserSeat(seat);
    // The buttons are the reverse of the leave dialog: the left one declines and has no selector,
    // the right one confirms and runs knockUser.
    CommDialog* d = CommDialog::creatTwoBtnOneMessage(zqText("g_Game_Invite_Konck_Notice_No", "GameScene"),
                                                      zqText("g_Game_Invite_Konck_Notice_Sure", "GameScene"),
                                                      zqText("g_Game_Invite_Konck_Notice", "GameScene"), this, nullptr,
                                                      zq_press_selector(GameLogicManager::knockUser));
    if (!d) return;
    centre(d);
    m_pGlobelTag = kPopupKnockOut;
    m_pUIgameScene->openGlobalUI(d, kPopupKnockOut);
}

void GameLogicManager::knockUser(eng::Ref*) {
    if (m_pUIgameScene) m_pUIgameScene->closeGlobalUI(kPopupKnockOut);
    requestKnockUser();
}

void GameLogicManager::requestKnockUser() {
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    MsgInviteGameRequest::sendRoomUserAction(invite->getGameZoneId(), invite->getRoomId(), invite->getKnockUserId(),
                                             RoomAct::Knock, invite->getKnockUserSeat());
}

void GameLogicManager::GameInviteFriendCallBack(eng::Ref*) {
    closeFrontGlobalUI();
    InviteFriendLayer* window = InviteFriendLayer::create();
    if (!window || !m_pUIgameScene) return;
    m_pUIgameScene->openGlobalUI(window, kPopupInviteFriends);
    m_pGlobelTag = kPopupInviteFriends;
}

void GameLogicManager::GameOverInviteRecordCallBack(eng::Ref*) {
    if (m_pUIGameOverLayer && m_pUIgameScene) m_pUIgameScene->closeGlobalUI(TableViews::asNode(m_pUIGameOverLayer));
    // Cleared before the room type is tested, so the closed window is forgotten at other tables
    // too. roomActSeriesOver would otherwise believe it was still open.
    m_pUIGameOverLayer = nullptr;
    if (m_pGlobelTag == kPopupHandResult) m_pGlobelTag = 0;
    if (m_CurRoomType != RoomPlay::Private || !m_pUIgameScene) return;
    m_pUIgameScene->closeAllUI();
    m_GameState = kGameStateIdle;
    m_pUIgameScene->showInviteRecordView();
}

void GameLogicManager::InviteRecordCloseCallBack(eng::Ref*) {
    // Closing the record has a further effect just when the private series has ended; between two
    // hands the call does nothing.
    if (m_CurRoomType != RoomPlay::Private || !m_IsInviteFightOver || !m_pUIgameScene) return;
    m_pUIgameScene->closeAllUI();
    const bool host = m_pUIGamePlayerLayer && m_pUIGamePlayerLayer->getIsInviteHost();
    if (host) {
        m_GameState = kGameStateInviteWait;
        // The layer needs no test of its own here, because host can be true just when the layer
        // exists.
        m_pUIGamePlayerLayer->updateKnockStatus();
    } else {
        m_GameState = kGameStateIdle;
    }
    resetGameInfo(false, false);
    m_pUIgameScene->onInviteFightOver(SeriesOver::Played);
    if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->updateInviteUserStatus();
}

const GameLogicManager::RoomActRoutes& GameLogicManager::roomActRoutes() {
    // Ready and Continue share a handler, as both mean that the player is waiting for the next
    // hand.
    static const RoomActRoutes routes("the room user actions",
                                      {
                                          {RoomAct::Ready, on<&GameLogicManager::roomActReady>},
                                          {RoomAct::Continue, on<&GameLogicManager::roomActReady>},
                                          {RoomAct::Leave, on<&GameLogicManager::roomActLeave>},
                                          {RoomAct::Removed, on<&GameLogicManager::roomActRemoved>},
                                          {RoomAct::SeriesOver, on<&GameLogicManager::roomActSeriesOver>},
                                          {RoomAct::PointsCleared, on<&GameLogicManager::roomActPointsCleared>},
                                      });
    return routes;
}

void GameLogicManager::ProcessRoomUserAction(RoomUserActionStruct action) {
    // User ids start at 1, so an empty action with id 0 is dropped before it can be matched to a
    // seat.
    if (action.UserID <= 0) return;
    // The other codes mean nothing at the table.
    roomActRoutes().tryRoute(*this, action.Act, action);
}

void GameLogicManager::roomActReady(const RoomUserActionStruct& action) {
    if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->setPlayerStatus(kStatusReady, getPlaySite(action.UserID));
}

void GameLogicManager::roomActLeave(const RoomUserActionStruct& action) {
    if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->onInviteUserLeaveGame(getPlaySite(action.UserID));
    // The player who left may be the one the host is about to remove, so an open question is
    // closed. This happens whichever player left.
    if (m_pUIgameScene) m_pUIgameScene->closeGlobalUI(kPopupKnockOut);
}

void GameLogicManager::roomActRemoved(const RoomUserActionStruct& action) {
    if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->onKnockUser(getPlaySite(action.UserID));
}

void GameLogicManager::roomActSeriesOver(const RoomUserActionStruct& action) {
    m_GameState = kGameStateIdle;
    m_IsInviteFightOver = true;
    // While the hand result is open, the end of the series is just noted in m_IsInviteFightOver.
    // GameOverCloseCallBack finds the flag and shows the end of the series then.
    if (m_pUIGameOverLayer || !m_pUIgameScene) return;
    if (action.reasonType == SeriesOver::WaitTimeUp)
        m_pUIgameScene->onInviteFightWaitTimeUp();
    else
        m_pUIgameScene->onInviteFightOver(action.reasonType);
}

void GameLogicManager::roomActPointsCleared() {
    if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->onCleanInvitePoint();
}

void GameLogicManager::onInvitePlayerResume(int userId) {
    if (m_CurRoomType != RoomPlay::Private || !m_pUIGamePlayerLayer) return;
    NpcPlayer* left = leftSeat();
    NpcPlayer* right = rightSeat();
    // Lifts the mark that onInviteResumeNotPlay puts on both opponents. An id found at neither
    // seat changes nothing.
    if (left && left->getUserid() == userId)
        left->setIsInviteOut(false);
    else if (right && right->getUserid() == userId)
        right->setIsInviteOut(false);
}

// Returns to a private room in which no hand is running. The host goes back to waiting for
// players, while a guest gets the invite frame.
void GameLogicManager::onInviteResumeNotPlay() {
    resetGameInfo(false, false);
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    if (m_pUIgameScene) {
        m_pUIgameScene->showInviteRoomName();
        m_pUIgameScene->showInviteBrnBar();
        m_pUIgameScene->showInviteRoomName();
        if (invite->getIsHost()) m_pUIgameScene->showInvitePSWToast();
        m_pUIgameScene->resetMatchRoomImage();
        m_pUIgameScene->hideMatchRanking();
    }
    if (m_pUIGamePlayerLayer) {
        m_pUIGamePlayerLayer->setIsInviteHost(invite->getIsHost());
        // Both opponents count as away at first; onInvitePlayerResume clears the mark for each one
        // that reports back.
        if (NpcPlayer* left = leftSeat()) left->setIsInviteOut(true);
        if (NpcPlayer* right = rightSeat()) right->setIsInviteOut(true);
        m_pUIGamePlayerLayer->updateInviteUserStatus();
        m_pUIGamePlayerLayer->updateKnockStatus();
        removeToast();
        if (invite->getIsHost())
            m_GameState = kGameStateInviteWait;
        else
            m_pUIGamePlayerLayer->setShowInviteFrame(true, false);
        if (m_pUIGamePlayerLayer->getInviteRecordBtn()) m_pUIGamePlayerLayer->getInviteRecordBtn()->setVisible(false);
    }
    invite->setIsAcceptInvitedAtRoom(false);
    // The flag of an earlier series is cleared, or closing the first hand's result would already
    // show the end of this one.
    m_IsInviteFightOver = false;
}

bool GameLogicManager::isInviteGameAndNoStart() const {
    // Relies on the order of the state values: those up to kGameStateLastWaiting lie before the
    // start. Idle is tested by itself, so it need not be in that range.
    return m_CurRoomType == RoomPlay::Private && (m_GameState == kGameStateIdle || m_GameState <= kGameStateLastWaiting);
}

// ---------------------------------------------------------------- after the hand, table windows

void GameLogicManager::showPlayerInfo(int site) {
    // Without a running hand there is no player card to show, so the waiting, idle and finished
    // match hand states are turned away.
    if (m_GameState <= kGameStateLastWaiting || m_GameState == kGameStateIdle || m_GameState == kGameStateMatchHandOver) return;
    if (!m_pUIgameScene) return;
    eng::Node* card = TableViews::createPlayerInfo(site);
    if (!card) return;
    const eng::Size vis = visible();
    // The own card and the left opponent's are placed at -405 design units, left of the screen's
    // edge, and the right opponent's at 1090. The heights are 450 from the bottom for the own card
    // and 100 below the top for the others.
    if (site == 0)
        card->setPosition(VisibleRect::getVec2ByDesign(-405, 450));
    else if (site == 1)
        card->setPosition(VisibleRect::getSinglePointByDesign(1090),
                          vis.height - VisibleRect::getSinglePointByDesign(100));
    else
        card->setPosition(-VisibleRect::getSinglePointByDesign(405),
                          vis.height - VisibleRect::getSinglePointByDesign(100));
    // The old popup is closed after the new card exists, so a failed creation leaves the present
    // popup alone.
    closeFrontGlobalUI();
    m_pUIgameScene->openGlobalUI(card, kPopupPlayerInfo);
    m_pGlobelTag = kPopupPlayerInfo;
}

void GameLogicManager::TopMenuSetCallback(eng::Ref*) {
    if (!m_pUIgameScene) return;
    eng::Node* settings = TableViews::createSetLayer(false);
    if (!settings) return;
    settings->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    centre(settings);
    m_pGlobelTag = kPopupSettings;
    m_pUIgameScene->openGlobalUI(settings, kPopupSettings);
}

void GameLogicManager::TopMenuRuleCallback(eng::Ref*) {
    DNGameRuleDialog* rules = DNGameRuleDialog::create(isWildcardRoom() ? 2 : 1);
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!rules || !scene) return;
    rules->setPosition(0, 0);
    // Added straight to the running scene at order 1000, above siblings with a lower order. It
    // does not go through openGlobalUI, so m_pGlobelTag does not know about it.
    scene->addChild(rules, 1000);
}

// Decides how the table goes on once the hand result is gone: a match shows its final result or
// waits for other tables, a private room gets ready for the next hand or ends its series, and
// elsewhere an invitation received during play is shown.
void GameLogicManager::GameOverCloseCallBack(eng::Ref*) {
    if (m_pUIGameOverLayer) {
        if (m_pUIgameScene) m_pUIgameScene->closeGlobalUI(TableViews::asNode(m_pUIGameOverLayer));
        m_pUIGameOverLayer = nullptr;
    }
    if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->endCountdown();
    if (m_pGlobelTag == kPopupHandResult) m_pGlobelTag = 0;
    if (!m_pUIgameScene) return;
    if (m_CurRoomType == RoomPlay::Match) {
        // ProcessMatchPerformance left this window waiting behind the hand result. After showing
        // it, the method returns without a reset, since MatchResultCloseCallBack takes over from
        // there.
        if (m_pUIMatchResultLayer) {
            TableViews::showView(m_pUIMatchResultLayer);
            return;
        }
        m_pUIgameScene->closeAllUI();
        m_pUIgameScene->endGameOverTime();
        resetGameInfo(true, false);
        // The waiting view is skipped when a match notice is already on the table, so that a
        // notice put up by a status message is not replaced.
        if (GameMatchDataManager::getInstance()->getWinType() == MatchWin::Fortune && !m_pUIgameScene->getChildByTag(kTableMatchNotice))
            showMatchWaitForOtherView();
    } else if (m_CurRoomType == RoomPlay::Private) {
        m_pUIgameScene->closeAllUI();
        const bool host = m_pUIGamePlayerLayer && m_pUIGamePlayerLayer->getIsInviteHost();
        if (host) {
            m_GameState = kGameStateInviteWait;
            m_pUIGamePlayerLayer->updateKnockStatus();
        } else {
            m_GameState = kGameStateIdle;
        }
        // The flag may have been set while the result was open. The series end is then shown now;
        // otherwise the table is reset for the next hand.
        if (m_IsInviteFightOver) {
            resetGameInfo(false, false);
            m_pUIgameScene->onInviteFightOver(SeriesOver::Played);
        } else {
            resetGameInfo(false, true);
        }
        if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->updateInviteUserStatus();
    } else if (GameInviteDataManager::getInstance()->getIsInvitedAtPlaying()) {
        m_pUIgameScene->showInvitedNoticeView();
    }
}

void GameLogicManager::GameOverContinueCallBack(eng::Ref*) {
    if (!m_pUIgameScene) return;
    GameBasicScene* scene = m_pUIgameScene;
    scene->closeAllUI();
    scene->endGameOverTime();
    // Called directly to clear the result window, its pointer and the tag by the same path as the
    // close button. The steps below then start from a closed result.
    GameOverCloseCallBack(nullptr);
    resetGameInfo(false, m_CurRoomType == RoomPlay::Private);
    scene->startContinueTimer();
    // A stored "WinMax" text brings up its dialog first, and the method returns before
    // requestContinueGame, so no request for a new hand is sent from here in that case.
    if (m_CurRoomType != RoomPlay::Private && !eng::UserDefault::getInstance()->getStringForKey("WinMax", "").empty()) {
        scene->showWinMaxDialog();
        return;
    }
    m_IsXuJu = true;
    requestContinueGame();
    // Ordinary tables and matches wait under the toast for the next hand, while a private room
    // goes on to refresh its seats.
    if (m_CurRoomType != RoomPlay::Private) {
        showWaitForStartToast();
        return;
    }
    if (m_IsInviteFightOver) {
        resetGameInfo(false, false);
        scene->onInviteFightOver(SeriesOver::Played);
    }
    if (m_pUIGamePlayerLayer) m_pUIGamePlayerLayer->updateInviteUserStatus();
}

void GameLogicManager::HideGameOverBarCallBack(eng::Ref*) {
    if (m_pUIgameScene) m_pUIgameScene->endGameOverTime();
}
