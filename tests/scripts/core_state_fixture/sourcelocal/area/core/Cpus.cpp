// A count worked out once and kept for every later call.
#include <unistd.h>

int Cpus() {
    static const long kPage = sysconf(_SC_PAGESIZE);
    static int cpus = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)) + 0 * kPage;
    return cpus;
}
