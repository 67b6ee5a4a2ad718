/*
 * Checks how the program treats a message from the server by comparing text digests of its state
 * before and after delivery. Samples are gathered in one list through addRouteSamples and read
 * back through routeSamples, with routeSampleName giving each its test name. For one sample,
 * walkRoute first delivers damaged payloads, which have to leave the digest as it was and log one
 * drop each, and then the whole payload. The damaged ones must come first, because they are all
 * measured against the digest taken at the start.
 */
#include "support/RouteWalk.h"
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <typeinfo>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/SpriteFrame.h"
#include "renderer/Texture2D.h"
#include "Control/Data/UserData.h"
#include "Control/Data/OfficeReward.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/GameMatchDataManager.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Lobby/TopBarLayer.h"
#include "Control/Net/MsgTypes.h"
#include "FakeHost.h"
#include "audio/SimpleAudioEngine.h"
#include "base/UserDefault.h"
#include "support/GameFixture.h"

namespace test {

namespace {

// The list is built on first use, so samples can be added during static initialisation of other
// source files, whatever order those run in.
std::vector<RouteSample>& registry() {
    static std::vector<RouteSample> samples;
    return samples;
}

// Writes one line per node, parent before children, indented by one space per level. Hidden nodes
// and their children are included, so a change inside a hidden window counts too. n must not be
// null.
void digestTree(const eng::Node* n, int depth, std::ostringstream& out) {
    char place[64];
    // Positions are rounded to one decimal, so 10.01 and 10.04 both read 10.0 and so small a move
    // goes unnoticed. A longer text would be cut to fit the buffer, not overflow it.
    std::snprintf(place, sizeof place, "%.1f,%.1f", double(n->getPosition().x), double(n->getPosition().y));
    // The node is dereferenced so that typeid names its real class and not eng::Node. The spelling
    // depends on the compiler, which does no harm as long as digests are compared within one run.
    out << std::string(size_t(depth), ' ') << typeid(*n).name() << " #" << n->getTag() << " '" << n->getName()
        << "' " << (n->isVisible() ? "shown" : "hidden") << " @" << place;
    if (auto* l = dynamic_cast<const eng::Label*>(n)) out << " \"" << l->getString() << "\"";
    // A nine-slice frame by its picture (two toasts may differ in nothing else).
    if (auto* frame = dynamic_cast<const eng::Scale9Sprite*>(n))
        if (frame->getSpriteFrame() && frame->getSpriteFrame()->getTexture())
            out << " [" << frame->getSpriteFrame()->getTexture()->getPath() << "]";
    out << "\n";
    for (const eng::Node* c : n->getChildren()) digestTree(c, depth + 1, out);
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The first line where two digests part, for the failure message.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::istringstream ia(a), ib(b);
    std::string la, lb;
    for (int line = 1;; ++line) {
        // Both streams are read on every round, even when one has ended, so the line number holds
        // for both. With "a", "b" against "a" alone, round 2 reports before "b", after "<end>".
        bool ma = bool(std::getline(ia, la)), mb = bool(std::getline(ib, lb));
        if (!ma && !mb) return "no difference";
        if (!ma || !mb || la != lb)
            return "line " + std::to_string(line) + ": before \"" + (ma ? la : "<end>") + "\", after \"" +
                   (mb ? lb : "<end>") + "\"";
    }
}

}  // namespace

// Samples are copied to the end of the list and duplicates are kept. The constant true lets the
// call serve as the initialiser of a variable, which runs it at start-up. Adding may move the
// list's storage, so iterators into it do not survive.
bool addRouteSamples(const std::vector<RouteSample>& samples) {
    registry().insert(registry().end(), samples.begin(), samples.end());
    return true;
}

const std::vector<RouteSample>& routeSamples() { return registry(); }

std::string routeSampleName(const ::testing::TestParamInfo<RouteSample>& info) {
    const RouteSample& s = info.param;
    // Kinds and codes are small numbers; message types are three bytes.
    std::string key = s.key >= 0x10000 && Msg::isKnown(s.key) ? std::string(Msg::name(s.key)) : std::to_string(s.key);
    // The index keeps names distinct even when table and key are equal. Table "a.b" with key 5 at
    // index 12 becomes "a_b_5_12" after the loop below, since googletest accepts only letters,
    // digits and underscores.
    std::string name = s.table + "_" + key + "_" + std::to_string(info.index);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// Lays the state out as text under "==" headings. What is not printed here cannot be seen by
// walkRoute: when a message starts to change a new field, that field has to be added, or a damaged
// message that alters it would pass unnoticed.
std::string GameFixture::stateDigest() {
    std::ostringstream out;
    out << "== scene\n";
    // Without a running scene the section stays empty and the rest is still written.
    if (eng::Scene* s = scene()) digestTree(s, 0, out);
    UserData* u = UserData::getInstance();
    out << "== player\n"
        << u->getUserID() << " " << u->getNickname() << " gold " << u->getGameGold() << " diamonds "
        << u->getGameDiamond() << " level " << u->getLevel() << " vip " << u->getVipGrade() << " icon "
        << u->getIconID() << "/" << u->getIconFrameID() << " gender " << u->getGender() << " office "
        << u->getOfficeLevel() << " " << u->getOfficeNick() << " region " << u->getRegion() << " first charge "
        << u->getFirstCharge() << " vip status " << u->getVipStatus() << "\n";
    // Only the length goes in, so swapping one queued broadcast for another would not show.
    out << "== broadcasts queued\n" << u->getFlashMsgList().size() << "\n";
    GameGlobalDataManager* g = GameGlobalDataManager::getInstance();
    out << "== global\nscene type " << g->getCurSceneType() << "\n";
    out << "== rooms\n";
    GameZone& zone = ZQDataManager::getInstance()->m_gameZone;
    // A play type without a room list is skipped, whereas one with an empty list still writes its
    // heading, so the two cases read differently.
    for (int key = 0; key < 10; ++key)
        if (std::vector<GameRoom*>* rooms = zone.getGameRooms(key)) {
            out << "play type " << key << ":";
            for (const GameRoom* r : *rooms) out << " " << r->getGZID() << "/" << r->getEnterFortune();
            out << "\n";
        }
    for (int kind = 1; kind <= 2; ++kind)
        if (std::vector<MatchRoom*>* matches = zone.getMatchRooms(kind)) {
            out << "match kind " << kind << ":";
            for (const MatchRoom* m : *matches)
                out << " " << m->getMatchID() << " signed " << m->getSignupPlayer() << "/" << m->getSignupFlag()
                    << " wait " << m->getWaitTime();
            out << "\n";
        }
    // This reads the settings file itself, so a changed setting shows up only once it has been
    // written there.
    out << "== settings\n" << fileText(eng::UserDefault::getXMLFilePath()) << "\n";
    const MyGuildInfoStruct& guild = u->myGuild;
    out << "== guild\n"
        << guild.guildId << " members " << guild.memberCount << " " << guild.members.size() << "/"
        << guild.membersByLogin.size() << "/" << guild.membersByWeek.size() << " applications " << guild.joinTotal
        << " " << guild.joinList.size() << " records " << guild.recordTotal << " " << guild.dailyRecords.size()
        << " contributions " << guild.contribList.size() << " guild list " << u->guildListTotal << " "
        << u->guildList.size() << " applied";
    for (const GuildInfoStruct& listed : u->guildList) out << " " << listed.isApplied;
    out << "\n";
    out << "== sent\n";
    // The requests are written out in full, so a message that makes the client send something
    // counts as a change even when nothing on screen moves.
    for (const ClientFrame& f : requests()) out << hexBody(f) << "\n";
    out << "== sounds\n" << eng::SimpleAudioEngine::getInstance()->getRecords().size() << "\n";
    out << "== host calls\n" << fakeHost().calls().size() << "\n";
    // What the global readers keep beyond the player's record: the hand, match and room in play.
    GameStartData& hand = ZQDataManager::getInstance()->m_startData;
    GameRoom& room = ZQDataManager::getInstance()->m_curGameRoom;
    GameLogicManager* logic = GameLogicManager::getInstance();
    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    OfficeReward* offer = OfficeReward::getInstance();
    out << "== in play\nstart " << g->getStartGameType() << " game " << g->getCurGameId() << " play "
        << g->getCurPlayId() << " room " << g->getPlayRoomId() << "\nhand " << hand.getGameType() << " "
        << hand.getGameId() << " " << hand.getGamePlayId() << " players " << hand.getPlayerCount() << " resume "
        << hand.getResume() << "\ntable " << logic->getCurRoomType() << " base " << logic->getCurRoomBase()
        << " progress " << logic->getCurJinDu() << " props time " << logic->getnSevenDayRPTime() << "\nmatch "
        << match->getStatus() << " " << match->getMatchId() << " " << match->getInstId() << "\ninvite "
        << invite->getRoomId() << " buddies " << invite->getBuddyIdCount() << " multiple " << invite->getBaseMultiple()
        << " invited " << invite->getInvitedPlayCount() << " resume " << invite->getIsResume() << "\nroom "
        << room.getGameId() << " " << room.getGZID() << " " << room.getName() << "\nitems " << u->magicVector.size()
        << " used " << u->magicUseVector.size() << " pack " << u->backpackVector.size() << " privilege "
        << u->getIsTequan() << " fund " << u->getIsFund() << " price " << u->getMoneyNum() << " daily "
        << u->getIsHaveDailyFinfished() << " ad " << u->getAdStatus() << "\noffer " << offer->getNumber() << " "
        << offer->getReward() << "\nlocked:";
    // Lock flags stand apart from the room list above, and only for these two play types.
    for (int playType : {2, 4})
        if (std::vector<GameRoom*>* rooms = ZQDataManager::getInstance()->m_gameZone.getGameRooms(playType))
            for (const GameRoom* r : *rooms) out << " " << r->getGZID() << "=" << r->getLockFlag();
    out << "\n";
    for (NpcPlayer* seat : {logic->leftSeat(), logic->rightSeat()})
        if (seat)
            out << "seat " << seat->getUserid() << " invited out " << seat->getIsInviteOut() << " points "
                << seat->getInvitePoints() << "\n";
    // Each step may yield null, as with a scene that is not the lobby; the line is then left out
    // and not written empty.
    if (LobbyScene* lobby = dynamic_cast<LobbyScene*>(scene()))
        if (MainViewLayer* view = lobby->getpMainView())
            if (TopBarLayer* bar = view->getpTopBar())
                out << "ad tips " << bar->adNotReadyTip << "|" << bar->adSpareTip << "|" << bar->adVideoParam << "\n";
    return out.str();
}

// Runs one sample through its cuts, its over-counted variants and then its whole payload. A failed
// expectation does not stop the walk, except that the cuts end at the first failure.
void GameFixture::walkRoute(const RouteSample& sample) {
    // This assertion returns from the function at once, so it has to stand before m_deliverStep is
    // changed.
    ASSERT_FALSE(sample.payload.empty()) << "a sample without a payload proves nothing";
    const float kept = m_deliverStep;
    // Zero applies to every delivery below. The old value is put back by hand at both exits, so
    // any new early return has to restore it as well.
    m_deliverStep = 0;
    const std::string before = stateDigest();
    // Delivers one damaged payload and tells whether it was refused properly: digest equal to the
    // one from the start and exactly one new drop line.
    auto refused = [&](const Bytes& payload, const std::string& what) {
        // Remembering the number of console lines limits the search below to those this delivery
        // added.
        const size_t lines = consoleLines().size();
        deliver(sample.type, payload);
        const std::string after = stateDigest();
        // The digests are compared as a plain bool so that a failure prints only the first
        // differing line, not two whole digests.
        EXPECT_TRUE(before == after) << sample.table << " / " << Msg::name(sample.type) << ", " << what
                                 << ", changed: " << firstDifference(before, after);
        int drops = 0;
        for (size_t i = lines; i < consoleLines().size(); ++i)
            if (consoleLines()[i].find(" dropped by ") != std::string::npos) ++drops;
        EXPECT_EQ(drops, 1) << sample.table << " / " << Msg::name(sample.type) << ", " << what
                            << ": one drop line expected";
        return before == after && drops == 1;
    };
    // keptFrom is the first length at which a cut is no longer expected to be refused; zero means
    // there is none. With a payload of 10 bytes and keptFrom 6, cuts of 1 to 5 bytes are tried;
    // with keptFrom 0 or 20, cuts of 1 to 9. The empty payload is never tried.
    const size_t end = sample.keptFrom ? std::min(sample.keptFrom, sample.payload.size()) : sample.payload.size();
    // Stops at the first bad cut: if state has leaked in, every later comparison with the starting
    // digest would fail for the same reason.
    for (size_t n = 1; n < end; ++n)
        if (!refused(Bytes(sample.payload.begin(), sample.payload.begin() + long(n)), "cut at " + std::to_string(n)))
            break;
    // Here the result is ignored, so each variant is delivered and reported even if an earlier one
    // failed.
    for (size_t i = 0; i < sample.overCounted.size(); ++i)
        refused(sample.overCounted[i], "over-counted variant " + std::to_string(i));
    // For a message that is read but keeps nothing, the whole payload must leave the digest alone
    // as well. Only the missing drop line then tells it from a refused one.
    if (!sample.acts) {
        const int drops = logCount(" dropped by ");
        deliver(sample.type, sample.payload);
        const std::string after = stateDigest();
        EXPECT_TRUE(before == after) << sample.table << " / " << Msg::name(sample.type)
                                     << ": keeps nothing, but changed: " << firstDifference(before, after);
        EXPECT_EQ(logCount(" dropped by "), drops) << sample.table << " / " << Msg::name(sample.type)
                                                   << ": the whole sample is read";
        m_deliverStep = kept;
        return;
    }
    const int drops = logCount(" dropped by ");
    deliver(sample.type, sample.payload);
    const std::string after = stateDigest();
    // The opposite expectation to the cuts: if even the whole payload left no trace in the digest,
    // an unchanged digest after a cut would be no evidence of refusal.
    EXPECT_FALSE(before == after) << sample.table << " / " << Msg::name(sample.type)
                                  << ": the whole sample changes nothing, so its cuts prove nothing";
    EXPECT_EQ(logCount(" dropped by "), drops) << sample.table << " / " << Msg::name(sample.type)
                                               << ": the whole sample is read once, to its end";
    // Each text must be absent at the start, otherwise finding it afterwards would not show that
    // this message put it there.
    for (const std::string& shown : sample.shows) {
        EXPECT_EQ(before.find(shown), std::string::npos) << "shown before: " << shown;
        EXPECT_NE(after.find(shown), std::string::npos)
            << sample.table << " / " << sample.key << ": does not show " << shown;
    }
    // Only the first text is timed. With shownFor 2 it must still be in the digest after 2 seconds
    // and be gone at 2.25, so the quarter second is the tolerance for its removal.
    if (sample.shownFor > 0 && !sample.shows.empty()) {
        const std::string& shown = sample.shows.front();
        stepSeconds(sample.shownFor);
        EXPECT_NE(stateDigest().find(shown), std::string::npos)
            << sample.table << " / " << sample.key << ": " << shown << " is gone before " << sample.shownFor << " s";
        stepSeconds(0.25f);
        EXPECT_EQ(stateDigest().find(shown), std::string::npos)
            << sample.table << " / " << sample.key << ": " << shown << " is still shown after " << sample.shownFor
            << " s";
    }
    m_deliverStep = kept;
}

}  // namespace test
