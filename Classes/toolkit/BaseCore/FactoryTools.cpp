/*
 * Gathers stateless helpers that windows call for amounts, pictures, buttons, text measuring,
 * small files and share results. Widget builders hand back new nodes that the caller must add to a
 * parent, and many return null when a picture they need is missing. Text formats come from the
 * string table and are checked before use, and head picture ids are checked before they become
 * paths. In the button and toggle helpers, a tag of -1 means that no tag is set.
 */
#include "BaseCore/FactoryTools.h"
#include "Control/Data/ProfileRules.h"
#include <algorithm>
#include <cstdio>
#include <vector>
#include "2d/Label.h"
#include "2d/Layer.h"
#include "2d/Menu.h"
#include "2d/MenuItemSprite.h"
#include "2d/MenuItemToggle.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "2d/TextFieldTTF.h"
#include "2d/TextMetrics.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Platform/PlatformUtils.h"
#include "base/Clock.h"
#include "base/Console.h"
#include "extension/ControlSwitch.h"
#include "platform/FileUtils.h"
#include "platform/ScreenCapture.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"

namespace {

constexpr const char* kAmountSection = "Other";

// Subtracting in unsigned arithmetic gives the right result even for the lowest long long, whose
// plain negation would overflow.
unsigned long long magnitude(long long v) {
    return v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
}

// The picture path when the id is a plain name and the file exists, else "".
std::string existingPicture(const char* folder, const std::string& id) {
    // An id that fails the check never becomes part of a path, and callers treat the empty result
    // as a request for an empty picture.
    if (!StringTool::isPlainPictureName(id)) {
        eng::log("FactoryTools: picture id is not a plain name, using the fallback");
        return "";
    }
    std::string path = std::string(folder) + id + ".png";
    return eng::FileUtils::getInstance()->isFileExist(path) ? path : "";
}

// A frame name that is not in the cache stands for its normal frame.
const std::string& pressedOr(const std::string& pressed, const std::string& normal) {
    // The result refers to one of the two arguments, so both must outlive its use.
    return !pressed.empty() && eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(pressed) ? pressed : normal;
}

// A toggle state of a normal and a pressed sprite frame (pressed may be empty: none).
eng::MenuItemSprite* frameState(const std::string& normal, const std::string& pressed) {
    eng::Sprite* n = eng::Sprite::createWithSpriteFrameName(normal);
    // Without the normal frame there is no state at all, so callers must check for null before
    // building a toggle.
    if (!n) return nullptr;
    eng::Sprite* p = pressed.empty() ? nullptr : eng::Sprite::createWithSpriteFrameName(pressed);
    return eng::MenuItemSprite::create(n, p);
}

std::string writablePath(const char* path) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::string p(path ? path : "");
    // A relative path lands in the writable folder and an absolute one goes through the engine's
    // mapping. A null path counts as empty.
    return files->isAbsolutePath(p) ? files->mapExternalPath(p) : files->getWritablePath() + p;
}

}  // namespace

// ---------------------------------------------------------------- amounts

std::string FactoryTools::applyAmountFormat(const char* key, long long amount, const std::string& kind, int asInt,
                                            double asDouble) {
    const std::string format = ZQXMLManager::getInstance()->getZQStringFromXML(key, kAmountSection);
    if (format.empty()) return "";
    // The format comes from data, and snprintf has undefined behaviour when a format and its
    // argument disagree. One that does not take exactly the expected kind is therefore never used,
    // and the unscaled amount is shown instead.
    if (!ZQXMLManager::checkFormat(format, kind)) {
        eng::log("FactoryTools: amount format %s does not take one %s, showing the plain amount", key,
                 kind == "i" ? "integer" : "number");
        return std::to_string(amount);
    }
    // With a null buffer and size 0, snprintf writes nothing and returns the length it needs. The
    // second call then fills a buffer of that length plus one for the terminator.
    const int n = kind == "i" ? std::snprintf(nullptr, 0, format.c_str(), asInt)
                              : std::snprintf(nullptr, 0, format.c_str(), asDouble);
    if (n <= 0) return "";
    std::vector<char> buf(size_t(n) + 1);
    if (kind == "i")
        std::snprintf(buf.data(), buf.size(), format.c_str(), asInt);
    else
        std::snprintf(buf.data(), buf.size(), format.c_str(), asDouble);
    return std::string(buf.data(), size_t(n));
}

std::string FactoryTools::formatMoney(long long amount) {
    // Limits are compared by magnitude, so negative amounts switch units at the same points as
    // positive ones. The division drops the remainder toward zero: 99999 stays as it is, 123456
    // gives 12 for the first format, -250000 gives -25, and 1234567890 gives 12 for the second.
    const unsigned long long m = magnitude(amount);
    if (m <= 99999ULL) return std::to_string(amount);
    if (m <= 999999999ULL) return applyAmountFormat("common_txt_mill2", amount, "i", int(int32_t(amount / 10000)), 0);
    return applyAmountFormat("common_txt_billion2", amount, "i", int(int32_t(amount / 100000000)), 0);
}

std::string FactoryTools::formatMoney2(long long amount) {
    // The same limits as formatMoney, but the quotient keeps its fraction: 123456 is passed on as
    // about 12.3456, and the format text decides how many decimals show.
    const unsigned long long m = magnitude(amount);
    if (m <= 99999ULL) return std::to_string(amount);
    if (m <= 999999999ULL) {
        const float q = float(double(amount) / 10000.0);
        return applyAmountFormat("common_txt_mill", amount, "f", 0, double(q));
    }
    const float q = float(double(amount) / 100000000.0);
    return applyAmountFormat("common_txt_billion", amount, "f", 0, double(q));
}

// ---------------------------------------------------------------- screenshot

void FactoryTools::saveScreenshot() {
    // The capture shows the player's own data: it stays in the app's own folder, never in the
    // storage other apps can read.
    std::string folder = eng::FileUtils::getInstance()->getWritablePath();
    // The trailing slash is dropped and none is put back, so kScreenshotName has to bring its own
    // separator.
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    const std::string path = folder + kScreenshotName;
    eng::ScreenCapture::captureScreen(path);
    // The existence test only chooses the log line; the path is handed to the user data either
    // way.
    if (eng::FileUtils::getInstance()->isFileExist(path))
        eng::log("exist %s", path.c_str());
    else
        eng::log("not exist %s", path.c_str());
    UserData::getInstance()->setShareImg(path);
}

// ---------------------------------------------------------------- pictures

std::string FactoryTools::getItemPicturePath(const std::string& itemId) {
    return ProfileRules::itemPicture(itemId);
}

eng::Sprite* FactoryTools::getItemSprite(const std::string& itemId) {
    return eng::Sprite::create(getItemPicturePath(itemId));
}

eng::ui::Layout* FactoryTools::getNumLayout(long long value, float digitWidth, float height,
                                            const std::string& prefix) {
    eng::ui::Layout* layout = eng::ui::Layout::create();
    // Zero and negative values draw no digits but still get a layout one digit wide, so the caller
    // can place the result without a check.
    if (value < 1) {
        layout->setContentSize(DS(digitWidth, height));
        return layout;
    }
    const std::string digits = std::to_string(value);
    // One cell more than there are digits; the loop below leaves the spare cell at the right end.
    layout->setContentSize(DS(digitWidth * float(digits.size() + 1), height));
    const eng::Size size = layout->getContentSize();
    // Every frame is looked up before a sprite is added. One missing digit picture thus turns the
    // whole number into a text label, never a mix of sprites and gaps.
    std::vector<eng::SpriteFrame*> frames;
    for (char c : digits) {
        const std::string name = prefix + c + ".png";
        eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (!frame) {
            eng::log("getNumLayout: no digit picture \"%s\"; %s shown as text", name.c_str(), digits.c_str());
            eng::Label* text = eng::Label::createWithTTF(digits, kFont, D(height * 0.8f));
            text->setName("numText");
            text->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f));
            layout->addChild(text);
            return layout;
        }
        frames.push_back(frame);
    }
    // From the last digit to the first, each one sprite width further left.
    for (size_t k = 1; k <= frames.size(); ++k) {
        eng::Sprite* digit = eng::Sprite::createWithSpriteFrame(frames[frames.size() - k]);
        const float w = digit->getContentSize().width;
        // With a layout 40 wide and three digits 10 wide, the centres fall at 25, 15 and 5. For
        // 250 the 0 is placed first at 25 and the 2 last at 5, leaving 30 to 40 free.
        digit->setPosition(eng::Vec2(size.width - 0.5f * w - float(k) * w, size.height * 0.5f));
        layout->addChild(digit);
    }
    return layout;
}

eng::ui::ImageView* FactoryTools::getItemImageView(const std::string& itemId, int detailId) {
    eng::ui::ImageView* view = eng::ui::ImageView::create(getItemPicturePath(itemId));
    if (!view) return nullptr;
    view->setTouchEnabled(true);
    // Only a positive detail id makes the picture react. The id is copied into the listener, which
    // sends the request when the touch ends on the view and ignores the other touch phases.
    if (detailId > 0) {
        view->addTouchEventListener([detailId](eng::Ref*, eng::ui::Widget::TouchEventType type) {
            if (type != eng::ui::Widget::TouchEventType::ENDED) return;
            MsgCommonRequest::sendOwnRequestInfo(InfoCode::ItemDetails, ::kGameId, detailId);
        });
    }
    return view;
}

eng::Sprite* FactoryTools::getHeadSprite(const std::string& headId) {
    const std::string path = existingPicture(kHeadFolder, headId);
    // A missing or refused picture gives an empty sprite instead of a failed load, so the caller
    // still has a node to place.
    return path.empty() ? eng::Sprite::create() : eng::Sprite::create(path);
}

eng::ui::ImageView* FactoryTools::getHeadImageView(const std::string& headId) {
    const std::string path = existingPicture(kHeadFolder, headId);
    return path.empty() ? eng::ui::ImageView::create() : eng::ui::ImageView::create(path);
}

// ---------------------------------------------------------------- older helpers

eng::Menu* FactoryTools::Button(const std::string& normal, const std::string& selected, const eng::Vec2& position,
                                const eng::ccMenuCallback& callback, int tag) {
    eng::Sprite* n = eng::Sprite::create(normal);
    eng::Sprite* s = eng::Sprite::create(selected);
    if (!n || !s) return nullptr;
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(n, s, callback);
    eng::Menu* menu = eng::Menu::createWithItem(item);
    // The item sits at the menu's origin, so the menu's position alone decides where the button
    // appears.
    item->setPosition(0, 0);
    menu->setPosition(position);
    if (tag != -1) menu->setTag(tag);
    return menu;
}

eng::MenuItemSprite* FactoryTools::Button(const std::string& normal, const std::string& selected,
                                          const std::string& disabled, const eng::Vec2& position,
                                          const eng::ccMenuCallback& callback, int tag) {
    eng::Sprite* n = eng::Sprite::create(normal);
    eng::Sprite* s = eng::Sprite::create(selected);
    eng::Sprite* d = eng::Sprite::create(disabled);
    if (!n || !s || !d) return nullptr;
    // Unlike the overload above, this one returns the bare item, which reacts to touches only once
    // the caller puts it in a menu.
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(n, s, d, callback);
    item->setPosition(position);
    if (tag != -1) item->setTag(tag);
    return item;
}

eng::ControlSwitch* FactoryTools::createSwitch(const eng::Vec2& position, int tag) {
    eng::Sprite* mask = eng::Sprite::create("res/Images/set/set_switch.png");
    eng::Sprite* on = eng::Sprite::create("res/Images/set/set_on.png");
    eng::Sprite* off = eng::Sprite::create("res/Images/set/set_off.png");
    eng::Sprite* thumb = eng::Sprite::create("res/Images/set/set_thumb.png");
    // The switch is given blank labels, so the on and off pictures alone tell its state.
    eng::Label* onLabel = eng::Label::createWithSystemFont(" ", "Arial-BoldMT", 16);
    eng::Label* offLabel = eng::Label::createWithSystemFont(" ", "Arial-BoldMT", 16);
    eng::ControlSwitch* control = eng::ControlSwitch::create(mask, on, off, thumb, onLabel, offLabel);
    if (!control) return nullptr;
    control->setPosition(position);
    if (tag != -1) control->setTag(tag);
    return control;
}

eng::Menu* FactoryTools::toggle(const std::string& on, const std::string& off, const eng::Vec2& position,
                                const eng::ccMenuCallback& callback, bool selected, int tag) {
    // The on picture becomes state 0 and the off picture state 1; toggleMenu picks between them by
    // that index. Neither state has a pressed picture here.
    eng::MenuItemSprite* first = frameState(on, "");
    eng::MenuItemSprite* second = frameState(off, "");
    if (!first || !second) return nullptr;
    return toggleMenu(eng::MenuItemToggle::createWithCallback(callback, first, second, nullptr), position, selected,
                      tag);
}

eng::MenuItemToggle* FactoryTools::itemToggle(const std::string& on, const std::string& off,
                                              const std::string& onPressed, const std::string& offPressed,
                                              const eng::ccMenuCallback& callback) {
    // A pressed name that is empty or not in the cache falls back to the normal frame, so only a
    // missing normal frame makes the toggle fail.
    eng::MenuItemSprite* first = frameState(on, pressedOr(onPressed, on));
    eng::MenuItemSprite* second = frameState(off, pressedOr(offPressed, off));
    if (!first || !second) return nullptr;
    // The closing nullptr ends the list of states and must stay last.
    return eng::MenuItemToggle::createWithCallback(callback, first, second, nullptr);
}

eng::Menu* FactoryTools::toggleMenu(eng::MenuItemToggle* toggle, const eng::Vec2& position, bool selected, int tag) {
    // A node can have only one parent, so an item already placed in a menu is refused rather than
    // added twice.
    if (!toggle || toggle->getParent()) {
        eng::log("FactoryTools: no free toggle item to put in a menu");
        return nullptr;
    }
    // Index 1 exists only when the toggle has a second state; with a single state the selection is
    // left alone.
    if (toggle->getSubItems().size() > 1) toggle->setSelectedIndex(selected ? 1 : 0);
    if (tag != -1) toggle->setTag(tag);
    eng::Menu* menu = eng::Menu::createWithItem(toggle);
    toggle->setPosition(0, 0);
    menu->setPosition(position);
    return menu;
}

eng::Menu* FactoryTools::toggleMenu(const std::string& on, const std::string& onPressed, const std::string& off,
                                    const std::string& offPressed, const eng::Vec2& position,
                                    const eng::ccMenuCallback& callback, int tag) {
    // This overload takes each normal name followed by its pressed one, while itemToggle takes
    // both normal names first. All four are strings, so the compiler would not notice a swap.
    eng::MenuItemToggle* item = itemToggle(on, off, onPressed, offPressed, callback);
    return item ? toggleMenu(item, position, false, tag) : nullptr;
}

// The unnamed target parameter is ignored; the two callbacks carry everything the buttons need.
eng::Layer* FactoryTools::AlertMenu(const std::string& message, eng::Ref*, const eng::ccMenuCallback& confirm,
                                    const eng::ccMenuCallback& cancel) {
    eng::Layer* layer = eng::Layer::create();
    if (eng::Sprite* back = eng::Sprite::createWithSpriteFrameName("alert-back.png")) {
        back->setPosition(480, 320);
        layer->addChild(back);
    }
    eng::Label* text = eng::Label::createWithSystemFont(message, "res/Fonts/arial.ttf", 24, eng::Size(280, 70),
                                                        eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    text->setPosition(480, 340);
    layer->addChild(text);

    auto makeItem = [](const char* normal, const char* pressed, const eng::ccMenuCallback& cb) -> eng::MenuItemSprite* {
        eng::Sprite* n = eng::Sprite::createWithSpriteFrameName(normal);
        eng::Sprite* p = eng::Sprite::createWithSpriteFrameName(pressed);
        return n && p ? eng::MenuItemSprite::create(n, p, cb) : nullptr;
    };
    // A button appears only if its callback is set and both its frames exist. With neither button,
    // the layer still shows the message over an empty menu.
    eng::MenuItemSprite* ok = confirm ? makeItem("confirm-1.png", "confirm-2.png", confirm) : nullptr;
    eng::MenuItemSprite* no = cancel ? makeItem("cancel-1.png", "cancel-2.png", cancel) : nullptr;
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    if (ok) {
        // Two buttons sit 80 to either side of the centre at 480, and a single one takes the
        // centre itself.
        ok->setPosition(no ? 400 : 480, 260);
        menu->addChild(ok);
    }
    if (no) {
        no->setPosition(ok ? 560 : 480, 260);
        menu->addChild(no);
    }
    layer->addChild(menu);
    return layer;
}

eng::Label* FactoryTools::setLabelShowRect(const std::string& text, const eng::Size& size, int alignment,
                                           const std::string&, float fontSize, const eng::Rect&,
                                           const eng::Vec2& position) {
    // Values other than AlignCentre and AlignRight align left. The font name and the rectangle
    // passed in are not used.
    eng::TextHAlignment h = alignment == AlignCentre  ? eng::TextHAlignment::CENTER
                            : alignment == AlignRight ? eng::TextHAlignment::RIGHT
                                                      : eng::TextHAlignment::LEFT;
    eng::Label* label = eng::Label::createWithTTF(text, kFont, fontSize, size, h);
    label->setPosition(position);
    return label;
}

eng::TextFieldTTF* FactoryTools::AddTextField(const eng::Vec2& position, const std::string& placeholder,
                                              const eng::Size& size, eng::TextHAlignment alignment,
                                              const std::string& font, float fontSize) {
    // The height comes from the font's line height, so only the width of the given size counts.
    const eng::Size box(size.width, eng::TextMetrics::lineHeight(fontSize));
    eng::TextFieldTTF* field = eng::TextFieldTTF::create(placeholder, box, alignment, font, fontSize);
    if (!field) return nullptr;
    field->setTextColor(eng::Color4B::BLACK);
    field->setPosition(position);
    return field;
}

eng::Vec2 FactoryTools::GetCursorPos(eng::TextFieldTTF* field, const std::string& font, float fontSize,
                                     bool multiLine) {
    if (!field) {
        eng::log("GetCursorPos: no text field");
        return eng::Vec2::ZERO;
    }
    const eng::Size box = field->getContentSize();
    // A throwaway label lays the text out again to find its lines. For multi-line fields it wraps
    // at the box width with free height; otherwise it does not wrap.
    eng::Label* probe = eng::Label::createWithSystemFont(field->getString(), font, fontSize,
                                                         multiLine ? eng::Size(box.width, 0) : eng::Size::ZERO);
    const auto& lines = probe->getLines();
    const float lastWidth = lines.empty() ? 0 : lines.back().width;
    // Empty text counts as one line, which puts the cursor on the first line and not above it.
    const int lineCount = std::max(1, int(lines.size()));
    // The text starts where the field's alignment puts it.
    const float room = std::max(0.f, box.width - lastWidth);
    float x = 0;
    if (field->getHorizontalAlignment() == eng::TextHAlignment::CENTER)
        x = room / 2;
    else if (field->getHorizontalAlignment() == eng::TextHAlignment::RIGHT)
        x = room;
    const eng::Vec2 local(x + lastWidth, box.height - (float(lineCount) - 0.5f) * probe->getLineHeight());
    // Converts from the field's own space to its parent's, so the result suits a sibling of the
    // field.
    return field->getNodeToParentTransform().apply(local);
}

eng::Rect FactoryTools::GetRect(eng::Node* node) {
    if (!node) return eng::Rect();
    eng::Rect box = node->getBoundingBox();
    // Widens the box by 20 below and 20 above: a node from 100 to 130 gives a rectangle from 80 to
    // 150. The sides stay as they are.
    return eng::Rect(box.origin.x, box.origin.y - 20, box.size.width, box.size.height + 40);
}

eng::Vec2 FactoryTools::getNodeAlignPos(NodeAlignMent alignment, const eng::Size& size, const eng::Vec2& offset) {
    return VisibleRect::getNodeAlignPos(alignment, size, offset);
}

int FactoryTools::CalcCharCount(const char* text) {
    int count = 0;
    for (const char* p = text; p && *p; ++p)
        if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) ++count;
    return count;
}

int FactoryTools::SaveFile(const char* path, const unsigned char* data, unsigned long length) {
    const std::string file = writablePath(path);
    // The old file goes first, so nothing of it remains even if the new one cannot be opened.
    std::remove(file.c_str());
    FILE* f = std::fopen(file.c_str(), "wb+");
    if (!f) return 0;
    // Null data or a zero length leaves an empty file and still returns 1.
    if (length > 0 && data) std::fwrite(data, 1, length, f);
    std::fclose(f);
    return 1;
}

int FactoryTools::LoadFile(const char* path, unsigned char* buffer, unsigned long length) {
    const std::string file = writablePath(path);
    // This mode needs an existing file that may also be written to; it never creates one.
    FILE* f = std::fopen(file.c_str(), "rb+");
    if (!f) return 0;
    // The buffer must hold at least length bytes. No terminator is added and the number of bytes
    // read is not reported.
    if (length > 0 && buffer) std::fread(buffer, 1, length, f);
    std::fclose(f);
    return 1;
}

// The multiplication comes before the cast, so fractions of a second survive: 1.5 seconds gives
// 1500.
long long FactoryTools::GetTime() { return (long long)(eng::Clock::getInstance()->wallSeconds() * 1000.0); }

long long FactoryTools::GetTimeSec() { return eng::Clock::getInstance()->wallSecondsWhole(); }

void FactoryTools::ReplaceStr(std::string& text, const std::string& pattern, const std::string& replacement) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (pattern.empty()) return;
    // The search goes on behind the inserted text, so a replacement may contain the pattern.
    // GetStringLine relies on this when it turns a newline into "nil" and a newline.
    for (size_t pos = text.find(pattern); pos != std::string::npos; pos = text.find(pattern, pos + replacement.size()))
        text.replace(pos, pattern.size(), replacement);
}

float FactoryTools::GetStringLen(const std::string& text, const std::string& font, float fontSize) {
    float width = 0;
    eng::Label* label = eng::Label::createWithSystemFont("", font, fontSize);
    for (size_t i = 0; i < text.size();) {
        // Takes a first byte together with its UTF-8 continuation bytes, so the label is never
        // given part of a character. The result is the sum of the single widths, without any
        // kerning between neighbours.
        size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        label->setString(text.substr(i, n));
        width += label->getContentSize().width;
        i += n;
    }
    return width;
}

std::string FactoryTools::DealString(const std::string& text) {
    // Only leading spaces and tabs are removed. Text made of nothing else gives an empty string,
    // and trailing blanks stay.
    size_t start = text.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : text.substr(start);
}

int FactoryTools::GetStringLine(const std::string& html, const std::string& font, float fontSize) {
    std::string text = html;
    // The break tag is dropped without becoming a line break; only real newlines split the text.
    for (const char* drop : {"<br />", "&nbsp;", "<p>", "</p>"}) ReplaceStr(text, drop, "");
    // Puts a marker before each newline so that an empty line still has text to measure. The
    // marker's width is subtracted again below.
    ReplaceStr(text, "\n", "nil\n");
    eng::Label* label = eng::Label::createWithSystemFont("nil", font, fontSize);
    const float nilWidth = label->getContentSize().width;
    int lines = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        label->setString(text.substr(start, end - start));
        const float beyond = label->getContentSize().width - nilWidth;
        // Each started line counts as one, plus one for every full 500 of width: 1200 gives 1 + 2
        // = 3, and an empty line gives 1.
        lines += 1 + (beyond > 0 ? int(beyond / 500) : 0);
        // Steps over the newline. A newline at the very end therefore adds no further line, and
        // empty input gives 0.
        start = end + 1;
    }
    return lines;
}

namespace {
// The share kit's result codes that have a toast.
namespace ShareResult {
enum : int { Shared = 200, Cancelled = 40000, NoQQClient = 40002 };
}

struct ShareToast {
    int code;
    const char* shown;
};

// To give another result code a toast, add it to the enum and a row here; the callback needs no
// change.
constexpr ShareToast kShareToasts[] = {
    {ShareResult::Shared, "分享成功！"},
    {ShareResult::Cancelled, "分享取消！"},
    {ShareResult::NoQQClient, "未安装QQ客户端！"},
};
}  // namespace

void onShareCallBack(int, int code, const char* text) {
    // Null text is replaced, since %s must not be given a null pointer. Every result is logged,
    // but a code without a row shows no toast.
    eng::log("share result %d: %s", code, text ? text : "");
    for (const ShareToast& row : kShareToasts)
        if (row.code == code) ZQToast::makeText(row.shown, 4);
}
