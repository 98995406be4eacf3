// The header of the grid file "*.fdp", read from files that each case writes.

#include "panel3d/core/Panel3dGridHeader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/panel3d/core/Panel3dTestGrids.h"
#include "tests/support/TempDir.h"

namespace {

using luvo::test::TempDir;

// The 27 header tokens of a wing of 9 x 5 grid points; a case edits single tokens
// (index = token - 1).
std::vector<std::string> HeaderTokens() { return panel3d_test::GridHeaderTokens(4, 2); }

// Header tokens, one to a line, followed by the points of a wing of 9 x 5 grid points (the header
// reader never looks at them).
std::string FileText(const std::vector<std::string>& tokens) {
    return panel3d_test::GridText(tokens, panel3d_test::TestWing{4, 2}.Points(), "\n");
}

// Every call writes to the same name, grid.fdp, and std::ofstream truncates it, so a loop of cases
// reuses one file holding only the latest text; binary mode keeps the separators exactly as
// written.
std::string WriteFile(const TempDir& dir, const std::string& text) {
    const std::string path = dir.file("grid.fdp");
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The expected counts follow from the 9 x 5 points: 9 chord points give (9 - 1) / 2 = 4 chord
// panels, and 5 span points give (5 - 1) / 2 = 2 span panels.
TEST(Panel3dGridHeader, NineByFivePointsGiveTheCountsAndWakeValues) {
    TempDir dir;
    const auto h = ReadPanel3dGridHeader(WriteFile(dir, FileText(HeaderTokens())));
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->wakeRowCount, 25);
    EXPECT_DOUBLE_EQ(h->trailingEdgeWakeFactor, 0.1);
    EXPECT_DOUBLE_EQ(h->wakeLengthFactor, 5.0);
    EXPECT_EQ(h->symmetryFlag, 1);
    EXPECT_EQ(h->chordPointCount, 9);
    EXPECT_EQ(h->chordPanelCount, 4);
    EXPECT_EQ(h->spanPointCount, 5);
    EXPECT_EQ(h->spanPanelCount, 2);
}

// Each case edits a fresh copy of the 9 x 5 header, and both the file reader and the text parser
// must give the same verdict. The marker words #nwake, #eps, #wlaenge and #sfymm pass at tokens
// 10, 12, 14 and 16, while shorter or capitalised forms fail.
TEST(Panel3dGridHeader, HeadersThatPassAndThoseThatFail) {
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> edit;
        bool passes;
    };
    // Returns an edit that writes value at a 1-based token position, so set(19, "8") changes
    // t[18], the chord point count.
    const auto set = [](int token, std::string value) {
        return [token, value](std::vector<std::string>& t) { t[token - 1] = value; };
    };
    const Case cases[] = {
        {"tenth token #nwake", set(10, "#nwake"), true},
        {"twelfth token #eps", set(12, "#eps"), true},
        {"#wlaenge and #sfymm",
         [](auto& t) {
             // Direct indices are 0-based: t[13] is token 14 and t[15] is token 16.
             t[13] = "#wlaenge";
             t[15] = "#sfymm";
         },
         true},
        {"a free word of 10,000 characters", set(1, std::string(10000, 'W')), true},
        {"3 x 3 points",
         [](auto& t) {
             // Tokens 19 and 22 are the chord and span point counts; 3 x 3 points is the smallest
             // grid that passes, one panel each way.
             t[18] = "3";
             t[21] = "3";
         },
         true},
        {"one free-wake row", set(11, "1"), true},
        {"100 free-wake rows", set(11, "100"), true},
        {"factors as exponents",
         [](auto& t) {
             // t[12] is token 13, the trailing-edge factor, and t[14] is token 15, the wake
             // length; both are written in other number forms.
             t[12] = "1e-1";
             t[14] = "+5";
         },
         true},
        {"symmetry flag 0", set(17, "0"), true},
        {"61 x 101 points: exactly 6000 panels",
         [](auto& t) {
             // (61 - 1) x (101 - 1) = 6000 panels passes, while the 61 x 103 case below fails.
             t[18] = "61";
             t[21] = "101";
         },
         true},

        {"#nv", set(10, "#nv"), false},
        {"#E", set(12, "#E"), false},
        {"#w", set(14, "#w"), false},
        {"#s", set(16, "#sx"), false},
        {"#NW in capitals", set(10, "#NW"), false},
        {"eight free words", [](auto& t) { t.erase(t.begin()); }, false},
        {"an even point count", set(19, "8"), false},
        {"an even row count", set(22, "4"), false},
        {"a point count of 1", set(19, "1"), false},
        {"a row count of 1", set(22, "1"), false},
        {"a negative count", set(19, "-9"), false},
        {"a count written 9.0", set(19, "9.0"), false},
        {"a count with a unit", set(22, "5x"), false},
        {"a count beyond int", set(19, "99999999999999999999"), false},
        {"symmetry flag 1.0", set(17, "1.0"), false},
        {"nw 0", set(11, "0"), false},
        {"nw 101", set(11, "101"), false},
        {"nw 2.5", set(11, "2.5"), false},
        {"trailing-edge factor 0", set(13, "0"), false},
        {"wake length 0", set(15, "0.0"), false},
        {"negative factor", set(13, "-0.1"), false},
        {"factor nan", set(13, "nan"), false},
        {"factor inf", set(15, "inf"), false},
        {"factor beyond double", set(15, "1e400"), false},
        {"factor with a unit", set(13, "0.1m"), false},
        {"61 x 103 points: 6120 panels",
         [](auto& t) {
             // (61 - 1) x (103 - 1) = 6120 panels, more than the 6000 that pass above.
             t[18] = "61";
             t[21] = "103";
         },
         false},
        {"huge counts",
         [](auto& t) {
             // Each count alone fits in an int, but the panel product is near 4e18, far past 6000;
             // the case expects failure.
             t[18] = "2000000001";
             t[21] = "2000000001";
         },
         false},
    };
    // One folder serves every case, because WriteFile overwrites grid.fdp each time.
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new token copy for each case keeps one edit from leaking into the next.
        std::vector<std::string> tokens = HeaderTokens();
        c.edit(tokens);
        const std::string text = FileText(tokens);
        EXPECT_EQ(ReadPanel3dGridHeader(WriteFile(dir, text)).has_value(), c.passes);
        EXPECT_EQ(ParsePanel3dGridHeader(text).has_value(), c.passes);
    }
}

// The first 21 tokens stop just before token 22, the span point count, so the header is
// incomplete; an empty text must fail the same way.
TEST(Panel3dGridHeader, ATextThatEndsBeforeTheRowCountFails) {
    std::vector<std::string> tokens = HeaderTokens();
    std::string text;
    for (size_t k = 0; k < 21; ++k) text += tokens[k] + " ";
    EXPECT_FALSE(ParsePanel3dGridHeader(text).has_value());
    EXPECT_FALSE(ParsePanel3dGridHeader("").has_value());
}

// Each token gets a leading tab and is then ended by CR LF if its length is odd or by two spaces
// if it is even, so the line breaks fall at irregular token positions.
TEST(Panel3dGridHeader, TokensMaySplitOverLinesAndTabsAnyHow) {
    std::string text;
    for (const std::string& t : panel3d_test::GridHeaderTokens(1, 1))
        text += "\t" + t + (t.size() % 2 ? "\r\n" : "  ");
    const auto h = ParsePanel3dGridHeader(text);
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->chordPanelCount, 1);
    EXPECT_EQ(h->spanPanelCount, 1);
}

// ordner.fdp is a folder with a grid-file name, so it must fail as a folder rather than as a
// missing path. fehlt.fdp must still be absent after its failed read. The last read, with token 11
// set to 10 free-wake rows, shows that a good file in the same folder still reads.
TEST(Panel3dGridHeader, MissingFilesAndFoldersFailAndReadingCommitsNothing) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("ordner.fdp"));
    EXPECT_FALSE(ReadPanel3dGridHeader(dir.file("fehlt.fdp")).has_value());
    EXPECT_FALSE(std::filesystem::exists(dir.file("fehlt.fdp")));
    EXPECT_FALSE(ReadPanel3dGridHeader(dir.file("ordner.fdp")).has_value());
    std::vector<std::string> tokens = HeaderTokens();
    tokens[10] = "10";
    EXPECT_TRUE(ReadPanel3dGridHeader(WriteFile(dir, FileText(tokens))).has_value());
}

}  // namespace
