#pragma once
// A static data member: one value for every object of the class.
#include <vector>

class Cache {
  public:
    static constexpr int kMax = 3;
    static inline std::vector<int> Rows;
};
