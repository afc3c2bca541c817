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

// glibc gives a large block (a parser's buffers sized for a whole file) its
// own mapping and unmaps it on free: nothing of it stays in this process, and
// the kernel clears the pages before anyone gets them again. Zeroing it first
// would only fault in the many pages such a buffer never touched (seconds for
// the buffers of a 100 MB file). The flag is bit 1 of the chunk's size word,
// just before the block, in every glibc.
bool unmappedOnFree(const void* block) noexcept {
  constexpr std::size_t kIsMmapped = 0x2;
  return (static_cast<const std::size_t*>(block)[-1] & kIsMmapped) != 0;
}

void wipeAndFree(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  if (!unmappedOnFree(block)) explicit_bzero(block, size);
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
