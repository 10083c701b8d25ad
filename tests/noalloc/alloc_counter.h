// Counts the heap allocations of the process between start() and stop().
//
// alloc_counter.cpp replaces the global operator new and delete (every
// form) and malloc, calloc, realloc, reallocarray, free, aligned_alloc,
// memalign and posix_memalign with versions that count and then forward to
// the C library's own allocator (__libc_malloc and its kin).  Link it into a
// test program of its own: the replacement holds for the whole process, the
// C library's internal calls included.
#pragma once

namespace noalloc {

// Clears the counts and starts counting.
void start();
// Stops counting; the counts stay until the next start().
void stop();
// Allocations (new, malloc, calloc, realloc, ...) counted.
long allocations();
// Releases (delete, free of a non-null pointer) counted.
long releases();

}  // namespace noalloc
