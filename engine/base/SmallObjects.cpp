#include "base/SmallObjects.h"
#include <vector>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ENG_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ENG_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ENG_POISON(p, n) ((void)(p), (void)(n))
#define ENG_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace eng {
namespace SmallObjects {
namespace {

constexpr size_t kClasses = kLargest / kLine;
constexpr size_t kChunk = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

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

}  // namespace

void* allocate(size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size, std::align_val_t(kLine));
    Storage& s = storage();
    const size_t c = classOf(size), bytes = (c + 1) * kLine;
    if (FreeBlock* b = s.free[c]) {
        ENG_UNPOISON(b, bytes);
        s.free[c] = b->next;
        return b;
    }
    if (size_t(s.end - s.cursor) < bytes) {
        // The rest of the old chunk is left unused: chunks are large, blocks small.
        char* chunk = static_cast<char*>(::operator new(kChunk, std::align_val_t(kLine)));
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
    b->next = s.free[c];
    s.free[c] = b;
    ENG_POISON(reinterpret_cast<char*>(b) + sizeof(FreeBlock), (c + 1) * kLine - sizeof(FreeBlock));
}

}  // namespace SmallObjects
}  // namespace eng
