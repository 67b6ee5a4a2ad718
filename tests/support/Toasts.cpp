/*
 * Finds the toast holders among the running scene's direct children by their tag and reads each
 * text from the first label under the holder. The watcher takes that list once, then steps the
 * caller's clock and notes when each holder leaves its parent, so a toast raised during the watch
 * is not followed.
 */
#include "support/Toasts.h"
#include "2d/Label.h"
#include "2d/Scene.h"
#include "BaseCore/ZQToast.h"
#include "base/Director.h"
#include "base/Ref.h"

namespace test {

namespace {
constexpr float kFrame = 1.f / 60;
constexpr float kSlide = 0.08f;  // the slide-in before a toast's own time starts

const eng::Label* firstLabel(const eng::Node* n) {
    if (!n) return nullptr;
    if (auto* l = dynamic_cast<const eng::Label*>(n)) return l;
    for (const eng::Node* c : n->getChildren())
        if (const eng::Label* l = firstLabel(c)) return l;
    return nullptr;
}
}  // namespace

std::vector<eng::Node*> toastsOnScreen() {
    std::vector<eng::Node*> out;
    eng::Director* d = eng::Director::peekInstance();
    eng::Scene* scene = d ? d->getRunningScene() : nullptr;
    if (!scene) return out;
    for (eng::Node* c : scene->getChildren())
        if (c->getTag() == ZQToast::kToastTag) out.push_back(c);
    return out;
}

std::string toastText(const eng::Node* toast) {
    const eng::Label* l = firstLabel(toast);
    return l ? l->getString() : std::string();
}

std::vector<std::string> toastTexts() {
    std::vector<std::string> out;
    for (eng::Node* t : toastsOnScreen()) out.push_back(toastText(t));
    return out;
}

std::vector<ToastSeen> watchToasts(const std::function<void()>& stepOnce, float limit) {
    // The references keep a removed toast alive, so its parent can still be asked for after the
    // scene has let it go.
    std::vector<eng::RefPtr<eng::Node>> watched;
    std::vector<ToastSeen> seen;
    for (eng::Node* t : toastsOnScreen()) {
        watched.emplace_back(t);
        // The limit is the preset answer, overwritten only when the toast is seen to go.
        seen.push_back({toastText(t), limit});
    }
    std::vector<bool> gone(watched.size(), false);
    float elapsed = 0;
    size_t left = watched.size();
    while (left > 0 && elapsed < limit + kSlide) {
        stepOnce();
        elapsed += kFrame;
        for (size_t i = 0; i < watched.size(); ++i) {
            if (gone[i] || watched[i]->getParent()) continue;
            gone[i] = true;
            --left;
            // A toast found gone when 2.08 s have elapsed is reported as 2 s.
            seen[i].seconds = elapsed - kSlide;
        }
    }
    return seen;
}

}  // namespace test
