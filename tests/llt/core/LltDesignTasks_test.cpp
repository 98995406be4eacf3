// The two design tasks without their windows: the recomputations in both circulation modes, the
// texts of their result labels, and what the drags on their plots write.

#include "llt/core/LltDesignTasks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "common/core/NumberText.h"
#include "tests/llt/core/LltFileLines.h"
#include "tests/llt/core/LltTestWings.h"
#include "tests/support/TempDir.h"

namespace {

using luvo::FormatNumber;

using llt_test::ChordDesignWindowInputs;
using llt_test::TwistDesignWindowInputs;

std::array<std::string, 6> Texts(const LltTwistDesignTexts& t) {
    // The texts in the labels' formats: the first of each label's forms.
    return {t.area.front(), t.meanChord.front(),   t.aspectRatio.front(),
            t.lift.front(), t.inducedDrag.front(), t.kFactor.front()};
}

double Theta(int station) { return station * LltPi / 102.0; }

// a1, a3, a5 of the series through gamma at the stations 51, 41 and 30, by Cramer's rule.
std::array<double, 3> SeriesThrough(const std::array<double, 3>& gamma) {
    const int stations[3] = {51, 41, 30};
    double m[3][3];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) m[r][c] = std::sin((2 * c + 1) * Theta(stations[r]));
    }
    auto det = [](double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
               a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double d = det(m);
    std::array<double, 3> out{};
    for (int c = 0; c < 3; ++c) {
        double k[3][3];
        for (int r = 0; r < 3; ++r) {
            for (int j = 0; j < 3; ++j) k[r][j] = j == c ? gamma[r] : m[r][j];
        }
        out[c] = det(k) / d;
    }
    return out;
}

double Series(const std::array<double, 3>& a, int station) {
    const double t = Theta(station);
    return a[0] * std::sin(t) + a[1] * std::sin(3 * t) + a[2] * std::sin(5 * t);
}

// Where a drag of the handle at `station` (51, 41 or 30) stops for the pointer's row y, found row
// by row: of the handle rows (-65 to 0) the one nearest to y at which the series through the
// handles, the other two at `gamma`, keeps each station from 1 to 51 within the rows the plot
// draws (-65 to 15) at the scale S; y held to the handle rows where no row does.
int StopRowByScan(std::array<double, 3> gamma, int station, int y, double scale) {
    const size_t held = station == 51 ? 0 : station == 41 ? 1 : 2;
    int best = std::min(std::max(y, -65), 0);
    bool found = false;
    for (int r = -65; r <= 0; ++r) {
        gamma[held] = -r * scale / 60.0;
        const std::array<double, 3> a = SeriesThrough(gamma);
        bool inside = true;
        for (int i = 1; i <= 51; ++i) {
            const double row = -60.0 * Series(a, i) / scale;
            inside = inside && row >= -65.0 - 1e-9 && row <= 15.0 + 1e-9;
        }
        if (inside && (!found || std::abs(r - y) < std::abs(best - y))) best = r, found = true;
    }
    return best;
}

std::vector<std::string> TextsOf(const std::vector<LltWrite>& writes) {
    std::vector<std::string> out;
    for (const LltWrite& w : writes) out.push_back(w.text);
    return out;
}

// The texts of a circulation fit: each reads as its value to within half a unit of its last
// decimal, with two to six decimals in at most the 8 characters that the coefficient and lift
// fields take, trailing zeros beyond two dropped.
void ExpectFitTexts(const std::vector<LltWrite>& writes, const std::vector<double>& values) {
    ASSERT_EQ(writes.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string& t = writes[i].text;
        SCOPED_TRACE(t);
        const size_t point = t.find('.');
        ASSERT_NE(point, std::string::npos);
        const size_t decimals = t.size() - point - 1;
        EXPECT_GE(decimals, 2u);
        EXPECT_LE(decimals, 6u);
        EXPECT_LE(t.size(), 8u);
        if (decimals > 2) {
            EXPECT_NE(t.back(), '0');
        }
        EXPECT_NEAR(luvo::ParseLeadingNumber(t), values[i],
                    0.5 * std::pow(10.0, -double(decimals)));
    }
}

TEST(LltTwistDesignRun, DefaultsInBothModes) {
    LltTwistDesignInputs in = TwistDesignWindowInputs();
    auto lift = LltRunTwistDesign(in);
    const std::array<std::string, 6> liftTexts = {"12.30", "1.64",  "5.20",
                                                  "0.30",  "0.006", "1.000"};
    EXPECT_EQ(Texts(LltTwistDesignResultTexts(*lift)), liftTexts);

    // a1 mode: the lift coefficient follows as pi Lambda a1 / 2, everything else is the wing's.
    in.circulationMode = 1.0;
    auto a1 = LltRunTwistDesign(in);
    const std::array<std::string, 6> a1Texts = {"12.30", "1.64", "5.20", "0.25", "0.004", "1.000"};
    EXPECT_EQ(Texts(LltTwistDesignResultTexts(*a1)), a1Texts);
    EXPECT_NEAR(a1->cl, LltPi * a1->aspectRatio * 0.03 / 2, 1e-15);

    // Only exactly 1.0 is the a1 mode.
    for (double mode : {0.0, 0.999, 2.0}) {
        in.circulationMode = mode;
        EXPECT_EQ(LltRunTwistDesign(in)->cl, 0.3) << mode;
    }
}

TEST(LltTwistDesignRun, TheTwoModesAgreeForTheSameFirstCoefficient) {
    // The a1 that the lift mode derives from CL gives the a1 mode the same wing, twist and lift.
    LltTwistDesignInputs in = TwistDesignWindowInputs();
    in.liftCoefficient = 0.7;
    in.a3 = 0.01;
    in.a5 = -0.004;
    auto lift = LltRunTwistDesign(in);
    in.circulationMode = 1.0;
    in.a1 = lift->a1FromCl;
    auto a1 = LltRunTwistDesign(in);
    for (int i = 0; i <= 51; ++i) EXPECT_NEAR(a1->twistDeg[i], lift->twistDeg[i], 1e-12) << i;
    EXPECT_NEAR(a1->cl, 0.7, 1e-14);
    EXPECT_NEAR(a1->kFactor, lift->kFactor, 1e-12);
    EXPECT_GT(lift->kFactor, 1.0);  // a3, a5 add induced drag to the elliptic loading
}

TEST(LltTwistDesignRun, FirstCoefficientZeroShowsDashes) {
    for (double mode : {0.0, 1.0}) {
        SCOPED_TRACE(mode);
        LltTwistDesignInputs in = TwistDesignWindowInputs();
        in.circulationMode = mode;
        in.liftCoefficient = 0;
        in.a1 = 0;
        const LltTwistDesignTexts t = LltTwistDesignResultTexts(*LltRunTwistDesign(in));
        EXPECT_EQ(t.area.front(), "12.30");
        EXPECT_EQ(t.lift.front(), "0.00");
        EXPECT_EQ(t.inducedDrag, LltLabelForms{"---"});
        EXPECT_EQ(t.kFactor, LltLabelForms{"---"});
    }
}

// A design station on a breakpoint of chord 0 (about 1e-15 after the interpolation) has no
// twist: the file writes 0 there, and the twist scale comes from the other stations.
TEST(LltTwistDesignRun, StationOnAChordOfZeroHasNoTwist) {
    const struct {
        const char* name;
        double s1, s2, s3, chordB, chordC, chordD;
    } cases[] = {
        // Each breakpoint of chord 0 lies at y = b/4, on station 34.
        {"B = 0", 50, 25, 25, 0, 1.3, 0.6},
        {"C = 0", 25, 25, 50, 1.7, 0, 0.6},
        {"D = 0", 20, 20, 10, 1.7, 1.3, 0},
    };
    luvo::test::ScopedWorkDir work;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LltTwistDesignInputs in = TwistDesignWindowInputs();
        in.s1 = c.s1;
        in.s2 = c.s2;
        in.s3 = c.s3;
        in.chordB = c.chordB;
        in.chordC = c.chordC;
        in.chordD = c.chordD;
        const auto s = LltRunTwistDesign(in);
        ASSERT_LT(std::fabs(s->chord[34]), 1e-12);
        EXPECT_FALSE(std::isfinite(s->twistDeg[34]));
        double largest = 0.01;  // the scales' starting values
        double smallest = 370;
        for (int i = 0; i <= 51; ++i) {
            if (i == 34) continue;
            ASSERT_TRUE(std::isfinite(s->twistDeg[i])) << i;
            largest = std::fmax(largest, s->twistDeg[i]);
            smallest = std::fmin(smallest, s->twistDeg[i]);
        }
        EXPECT_DOUBLE_EQ(s->twistMax, largest);
        EXPECT_DOUBLE_EQ(s->twistMin, smallest);
        EXPECT_LT(s->twistMax - s->twistMin, 1e4);

        ASSERT_TRUE(s->WriteTwistFile("alfaGeom.dat"));
        const std::vector<std::string> lines =
            llt_test::Lines(luvo::test::ReadFileBytes("alfaGeom.dat"));
        // Rows: station, y, chord, twist.
        int rows = 0;
        for (const std::string& line : lines) {
            const std::vector<double> row = llt_test::Row(line);
            if (row.size() != 4 || row[0] != 34) continue;
            ++rows;
            EXPECT_EQ(row[3], 0.0);
        }
        EXPECT_EQ(rows, 1);
    }
}

TEST(LltChordDesignRun, DefaultsInBothModes) {
    LltChordDesignInputs in = ChordDesignWindowInputs();
    const LltChordDesignResult lift = LltRunChordDesign(in);
    EXPECT_TRUE(lift.liftMode);
    EXPECT_FALSE(lift.AreaMissed());
    // b² / Lambda, which the wing found has.
    EXPECT_EQ(lift.area.front(), "37.500");
    EXPECT_NEAR(lift.record->area, 37.5, 37.5e-6);
    EXPECT_EQ(lift.meanChord.front(), "2.583");
    EXPECT_EQ(lift.aspectRatio.front(), "6.000");
    EXPECT_EQ(lift.rootAngleText, "4.10");
    EXPECT_EQ(lift.lift.front(), "0.300");
    // cdi = CL² / (pi Lambda) for the elliptic loading.
    EXPECT_EQ(lift.inducedDrag.front(), FormatNumber("%.3f", 0.09 / (LltPi * 6)));
    EXPECT_EQ(lift.kFactor.front(), "1.000");
    EXPECT_EQ(lift.rootAngle, lift.record->twistA);
    EXPECT_EQ(lift.record->aspectRatio, 6.0);

    in.circulationMode = 1.0;
    const LltChordDesignResult a1 = LltRunChordDesign(in);
    EXPECT_FALSE(a1.liftMode);
    EXPECT_FALSE(a1.AreaMissed());
    EXPECT_EQ(a1.area.front(), "26.152");
    EXPECT_EQ(a1.meanChord.front(), "1.821");
    EXPECT_EQ(a1.aspectRatio.front(), "8.603");
    EXPECT_EQ(a1.rootAngleText, "");
    EXPECT_EQ(a1.lift.front(), "0.405");
    EXPECT_EQ(a1.inducedDrag.front(), "0.006");
    EXPECT_EQ(a1.kFactor.front(), "1.000");
    EXPECT_EQ(a1.rootAngle, 5.0);
    EXPECT_EQ(a1.record->twistA, 5.0);
}

// The chord file as a result writes it: its lines, and the rows of four numbers among them.
struct ChordFile {
    std::vector<std::string> lines;
    std::vector<std::vector<double>> rows;
};
ChordFile WrittenChordFile(const LltChordDesignResult& r, const std::string& path) {
    EXPECT_TRUE(((*r.record).*r.ChordFileWriter())(path));
    ChordFile f;
    f.lines = llt_test::Lines(luvo::test::ReadFileBytes(path));
    for (const std::string& line : f.lines) {
        std::vector<double> row = llt_test::Row(line);
        if (row.size() == 4) f.rows.push_back(std::move(row));
    }
    return f;
}

// A result without a wing: every label reads "---", and its chord file is the header of one,
// the summary's values "---" as the window shows them, and no row.
void ExpectNoWingShown(const LltChordDesignResult& r, const std::string& path) {
    EXPECT_FALSE(r.WingFound());
    for (const LltLabelForms& t :
         {r.area, r.meanChord, r.aspectRatio, r.lift, r.inducedDrag, r.kFactor}) {
        EXPECT_EQ(t, LltLabelForms{"---"});
    }
    if (r.liftMode) {
        EXPECT_EQ(r.rootAngleText, "---");
        EXPECT_TRUE(std::isnan(r.rootAngle));
    }
    const ChordFile f = WrittenChordFile(r, path);
    EXPECT_EQ(f.lines, llt_test::kChordFileWithoutWing);
}

// The chord design meets its area b²/Lambda, or says that it cannot and shows the area it has;
// a wing found with a chord below zero somewhere is no wing whatever its area, and says so
// first. Where no wing is found, nothing of one is shown or written.
TEST(LltChordDesignRun, AreaMetOrReported) {
    struct Case {
        const char* name;
        double span, lift, aspectRatio, angleD;
        bool missed;
        bool negative;
        bool noWing;  // no chord above zero
        const char* area;
    };
    const Case cases[] = {
        {"defaults", 15, 0.3, 6, -1.5, false, false, false, "37.500"},
        {"span 2", 2, 0.6, 8, -1.5, false, false, false, "0.500"},
        // Without lift the circulation, and with it every chord, is 0: no wing, no root angle.
        {"no lift", 15, 0.0, 6, -1.5, true, false, true, "---"},
        // The twist's tip lies 20 degrees below the root: the area is met with chords of both
        // signs.
        {"span 2, -20 degrees at D", 2, 0.6, 8, -20, false, true, false, "---"},
        // Nearly no lift: the chords that give the area change sign where the denominator does.
        {"span 2, CL 0.001", 2, 0.001, 8, -1.5, false, true, false, "---"},
    };
    luvo::test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LltChordDesignInputs in = ChordDesignWindowInputs();
        in.span = c.span;
        in.liftCoefficient = c.lift;
        in.aspectRatio = c.aspectRatio;
        in.angleD = c.angleD;
        const LltChordDesignResult r = LltRunChordDesign(in);
        EXPECT_EQ(r.AreaMissed(), c.missed);
        EXPECT_EQ(r.negativeChord, c.negative);
        EXPECT_EQ(r.noWing, c.noWing);
        const char* complaint = c.negative ? kLltNegativeChordStatus
                                : c.noWing ? kLltNoWingStatus
                                : c.missed ? kLltAreaMissedStatus
                                           : nullptr;
        EXPECT_EQ(r.Complaint(), complaint);
        EXPECT_EQ(r.area.front(), c.area);
        const std::string path = dir.file("tiefe.dat");
        if (c.negative || c.noWing) {
            ExpectNoWingShown(r, path);
            continue;
        }
        EXPECT_TRUE(r.WingFound());
        EXPECT_EQ(r.lift.front(), FormatNumber("%.3f", c.lift));
        // The chord file holds the wing shown: its summary's area, and the chord rows, all of
        // them at or above zero, that integrate to it.
        const ChordFile f = WrittenChordFile(r, path);
        ASSERT_EQ(f.rows.size(), 51u);
        const double target = c.span * c.span / c.aspectRatio;
        double half = 0, lastY = c.span / 2, lastChord = 0;  // the tip: y = b/2, chord 0
        for (const std::vector<double>& row : f.rows) {
            half += 0.5 * (row[2] + lastChord) * (lastY - row[1]);
            lastY = row[1];
            lastChord = row[2];
            EXPECT_GE(row[2], 0.0);
        }
        EXPECT_NEAR(2 * half, target, 0.005 * target);
    }

    // The same inputs in the a1 mode search nothing; a tip 20 degrees below a root of 5 has a
    // negative angle, and with it a negative chord.
    LltChordDesignInputs in = ChordDesignWindowInputs();
    in.liftCoefficient = 0;
    in.circulationMode = 1.0;
    EXPECT_FALSE(LltRunChordDesign(in).AreaMissed());
    EXPECT_EQ(LltRunChordDesign(in).Complaint(), nullptr);
    in.angleD = -20;
    EXPECT_EQ(LltRunChordDesign(in).Complaint(), kLltNegativeChordStatus);
    ExpectNoWingShown(LltRunChordDesign(in), dir.file("a1.dat"));
    // Without a first coefficient there is no lift in this mode either, and no wing.
    in.angleD = -1.5;
    in.a1 = 0.0;
    EXPECT_EQ(LltRunChordDesign(in).Complaint(), kLltNoWingStatus);
    ExpectNoWingShown(LltRunChordDesign(in), dir.file("a1.dat"));
}

// The root handle of the circulation plot at the defaults (60 pixels above the axis for the
// first coefficient A) lowered by 5 to 12 pixels: the refitted series, a3 and a5 below zero,
// asks the twist of the defaults for chords of both signs, at every root angle the search
// tries. The window then shows no wing and writes none; left where it is, the handle keeps the
// wing.
TEST(LltChordDesignRun, RootCirculationLoweredFindsNoWing) {
    luvo::test::TempDir dir;
    for (int drop : {0, 5, 8, 12}) {
        SCOPED_TRACE(drop);
        LltChordDesignInputs in = ChordDesignWindowInputs();
        const std::vector<LltWrite> writes =
            LltChordDesignCirculationDrag(in, LltCirculationHandle::Root, -60 + drop);
        ASSERT_EQ(writes.size(), 4u);
        for (const LltWrite& w : writes) {
            const double v = std::stod(w.text);
            switch (w.input) {
                case LltInput::TotalLift:
                    in.liftCoefficient = v;
                    break;
                case LltInput::A3:
                    in.a3 = v;
                    break;
                case LltInput::A5:
                    in.a5 = v;
                    break;
                default:
                    break;
            }
        }
        const LltChordDesignResult r = LltRunChordDesign(in);
        if (drop == 0) {
            EXPECT_TRUE(r.WingFound());
            EXPECT_EQ(r.area.front(), "37.500");
            continue;
        }
        EXPECT_LT(in.a3, 0.0);
        EXPECT_EQ(r.Complaint(), kLltNegativeChordStatus);
        ExpectNoWingShown(r, dir.file("tiefe.dat"));
    }
}

TEST(LltChordDesignRun, FirstCoefficientZeroShowsDashes) {
    LltChordDesignInputs in = ChordDesignWindowInputs();
    in.circulationMode = 1.0;
    in.a1 = 0;
    const LltChordDesignResult r = LltRunChordDesign(in);
    // No circulation, no chord: no wing, and no value of one.
    for (const LltLabelForms& t :
         {r.area, r.meanChord, r.aspectRatio, r.lift, r.inducedDrag, r.kFactor}) {
        EXPECT_EQ(t, LltLabelForms{"---"});
    }
}

TEST(LltDesignDrag, CirculationHandleBoxes) {
    struct Case {
        int x, y;
        LltCirculationHandle handle;
    };
    using H = LltCirculationHandle;
    const Case cases[] = {
        // The band reaches from the axis up to 5 pixels above the tick of 1.00 (row -65), and
        // the outer half of a mark at either edge.
        {0, -60, H::Root},        {-10, 0, H::Root},     {10, -67, H::Root},
        {0, 2, H::Root},          {0, 3, H::None},       {0, -68, H::None},
        {11, -50, H::None},       {60, 1, H::Station41}, {50, -1, H::Station41},
        {70, -65, H::Station41},  {71, -50, H::None},    {110, -30, H::Station30},
        {130, -30, H::Station30}, {131, -30, H::None},   {-11, -30, H::None},
        {120, 5, H::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LltPickCirculationHandle(c.x, c.y), c.handle) << c.x << ", " << c.y;
    }
}

// A press and a motion at the same place of a circulation plot.
std::vector<LltWrite> TwistDesignCirculationAt(const LltTwistDesignInputs& in, int x, int y) {
    return LltTwistDesignCirculationDrag(in, LltPickCirculationHandle(x, y), y);
}
std::vector<LltWrite> ChordDesignCirculationAt(const LltChordDesignInputs& in, int x, int y) {
    return LltChordDesignCirculationDrag(in, LltPickCirculationHandle(x, y), y);
}

TEST(LltDesignDrag, CirculationDragRefitsThroughTheMovedHandle) {
    LltTwistDesignInputs in = TwistDesignWindowInputs();
    in.circulationMode = 1.0;
    in.a1 = 0.6;
    in.a3 = 0.1;
    in.a5 = -0.05;
    const std::array<double, 3> a = {in.a1, in.a3, in.a5};
    struct Case {
        int x, y;
        int station;  // whose circulation becomes -row a1 / 60 at the row where it stops
    };
    for (const Case& c : {Case{0, -30, 51}, Case{60, -62, 41}, Case{120, 0, 30}, Case{60, -65, 41},
                          Case{0, -67, 51}, Case{120, -65, 30}}) {
        SCOPED_TRACE(c.station);
        std::array<double, 3> gamma = {Series(a, 51), Series(a, 41), Series(a, 30)};
        const std::array<double, 3> atPress = gamma;
        const int row = StopRowByScan(atPress, c.station, c.y, in.a1);
        gamma[c.station == 51 ? 0 : c.station == 41 ? 1 : 2] = -row * in.a1 / 60.0;
        const std::array<double, 3> fit = SeriesThrough(gamma);
        const double aspectRatio = 64.0 / LltRunTwistDesign(in)->area;
        const std::vector<LltWrite> writes = TwistDesignCirculationAt(in, c.x, c.y);
        ASSERT_EQ(writes.size(), 4u);
        EXPECT_EQ(writes[0].input, LltInput::TotalLift);
        EXPECT_EQ(writes[1].input, LltInput::A1);
        EXPECT_EQ(writes[2].input, LltInput::A3);
        EXPECT_EQ(writes[3].input, LltInput::A5);
        ExpectFitTexts(writes, {LltPi * aspectRatio * fit[0] / 2, fit[0], fit[1], fit[2]});

        // A plot that holds another scale S places the handle at -y S / 60.
        gamma[c.station == 51   ? 0
              : c.station == 41 ? 1
                                : 2] = -StopRowByScan(atPress, c.station, c.y, 0.8) * 0.8 / 60.0;
        const std::array<double, 3> held = SeriesThrough(gamma);
        ExpectFitTexts(
            LltTwistDesignCirculationDrag(in, LltPickCirculationHandle(c.x, c.y), c.y, 0.8),
            {LltPi * aspectRatio * held[0] / 2, held[0], held[1], held[2]});
    }
}

TEST(LltDesignDrag, CirculationDragOutsideTheHandlesRewritesTheSameSeries) {
    // The lift mode scales the handles with a1 = 2 CL / (pi Lambda) and writes it into the a1
    // field too; a coefficient of 0.004 keeps its digit, an unchanged "0.3" reads "0.30".
    LltTwistDesignInputs twist = TwistDesignWindowInputs();
    twist.a3 = 0.004;
    const double a1FromCl = 2 * 0.3 / (LltPi * (64.0 / 12.3));
    const std::vector<std::string> refitted = TextsOf(TwistDesignCirculationAt(twist, 200, -50));
    ASSERT_EQ(refitted.size(), 4u);
    EXPECT_EQ(refitted[0], "0.30");
    EXPECT_EQ(refitted[1].size(), 8u);
    EXPECT_NEAR(luvo::ParseLeadingNumber(refitted[1]), a1FromCl, 2e-6);
    EXPECT_EQ(refitted[2], "0.004");
    EXPECT_EQ(refitted[3], "0.00");
    // With a3 = a5 = 0 the root handle at 60 pixels is gamma = a1FromCl, the value it already
    // has; any other height changes the coefficients.
    twist.a3 = 0;
    EXPECT_EQ(TextsOf(TwistDesignCirculationAt(twist, 0, -60)),
              TextsOf(TwistDesignCirculationAt(twist, 200, -50)));
    EXPECT_NE(TextsOf(TwistDesignCirculationAt(twist, 0, -65)),
              TextsOf(TwistDesignCirculationAt(twist, 200, -50)));

    // Chord design, lift variant: Lambda is the prescribed aspect ratio.
    LltChordDesignInputs chord = ChordDesignWindowInputs();
    chord.liftCoefficient = 0.8;
    EXPECT_EQ(TextsOf(ChordDesignCirculationAt(chord, -20, -50)),
              (std::vector<std::string>{"0.80", FormatNumber("%.6f", 1.6 / (LltPi * 6)), "0.00",
                                        "0.00"}));

    // Chord design, a1 variant: the lift coefficient is not written (the working record has no
    // aspect ratio); a1, a3, a5 are.
    chord.circulationMode = 1.0;
    chord.a1 = 0.5;
    chord.a5 = -0.25;
    const std::vector<LltWrite> writes = ChordDesignCirculationAt(chord, 300, -50);
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].input, LltInput::A1);
    EXPECT_EQ(TextsOf(writes), (std::vector<std::string>{"0.50", "0.00", "-0.25"}));
}

// The rows of the curve that the circulation plot draws for the written coefficients, at the
// plot's scale: -60 gamma / S at the stations 1 (next to the tip) to 51 (the root), gamma the
// series a1 sin theta + a3 sin 3 theta + a5 sin 5 theta at theta = i pi / 102.
std::vector<double> CurveRows(const std::vector<LltWrite>& writes, double scale) {
    double a[3] = {0, 0, 0};
    for (const LltWrite& w : writes) {
        const double v = luvo::ParseLeadingNumber(w.text);
        if (w.input == LltInput::A1) a[0] = v;
        if (w.input == LltInput::A3) a[1] = v;
        if (w.input == LltInput::A5) a[2] = v;
    }
    std::vector<double> rows;
    for (int i = 1; i <= 51; ++i) {
        const double t = i * LltPi / 102.0;
        const double gamma = a[0] * std::sin(t) + a[1] * std::sin(3 * t) + a[2] * std::sin(5 * t);
        rows.push_back(-60.0 * gamma / scale);
    }
    return rows;
}

// A circulation drag stops where the curve it shapes would leave the rows the plot draws it in
// (65 pixels above the axis, gamma / A 1.083, down to 15 below it): dragged to the top or far
// beyond it, each handle of either design window leaves a curve whose every station lies within
// those rows, and the point that stopped the drag at their edge. (The third handle at the top
// once left the curve 70 pixels wide above them.)
TEST(LltDesignDrag, CirculationDragKeepsTheWholeCurveInThePlot) {
    using H = LltCirculationHandle;
    const LltTwistDesignInputs twist = TwistDesignWindowInputs();
    const LltChordDesignInputs chord = ChordDesignWindowInputs();
    for (const H held : {H::Root, H::Station41, H::Station30}) {
        for (const int y : {-65, -300, 0}) {
            for (const bool design : {false, true}) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(held) << " to " << y
                                                << (design ? " chord design" : " twist design"));
                const double scale =
                    design ? LltChordDesignSeries(chord).first : LltTwistDesignSeries(twist).first;
                const std::vector<LltWrite> writes =
                    design ? LltChordDesignCirculationDrag(chord, held, y, scale)
                           : LltTwistDesignCirculationDrag(twist, held, y, scale);
                const std::vector<double> rows = CurveRows(writes, scale);
                const double top = *std::min_element(rows.begin(), rows.end());
                const double bottom = *std::max_element(rows.begin(), rows.end());
                // The written coefficients keep six decimals: a hundredth of a pixel.
                EXPECT_GE(top, kLltCirculationCurveRows.top - 0.01);
                EXPECT_LE(bottom, kLltCirculationCurveRows.bottom + 0.01);
                // The drag goes as far as the curve allows, to the row found row by row, and the
                // mark stands there, on the curve at the held station.
                const LltSeries series =
                    design ? LltChordDesignSeries(chord) : LltTwistDesignSeries(twist);
                const std::array<double, 3> a = {series.first, series.a3, series.a5};
                const int station = held == H::Root ? 51 : held == H::Station41 ? 41 : 30;
                const int row = design ? LltHeldCirculationRow(chord, held, y, scale)
                                       : LltHeldCirculationRow(twist, held, y, scale);
                EXPECT_EQ(row, StopRowByScan({Series(a, 51), Series(a, 41), Series(a, 30)}, station,
                                             y, scale));
                EXPECT_NEAR(rows[station - 1], row, 0.01);
            }
        }
    }
}

// A press and a motion at the same place of a section handle plot.
std::vector<LltHandleMove> ChordDragAt(double span, double s1, double s2, double s3, int x, int y) {
    return LltChordDrag(span, s1, s2, s3, LltPickSectionHandles(s1, s2, s3, kLltChordRows, x, y),
                        y);
}
std::vector<LltHandleMove> TwistDragAt(double s1, double s2, double s3, int x, int y) {
    return LltChordDesignTwistDrag(s1, s2, s3,
                                   LltPickSectionHandles(s1, s2, s3, kLltTwistRows, x, y), y);
}

TEST(LltDesignDrag, ChordHandlesOfTheTwistDesign) {
    // Span 8, segments 50/25/25: B, C, D at x = 100, 150, 200; a chord (b/2) y / 150.
    auto texts = [](const std::vector<LltHandleMove>& moves) {
        std::vector<std::pair<LltInput, std::string>> out;
        for (const LltHandleMove& m : moves) out.push_back({m.write.input, m.write.text});
        return out;
    };
    using P = std::vector<std::pair<LltInput, std::string>>;
    EXPECT_EQ(texts(ChordDragAt(8, 50, 25, 25, 100, 45)), (P{{LltInput::ChordB, "1.20"}}));
    EXPECT_EQ(texts(ChordDragAt(8, 50, 25, 25, 98, 90)), (P{{LltInput::ChordB, "2.40"}}));
    EXPECT_EQ(texts(ChordDragAt(8, 50, 25, 25, 152, 0)), (P{{LltInput::ChordC, "0.00"}}));
    EXPECT_EQ(texts(ChordDragAt(8, 50, 25, 25, 202, 30)), (P{{LltInput::ChordD, "0.80"}}));
    for (auto [x, y] : {std::pair{97, 45}, {103, 45}, {100, -1}, {100, 91}, {125, 45}}) {
        EXPECT_TRUE(ChordDragAt(8, 50, 25, 25, x, y).empty()) << x << ", " << y;
    }
    // BC of length 0: B and C coincide and one motion moves both.
    EXPECT_EQ(texts(ChordDragAt(8, 50, 0, 50, 100, 15)),
              (P{{LltInput::ChordB, "0.40"}, {LltInput::ChordC, "0.40"}}));
    // The mark stands at the handle's column and the pointer's height.
    const std::vector<LltHandleMove> moves = ChordDragAt(8, 33.3, 33.3, 33.4, 67, 45);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].markX, 64);  // 66.6 - 2, truncated
    EXPECT_EQ(moves[0].markY, 43);
}

TEST(LltDesignDrag, TwistHandlesOfTheChordDesign) {
    // Angles relative to the root, 20 pixels per degree upwards, between -2 and 3 degrees.
    struct Case {
        int x, y;
        LltInput input;
        const char* text;
        int markX;
    };
    const Case cases[] = {
        {100, -60, LltInput::AngleB, "3.00", 98},
        {98, 40, LltInput::AngleB, "-2.00", 98},
        {152, -10, LltInput::AngleC, "0.50", 148},
        {200, 40, LltInput::AngleD, "-2.00", 198},
        {202, -30, LltInput::AngleD, "1.50", 198},
        // On the axis the angle is 0 * -0.05, a negative zero, written without its sign.
        {100, 0, LltInput::AngleB, "0.00", 98},
    };
    for (const Case& c : cases) {
        const std::vector<LltHandleMove> moves = TwistDragAt(50, 25, 25, c.x, c.y);
        ASSERT_EQ(moves.size(), 1u) << c.x << ", " << c.y;
        EXPECT_EQ(moves[0].write.input, c.input);
        EXPECT_EQ(moves[0].write.text, c.text);
        EXPECT_EQ(moves[0].markX, c.markX);
        EXPECT_EQ(moves[0].markY, c.y - 2);
    }
    for (auto [x, y] : {std::pair{100, -61}, {100, 41}, {97, 0}, {125, 0}}) {
        EXPECT_TRUE(TwistDragAt(50, 25, 25, x, y).empty()) << x << ", " << y;
    }
    // The mark of D stays at the tip when the lengths do not reach it.
    const std::vector<LltHandleMove> d = TwistDragAt(50, 25, 20, 190, 10);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].write.input, LltInput::AngleD);
    EXPECT_EQ(d[0].markX, 198);
    // BC of length 0: B and C move together.
    EXPECT_EQ(TwistDragAt(50, 0, 50, 100, 20).size(), 2u);
}

// The handles picked at the press move to the pointer's height wherever the pointer is across
// the plot, together when they share a column; a pointer beyond their rows holds them at the
// nearest edge of the rows, where the drag stops. The circulation handle likewise stops at the
// plot's height above the axis, or on the axis.
TEST(LltDesignDrag, HeldHandlesFollowThePointerAndStopAtTheEdge) {
    using P = std::vector<std::pair<LltInput, std::string>>;
    auto texts = [](const std::vector<LltHandleMove>& moves) {
        P out;
        for (const LltHandleMove& m : moves) out.push_back({m.write.input, m.write.text});
        return out;
    };
    const luvo::DragHandles b = LltPickSectionHandles(50, 25, 25, kLltChordRows, 101, 30);
    ASSERT_EQ(b, luvo::DragHandle(0));
    EXPECT_EQ(texts(LltChordDrag(8, 50, 25, 25, b, 75)), (P{{LltInput::ChordB, "2.00"}}));
    // Span 8: the chord rows end at 90 pixels, 4 * 90 / 150 m; the axis is a chord of 0.
    EXPECT_EQ(texts(LltChordDrag(8, 50, 25, 25, b, 91)), (P{{LltInput::ChordB, "2.40"}}));
    EXPECT_EQ(texts(LltChordDrag(8, 50, 25, 25, b, -300)), (P{{LltInput::ChordB, "0.00"}}));
    const std::vector<LltHandleMove> beyond = LltChordDrag(8, 50, 25, 25, b, 400);
    ASSERT_EQ(beyond.size(), 1u);
    EXPECT_EQ(beyond[0].markY, 88);
    EXPECT_TRUE(LltChordDrag(8, 50, 25, 25, 0, 45).empty());
    // B and C share a column when BC is 0: one press picks both.
    const luvo::DragHandles bc = LltPickSectionHandles(50, 0, 50, kLltTwistRows, 99, -10);
    EXPECT_EQ(bc, luvo::DragHandle(0) | luvo::DragHandle(1));
    EXPECT_EQ(texts(LltChordDesignTwistDrag(50, 0, 50, bc, -40)),
              (P{{LltInput::AngleB, "2.00"}, {LltInput::AngleC, "2.00"}}));
    // The twist rows: 3 degrees at their top (y = -60, below the window's title), -2 at their
    // bottom (y = 40).
    EXPECT_EQ(texts(LltChordDesignTwistDrag(50, 0, 50, bc, -61)),
              (P{{LltInput::AngleB, "3.00"}, {LltInput::AngleC, "3.00"}}));
    EXPECT_EQ(texts(LltChordDesignTwistDrag(50, 0, 50, bc, 200)),
              (P{{LltInput::AngleB, "-2.00"}, {LltInput::AngleC, "-2.00"}}));
    // A press beside every column or outside the rows picks nothing.
    EXPECT_EQ(LltPickSectionHandles(50, 25, 25, kLltTwistRows, 125, 0), 0u);
    EXPECT_EQ(LltPickSectionHandles(50, 25, 25, kLltTwistRows, 100, 41), 0u);

    LltTwistDesignInputs in = TwistDesignWindowInputs();
    in.circulationMode = 1.0;
    in.a1 = 0.6;
    const auto unchanged =
        TextsOf(LltTwistDesignCirculationDrag(in, LltCirculationHandle::None, -30));
    EXPECT_NE(TextsOf(LltTwistDesignCirculationDrag(in, LltCirculationHandle::Root, -90)),
              unchanged);
    // Beyond the plot's height the root stops at 65 pixels, 5 above the tick of 1.00, below its
    // caption; below the axis on it (gamma 0).
    const auto top = TextsOf(LltTwistDesignCirculationDrag(in, LltCirculationHandle::Root, -65));
    const auto axis = TextsOf(LltTwistDesignCirculationDrag(in, LltCirculationHandle::Root, 0));
    EXPECT_NE(top, unchanged);
    EXPECT_NE(axis, unchanged);
    EXPECT_EQ(TextsOf(LltTwistDesignCirculationDrag(in, LltCirculationHandle::Root, -66)), top);
    EXPECT_EQ(TextsOf(LltTwistDesignCirculationDrag(in, LltCirculationHandle::Root, -500)), top);
    EXPECT_EQ(TextsOf(LltTwistDesignCirculationDrag(in, LltCirculationHandle::Root, 5)), axis);
    EXPECT_EQ(TextsOf(LltTwistDesignCirculationDrag(in, LltCirculationHandle::Root, 300)), axis);
}

// The scale that a circulation drag holds: the series' own until a press, the press's through
// the drag and after the release while the series is the one the drag left; another series
// gives its own again, and the next press takes the scale shown then.
TEST(LltDesignDrag, CirculationPlotScaleIsKeptForTheSeriesTheDragLeft) {
    const LltSeries press{0.037, 0, 0};
    const LltSeries left{0.027, -0.015, -0.007};
    LltCirculationPlotScale scale;
    EXPECT_TRUE(std::isnan(scale.For(press)));
    scale.Press(press);
    EXPECT_EQ(scale.For(press), 0.037);
    EXPECT_EQ(scale.For(left), 0.037);  // every step of the drag
    scale.Release(left);
    EXPECT_EQ(scale.For(left), 0.037);
    EXPECT_TRUE(std::isnan(scale.For(press)));
    // The next drag from what the last one left keeps the plot as it stands.
    scale.Press(left);
    EXPECT_EQ(scale.For(left), 0.037);
    scale.Release(left);
    // A change of any coefficient drops it.
    for (const LltSeries& other : {LltSeries{0.028, -0.015, -0.007}, LltSeries{0.027, 0, -0.007},
                                   LltSeries{0.027, -0.015, 0.1}}) {
        EXPECT_TRUE(std::isnan(scale.For(other)));
    }
    const LltSeries typed{0.05, 0, 0};
    scale.Press(typed);
    EXPECT_EQ(scale.For(typed), 0.05);

    // The series of the fields and of the record they give agree, in both windows and modes.
    for (const double mode : {0.0, 1.0}) {
        SCOPED_TRACE(mode);
        LltTwistDesignInputs twist = TwistDesignWindowInputs();
        twist.circulationMode = mode;
        twist.a3 = 0.01;
        const LltSeries fromFields = LltTwistDesignSeries(twist);
        const LltSeries fromRecord = LltSeriesOf(*LltRunTwistDesign(twist), mode);
        EXPECT_EQ(fromFields.first, fromRecord.first);
        EXPECT_EQ(fromFields.a3, fromRecord.a3);
        LltChordDesignInputs chord = ChordDesignWindowInputs();
        chord.circulationMode = mode;
        chord.a5 = -0.01;
        const LltSeries chordFields = LltChordDesignSeries(chord);
        const LltSeries chordRecord = LltSeriesOf(*LltRunChordDesign(chord).record, mode);
        EXPECT_EQ(chordFields.first, chordRecord.first);
        EXPECT_EQ(chordFields.a5, chordRecord.a5);
    }
}

}  // namespace
