/*
 * Reads the header of a grid file from white-space separated tokens, checked one by one in file
 * order through a TokenReader. Each failed check hands a German message to the reader, and the
 * chain stops there. ReadPanel3dGridHeader loads the text and passes it to ParsePanel3dGridHeader,
 * which runs ReadPanel3dGridHeaderTokens inside TokenReader::Read. That function fills the header
 * and derives the panel counts N and M from the point counts.
 */
#include "panel3d/core/Panel3dGridHeader.h"

#include <string>

#include "common/core/TokenReader.h"

namespace {

using luvo::TokenReader;

// A word made only of an optional sign and decimal digits: "9.0" is none.
bool IntegerWord(std::string_view word) {
    // The sign is stripped first, so "+" or "-" alone leaves an empty word and is refused below.
    // "-7" passes; "9.0" and "1e3" do not.
    if (!word.empty() && (word.front() == '+' || word.front() == '-')) word.remove_prefix(1);
    if (word.empty()) return false;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool Integer(TokenReader& in, int& value, const char* name) {
    // The raw word is checked as well, so a count must be written as plain digits.
    if (!in.Count(value, name)) return false;
    if (!IntegerWord(in.Last())) {
        return in.Refuse(name, "muss eine ganze Zahl ohne Dezimalpunkt sein");
    }
    return true;
}

// Even counts or fewer than three points leave panels without corners.
bool OddPointCount(TokenReader& in, int& points, const char* name) {
    if (!Integer(in, points, name)) return false;
    // For example, 7 passes and later gives N = 3; 4 and 1 are refused.
    if (points < 3 || points % 2 == 0) {
        return in.Refuse(name, "muss ungerade und mindestens 3 sein");
    }
    return true;
}

// A wake without rows or length cannot be solved.
bool PositiveFactor(TokenReader& in, double& value, const char* name, const char* subject) {
    if (!in.Number(value, name)) return false;
    // Written as !(value > 0), so a NaN is refused too.
    if (!(value > 0.0)) return in.Refuse(subject, "muss größer als 0 sein");
    return true;
}

}  // namespace

bool ReadPanel3dGridHeaderTokens(TokenReader& in, Panel3dGridHeader& h) {
    // The nine free words come first; the nw count must follow the "#nw" tag directly.
    if (!in.Words(9) || !in.Tag("#nw") ||
        !Integer(in, h.wakeRowCount, "Zahl der Nachlaufreihen nw")) {
        return false;
    }
    if (h.wakeRowCount < 1 || h.wakeRowCount > 100) {
        return in.Refuse("Zahl der Nachlaufreihen nw", "erlaubt sind 1 bis 100");
    }
    if (!in.Tag("#e") ||
        !PositiveFactor(in, h.trailingEdgeWakeFactor, "Längenfaktor der Hinterkantenreihe",
                        "Der Längenfaktor der Hinterkantenreihe") ||
        !in.Tag("#wl") ||
        !PositiveFactor(in, h.wakeLengthFactor, "Nachlauflänge", "Die Nachlauflänge") ||
        !in.Tag("#sf") || !Integer(in, h.symmetryFlag, "Symmetrie-Kennzahl") ||
        !in.Words(1, "Punktzahl je Schnitt 2N + 1") ||
        !OddPointCount(in, h.chordPointCount, "Punktzahl je Schnitt 2N + 1") ||
        !in.Words(2, "Schnittzahl 2M + 1") ||
        !OddPointCount(in, h.spanPointCount, "Schnittzahl 2M + 1")) {
        return false;
    }
    // For example, 21 points per section and 31 sections give N = 10 and M = 15, that is 4 * 10 *
    // 15 = 600 wing panels.
    h.chordPanelCount = (h.chordPointCount - 1) / 2;
    h.spanPanelCount = (h.spanPointCount - 1) / 2;
    // Both counts are below 2^31 / 2 here; the product in 64 bits cannot overflow.
    const long long panels = 4LL * h.chordPanelCount * h.spanPanelCount;
    if (panels > kPanel3dMaxWingPanels) {
        return in.RefuseHere("4 N M = " + std::to_string(panels) +
                             " Paneele, erlaubt sind höchstens " +
                             std::to_string(kPanel3dMaxWingPanels) + ".");
    }
    return true;
}

std::optional<Panel3dGridHeader> ParsePanel3dGridHeader(std::string_view fileText,
                                                        luvo::ReadError* error) {
    Panel3dGridHeader h;
    // On failure `error`, when given, is filled by Read and nothing is returned.
    if (!TokenReader::Read(
            fileText, [&h](TokenReader& in) { return ReadPanel3dGridHeaderTokens(in, h); },
            error)) {
        return std::nullopt;
    }
    return h;
}

std::optional<Panel3dGridHeader> ReadPanel3dGridHeader(const std::string& fileName,
                                                       luvo::ReadError* error) {
    std::string text;
    // A file that cannot be read returns nothing before any token is looked at.
    if (!luvo::ReadTextFile(fileName, text, error)) return std::nullopt;
    return ParsePanel3dGridHeader(text, error);
}
