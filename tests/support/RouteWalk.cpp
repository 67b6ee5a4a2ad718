#include "support/RouteWalk.h"
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <typeinfo>
#include "2d/Label.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgTypes.h"
#include "FakeHost.h"
#include "audio/SimpleAudioEngine.h"
#include "base/UserDefault.h"
#include "support/GameFixture.h"

namespace test {

namespace {

std::vector<RouteSample>& registry() {
    static std::vector<RouteSample> samples;
    return samples;
}

void digestTree(const eng::Node* n, int depth, std::ostringstream& out) {
    char place[64];
    std::snprintf(place, sizeof place, "%.1f,%.1f", double(n->getPosition().x), double(n->getPosition().y));
    out << std::string(size_t(depth), ' ') << typeid(*n).name() << " #" << n->getTag() << " '" << n->getName()
        << "' " << (n->isVisible() ? "shown" : "hidden") << " @" << place;
    if (auto* l = dynamic_cast<const eng::Label*>(n)) out << " \"" << l->getString() << "\"";
    out << "\n";
    for (const eng::Node* c : n->getChildren()) digestTree(c, depth + 1, out);
}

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
        bool ma = bool(std::getline(ia, la)), mb = bool(std::getline(ib, lb));
        if (!ma && !mb) return "no difference";
        if (!ma || !mb || la != lb)
            return "line " + std::to_string(line) + ": before \"" + (ma ? la : "<end>") + "\", after \"" +
                   (mb ? lb : "<end>") + "\"";
    }
}

}  // namespace

bool addRouteSamples(const std::vector<RouteSample>& samples) {
    registry().insert(registry().end(), samples.begin(), samples.end());
    return true;
}

const std::vector<RouteSample>& routeSamples() { return registry(); }

std::string routeSampleName(const ::testing::TestParamInfo<RouteSample>& info) {
    const RouteSample& s = info.param;
    // Kinds and codes are small numbers; message types are three bytes.
    std::string key = s.key >= 0x10000 && Msg::isKnown(s.key) ? std::string(Msg::name(s.key)) : std::to_string(s.key);
    std::string name = s.table + "_" + key + "_" + std::to_string(info.index);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

std::string GameFixture::stateDigest() {
    std::ostringstream out;
    out << "== scene\n";
    if (eng::Scene* s = scene()) digestTree(s, 0, out);
    UserData* u = UserData::getInstance();
    out << "== player\n"
        << u->getUserID() << " " << u->getNickname() << " gold " << u->getGameGold() << " diamonds "
        << u->getGameDiamond() << " level " << u->getLevel() << " vip " << u->getVipGrade() << " icon "
        << u->getIconID() << "/" << u->getIconFrameID() << " gender " << u->getGender() << " office "
        << u->getOfficeLevel() << " " << u->getOfficeNick() << " region " << u->getRegion() << " first charge "
        << u->getFirstCharge() << " vip status " << u->getVipStatus() << "\n";
    GameGlobalDataManager* g = GameGlobalDataManager::getInstance();
    out << "== global\nscene type " << g->getCurSceneType() << "\n";
    out << "== settings\n" << fileText(eng::UserDefault::getXMLFilePath()) << "\n";
    const MyGuildInfoStruct& guild = u->guildInfo;
    out << "== guild\n"
        << guild.guildId << " members " << guild.memberCount << " " << guild.members.size() << "/"
        << guild.membersByLogin.size() << "/" << guild.membersByWeek.size() << " applications " << guild.joinTotal
        << " " << guild.joinList.size() << " records " << guild.recordTotal << " " << guild.dailyRecords.size()
        << " contributions " << guild.contribList.size() << " guild list " << u->guildListCount << " "
        << u->guildInfoVector.size() << "\n";
    out << "== sent\n";
    for (const ClientFrame& f : requests()) out << hexBody(f) << "\n";
    out << "== sounds\n" << eng::SimpleAudioEngine::getInstance()->getRecords().size() << "\n";
    out << "== host calls\n" << fakeHost().calls().size() << "\n";
    return out.str();
}

void GameFixture::walkRoute(const RouteSample& sample) {
    ASSERT_FALSE(sample.payload.empty()) << "a sample without a payload proves nothing";
    const float kept = m_deliverStep;
    m_deliverStep = 0;
    const std::string before = stateDigest();
    auto refused = [&](const Bytes& payload, const std::string& what) {
        const size_t lines = consoleLines().size();
        deliver(sample.type, payload);
        const std::string after = stateDigest();
        EXPECT_TRUE(before == after) << sample.table << " / " << Msg::name(sample.type) << ", " << what
                                 << ", changed: " << firstDifference(before, after);
        int drops = 0;
        for (size_t i = lines; i < consoleLines().size(); ++i)
            if (consoleLines()[i].find(" dropped by ") != std::string::npos) ++drops;
        EXPECT_EQ(drops, 1) << sample.table << " / " << Msg::name(sample.type) << ", " << what
                            << ": one drop line expected";
        return before == after && drops == 1;
    };
    const size_t end = sample.keptFrom ? std::min(sample.keptFrom, sample.payload.size()) : sample.payload.size();
    for (size_t n = 1; n < end; ++n)
        if (!refused(Bytes(sample.payload.begin(), sample.payload.begin() + long(n)), "cut at " + std::to_string(n)))
            break;
    for (size_t i = 0; i < sample.overCounted.size(); ++i)
        refused(sample.overCounted[i], "over-counted variant " + std::to_string(i));
    deliver(sample.type, sample.payload);
    EXPECT_NE(before, stateDigest()) << sample.table << " / " << Msg::name(sample.type)
                                     << ": the whole sample changes nothing, so its cuts prove nothing";
    m_deliverStep = kept;
}

}  // namespace test
