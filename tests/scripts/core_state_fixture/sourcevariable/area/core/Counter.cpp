// A counter of the whole process, hidden in the source file.
#include <atomic>

namespace {

std::atomic<long> live{0};

}  // namespace

long Live() { return live.load(); }
