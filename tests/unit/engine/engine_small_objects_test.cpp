#include <cstdint>
#include <gtest/gtest.h>
#include "2d/ActionInterval.h"
#include "2d/Node.h"
#include "base/SmallObjects.h"

using namespace eng;

namespace {

bool onLine(const void* p) { return reinterpret_cast<uintptr_t>(p) % SmallObjects::kLine == 0; }

// Blocks made one after another lie one after another, each on a cache line, and a freed block
// is the next one given out for its size, not for another size.
TEST(SmallObjects, BlocksMadeTogetherLieTogetherAndAFreedBlockServesItsOwnSize) {
    void* a = SmallObjects::allocate(100);
    void* b = SmallObjects::allocate(100);
    ASSERT_TRUE(onLine(a));
    ASSERT_TRUE(onLine(b));
    // Both fit one chunk unless a chunk ended just here; then a third pair does.
    if (static_cast<char*>(b) != static_cast<char*>(a) + 128) {
        SmallObjects::release(a, 100);
        SmallObjects::release(b, 100);
        a = SmallObjects::allocate(100);
        b = SmallObjects::allocate(100);
    }
    EXPECT_EQ(static_cast<char*>(a) + 128, static_cast<char*>(b));
    SmallObjects::release(a, 100);
    void* other = SmallObjects::allocate(200);
    EXPECT_NE(other, a);
    void* again = SmallObjects::allocate(120);
    EXPECT_EQ(again, a);
    SmallObjects::release(again, 120);
    SmallObjects::release(other, 200);
    SmallObjects::release(b, 100);
}

TEST(SmallObjects, LargeBlocksComeFromTheHeapOnACacheLine) {
    void* big = SmallObjects::allocate(SmallObjects::kLargest + 1);
    ASSERT_NE(big, nullptr);
    EXPECT_TRUE(onLine(big));
    static_cast<char*>(big)[SmallObjects::kLargest] = 1;
    SmallObjects::release(big, SmallObjects::kLargest + 1);
}

// A node and the actions it runs are made in a burst and keep working as objects of their own
// when others of their sizes are freed and made again between them.
TEST(SmallObjects, NodesAndActionsMadeAndFreedInBurstsKeepTheirOwnState) {
    std::vector<Node*> nodes;
    std::vector<Action*> moves;
    for (int i = 0; i < 200; ++i) {
        Node* n = Node::create();
        n->retain();
        Action* m = MoveBy::create(1.f, Vec2(float(i), 1));
        m->retain();
        m->startWithTarget(n);
        nodes.push_back(n);
        moves.push_back(m);
        EXPECT_TRUE(onLine(n));
        EXPECT_TRUE(onLine(m));
    }
    for (size_t i = 0; i < nodes.size(); i += 2) {
        moves[i]->release();
        nodes[i]->release();
        nodes[i] = new Node;
        moves[i] = MoveBy::create(1.f, Vec2(float(i), 1));
        moves[i]->retain();
        moves[i]->startWithTarget(nodes[i]);
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        moves[i]->step(0.f);
        moves[i]->step(1.f);
        EXPECT_FLOAT_EQ(nodes[i]->getPositionX(), float(i)) << i;
        moves[i]->release();
        nodes[i]->release();
    }
}

}  // namespace
