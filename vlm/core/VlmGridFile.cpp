// Reader of the grid file "*.fdw". The whole file is read into a new grid, so that a file that
// is refused changes nothing.

#include "vlm/core/VlmGridFile.h"

#include "common/core/TokenReader.h"

namespace {

using luvo::TokenReader;

// Builds the reason text for a refused count, e.g. Range(1, 500) gives "erlaubt sind 1 bis 500";
// both limits are themselves allowed values.
std::string Range(int low, int high) {
    return "erlaubt sind " + std::to_string(low) + " bis " + std::to_string(high);
}

// A count with its limits, checked as soon as it is read so that the message names its token.
bool CountIn(TokenReader& in, int& value, const char* name, int low, int high) {
    // A token that is not a whole number fails here, before the limits are looked at, so the
    // refusal names the count rather than its range.
    if (!in.Count(value, name)) return false;
    if (value < low || value > high) return in.Refuse(name, Range(low, high));
    return true;
}

// The header, each value checked against what this program can build and hold.
bool ReadHeader(TokenReader& in, VlmGridFile& g) {
    // The chain stops at the first failing step, so the order of these calls must follow the file:
    // the nine header words, "#nw", the wake element count, "#wl", then the wake length.
    if (!in.Words(9) || !in.Tag("#nw") ||
        !CountIn(in, g.wakeElementCount, "Nachlaufelementzahl nw", 1, kVlmMaxWakeElements) ||
        !in.Tag("#wl") || !in.Number(g.wakeLength, "Nachlauflänge")) {
        return false;
    }
    // A length of exactly 0 is refused as well as a negative one.
    if (g.wakeLength <= 0.0) return in.Refuse("Die Nachlauflänge", "muss größer als 0 sein");
    if (!in.Tag("#ss") || !in.Count(g.symmetryFlag, "Symmetrie-Kennzahl")) return false;
    if (g.symmetryFlag != 0 && g.symmetryFlag != 1) {
        return in.Refuse("Die Symmetrie-Kennzahl nach „#ss“", "erlaubt sind 0 und 1");
    }
    // ny must be at least 2 while nx may be 1.
    if (!in.Words(1, "Elementzahl nx je Streifen") ||
        !CountIn(in, g.chordwiseCount, "Elementzahl nx je Streifen", 1, kVlmMaxChordwise) ||
        !in.Words(1, "Streifenzahl ny") ||
        !CountIn(in, g.spanwiseCount, "Streifenzahl ny", 2, kVlmMaxSpanwise)) {
        return false;
    }
    // Each count already passed its own limit, so the product is at most 100 · 200 = 20000 and
    // cannot overflow an int; the element limit is tighter than the two alone, e.g. nx = 50 and ny
    // = 200 pass singly but give 10000 elements and are refused.
    if (g.chordwiseCount * g.spanwiseCount > kVlmMaxElements) {
        return in.RefuseHere("nx · ny = " + std::to_string(g.chordwiseCount * g.spanwiseCount) +
                             " Elemente, erlaubt sind höchstens " +
                             std::to_string(kVlmMaxElements) + ".");
    }
    if (!in.Words(1, "Verteilungsparameter k") ||
        !in.Number(g.distributionParameter, "Verteilungsparameter k")) {
        return false;
    }
    // k = 0 is accepted; only negative values are refused.
    if (g.distributionParameter < 0.0) {
        return in.Refuse("Der Verteilungsparameter k", "darf nicht kleiner als 0 sein");
    }
    // nseg comes last because ReadBody sizes every per-segment and per-station table from it.
    return in.Words(1, "Segmentzahl nseg") &&
           CountIn(in, g.segmentCount, "Segmentzahl nseg", 1, kVlmMaxSegments);
}

// The order here must match the six column pointers that ReadBody passes in, since index k picks
// both the label and the target vector.
const char* const kCoordinateNames[6] = {"Vorderkante x", "Vorderkante y", "Vorderkante z",
                                         "Hinterkante x", "Hinterkante y", "Hinterkante z"};

// Six values of a point, each after two label words.
bool ReadPoints(TokenReader& in, int count, const char* pointName, const char* heading,
                std::vector<double>* const (&columns)[6]) {
    if (!in.Heading(3, heading)) {
        return false;
    }
    // Each column is first sized to count zeros so that indexing by t below stays in range; the
    // file then gives all six coordinates of one point before the next point.
    for (std::vector<double>* c : columns) {
        c->assign(static_cast<size_t>(count), 0.0);
    }
    for (int t = 0; t < count; ++t) {
        for (int k = 0; k < 6; ++k) {
            // Counted from 1, as the sample's labels count segments.
            const std::string name = std::string(kCoordinateNames[k]) + " von " + pointName + " " +
                                     std::to_string(t + 1);
            if (!in.Words(2, name) || !in.Number((*columns[k])[t], name)) {
                return false;
            }
        }
    }
    return true;
}

bool ReadBody(TokenReader& in, VlmGridFile& g) {
    // nseg segments have nseg + 1 stations, the tables read below are sized from this.
    const int nseg = g.segmentCount;
    g.stripsPerSegment.assign(static_cast<size_t>(nseg), 0);
    int strips = 0;
    for (int s = 0; s < nseg; ++s) {
        const std::string name = "Streifenzahl von Segment " + std::to_string(s + 1);
        if (!in.Words(8, name) || !in.Count(g.stripsPerSegment[s], name)) return false;
        // A segment with 0 strips is accepted.
        if (g.stripsPerSegment[s] < 0) return in.Refuse(name, "darf nicht kleiner als 0 sein");
        strips += g.stripsPerSegment[s];
        // Checked inside the loop so the refusal names the first segment at which the running sum
        // passes ny, e.g. ny = 10 with 4, 5, 3 is refused at segment 3 with 12 strips.
        if (strips > g.spanwiseCount) {
            return in.RefuseHere("Die Streifenzahlen der Segmente 1 bis " + std::to_string(s + 1) +
                                 " ergeben schon " + std::to_string(strips) +
                                 " Streifen, mehr als ny = " + std::to_string(g.spanwiseCount) +
                                 ".");
        }
    }
    // A total that falls short, e.g. 4 + 5 for ny = 10, is only caught here, after every segment
    // is read.
    if (strips != g.spanwiseCount) {
        return in.RefuseHere("Die Streifenzahlen der Segmente ergeben " + std::to_string(strips) +
                             " Streifen, ny = " + std::to_string(g.spanwiseCount) +
                             " verlangt die gleiche Zahl.");
    }
    VlmGridTables& t = g.tables;
    std::vector<double>* const stations[6] = {&t.stationLeadingX,  &t.stationLeadingY,
                                              &t.stationLeadingZ,  &t.stationTrailingX,
                                              &t.stationTrailingY, &t.stationTrailingZ};
    std::vector<double>* const edges[6] = {&t.stripEdgeLeadingX,  &t.stripEdgeLeadingY,
                                           &t.stripEdgeLeadingZ,  &t.stripEdgeTrailingX,
                                           &t.stripEdgeTrailingY, &t.stripEdgeTrailingZ};
    // There are nseg + 1 stations and ny + 1 strip edges, e.g. nseg = 2 and ny = 10 give 3
    // stations and 11 edges.
    if (!ReadPoints(in, nseg + 1, "Station", "vor den Stationen", stations) ||
        !ReadPoints(in, g.spanwiseCount + 1, "Streifenrand", "vor den Streifenrändern", edges)) {
        return false;
    }
    g.dihedral.assign(static_cast<size_t>(nseg), 0.0);
    if (!in.Heading(3, "vor den V-Stellungen")) {
        return false;
    }
    for (int s = 0; s < nseg; ++s) {
        const std::string name = "V-Stellung von Segment " + std::to_string(s + 1);
        if (!in.Words(1, name) || !in.Number(g.dihedral[s], name)) return false;
    }
    if (!in.Heading(4, "vor den Koeffizienten")) {
        return false;
    }
    // The number of coefficients per station comes from the size of stationBirnbaum, not from the
    // file; each gets one value per station.
    for (auto& coefficient : t.stationBirnbaum) {
        coefficient.assign(static_cast<size_t>(nseg) + 1, 0.0);
    }
    // All coefficients of one station come before the next station; the labels count coefficients
    // from A0 but stations from 1.
    for (int station = 0; station <= nseg; ++station) {
        for (size_t k = 0; k < t.stationBirnbaum.size(); ++k) {
            const std::string name =
                "A" + std::to_string(k) + " von Station " + std::to_string(station + 1);
            if (!in.Words(1, name) || !in.Number(t.stationBirnbaum[k][station], name)) {
                return false;
            }
        }
    }
    // The read only succeeds if End accepts what follows the last coefficient.
    return in.End("den Koeffizienten der " + std::to_string(nseg + 1) + " Stationen");
}

}  // namespace

std::optional<VlmGridFile> ParseVlmGridText(std::string_view text, luvo::ReadError* error) {
    VlmGridFile grid;
    const bool read = TokenReader::Read(
        text,
        [&grid](TokenReader& in) {
            // The grid is reset at the start of the callback, so every run of it starts from
            // default values and nothing from an earlier run is kept.
            grid = VlmGridFile();
            return ReadHeader(in, grid) && ReadBody(in, grid);
        },
        error);
    // On any failed step the caller gets nothing, never a partly filled grid.
    if (!read) return std::nullopt;
    return grid;
}

std::optional<VlmGridFile> ReadVlmGridFile(const std::string& fileName, luvo::ReadError* error) {
    std::string text;
    // When the text cannot be read, the parser is not run at all.
    if (!luvo::ReadTextFile(fileName, text, error)) {
        return std::nullopt;
    }
    return ParseVlmGridText(text, error);
}
