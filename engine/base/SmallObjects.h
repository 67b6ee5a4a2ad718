#pragma once
#include <cstddef>
#include <new>

namespace eng {

// Storage for the small objects a scene makes and drops in bursts (nodes, actions). Blocks are
// multiples of a cache line, cut one after another from large chunks, so that what is made
// together (a node and the actions it runs) lies together, with no heap header between; a freed
// block goes on its size's list for the next object of that size. Larger objects come from the
// heap. Like the scene graph, it is used from the main thread only.
namespace SmallObjects {
constexpr size_t kLine = 64;
constexpr size_t kLargest = 512;
void* allocate(size_t size);
void release(void* block, size_t size) noexcept;
}  // namespace SmallObjects

// Class-scope allocation through SmallObjects, for a class hierarchy to inherit.
#define ENG_SMALL_OBJECT_STORAGE                                                                     \
    static void* operator new(size_t n) { return ::eng::SmallObjects::allocate(n); }                \
    static void* operator new(size_t n, std::align_val_t) { return ::eng::SmallObjects::allocate(n); } \
    static void operator delete(void* p, size_t n) noexcept { ::eng::SmallObjects::release(p, n); }  \
    static void operator delete(void* p, size_t n, std::align_val_t) noexcept {                     \
        ::eng::SmallObjects::release(p, n);                                                         \
    }

}  // namespace eng
