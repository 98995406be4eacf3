// The result files both lifting-line methods write through the same code: the circulation table
// of a wing-file run byte for byte, non-finite values, names that cannot be written or are taken
// as handed, and the decimal point under a German locale. One suite over both records.

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <limits>
#include <locale>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "common/core/NumberText.h"
#include "etl/core/EtlSolver.h"
#include "llt/core/LltSolver.h"
#include "tests/llt/core/LltFileLines.h"
#include "tests/support/TempDir.h"

namespace {

using llt_test::Lines;
using luvo::test::ReadFileBytes;
using luvo::test::TempDir;

// Adapter that lets the typed suite set the three coefficients through LltSolver's own field
// names; EtlRecord below does the same for EtlSolver's names, so each test body works on either
// record.
struct LltRecord {
    using Record = LltSolver;
    static void SetCoefficients(Record& s, double cl, double cdi, double k) {
        s.clSolved = cl;
        s.cdi = cdi;
        s.kFactor = k;
    }
};

struct EtlRecord {
    using Record = EtlSolver;
    static void SetCoefficients(Record& s, double cl, double cdi, double k) {
        s.liftCoefficient = cl;
        s.inducedDragCoefficient = cdi;
        s.kFactor = k;
    }
};

// Fixture over a record adapter T, which supplies the Record type and SetCoefficients.
template <class T>
class WingCirculationFiles : public ::testing::Test {
  protected:
    using Record = typename T::Record;
    // A record filled by hand with values whose text is easy to predict.
    static std::unique_ptr<Record> HandRecord() {
        auto s = std::make_unique<Record>();
        // The loop below writes indices 0 to 102, so it relies on SetStations(8) leaving at least
        // 103 entries in each array.
        s->SetStations(8);
        for (int i = 0; i <= 102; ++i) {
            // Values chosen so their "%.8g" text is easy to predict, e.g. station 1 gives chord
            // 1.99, twist 4.25, gamma 1/3000 written as 0.00033333333, and ca -0.125.
            s->chord[i] = 2.0 - i / 100.0;
            s->twistDeg[i] = 3.25 + i;
            s->gamma[i] = i / 3.0e3;
            s->ca[i] = -0.125 * i;
        }
        s->area = 12.5;
        s->meanChord = 5.3333;
        s->aspectRatio = 1234567.0;
        T::SetCoefficients(*s, 0.358014, 0.00788, 1.005465);
        return s;
    }
    // Formats a value as the table rows are expected to hold it, eight significant digits with the
    // point as decimal mark.
    static std::string G8(double v) { return luvo::FormatNumber("%.8g", v); }
};

// Names the typed instances "Llt" and "Etl" instead of numeric indices in the test output.
struct RecordNames {
    template <class T>
    static std::string GetName(int) {
        return std::is_same_v<T, LltRecord> ? "Llt" : "Etl";
    }
};

using Records = ::testing::Types<LltRecord, EtlRecord>;
TYPED_TEST_SUITE(WingCirculationFiles, Records, RecordNames);

TYPED_TEST(WingCirculationFiles, CirculationTableByteForByte) {
    TempDir dir;
    const auto s = this->HandRecord();
    ASSERT_TRUE(s->WriteCirculationFile(dir.file("Zirkulation.dat")));
    // Four header lines; the ü of "Flügelspitze" must reach the file as the single Latin-1 byte
    // 0xFC.
    std::string expected =
        "TITLE = \" Verteilung der Tiefe\"\n"
        " VARIABLES = \"depth\" , \"geom. angle\" , \"Zirkulation\" , \"Auftriebsbeiwert\" \n"
        "\n"
        "1.Zeile ist an der Fl\xFCgelspitze, letzte Zeile an der Wurzel\n";
    // Stations 1 to 51, tip first and root last: 51 rows of four values, each value followed by
    // two blanks; with the header that gives the 55 lines checked further down.
    for (int i = 1; i <= 51; ++i) {
        expected += this->G8(s->chord[i]) + "  " + this->G8(s->twistDeg[i]) + "  " +
                    this->G8(s->gamma[i]) + "  " + this->G8(s->ca[i]) + "  \n";
    }
    EXPECT_EQ(ReadFileBytes(dir.file("Zirkulation.dat")), expected);
}

// The summary's non-finite values read "---", as the windows show them; in the rows they are
// written as 0.
TYPED_TEST(WingCirculationFiles, NonFiniteValuesReadDashesInSummaryAndZeroInRows) {
    TempDir dir;
    auto s = this->HandRecord();
    const double inf = std::numeric_limits<double>::infinity();
    s->aspectRatio = inf;
    s->kFactor = std::numeric_limits<double>::quiet_NaN();
    // Non-finite values at station 2, whose row is z[5] since z[4] holds station 1.
    s->gamma[2] = -inf;
    s->ca[2] = std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(s->WriteCirculationDistributionFile(dir.file("g.dat")));
    ASSERT_TRUE(s->WriteCirculationFile(dir.file("z.dat")));
    const auto g = Lines(ReadFileBytes(dir.file("g.dat")));
    ASSERT_GT(g.size(), 7u);
    // Summary lines are counted from 0, so g[2] is the area and g[4] the aspect ratio, set to
    // infinity above.
    EXPECT_EQ(g[2], "#S      = 12.5");
    EXPECT_EQ(g[4], "#Lambda = ---");
    EXPECT_EQ(g[7], "#k      = ---");
    const auto z = Lines(ReadFileBytes(dir.file("z.dat")));
    ASSERT_GT(z.size(), 5u);
    EXPECT_EQ(z[5], this->G8(s->chord[2]) + "  " + this->G8(s->twistDeg[2]) + "  0  0  ");
}

TYPED_TEST(WingCirculationFiles, UnwritableNamesReturnFalseAndNamesAreTakenAsHanded) {
    TempDir dir;
    const auto s = this->HandRecord();
    // A file in a directory that does not exist, the directory itself, and the empty name: both
    // writers must report failure for each.
    for (const std::string& name :
         {dir.file("missing/GammaUndCa.dat"), dir.path().string(), std::string()}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(s->WriteCirculationDistributionFile(name));
        EXPECT_FALSE(s->WriteCirculationFile(name));
    }
    // A failed write must not create the missing directory on its way.
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
    // Blanks included.
    ASSERT_TRUE(s->WriteCirculationFile(dir.file(" Zirkulation.dat ")));
    EXPECT_EQ(Lines(ReadFileBytes(dir.file(" Zirkulation.dat "))).size(), 55u);
    EXPECT_FALSE(std::filesystem::exists(dir.file("Zirkulation.dat")));
}

TYPED_TEST(WingCirculationFiles, DecimalPointUnderAGermanLocale) {
    std::locale german;
    try {
        german = std::locale("de_DE.utf8");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no German locale installed";
    }
    TempDir dir;
    const std::locale previous = std::locale::global(german);
    const auto s = this->HandRecord();
    // The results are kept and the locale restored before any assertion, so a failing assertion
    // cannot leave the German locale set for later tests.
    const bool summary = bool(s->WriteCirculationDistributionFile(dir.file("GammaUndCa.dat")));
    const bool table = bool(s->WriteCirculationFile(dir.file("Zirkulation.dat")));
    std::locale::global(previous);
    // Also resets the C library's locale, which setting a named global locale changes as well.
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(summary && table);
    const auto lines = Lines(ReadFileBytes(dir.file("GammaUndCa.dat")));
    // The mean chord 5.3333 must read 5.33 with a point, not 5,33.
    EXPECT_EQ(lines[3], "#l_mue  = 5.33");
    const auto rows = Lines(ReadFileBytes(dir.file("Zirkulation.dat")));
    EXPECT_EQ(rows[4], this->G8(s->chord[1]) + "  " + this->G8(s->twistDeg[1]) + "  " +
                           this->G8(s->gamma[1]) + "  " + this->G8(s->ca[1]) + "  ");
    EXPECT_EQ(rows[4].find(','), std::string::npos);
}

}  // namespace
