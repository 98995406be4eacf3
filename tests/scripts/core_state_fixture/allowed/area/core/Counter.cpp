// Two counters of the whole process: one is on the list of process-wide state, the other not.
namespace {

int hits = 0;
int misses = 0;

}  // namespace

int Count(bool hit) { return hit ? ++hits : ++misses; }
