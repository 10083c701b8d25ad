/*
 * Tallies heap requests and releases by standing in for the process's allocation functions. The C
 * functions and the C++ operators bump shared counters through allocated() and released(), then
 * forward to the C library's internal allocator. Nothing is tallied until start() raises the flag,
 * and allocation itself works the same whether or not counting is on.
 */
#include "alloc_counter.h"

#include <errno.h>
#include <stddef.h>

#include <new>

extern "C" {
// The replacements must forward to these names: calling malloc or free from inside them would come
// back to the replacements themselves and recurse without end.
void* __libc_malloc(size_t n);
void* __libc_calloc(size_t count, size_t n);
void* __libc_realloc(void* p, size_t n);
void* __libc_memalign(size_t align, size_t n);
void __libc_free(void* p);
}

namespace {

// volatile: the compiler must not move the counting across the code counted.
volatile bool gCounting = false;
volatile long gAllocations = 0;
volatile long gReleases = 0;

inline void allocated() {
  // Called before the request is forwarded, so an attempt that then fails is counted too.
  if (gCounting) gAllocations = gAllocations + 1;
}
inline void released(void* p) {
  if (gCounting && p) gReleases = gReleases + 1;
}

// Goes straight to __libc_malloc, not through malloc, so one new adds one to the count instead of
// two.
void* newBlock(size_t n) {
  allocated();
  // new must return a non-null pointer even for zero bytes, while malloc(0) may return null, which
  // the next line would take for exhaustion.
  void* p = __libc_malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  return p;
}
void* newAligned(size_t n, std::align_val_t a) {
  allocated();
  void* p = __libc_memalign(static_cast<size_t>(a), n ? n : 1);
  if (!p) throw std::bad_alloc();
  return p;
}
void* newBlockNothrow(size_t n) noexcept {
  allocated();
  return __libc_malloc(n ? n : 1);
}
void* newAlignedNothrow(size_t n, std::align_val_t a) noexcept {
  allocated();
  return __libc_memalign(static_cast<size_t>(a), n ? n : 1);
}
void deleteBlock(void* p) noexcept {
  released(p);
  __libc_free(p);
}

}  // namespace

namespace noalloc {

void start() {
  gAllocations = 0;
  gReleases = 0;
  // Raised last, so counting begins from cleared totals.
  gCounting = true;
}
void stop() { gCounting = false; }
long allocations() { return gAllocations; }
long releases() { return gReleases; }

}  // namespace noalloc

// ------------------------------------------------------------- C allocator

extern "C" {

void* malloc(size_t n) {
  allocated();
  return __libc_malloc(n);
}

void* calloc(size_t count, size_t n) {
  allocated();
  return __libc_calloc(count, n);
}

void* realloc(void* p, size_t n) {
  // One allocation per call, even when the block shrinks or stays in place; the old block never
  // adds to the releases.
  allocated();
  return __libc_realloc(p, n);
}

void* reallocarray(void* p, size_t count, size_t n) {
  size_t total = 0;
  // With a 64-bit size_t, 2^33 elements of 2^31 bytes would wrap to a total of 0; the call fails
  // instead, uncounted, and p's block stays as it was.
  if (__builtin_mul_overflow(count, n, &total)) {
    errno = ENOMEM;
    return nullptr;
  }
  allocated();
  return __libc_realloc(p, total);
}

void free(void* p) {
  released(p);
  __libc_free(p);
}

void* memalign(size_t align, size_t n) {
  allocated();
  return __libc_memalign(align, n);
}

void* aligned_alloc(size_t align, size_t n) {
  allocated();
  return __libc_memalign(align, n);
}

int posix_memalign(void** out, size_t align, size_t n) {
  // The alignment must be a power of two no smaller than a pointer: 24 is refused because 24 & 23
  // is 16. Errors are returned, and *out is written only on success.
  if (align < sizeof(void*) || (align & (align - 1)) != 0) return EINVAL;
  allocated();
  void* p = __libc_memalign(align, n);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}

}  // extern "C"

// ------------------------------------------------------ C++ new and delete

void* operator new(size_t n) { return newBlock(n); }
void* operator new[](size_t n) { return newBlock(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return newBlockNothrow(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return newBlockNothrow(n); }
void* operator new(size_t n, std::align_val_t a) { return newAligned(n, a); }
void* operator new[](size_t n, std::align_val_t a) { return newAligned(n, a); }
void* operator new(size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return newAlignedNothrow(n, a);
}
void* operator new[](size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return newAlignedNothrow(n, a);
}

// Size and alignment arguments are ignored in the forms below, since __libc_free takes blocks from
// both __libc_malloc and __libc_memalign.
void operator delete(void* p) noexcept { deleteBlock(p); }
void operator delete[](void* p) noexcept { deleteBlock(p); }
void operator delete(void* p, size_t) noexcept { deleteBlock(p); }
void operator delete[](void* p, size_t) noexcept { deleteBlock(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { deleteBlock(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { deleteBlock(p); }
void operator delete(void* p, std::align_val_t) noexcept { deleteBlock(p); }
void operator delete[](void* p, std::align_val_t) noexcept { deleteBlock(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { deleteBlock(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { deleteBlock(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { deleteBlock(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  deleteBlock(p);
}
