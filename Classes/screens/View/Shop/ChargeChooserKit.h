#pragma once
#include <cstddef>
#include <string>
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/ChargeMenuData.h"
#include "base/Types.h"
#include "ui/Widget.h"

namespace eng {
class Label;
class Node;
}

// The pieces every pay-channel chooser and the quick-charge menu share: one button per channel
// with the selection mark, the pay button's price label, the information line and the product
// area.
namespace chargekit {

constexpr int kChannelTagBase = 100000;
constexpr int kPayButtonTag = 10086;
constexpr int kDiamondFrameTag = 1103;
constexpr int kGoldFrameTag = 1102;

// A label of the shop's font at a design size.
eng::Label* label(const std::string& text, float size, const eng::Color4B& colour);

// A channel picture: an image file, or a frame of the loaded sprite sheets.
struct ChannelPicture {
    const char* name;
    bool frame;
};
constexpr ChannelPicture kOtherTypeFile{"res/Images/Common/otherType.png", false};
constexpr ChannelPicture kWeixinFrame{"charge_type_weixi.png", true};

// The button of a pay channel by its ChargeType; `otherPicture` is the picture of any channel
// without its own, `type11Picture` (an image file) that of the text-message channel 11 where a
// window gives it one (null: 11 is one of the others).
ZQTouchSprite* channelButton(int chargeType, eng::Ref* target, ZQPressSelector press,
                             const ChannelPicture& otherPicture, const char* type11Picture = nullptr);
// One button per item on `bg` at (132 + 166 i, 105), tags 100000 + i, the first marked. Returns
// how many were made.
int addChannelButtons(eng::Node* bg, const ChargeItems& items, eng::Ref* target, ZQPressSelector press,
                      const ChannelPicture& otherPicture, const char* type11Picture = nullptr, int zOrder = 101);
// The channel index of a pressed button, -1 when it is none of `count`.
int channelIndex(eng::Ref* sender, size_t count);
// Moves the selection mark to channel `index`.
void markChannel(eng::Node* bg, size_t count, int index);
// The pay button's label: its children replaced by one label.
void setPayLabel(eng::Node* payButton, const std::string& text, float size);
// A channel press relabels the pay button with the price of the selected record.
void relabelPay(eng::Node* bg, const QVChargeData& item);
// A channel press in a chooser that opened with a store price: the pay button takes the store's
// text for the chosen record, or that record's own "￥" amount when the store has none, so the
// label never shows another channel's price. A chooser priced by Money relabels as relabelPay
// does.
void repricePay(eng::Node* bg, const QVChargeData& item, bool storePrice);
// The information line's markup: what the purchase brings, reward names escaped.
std::string infoMarkup(bool gold, const QVChargeData& item);
// The plus signs between the product and its rewards: the charge centre's large yellow ones,
// the quick-charge menu's smaller brown ones.
struct PlusLook {
    float size;
    eng::Color4B colour;
};
// Fills the product area of width 1116: the product frame, its amount, up to two reward frames.
void fillProductArea(eng::Node* area, const QVChargeData& item, bool gold, float labelSize, const PlusLook& plus,
                     const eng::ui::Widget::ccWidgetTouchCallback& touch);

}  // namespace chargekit
