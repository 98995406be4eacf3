/*
 * Holds the check rules of every LltInput (range bounds, whether each bound is included, length
 * limit, reset texts, German caption and messages), the order in which each of the three task
 * windows checks its fields, and a table of cases that corrects the three segment lengths when
 * they do not add up to 100. LltCheckTable turns these into one luvo::CheckTable per window.
 * LltEvaluatePass and LltRunCheckPass hand that table to the common checking code and translate
 * between its integer indices and LltInput. Both kRules and the tables are indexed by LltIndex, so
 * their order must follow LltInput.
 */
#include "llt/core/LltInputChecks.h"

#include <cmath>

#include "common/core/InputChecks.h"
#include "common/core/NumberText.h"
#include "common/core/WingFieldTexts.h"

namespace {

constexpr bool kIn = true;    // bound included (<=)
constexpr bool kOut = false;  // bound excluded (<)

// Same order as LltInput.
const LltInputRule kRules[kLltInputCount] = {
    // Span
    luvo::RuleWithTexts(0, kOut, 100, kIn, 4, "10.0", "10.0", luvo::kSpanTexts),
    // TotalLift
    {-1, kOut, 3, kIn, 8, "0.3", "0.3", "Eingabe des Gesamtauftriebs",
     "Eingabe des Gesamtauftriebs",
     "Ungültige Eingabe!\n\nFür den Gesamtauftrieb gilt:\n-1 < Gesamtauftriebsbeiwert <= 3\n\n"
     "Bitte wiederholen Sie die Eingabe des Gesamtauftriebs.\n\n",
     "Ungültige Eingabe!\n\nEs sind maximal 8 Ziffern inklusive Punkt zulässig.\n\n"
     "Bitte wiederholen Sie die Eingabe des Gesamtauftriebs.\n\n"},
    // LiftSlope
    {0, kOut, 3, kIn, 4, "1.0", "1.0", "Eingabe des Auftriebsgradienten",
     "Eingabe des Auftriebsgradienten",
     "Ungültige Eingabe!\n\nFür den Auftriebsgradienten d(ca)/d(alpha) gilt:\n"
     "0 < Auftriebsgradient <= 3\n\n"
     "Bitte wiederholen Sie die Eingabe des Auftriebsgradienten.\n\n",
     "Ungültige Eingabe!\n\nEs sind maximal 4 Stellen inklusive Punkt zulässig.\n\n"
     "Bitte wiederholen Sie die Eingabe des Auftriebsgradienten.\n\n"},
    // AspectRatio: the limit is 4 characters although the message names 3 digits.
    {0, kOut, 40, kIn, 4, "4.0", "4.0", "Eingabe der Flügelstreckung",
     "Eingabe der Flügelstreckung",
     "Ungültige Eingabe!\n\nFür die Flügelstreckung gilt:\n0 < Flügelstreckung <= 40\n\n"
     "Bitte wiederholen Sie die Eingabe der Flügelstreckung.\n\n",
     "Ungültige Eingabe!\n\nEs sind maximal 3 Ziffern inklusive Punkt zulässig.\n\n"
     "Bitte wiederholen Sie die Eingabe der Flügelstreckung.\n\n"},
    // A1
    {-1, kOut, 1, kIn, 8, "0.03", "0.03", "Eingabe des 1. Fourierkoeffizienten ",
     "Eingabe des 1. Fourierkoeffizienten ",
     "Ungültige Eingabe!\n\nFür den 1. Fourierkoeffizienten gilt:\n"
     "-1 < 1. Fourierkoeffizient <= 1\n\n"
     "Bitte wiederholen Sie die Eingabe des 1. Fourierkoeffizienten.\n\n",
     "Ungültige Eingabe!\n\nEs sind maximal 8 Ziffern inklusive Punkt zulässig.\n\n"
     "Bitte wiederholen Sie die Eingabe des 1. Fourierkoeffizienten.\n\n"},
    // A3
    {-1, kIn, 1, kIn, 8, "0.0", "0.0", "Eingabe des 3. Fourierkoeffizienten ",
     "Eingabe des 3. Fourierkoeffizienten ",
     "Ungültige Eingabe!\n\nFür den 3. Fourierkoeffizienten gilt:\n"
     "-1 <= 3. Fourierkoeffizient <= 1\n\n"
     "Bitte wiederholen Sie die Eingabe des 3. Fourierkoeffizienten.\n\n",
     "Ungültige Eingabe!\n\nEs sind maximal 8 Ziffern inklusive Punkt zulässig.\n\n"
     "Bitte wiederholen Sie die Eingabe des 3. Fourierkoeffizienten.\n\n"},
    // A5: -1 passes although the message says "-1 <".
    {-1, kIn, 1, kIn, 8, "0.0", "0.0", "Eingabe des 5. Fourierkoeffizienten ",
     "Eingabe des 5. Fourierkoeffizienten",
     "Ungültige Eingabe!\n\nFür den 5. Fourierkoeffizienten gilt:\n"
     "-1 < 5. Fourierkoeffizient <= 1\n\n"
     "Bitte wiederholen Sie die Eingabe des 5. Fourierkoeffizienten.\n\n",
     "Ungültige Eingabe!\n\nEs sind maximal 8 Ziffern inklusive Punkt zulässig.\n\n"
     "Bitte wiederholen Sie die Eingabe des 5. Fourierkoeffizienten.\n\n"},
    // SegmentAB
    luvo::RuleWithTexts(0, kOut, 100, kIn, 5, "50.0", "50", luvo::kPieceTexts[0]),
    // SegmentBC
    luvo::RuleWithTexts(0, kIn, 100, kIn, 5, "25.0", "25.0", luvo::kPieceTexts[1]),
    // SegmentCD
    luvo::RuleWithTexts(0, kIn, 100, kOut, 5, "25.0", "25.0", luvo::kPieceTexts[2]),
    // ChordA
    luvo::RuleWithTexts(0, kOut, 50, kIn, 4, "2.0", "2.0", luvo::kChordTexts[0]),
    // ChordB: 0 passes.
    luvo::RuleWithTexts(0, kIn, 50, kIn, 4, "2.0", "2.0", luvo::kChordTexts[1]),
    // ChordC
    luvo::RuleWithTexts(0, kIn, 50, kIn, 4, "2.0", "2.0", luvo::kChordTexts[2]),
    // ChordD
    luvo::RuleWithTexts(0, kIn, 50, kIn, 4, "2.0", "2.0", luvo::kChordTexts[3]),
    // AngleA
    {-20, kIn, 20, kIn, 5, "10.0", "10.0", luvo::kRootAngleCaption, luvo::kRootAngleCaption,
     "Ungültige Eingabe!\n\nFür den geometrischen Anstellwinkel gilt:\n"
     "-20 <= geometrischer Anstellwinkel an der Wurzel [°] <= 20\n\n"
     "Bitte wiederholen Sie die Eingabe des geometrischen Anstellwinkels.\n\n",
     luvo::kRootAngleLengthMessage},
    // AngleB
    {-20, kIn, 20, kIn, 5, "-2.0", "-2.0", luvo::kRelativeAngleCaption, luvo::kRelativeAngleCaption,
     "Ungültige Eingabe!\n\nFür den geometrischen Anstellwinkel gilt:\n"
     "-20 <= relativer geometrischer Anstellwinkel [°] <= 20\n\n"
     "Bitte wiederholen Sie die Eingabe des relativen geometrischen Anstellwinkels.\n\n",
     luvo::kRelativeAngleLengthMessage},
    // AngleC
    {-20, kIn, 20, kIn, 5, "-2.0", "-2.0", luvo::kRelativeAngleCaption, luvo::kRelativeAngleCaption,
     "Ungültige Eingabe!\n\nFür den geometrischen Anstellwinkel gilt:\n"
     "-20 <= relativer geometrischer Anstellwinkel [°] <= 20\n\n"
     "Bitte wiederholen Sie die Eingabe des relativen geometrischen Anstellwinkels.\n\n",
     luvo::kRelativeAngleLengthMessage},
    // AngleD
    {-20, kIn, 20, kIn, 5, "-4.0", "-4.0", luvo::kRelativeAngleCaption, luvo::kRelativeAngleCaption,
     "Ungültige Eingabe!\n\nFür den geometrischen Anstellwinkel gilt:\n"
     "-20 <= relativer geometrischer Anstellwinkel an der Spitze [°] <= 20\n\n"
     "Bitte wiederholen Sie die Eingabe des geometrischen Anstellwinkels.\n\n",
     luvo::kTipAngleLengthMessage},
};

using In = LltInput;

// The analysis window checks geometry only: span, segments, chords and angles, with no lift, slope
// or Fourier coefficients. The twist design checks chords but no angles, and the chord design
// checks angles and the aspect ratio but no chords. LltWindowChecks uses membership in these lists
// to drop segment corrections aimed at fields a window does not have.
const std::vector<LltInput> kAnalysisOrder = {
    In::Span,   In::SegmentAB, In::SegmentBC, In::SegmentCD, In::ChordA, In::ChordB,
    In::ChordC, In::ChordD,    In::AngleA,    In::AngleB,    In::AngleC, In::AngleD};
const std::vector<LltInput> kTwistDesignOrder = {
    In::Span,      In::TotalLift, In::LiftSlope, In::A1,     In::A3,     In::A5,    In::SegmentAB,
    In::SegmentBC, In::SegmentCD, In::ChordA,    In::ChordB, In::ChordC, In::ChordD};
const std::vector<LltInput> kChordDesignOrder = {
    In::Span,   In::TotalLift, In::LiftSlope, In::AspectRatio, In::A1,
    In::A3,     In::A5,        In::SegmentAB, In::SegmentBC,   In::SegmentCD,
    In::AngleA, In::AngleB,    In::AngleC,    In::AngleD};

// ---- segment-sum correction as data ----

// Where a corrected text comes from.
enum class Source { Zero, RestAfterAB, RestAfterABAndBC, ChordB, ChordC, AngleB, AngleC };

// "%2.1f" or "%2.2f"; case 6 depends on the window.
enum class Format { One, Two, Case6Length, Case6Copy };

// One field that a segment case rewrites: the target input, the value taken from the current
// values (ValueOf), and the printf format of its text (FormatOf).
struct SegmentWrite {
    LltInput target;
    Source source;
    Format format;
};

// `number` becomes the decision's segmentCase, `applies` tests the three segment lengths, and
// `showBox` asks for the sum message box instead of a correction. Cases 1 and 3 show the box and
// write nothing; every other case writes without a box.
struct SegmentCase {
    int number;
    bool (*applies)(double s1, double s2, double s3);
    bool showBox;
    std::vector<SegmentWrite> writes;
};

// Rows in the order of their test: the first that applies decides. All comparisons exact.
const std::vector<SegmentCase> kSegmentCases = {
    {1, [](double s1, double s2, double) { return s1 == 100.0 && s2 == 0.0; }, true, {}},
    {2,
     [](double s1, double, double) { return s1 == 100.0; },
     false,
     {{In::SegmentBC, Source::Zero, Format::One},
      {In::SegmentCD, Source::Zero, Format::One},
      {In::ChordC, Source::ChordB, Format::One},
      {In::ChordD, Source::ChordB, Format::One},
      {In::AngleC, Source::AngleB, Format::One},
      {In::AngleD, Source::AngleB, Format::One}}},
    {3, [](double, double s2, double s3) { return s2 == 0.0 && s3 == 0.0; }, true, {}},
    {4,
     [](double, double s2, double) { return s2 == 0.0; },
     false,
     {{In::SegmentBC, Source::RestAfterAB, Format::One},
      {In::SegmentCD, Source::Zero, Format::One},
      {In::ChordD, Source::ChordC, Format::One},
      {In::AngleD, Source::AngleC, Format::One}}},
    {5,
     [](double s1, double s2, double) { return s1 + s2 > 100.0; },
     false,
     {{In::SegmentBC, Source::RestAfterAB, Format::One},
      {In::SegmentCD, Source::Zero, Format::One},
      {In::ChordD, Source::ChordC, Format::One},
      {In::AngleD, Source::AngleC, Format::One}}},
    {6,
     [](double s1, double s2, double) { return s1 + s2 == 100.0; },
     false,
     {{In::SegmentCD, Source::Zero, Format::Case6Length},
      {In::ChordD, Source::ChordC, Format::Case6Copy},
      {In::AngleD, Source::AngleC, Format::Case6Copy}}},
    {7,
     [](double, double, double) { return true; },
     false,
     {{In::SegmentCD, Source::RestAfterABAndBC, Format::Two}}},
};

// Case 6 is the only case whose format depends on the window. Its CD length is written as "%2.1f"
// in the chord design and "%2.2f" elsewhere. Its copied chord and angle are written as "%2.2f" in
// the analysis and "%2.1f" elsewhere. The return after the switch covers a value outside the enum.
const char* FormatOf(LltTaskWindow window, Format format) {
    switch (format) {
        case Format::One:
            return "%2.1f";
        case Format::Two:
            return "%2.2f";
        case Format::Case6Length:
            return window == LltTaskWindow::ChordDesign ? "%2.1f" : "%2.2f";
        case Format::Case6Copy:
            return window == LltTaskWindow::Analysis ? "%2.2f" : "%2.1f";
    }
    return "%2.1f";
}

// The rest values are taken from the first two segments only. For example, s1 = 60 and s2 = 30
// give RestAfterAB 40 and RestAfterABAndBC (100 - 60) - 30 = 10. Chord and angle sources copy the
// field of the section before the one being overwritten.
double ValueOf(Source source, const LltValues& v) {
    const double s1 = v[LltIndex(In::SegmentAB)];
    const double s2 = v[LltIndex(In::SegmentBC)];
    switch (source) {
        case Source::Zero:
            return 0.0;
        case Source::RestAfterAB:
            return 100.0 - s1;
        case Source::RestAfterABAndBC:
            return (100.0 - s1) - s2;
        case Source::ChordB:
            return v[LltIndex(In::ChordB)];
        case Source::ChordC:
            return v[LltIndex(In::ChordC)];
        case Source::AngleB:
            return v[LltIndex(In::AngleB)];
        case Source::AngleC:
            return v[LltIndex(In::AngleC)];
    }
    return 0.0;
}

}  // namespace

// The segment-sum box uses the caption and message shared with the common check texts.
const char* const kLltSegmentSumCaption = luvo::kPieceSumCaption;
const char* const kLltSegmentSumMessage = luvo::kPieceSumMessage;

// kRules is indexed by LltIndex, so the rule rows must stay in the order of LltInput.
const LltInputRule& LltRuleFor(LltInput input) { return kRules[LltIndex(input)]; }

bool LltInRange(const LltInputRule& rule, double value) { return luvo::InRange(rule, value); }

int LltTextLength(std::string_view text) { return luvo::TextLength(text); }

// The analysis window, and any value outside the enum, falls through to kAnalysisOrder.
const std::vector<LltInput>& LltCheckOrder(LltTaskWindow window) {
    switch (window) {
        case LltTaskWindow::TwistDesign:
            return kTwistDesignOrder;
        case LltTaskWindow::ChordDesign:
            return kChordDesignOrder;
        case LltTaskWindow::Analysis:
            break;
    }
    return kAnalysisOrder;
}

// A linear search of the window's check order: true only for the inputs that window checks.
bool LltWindowChecks(LltTaskWindow window, LltInput input) {
    for (LltInput checked : LltCheckOrder(window)) {
        if (checked == input) return true;
    }
    return false;
}

// Returns an empty decision when s1 + s2 + s3 lies within kLltSegmentSumTolerance of 100.
// Otherwise the first matching row of kSegmentCases decides. For example, s1 = 60, s2 = 50, s3 =
// 10 sum to 120 and hit case 5: BC becomes "40.0" and CD "0.0", and D's chord and angle take C's
// values where the window has those fields. For s1 = 50, s2 = 25, s3 = 20, case 7 writes CD as
// "25.00".
LltSegmentDecision LltDecideSegments(LltTaskWindow window, const LltValues& values) {
    const double s1 = values[LltIndex(In::SegmentAB)];
    const double s2 = values[LltIndex(In::SegmentBC)];
    const double s3 = values[LltIndex(In::SegmentCD)];
    LltSegmentDecision decision;
    // The sum is formed as (s3 + s2) + s1. Keep this order when changing it, because a different
    // order of floating-point addition can land on the other side of the tolerance.
    if (std::fabs(((s3 + s2) + s1) - 100.0) <= kLltSegmentSumTolerance) return decision;
    for (const SegmentCase& row : kSegmentCases) {
        if (!row.applies(s1, s2, s3)) continue;
        decision.segmentCase = row.number;
        decision.showBox = row.showBox;
        for (const SegmentWrite& w : row.writes) {
            // Chord fields only in the analysis and twist design windows, angle fields only in
            // the analysis and chord design windows.
            if (!LltWindowChecks(window, w.target)) continue;
            // Each text is the source value printed in the row's format as luvo::FormatShown
            // renders it, and it is written in the order of the row's writes.
            decision.writes.push_back({w.target, luvo::FormatShown(FormatOf(window, w.format),
                                                                   ValueOf(w.source, values))});
        }
        // Only the first row that applies is used. Row 7 always applies, so every sum outside the
        // tolerance gets a case.
        break;
    }
    return decision;
}

namespace {

// The table's order lists the window's inputs as indices, and its rule lambda indexes kRules
// directly by that integer. The segment-sum rule is attached after SegmentCD. The sum lambda
// captures the window by value, copies the common values into LltValues, runs LltDecideSegments,
// and converts the writes back to integer indices.
luvo::CheckTable TableOf(LltTaskWindow window) {
    luvo::CheckTable table;
    table.inputCount = kLltInputCount;
    for (LltInput input : LltCheckOrder(window)) table.order.push_back(LltIndex(input));
    table.rule = [](int input) -> const luvo::InputRule& { return kRules[input]; };
    table.sumAfter = LltIndex(In::SegmentCD);
    table.sumRule = [window](const luvo::CheckValues& v) {
        LltValues values{};
        for (int k = 0; k < kLltInputCount; ++k) values[k] = v[k];
        const LltSegmentDecision d = LltDecideSegments(window, values);
        luvo::SumDecision sum{d.segmentCase, d.showBox, {}};
        for (const LltWrite& w : d.writes) sum.writes.push_back({LltIndex(w.input), w.text});
        return sum;
    };
    table.sumCaption = kLltSegmentSumCaption;
    table.sumMessage = kLltSegmentSumMessage;
    return table;
}

// Copies the window's field texts into the common text container, in LltInput order.
luvo::CheckTexts TextsOf(const LltTexts& texts) { return {texts.begin(), texts.end()}; }

}  // namespace

// The three tables are built once, on the first call, and live for the rest of the program, so the
// returned reference stays valid. The cast indexes the array, which requires LltTaskWindow to
// number Analysis, TwistDesign and ChordDesign as 0, 1 and 2.
const luvo::CheckTable& LltCheckTable(LltTaskWindow window) {
    static const luvo::CheckTable tables[3] = {TableOf(LltTaskWindow::Analysis),
                                               TableOf(LltTaskWindow::TwistDesign),
                                               TableOf(LltTaskWindow::ChordDesign)};
    return tables[static_cast<int>(window)];
}

// Runs the common pass over the texts without writing anything, then maps its result onto the LLT
// outcome. segmentCase is copied whatever the kind.
LltPassOutcome LltEvaluatePass(LltTaskWindow window, const LltTexts& texts) {
    using Kind = LltPassOutcome::Kind;
    using Common = luvo::PassOutcome::Kind;
    const luvo::PassOutcome pass = luvo::EvaluatePass(LltCheckTable(window), TextsOf(texts));
    LltPassOutcome outcome;
    outcome.segmentCase = pass.sumCase;
    switch (pass.kind) {
        case Common::Accepted:
            break;
        case Common::Violations: {
            // No check of these windows goes on after a violation: there is exactly one.
            const luvo::CheckViolation& v = pass.violations.front();
            // A violation flagged as a range failure becomes a RangeViolation; any other becomes a
            // LengthViolation.
            outcome.kind = v.range ? Kind::RangeViolation : Kind::LengthViolation;
            outcome.input = static_cast<LltInput>(v.input);
            outcome.caption = v.caption;
            outcome.message = v.message;
            // The outcome carries the rule's reset text as a write into the offending field.
            outcome.writes.push_back({outcome.input, v.reset});
            break;
        }
        // A sum that needs the box is reported against SegmentCD, with the shared caption and
        // message and no writes.
        case Common::SumBox:
            outcome.kind = Kind::SegmentSumBox;
            outcome.input = In::SegmentCD;
            outcome.caption = kLltSegmentSumCaption;
            outcome.message = kLltSegmentSumMessage;
            break;
        // The corrections are passed on in the order the common pass produced them, with their
        // indices converted back to LltInput.
        case Common::SumCorrection:
            outcome.kind = Kind::SegmentCorrection;
            outcome.input = In::SegmentCD;
            for (const luvo::InputWrite& w : pass.writes) {
                outcome.writes.push_back({static_cast<LltInput>(w.input), w.text});
            }
            break;
    }
    return outcome;
}

// True only when the whole pass accepts the texts, with no violation, box or correction.
bool LltInputsAccepted(LltTaskWindow window, const LltTexts& texts) {
    return LltEvaluatePass(window, texts).kind == LltPassOutcome::Kind::Accepted;
}

// Adapter presents the LLT host to the common pass by converting each integer index to LltInput
// and forwarding each call unchanged. It holds the host by reference and lives only for this call,
// so the host needs to outlive only the pass.
void LltRunCheckPass(LltTaskWindow window, LltCheckHost& host) {
    class Adapter : public luvo::CheckHost {
      public:
        explicit Adapter(LltCheckHost& h) : h_(h) {}
        std::string Text(int input) const override { return h_.Text(static_cast<LltInput>(input)); }
        void Write(int input, const std::string& text) override {
            h_.Write(static_cast<LltInput>(input), text);
        }
        void WriteQuietly(int input, const std::string& text) override {
            h_.WriteQuietly(static_cast<LltInput>(input), text);
        }
        void ShowBox(const std::string& caption, const std::string& message) override {
            h_.ShowBox(caption, message);
        }
        void Recompute() override { h_.Recompute(); }

      private:
        LltCheckHost& h_;
    };
    Adapter adapter(host);
    luvo::RunCheckPass(LltCheckTable(window), adapter);
}
