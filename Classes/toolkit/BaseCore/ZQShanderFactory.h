#pragma once

namespace eng {
class Sprite;
namespace ui {
class ImageView;
}
}  // namespace eng

// Greys a sprite or an image view out and back by switching its program state.
class ZQShanderFactory {
public:
    ZQShanderFactory() {}
    ~ZQShanderFactory() {}

    static void convSpriteGray(eng::Sprite* sprite);
    static void convSpriteNormal(eng::Sprite* sprite);
    static void convImageViewGray(eng::ui::ImageView* imageView);
    static void convImageViewNormal(eng::ui::ImageView* imageView);
};
