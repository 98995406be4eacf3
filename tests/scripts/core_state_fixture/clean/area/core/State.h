#pragma once
// A core header with module state: the check must name the variable and nothing else.
#include <cmath>
#include <memory>

constexpr int kRows = 25;
inline const double kHalfPi = std::acos(0.0);
inline int Twice(int x) { return 2 * x; }
struct Pair {
    int a;
};
inline bool operator==(const Pair& x, const Pair& y) { return x.a == y.a; }
inline std::shared_ptr<int> Newest;
