#pragma once
#include <string>

namespace eng {
class LayerColor;
}

// Timed text toasts: white text on a nine-slice frame in the middle of the window that slides up
// a little, stays the given seconds and removes itself. Each call adds a new toast on the running
// scene (draw order 2000, tag 123456); toasts never replace one another.
class ZQToast {
public:
    static constexpr int kToastTag = 123456;
    static constexpr int kToastZOrder = 2000;

    ZQToast() {}
    ~ZQToast() {}

    static void makeText(const std::string& text, float seconds);
    // The holder's lower edge at heightFraction x the window height.
    static void makeTextWithHeight(const std::string& text, float seconds, float heightFraction);
    static void makeTextWithSpriteFrameName(const std::string& text, const std::string& frameName, int unused,
                                            float seconds);
    // The frame loaded from an image file.
    static void makeText(const std::string& text, const std::string& imageFile, int unused, float seconds);
    // The same tree as makeText, centred, not added anywhere and without actions.
    static eng::LayerColor* createToast(const std::string& text, float unused);
};
