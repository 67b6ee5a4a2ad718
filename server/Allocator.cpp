#include "Allocator.h"

#include <malloc.h>

namespace ddzserver {

void keepMemoryReturnable() {
#if defined(__GLIBC__) && defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
    // Left to itself, glibc raises both thresholds after a large block is freed (the mmap one to the
    // block's size, up to 32 MB, the trim one to twice that), for the whole process and for good. After
    // a flood every later block up to that size then comes from the arenas, and up to the trim
    // threshold of free memory stays resident at the top of each thread's arena, which `malloc_trim`
    // never shrinks: runs alike kept from 6 to 30 MB. Fixed thresholds turn that raise off: a large
    // block is mapped on its own and unmapped when freed, and a free top larger than this goes back
    // at once, in every arena.
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace ddzserver
