#include "RunWatcher.h"
#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>
#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/GlobalView.h"
#include "View/Login/LoginScene.h"
#include "Control/Data/UserData.h"
#include "Control/Net/NetRecvExecute.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Screenshots.h"
#include "ShownText.h"
#include "TableView.h"
#include "View/GameScene/Effects/GameOverLayer.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/Player.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Room/RoomListLayer.h"
#include "View/WindowTags.h"
#include "ui/ListView.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"

using tableview::findBelow;
using tableview::shownOnScreen;

namespace {

// The quick-start button among the bottom bar's children.
constexpr int kQuickStartTag = 34;
// The wildcard rooms' entrance among the lobby's room entrances.
constexpr int kWildcardEntranceTag = 2;
// Seconds the room list is given to slide in before a cell is touched.
constexpr double kRoomListSettle = 0.5;
// Seconds the result dialog is given to appear before its picture is taken.
constexpr double kResultPictureAfter = 1.0;
constexpr double kPictureTaken = -2;

// HOST:PORT as it is typed: an IPv6 address in brackets, so that its port reads apart from it.
std::string shownAddress(const std::string& hostAndPort) {
    const size_t colon = hostAndPort.rfind(':');
    if (colon == std::string::npos) return hostAndPort;
    const std::string host = hostAndPort.substr(0, colon);
    if (host.find(':') == std::string::npos || host.front() == '[') return hostAndPort;
    return "[" + host + "]" + hostAndPort.substr(colon);
}

}  // namespace

RunWatcher::RunWatcher(FILE* out, const Options& options) : m_out(out), m_options(options), m_plays(out) {}

std::string RunWatcher::className(const eng::Scene* scene) {
    if (!scene) return "(none)";
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*scene).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(*scene).name();
    free(name);
    return out;
}

void RunWatcher::line(const char* format, ...) {
    va_list args;
    va_start(args, format);
    tableview::printLine(m_out, format, args);
    va_end(args);
}

void RunWatcher::tapTold(const char* what) {
    // A tap that brings nothing (the server gone, say) is made again and again: told once, its
    // repeats counted when something else happens.
    if (m_lastTap == what) {
        ++m_tapRepeats;
        return;
    }
    tellTapRepeats();
    m_lastTap = what;
    line("tapping %s", what);
}

void RunWatcher::tellTapRepeats() {
    if (m_tapRepeats > 0)
        line("tapped %s %ld more time%s", m_lastTap.c_str(), m_tapRepeats, m_tapRepeats == 1 ? "" : "s");
    m_tapRepeats = 0;
    m_lastTap.clear();
}

void RunWatcher::sceneChanged(eng::Scene* scene, unsigned long long frame) {
    tellTapRepeats();
    line("scene %s (frame %llu)", className(scene).c_str(), frame);
    m_idle = 0;
    m_inLobby = dynamic_cast<LobbyScene*>(scene) ? 0 : -1;
    m_nextTap = m_options.lobbySettle;
    m_entranceTapAt = -1;
    m_resultAge = -1;
}

void RunWatcher::frameDone(float dt) {
    m_idle += dt;
    // A connection is told first, then what the server said on it, then the close that followed.
    watchConnection();
    if (m_connection == 3) m_standing += dt;
    watchServerDialogs();
    tellClose();
    watchRun();
    watchLogOn();
    watchLobby(dt);
    watchHand(dt);
    watchGiveUp(dt);
}

void RunWatcher::watchConnection() {
    ZQNetWorkManager* net = ZQNetWorkManager::peekInstance();
    SocketClient* socket = net ? net->getCurSocket() : nullptr;
    int state = 0;
    if (socket && socket->IsConnectPending())
        state = 1;
    else if (socket && socket->IsConnect())
        state = net->isHandshakeAnswered() ? 3 : 2;
    const std::string why = socket ? socket->GetLastError() : std::string();
    // An attempt can end between two frames, and the next one start: a name that does not resolve
    // fails before anything is pending, a server can accept and close, a connect left unanswered is
    // given up and tried again. The count of attempts shows each.
    const int attempts = net ? net->attemptsMade() : 0;
    const bool newAttempt = attempts != m_attemptsSeen;
    // The attempt before the current one was never seen ending (or never seen at all).
    const bool previousUnseen = newAttempt && (m_connection != 0 || attempts - m_attemptsSeen >= 2);
    // A connection whose handshake was answered and that stood the client's 60 s restarts its
    // limit when it ends, answered or not: the give-up counts the attempts after it.
    // The one the give-up closed ran out the limit instead: it was tried, and is counted.
    if (m_connection == 3 && (state != 3 || newAttempt)) {
        if (m_standing >= NetRecvExecute::kUnconnectedLimit && !net->isGivenUp()) m_attemptsBeforeLimit = m_attemptsSeen;
        m_standing = 0;
    }
    m_attemptsSeen = attempts;
    if (newAttempt || state != m_connection) {
        eng::Configuration* config = eng::Configuration::getInstance();
        m_address = shownAddress(config->getString("vexel.tavin.socketip", "") + ":" +
                                 std::to_string(config->getInt("vexel.tavin.socketport", 0)));
    }
    if (previousUnseen) {
        // It ended between two frames (one the client itself replaced leaves no error).
        if (net->previousAttemptAccepted() || !net->previousAttemptError().empty())
            attemptEnded(m_connection, net->previousAttemptAccepted(), net->previousAttemptError());
        m_connection = 0;
    }
    const bool cameAndWent = state == 0 && m_connection == 0 && socket && newAttempt;
    if (state == m_connection && !cameAndWent) return;
    const int was = m_connection;
    m_connection = state;
    if (state == 0) {
        // A connection the server accepted counts as a close whatever error it left (a handshake
        // sent into the close fails as a broken pipe); the give-up closes a connection that stands
        // itself, and its line says so.
        const bool accepted = was >= 2 || net->isConnectionAccepted();
        if (accepted && net->isGivenUp() && net->givenUpClosedConnection()) return;
        attemptEnded(was, accepted, why);
        return;
    }
    // While connections keep being closed, their attempts are counted with the closes.
    const bool quiet = m_closes > 0 || m_closesSeen > 0;
    if (state >= 2 && was < 2 && !quiet) line("connected to %s", m_address.c_str());
    if (state == 1 && !m_failureShown && !quiet) {
        line("connecting to %s", m_address.c_str());
    } else if (state == 3) {
        if (!quiet) line("handshake answered by %s", m_address.c_str());
        m_failureShown = false;
    }
    // Back after a cut, a connection that stands is told once a run, with what it still waits for:
    // the way back itself is told only once the server answers it (at a hand under way, only with
    // the table).
    if (state == 3 && quiet && !m_waitingTold && net->awaitsWayBack() && !net->isConnectionAnswered()) {
        line("connected to %s, waiting for %s", m_address.c_str(), net->awaitsSession() ? "the table" : "an answer");
        m_waitingTold = true;
    }
}

void RunWatcher::attemptEnded(int was, bool accepted, const std::string& why) {
    if (!accepted) {
        // One line for the first failure; the client keeps trying at its own pace.
        if (m_failureShown) return;
        line("cannot connect to %s%s%s; still trying", m_address.c_str(), why.empty() ? "" : ": ", why.c_str());
        m_failureShown = true;
        return;
    }
    if (was < 2 && m_closes == 0 && m_closesSeen == 0) line("connected to %s", m_address.c_str());
    ++m_closesSeen;
    if (m_closesSeen == 1 || !why.empty()) m_closeSeenWhy = why;
}

void RunWatcher::tellClose() {
    for (; m_closesSeen > 0; --m_closesSeen) {
        const std::string& why = m_closeSeenWhy;
        if (m_closes == 0) {
            m_closeWhy.clear();
            m_waitingTold = false;
        }
        m_plays.connectionCut();
        if (m_closes++ == 0)
            line("connection to %s closed%s%s", m_address.c_str(), why.empty() ? "" : ": ", why.c_str());
        if (!why.empty()) m_closeWhy = why;
    }
}

void RunWatcher::watchRun() {
    ZQNetWorkManager* net = ZQNetWorkManager::peekInstance();
    if (!net) return;
    SocketClient* socket = net->getCurSocket();
    const bool answered = socket && socket->IsConnect() && net->isConnectionAnswered();
    const bool givenUp = net->isGivenUp();
    if (m_closes > 0 && (answered || givenUp)) {
        if (m_closes > 1)
            line("connection to %s closed %d more times%s%s", m_address.c_str(), m_closes - 1,
                 m_closeWhy.empty() ? "" : ": ", m_closeWhy.c_str());
        if (answered) {
            line("connected to %s again", m_address.c_str());
            m_plays.connectionBack();
        }
        m_closes = 0;
    }
    if (givenUp && !m_givenUpShown) {
        tellTapRepeats();
        const int attempts = std::min(net->givenUpAttempts(), net->attemptsMade() - m_attemptsBeforeLimit);
        line("gave up connecting to %s after %d attempt%s: %s", shownAddress(net->givenUpAddress()).c_str(), attempts,
             attempts == 1 ? "" : "s", net->givenUpReason().c_str());
        if (m_gaveUpAge == -1) m_gaveUpAge = 0;
    }
    m_givenUpShown = givenUp;
}

void RunWatcher::watchServerDialogs() {
    // A refused log-on shows its reason in the log-on scene's refusal dialog (other dialogs there
    // are the client's own notices).
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    CommDialog* refusal = nullptr;
    if (dynamic_cast<LoginScene*>(scene))
        for (eng::Node* child : scene->getChildren())
            if (auto* d = dynamic_cast<CommDialog*>(child); d && d->getLocalZOrder() == LoginScene::kRefusalDialogZOrder)
                refusal = d;
    if (refusal && refusal != m_refusal && shownOnScreen(refusal)) {
        const std::string& reason = refusal->getMessage();
        line("log-on refused by the server: %s", reason.empty() ? "(no reason given)" : shownText(reason).c_str());
    }
    m_refusal = refusal;
    // The server's notice stands in one dialog whose text a newer notice replaces.
    auto* notice = scene ? dynamic_cast<CommDialog*>(scene->getChildByTag(GlobalView::kStartGameFailedTag)) : nullptr;
    eng::Node* background = notice && shownOnScreen(notice) ? notice->getpBg() : nullptr;
    if (!background) return;
    for (eng::Node* child : background->getChildren()) {
        auto* text = dynamic_cast<eng::Label*>(child);
        if (!text || child->getLocalZOrder() != GlobalView::kNoticeTextZOrder) continue;
        if (m_toldNotices.insert(text->getString()).second)
            line("server notice: %s", shownText(text->getString()).c_str());
    }
}

void RunWatcher::watchLogOn() {
    UserData* user = UserData::getInstance();
    int id = user->getUserID();
    if (id == m_userId) return;
    m_userId = id;
    if (id != 0) line("logged on as %d, gold %s", id, shownText(user->getGameGold()).c_str());
}

void RunWatcher::watchLobby(float dt) {
    // Once the client has given up, its dialog waits for a touch: nothing in the lobby answers.
    if (m_inLobby < 0 || handsDone() || m_gaveUpAge != -1) return;
    m_inLobby += dt;
    if (m_inLobby < m_nextTap) return;
    m_nextTap = m_inLobby + m_options.lobbyRetry;
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (m_options.wildcardRoom) {
        if (tapTowardsWildcardRoom()) {
            // The room list comes with the server's answer: the next step is looked for soon.
            m_nextTap = m_inLobby + kRoomListSettle;
        } else if (m_taps == 0) {
            line("the lobby shows no wildcard room entrance");
        }
        return;
    }
    BottomBarLayer* bar = findBelow<BottomBarLayer>(scene);
    eng::Node* button = bar ? bar->getChildByTag(kQuickStartTag) : nullptr;
    if (!button || !shownOnScreen(button)) {
        if (m_taps == 0 && m_nextTap - m_options.lobbyRetry <= m_options.lobbySettle)
            line("the lobby shows no quick-start button");
        return;
    }
    ++m_taps;
    tapTold("quick start");
    tableview::tap(button);
}

bool RunWatcher::tapTowardsWildcardRoom() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    auto* rooms = scene ? dynamic_cast<RoomListLayer*>(scene->getChildByTag(LobbyTag::RoomList)) : nullptr;
    if (rooms && shownOnScreen(rooms) && rooms->getpPlayerTypeID() == 4 && rooms->getpListView()) {
        // A cell's picture takes its touch; it carries the cell's place in the list as its tag.
        eng::ui::Widget* cell = rooms->getpListView()->getItem(0);
        eng::Node* picture = cell ? cell->getChildByTag(0) : nullptr;
        if (!picture || !shownOnScreen(picture)) return false;
        ++m_taps;
        tapTold("the first wildcard room of the list");
        // The room's leader heads stand over a part of its picture.
        return tableview::tapUncovered(picture);
    }
    auto* lobby = dynamic_cast<LobbyScene*>(scene);
    MainViewLayer* view = lobby ? lobby->getpMainView() : nullptr;
    eng::Node* entrance = view ? view->getEntrance(kWildcardEntranceTag) : nullptr;
    if (!entrance || !shownOnScreen(entrance)) return false;
    // The list is looked for soon after a tap; the entrance is tapped again only as the quick start is.
    if (m_entranceTapAt >= 0 && m_inLobby - m_entranceTapAt < m_options.lobbyRetry) return true;
    m_entranceTapAt = m_inLobby;
    ++m_taps;
    tapTold("the wildcard rooms' entrance");
    return tableview::tap(entrance);
}

void RunWatcher::watchGiveUp(float dt) {
    if (m_gaveUpAge < 0) {
        // The picture is written after the draw of the frame that followed.
        if (m_gaveUpAge == kPictureTaken) m_gaveUpAge = kDone;
        return;
    }
    m_gaveUpAge += dt;
    if (m_gaveUpAge < kResultPictureAfter) return;
    if (!m_options.handScreenshots) {
        m_gaveUpAge = kDone;
        return;
    }
    m_gaveUpAge = kPictureTaken;
    takeScreenshot("gave-up.png", "the give-up");
}

void RunWatcher::watchHand(float dt) {
    m_plays.frameDone();
    // A hand whose seats think long is no run standing still while its plays come.
    if (m_plays.toldThisFrame()) m_idle = 0;
    if (m_plays.handEnded()) {
        ++m_hands;
        m_idle = 0;
        m_resultAge = m_options.handScreenshots ? 0 : -1;
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        // The own seat shows the role played and the balance the hand ended with; the result
        // window, made with the result, the score and the table fee ("本局消耗%d金币").
        GamePlayerLayer* own = findBelow<GamePlayerLayer>(scene);
        GameOverLayer* result = findBelow<GameOverLayer>(scene);
        if (result && result->isMatchResult()) result = nullptr;
        // The balance is the server's own text: escaped like every other word of the server. A private
        // room's seat shows the points of its series instead.
        const bool privateRoom = tableview::logic() && tableview::logic()->getCurRoomType() == RoomPlay::Private;
        const std::string balance =
            privateRoom && own ? std::to_string(own->getInvitePoints())
                               : shownText(own ? own->getEnterCash() : UserData::getInstance()->getGameGold());
        const char* balanceName = privateRoom ? "points" : "balance";
        std::string fee;
        if (result)
            if (auto* tax = result->getChildByName<eng::Label*>("tax"))
                for (char ch : tax->getString())
                    if (ch >= '0' && ch <= '9') fee += ch;
        const int score = result ? result->getShowScore() : 0;
        const Role role = handRole(result);
        const int played = m_plays.ownCardsPlayed();
        // The landlord wins only by playing out; any other count after a missed end is what the
        // table showed before the cut.
        const bool allPlayed = m_plays.endMissed() && role == Role::Landlord && score > 0;
        char cards[64];
        snprintf(cards, sizeof cards, "%d card%s played%s", allPlayed ? 20 : played, !allPlayed && played == 1 ? "" : "s",
                 m_plays.endMissed() && !allPlayed ? " before the cut" : "");
        const char* roleText = role == Role::Landlord ? "you played the landlord, " : role == Role::Farmer ? "you played a farmer, " : "";
        if (!result) {
            line("hand %ld: over (%s%s), no result window, %s %s", m_hands, roleText, cards, balanceName, balance.c_str());
            return;
        }
        const bool won = score > 0;
        const char* winner = role == Role::Unknown ? (won ? "you won" : "you lost")
                             : won == (role == Role::Landlord) ? "the landlord won"
                                                               : "the farmers won";
        line("hand %ld: %s (%s%s), score %+d%s, %s %s", m_hands, winner, roleText, cards, score,
             fee.empty() ? "" : (", table fee " + fee).c_str(), balanceName, balance.c_str());
        return;
    }
    if (m_resultAge == kPictureTaken) {
        // The picture is written after the draw of the frame that followed.
        m_resultAge = -1;
    } else if (m_resultAge >= 0) {
        m_resultAge += dt;
        if (m_resultAge >= kResultPictureAfter) {
            m_resultAge = kPictureTaken;
            char name[48];
            snprintf(name, sizeof name, "hand-%03ld-result.png", m_hands);
            takeScreenshot(name, "hand " + std::to_string(m_hands) + " result");
        }
    }
}

RunWatcher::Role RunWatcher::handRole(GameOverLayer* result) const {
    const int landlord = m_plays.landlordSite();
    if (landlord >= 0) return landlord == 0 ? Role::Landlord : Role::Farmer;
    if (!result) return Role::Unknown;
    // The landlord was settled while the connection was gone: the result's changes tell him, the
    // landlord's the other way from both farmers'. A change of 0 (a stake its loser could not pay)
    // leaves it open.
    eng::Node* window = result->getpBg();
    auto change = [window](const char* name) {
        auto* label = window ? window->getChildByName<eng::Label*>(name) : nullptr;
        return label ? std::atoi(label->getString().c_str()) : 0;
    };
    const int own = result->getShowScore(), right = change("rightScore"), left = change("leftScore");
    if (own == 0 || right == 0 || left == 0) return Role::Unknown;
    const bool rightSame = (right > 0) == (own > 0), leftSame = (left > 0) == (own > 0);
    if (!rightSame && !leftSame) return Role::Landlord;
    return rightSame != leftSame ? Role::Farmer : Role::Unknown;
}
