// The result labels of the design windows against the values they stand for: the linearised
// column against Ackeret's closed forms for profiles whose every part (incidence, camber,
// thickness) is non-zero, the shock-expansion column against the profile's own results, and the
// rule that shows a coefficient below 0.0001 as 0. The numbers the labels show are compared, not
// their spelling.

#include "supersonic/core/SupersonicResultTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "tests/supersonic/core/SupersonicGasReference.h"
#include "tests/supersonic/core/SupersonicTestProfiles.h"

namespace {

using supersonic_test::PartsProfile;
using supersonic_test::Rad;

// The number a label shows; NaN for a label that is no number.
double Shown(const std::string& label) {
    const char* begin = label.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    return end == begin ? std::nan("") : v;
}

// A label of `decimals` decimals shows `value` when it lies within half its last digit (and the
// solver's discretisation `slack`).
void ExpectShows(const std::string& label, double value, int decimals, const char* what,
                 double slack = 0.0) {
    const double unit = std::pow(10.0, -decimals);
    EXPECT_NEAR(Shown(label), value, 0.5 * unit + slack + 1e-12)
        << what << " shows \"" << label << "\" for " << value;
}

struct AckeretCase {
    double mach;
    double alphaDeg;
    double camber;         // f of the parabolic camber line
    double halfThickness;  // of the diamond: thickness ratio 2 h
};

// The parts window's defaults (f 2 %, diamond 8 %, 3 deg) over its Mach range, and a profile
// at negative incidence with other parts.
const AckeretCase kAckeretCases[] = {
    {1.5, 3.0, 0.02, 0.04}, {2.2, 3.0, 0.02, 0.04},   {3.0, 3.0, 0.02, 0.04},
    {5.0, 3.0, 0.02, 0.04}, {2.0, -2.0, 0.03, 0.025},
};

// Ackeret: cw = 4/B (alpha^2 + mean square of the camber slope) for the incidence and camber,
// 4/B times the mean square of the thickness slope for the thickness; for z = 4 f x (1 - x) the
// camber slope's mean square is 16 f^2 / 3, for a diamond of thickness t the thickness slope is
// +-t. cA = 4 alpha / B, cM about the leading edge -4/B (alpha/2 + 2 f/3).
TEST(SupersonicResultTexts, LinearisedLabelsShowAckeretsValuesOfEveryPart) {
    for (const AckeretCase& c : kAckeretCases) {
        SCOPED_TRACE(testing::Message() << "Ma " << c.mach << " alpha " << c.alphaDeg << " f "
                                        << c.camber << " h " << c.halfThickness);
        const SupersonicProfile p =
            PartsProfile(c.mach, c.alphaDeg, 1.4, c.camber, c.halfThickness);
        const SupersonicResultTexts t = SupersonicFormatResults(p);
        const double B = std::sqrt(c.mach * c.mach - 1.0);
        const double a = Rad(c.alphaDeg);
        const double f = c.camber;
        const double thickness = 2 * c.halfThickness;
        const double antimetric = 4 / B * (a * a + 16 * f * f / 3);
        const double symmetric = 4 / B * thickness * thickness;
        const double lift = 4 * a / B;
        const double moment = -4 / B * (a / 2 + 2 * f / 3);
        ASSERT_GT(antimetric, 1e-3);
        ASSERT_GT(symmetric, 1e-3);
        // The camber line's 190 panels bring the drag and moment within 1e-4 of the closed form.
        ExpectShows(t.waveDragLinear, antimetric + symmetric, 4, "cwW", 1e-4 * antimetric);
        ExpectShows(t.waveDragAntimetric, antimetric, 4, "antimetric part", 1e-4 * antimetric);
        ExpectShows(t.waveDragSymmetric, symmetric, 4, "symmetric part");
        ExpectShows(t.liftLinear, lift, 4, "cA");
        ExpectShows(t.momentLinear, moment, 4, "cM", 1e-4 * std::fabs(moment));
        ExpectShows(t.pressurePointLinear, -moment / lift, 3, "x_D", 1e-4);
        ExpectShows(t.camber, 100 * f, 2, "f/t");
        ExpectShows(t.thickness, 100 * thickness, 2, "d/t");
    }
}

// The shock-expansion column shows the profile's own results, each non-zero here.
TEST(SupersonicResultTexts, ShockExpansionLabelsShowTheProfilesValues) {
    for (const AckeretCase& c : kAckeretCases) {
        SCOPED_TRACE(testing::Message() << "Ma " << c.mach << " alpha " << c.alphaDeg);
        const SupersonicProfile p =
            PartsProfile(c.mach, c.alphaDeg, 1.4, c.camber, c.halfThickness);
        ASSERT_FALSE(p.subsonic);
        const SupersonicResultTexts t = SupersonicFormatResults(p);
        for (double v : {p.seDrag, p.seLift, p.seMoment}) ASSERT_GT(std::fabs(v), 1e-3);
        ExpectShows(t.shock.waveDrag, p.seDrag, 4, "cwW");
        ExpectShows(t.shock.lift, p.seLift, 4, "cA");
        ExpectShows(t.shock.moment, p.seMoment, 4, "cM");
        ExpectShows(t.shock.pressurePoint, p.sePressurePoint, 3, "x_D");
        if (std::isfinite(p.seNeutralPoint)) {
            ExpectShows(t.neutralPointShock, p.seNeutralPoint, 3, "x_N");
        }
    }
}

// A coefficient shows as 0 below 0.0001 and as its value from there on, of either sign, in
// every coefficient label; a 2 % diamond at Mach 5 shows its wave drag of 0.00033.
TEST(SupersonicResultTexts, CoefficientsShowZeroOnlyBelowATenThousandth) {
    const SupersonicProfile diamond = PartsProfile(5.0, 0.0, 1.4, 0.0, 0.01);
    const double drag = 4 * 0.02 * 0.02 / std::sqrt(24.0);
    ASSERT_NEAR(diamond.linDragThickness, drag, 1e-12);
    const SupersonicResultTexts d = SupersonicFormatResults(diamond);
    ExpectShows(d.waveDragSymmetric, drag, 4, "symmetric part");
    ExpectShows(d.waveDragLinear, drag, 4, "cwW");
    EXPECT_NE(Shown(d.waveDragLinear), 0.0);

    struct Field {
        const char* name;
        double SupersonicProfile::*value;
        std::string (*label)(const SupersonicResultTexts&);
    };
    const Field fields[] = {
        {"cwW linear", &SupersonicProfile::linDragAlphaCamber,
         [](const SupersonicResultTexts& t) { return t.waveDragLinear; }},
        {"antimetric part", &SupersonicProfile::linDragAlphaCamber,
         [](const SupersonicResultTexts& t) { return t.waveDragAntimetric; }},
        {"symmetric part", &SupersonicProfile::linDragThickness,
         [](const SupersonicResultTexts& t) { return t.waveDragSymmetric; }},
        {"cA linear", &SupersonicProfile::linLift,
         [](const SupersonicResultTexts& t) { return t.liftLinear; }},
        {"cM linear", &SupersonicProfile::linMoment,
         [](const SupersonicResultTexts& t) { return t.momentLinear; }},
        {"cwW shock", &SupersonicProfile::seDrag,
         [](const SupersonicResultTexts& t) { return t.shock.waveDrag; }},
        {"cA shock", &SupersonicProfile::seLift,
         [](const SupersonicResultTexts& t) { return t.shock.lift; }},
        {"cM shock", &SupersonicProfile::seMoment,
         [](const SupersonicResultTexts& t) { return t.shock.moment; }},
    };
    for (const Field& field : fields) {
        for (double v : {0.00033, -0.00033, 0.00012, 0.00095, 0.00009, -0.00009}) {
            SCOPED_TRACE(testing::Message() << field.name << " " << v);
            SupersonicProfile p = PartsProfile(3.0, 3.0, 1.4, 0.0, 0.0);
            p.linDragAlphaCamber = p.linDragThickness = p.linLift = p.linMoment = 0.0;
            p.seDrag = p.seLift = p.seMoment = 0.0;
            p.*field.value = v;
            const std::string label = field.label(SupersonicFormatResults(p));
            ExpectShows(label, std::fabs(v) < 0.0001 ? 0.0 : v, 4, field.name);
            if (std::fabs(v) >= 0.0001) {
                EXPECT_NE(Shown(label), 0.0);
            }
        }
    }
}

}  // namespace
