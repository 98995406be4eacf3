// Configuration files of the supersonic method: the file type of a path, the mode probe, the line
// rules and key tables of the reader, and the two writers, byte for byte and read back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "supersonic/core/SupersonicFiles.h"
#include "tests/support/TempDir.h"

namespace {

using luvo::test::ReadFileBytes;
using luvo::test::TempDir;
using Window = SupersonicWindow;
using Type = SupersonicFileType;

TEST(SupersonicFileType, ByCaseSensitiveSubstringLastMatchWinning) {
    struct Case {
        const char* path;
        Type save;
        Type open;
    };
    const std::vector<Case> cases = {
        {"profil.cfg", Type::Config, Type::Config},
        {"profil.dat", Type::Result, Type::None},
        {"profil.pol", Type::Coordinates, Type::Coordinates},
        {"/home/s/a.cfg.pol", Type::Coordinates, Type::Coordinates},
        {"/home/s/a.pol.cfg", Type::Coordinates, Type::Coordinates},
        {"a.cfg.dat", Type::Result, Type::Config},
        {"a.dat.cfg", Type::Result, Type::Config},
        {"/home/s/my.cfg/profil.txt", Type::Config, Type::Config},
        {"profil.CFG", Type::None, Type::None},
        {".cfg", Type::None, Type::None},  // found only at position 0
        {"profil", Type::None, Type::None},
        {"", Type::None, Type::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SupersonicSaveFileType(c.path), c.save) << c.path;
        EXPECT_EQ(SupersonicOpenFileType(c.path), c.open) << c.path;
    }
}

// The first line whose key is exactly mode, with no leading blank or comment sign, decides. It
// gives the parts window only if its value is asym_sym in lower case once the blanks behind the
// colon and a trailing carriage return are dropped. A trailing blank, another value, no mode line
// or a missing file give the contour window.
TEST(SupersonicConfigProbe, FirstModeLineDecides) {
    struct Case {
        const char* text;
        Window window;
    };
    const std::vector<Case> cases = {
        {"mode: asym_sym\n", Window::Parts},
        {"mode:asym_sym", Window::Parts},
        {"mode:    asym_sym\n", Window::Parts},
        {"mode: asym_sym\r\n", Window::Parts},  // a file from Windows
        {"\tmode: asym_sym\n", Window::Parts},  // a tab is removed from the key
        {"# Kopf\nmach: 3\nmode: asym_sym\nmode: profile\n", Window::Parts},
        {"mode: asym_sym \n", Window::Contour},
        {"mode: ASYM_SYM\n", Window::Contour},
        {"mode: profile\nmode: asym_sym\n", Window::Contour},
        {" mode: asym_sym\n", Window::Contour},  // blank-led lines are skipped
        {"#mode: asym_sym\n", Window::Contour},
        {"mode : asym_sym\n", Window::Contour},
        {"mach: 3\n", Window::Contour},
        {"", Window::Contour},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SupersonicProbeConfigText(c.text), c.window) << c.text;
    }
    TempDir dir;
    EXPECT_EQ(SupersonicProbeConfigFile(dir.file("fehlt.cfg")), Window::Contour);
}

// Every member of two settings, texts and values.
void ExpectSameSettings(const SupersonicSettings& a, const SupersonicSettings& b) {
    EXPECT_EQ(a.machText, b.machText);
    EXPECT_EQ(a.alphaText, b.alphaText);
    EXPECT_EQ(a.kappaText, b.kappaText);
    EXPECT_EQ(a.mach, b.mach);
    EXPECT_EQ(a.alpha, b.alpha);
    EXPECT_EQ(a.kappa, b.kappa);
    // Both parts go through the same checks, so one pointer pair per part lets a single loop body
    // cover part1 and part2 without copying either settings object.
    for (const auto& [x, y] : {std::pair{&a.part1, &b.part1}, {&a.part2, &b.part2}}) {
        EXPECT_EQ(x->countText, y->countText);
        EXPECT_EQ(x->count, y->count);
        EXPECT_EQ(x->supportPoints, y->supportPoints);
        EXPECT_EQ(x->spline, y->spline);
        EXPECT_EQ(x->curvatureStartText, y->curvatureStartText);
        EXPECT_EQ(x->curvatureEndText, y->curvatureEndText);
        EXPECT_EQ(x->curvatureStart, y->curvatureStart);
        EXPECT_EQ(x->curvatureEnd, y->curvatureEnd);
    }
    EXPECT_EQ(a.coefficientMode, b.coefficientMode);
    EXPECT_EQ(a.coefficientTexts, b.coefficientTexts);
    EXPECT_EQ(a.coefficients, b.coefficients);
}

// The whole configuration that the window's writer writes from its defaults, followed by `lines`:
// a later line of a key replaces what the earlier one gave.
std::string Complete(Window window, const std::string& lines = "") {
    // Shock texts of 0 only fill the header's comment lines. The writer's text ends in a line end,
    // so the appended lines start on lines of their own. The parts window's text fills 38 lines,
    // which puts the first appended line at 39.
    return SupersonicConfigText(window, SupersonicDefaultSettings(window), {"0", "0", "0", "0"}) +
           lines;
}

// Each line is appended after a full parts configuration, so a refused line refuses the whole text
// and leaves s at its defaults, and key stays empty whenever the reader accepts.
TEST(SupersonicConfigReader, LineRules) {
    // Each line read after a whole configuration of the parts window's defaults.
    struct Case {
        const char* line;
        std::string machText;  // "3.0": the default, line ignored or refused
        double mach;
        bool refused;
    };
    // The text keeps the blanks behind the number but loses a trailing carriage return and the
    // blanks after the colon. Only a lower-case key at the line's start, with the colon right
    // behind it, is read. The range takes 5 but not 1.
    const std::vector<Case> cases = {
        {"mach:3.5", "3.5", 3.5, false},
        {"mach:    2.5", "2.5", 2.5, false},
        {"mach: 2.5\r", "2.5", 2.5, false},
        {"mach: 2.5  \t", "2.5  \t", 2.5, false},
        {"\tmach: 2.5", "2.5", 2.5, false},
        {"mach: 5", "5", 5.0, false},
        {"mach: 2e0", "2e0", 2.0, false},
        // Comment lines and other keys are ignored.
        {" mach: 2.5", "3.0", 3.0, false},
        {"#mach: 2.5", "3.0", 3.0, false},
        {"mach : 2.5", "3.0", 3.0, false},
        {"Mach: 2.5", "3.0", 3.0, false},
        {"mach 2.5", "3.0", 3.0, false},
        {"", "3.0", 3.0, false},
        // Outside the Mach field's range 1 < Ma <= 5.
        {"mach: 1", "3.0", 3.0, true},
        {"mach: 5.01", "3.0", 3.0, true},
        {"mach: 1e999", "3.0", 3.0, true},
        // A value that is not one number and nothing else.
        {"mach:", "3.0", 3.0, true},
        {"mach: zz", "3.0", 3.0, true},
        {"mach: 2,5", "3.0", 3.0, true},
        {"mach: 2.5x", "3.0", 3.0, true},
        {"mach: x 2.5", "3.0", 3.0, true},
        {"mach: 2.5 # aus dem Versuch", "3.0", 3.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SupersonicSettings s = SupersonicDefaultSettings(Window::Parts);
        std::string key;
        EXPECT_EQ(ReadSupersonicConfigText(Complete(Window::Parts, c.line), Window::Parts, s, &key),
                  !c.refused);
        EXPECT_EQ(s.machText, c.machText);
        EXPECT_EQ(s.mach, c.mach);
        // A refusal names the key of the bad line; an ignored line names nothing.
        EXPECT_EQ(key, c.refused ? "mach" : "");
    }
}

// Slot keys count from 1 into zero-based arrays, so asym_2 fills supportPoints[1], while the
// coefficient keys count from A0, so bbk_A5 fills coefficients[5]. A fractional count keeps its
// text 2.7 as written beside the value 2.
TEST(SupersonicConfigReader, PartsKeys) {
    const std::string text =
        Complete(Window::Parts,
                 "alpha*: -15\n"
                 "kappa: 1.0001\n"
                 "anzahl_asym: 2.7\n"     // the count field takes a fraction and truncates it
                 "asym_2: 0.5|0.02\n"     // no blanks around the "|"
                 "asym_6: 0.9 | -0.01\n"  // the last slot
                 "asym_1: 0 | -1\n"       // the lowest camber point
                 "bbk_aktiv: 1\n"
                 "bbk_A5: 0.3\n"
                 "anzahl_sym: 4\n"
                 "sym_3: 1 | 0\n"  // a thickness point on the chord
                 "sym_4: 0.5 | 1\n"
                 "spline: 1\n"
                 "k_x0: -1.5\n"
                 "k_x1: 2\n"
                 "anzahl_os: 1\n"  // the contour window's keys mean nothing here
                 "os_1: 7 | 7\n");
    SupersonicSettings s = SupersonicDefaultSettings(Window::Parts);
    ASSERT_TRUE(ReadSupersonicConfigText(text, Window::Parts, s));
    EXPECT_EQ(s.alphaText, "-15");
    EXPECT_EQ(s.alpha, -15.0);
    EXPECT_EQ(s.kappa, 1.0001);
    EXPECT_EQ(s.part1.countText, "2.7");
    EXPECT_EQ(s.part1.count, 2);
    EXPECT_EQ(s.part1.supportPoints[1], (SupersonicPoint{0.5, 0.02}));
    EXPECT_EQ(s.part1.supportPoints[5], (SupersonicPoint{0.9, -0.01}));
    EXPECT_EQ(s.part1.supportPoints[0], (SupersonicPoint{0.0, -1.0}));
    EXPECT_TRUE(s.coefficientMode);
    EXPECT_EQ(s.coefficientTexts[5], "0.3");
    EXPECT_EQ(s.coefficients[5], 0.3);
    EXPECT_EQ(s.part2.count, 4);
    EXPECT_EQ(s.part2.supportPoints[2], (SupersonicPoint{1.0, 0.0}));
    EXPECT_EQ(s.part2.supportPoints[3], (SupersonicPoint{0.5, 1.0}));
    EXPECT_TRUE(s.part2.spline);
    EXPECT_EQ(s.part2.curvatureStartText, "-1.5");
    EXPECT_EQ(s.part2.curvatureEnd, 2.0);
    // mach has no line of its own here, so it keeps the 3.0 from the full configuration in front.
    EXPECT_EQ(s.machText, "3.0");
    // Reading into a copy whose flags are set shows that a 0 clears them, not only that a 1 sets
    // them.
    SupersonicSettings off = s;
    ASSERT_TRUE(ReadSupersonicConfigText(Complete(Window::Parts, "bbk_aktiv: 0\nspline: 0\n"),
                                         Window::Parts, off));
    EXPECT_FALSE(off.coefficientMode);
    EXPECT_FALSE(off.part2.spline);
}

// A key given twice takes the value of its later line, as every line sets what it names, and the
// reader says which line counted, for the first such key; comments and keys the window does not
// read count for nothing.
TEST(SupersonicConfigReader, AKeyGivenTwiceTakesItsLaterLineAndSaysSo) {
    const struct {
        const char* lines;
        const char* mach;
        const char* said;
    } cases[] = {
        {"", "3.0", ""},
        {"# mach: 5\nanzahl_os: 1\nanzahl_os: 2\n", "3.0", ""},
        {"mach: 2.5\n", "2.5", "Zeile 39: „mach“ steht schon in Zeile 10; es gilt Zeile 39."},
        {"kappa: 1.3\nmach: 2.5\n", "2.5",
         "Zeile 39: „kappa“ steht schon in Zeile 12; es gilt Zeile 39."},
        {"sym_2: 0.5 | 0.01\n", "3.0",
         "Zeile 39: „sym_2“ steht schon in Zeile 33; es gilt Zeile 39."},
        {"mode: asym_sym\n", "3.0", "Zeile 39: „mode“ steht schon in Zeile 8; es gilt Zeile 39."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        SupersonicSettings s = SupersonicDefaultSettings(Window::Parts);
        // Starting from a nonempty text shows that the reader writes an empty message when no key
        // repeats, instead of leaving the string as it was.
        std::string said = "unchanged";
        ASSERT_TRUE(ReadSupersonicConfigText(Complete(Window::Parts, c.lines), Window::Parts, s,
                                             nullptr, nullptr, &said));
        EXPECT_EQ(s.machText, c.mach);
        EXPECT_EQ(said, c.said);
    }
}

// A file with one line the window could not have written is refused whole: the lines before it
// are not taken either.
TEST(SupersonicConfigReader, AFileWithOneBadLineChangesNothing) {
    struct Case {
        Window window;
        const char* line;
        const char* key;
    };
    // Beside malformed numbers, the cases mark the reader's limits. bbk_A6 lies past the last
    // coefficient bbk_A5, and asym_0 and asym_12 fall outside the slots. anzahl_sym of 5 is
    // refused where 4 passes. A point needs exactly two numbers around one bar. An x of 1.5 or
    // -0.1 is refused where 0 and 1 pass, and a thickness height of -0.01 is refused where 0
    // passes.
    const std::vector<Case> cases = {
        // Values that were dropped, read as 0 or taken in part.
        {Window::Parts, "bbk_A1: abc", "bbk_A1"},
        {Window::Parts, "bbk_A1: 0.5 Rest", "bbk_A1"},
        {Window::Parts, "bbk_A6: 1", "bbk_A6"},
        {Window::Parts, "bbk_A: 1", "bbk_A"},
        {Window::Parts, "bbk_aktiv: ja", "bbk_aktiv"},
        {Window::Parts, "bbk_aktiv: 0.9", "bbk_aktiv"},
        {Window::Parts, "spline: -2", "spline"},
        {Window::Parts, "k_x1: 1,5", "k_x1"},
        {Window::Parts, "kappa: 1.3.1", "kappa"},
        {Window::Parts, "anzahl_asym: 2,5", "anzahl_asym"},
        {Window::Parts, "anzahl_sym: zz", "anzahl_sym"},
        {Window::Parts, "anzahl_sym: 5", "anzahl_sym"},
        {Window::Parts, "anzahl_sym: -1", "anzahl_sym"},
        {Window::Parts, "asym_12: 0.3 | 0.05", "asym_12"},
        {Window::Parts, "asym_0: 0.3 | 0.05", "asym_0"},
        {Window::Parts, "asym_1: 0.5x | 0.02", "asym_1"},
        {Window::Parts, "sym_3: 0.7", "sym_3"},
        {Window::Parts, "sym_1: | 0.01", "sym_1"},
        {Window::Parts, "sym_1: 0.5 | 0.02 | 0.03", "sym_1"},
        // Support points off the chord or beyond the height the drags reach.
        {Window::Parts, "sym_1: 1.5 | 0.02", "sym_1"},
        {Window::Parts, "sym_1: 0.5 | -0.01", "sym_1"},
        {Window::Parts, "asym_1: 0.5 | 5.2", "asym_1"},
        {Window::Parts, "asym_1: -0.1 | 0.01", "asym_1"},
        {Window::Contour, "os_1: 0,4 | 0,06", "os_1"},
        {Window::Contour, "os_1: abc | def", "os_1"},
        {Window::Contour, "os_1: 0.4 | 0.06x", "os_1"},
        {Window::Contour, "k_x0_o: -3,5", "k_x0_o"},
        {Window::Contour, "spline_os: ja", "spline_os"},
        {Window::Contour, "os_3: 1.5 | 0.02", "os_3"},
        {Window::Contour, "us_1: 0.5 | -5.2", "us_1"},
        {Window::Contour, "us_2: 0.5 | -1e999", "us_2"},
        {Window::Contour, "os_7: 0.1 | 0.1", "os_7"},
        {Window::Contour, "os_x: 0.1 | 0.1", "os_x"},
        {Window::Contour, "anzahl_us: 4.5", "anzahl_us"},
        {Window::Contour, "alpha*: 15.5", "alpha*"},
        {Window::Contour, "kappa: 1", "kappa"},
        // A file cut in the middle of its line.
        {Window::Contour, "os_2: 0.0550", "os_2"},
        {Window::Contour, "os_2: 0.0550 |", "os_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const SupersonicSettings defaults = SupersonicDefaultSettings(c.window);
        SupersonicSettings s = defaults;
        // Lines before and after the bad one would change mach, the count and kappa, and the
        // unchanged defaults show that none of them is applied once one line fails.
        const std::string text = Complete(c.window) + "mach: 2.5\nanzahl_" +
                                 (c.window == Window::Parts ? "sym" : "os") + ": 2\n" + c.line +
                                 "\nkappa: 1.3\n";
        std::string key;
        EXPECT_FALSE(ReadSupersonicConfigText(text, c.window, s, &key));
        // The key named is the bad line's, not that of an earlier or later line.
        EXPECT_EQ(key, c.key);
        ExpectSameSettings(s, defaults);
    }
}

// The next search starts behind the inserted text, so a replacement that contains from is not
// replaced again; replacing \n with \r\n while searching from at would find the \n inside \r\n
// without end.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Texts that are no configuration of the window they would open are refused whole by that
// window's reader: what the method window's probe picks reads none of them.
TEST(SupersonicConfigReader, TextsThatAreNoConfigurationAreRefused) {
    const std::string parts = Complete(Window::Parts);
    const std::string contour = Complete(Window::Contour);
    // Each byte of the parts text becomes two, the byte and a zero, behind two leading bytes, so
    // the reader never finds the mode key.
    std::string utf16 = "\xFF\xFE";
    for (const char c : parts) utf16 += std::string{c, '\0'};
    // This is the os_2 line as the contour writer writes it, cut inside its second number so that
    // 0.0 is left. The reader takes that as a whole number and names the missing os_3 instead.
    const std::string cutNumber = "os_2: 0.05500000 | 0.0";
    struct Case {
        const char* what;
        std::string text;
        const char* key;  // the key the reader names
    };
    // Each text is refused with the key whose line is missing or wrong. A text with no usable mode
    // line names mode, and so does a later mode line of another value, though the probe goes by
    // the first. A text that ends early names the first key it lacks, such as mach after a lone
    // mode line.
    const std::vector<Case> cases = {
        {"an empty file", "", "mode"},
        {"old Mac line ends", Replaced(parts, "\n", "\r"), "mode"},
        {"UTF-16", utf16, "mode"},
        {"no mode line", Replaced(parts, "mode: asym_sym\n", ""), "mode"},
        {"a blank after the mode", Replaced(parts, "mode: asym_sym\n", "mode: asym_sym \n"),
         "mode"},
        {"a mode of no window", Replaced(parts, "mode: asym_sym\n", "mode: asymsym\n"), "mode"},
        {"a second mode line of the other window", parts + "mode: profile\n", "mode"},
        {"a mode line alone", "mode: asym_sym\n", "mach"},
        {"the contour window's keys under the parts window's mode",
         Replaced(contour, "mode: profile\n", "mode: asym_sym\n"), "anzahl_asym"},
        {"the parts window's keys under the contour window's mode",
         Replaced(parts, "mode: asym_sym\n", "mode: profile\n"), "anzahl_os"},
        {"cut at a line end", contour.substr(0, contour.find("os_3")), "os_3"},
        {"cut inside a number after the bar",
         contour.substr(0, contour.find(cutNumber) + cutNumber.size()), "os_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The window comes from the probe, as on opening a file, so the empty, Mac and UTF-16
        // texts, which have no readable mode line, reach the contour reader and are still refused
        // there.
        const Window window = SupersonicProbeConfigText(c.text);
        const SupersonicSettings defaults = SupersonicDefaultSettings(window);
        SupersonicSettings s = defaults;
        std::string key;
        EXPECT_FALSE(ReadSupersonicConfigText(c.text, window, s, &key));
        EXPECT_EQ(key, c.key);
        ExpectSameSettings(s, defaults);
    }

    // Every file a writer writes cut anywhere, at a line end or inside a line, is refused; only
    // the file without its last line end is the whole file still.
    for (const Window window : {Window::Parts, Window::Contour}) {
        const std::string whole = Complete(window);
        // length stops at size minus 2, so the last prefix tried still lacks the final digit, as
        // in k_x1: at the end of the parts text; the one longer prefix is taken up below.
        for (size_t length = 0; length + 1 < whole.size(); ++length) {
            SupersonicSettings s = SupersonicDefaultSettings(window);
            EXPECT_FALSE(ReadSupersonicConfigText(whole.substr(0, length), window, s))
                << whole.substr(0, length);
        }
        SupersonicSettings s = SupersonicDefaultSettings(window);
        EXPECT_TRUE(ReadSupersonicConfigText(whole.substr(0, whole.size() - 1), window, s));
    }
}

// The contour window puts the os keys, spline_os and the _o curvatures into part1 and the us keys
// into part2. The parts key asym_1 and bbk_aktiv are passed over here, so the height of 7 does no
// harm.
TEST(SupersonicConfigReader, ContourKeys) {
    const std::string text = Complete(Window::Contour,
                                      "mach: 2\n"
                                      "anzahl_os: 4\n"
                                      "os_4: 0.8 | 0.01\n"
                                      "spline_us: 0\n"
                                      "k_x0_o: -3\n"
                                      "us_1: 0 | -1\n"
                                      "asym_1: 0.1 | 7\n"  // a parts key
                                      "bbk_aktiv: 1\n");
    SupersonicSettings s = SupersonicDefaultSettings(Window::Contour);
    ASSERT_TRUE(ReadSupersonicConfigText(text, Window::Contour, s));
    EXPECT_EQ(s.mach, 2.0);
    EXPECT_EQ(s.part1.count, 4);
    EXPECT_EQ(s.part1.supportPoints[3], (SupersonicPoint{0.8, 0.01}));
    // spline_os keeps the 1 from the full text in front.
    EXPECT_TRUE(s.part1.spline);
    EXPECT_FALSE(s.part2.spline);
    EXPECT_EQ(s.part1.curvatureStart, -3.0);
    EXPECT_EQ(s.part2.supportPoints[0], (SupersonicPoint{0.0, -1.0}));
    EXPECT_FALSE(s.coefficientMode);
}

// Blanks after a number may run on for 10000 characters, and a key of 10000 letters is read as an
// unknown key and skipped. A word after the number refuses the line and with it the file.
TEST(SupersonicConfigReader, LongLinesCrlfAndAByteOrderMark) {
    std::string text = Complete(Window::Parts, "k_x0: 2.5" + std::string(10000, ' ') + "\n" +
                                                   std::string(10000, 'k') + ": 1\nmach: 4\n");
    SupersonicSettings s = SupersonicDefaultSettings(Window::Parts);
    ASSERT_TRUE(ReadSupersonicConfigText(text, Window::Parts, s));
    EXPECT_EQ(s.part2.curvatureStart, 2.5);
    EXPECT_EQ(s.mach, 4.0);
    SupersonicSettings longWord = SupersonicDefaultSettings(Window::Parts);
    EXPECT_FALSE(ReadSupersonicConfigText(
        Complete(Window::Parts, "k_x0: 2.5 " + std::string(10000, 'x')), Window::Parts, longWord));

    // A file written with CRLF line ends reads as its LF twin.
    const std::string lf = Complete(Window::Parts, "mach: 2.5\nanzahl_sym: 3\nsym_1: 0.2 | 0.03\n");
    std::string crlf;
    // Every line end becomes a carriage return and a line feed, the comment lines' included.
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    SupersonicSettings a = SupersonicDefaultSettings(Window::Parts);
    SupersonicSettings b = SupersonicDefaultSettings(Window::Parts);
    ASSERT_TRUE(ReadSupersonicConfigText(lf, Window::Parts, a));
    ASSERT_TRUE(ReadSupersonicConfigText(crlf, Window::Parts, b));
    EXPECT_EQ(b.machText, "2.5");
    ExpectSameSettings(a, b);

    // An editor's byte order mark in front of the first key: the parts window, and its keys.
    const std::string bom = "\xEF\xBB\xBF";
    EXPECT_EQ(SupersonicProbeConfigText(bom + lf), Window::Parts);
    SupersonicSettings marked = SupersonicDefaultSettings(Window::Parts);
    ASSERT_TRUE(ReadSupersonicConfigText(bom + lf, Window::Parts, marked));
    EXPECT_EQ(marked.machText, "2.5");
}

// The writer puts these texts into the header's four comment lines in the order cWw, cA, cM, xA/t,
// each behind a padded label and followed by a blank; the reader skips those lines.
const SupersonicShockTexts kShock = {"0.0093", "0.0769", "-0.0378", "0.491"};

TEST(SupersonicConfigWriter, PartsDefaultsByteForByteAndBack) {
    TempDir dir;
    const std::string path = dir.file("antim.cfg");
    const SupersonicSettings defaults = SupersonicDefaultSettings(Window::Parts);
    ASSERT_TRUE(WriteSupersonicConfig(path, Window::Parts, defaults, kShock));
    // Numbers kept as field texts, such as mach 3.0 and alpha* 3, are written as typed, while
    // support points get eight decimals. Only the four asym and four sym slots appear.
    const std::string expected =
        "# Luvo - \xDC"
        "berschallberechnung - ANTIM/SYM\n"
        "# \n"
        "# cWw:   0.0093 \n"
        "# cA:    0.0769 \n"
        "# cM:    -0.0378 \n"
        "# xA/t:  0.491 \n"
        "\n"
        "mode: asym_sym\n"
        "\n"
        "mach: 3.0\n"
        "alpha*: 3\n"
        "kappa: 1.4\n"
        "\n"
        "# antimetrisch\n"
        "anzahl_asym: 1\n"
        "asym_1: 0.50000000 | 0.02000000\n"
        "asym_2: 0.25000000 | 0.01000000\n"
        "asym_3: 0.75000000 | 0.01000000\n"
        "asym_4: 0.40000000 | 0.01500000\n"
        "\n"
        "# birnbaum_koeff\n"
        "bbk_aktiv: 0\n"
        "bbk_A0: 0\n"
        "bbk_A1: 0\n"
        "bbk_A2: 0\n"
        "bbk_A3: 0\n"
        "bbk_A4: 0\n"
        "bbk_A5: 0\n"
        "\n"
        "# symmetrisch\n"
        "anzahl_sym: 1\n"
        "sym_1: 0.50000000 | 0.04000000\n"
        "sym_2: 0.75000000 | 0.02000000\n"
        "sym_3: 0.25000000 | 0.02000000\n"
        "sym_4: 0.40000000 | 0.03000000\n"
        "spline: 0\n"
        "k_x0: 0\n"
        "k_x1: 0\n";
    EXPECT_EQ(ReadFileBytes(path), expected);
    EXPECT_EQ(SupersonicProbeConfigFile(path), Window::Parts);

    // Every text, slot, mode, coefficient and the Spline state come back; slots 5 and 6 are not
    // written.
    SupersonicSettings edited = defaults;
    edited.machText = "2.2";
    edited.mach = 2.2;
    edited.part1.countText = "3";
    edited.part1.count = 3;
    edited.part1.supportPoints[3] = {0.8125, -0.004};
    edited.coefficientMode = true;
    edited.coefficientTexts = {"0.1", "0.2", "-0.03", "0", "0.005", "1"};
    edited.coefficients = {0.1, 0.2, -0.03, 0, 0.005, 1};
    edited.part2.spline = true;
    edited.part2.curvatureStartText = "-2";
    edited.part2.curvatureStart = -2.0;
    ASSERT_TRUE(WriteSupersonicConfig(path, Window::Parts, edited, kShock));
    SupersonicSettings back = SupersonicDefaultSettings(Window::Parts);
    // Slot 5 has no line in the file, so the reader leaves back's own value there; copying
    // edited's value in lets the whole-array comparison below stand for the written slots alone.
    back.part1.supportPoints[4] = edited.part1.supportPoints[4];
    ASSERT_TRUE(ReadSupersonicConfigFile(path, Window::Parts, back));
    EXPECT_EQ(back.machText, edited.machText);
    EXPECT_EQ(back.mach, edited.mach);
    EXPECT_EQ(back.alphaText, edited.alphaText);
    EXPECT_EQ(back.kappaText, edited.kappaText);
    for (const auto& [a, b] :
         {std::pair{&back.part1, &edited.part1}, {&back.part2, &edited.part2}}) {
        EXPECT_EQ(a->countText, b->countText);
        EXPECT_EQ(a->count, b->count);
        EXPECT_EQ(a->supportPoints, b->supportPoints);
    }
    EXPECT_TRUE(back.coefficientMode);
    EXPECT_EQ(back.coefficientTexts, edited.coefficientTexts);
    EXPECT_EQ(back.coefficients, edited.coefficients);
    EXPECT_TRUE(back.part2.spline);
    EXPECT_EQ(back.part2.curvatureStartText, "-2");
    EXPECT_EQ(back.part2.curvatureStart, -2.0);
    // The end curvature was not edited, so its default text 0 comes back.
    EXPECT_EQ(back.part2.curvatureEndText, "0");
}

TEST(SupersonicConfigWriter, ContourDefaultsByteForByteAndBack) {
    TempDir dir;
    const std::string path = dir.file("direkt.cfg");
    const SupersonicSettings defaults = SupersonicDefaultSettings(Window::Contour);
    // Shock texts are written as given, leading blank included, so cWw: is followed by four blanks
    // and a dash, where kShock gives three blanks and a number.
    ASSERT_TRUE(WriteSupersonicConfig(path, Window::Contour, defaults, {" -", " -", " -", " -"}));
    const std::string expected =
        "# Luvo - \xDC"
        "berschallberechnung - direkt\n"
        "# \n"
        "# cWw:    - \n"
        "# cA:     - \n"
        "# cM:     - \n"
        "# xA/t:   - \n"
        "\n"
        "mode: profile\n"
        "\n"
        "mach: 3\n"
        "alpha*: 4\n"
        "kappa: 1.4\n"
        "\n"
        "# St\xFCtzpunkte Oberseite\n"
        "anzahl_os: 3\n"
        "os_1: 0.33300000 | 0.05200000\n"
        "os_2: 0.05500000 | 0.02300000\n"
        "os_3: 0.63700000 | 0.02600000\n"
        "os_4: 0.40000000 | 0.03000000\n"
        "spline_os: 1\n"
        "k_x0_o: -2\n"
        "k_x1_o: 0\n"
        "\n"
        "# St\xFCtzpunkte Unterseite\n"
        "anzahl_us: 2\n"
        "us_1: 0.05800000 | -0.01300000\n"
        "us_2: 0.25000000 | -0.02000000\n"
        "us_3: 0.75000000 | -0.02000000\n"
        "us_4: 0.40000000 | -0.03000000\n"
        "spline_us: 1\n"
        "k_x0_u: 1\n"
        "k_x1_u: 0\n";
    EXPECT_EQ(ReadFileBytes(path), expected);
    EXPECT_EQ(SupersonicProbeConfigFile(path), Window::Contour);

    SupersonicSettings edited = defaults;
    edited.part2.spline = false;
    edited.part2.countText = "4";
    edited.part2.count = 4;
    edited.part1.curvatureEndText = "0.5";
    edited.part1.curvatureEnd = 0.5;
    ASSERT_TRUE(WriteSupersonicConfig(path, Window::Contour, edited, kShock));
    SupersonicSettings back = SupersonicDefaultSettings(Window::Contour);
    // back starts with the second spline on, so reading false shows that spline_us: 0 came from
    // the file rather than staying as it was.
    back.part2.spline = true;
    ASSERT_TRUE(ReadSupersonicConfigFile(path, Window::Contour, back));
    EXPECT_FALSE(back.part2.spline);
    EXPECT_TRUE(back.part1.spline);
    EXPECT_EQ(back.part2.count, 4);
    EXPECT_EQ(back.part1.curvatureEndText, "0.5");
    EXPECT_EQ(back.part1.curvatureEnd, 0.5);
    // The contour writer writes four slots per side, os_1 to os_4 and us_1 to us_4, so all four
    // are compared.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(back.part1.supportPoints[k], edited.part1.supportPoints[k]);
        EXPECT_EQ(back.part2.supportPoints[k], edited.part2.supportPoints[k]);
    }
    // It is no configuration of the parts window.
    SupersonicSettings parts = SupersonicDefaultSettings(Window::Parts);
    std::string key;
    EXPECT_FALSE(ReadSupersonicConfigText(ReadFileBytes(path), Window::Parts, parts, &key));
    EXPECT_EQ(key, "mode");
    ExpectSameSettings(parts, SupersonicDefaultSettings(Window::Parts));
}

// A field text the reader would refuse is not saved: no file, an old one left as it was, and the
// key named for the window's box.
TEST(SupersonicConfigWriter, WritesOnlyWhatReadsBack) {
    // Each edit makes one field text break the reader's rules, such as mach 7 beyond 5, a trailing
    // sign, an empty text or a lone point. The writer returns false and names that field's key as
    // the window spells it, k_x1 for part2's end curvature in the parts window but k_x0_u for
    // part2's start curvature in the contour window.
    struct Case {
        Window window;
        std::function<void(SupersonicSettings&)> edit;
        const char* key;
    };
    const std::vector<Case> cases = {
        {Window::Parts, [](SupersonicSettings& s) { s.machText = "7"; }, "mach"},
        {Window::Parts, [](SupersonicSettings& s) { s.alphaText = "2.5-"; }, "alpha*"},
        {Window::Parts, [](SupersonicSettings& s) { s.part1.countText = "2-"; }, "anzahl_asym"},
        {Window::Parts, [](SupersonicSettings& s) { s.coefficientTexts[2] = "-"; }, "bbk_A2"},
        {Window::Parts, [](SupersonicSettings& s) { s.part2.curvatureEndText = ""; }, "k_x1"},
        {Window::Contour, [](SupersonicSettings& s) { s.part2.curvatureStartText = "."; },
         "k_x0_u"},
        {Window::Contour, [](SupersonicSettings& s) { s.kappaText = "1,4.2"; }, "kappa"},
    };
    TempDir dir;
    const std::string path = dir.file("alt.cfg");
    const std::string fresh = dir.file("neu.cfg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        { std::ofstream(path, std::ios::binary) << "mach: 2\n"; }
        SupersonicSettings s = SupersonicDefaultSettings(c.window);
        c.edit(s);
        std::string key;
        EXPECT_FALSE(WriteSupersonicConfig(path, c.window, s, kShock, &key));
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(ReadFileBytes(path), "mach: 2\n");
        EXPECT_FALSE(WriteSupersonicConfig(fresh, c.window, s, kShock));
        EXPECT_FALSE(std::filesystem::exists(fresh));
    }
}

// The directory fehlt is never made in this test, so opening the path fails for both writers and
// for the reader, which leaves the settings at their defaults.
TEST(SupersonicConfigWriter, UnwritablePathGivesFalse) {
    TempDir dir;
    const std::string path = dir.file("fehlt/profil.cfg");
    for (Window w : {Window::Parts, Window::Contour}) {
        EXPECT_FALSE(WriteSupersonicConfig(path, w, SupersonicDefaultSettings(w), kShock));
    }
    SupersonicSettings s = SupersonicDefaultSettings(Window::Parts);
    EXPECT_FALSE(ReadSupersonicConfigFile(path, Window::Parts, s));
    EXPECT_EQ(s.machText, "3.0");
}

}  // namespace
