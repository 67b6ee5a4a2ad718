#include "Control/Net/MsgTypes.h"
#include <algorithm>
#include <cstdio>
#include <iterator>

namespace Msg {

namespace {

struct Entry {
    int type;
    const char* name;
};

// In the catalogue's order, which is the order of value.
constexpr Entry kEntries[] = {
#define DDZ_MSG_ENTRY(entryName, value) {value, #entryName},
    DDZ_MESSAGE_TYPES(DDZ_MSG_ENTRY)
#undef DDZ_MSG_ENTRY
};

constexpr bool sortedByValue() {
    for (std::size_t i = 1; i < std::size(kEntries); ++i)
        if (kEntries[i - 1].type >= kEntries[i].type) return false;
    return true;
}
static_assert(sortedByValue(), "the message catalogue is kept in order of value, each value once");

const Entry* find(int type) {
    const Entry* end = std::end(kEntries);
    const Entry* it =
        std::lower_bound(std::begin(kEntries), end, type, [](const Entry& e, int t) { return e.type < t; });
    return it != end && it->type == type ? it : nullptr;
}

}  // namespace

bool isKnown(int type) { return find(type) != nullptr; }

const char* name(int type) {
    if (const Entry* entry = find(type)) return entry->name;
    // A type outside the catalogue is shown as its number; the text lives until the next such call
    // on the same thread.
    thread_local char text[16];
    std::snprintf(text, sizeof text, "0x%06X", unsigned(type));
    return text;
}

}  // namespace Msg
