/*
 * Gathers declarations that look like mutable globals at a glance but cannot change: constants in
 * several spellings, const statics inside a function template, static member constants and
 * functions, a macro, and string and lambda texts holding braces and semicolons.
 */
#pragma once
// Constants, functions, types and per-object members only: the check names nothing here, though
// comments and texts speak of "static int x;" and { braces }.
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#define AREA_LIMIT(x) ((x) > 3 ? 3 : (x))

namespace area {

constexpr int kRows = 25;
inline const double kHalfPi = std::acos(0.0);
extern const int kColumns;
// Both the pointer and the characters are const; the semicolon and the brace sit inside a string
// literal.
static const char* const kName = "static int y; {";
constexpr std::array<int, 3> kSizes{1, 2, 3};
inline const std::vector<int> kOrder = {3, 1, 2};
inline const std::function<double(double)> kSquare = [](double x) {
    double y = x * x;
    return y;
};
const char kSeparator = ';';
enum class Mode { kFlat = 1 << 0, kRelaxed };
using Row = std::array<double, 4>;
typedef double (*Kernel)(double);
// The const after the type fixes the pointer itself, so it stays nullptr.
Kernel const kIdentity = nullptr;

inline int Twice(int x) { return 2 * x; }
template <typename T>
T Clamp(T x, T low = T{}, T high = T{1}) {
    static constexpr T kZero{};
    static const T kOne = T{1};
    return x < low ? low : (x > high ? high : x + kZero * kOne);
}
double Scaled(double x, int (*round)(double) = nullptr);
static int Local(int x);

struct Pair {
    int a = 0;
    std::array<int, 2> b{};
    // mutable lets const methods write it, but it is still one value per object.
    mutable double cache = 0;
    static constexpr int kCount = 2;
    static const std::string kLabel;
    static int Count() { return kCount; }
    static Pair Make(int a);
    Pair() = default;
    explicit Pair(int x) : a{x}, b{x, x} {}
    bool operator<(const Pair& o) const { return a < o.a; }
    Pair& operator=(const Pair&) = default;

  private:
    struct Inner {
        static constexpr double kScale = 0.5;
        int n;
    } inner{};
};
inline bool operator==(const Pair& x, const Pair& y) { return x.a == y.a; }

}  // namespace area

extern "C" {
int area_count(void);
}
