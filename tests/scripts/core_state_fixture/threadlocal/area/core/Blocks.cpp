// A cache that every thread keeps for itself.
#include <vector>

std::vector<int>& Blocks() {
    thread_local std::vector<int> blocks;
    return blocks;
}
