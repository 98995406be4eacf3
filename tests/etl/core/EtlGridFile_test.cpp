// The wing file "*.fde": which texts pass the header check and the reader, what a good file fills
// in, and that a file that does not pass leaves the record as it was.

#include "etl/core/EtlGridFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "etl/core/EtlRuns.h"
#include "etl/core/EtlSolver.h"
#include "tests/support/TempDir.h"

namespace {

// The tokens of a good file: ten free words, four tags with their numbers, ten segments.
std::vector<std::string> GoodTokens() {
    // Tokens 1 to 10 are free words, 11 to 18 the four tags with span 12, factor 0.95, root chord
    // 2.5 and root angle -1.5, and 19 to 58 the ten segments, four numbers each.
    std::vector<std::string> t = {"Fluegel", "Nr.",     "7", "#",  "erzeugt",
                                  "mit",     "Version", "2", "am", "Montag"};
    for (const char* s : {"#b", "12", "#dc", "0.95", "#de", "2.5", "#al", "-1.5"}) t.push_back(s);
    for (int k = 1; k <= 10; ++k) {
        // Segments 1 to 4 share the half span a quarter each; segments 5 to 10 are unused with
        // length 0.
        t.push_back(k <= 4 ? "0.25" : "0");                          // length
        t.push_back(std::to_string(-0.5 * k));                       // outer twist
        // Segment k's outer chord is 2.5 - 0.2k, so 2.3 for k = 1, falling to 0 at the tip.
        t.push_back(k == 10 ? "0" : std::to_string(2.5 - 0.2 * k));  // outer chord, pointed tip
        // Sweeps run from 7 at k = 1 to -20 at k = 10, so a good file already holds negative
        // numbers.
        t.push_back(std::to_string(10 - 3 * k));                     // leading-edge sweep
    }
    return t;
}

std::string Join(const std::vector<std::string>& tokens) {
    std::string text;
    for (size_t i = 0; i < tokens.size(); ++i) {
        text += tokens[i];
        // Tokens are separated by tabs, spaces and newlines in turn (i = 0 tab, 1 and 2 space, 3
        // newline), so the reader must take every kind of whitespace alike.
        text += i % 4 == 3 ? "\n" : (i % 3 == 0 ? "\t" : " ");
    }
    return text;
}

// Token n (1-based) replaced.
std::string With(int n, const std::string& word) {
    auto t = GoodTokens();
    // n is 1-based: With(12, x) replaces the span after "#b", which is index 11.
    t[n - 1] = word;
    return Join(t);
}

std::string FirstTokens(int count) {
    auto t = GoodTokens();
    // FirstTokens(17) stops before the root angle, 18 gives a whole header and no table, and 57
    // drops only the last number.
    t.resize(count);
    return Join(t);
}

// HeaderFails means both the header check and the reader fail; TableFails means the header check
// passes but the reader still rejects the text.
enum class Outcome { Passes, HeaderFails, TableFails };

TEST(EtlGridFile, WhichTextsPass) {
    const std::string longWord(10000, 'w');
    auto nineFree = GoodTokens();
    nineFree.erase(nineFree.begin());
    auto allLengthsZero = GoodTokens();
    // Index 18 + 4k is the length of segment k + 1, that is tokens 19, 23, ... 55.
    for (int k = 0; k < 10; ++k) allLengthsZero[18 + 4 * k] = "0";
    auto trailing = GoodTokens();
    // Tokens after the 58th are ignored, even one like 1e999 that would not read as a double.
    trailing.insert(trailing.end(), {"Ende", "der", "Datei", "x", "1e999"});

    struct Case {
        const char* name;
        std::string text;
        Outcome outcome;
    };
    const Case cases[] = {
        {"good file", Join(GoodTokens()), Outcome::Passes},
        {"tags with suffixes", Join([] {
             auto t = GoodTokens();
             t[10] = "#bspan", t[12] = "#dca", t[14] = "#depth", t[16] = "#alpha";
             return t;
         }()),
         Outcome::Passes},
        {"tags among the free words", With(1, "#b"), Outcome::Passes},
        {"root angle of any sign", With(18, "7"), Outcome::Passes},
        {"negative twist and sweep", With(20, "-9"), Outcome::Passes},
        {"long free word", With(5, longWord), Outcome::Passes},
        {"tokens after the 58th", Join(trailing), Outcome::Passes},
        {"nine free words", Join(nineFree), Outcome::HeaderFails},
        {"#B", With(11, "#B"), Outcome::HeaderFails},
        {"#d", With(13, "#d"), Outcome::HeaderFails},
        {"#dc for #de", With(15, "#dc"), Outcome::HeaderFails},
        {"#a", With(17, "#a"), Outcome::HeaderFails},
        {"#b zehn", With(12, "zehn"), Outcome::HeaderFails},
        {"span 0", With(12, "0"), Outcome::HeaderFails},
        {"span -10", With(12, "-10"), Outcome::HeaderFails},
        {"factor 0", With(14, "0"), Outcome::HeaderFails},
        {"factor -1", With(14, "-1"), Outcome::HeaderFails},
        {"root chord 0", With(16, "0"), Outcome::HeaderFails},
        {"span inf", With(12, "inf"), Outcome::HeaderFails},
        {"factor nan", With(14, "nan"), Outcome::HeaderFails},
        {"root angle beyond a double", With(18, "1e999"), Outcome::HeaderFails},
        {"root angle missing", FirstTokens(17), Outcome::HeaderFails},
        {"empty", "", Outcome::HeaderFails},
        {"table ends early", FirstTokens(57), Outcome::TableFails},
        {"table ends after the header", FirstTokens(18), Outcome::TableFails},
        {"word in the table", With(30, "x"), Outcome::TableFails},
        {"nan in the table", With(40, "nan"), Outcome::TableFails},
        {"long word in the table", With(58, longWord), Outcome::TableFails},
        {"negative length", With(23, "-0.1"), Outcome::TableFails},
        {"negative chord", With(21, "-0.01"), Outcome::TableFails},
        {"all lengths 0", Join(allLengthsZero), Outcome::TableFails},
        // A token is a number only when it is one from its first to its last character.
        {"decimal comma as the last token", With(58, "0,5"), Outcome::TableFails},
        {"unit glued to the last token", With(58, "5deg"), Outcome::TableFails},
        {"exponent without digits", With(58, "5e"), Outcome::TableFails},
        {"decimal comma in the span", With(12, "12,5"), Outcome::HeaderFails},
        {"unit glued to the root angle", With(18, "-1.5deg"), Outcome::HeaderFails},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A TableFails text must pass this check while the reader below rejects it.
        EXPECT_EQ(ParseEtlGridHeader(c.text).has_value(), c.outcome != Outcome::HeaderFails);
        // A fresh solver per case, so no earlier read leaves values behind.
        EtlSolver s;
        EXPECT_EQ(s.ReadGridText(c.text), c.outcome == Outcome::Passes);
    }
}

TEST(EtlGridFile, AGoodFileFillsTheHeaderAndTheRecord) {
    const std::string text = Join(GoodTokens());
    const auto header = ParseEtlGridHeader(text);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->span, 12.0);
    EXPECT_EQ(header->liftSlopeFactor, 0.95);
    EXPECT_EQ(header->rootChord, 2.5);
    EXPECT_EQ(header->rootAngle, -1.5);

    EtlSolver s;
    ASSERT_TRUE(s.ReadGridText(text));
    EXPECT_EQ(s.rootChord, 2.5);
    // chord[1] holds the root chord and chord[k + 1] the outer chord of segment k, so both index 1
    // entries come from the header.
    EXPECT_EQ(s.chord[1], 2.5);
    EXPECT_EQ(s.rootTwist, -1.5);
    EXPECT_EQ(s.twistDeg[1], -1.5);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(s.segmentLength[k], k <= 4 ? 0.25 : 0.0);
        // EXPECT_DOUBLE_EQ because the file's six-decimal text of 2.5 - 0.2k need not parse to the
        // same double the test computes, e.g. 1.900000 against 2.5 - 0.6.
        EXPECT_DOUBLE_EQ(s.twistDeg[k + 1], -0.5 * k);
        EXPECT_DOUBLE_EQ(s.chord[k + 1], k == 10 ? 0.0 : 2.5 - 0.2 * k);
        EXPECT_EQ(s.segmentLeadingEdgeSweep[k], 10.0 - 3 * k);
    }
}

TEST(EtlGridFile, AFileThatDoesNotPassLeavesTheRecordAlone) {
    EtlSolver s;
    ASSERT_TRUE(s.ReadGridText(Join(GoodTokens())));
    // Copied after a good read, so each rejected text is compared against full values.
    const EtlSolver before = s;
    // One text ends early, one fails the header, and one has a negative length at token 51, the
    // ninth segment, after eight good segments could already have been stored.
    for (const std::string& bad : {FirstTokens(57), With(14, "0"), With(51, "-1")}) {
        EXPECT_FALSE(s.ReadGridText(bad));
        EXPECT_EQ(s.chord, before.chord);
        EXPECT_EQ(s.twistDeg, before.twistDeg);
        EXPECT_EQ(s.segmentLength, before.segmentLength);
        EXPECT_EQ(s.segmentLeadingEdgeSweep, before.segmentLeadingEdgeSweep);
        EXPECT_EQ(s.rootChord, before.rootChord);
        EXPECT_EQ(s.rootTwist, before.rootTwist);
    }
}

// A missing file and a directory must both fail, and reading must not create the file.
TEST(EtlGridFile, FilesAreReadAndNeverCreated) {
    luvo::test::TempDir dir;
    const std::string missing = dir.file("grid.fde");
    EtlSolver s;
    EXPECT_FALSE(ReadEtlGridHeader(missing).has_value());
    EXPECT_FALSE(s.ReadGridFile(missing));
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_FALSE(ReadEtlGridHeader(dir.path().string()).has_value());
    EXPECT_FALSE(s.ReadGridFile(dir.path().string()));

    {
        // Binary mode writes the text's bytes unchanged.
        std::ofstream out(missing, std::ios::binary);
        out << Join(GoodTokens());
    }
    const auto header = ReadEtlGridHeader(missing);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->span, 12.0);
    ASSERT_TRUE(s.ReadGridFile(missing));
    EXPECT_EQ(s.segmentLength[4], 0.25);
}

}  // namespace

// What the README says of unused segments: length 0, and their other three numbers, which must be
// there, change nothing. The sample repeats the tip's values; zeros give the same wing.
TEST(EtlGridFile, UnusedSegmentsNumbersChangeNothing) {
    const std::string sample =
        luvo::test::ReadFileBytes(std::string(LUVO_SAMPLES_DIR) + "/grid.fde");
    std::string zeros = sample;
    // The search restarts from the start after each replacement; the new text holds no copy of the
    // pattern, so the loop ends.
    for (size_t at = zeros.find("0.0 10.0 2.0 15.0"); at != std::string::npos;
         at = zeros.find("0.0 10.0 2.0 15.0")) {
        // 17 is the length of "0.0 10.0 2.0 15.0", an unused segment's length 0 and the tip's
        // three numbers, which become twist -7, chord 0 and sweep 80.
        zeros.replace(at, 17, "0 -7 0 80");
    }
    // Guards against a sample without the pattern, where both texts would match trivially.
    ASSERT_NE(zeros, sample);
    const auto header = ParseEtlGridHeader(sample);
    ASSERT_TRUE(header);
    for (double beta : {0.0, 5.0}) {
        SCOPED_TRACE(beta);
        const auto a = EtlSolveGridText(sample, *header, beta);
        const auto b = EtlSolveGridText(zeros, *header, beta);
        ASSERT_TRUE(a && b);
        // Exact equality: the numbers of a segment of length 0 must not change a single bit of the
        // results.
        EXPECT_EQ(a->liftCoefficient, b->liftCoefficient);
        EXPECT_EQ(a->gamma, b->gamma);
        EXPECT_EQ(a->chord, b->chord);
    }
}
