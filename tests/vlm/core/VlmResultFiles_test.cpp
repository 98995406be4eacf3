// The three result files of a vortex-lattice run: their layout, the Latin-1 zone title, the wing
// zone without sizes for one chordwise element, the wake's "0" column, a k-factor of 0/0, and a
// file that cannot be written.

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "tests/support/TempDir.h"
#include "tests/vlm/core/VlmTestWings.h"

namespace {

using luvo::test::FileNamesIn;
using luvo::test::ReadFileBytes;
using luvo::test::ScopedWorkDir;
using vlm_test::Join;
using vlm_test::RectangleGridTokens;

// Splits the bytes at each '\n' and drops the newline itself. A last line without a newline is
// kept, and a trailing newline adds no empty entry, so the sizes checked below count the lines
// actually written.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Reads whitespace-separated doubles and stops at the first token that does not read as a double.
// The size of the result is therefore the count of leading numeric columns in a row.
std::vector<double> Numbers(const std::string& line) {
    std::vector<double> values;
    std::istringstream in(line);
    for (double v; in >> v;) values.push_back(v);
    return values;
}

// Formats with printf's "%.8g": at most 8 significant digits and no trailing zeros, so 0.125 gives
// "0.125" and 1.0/3 gives "0.33333333". Expected rows are built with it to match the file text
// exactly.
std::string G8(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.8g", v);
    return buffer;
}

// A solved grid-file wing of nx elements, 2 strips and one wake element, files in the work dir.
std::unique_ptr<VlmSolver> SolvedRectangle(int nx, double a0) {
    const auto grid = ParseVlmGridText(Join(RectangleGridTokens(nx, 2, 1, 4.0, 1.0, a0, "0.125")));
    VlmGridRunInputs in;
    in.birnbaumCount = 21;
    in.result3dFileName = "3D.dat";
    in.resultCpFileName = "cp-x.dat";
    in.resultCaFileName = "ca-y.dat";
    auto s = vlm_test::BuildGrid(VlmGridRunValues(in, *grid), *grid);
    // Every caller relies on the first wake element being 0.5 long, which is checked before
    // solving.
    EXPECT_EQ(s->wakeElementLength[0], 0.5);
    // Once Solve returns, the three files named above exist in the current directory, so each test
    // creates a ScopedWorkDir before calling this.
    EXPECT_EQ(s->Solve(), VlmRunError::kNone);
    return s;
}

TEST(VlmResultFiles, ThreeDFileHoldsTheLatticeAndTheWake) {
    ScopedWorkDir work;
    // Both passes use the same work dir, so the second run overwrites 3D.dat and each pass reads
    // the file it has just written.
    for (const int nx : {1, 2}) {
        const auto s = SolvedRectangle(nx, 0.05);
        EXPECT_TRUE(s->unwrittenFiles.empty());
        const std::string bytes = ReadFileBytes("3D.dat");
        EXPECT_EQ(bytes.find('\r'), std::string::npos);
        const auto lines = Lines(bytes);
        // Worked count: 3 header lines, a blank, 2*nx wing rows (nx elements in each of 2 strips),
        // a blank, the wake zone line, a blank, then 3*2 wake rows. That is 15 lines for nx = 1
        // and 17 for nx = 2.
        ASSERT_EQ(lines.size(), 3u + 1 + 2 * nx + 1 + 1 + 1 + 3 * 2);
        EXPECT_EQ(lines[0], "TITLE=\"D-Daten\"");
        EXPECT_EQ(lines[1], "VARIABLES=\"X\", \"Y\", \"Z\", \"Gamma\", \"Pressure difference\"");
        // "ü" as the Latin-1 byte 0xFC.
        EXPECT_EQ(lines[2],
                  nx == 1 ? "ZONE T=\"Fl\xFCgel\"" : "ZONE T=\"Fl\xFCgel\", I=2, J=2, F=POINT");
        EXPECT_EQ(lines[3], "");
        for (int e = 0; e < 2 * nx; ++e) {
            // A wing row holds collocation x, y and z, the circulation, and twice the stored
            // pressureDifference, each written with %.8g and separated by single spaces.
            const std::string expected = G8(s->colloc.x[e]) + " " + G8(s->colloc.y[e]) + " " +
                                         G8(s->colloc.z[e]) + " " + G8(s->gamma[e]) + " " +
                                         G8(2 * s->pressureDifference[e]);
            EXPECT_EQ(lines[4 + e], expected);
        }
        // Index of the blank line between the wing and wake zones, e.g. 4 + 2*2 = 8 for nx = 2.
        const size_t wake = 4 + 2 * nx;
        EXPECT_EQ(lines[wake], "");
        EXPECT_EQ(lines[wake + 1], "ZONE T=\"Nachlauf\", I=2, J=3, F=POINT");
        EXPECT_EQ(lines[wake + 2], "");
        // The outer loop runs over the 3 spanwise points of 2 strips and the inner loop over the 2
        // wake rows of one element, matching I=2 and J=3. Row k, r therefore sits at wake + 3 + 2k
        // + r.
        for (int k = 0; k <= 2; ++k) {
            for (int r = 0; r <= 1; ++r) {
                const std::string& line = lines[wake + 3 + 2 * k + r];
                EXPECT_EQ(line.substr(line.size() - 2), " 0");
                const auto row = Numbers(line);
                ASSERT_EQ(row.size(), 5u);
                EXPECT_NEAR(row[1], s->wakeRows[r].y[k], 1e-7);
                // Both wake rows of a spanwise point carry that point's trailing circulation. The
                // relative tolerance of 1e-7 covers %.8g rounding, so a zero circulation must
                // match exactly.
                EXPECT_NEAR(row[3], s->trailingGamma[k], 1e-7 * std::fabs(s->trailingGamma[k]));
            }
        }
    }
}

TEST(VlmResultFiles, CpFileHasTwoZonesPerStripCountedFromOne) {
    ScopedWorkDir work;
    const auto s = SolvedRectangle(3, 0.05);
    const auto lines = Lines(ReadFileBytes("cp-x.dat"));
    // 2 strips times 2 sides gives 4 zones of 8 lines each: 2 header lines, the zone title, a
    // blank, 3 rows for nx = 3, and a closing blank, 32 lines in all.
    ASSERT_EQ(lines.size(), 2u * 2 * (2 + 1 + 1 + 3 + 1));
    size_t at = 0;
    for (int strip = 1; strip <= 2; ++strip) {
        for (const char* side : {"Oberseite", "Unterseite"}) {
            EXPECT_EQ(lines[at], "TITLE=\"D-Daten\"");
            EXPECT_EQ(lines[at + 1], "VARIABLES=\"x'=x/t(y)\", \"cp(x')\"");
            EXPECT_EQ(lines[at + 2],
                      std::string("ZONE T=\"") + side + " Rippe " + std::to_string(strip) + "\"");
            EXPECT_EQ(lines[at + 3], "");
            const bool upper = side[0] == 'O';
            for (int r = 0; r < 3; ++r) {
                const int i = upper ? 2 - r : r;  // upper: leading to trailing edge
                // Elements are stored strip by strip, 3 per strip, so strip s (counted from 1)
                // starts at 3*(s-1). For example, strip 2, upper side, r = 0 reads element 2 + 3 =
                // 5.
                const double dp = s->pressureDifference[i + 3 * (strip - 1)];
                const auto row = Numbers(lines[at + 4 + r]);
                ASSERT_EQ(row.size(), 2u);
                // The upper-side cp is the negated pressure difference and the lower-side cp is
                // the difference itself.
                EXPECT_NEAR(row[1], upper ? -dp : dp, 1e-7 * std::fabs(dp));
                // x' is divided by the local chord, so each collocation point lies strictly
                // between 0 and 1.
                EXPECT_GT(row[0], 0.0);
                EXPECT_LT(row[0], 1.0);
            }
            // x' runs from the leading edge to the trailing edge on the upper side, back below.
            EXPECT_EQ(Numbers(lines[at + 4])[0] < Numbers(lines[at + 6])[0], upper);
            EXPECT_EQ(lines[at + 7], "");
            at += 8;
        }
    }
}

TEST(VlmResultFiles, CaFileStartsWithItsSummaryAndWritesNanForKOfAWingWithoutLift) {
    ScopedWorkDir work;
    for (const double a0 : {0.05, 0.0}) {
        const auto s = SolvedRectangle(2, a0);
        const auto lines = Lines(ReadFileBytes("ca-y.dat"));
        // 8 summary lines, a blank, 2 header lines, a blank, then one row for each of the 2
        // strips: 14 lines.
        ASSERT_EQ(lines.size(), 8u + 1 + 2 + 1 + 2);
        const char* labels[8] = {"#Area_ges= ", "#k_factor= ", "#refl= ", "#cA_ges= ",
                                 "#cWi_ges= ",  "#cMx= ",      "#cMy= ",  "#cMz= "};
        const VlmResults& r = s->results;
        const double values[8] = {r.refArea, r.kFactor, r.refChord, r.ca,
                                  r.cwi,     r.cmx,     r.cmy,      r.cmz};
        for (int k = 0; k < 8; ++k) {
            // A non-finite summary value is expected as the literal text "nan"; finite values are
            // expected in %.8g form.
            const std::string value = std::isfinite(values[k]) ? G8(values[k]) : "nan";
            EXPECT_EQ(lines[k], labels[k] + value);
        }
        // With a0 = 0 the wing carries no lift (ca exactly 0), and the k-factor, a 0/0, comes out
        // NaN and is written as "nan".
        if (a0 == 0.0) {
            EXPECT_EQ(lines[1], "#k_factor= nan");
            EXPECT_TRUE(std::isnan(r.kFactor));
            EXPECT_EQ(r.ca, 0.0);
        } else {
            EXPECT_TRUE(std::isfinite(r.kFactor));
        }
        EXPECT_EQ(lines[8], "");
        EXPECT_EQ(lines[9], "TITLE=\"D-Daten\"");
        EXPECT_EQ(lines[10], "VARIABLES=\"y\", \"ca(y)\", \"Gamma(y)\"");
        EXPECT_EQ(lines[11], "");
        // The first span row holds element 0's collocation y followed by the lift coefficient and
        // circulation of strip 0.
        EXPECT_EQ(lines[12], G8(s->colloc.y[0]) + " " + G8(s->stripLiftCoefficient[0]) + " " +
                                 G8(s->stripCirculation[0]));
    }
}

// The three files are one set: names that cannot be written keep the other one from being
// replaced, and each is named, the other as not replaced.
TEST(VlmResultFiles, UnwritableFileIsReportedAndTheOthersAreNotReplaced) {
    ScopedWorkDir work;
    const auto grid = ParseVlmGridText(Join(RectangleGridTokens(2, 2, 1, 4.0, 1.0, 0.05, "0.125")));
    VlmGridRunInputs in;
    in.birnbaumCount = 21;
    // The fresh work dir has no directory "fehlt", so opening this path fails with ENOENT.
    in.result3dFileName = "fehlt/3D.dat";
    in.resultCpFileName = "cp-x.dat";
    // An empty name is also refused with ENOENT and counts as unwritable.
    in.resultCaFileName = "";
    const VlmRunOutcome out = RunVlmGrid(VlmGridRunValues(in, *grid), *grid, nullptr);
    ASSERT_EQ(out.error, VlmRunError::kNone);
    // Both failed names are listed with their errno, followed by the writable cp file with
    // ECANCELED because the set is incomplete, in the order 3D, ca, cp.
    EXPECT_EQ(out.unwrittenFiles,
              (std::vector<luvo::WriteFailure>{
                  {"fehlt/3D.dat", ENOENT}, {"", ENOENT}, {"cp-x.dat", ECANCELED}}));
    // The work dir stays empty: cp-x.dat is not written either, and no partial file is left
    // behind.
    EXPECT_EQ(FileNamesIn("."), std::vector<std::string>());
    ASSERT_TRUE(out.results);
    // Failing to write does not fail the run: the error is kNone and the results still hold
    // positive lift.
    EXPECT_GT(out.results->ca, 0.0);
}

}  // namespace
