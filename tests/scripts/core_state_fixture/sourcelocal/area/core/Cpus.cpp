// A count worked out once and kept for every later call, beside a constant that is no state.
#include <unistd.h>

int Cpus() {
    static const long kPageSize = sysconf(_SC_PAGESIZE);
    static int cpus = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    return kPageSize > 0 ? cpus : 1;
}
