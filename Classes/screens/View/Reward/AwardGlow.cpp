/*
 * Starts a sprite on the first picture, loads all 23 into one animation and loops it on that
 * sprite, which becomes a child of the dialog and so goes away with it.
 */
#include "View/Reward/AwardGlow.h"
#include <cstdio>
#include "2d/ActionInterval.h"
#include "2d/Animate.h"
#include "2d/Animation.h"
#include "2d/Sprite.h"
#include "BaseCore/UiBuild.h"

namespace AwardGlow {

eng::Sprite* addTo(eng::Node* dialog) {
    if (!dialog) return nullptr;
    eng::Sprite* glow = UiBuild::picture("res/Images/Animation/turnEffectf/turnEffect01.png");
    const eng::Size ds = dialog->getContentSize();
    glow->setPosition(ds.width * 0.5f, ds.height * 0.5f);
    glow->setScale(1.5f);
    eng::Animation* frames = eng::Animation::create();
    char file[80];
    for (int n = 1; n <= 23; ++n) {
        // The 0 stays in front of two-digit numbers too: that is how the pictures are named.
        std::snprintf(file, sizeof file, "res/Images/Animation/turnEffectf/turnEffect0%d.png", n);
        frames->addSpriteFrameWithFile(file);
    }
    // One turn takes 23 frames of 0.05 s, about 1.15 s, before RepeatForever starts it over.
    frames->setDelayPerUnit(0.05f);
    glow->runAction(eng::RepeatForever::create(eng::Animate::create(frames)));
    dialog->addChild(glow, 1000);
    return glow;
}

}  // namespace AwardGlow
