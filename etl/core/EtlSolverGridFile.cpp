// Reader of the wing file "*.fde" into the extended lifting-line record.

#include <cmath>

#include "common/core/NumberText.h"
#include "common/core/TokenReader.h"
#include "etl/core/EtlGridFile.h"
#include "etl/core/EtlSolver.h"

namespace {

constexpr int kFreeWords = 10;

// Tokens 1..18: free words, then each tag followed by its number.
bool ReadHeader(luvo::TokenReader& in, EtlGridHeader& header) {
    if (!in.Words(kFreeWords)) return false;
    const struct {
        const char* tag;
        double* value;
        const char* name;
        const char* subject;  // with its article, for a value out of range
    } fields[] = {{"#b", &header.span, "Spannweite b", "Die Spannweite b"},
                  {"#dc", &header.liftSlopeFactor, "Auftriebsanstiegsfaktor f",
                   "Der Auftriebsanstiegsfaktor f"},
                  {"#de", &header.rootChord, "Wurzeltiefe", "Die Wurzeltiefe"},
                  {"#al", &header.rootAngle, "Anstellwinkel der Wurzel", ""}};
    for (const auto& field : fields) {
        if (!in.Tag(field.tag) || !in.Number(*field.value, field.name)) return false;
        // A span or factor not above 0 gives no wing to solve, a root chord not above 0 none to
        // read.
        if (field.value != &header.rootAngle && *field.value <= 0.0) {
            return in.Refuse(field.subject, "muss größer als 0 sein");
        }
    }
    return true;
}

// One segment of the table: length, outer twist, outer chord, leading-edge sweep.
struct Segment {
    double length = 0;
    double twist = 0;
    double chord = 0;
    double sweep = 0;
};

bool ReadSegments(luvo::TokenReader& in, Segment (&segments)[EtlSolver::kSegments + 1]) {
    constexpr int kNumbers = 4 * EtlSolver::kSegments;
    const char* what = "Länge, Winkel, Tiefe und Pfeilung der 10 Segmente";
    bool anyLength = false;
    double lengths = 0.0;
    for (int k = 1; k <= EtlSolver::kSegments; ++k) {
        Segment& s = segments[k];
        const int first = 4 * (k - 1);
        if (!in.BlockNumber(s.length, first, kNumbers, what)) return false;
        if (s.length < 0.0) {
            return in.Refuse("Die Länge von Segment " + std::to_string(k),
                             "darf nicht kleiner als 0 sein");
        }
        if (!in.BlockNumber(s.twist, first + 1, kNumbers, what) ||
            !in.BlockNumber(s.chord, first + 2, kNumbers, what)) {
            return false;
        }
        if (s.chord < 0.0) {
            return in.Refuse("Die Tiefe am Ende von Segment " + std::to_string(k),
                             "darf nicht kleiner als 0 sein");
        }
        if (!in.BlockNumber(s.sweep, first + 3, kNumbers, what)) return false;
        anyLength = anyLength || s.length > 0.0;
        lengths += s.length;
    }
    if (!anyLength) {
        return in.RefuseHere(
            "Alle Segmentlängen sind 0: mindestens ein Segment braucht eine Länge.");
    }
    // The lengths are fractions of the half span: other ones describe another wing.
    if (std::fabs(lengths - 1.0) > 0.001) {
        return in.RefuseHere("Die Segmentlängen ergeben zusammen " +
                             luvo::FormatNumber("%.6g", lengths) +
                             ", verlangt ist 1 (die halbe Spannweite).");
    }
    return in.End("den " + std::to_string(EtlSolver::kSegments) + " Segmenten");
}

}  // namespace

std::optional<EtlGridHeader> ParseEtlGridHeader(std::string_view fileText, luvo::ReadError* error) {
    EtlGridHeader header;
    if (!luvo::TokenReader::Read(
            fileText, [&header](luvo::TokenReader& in) { return ReadHeader(in, header); }, error)) {
        return std::nullopt;
    }
    return header;
}

std::optional<EtlGridHeader> ReadEtlGridHeader(const std::string& fileName,
                                               luvo::ReadError* error) {
    std::string text;
    if (!luvo::ReadTextFile(fileName, text, error)) {
        return std::nullopt;
    }
    return ParseEtlGridHeader(text, error);
}

bool EtlSolver::ReadGridText(std::string_view fileText, luvo::ReadError* error) {
    // Everything is read and checked first, so a file that does not pass leaves the record alone.
    EtlGridHeader header;
    Segment segments[kSegments + 1];
    if (!luvo::TokenReader::Read(
            fileText,
            [&](luvo::TokenReader& in) {
                return ReadHeader(in, header) && ReadSegments(in, segments);
            },
            error)) {
        return false;
    }
    for (int k = 1; k <= kSegments; ++k) {
        segmentLength[k] = segments[k].length;
        twistDeg[k + 1] = segments[k].twist;
        chord[k + 1] = segments[k].chord;
        segmentLeadingEdgeSweep[k] = segments[k].sweep;
    }
    rootTwist = header.rootAngle;
    twistDeg[1] = header.rootAngle;
    rootChord = header.rootChord;
    chord[1] = header.rootChord;
    return true;
}

bool EtlSolver::ReadGridFile(const std::string& fileName, luvo::ReadError* error) {
    std::string text;
    return luvo::ReadTextFile(fileName, text, error) && ReadGridText(text, error);
}
