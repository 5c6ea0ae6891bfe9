#include "platform/services/Heap.h"

#include <atomic>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

std::atomic_int returns = 0;
/// Blocks this large or larger, as decoded pictures and their textures, are mapped apart and unmapped when
/// freed.
constexpr int MappedFrom = 256 << 10;

}  // namespace

void Heap::ShareBetweenThreads() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
    // A fixed threshold: glibc would otherwise raise it as each picture is freed, and later pictures would
    // leave holes in the heap that it does not hand back.
    mallopt(M_MMAP_THRESHOLD, MappedFrom);
#endif
}

void Heap::ReturnFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    ++returns;
}

int Heap::TimesReturned() {
    return returns;
}
