#include "support/resident_memory.h"

#include <fstream>

#include <unistd.h>

namespace Testing {

double ResidentMemory() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace Testing
