/*
 * Switches the grey look of sprites and image views on and off; a null argument is ignored, so
 * callers need not test for it first.
 */
#include "BaseCore/ZQShanderFactory.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "ui/ImageView.h"

void ZQShanderFactory::convSpriteGray(eng::Sprite* sprite) {
    if (sprite) sprite->setProgramState(eng::Sprite::ProgramState::GREY);
}

void ZQShanderFactory::convSpriteNormal(eng::Sprite* sprite) {
    if (sprite) sprite->setProgramState(eng::Sprite::ProgramState::NORMAL);
}

void ZQShanderFactory::convImageViewGray(eng::ui::ImageView* imageView) {
    if (!imageView) return;
    // The state belongs to the nine-slice renderer inside the image view, and a view without one
    // is left as it is.
    if (eng::Scale9Sprite* renderer = imageView->getImageRenderer()) renderer->setState(eng::Scale9Sprite::State::GRAY);
}

void ZQShanderFactory::convImageViewNormal(eng::ui::ImageView* imageView) {
    if (!imageView) return;
    if (eng::Scale9Sprite* renderer = imageView->getImageRenderer())
        renderer->setState(eng::Scale9Sprite::State::NORMAL);
}
