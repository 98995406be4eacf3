#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <locale>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/panel3d/core/Panel3dSolverFixtures.h"
#include "tests/support/TempDir.h"

namespace {

using luvo::test::TempDir;

std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

Panel3dResultFileNames NameFiles(const TempDir& dir) {
    return {dir.file("3D.dat"), dir.file("cp-x.dat"), dir.file("ca-y.dat")};
}

TEST(Panel3dResultFiles, ZonesRowsAndTotalsOfASolvedWing) {
    auto w = panel3d_test::PreparedWing(2, 3, 25, 1, 4.0);
    ASSERT_TRUE(w && panel3d_test::SolveRun(*w, 0));
    w->referenceArea = 1234.567891;
    w->kFactor = 0.25;
    w->momentY = std::numeric_limits<double>::quiet_NaN();
    w->stripLift[0] = std::numeric_limits<double>::infinity();
    TempDir dir;
    Panel3dResultFileNames names = NameFiles(dir);
    EXPECT_TRUE(w->WriteResultFiles(names).empty());

    const std::vector<std::string> d3 = Lines(ReadFile(names.file3d));
    ASSERT_GE(d3.size(), 4u);
    EXPECT_EQ(d3[0], "TITLE = \" 3D-Daten\"");
    EXPECT_EQ(d3[2], "");
    EXPECT_EQ(d3[3], "ZONE T=\"Network Wing\", I=4, J=6, F=POINT");
    EXPECT_EQ(d3[4], "");
    const size_t wakeZone = 5 + 24 + 1;  // after the 24 wing rows and an empty line
    ASSERT_GT(d3.size(), wakeZone + 2);
    EXPECT_EQ(d3[wakeZone - 1], "");
    EXPECT_EQ(d3[wakeZone], "ZONE T=\"Network Wake\", I=26, J=6, F=POINT");
    EXPECT_EQ(d3.size(), wakeZone + 2 + 156);
    // The first wing row: the centroid and values of panel 0, two blanks apart.
    const Panel3dPanel& p = w->wingPanels[0];
    char row[256];
    std::snprintf(row, sizeof row, "%.8g  %.8g  %.8g  %.8g  %.8g  %.8g  %.8g", p.centroid[0],
                  p.centroid[1], p.centroid[2], p.sourceStrength, p.doubletStrength,
                  p.velocityMagnitude, p.pressureCoefficient);
    EXPECT_EQ(d3[5], row);
    // The wake zone runs strip by strip: the trailing-edge panel, then its free-wake rows.
    const Panel3dPanel& second = w->freeWake[0];
    std::snprintf(row, sizeof row, "%.8g  %.8g", second.centroid[0], second.centroid[1]);
    EXPECT_EQ(d3[wakeZone + 3].rfind(row, 0), 0u) << d3[wakeZone + 3];

    const std::string ca = ReadFile(names.fileCa);
    const std::vector<std::string> cl = Lines(ca);
    ASSERT_GE(cl.size(), 12u);
    EXPECT_EQ(cl[0], "#Area_ges= 1234.5679");
    EXPECT_EQ(cl[1], "#k_factor= 0.25");
    EXPECT_EQ(cl[6], "#cMy= nan");
    EXPECT_EQ(cl[8], "");
    EXPECT_EQ(cl[9],
              "TITLE = \"ca, cWi und Gamma \xFC"
              "ber Y\"");
    EXPECT_EQ(cl[11], "");
    EXPECT_EQ(cl[12].substr(cl[12].find("  ")), "  0  " + cl[12].substr(cl[12].find("  ") + 5))
        << "a value that is not finite is written as 0 in a row";
    EXPECT_EQ(cl.size(), 12u + 6 + 2);  // two empty lines at the end
    EXPECT_EQ(ca.substr(ca.size() - 3), "\n\n\n");

    const std::vector<std::string> cp = Lines(ReadFile(names.fileCp));
    EXPECT_EQ(cp[0], "");
    EXPECT_EQ(cp[1],
              "TITLE = \"cp \xFC"
              "ber X\"");
    EXPECT_EQ(cp[3], "");
    std::snprintf(row, sizeof row, "ZONE T=\"cp-Verlauf bei Y= %.8g\"", p.centroid[1]);
    EXPECT_EQ(cp[4], row);
    EXPECT_EQ(cp.size(), 3u + 6 * (2 + 4));
}

// The numbers of a row of the 3D file.
std::vector<double> RowNumbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    return v;
}

// The wake zone holds each strip's wake sheet from the trailing edge downstream: the first point
// of a strip is the centroid of a wake panel that starts on the strip's trailing edge, and each
// further point that of the panel joined to the previous one's downstream edge. Found by the
// position the file gives, on a full model in sideslip after a relaxation step, which moves the
// free rows off their straight lines.
TEST(Panel3dResultFiles, WakeZoneFollowsEachStripsSheetFromTheTrailingEdge) {
    auto w = panel3d_test::DefaultWing(2, 3, 6, 0);
    w->operatingPoint.alpha = 4.0;
    w->operatingPoint.sideslip = 5.0;
    ASSERT_TRUE(w->GenerateWingGrid() && w->PrepareWing(1.0));
    ASSERT_TRUE(panel3d_test::SolveRun(*w, 1));
    TempDir dir;
    const Panel3dResultFileNames names = NameFiles(dir);
    ASSERT_TRUE(w->WriteResultFiles(names).empty());
    const std::vector<std::string> d3 = Lines(ReadFile(names.file3d));
    const int strips = w->StripCount(), rows = w->WakeRows(), chord = 2 * w->ChordPanels();
    size_t first = 0;
    while (first < d3.size() && d3[first].rfind("ZONE T=\"Network Wake\"", 0) != 0) ++first;
    first += 2;
    ASSERT_EQ(d3.size(), first + static_cast<size_t>(strips * (rows + 1)));

    // Each wake panel with its upstream and downstream edges (corners 0, 1 and 3, 2); the
    // trailing-edge row keeps its corners in the planar ones.
    struct Piece {
        Panel3dVector centroid, up0, up1, down0, down1;
    };
    std::vector<Piece> pieces;
    for (const Panel3dPanel& p : w->trailingEdgeWake) {
        pieces.push_back({p.Centroid(), p.PlanarCorner(0), p.PlanarCorner(1), p.PlanarCorner(3),
                          p.PlanarCorner(2)});
    }
    for (const Panel3dPanel& p : w->freeWake) {
        pieces.push_back({p.Centroid(), p.Corner(0), p.Corner(1), p.Corner(3), p.Corner(2)});
    }
    auto same = [](const Panel3dVector& a, const Panel3dVector& b) {
        return Length(a - b) < 1e-12;
    };
    for (int j = 0; j < strips; ++j) {
        // The strip's trailing edge: corners 3 and 2 of its upper trailing-edge panel.
        const Panel3dPanel& edge = w->wingPanels[chord * j];
        Panel3dVector edge0 = edge.PlanarCorner(3), edge1 = edge.PlanarCorner(2);
        for (int r = 0; r <= rows; ++r) {
            SCOPED_TRACE("strip " + std::to_string(j) + ", row " + std::to_string(r));
            const std::vector<double> v = RowNumbers(d3[first + (rows + 1) * j + r]);
            ASSERT_EQ(v.size(), 7u);
            const Panel3dVector at{v[0], v[1], v[2]};
            const Piece* found = nullptr;
            for (const Piece& piece : pieces) {
                if (Length(piece.centroid - at) < 1e-6 * (1 + Length(at))) found = &piece;
            }
            ASSERT_NE(found, nullptr) << "no wake panel at " << d3[first + (rows + 1) * j + r];
            EXPECT_TRUE(same(found->up0, edge0) && same(found->up1, edge1))
                << "not joined to the previous row";
            edge0 = found->down0;
            edge1 = found->down1;
        }
    }
}

TEST(Panel3dResultFiles, SameBytesUnderAGermanLocale) {
    auto w = panel3d_test::PreparedWing(2, 2, 3, 1, 4.0);
    ASSERT_TRUE(w && panel3d_test::SolveRun(*w, 0));
    TempDir dir;
    Panel3dResultFileNames names = NameFiles(dir);
    ASSERT_TRUE(w->WriteResultFiles(names).empty());
    const std::string files[] = {ReadFile(names.file3d), ReadFile(names.fileCa),
                                 ReadFile(names.fileCp)};
    const std::locale old = std::locale::global(std::locale::classic());
    try {
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error&) {
        // Not installed here: the comparison still runs under the classic locale.
    }
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    ASSERT_TRUE(w->WriteResultFiles(names).empty());
    std::locale::global(old);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(ReadFile(names.file3d), files[0]);
    EXPECT_EQ(ReadFile(names.fileCa), files[1]);
    EXPECT_EQ(ReadFile(names.fileCp), files[2]);
    EXPECT_FALSE(std::regex_search(files[0] + files[1] + files[2], std::regex("[0-9],[0-9]")));
}

// The three files are one set: a name that cannot be written keeps the other two from being
// replaced, and each is named, the others as not replaced.
TEST(Panel3dResultFiles, AFolderAsANameIsReportedAndTheOthersAreNotReplaced) {
    auto w = panel3d_test::PreparedWing(2, 2, 3, 1, 4.0);
    ASSERT_TRUE(w && panel3d_test::SolveRun(*w, 0));
    TempDir dir;
    Panel3dResultFileNames names = NameFiles(dir);
    names.fileCa = dir.path().string();
    EXPECT_EQ(
        w->WriteResultFiles(names),
        (std::vector<luvo::WriteFailure>{
            {dir.path().string(), EISDIR}, {names.file3d, ECANCELED}, {names.fileCp, ECANCELED}}));
    EXPECT_FALSE(std::filesystem::exists(names.file3d));
    EXPECT_FALSE(std::filesystem::exists(names.fileCp));
}

}  // namespace
