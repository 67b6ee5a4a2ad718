#include "base/SmallObjects.h"
#include <cstdint>
#include <utility>
#include <vector>
#if defined(__linux__)
#include <sys/mman.h>
#endif
// GCC says it builds with the address sanitizer by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define ENG_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENG_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(ENG_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#define ENG_LEAK_ROOT(p, n) __lsan_register_root_region(p, n)
#define ENG_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ENG_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ENG_POISON(p, n) ((void)(p), (void)(n))
#define ENG_UNPOISON(p, n) ((void)(p), (void)(n))
#define ENG_LEAK_ROOT(p, n) ((void)(p), (void)(n))
#endif

namespace eng {
namespace SmallObjects {
namespace {

constexpr size_t kClasses = kLargest / kLine;
// A chunk is one huge page where the system gives them: a frame walks every node and action,
// and with small pages their translations alone would not stay cached.
constexpr size_t kChunk = 2 * 1024 * 1024;

// The freed blocks of a size, kept as a pairing heap ordered by address: the lowest is given out
// first, so that what is made in a burst after a teardown lies in order again, as in fresh memory,
// rather than in the order it happened to be freed.
struct FreeBlock {
    FreeBlock* child;
    FreeBlock* sibling;
};

FreeBlock* meld(FreeBlock* a, FreeBlock* b) {
    if (!a) return b;
    if (!b) return a;
    if (b < a) std::swap(a, b);
    b->sibling = a->child;
    a->child = b;
    return a;
}

// The heap left when its lowest block is taken: its children melded in pairs from the left,
// then the pairs from the right.
FreeBlock* meldChildren(FreeBlock* first) {
    FreeBlock* pairs = nullptr;  // linked through sibling, the last pair first
    while (first) {
        FreeBlock* a = first;
        FreeBlock* b = a->sibling;
        first = b ? b->sibling : nullptr;
        a->sibling = nullptr;
        if (b) b->sibling = nullptr;
        FreeBlock* m = meld(a, b);
        m->sibling = pairs;
        pairs = m;
    }
    FreeBlock* root = nullptr;
    while (pairs) {
        FreeBlock* next = pairs->sibling;
        pairs->sibling = nullptr;
        root = meld(root, pairs);
        pairs = next;
    }
    return root;
}

struct Storage {
    FreeBlock* free[kClasses] = {};
    char* cursor = nullptr;
    char* end = nullptr;
    std::vector<void*> chunks;  // kept for the life of the program: blocks may outlive any owner
};

// Never destroyed: objects in its blocks may be released during the program's exit.
Storage& storage() {
    static Storage* s = new Storage;
    return *s;
}

size_t classOf(size_t size) { return (size + kLine - 1) / kLine - 1; }

char* newChunk() {
#if defined(__linux__)
    // Twice the size is mapped so that an aligned chunk lies within; the rest goes back at once.
    void* m = mmap(nullptr, 2 * kChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m != MAP_FAILED) {
        const uintptr_t base = reinterpret_cast<uintptr_t>(m);
        const uintptr_t aligned = (base + kChunk - 1) & ~uintptr_t(kChunk - 1);
        if (aligned > base) munmap(m, aligned - base);
        if (base + 2 * kChunk > aligned + kChunk) munmap(reinterpret_cast<void*>(aligned + kChunk), base + 2 * kChunk - aligned - kChunk);
        char* chunk = reinterpret_cast<char*>(aligned);
        madvise(chunk, kChunk, MADV_HUGEPAGE);
        // Mapped memory is not searched for pointers by the leak checker, as the heap is.
        ENG_LEAK_ROOT(chunk, kChunk);
        return chunk;
    }
#endif
    return static_cast<char*>(::operator new(kChunk, std::align_val_t(kLine)));
}

}  // namespace

void* allocate(size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size, std::align_val_t(kLine));
    Storage& s = storage();
    const size_t c = classOf(size), bytes = (c + 1) * kLine;
    if (FreeBlock* b = s.free[c]) {
        s.free[c] = meldChildren(b->child);
        ENG_UNPOISON(b, bytes);
        return b;
    }
    if (size_t(s.end - s.cursor) < bytes) {
        // The rest of the old chunk is left unused: chunks are large, blocks small.
        char* chunk = newChunk();
        s.chunks.push_back(chunk);
        s.cursor = chunk;
        s.end = chunk + kChunk;
    }
    void* p = s.cursor;
    s.cursor += bytes;
    return p;
}

void release(void* block, size_t size) noexcept {
    if (!block) return;
    if (size == 0 || size > kLargest) {
        ::operator delete(block, std::align_val_t(kLine));
        return;
    }
    Storage& s = storage();
    const size_t c = classOf(size);
    FreeBlock* b = static_cast<FreeBlock*>(block);
    b->child = b->sibling = nullptr;
    s.free[c] = meld(s.free[c], b);
    ENG_POISON(reinterpret_cast<char*>(b) + sizeof(FreeBlock), (c + 1) * kLine - sizeof(FreeBlock));
}

}  // namespace SmallObjects
}  // namespace eng
