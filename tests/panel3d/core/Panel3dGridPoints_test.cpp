/*
 * Checks how Panel3dModel::ReadGridPointsText and ReadGridPoints turn a grid text into the four
 * corners of each wing panel. The text is a header followed by (2n + 1) x (2m + 1) points, listed
 * span row by span row with the chord index running fastest. A model is built from n and m before
 * reading, and panel p = 2n * j + i takes points (i + 1, j + 1), (i + 1, j), (i, j) and (i, j + 1)
 * as corners 0 to 3. Numbered points let each coordinate name its grid position, so a misplaced
 * corner shows at once. Layout and trailing words must not change the corners, and a broken text
 * must fail and leave every corner at 0.0.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "panel3d/core/Panel3dModel.h"
#include "tests/panel3d/core/Panel3dTestGrids.h"
#include "tests/support/TempDir.h"

namespace {

using panel3d_test::GridHeaderTokens;
using panel3d_test::GridText;
using panel3d_test::TestWing;

// Each test pairs NewModel(n, m) with a grid text built for the same n and m.
std::shared_ptr<Panel3dModel> NewModel(int n, int m) {
    return Panel3dModel::Create(panel3d_test::SizesOf(n, m));
}

// Point (i, s) of a grid whose coordinates say where they stand.
Panel3dVector Numbered(int i, int s) { return {double(i), double(s), 100.0 + 10.0 * s + i}; }

// The header of a numbered grid: its middle section is not at y = 0, so it is no symmetric wing.
std::vector<std::string> NumberedHeader(int n, int m) {
    // header[16] is token 17, the symmetry flag.
    std::vector<std::string> header = GridHeaderTokens(n, m);
    header[16] = "0";
    return header;
}

// The outer loop runs over span stations s and the inner over chord points i, so point (i, s)
// lands at index s * (2n + 1) + i. Numbered gives z = 100 + 10s + i, so (3, 2) gives 123; this is
// distinct while i < 10, which covers every grid here (i at most 8).
std::vector<Panel3dVector> NumberedPoints(int n, int m) {
    std::vector<Panel3dVector> p;
    for (int s = 0; s <= 2 * m; ++s) {
        for (int i = 0; i <= 2 * n; ++i) p.push_back(Numbered(i, s));
    }
    return p;
}

// Uses exact equality, so any arithmetic applied to a parsed coordinate would show.
void ExpectCorner(const Panel3dModel& model, int panel, int corner, const Panel3dVector& p) {
    SCOPED_TRACE(testing::Message() << "panel " << panel << " corner " << corner);
    const Panel3dVector c = model.wingPanels[panel].Corner(corner);
    EXPECT_EQ(c.x, p.x);
    EXPECT_EQ(c.y, p.y);
    EXPECT_EQ(c.z, p.z);
}

// With n = m = 1 there are 3 x 3 points and four panels. Since p = 2j + i, panels 0 to 3 are (i,
// j) = (0,0), (1,0), (0,1) and (1,1), and the middle point (1, 1) is corner 0, 3, 1 and 2 of them
// in turn.
TEST(Panel3dGridPoints, SmallestGridPutsTheMiddlePointIntoFourPanels) {
    const auto model = NewModel(1, 1);
    ASSERT_TRUE(model->ReadGridPointsText(GridText(NumberedHeader(1, 1), NumberedPoints(1, 1))));
    ExpectCorner(*model, 0, 0, Numbered(1, 1));
    ExpectCorner(*model, 1, 3, Numbered(1, 1));
    ExpectCorner(*model, 2, 1, Numbered(1, 1));
    ExpectCorner(*model, 3, 2, Numbered(1, 1));
    // The four grid corners belong to one panel each.
    ExpectCorner(*model, 0, 2, Numbered(0, 0));
    ExpectCorner(*model, 1, 1, Numbered(2, 0));
    ExpectCorner(*model, 2, 3, Numbered(0, 2));
    // Panel 3 is (i, j) = (1, 1), whose corner 0 is (i + 1, j + 1) = (2, 2).
    ExpectCorner(*model, 3, 0, Numbered(2, 2));
}

TEST(Panel3dGridPoints, EveryCornerHoldsItsGridPoint) {
    // The three shapes differ in which of n and m is larger, so swapping i and j in the index
    // would fail.
    for (const auto& [n, m] : {std::pair{4, 2}, std::pair{1, 3}, std::pair{3, 1}}) {
        SCOPED_TRACE(testing::Message() << "N=" << n << " M=" << m);
        const auto model = NewModel(n, m);
        ASSERT_TRUE(
            model->ReadGridPointsText(GridText(NumberedHeader(n, m), NumberedPoints(n, m))));
        for (int j = 0; j < 2 * m; ++j) {
            for (int i = 0; i < 2 * n; ++i) {
                // Row-major panel index: for n = 4, i = 3 and j = 1 give p = 11.
                const int p = 2 * n * j + i;
                ExpectCorner(*model, p, 0, Numbered(i + 1, j + 1));
                ExpectCorner(*model, p, 1, Numbered(i + 1, j));
                ExpectCorner(*model, p, 2, Numbered(i, j));
                ExpectCorner(*model, p, 3, Numbered(i, j + 1));
            }
        }
    }
}

// Each variant is read into its own model, and its corners are compared exactly with a reference
// read from the plain text of the same wing.
TEST(Panel3dGridPoints, LineStructureLongWordsAndTrailingWordsDoNotMatter) {
    TestWing wing;
    const auto reference = NewModel(2, 2);
    ASSERT_TRUE(reference->ReadGridPointsText(GridText(wing)));

    std::vector<std::string> oddHeader = GridHeaderTokens(2, 2);
    // The five tokens after the station count are skipped whatever they hold.
    oddHeader[22] = "1.0";
    oddHeader[23] = "-7";
    oddHeader[24] = std::string(10000, 'w');
    oddHeader[25] = "#nw";
    oddHeader[26] = "1e5";
    // Token 1 is a free word; one of 10,000 characters must not disturb the read.
    oddHeader[0] = std::string(10000, 'a');
    const struct {
        const char* what;
        std::string text;
    } variants[] = {
        {"one number per line", GridText(wing, "\n")},
        {"tabs and CR LF", GridText(GridHeaderTokens(2, 2), wing.Points(), "\t\r\n")},
        {"odd header words", GridText(oddHeader, wing.Points())},
        // A comment: numbers after the body are refused, a word and what follows it are not.
        {"words after the body", GridText(wing) + "Ende der Datei 9 9 9\n"},
    };
    for (const auto& v : variants) {
        SCOPED_TRACE(v.what);
        const auto model = NewModel(2, 2);
        ASSERT_TRUE(model->ReadGridPointsText(v.text));
        for (size_t p = 0; p < model->wingPanels.size(); ++p) {
            EXPECT_EQ(model->wingPanels[p].cornerX, reference->wingPanels[p].cornerX);
            EXPECT_EQ(model->wingPanels[p].cornerY, reference->wingPanels[p].cornerY);
            EXPECT_EQ(model->wingPanels[p].cornerZ, reference->wingPanels[p].cornerZ);
        }
    }
}

// Each broken text goes to a new model, and after the failed read every corner must still be 0.0,
// so nothing from a partial read is kept.
TEST(Panel3dGridPoints, BrokenBodiesFailAndLeaveTheCornersAsTheyWere) {
    const TestWing wing;
    const std::string good = GridText(wing);
    std::vector<Panel3dVector> onePointShort = wing.Points();
    onePointShort.pop_back();
    // The header tokens with an empty point list give the header text alone, which is also the
    // prefix of good.
    const std::string header = GridText(GridHeaderTokens(2, 2), {});
    // Cuts good at its last space, dropping the final coordinate.
    std::string lastNumberMissing = good;
    lastNumberMissing.erase(lastNumberMissing.find_last_of(' '));
    // Keeps the header, puts token in place of the first body number, and appends good from the
    // first space after the header.
    auto replaceFirstBodyNumber = [&](const std::string& token) {
        return header + token + good.substr(good.find(' ', header.size()));
    };
    // Keeps good up to and including its last space and puts token in place of the last number.
    auto replaceLastNumber = [&](const std::string& token) {
        return good.substr(0, good.find_last_of(' ') + 1) + token;
    };
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"header only", header},
        {"short header", "a b c"},
        {"last coordinate missing", lastNumberMissing},
        {"one point short", GridText(GridHeaderTokens(2, 2), onePointShort)},
        {"body word", replaceFirstBodyNumber("Fluegel")},
        {"nan", replaceFirstBodyNumber("nan")},
        {"inf", replaceFirstBodyNumber("-inf")},
        {"beyond a double", replaceFirstBodyNumber("1e999")},
        {"lone sign", replaceFirstBodyNumber("-")},
        {"decimal comma as the last token", replaceLastNumber("0,5")},
        {"unit glued to the last token", replaceLastNumber("0.5m")},
    };
    // Confirms that the unedited text reads, so each failure below comes from its edit.
    ASSERT_TRUE(NewModel(2, 2)->ReadGridPointsText(good));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto model = NewModel(2, 2);
        EXPECT_FALSE(model->ReadGridPointsText(c.text));
        for (const Panel3dPanel& p : model->wingPanels) {
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(p.cornerX[k], 0.0);
                EXPECT_EQ(p.cornerY[k], 0.0);
                EXPECT_EQ(p.cornerZ[k], 0.0);
            }
        }
    }
}

// For n = m = 2, corner 0 of the last panel is point (2n, 2m) = (4, 4), the last point in the
// file.
TEST(Panel3dGridPoints, ReadsTheNamedFile) {
    luvo::test::TempDir dir;
    const TestWing wing;
    std::ofstream(dir.file("grid.fdp")) << GridText(wing);
    const auto model = NewModel(2, 2);
    ASSERT_TRUE(model->ReadGridPoints(dir.file("grid.fdp")));
    const Panel3dVector last = wing.Point(4, 4);
    EXPECT_EQ(model->wingPanels.back().Corner(0).y, last.y);
    EXPECT_FALSE(NewModel(2, 2)->ReadGridPoints(dir.file("missing.fdp")));
    // dir.path() is the temporary folder itself.
    EXPECT_FALSE(NewModel(2, 2)->ReadGridPoints(dir.path().string()));  // a folder
    EXPECT_FALSE(NewModel(2, 2)->ReadGridPoints(""));
}

}  // namespace
