#pragma once
// Variables whose initialiser stands in parentheses, like a function's parameters.
#include <string>
#include <vector>

inline int Calls(0);
inline std::string LastFileName("x");
inline std::vector<double> Values(3);
