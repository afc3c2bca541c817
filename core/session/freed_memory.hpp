#pragma once
// Hands the heap a large one-off operation freed (an import of years of
// data) back to the system, so the process does not hold its peak for the
// rest of its life. The browser build's heap only grows; nothing to do there.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quorbit::session {

inline void returnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace quorbit::session
