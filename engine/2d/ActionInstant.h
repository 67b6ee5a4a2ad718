#pragma once
#include <functional>
#include <type_traits>
#include "base/Action.h"
#include "base/Types.h"

namespace eng {

// Instant actions: they act once, in update(1), which runs in the first step they get (inside a
// sequence: in the step their time is reached).

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;  // a Hide
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;  // a Show
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    virtual bool initWithPosition(const Vec2& position);
    void update(float t) override;
    Place* clone() const override;
    Place* reverse() const override { return nullptr; }

protected:
    Vec2 m_position;
};

// Takes the target off its parent, by default with clean-up (its actions and timers stop). The
// action runner holds the target for the step, so it is freed only afterwards.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool isNeedCleanUp = true);
    virtual bool init(bool isNeedCleanUp);
    void update(float t) override;
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;

protected:
    bool m_isNeedCleanUp = true;
};

// Calls a function. The member-function form keeps a reference-counted target alive until the
// action goes; bind other arguments with a lambda.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& func);
    template <class T>
    static CallFunc* create(T* target, void (T::*selector)()) {
        if (!target || !selector) return nullptr;
        if constexpr (std::is_base_of<Ref, T>::value) {
            RefPtr<T> hold(target);
            return create([hold, selector]() { (hold.get()->*selector)(); });
        } else {
            return create([target, selector]() { (target->*selector)(); });
        }
    }
    virtual bool initWithFunction(const std::function<void()>& func);
    // Runs the call-back; a copy of it runs, so the call may drop this action.
    virtual void execute();
    void update(float t) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override;

protected:
    std::function<void()> m_function;
};

// Calls a function with the target node.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(const std::function<void(Node*)>& func);
    template <class T>
    static CallFuncN* create(T* target, void (T::*selector)(Node*)) {
        if (!target || !selector) return nullptr;
        if constexpr (std::is_base_of<Ref, T>::value) {
            RefPtr<T> hold(target);
            return create([hold, selector](Node* node) { (hold.get()->*selector)(node); });
        } else {
            return create([target, selector](Node* node) { (target->*selector)(node); });
        }
    }
    virtual bool initWithFunctionN(const std::function<void(Node*)>& func);
    void execute() override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;

protected:
    std::function<void(Node*)> m_functionN;
};

}  // namespace eng
