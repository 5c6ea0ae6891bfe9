/*
 * Tunes the GNU allocator where there is one, and counts the trims.
 */
#include "platform/services/Heap.h"

#include <atomic>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

std::atomic_int returns = 0;

}  // namespace

void Heap::ShareBetweenThreads() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

void Heap::ReturnFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    // Also counted where there is nothing to trim.
    ++returns;
}

int Heap::TimesReturned() {
    return returns;
}
