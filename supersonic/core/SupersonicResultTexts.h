#pragma once
// The texts of a design window's result labels after a computation, and of the fields that show
// computed values (alpha* in coefficient mode, else the six coefficients).

#include <array>
#include <string>
#include <vector>

#include "supersonic/core/SupersonicProfile.h"

// The four shock-expansion texts; the files' headers repeat them.
struct SupersonicShockTexts {
    std::string waveDrag;
    std::string lift;
    std::string moment;
    std::string pressurePoint;
};

struct SupersonicResultTexts {
    std::string camber;     // f/t [%]
    std::string thickness;  // d/t [%]
    bool subsonic = false;  // show "Achtung - Unterschallgebiet!"
    SupersonicShockTexts shock;
    std::string neutralPointShock;  // " -" where the theory has no attached solution
    std::string waveDragLinear;
    std::string waveDragAntimetric;
    std::string waveDragSymmetric;
    std::string liftLinear;
    std::string momentLinear;
    std::string pressurePointLinear;
    std::string alpha;  // alpha* derived from the coefficients
    std::array<std::string, SupersonicProfile::kSupportSlots> coefficients;  // A0..A5
};

inline const char* const kSupersonicSubsonicWarning = "Achtung - Unterschallgebiet!";

SupersonicResultTexts SupersonicFormatResults(const SupersonicProfile& profile);

// The numbers of the result labels, each in its forms from the most precise (the text above) to
// the shortest (luvo::NumberForms), of which a window shows the first that its column holds; a
// text that is no number (" -", "0") has only itself.
struct SupersonicResultForms {
    std::vector<std::string> camber, thickness;
    std::vector<std::string> waveDragShock, liftShock, momentShock, pressurePointShock;
    std::vector<std::string> neutralPointShock;
    std::vector<std::string> waveDragLinear, waveDragAntimetric, waveDragSymmetric;
    std::vector<std::string> liftLinear, momentLinear, pressurePointLinear;
};

SupersonicResultForms SupersonicResultLabelForms(const SupersonicProfile& profile);
