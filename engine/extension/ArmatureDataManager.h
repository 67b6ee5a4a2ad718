#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>
#include "base/Types.h"

namespace eng {

// One movement of an armature: its name, the length of one cycle and whether it loops.
struct ArmatureMovementData {
    std::string name;
    float duration = 1.f;  // seconds per cycle
    bool loop = true;
};

// What the registry knows of an armature.
struct ArmatureData {
    std::string name;
    Size size{100, 100};
    std::vector<ArmatureMovementData> movements;
    const ArmatureMovementData* findMovement(const std::string& movement) const;
};

// The registry of armatures. Headless there is no skeleton art: armatures come from fixtures
// (addArmatureData) or from the names and movements of an ".ExportJson" file that exists
// (addArmatureFileInfo reads its "armature_data" names and its "animation_data" movements: "dr"
// frames at 60 per second, divided by the speed "sc" when present, and the loop flag "lp").
// Look-ups are truthful: an armature is known only while some file or fixture registered it.
class ArmatureDataManager {
public:
    static constexpr float kFramesPerSecond = 60.f;

    static ArmatureDataManager* getInstance();
    static void destroyInstance();

    // A missing or unreadable file logs one line and registers nothing.
    void addArmatureFileInfo(const std::string& configFilePath);
    // Forgets the armatures the file registered.
    void removeArmatureFileInfo(const std::string& configFilePath);
    bool isFileInfoLoaded(const std::string& configFilePath) const { return m_files.count(configFilePath) != 0; }

    void addArmatureData(const ArmatureData& data);
    void addArmatureData(const std::string& name, const std::vector<ArmatureMovementData>& movements);
    void removeArmatureData(const std::string& name);
    // Null when unknown.
    const ArmatureData* getArmatureData(const std::string& name) const;
    bool hasArmature(const std::string& name) const { return getArmatureData(name) != nullptr; }
    size_t getArmatureCount() const { return m_armatures.size(); }

private:
    ArmatureDataManager() = default;
    bool parseFile(const std::string& path, std::vector<ArmatureData>& out) const;

    std::map<std::string, ArmatureData> m_armatures;
    std::map<std::string, std::set<std::string>> m_files;  // file -> armature names it registered
};

}  // namespace eng
