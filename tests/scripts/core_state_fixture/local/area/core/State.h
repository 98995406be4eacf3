#pragma once
// A function defined in the header that keeps a value from one call to the next.
inline int NextNumber() {
    static int number = 0;
    return ++number;
}
