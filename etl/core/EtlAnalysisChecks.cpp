/*
 * Holds the input rules and the length-sum decision for the extended lifting-line analysis
 * window's fields. Each rule gives a field's lower and upper bounds with their inclusion flags,
 * the longest text it accepts, its default texts, and the captions and messages shown when a check
 * fails. MakeTable wraps these rules in a single CheckTable: the order in which fields are
 * checked, a lookup from index to rule, and the hook EtlDecideLengths. EtlDecideLengths reads the
 * three piece lengths and says which fields to rewrite when they do not add up to 100 percent.
 */
#include "etl/core/EtlAnalysisChecks.h"

#include <cmath>

#include "common/core/NumberText.h"
#include "common/core/WingFieldTexts.h"

namespace {

constexpr bool kIn = true;    // bound included (<=)
constexpr bool kOut = false;  // bound excluded (<)

const char* const kLengthWithSign =
    "Ungültige Eingabe!\n\nEs sind maximal 5 Stellen inklusive Punkt und minus-Zeichen "
    "zulässig.\n\n";
const char* const kRelativeRange =
    "Ungültige Eingabe!\n\nFür den geometrischen Anstellwinkel gilt:\n"
    "-10 <= relativer geometrischer Anstellwinkel [°] <= 10\n\n"
    "Bitte wiederholen Sie die Eingabe des relativen geometrischen Anstellwinkels.\n\n";

// The sweep and sideslip messages add their field's name to the common length text.
const std::string kSweepLength =
    std::string(kLengthWithSign) + "Bitte wiederholen Sie die Eingabe des Pfeilwinkels.\n\n";
// kRules stores the c_str() pointers of these strings. Within one translation unit they are
// initialised in order, so they must stay defined above kRules to be built before it.
const std::string kSideslipLength =
    std::string(kLengthWithSign) + "Bitte wiederholen Sie die Eingabe des Schiebewinkels.\n\n";
const std::string kSweep2Length =
    std::string(kLengthWithSign) + "Bitte wiederholen Sie die Eingabe des Pfeilwinkel2.\n\n";
const std::string kSweep3Length =
    std::string(kLengthWithSign) + "Bitte wiederholen Sie die Eingabe des Pfeilwinkel3.\n\n";

// Same order as EtlInput. The lift-slope factor has a rule for the table's sake only: it is
// never checked.
const luvo::InputRule kRules[kEtlInputCount] = {
    // Span
    luvo::RuleWithTexts(0, kOut, 100, kIn, 4, "10.0", "10.0", luvo::kSpanTexts),
    // Sideslip: -30 passes although the message says "-30 <".
    {-30, kIn, 30, kIn, 5, "0.0", "0.0", "Eingabe des Schiebewinkels", "Eingabe des Schiebewinkels",
     "Ungültige Eingabe!\n\nFür den Schiebewinkel gilt:\n-30 < Schiebewinkel <= 30\n\n"
     "Bitte wiederholen Sie die Eingabe des Schiebewinkels.\n\n",
     kSideslipLength.c_str()},
    // LiftSlope
    {-HUGE_VAL, kIn, HUGE_VAL, kIn, 1000, "1", "1", "", "", "", ""},
    // SweepAB
    {-45, kIn, 45, kIn, 5, "0.0", "0.0", "Eingabe des Pfeilwinkels", "Eingabe des Pfeilwinkels",
     "Ungültige Eingabe!\n\nFür den Pfeilwinkel gilt:\n-45 <= Pfeilwinkel a. d. VK <= 45\n\n"
     "Bitte wiederholen Sie die Eingabe des Pfeilwinkels.\n\n",
     kSweepLength.c_str()},
    // SweepBC
    {-45, kIn, 45, kIn, 5, "0.0", "0.0", "Eingabe des Pfeilwinkel2", "Eingabe des Pfeilwinkel2",
     "Ungültige Eingabe!\n\nFür den Pfeilwinkel2 gilt:\n-45 <= Pfeilwinkel2 a. d. VK <= 45\n\n"
     "Bitte wiederholen Sie die Eingabe des Pfeilwinkel2.\n\n",
     kSweep2Length.c_str()},
    // SweepCD
    {-45, kIn, 45, kIn, 5, "0.0", "0.0", "Eingabe des Pfeilwinkel3", "Eingabe des Pfeilwinkel3",
     "Ungültige Eingabe!\n\nFür den Pfeilwinkel3 gilt:\n-45 <= Pfeilwinkel3 a. d. VK <= 45\n\n"
     "Bitte wiederholen Sie die Eingabe des Pfeilwinkel3.\n\n",
     kSweep3Length.c_str()},
    // LengthAB
    luvo::RuleWithTexts(0, kOut, 100, kIn, 5, "50.0", "50", luvo::kPieceTexts[0]),
    // LengthBC
    luvo::RuleWithTexts(0, kIn, 100, kIn, 5, "25.0", "25.0", luvo::kPieceTexts[1]),
    // LengthCD
    luvo::RuleWithTexts(0, kIn, 100, kOut, 5, "25.0", "25.0", luvo::kPieceTexts[2]),
    // ChordA
    luvo::RuleWithTexts(0, kOut, 50, kIn, 4, "2.0", "2.0", luvo::kChordTexts[0]),
    // ChordB
    luvo::RuleWithTexts(0, kOut, 50, kIn, 4, "2.0", "2.0", luvo::kChordTexts[1]),
    // ChordC
    luvo::RuleWithTexts(0, kOut, 50, kIn, 4, "2.0", "2.0", luvo::kChordTexts[2]),
    // ChordD
    luvo::RuleWithTexts(0, kOut, 50, kIn, 4, "2.0", "2.0", luvo::kChordTexts[3]),
    // AngleA
    {-10, kIn, 15, kIn, 5, "10.0", "10.0", luvo::kRootAngleCaption, luvo::kRootAngleCaption,
     "Ungültige Eingabe!\n\nFür den geometrischen Anstellwinkel gilt:\n"
     "-10 <= geometrischer Anstellwinkel an der Wurzel [°] <= 15\n\n"
     "Bitte wiederholen Sie die Eingabe des geometrischen Anstellwinkels.\n\n",
     luvo::kRootAngleLengthMessage},
    // AngleB, AngleC
    {-10, kIn, 10, kIn, 5, "-2.0", "-2.0", luvo::kRelativeAngleCaption, luvo::kRelativeAngleCaption,
     kRelativeRange, luvo::kRelativeAngleLengthMessage},
    {-10, kIn, 10, kIn, 5, "-2.0", "-2.0", luvo::kRelativeAngleCaption, luvo::kRelativeAngleCaption,
     kRelativeRange, luvo::kRelativeAngleLengthMessage},
    // AngleD
    {-10, kIn, 10, kIn, 5, "-4.0", "-4.0", luvo::kRelativeAngleCaption, luvo::kRelativeAngleCaption,
     "Ungültige Eingabe!\n\nFür den geometrischen Anstellwinkel gilt:\n"
     "-10 <= relativer geometrischer Anstellwinkel an der Spitze [°] <= 10\n\n"
     "Bitte wiederholen Sie die Eingabe des geometrischen Anstellwinkels.\n\n",
     luvo::kTipAngleLengthMessage},
};

using In = EtlInput;

// The order lists 16 of the rule table's 17 entries and leaves out LiftSlope. It also checks
// SweepAB before Sideslip, although the rule table holds them the other way round.
luvo::CheckTable MakeTable() {
    luvo::CheckTable table;
    table.inputCount = kEtlInputCount;
    for (In input : {In::Span, In::SweepAB, In::Sideslip, In::SweepBC, In::SweepCD, In::LengthAB,
                     In::LengthBC, In::LengthCD, In::ChordA, In::ChordB, In::ChordC, In::ChordD,
                     In::AngleA, In::AngleB, In::AngleC, In::AngleD}) {
        table.order.push_back(EtlIndex(input));
    }
    table.rule = [](int input) -> const luvo::InputRule& { return kRules[input]; };
    table.continuingChecks = 4;
    table.sumAfter = EtlIndex(In::LengthCD);
    table.sumRule = EtlDecideLengths;
    table.sumCaption = kEtlLengthSumCaption;
    table.sumMessage = kEtlLengthSumMessage;
    return table;
}

}  // namespace

const char* const kEtlLengthSumCaption = luvo::kPieceSumCaption;
const char* const kEtlLengthSumMessage = luvo::kPieceSumMessage;

// Indexes kRules directly, so it yields the same entry as the table's rule lookup for that input.
const luvo::InputRule& EtlRuleFor(EtlInput input) { return kRules[EtlIndex(input)]; }

const luvo::CheckTable& EtlAnalysisCheckTable() {
    // The table is built once, on the first call, and later calls return that same object. C++
    // runs this initialisation only once, even when first calls happen concurrently.
    static const luvo::CheckTable table = MakeTable();
    return table;
}

// The checks are exact, so a value counts as 100 or 0 only when it is exactly that number. Each
// rewrite is stored as a field index with its text, which FormatShown makes from the value and its
// format. sumCase records which branch applied.
luvo::SumDecision EtlDecideLengths(const luvo::CheckValues& v) {
    const double ab = v[EtlIndex(In::LengthAB)];
    const double bc = v[EtlIndex(In::LengthBC)];
    const double cd = v[EtlIndex(In::LengthCD)];
    luvo::SumDecision d;
    // When the sum lies within the tolerance, the decision keeps its default values: no writes and
    // no box.
    if (std::fabs(((cd + bc) + ab) - 100.0) <= kEtlLengthSumTolerance) return d;
    auto write = [&](In input, const char* fmt, double value) {
        d.writes.push_back({EtlIndex(input), luvo::FormatShown(fmt, value)});
    };
    // This lambda is used only when no rewrite can repair the lengths. It sets the case, asks for
    // the box, and returns the decision without any writes.
    auto box = [&](int sumCase) {
        d.sumCase = sumCase;
        d.showBox = true;
        return d;
    };
    const double chordB = v[EtlIndex(In::ChordB)];
    const double chordC = v[EtlIndex(In::ChordC)];
    const double angleB = v[EtlIndex(In::AngleB)];
    const double angleC = v[EtlIndex(In::AngleC)];
    // AB alone spans the half-wing. Example: AB = 100, BC = 0, CD = 5 gives case 1, but AB = 100,
    // BC = 10 gives case 2.
    if (ab == 100.0) {
        if (bc == 0.0) return box(1);
        // B-C and C-D vanish: C and D take the section of B.
        d.sumCase = 2;
        write(In::LengthBC, "%2.1f", 0.0);
        write(In::LengthCD, "%2.1f", 0.0);
        write(In::ChordC, "%2.1f", chordB);
        write(In::ChordD, "%2.1f", chordB);
        write(In::AngleC, "%2.1f", angleB);
        write(In::AngleD, "%2.1f", angleB);
        return d;
    }
    if (bc != 0.0) {
        // Example: AB 60, BC 50, CD 10 sum to 120. BC becomes "40.0" and CD "0.0", and D takes C's
        // chord and angle.
        if (ab + bc > 100.0) {
            d.sumCase = 3;
            write(In::LengthBC, "%2.1f", 100.0 - ab);
            write(In::LengthCD, "%2.1f", 0.0);
            write(In::ChordD, "%2.1f", chordC);
            write(In::AngleD, "%2.1f", angleC);
        } else if (ab + bc < 100.0) {
            d.sumCase = 4;
            write(In::LengthCD, "%2.2f", (100.0 - ab) - bc);
        } else {
            d.sumCase = 5;
            write(In::LengthCD, "%2.2f", 0.0);
            write(In::ChordD, "%2.2f", chordC);
            write(In::AngleD, "%2.2f", angleC);
        }
        return d;
    }
    // With BC = 0 and CD = 0, AB is not 100 here, so no piece can absorb the rest and the box is
    // shown.
    if (cd == 0.0) return box(7);
    // No B-C: C-D's length goes to B-C; the nested checks correct it further.
    d.sumCase = 6;
    // Only CD is used here, so the new sum ignores AB. Example: AB 50, BC 0, CD 30 gives BC = 70
    // and CD = 0.
    write(In::LengthBC, "%2.1f", 100.0 - cd);
    write(In::LengthCD, "%2.1f", 0.0);
    write(In::ChordD, "%2.1f", chordC);
    write(In::AngleD, "%2.1f", angleC);
    return d;
}
