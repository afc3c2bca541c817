// Every block the program gives back to the heap is zeroed first. Decrypted
// record text passes through many short-lived strings (parsing, views, bridge
// answers) and passwords through request bodies; without this their bytes
// would stay in freed memory long after lock, for a core dump or anyone who
// can read the process to find. Zeroing costs about as much as the copy that
// made the block; explicit_bzero cannot be dropped as a dead store.
#include <malloc.h>
#include <string.h>

#include <cstdlib>
#include <new>

namespace {

void wipeAndFree(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  explicit_bzero(block, size);
  std::free(block);  // operator new allocates with malloc
}

void wipeAndFree(void* block) noexcept {
  if (block != nullptr) wipeAndFree(block, malloc_usable_size(block));
}

}  // namespace

void operator delete(void* block) noexcept { wipeAndFree(block); }
void operator delete[](void* block) noexcept { wipeAndFree(block); }
void operator delete(void* block, std::size_t size) noexcept { wipeAndFree(block, size); }
void operator delete[](void* block, std::size_t size) noexcept { wipeAndFree(block, size); }
void operator delete(void* block, const std::nothrow_t&) noexcept { wipeAndFree(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { wipeAndFree(block); }
void operator delete(void* block, std::align_val_t) noexcept { wipeAndFree(block); }
void operator delete[](void* block, std::align_val_t) noexcept { wipeAndFree(block); }
void operator delete(void* block, std::size_t size, std::align_val_t) noexcept { wipeAndFree(block, size); }
void operator delete[](void* block, std::size_t size, std::align_val_t) noexcept { wipeAndFree(block, size); }
