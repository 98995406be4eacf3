#pragma once
// A function defined in the header that keeps a text from one call to the next.
#include <string>

inline std::string& LastText() {
    static std::string text("x");
    return text;
}
