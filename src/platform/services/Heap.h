#pragma once

/// Keeps the memory that the process holds close to what it uses. Does nothing but on the GNU C library.
namespace Heap {

/// Otherwise each of the renderer's and decoders' threads hoards what it has freed. Comes before any thread.
void ShareBetweenThreads();
/// Hands the free pages back to the system. It takes some milliseconds.
void ReturnFreePages();
/// How many times the pages have been handed back since the start.
int TimesReturned();

}  // namespace Heap
