#pragma once
#include <string>
#include "extension/Armature.h"

// Character kinds: a player figure whose look is chosen by a suffix, the landlord, the girl.
enum ObjType { kPlayerObjBoy = 0, kPlayerObjLandlord = 1, kPlayerObjGirl = 2 };

// The animated character figure: an armature with a small movement policy. The win and lose
// poses ("yingle", "shule") give way only to the idle pose ("daiji"); the blast reaction ("zha")
// returns to idle by itself; a queued movement follows the one that ends.
class PlayerObj : public eng::Armature {
public:
    static constexpr const char* kIdle = "daiji";
    static constexpr const char* kThink = "sikao";
    static constexpr const char* kBlast = "zha";
    static constexpr const char* kWin = "yingle";
    static constexpr const char* kLose = "shule";

    static PlayerObj* create(ObjType kind, std::string suffix, bool faceRight, float scale);
    // Reloads the file's armature data and makes the figure of the named armature (tag 0).
    static PlayerObj* create(const std::string& file, const std::string& name, bool flag);
    static std::string characterFile(const std::string& name);

    PlayerObj();
    ~PlayerObj() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    virtual bool init(const std::string& name, bool flag);
    using eng::Armature::init;

    // durationTo and loop as the armature animation takes them; -1 keeps the movement's own.
    void play(const std::string& movement, bool withHandler, int durationTo, int loop);
    void armatureCall(eng::Armature* armature, eng::MovementEventType type, const std::string& movementID);
    void replaceSprite(int index);

    // The movement to play when the current one ends; written directly by the seats.
    std::string queuedMovement;
};
