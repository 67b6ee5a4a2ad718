/*
 * Declares the popup together with the steps that build it; createView runs them in order, and
 * calcCellCount and createCell depend on the members below.
 */
#pragma once
#include <vector>
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/BaiRenInfos.h"

namespace eng::ui {
class ListView;
class Layout;
}  // namespace eng::ui

// The players at the table who have no chair, three to a row; it only shows the list.
class NoSeatUserLayer : public ZQFrameBase {
public:
    static NoSeatUserLayer* create(std::vector<NoSeatUser> users);
    virtual bool init(const std::vector<NoSeatUser>& users);
    void createView(const std::vector<NoSeatUser>& users);
    // Also stores the number of users in m_count.
    int calcCellCount(const std::vector<NoSeatUser>& users);
    // Takes up to three users from m_next on and advances it, so calling it twice gives two
    // different rows.
    eng::ui::Layout* createCell(const std::vector<NoSeatUser>& users);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void close(eng::Ref* sender) override;

    virtual eng::Sprite* getmBg() const { return getpBg(); }
    virtual void setmBg(eng::Sprite* bg) { setpBg(bg); }
    virtual eng::ui::ListView* getpListView() const { return m_list; }
    // Replaces the pointer alone; neither the old list nor the new one is moved in the node tree.
    virtual void setpListView(eng::ui::ListView* list) { m_list = list; }

private:
    eng::Node* item(const NoSeatUser& user);

    eng::ui::ListView* m_list = nullptr;
    int m_count = 0;
    // Index of the first user not yet placed in a row.
    size_t m_next = 0;
};
