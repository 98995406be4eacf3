// Reader of the wing file "*.fdt" and the wing-file run of the simple lifting-line method.

#include <array>

#include "common/core/ShowableResults.h"
#include "common/core/TokenReader.h"
#include "llt/core/LltAnalysisRun.h"
#include "llt/core/LltGridFile.h"

namespace {

constexpr int kPairs = 52;  // stations 0 (tip) .. 51 (root)

// Tokens 1 to 12. Only the tags' prefixes are compared; a span or lift-slope factor that is not
// above 0 would divide by zero or give a wing without lift, so it fails like a wrong tag.
bool ReadHeader(luvo::TokenReader& in, LltGridHeader& header) {
    if (!in.Words(8) || !in.Tag("#b") || !in.Number(header.span, "Spannweite b")) return false;
    if (header.span <= 0.0) return in.Refuse("Die Spannweite b", "muss größer als 0 sein");
    if (!in.Tag("#dc") || !in.Number(header.liftSlopeFactor, "Auftriebsanstiegsfaktor f")) {
        return false;
    }
    if (header.liftSlopeFactor <= 0.0) {
        return in.Refuse("Der Auftriebsanstiegsfaktor f", "muss größer als 0 sein");
    }
    return true;
}

}  // namespace

std::optional<LltGridHeader> ParseLltGridHeader(std::string_view fileText, luvo::ReadError* error) {
    LltGridHeader header;
    if (!luvo::TokenReader::Read(
            fileText, [&header](luvo::TokenReader& in) { return ReadHeader(in, header); }, error)) {
        return std::nullopt;
    }
    return header;
}

std::optional<LltGridHeader> ReadLltGridHeader(const std::string& fileName,
                                               luvo::ReadError* error) {
    std::string text;
    if (!luvo::ReadTextFile(fileName, text, error)) {
        return std::nullopt;
    }
    return ParseLltGridHeader(text, error);
}

bool LltSolver::ReadGridText(std::string_view fileText, luvo::ReadError* error) {
    // Read all pairs first, so that a short or broken body leaves the record as it was.
    std::array<double, kPairs> twist{};
    std::array<double, kPairs> chords{};
    const auto grammar = [&](luvo::TokenReader& in) {
        LltGridHeader header;
        if (!ReadHeader(in, header)) return false;
        for (int i = 0; i < kPairs; ++i) {
            const std::string what =
                "Winkel und Tiefe der " + std::to_string(kPairs) + " Stationen";
            if (!in.BlockNumber(readTwist, 2 * i, 2 * kPairs, what) ||
                !in.BlockNumber(readChord, 2 * i + 1, 2 * kPairs, what)) {
                return false;
            }
            // A negative chord describes no wing: an error like a span or factor not above 0.
            if (readChord < 0.0) {
                return in.Refuse("Die Tiefe der Station " + std::to_string(i),
                                 "darf nicht kleiner als 0 sein");
            }
            twist[i] = readTwist;
            chords[i] = readChord;
        }
        return in.End("den " + std::to_string(kPairs) + " Stationen");
    };
    if (!luvo::TokenReader::Read(fileText, grammar, error)) return false;
    for (int i = 0; i < kPairs; ++i) {
        twistDeg[i] = twist[i];
        chord[i] = chords[i];
    }
    MirrorToLeftHalf(chord);
    SetTwistRadians();
    return true;
}

bool LltSolver::ReadGridFile(const std::string& fileName, luvo::ReadError* error) {
    std::string text;
    return luvo::ReadTextFile(fileName, text, error) && ReadGridText(text, error);
}

bool LltSolver::HasShowableResults() const {
    return luvo::HasShowableWingResults({area, meanChord, aspectRatio, clSolved, cdi, kFactor},
                                        gammaMax, caMax, {&gamma, &ca, &alphaInd, &chord, &y}, 1,
                                        101);
}

namespace {

// The wing-file run on a new record whose pairs `readPairs` fills; null when it cannot.
template <class ReadPairs>
std::shared_ptr<LltSolver> SolveGrid(const LltGridHeader& header, ReadPairs readPairs,
                                     luvo::ReadError* error) {
    auto s = std::make_shared<LltSolver>();
    s->SetStations(header.span);
    if (!readPairs(*s)) {
        return nullptr;
    }
    LltSolveDistributions(*s, header.span, header.liftSlopeFactor);
    // A wing whose numbers overflow or vanish has no results to show, only "---" or 0.
    if (!s->HasShowableResults()) {
        luvo::ReadFailed(error, luvo::kNoShowableWing);
        return nullptr;
    }
    return s;
}

}  // namespace

std::shared_ptr<LltSolver> SolveLltGridText(std::string_view fileText, const LltGridHeader& header,
                                            luvo::ReadError* error) {
    return SolveGrid(
        header, [&](LltSolver& s) { return s.ReadGridText(fileText, error); }, error);
}

std::shared_ptr<LltSolver> SolveLltGridFile(const std::string& fileName,
                                            const LltGridHeader& header, luvo::ReadError* error) {
    return SolveGrid(
        header, [&](LltSolver& s) { return s.ReadGridFile(fileName, error); }, error);
}
