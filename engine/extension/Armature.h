#pragma once
#include <string>
#include "2d/Node.h"
#include "extension/ArmatureAnimation.h"

namespace eng {

// A skeletal figure from the armature registry (ArmatureDataManager). Headless nothing is drawn:
// the node has the armature's size and plays its movements through getAnimation(). Scale and
// mirror it by the node's scale (a negative x scale mirrors). An unknown name gives a placeholder
// figure of the placeholder size while placeholders are on (logged once) and fails (null) while
// they are off.
class Armature : public Node {
public:
    static Armature* create();
    static Armature* create(const std::string& name);
    Armature();
    ~Armature() override;
    bool init() override;
    virtual bool init(const std::string& name);

    const std::string& getArmatureName() const { return m_name; }
    bool isPlaceholder() const { return m_placeholder; }
    ArmatureAnimation* getAnimation() const { return m_animation.get(); }
    // The registry's data; null for a placeholder.
    const ArmatureData* getArmatureData() const;

    void update(float dt) override;

private:
    std::string m_name;
    bool m_placeholder = false;
    RefPtr<ArmatureAnimation> m_animation;
};

}  // namespace eng
