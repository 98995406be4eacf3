#pragma once
// An inline variable that every unit shares.
#include <memory>

inline std::shared_ptr<int> Newest;
