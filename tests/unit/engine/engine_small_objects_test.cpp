#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>
#include "2d/ActionInterval.h"
#include "2d/Node.h"
#include "base/SmallObjects.h"

using namespace eng;

namespace {

bool onLine(const void* p) { return reinterpret_cast<uintptr_t>(p) % SmallObjects::kLine == 0; }

// Blocks made one after another lie one after another, each on a cache line, once the blocks
// freed earlier are used up; a freed block is the next one given out for its size, not for another.
TEST(SmallObjects, BlocksMadeTogetherLieTogetherAndAFreedBlockServesItsOwnSize) {
    constexpr size_t kSize = 300, kBlock = 320, kCount = 20000, kLast = 1000;
    std::vector<char*> blocks;
    for (size_t i = 0; i < kCount; ++i) blocks.push_back(static_cast<char*>(SmallObjects::allocate(kSize)));
    size_t adjacent = 0;
    for (size_t i = kCount - kLast; i < kCount; ++i) {
        EXPECT_TRUE(onLine(blocks[i]));
        if (blocks[i] == blocks[i - 1] + kBlock) ++adjacent;
    }
    // Only where a chunk ends does the next block start elsewhere.
    EXPECT_GE(adjacent, kLast - kLast * kBlock / (64 * 1024) - 1);

    void* freed = blocks.back();
    SmallObjects::release(freed, kSize);
    void* other = SmallObjects::allocate(kSize + SmallObjects::kLine);
    EXPECT_NE(other, freed);
    void* again = SmallObjects::allocate(kBlock);
    EXPECT_EQ(again, freed);
    blocks.back() = static_cast<char*>(again);
    SmallObjects::release(other, kSize + SmallObjects::kLine);
    for (char* b : blocks) SmallObjects::release(b, kSize);
}

// Blocks freed in any order are given out again lowest address first: what a scene makes after
// another was torn down lies in the order it was made, as it would in fresh storage.
TEST(SmallObjects, FreedBlocksAreGivenOutAgainInAddressOrder) {
    constexpr size_t kSize = 200, kCount = 3000;
    std::vector<char*> blocks;
    for (size_t i = 0; i < kCount; ++i) blocks.push_back(static_cast<char*>(SmallObjects::allocate(kSize)));
    std::vector<char*> order = blocks;
    uint32_t seed = 12345;
    for (size_t i = order.size(); i > 1; --i) {
        seed = seed * 1664525u + 1013904223u;
        std::swap(order[i - 1], order[seed % i]);
    }
    for (char* b : order) SmallObjects::release(b, kSize);
    std::vector<char*> again;
    for (size_t i = 0; i < kCount; ++i) again.push_back(static_cast<char*>(SmallObjects::allocate(kSize)));
    std::vector<char*> sorted = blocks;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(again, sorted);
    // Freed and made again one at a time, interleaved, the lowest free block still comes first.
    for (size_t i = 0; i < kCount; i += 3) SmallObjects::release(again[kCount - 1 - i], kSize);
    for (size_t i = 0; i < kCount; i += 3) SmallObjects::release(again[i], kSize);
    char* first = static_cast<char*>(SmallObjects::allocate(kSize));
    EXPECT_EQ(first, sorted[0]);
    SmallObjects::release(first, kSize);
    std::vector<bool> freed(kCount, false);
    for (size_t i = 0; i < kCount; i += 3) freed[kCount - 1 - i] = freed[i] = true;
    std::vector<char*> lowestFirst;
    for (size_t i = 0; i < kCount; ++i)
        if (freed[i]) lowestFirst.push_back(sorted[i]);
    std::vector<char*> remade;
    for (size_t i = 0; i < lowestFirst.size(); ++i) remade.push_back(static_cast<char*>(SmallObjects::allocate(kSize)));
    EXPECT_EQ(remade, lowestFirst);
    for (size_t i = 0; i < kCount; ++i)
        if (!freed[i]) SmallObjects::release(sorted[i], kSize);
    for (char* b : remade) SmallObjects::release(b, kSize);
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
