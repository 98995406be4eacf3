// Body of the grid file "*.fdp": after the header's 22 tokens and five free words, (2M+1)
// stations of (2N+1) points x y z [m], station after station, each station around the section
// from the upper trailing edge.

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/core/TokenReader.h"
#include "panel3d/core/Panel3dGridHeader.h"
#include "panel3d/core/Panel3dModel.h"

namespace {

constexpr int kWordsBeforePoints = 5;
constexpr int kChordCountWord = 19;
constexpr int kSpanCountWord = 22;

// Token `word` (from 1) of the text: the counts stand at fixed places of a header that read.
// A header's count too large for the numbers that follow it: when they make whole sections of
// the other count, the count that does not fit is refused where it stands. True when the numbers
// suffice or fall short in another way (a number missing, a word among them).
bool CountsFitTheNumbers(luvo::TokenReader& in, int chordPoints, int stations) {
    const int total = 3 * chordPoints * stations;
    const int available = in.NumbersAhead();
    if (available >= total || available == 0) return true;
    const std::string numbers = "nach Wort " + std::to_string(in.WordsRead()) + " folgen " +
                                std::to_string(available) + " Zahlen, verlangt sind " +
                                std::to_string(total) + ".";
    const auto fits = [](int count) { return count >= 3 && count % 2 == 1; };
    if (available % (3 * chordPoints) == 0 && fits(available / (3 * chordPoints))) {
        return in.RefuseAt(in.TokenAt(kSpanCountWord), kSpanCountWord,
                           "Die Schnittzahl 2M + 1 ist " + std::to_string(stations) +
                               ", die Punkte ergeben aber " +
                               std::to_string(available / (3 * chordPoints)) + " Schnitte zu je " +
                               std::to_string(chordPoints) + " Punkten: " + numbers);
    }
    if (available % (3 * stations) == 0 && fits(available / (3 * stations))) {
        return in.RefuseAt(in.TokenAt(kChordCountWord), kChordCountWord,
                           "Die Punktzahl je Schnitt 2N + 1 ist " + std::to_string(chordPoints) +
                               ", die Punkte ergeben aber " + std::to_string(stations) +
                               " Schnitte zu je " + std::to_string(available / (3 * stations)) +
                               " Punkten: " + numbers);
    }
    return true;
}

}  // namespace

bool Panel3dModel::ReadGridPoints(const std::string& fileName, luvo::ReadError* error) {
    std::string text;
    return luvo::ReadTextFile(fileName, text, error) && ReadGridPointsText(text, error);
}

bool Panel3dModel::ReadGridPointsText(std::string_view fileText, luvo::ReadError* error) {
    const int chordPoints = 2 * ChordPanels() + 1;
    const int stations = 2 * SpanPanels() + 1;
    // The whole body first, so that a broken one leaves the corners as they were.
    std::vector<Panel3dVector> points(static_cast<size_t>(chordPoints) * stations);
    const auto grammar = [&](luvo::TokenReader& in) {
        Panel3dGridHeader header;
        if (!ReadPanel3dGridHeaderTokens(in, header) ||
            !in.Heading(kWordsBeforePoints, "vor den Punkten")) {
            return false;
        }
        // The file's own flag, not the run's: a symmetric file says its middle section is the
        // root.
        const bool symmetricFile = header.symmetryFlag == 1;
        const int total = static_cast<int>(3 * points.size());
        if (!CountsFitTheNumbers(in, chordPoints, stations)) return false;
        const std::string what = "x, y, z von " + std::to_string(stations) + " Schnitten zu je " +
                                 std::to_string(chordPoints) + " Punkten";
        // A half solved alone is mirrored about y = 0: a symmetric file's middle section must
        // lie there. The first point off it is kept and named once the counts are known to be
        // right.
        const size_t middleFirst = static_cast<size_t>(stations / 2) * chordPoints;
        std::string_view offRoot;  // the y token of that point
        int offRootWord = 0;
        size_t offRootPoint = 0;
        int index = 0;
        for (size_t at = 0; at < points.size(); ++at) {
            Panel3dVector& p = points[at];
            if (!in.BlockNumber(p.x, index++, total, what) ||
                !in.BlockNumber(p.y, index++, total, what)) {
                return false;
            }
            if (symmetricFile && offRoot.empty() && at >= middleFirst &&
                at < middleFirst + static_cast<size_t>(chordPoints) && p.y != 0.0) {
                offRoot = in.Last();
                offRootWord = in.WordsRead();
                offRootPoint = at - middleFirst;
            }
            if (!in.BlockNumber(p.z, index++, total, what)) return false;
        }
        if (!in.End("den " + std::to_string(stations) +
                    " Schnitten (2M + 1 = " + std::to_string(stations) + ")")) {
            return false;
        }
        if (!offRoot.empty()) {
            return in.RefuseAt(offRoot, offRootWord,
                               "Die Symmetrie-Kennzahl „#sf 1“ verlangt den mittleren Schnitt " +
                                   std::to_string(stations / 2 + 1) + " bei y = 0, Punkt " +
                                   std::to_string(offRootPoint + 1) +
                                   " hat y = " + std::string(offRoot) + ".");
        }
        return true;
    };
    if (!luvo::TokenReader::Read(fileText, grammar, error)) return false;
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

namespace {

// The first section (from 0) of `perSection` points that does not end at the trailing edge where
// it begins: its last point is farther from its first than a quarter of its size. -1 when every
// section closes.
int FirstOpenSection(const std::vector<Panel3dVector>& points, int perSection) {
    const auto distance = [](const Panel3dVector& a, const Panel3dVector& b) {
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                         (a.z - b.z) * (a.z - b.z));
    };
    const int sections = static_cast<int>(points.size()) / perSection;
    for (int s = 0; s < sections; ++s) {
        const Panel3dVector* p = &points[static_cast<size_t>(s) * perSection];
        double size = 0.0;
        for (int n = 1; n < perSection; ++n) size = std::max(size, distance(p[0], p[n]));
        if (distance(p[0], p[perSection - 1]) > 0.25 * size) return s;
    }
    return -1;
}

}  // namespace

std::string Panel3dGridCountMisfit(std::string_view fileText) {
    std::string reason;
    // Only a file that reads as it stands is judged (a reader may run again on a mended text).
    const bool read = luvo::TokenReader::Read(
        fileText,
        [&](luvo::TokenReader& in) {
            Panel3dGridHeader h;
            if (!ReadPanel3dGridHeaderTokens(in, h) || !in.Heading(kWordsBeforePoints, {})) {
                return false;
            }
            const int chordPoints = h.chordPointCount;
            const int stations = h.spanPointCount;
            std::vector<Panel3dVector> points(static_cast<size_t>(chordPoints) * stations);
            for (Panel3dVector& p : points) {
                if (!in.Number(p.x, "x") || !in.Number(p.y, "y") || !in.Number(p.z, "z")) {
                    return false;
                }
            }
            const int open = FirstOpenSection(points, chordPoints);
            if (open < 0 || FirstOpenSection(points, stations) >= 0) return true;
            reason = in.Place(in.TokenAt(kChordCountWord), kChordCountWord) +
                     ": Die Punktzahl je Schnitt 2N + 1 = " + std::to_string(chordPoints) +
                     " und die Schnittzahl 2M + 1 = " + std::to_string(stations) + " in " +
                     in.Place(in.TokenAt(kSpanCountWord), kSpanCountWord) +
                     " passen nicht zu den Punkten: Schnitt " + std::to_string(open + 1) +
                     " endet nicht an der Hinterkante, an der er beginnt. Mit " +
                     std::to_string(stations) + " Punkten je Schnitt und " +
                     std::to_string(chordPoints) +
                     " Schnitten beginnt und endet jeder Schnitt dort: sind die beiden Zahlen "
                     "vertauscht?";
            return true;
        },
        nullptr);
    return read ? reason : std::string();
}
