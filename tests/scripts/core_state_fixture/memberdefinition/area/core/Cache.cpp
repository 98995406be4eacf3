// The definition of a static data member, declared in a header the check does not see.
struct Cache {
    static const int kMax;
    static int hits;
};

const int Cache::kMax = 3;
int Cache::hits = 0;
