/*
 * Creates armature figures and decides which movement may follow which. The create overload for a
 * kind picks a name and file, hands them to the overload that loads the armature data, then scales
 * the result. After that, play starts movements and armatureCall reacts when one ends, calling
 * play again for the queued movement or for idle. The two share queuedMovement.
 */
#include "BaseCore/PlayerObj.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/FactoryTools.h"
#include "Control/Data/UserData.h"
#include "base/Console.h"
#include "extension/ArmatureDataManager.h"
#include "platform/FileUtils.h"

namespace {
constexpr const char* kBoyFallback = "officeObj_boy1";
}

PlayerObj::PlayerObj() = default;
PlayerObj::~PlayerObj() = default;

std::string PlayerObj::characterFile(const std::string& name) { return "res/Spine/" + name + ".ExportJson"; }

PlayerObj* PlayerObj::create(ObjType kind, std::string suffix, bool faceRight, float scale) {
    std::string name;
    std::string file;
    switch (kind) {
        case kPlayerObjBoy:
            // The suffix comes with the player's data; only a plain name may become part of a path.
            if (StringTool::isPlainPictureName(suffix)) {
                name = "officeObj_boy" + suffix;
                file = characterFile(name);
            }
            // An empty file means the suffix was refused; a suffix whose file does not exist ends
            // here too. Suffix "3" asks for res/Spine/officeObj_boy3.ExportJson.
            if (file.empty() || !eng::FileUtils::getInstance()->isFileExist(file)) {
                name = kBoyFallback;
                file = characterFile(name);
            }
            break;
        case kPlayerObjLandlord:
            name = "officeObj_landlord";
            file = characterFile(name);
            break;
        case kPlayerObjGirl:
            name = "npcObj_girl";
            file = characterFile(name);
            break;
        default:
            eng::log("PlayerObj: unknown figure kind %d", int(kind));
            return nullptr;
    }
    PlayerObj* figure = create(file, name, false);
    if (!figure) return nullptr;
    // A negative x scale mirrors the figure. Scale 0.8 facing left gives -0.8 and 0.8, halved to
    // -0.4 and 0.4 when the retina flag is off.
    float sx = faceRight ? scale : -scale;
    float sy = scale;
    if (!UserData::getInstance()->getpIsMyGameRetina()) {
        sx *= 0.5f;
        sy *= 0.5f;
    }
    figure->setScaleX(sx);
    figure->setScaleY(sy);
    return figure;
}

PlayerObj* PlayerObj::create(const std::string& file, const std::string& name, bool flag) {
    eng::ArmatureDataManager* data = eng::ArmatureDataManager::getInstance();
    data->removeArmatureFileInfo(file);
    data->addArmatureFileInfo(file);
    PlayerObj* figure = eng::createAutoreleased<PlayerObj>(name, flag);
    if (figure) figure->setTag(0);
    return figure;
}

bool PlayerObj::init(const std::string& name, bool) { return eng::Armature::init(name); }

void PlayerObj::onEnter() { eng::Armature::onEnter(); }

void PlayerObj::onExit() { eng::Armature::onExit(); }

void PlayerObj::update(float dt) { eng::Armature::update(dt); }

void PlayerObj::play(const std::string& movement, bool withHandler, int durationTo, int loop) {
    eng::ArmatureAnimation* animation = getAnimation();
    if (!animation) return;
    const std::string& current = animation->getCurrentMovementID();
    // A refused call returns before the queue or the handler is touched. Win cannot replace lose
    // either, nor lose win.
    if ((current == kWin || current == kLose) && movement != kIdle) return;
    // Whatever was queued earlier must not take over when the final pose ends.
    if (movement == kWin || movement == kLose) queuedMovement.clear();
    animation->play(movement, durationTo, loop);
    // Without withHandler a callback set by an earlier call is not removed here.
    if (withHandler) {
        animation->setMovementEventCallFunc([this](eng::Armature* armature, eng::MovementEventType type,
                                                   const std::string& id) { armatureCall(armature, type, id); });
    }
}

void PlayerObj::armatureCall(eng::Armature*, eng::MovementEventType type, const std::string& movementID) {
    if (type != eng::MovementEventType::COMPLETE && type != eng::MovementEventType::LOOP_COMPLETE) return;
    if (!queuedMovement.empty()) {
        // A copy is needed: play takes its argument by reference and clears queuedMovement for win
        // and lose, which would empty the name before it is played.
        const std::string next = queuedMovement;
        play(next, true, -1, -1);
        queuedMovement.clear();
    } else if (movementID == kBlast) {
        play(kIdle, true, -1, -1);
    }
}

void PlayerObj::replaceSprite(int) {}
