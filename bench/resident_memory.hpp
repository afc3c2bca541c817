#pragma once
// The process's resident memory, for the figures that bound what a store
// keeps in memory.
#include <malloc.h>

#include <cstddef>
#include <fstream>

namespace quorbit::bench {

// Resident memory now, after handing freed heap back to the system.
inline std::size_t residentBytes() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4096;
}

}  // namespace quorbit::bench
