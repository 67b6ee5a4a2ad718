#pragma once
#include <string>
#include "2d/Label.h"
#include "2d/MenuItem.h"
#include "BaseCore/VisibleRect.h"
#include "base/Types.h"

namespace eng {
class ControlSwitch;
class Layer;
class Menu;
class MenuItemSprite;
class MenuItemToggle;
class Node;
class Ref;
class Sprite;
class TextFieldTTF;
namespace ui {
class ImageView;
class Layout;
}
}  // namespace eng

// Static helpers of the screens: short amount texts, item and head pictures, the screenshot
// before sharing, and a few older menu and text helpers.
class FactoryTools {
public:
    static constexpr const char* kItemFolder = "res/Images/character/item/";
    static constexpr const char* kItemFallback = "res/Images/character/item/1101.png";
    static constexpr const char* kHeadFolder = "res/Images/character/head/";
    static constexpr const char* kScreenshotName = "/JXscreenshot.png";

    // Magnitude up to 99999: the plain number. Up to 999999999: ten-thousands (truncated toward
    // zero) through "common_txt_mill2". Above: hundred-millions through "common_txt_billion2".
    static std::string formatMoney(long long amount);
    // The same thresholds with a fractional quotient (single precision) through
    // "common_txt_mill" and "common_txt_billion".
    static std::string formatMoney2(long long amount);
    // Captures the screen into the app's writable folder after the next frame and records the
    // path as the player's share picture.
    static void saveScreenshot();

    // "res/Images/character/item/<id>.png", or the picture of item 1101 when that file is missing
    // or the id is not a plain name.
    static std::string getItemPicturePath(const std::string& itemId);
    static eng::Sprite* getItemSprite(const std::string& itemId);
    // Touch-enabled; with a detail id above 0 a tap asks the server for the item's details.
    static eng::ui::ImageView* getItemImageView(const std::string& itemId, int detailId);
    // The head picture, or an empty node when the file is missing or the id is not a plain name.
    static eng::Sprite* getHeadSprite(const std::string& headId);
    static eng::ui::ImageView* getHeadImageView(const std::string& headId);
    // A number drawn with the digit frames "<prefix><digit>.png": a layout of (digits + 1) digit
    // widths by the height (design units), the digits right-aligned before an empty last slot.
    // Below 1: an empty layout one digit wide. A missing digit frame: the number as a label on
    // the same layout, with a log line.
    static eng::ui::Layout* getNumLayout(long long value, float digitWidth, float height, const std::string& prefix);

    // ---- older helpers ----
    // A switch of the settings pictures (mask, on, off, thumb) with two blank labels, at the
    // position; the tag is set unless it is -1. Null when a picture cannot be made.
    static eng::ControlSwitch* createSwitch(const eng::Vec2& position, int tag);
    // A menu with one item of the two picture files; the tag goes on the menu unless it is -1.
    static eng::Menu* Button(const std::string& normal, const std::string& selected, const eng::Vec2& position,
                             const eng::ccMenuCallback& callback, int tag);
    // An item of three picture files, without a menu; the tag is set unless it is -1.
    static eng::MenuItemSprite* Button(const std::string& normal, const std::string& selected,
                                       const std::string& disabled, const eng::Vec2& position,
                                       const eng::ccMenuCallback& callback, int tag);
    // A menu at the position holding a toggle of the sprite frames on and off, showing off when
    // `selected` is true; the tag goes on the toggle unless it is -1.
    static eng::Menu* toggle(const std::string& on, const std::string& off, const eng::Vec2& position,
                             const eng::ccMenuCallback& callback, bool selected, int tag);
    // A toggle of two states from sprite frames; a pressed frame that is missing (or not named)
    // is replaced by its normal frame. Null when a normal frame cannot be made.
    static eng::MenuItemToggle* itemToggle(const std::string& on, const std::string& off, const std::string& onPressed,
                                           const std::string& offPressed, const eng::ccMenuCallback& callback);
    // The toggle in a new menu at the position, showing its second state when `selected` is true;
    // the tag goes on the toggle unless it is -1. Null for a null toggle or one already in use.
    static eng::Menu* toggleMenu(eng::MenuItemToggle* toggle, const eng::Vec2& position, bool selected, int tag);
    // The same for a toggle of four sprite frames (see itemToggle), first state shown.
    static eng::Menu* toggleMenu(const std::string& on, const std::string& onPressed, const std::string& off,
                                 const std::string& offPressed, const eng::Vec2& position,
                                 const eng::ccMenuCallback& callback, int tag);
    // An alert laid out for a 960 x 640 screen, with the buttons whose callbacks are given.
    static eng::Layer* AlertMenu(const std::string& message, eng::Ref* target, const eng::ccMenuCallback& confirm,
                                 const eng::ccMenuCallback& cancel);
    // The alignment of setLabelShowRect: any other value aligns left.
    enum LabelAlignment : int { AlignCentre = 1, AlignRight = 2 };
    // A TTF label of the text in "res/Fonts/FounderSemiBold.ttf" at the position; `font` unused.
    static eng::Label* setLabelShowRect(const std::string& text, const eng::Size& size, int alignment,
                                        const std::string& font, float fontSize, const eng::Rect& rect,
                                        const eng::Vec2& position);
    // A text field at the position: the size's width, one line of the font high, black text.
    static eng::TextFieldTTF* AddTextField(const eng::Vec2& position, const std::string& placeholder,
                                           const eng::Size& size, eng::TextHAlignment alignment,
                                           const std::string& font, float fontSize);
    // Where the next typed character goes: after the field's text measured in the font, on the
    // middle of its last line, wrapping at the field's width when multi-line; in the space of
    // the field's parent (the space of its position). The origin for a null field.
    static eng::Vec2 GetCursorPos(eng::TextFieldTTF* field, const std::string& font, float fontSize, bool multiLine);
    // The node's rectangle around its position, 20 units taller above and below.
    static eng::Rect GetRect(eng::Node* node);
    static eng::Vec2 getNodeAlignPos(NodeAlignMent alignment, const eng::Size& size, const eng::Vec2& offset);
    // UTF-8 characters: bytes that are not continuation bytes.
    static int CalcCharCount(const char* text);
    // 1 on success, 0 when the file cannot be opened. Relative paths are in the writable folder.
    static int SaveFile(const char* path, const unsigned char* data, unsigned long length);
    static int LoadFile(const char* path, unsigned char* buffer, unsigned long length);
    // Wall clock, in milliseconds and in seconds.
    static long long GetTime();
    static long long GetTimeSec();
    static void ReplaceStr(std::string& text, const std::string& pattern, const std::string& replacement);
    // The summed widths of the characters rendered one by one.
    static float GetStringLen(const std::string& text, const std::string& font, float fontSize);
    // The text without its leading blanks.
    static std::string DealString(const std::string& text);
    // Display lines of a small HTML text, at 500 units a line.
    static int GetStringLine(const std::string& html, const std::string& font, float fontSize);

private:
    // A text-table amount format applied to one argument, after checking that it takes exactly
    // that argument; a format that does not fit gives the plain amount.
    static std::string applyAmountFormat(const char* key, long long amount, const std::string& kind, int asInt,
                                         double asDouble);
};

// The share kit's result: a toast for the known codes. Registered nowhere.
void onShareCallBack(int unused, int code, const char* text);
