#pragma once
// Variables of the header's own, one copy in every unit that includes it: a number, and a pointer
// that points to constant text but can itself be pointed elsewhere.
namespace area {
static double Scale = 1.0;
const char* Title = "Luvo";
}  // namespace area
