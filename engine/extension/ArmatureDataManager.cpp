/*
 * Keeps armature descriptions by name, read from JSON files or added directly, and hands out
 * pointers to its own entries. A file is parsed completely into a local list before the registry
 * changes, so a failed parse leaves the registry as it was. m_files remembers which names each
 * path supplied, and removal works from that record. An entry added later replaces one of the same
 * name, and a pointer from getArmatureData must not be used after its entry is removed.
 */
#include "extension/ArmatureDataManager.h"
#include <memory>
#include <rapidjson/document.h>
#include "base/Console.h"
#include "platform/FileUtils.h"

namespace eng {

namespace {
// Shared by getInstance and destroyInstance; after a destroy, the next getInstance builds a new
// manager.
std::unique_ptr<ArmatureDataManager>& instanceSlot() {
    static std::unique_ptr<ArmatureDataManager> s;
    return s;
}
}  // namespace

// The first movement of that name wins. The result points into the movements vector and lasts only
// as long as that vector is unchanged.
const ArmatureMovementData* ArmatureData::findMovement(const std::string& movement) const {
    for (const ArmatureMovementData& m : movements)
        if (m.name == movement) return &m;
    return nullptr;
}

ArmatureDataManager* ArmatureDataManager::getInstance() {
    auto& s = instanceSlot();
    if (!s) s.reset(new ArmatureDataManager());
    return s.get();
}

void ArmatureDataManager::destroyInstance() { instanceSlot().reset(); }

void ArmatureDataManager::addArmatureFileInfo(const std::string& configFilePath) {
    if (!FileUtils::getInstance()->isFileExist(configFilePath)) {
        log("ArmatureDataManager: missing armature file %s", configFilePath.c_str());
        return;
    }
    std::vector<ArmatureData> found;
    if (!parseFile(configFilePath, found)) {
        log("ArmatureDataManager: unreadable armature file %s", configFilePath.c_str());
        return;
    }
    std::set<std::string>& names = m_files[configFilePath];
    for (ArmatureData& d : found) {
        // The name is recorded first, because the next line moves d away.
        names.insert(d.name);
        m_armatures[d.name] = std::move(d);
    }
}

// The recorded names leave the registry whichever source last wrote their entries. A path that was
// not loaded is ignored.
void ArmatureDataManager::removeArmatureFileInfo(const std::string& configFilePath) {
    auto it = m_files.find(configFilePath);
    if (it == m_files.end()) return;
    for (const std::string& name : it->second) m_armatures.erase(name);
    m_files.erase(it);
}

void ArmatureDataManager::addArmatureData(const ArmatureData& data) { m_armatures[data.name] = data; }

// The size is not set here and keeps the default of ArmatureData.
void ArmatureDataManager::addArmatureData(const std::string& name, const std::vector<ArmatureMovementData>& movements) {
    ArmatureData d;
    d.name = name;
    d.movements = movements;
    addArmatureData(d);
}

void ArmatureDataManager::removeArmatureData(const std::string& name) { m_armatures.erase(name); }

const ArmatureData* ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = m_armatures.find(name);
    return it == m_armatures.end() ? nullptr : &it->second;
}

// Fails only when the text is not JSON or its root is not an object; an object with neither list
// succeeds and yields nothing. Both lists are merged by name in byName, so an armature with no
// animations is still registered, and out receives the entries sorted by name.
bool ArmatureDataManager::parseFile(const std::string& path, std::vector<ArmatureData>& out) const {
    std::string text = FileUtils::getInstance()->getStringFromFile(path);
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject()) return false;
    std::map<std::string, ArmatureData> byName;
    // An empty result stands for a non-object, a missing name or a name that is not text. Skipping
    // empty names therefore also guarantees an object for the later FindMember calls, which
    // require one.
    auto nameOf = [](const rapidjson::Value& v) -> std::string {
        if (!v.IsObject()) return std::string();
        auto it = v.FindMember("name");
        return it != v.MemberEnd() && it->value.IsString() ? std::string(it->value.GetString()) : std::string();
    };
    auto list = [&](const char* key) -> const rapidjson::Value* {
        auto it = doc.FindMember(key);
        return it != doc.MemberEnd() && it->value.IsArray() ? &it->value : nullptr;
    };
    if (const rapidjson::Value* arms = list("armature_data"))
        for (const rapidjson::Value& a : arms->GetArray()) {
            std::string name = nameOf(a);
            if (!name.empty()) byName[name].name = name;
        }
    if (const rapidjson::Value* anims = list("animation_data"))
        for (const rapidjson::Value& a : anims->GetArray()) {
            std::string name = nameOf(a);
            if (name.empty()) continue;
            // Finds the entry made from armature_data or creates one, so animations alone are
            // enough to define an armature. A repeated name appends to the same movement list.
            ArmatureData& d = byName[name];
            d.name = name;
            auto movs = a.FindMember("mov_data");
            if (movs == a.MemberEnd() || !movs->value.IsArray()) continue;
            for (const rapidjson::Value& m : movs->value.GetArray()) {
                ArmatureMovementData md;
                md.name = nameOf(m);
                if (md.name.empty()) continue;
                float frames = 0, speed = 1;
                auto dr = m.FindMember("dr");
                if (dr != m.MemberEnd() && dr->value.IsNumber()) frames = float(dr->value.GetDouble());
                auto sc = m.FindMember("sc");
                // Only a positive scale is accepted, which keeps the division below away from
                // zero.
                if (sc != m.MemberEnd() && sc->value.IsNumber() && sc->value.GetDouble() > 0)
                    speed = float(sc->value.GetDouble());
                auto lp = m.FindMember("lp");
                // A movement without this flag loops. A bool counts as it is, a number when it is
                // non-zero, and a value of another type means no loop.
                md.loop =
                    lp == m.MemberEnd() ||
                    (lp->value.IsBool() ? lp->value.GetBool() : lp->value.IsNumber() && lp->value.GetDouble() != 0);
                // A smaller scale lengthens the movement: 0.5 doubles its duration. With no
                // positive frame count the duration is 0, which ArmatureAnimation::update handles
                // as a cycle of no length.
                md.duration = frames > 0 ? frames / (kFramesPerSecond * speed) : 0.f;
                d.movements.push_back(md);
            }
        }
    for (auto& entry : byName) out.push_back(std::move(entry.second));
    return true;
}

}  // namespace eng
