// Body of the grid file "*.fdp": after 27 header tokens, (2M+1) stations of (2N+1) points x y z
// [m], station after station, each station around the section from the upper trailing edge.

#include <vector>

#include "common/core/TokenReader.h"
#include "panel3d/core/Panel3dModel.h"

namespace {

constexpr int kHeaderTokens = 22;  // up to the section count
constexpr int kSymmetryFlagToken = 17;
constexpr int kWordsBeforePoints = 5;

}  // namespace

bool Panel3dModel::ReadGridPoints(const std::string& fileName, luvo::ReadError* error) {
    std::string text;
    return luvo::ReadTextFile(fileName, text, error) && ReadGridPointsText(text, error);
}

bool Panel3dModel::ReadGridPointsText(std::string_view fileText, luvo::ReadError* error) {
    luvo::TokenReader in(fileText);
    if (!in.Words(kSymmetryFlagToken)) return in.Report(error);
    // The file's own flag, not the run's: a symmetric file says its middle section is the root.
    double flag = 0.0;
    const bool symmetricFile = luvo::TextScanner(in.Last()).Number(flag) && flag == 1.0;
    if (!in.Words(kHeaderTokens - kSymmetryFlagToken) || !in.Words(kWordsBeforePoints)) {
        return in.Report(error);
    }
    const int chordPoints = 2 * ChordPanels() + 1;
    const int stations = 2 * SpanPanels() + 1;
    // The whole body first, so that a broken one leaves the corners as they were.
    std::vector<Panel3dVector> points(static_cast<size_t>(chordPoints) * stations);
    const int total = static_cast<int>(3 * points.size());
    const std::string what = "x, y, z von " + std::to_string(stations) + " Schnitten zu je " +
                             std::to_string(chordPoints) + " Punkten";
    // A half solved alone is mirrored about y = 0: a symmetric file's middle section must lie
    // there. The first point off it is kept and named once the counts are known to be right.
    const size_t middleFirst = static_cast<size_t>(stations / 2) * chordPoints;
    std::string_view offRoot;  // the y token of that point
    int offRootWord = 0;
    size_t offRootPoint = 0;
    int index = 0;
    for (size_t at = 0; at < points.size(); ++at) {
        Panel3dVector& p = points[at];
        if (!in.BlockNumber(p.x, index++, total, what) ||
            !in.BlockNumber(p.y, index++, total, what)) {
            return in.Report(error);
        }
        if (symmetricFile && offRoot.empty() && at >= middleFirst &&
            at < middleFirst + static_cast<size_t>(chordPoints) && p.y != 0.0) {
            offRoot = in.Last();
            offRootWord = in.WordsRead();
            offRootPoint = at - middleFirst;
        }
        if (!in.BlockNumber(p.z, index++, total, what)) return in.Report(error);
    }
    if (!in.End("den " + std::to_string(stations) +
                " Schnitten (2M + 1 = " + std::to_string(stations) + ")")) {
        return in.Report(error);
    }
    if (!offRoot.empty()) {
        in.RefuseAt(offRoot, offRootWord,
                    "Die Symmetrie-Kennzahl „#sf 1“ verlangt den mittleren Schnitt " +
                        std::to_string(stations / 2 + 1) + " bei y = 0, Punkt " +
                        std::to_string(offRootPoint + 1) + " hat y = " + std::string(offRoot) +
                        ".");
        return in.Report(error);
    }
    // Point (i, s) is a corner of up to four panels (i', j): corner 0 of (i-1, s-1), corner 1
    // of (i-1, s), corner 2 of (i, s) and corner 3 of (i, s-1), where these exist.
    const int lastPanel = chordPoints - 2;  // 2N-1
    const int lastStrip = stations - 2;     // 2M-1
    auto panel = [&](int i, int j) -> Panel3dPanel& {
        return wingPanels[static_cast<size_t>(j) * (chordPoints - 1) + i];
    };
    for (int s = 0; s < stations; ++s) {
        for (int i = 0; i < chordPoints; ++i) {
            const Panel3dVector& p = points[static_cast<size_t>(s) * chordPoints + i];
            if (i >= 1 && s >= 1) panel(i - 1, s - 1).SetCorner(0, p);
            if (i >= 1 && s <= lastStrip) panel(i - 1, s).SetCorner(1, p);
            if (i <= lastPanel && s <= lastStrip) panel(i, s).SetCorner(2, p);
            if (i <= lastPanel && s >= 1) panel(i, s - 1).SetCorner(3, p);
        }
    }
    return true;
}
