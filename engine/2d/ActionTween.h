#pragma once
#include <string>
#include "base/Action.h"

namespace eng {

// A node that takes tweened values by name: an ActionTween running on it hands every step's value
// to updateTweenAction.
class ActionTweenDelegate {
public:
    virtual ~ActionTweenDelegate() = default;
    virtual void updateTweenAction(float value, const std::string& key) = 0;
};

// Tweens a named value from `from` to `to`; the target must also be an ActionTweenDelegate
// (otherwise one console line and nothing happens). The last value is exactly `to`.
class ActionTween : public ActionInterval {
public:
    static ActionTween* create(float duration, const std::string& key, float from, float to);
    virtual bool initWithDuration(float duration, const std::string& key, float from, float to);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionTween* clone() const override;
    ActionTween* reverse() const override;
    const std::string& getKey() const { return m_key; }

protected:
    std::string m_key;
    float m_from = 0, m_to = 0, m_delta = 0;
    ActionTweenDelegate* m_delegate = nullptr;
};

}  // namespace eng
