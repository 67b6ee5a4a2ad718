#pragma once
#include "2d/Node.h"

// One cell of a ZQTableView: a node that knows which index it shows (-1 for none).
class ZQTableViewCell : public eng::Node {
public:
    static ZQTableViewCell* create();
    bool init() override { return eng::Node::init(); }

    // Forgets the index; the table calls it when the cell leaves the visible range.
    virtual void reset() { m_idx = -1; }
    long getIdx() const { return m_idx; }
    void setIdx(long idx) { m_idx = idx; }

protected:
    long m_idx = -1;
};
