#include "support/resident_memory.h"

#include <fstream>

#include <malloc.h>
#include <unistd.h>

namespace Testing {

double ResidentMemory() {
    // What the allocator keeps of freed memory for later is handed back first: how much each of its arenas keeps
    // depends on which thread freed what, and so on how busy the machine is, while a leak is memory still in use.
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace Testing
