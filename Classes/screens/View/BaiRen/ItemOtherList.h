#pragma once
#include <cstddef>
#include <vector>
#include "2d/Node.h"
#include "base/Ref.h"

class BaiRenInfos;
class ItemOther;

// One row of the second no-seat list: up to four players side by side, from a given place of the
// list on.
class ItemOtherList : public eng::Node {
public:
    static constexpr int kPerRow = 4;

    static ItemOtherList* create(const std::vector<eng::RefPtr<BaiRenInfos>>& players, size_t first);
    bool init(const std::vector<eng::RefPtr<BaiRenInfos>>& players, size_t first);
    // Shows the players from `first` on, up to four; a row reused for another place takes its
    // players anew.
    void initWithInfos(const std::vector<eng::RefPtr<BaiRenInfos>>& players, size_t first);

    const std::vector<ItemOther*>& getItems() const { return m_items; }
    // A full row's size; the same for every row.
    static eng::Size rowSize();

private:
    std::vector<ItemOther*> m_items;
};
