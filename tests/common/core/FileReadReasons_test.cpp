// Every file kind a student writes by hand, broken in the ways a hand-written file breaks: the
// reader refuses it and says which check failed and where, and the file mended as the reason
// says reads. The broken files are the samples of samples/ with one change each, so the README's
// examples are the files tested.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "common/core/TokenReader.h"
#include "etl/core/EtlSolver.h"
#include "llt/core/LltSolver.h"
#include "panel3d/core/Panel3dGridHeader.h"
#include "panel3d/core/Panel3dModel.h"
#include "panel3d/core/Panel3dRun.h"
#include "supersonic/core/SupersonicFiles.h"
#include "tests/panel3d/core/Panel3dSolverFixtures.h"
#include "tests/panel3d/core/Panel3dTestGrids.h"
#include "tests/support/ReadDeniedFile.h"
#include "tests/support/TempDir.h"
#include "vlm/core/VlmGridFile.h"

namespace {

// Reads a sample whole, as raw bytes, from the directory the build passes in LUVO_SAMPLES_DIR.
// Every broken file below is derived from these bytes, so the word and line numbers in the
// expected reasons count words and lines of the sample as it stands.
std::string Sample(const std::string& name) {
    return luvo::test::ReadFileBytes(std::string(LUVO_SAMPLES_DIR) + "/" + name);
}

// The text with the first `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // Only the first occurrence of `from` is replaced. A `from` that also occurs earlier in the
    // file would edit that earlier place, so each `from` must first appear where the case means to
    // break the file.
    const size_t at = text.find(from);
    // A `from` the sample lacks is reported with its text, and the text comes back unchanged. The
    // case then fails a second time on its reason, instead of passing on an intact file.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The text without its last token (a number the student forgot).
std::string WithoutLastToken(std::string text) {
    // `end` is the last byte of the last token, and `start` is the whitespace just before that
    // token. The cut keeps that whitespace and drops the token and everything after it. For "1
    // 0\n0.5 0.04\n", end is at the final 4 and start at the space before it, giving "1 0\n0.5 ".
    // Applied twice, as for the .fdw label case, it drops the last two tokens.
    const size_t end = text.find_last_not_of(" \t\r\n");
    const size_t start = text.find_last_of(" \t\r\n", end);
    return text.substr(0, start + 1);
}

// The reason a reader gives for a text; empty when it reads the text.
using Reader = std::function<std::string(const std::string& text)>;

// Each reason helper builds a fresh reader per call, so nothing read for one case carries into the
// next. A successful read maps to the empty string, which is what the cases expect of a file that
// reads.
std::string LltReason(const std::string& text) {
    LltSolver s;
    luvo::ReadError e;
    // On a failed read, only the error's message is compared. The cases therefore pin the whole
    // wording of each reason, word and line numbers included.
    return s.ReadGridText(text, &e) ? std::string() : e.message;
}

std::string EtlReason(const std::string& text) {
    EtlSolver s;
    luvo::ReadError e;
    return s.ReadGridText(text, &e) ? std::string() : e.message;
}

// The .fdw text is parsed by a free function with no solver object. The result is only tested for
// success here.
std::string VlmReason(const std::string& text) {
    luvo::ReadError e;
    return ParseVlmGridText(text, &e) ? std::string() : e.message;
}

// The header, then the points into a model of the header's size, as the run reads them.
std::string PanelReason(const std::string& text) {
    // The header is parsed first. A broken header's reason is returned at once, before any model
    // exists.
    luvo::ReadError e;
    const auto header = ParsePanel3dGridHeader(text, &e);
    if (!header) return e.message;
    // The model is sized from the two panel counts the header read. The points are then checked
    // against exactly those counts, which is how a count that does not fit the points surfaces as
    // a reason.
    const auto model = Panel3dModel::Create(
        panel3d_test::SizesOf(header->chordPanelCount, header->spanPanelCount));
    // No expected reason reads "no model". A header that parses but yields no model therefore
    // fails its case visibly instead of looking like a read.
    if (!model) return "no model";
    // The points reader is handed the whole text again, header included, not the rest after the
    // header. Its word numbers are thus counted from the file's first word, like the header's.
    return model->ReadGridPointsText(text, &e) ? std::string() : e.message;
}

// The whole grid-file run, for points that read but make no wing the run can build.
std::string PanelRunReason(const std::string& text) {
    // The grid is written under a relative name and the run is given that same name. Both resolve
    // in whatever directory is current while `work` lives.
    luvo::test::ScopedWorkDir work;
    std::ofstream("grid.fdp", std::ios::binary) << text;
    Panel3dGridRunSettings s;
    // The flow settings only have to let the run reach the point where it builds the wing from the
    // grid. One angle and one point are asked for.
    s.flow.taskMode = 0;
    s.flow.alphaStar = 2;
    s.flow.angleCount = 1;
    s.flow.pointCount = 1;
    // WithAir is applied to the whole flow after the fields above are set, and its result replaces
    // `s.flow`.
    s.flow = panel3d_test::WithAir(s.flow);
    s.gridFileName = "grid.fdp";
    const Panel3dRunOutcome out = RunPanel3dGridFile(s, nullptr, nullptr);
    // Only a grid-file error yields its reason. Every other outcome, a finished run or a failure
    // after the grid, reads as empty, as if the file read. So only the "counts swapped" case,
    // whose points read but build no wing, has something to show here.
    return out.error == Panel3dRunError::kGridFile ? out.readError : std::string();
}

std::string PartsConfigReason(const std::string& text) {
    // The Parts window's default settings are the values the file's keys overwrite. The reader
    // fills `s` in place and returns false with the reason in `e` when a line fails.
    SupersonicSettings s = SupersonicDefaultSettings(SupersonicWindow::Parts);
    luvo::ReadError e;
    return ReadSupersonicConfigText(text, SupersonicWindow::Parts, s, nullptr, &e) ? std::string()
                                                                                   : e.message;
}

// Reads the same kind of .cfg text, but as the Contour window. That window expects a different
// mode line, which is why the unchanged sample is refused here ("cfg of the other window").
std::string ContourConfigReason(const std::string& text) {
    SupersonicSettings s = SupersonicDefaultSettings(SupersonicWindow::Contour);
    luvo::ReadError e;
    return ReadSupersonicConfigText(text, SupersonicWindow::Contour, s, nullptr, &e) ? std::string()
                                                                                     : e.message;
}

// A .pol contour is plain lines of "x z" pairs, read into `c`. The inline `pol` text in the test
// below is one such contour.
std::string ContourReason(const std::string& text) {
    SupersonicContour c;
    luvo::ReadError e;
    return ReadSupersonicContourText(text, c, &e) ? std::string() : e.message;
}

// One broken file: which reader, the text, and the exact reason expected.
struct Case {
    const char* what;
    Reader read;
    std::string text;
    std::string reason;  // the whole reason the reader must give
    // The reason for the file mended as `reason` says, empty when it then reads; null for
    // reasons that name no mend.
    const char* mended = nullptr;
};

// The file as a student mends it who does what a reason says: a word more at the start of the
// line that lacks words, the last words of a line that holds too many gone, a word less where
// one stands too many, a word more before a token that came one word early.
std::string Mended(const std::string& text, const std::string& reason) {
    // The reason's wording selects the mend. Patterns are tried in the order below, and the first
    // that matches decides. `m` keeps that pattern's captures: the line or word number, and a
    // count when the reason gives digits.
    std::smatch m;
    // Offsets of the tokens, from word 1.
    std::vector<size_t> tokens;
    // Each step looks for the next whitespace after the current token, then the next
    // non-whitespace after that. When no whitespace follows, find_first_of gives npos, the search
    // from npos gives npos, and the loop ends. For "a  bc\n d" the offsets are 0, 3 and 7.
    for (size_t at = text.find_first_not_of(" \t\r\n"); at != std::string::npos;
         at = text.find_first_not_of(" \t\r\n", text.find_first_of(" \t\r\n", at))) {
        tokens.push_back(at);
    }
    // Words are counted from 1, as "Wort N" counts them in the reasons. `.at` throws if a reason
    // names a word past the text's last token.
    const auto token = [&](int word) { return tokens.at(static_cast<size_t>(word - 1)); };
    // "Zeile N: ein Wort zu wenig" or "Zeile N: K Wörter zu wenig". For "ein Wort", group 3 does
    // not match and one word is missing.
    if (std::regex_search(reason, m,
                          std::regex("^Zeile (\\d+): (ein Wort|(\\d+) Wörter) zu wenig"))) {
        size_t at = 0;
        for (int line = std::stoi(m[1]); line > 1; --line) at = text.find('\n', at) + 1;
        const int missing = m[3].matched ? std::stoi(m[3]) : 1;
        std::string words;
        // The missing words are free words before a tag or number, so any word serves. Two words
        // missing give "Zusatz Zusatz " at the start of the line.
        for (int k = 0; k < missing; ++k) words += "Zusatz ";
        return text.substr(0, at) + words + text.substr(at);
    }
    if (std::regex_search(reason, m,
                          std::regex("^Zeile (\\d+): (ein Wort|(\\d+) Wörter) zu viel"))) {
        size_t at = 0;
        for (int line = std::stoi(m[1]); line > 1; --line) at = text.find('\n', at) + 1;
        // `end` is the line's '\n', which the cut keeps, so the line count of the file stays the
        // same.
        const size_t end = text.find('\n', at);
        // Back from the line's end over as many tokens as it holds too many.
        std::vector<size_t> onLine;
        for (size_t t : tokens) {
            if (t >= at && t < end) onLine.push_back(t);
        }
        // Cuts from the first of the last K tokens on the line. "Grenzen der Streifen (31)" holds
        // 4 tokens, one too many: the cut starts at "(31)" and leaves "Grenzen der Streifen " and
        // the newline.
        const size_t cut = onLine.at(onLine.size() - (m[3].matched ? std::stoi(m[3]) : 1));
        return text.substr(0, cut) + text.substr(end);
    }
    if (std::regex_search(reason, m,
                          std::regex("folgt erst als Wort (\\d+): davor steht ein Wort zu viel"))) {
        const size_t at = token(std::stoi(m[1]) - 1);
        return text.substr(0, at) + text.substr(token(std::stoi(m[1])));
    }
    if (std::regex_search(reason, m,
                          std::regex("steht schon als Wort (\\d+): davor fehlt ein Wort"))) {
        const size_t at = token(std::stoi(m[1]));
        return text.substr(0, at) + "Zusatz " + text.substr(at);
    }
    // "Wort N ... Davor steht ein Wort zu viel" (capital D, so the lower-case "davor" of the
    // pattern above never matches it): word N itself is removed. In "x y z in [m]", word 28 "[m]"
    // goes, leaving the 5 free words before the first number.
    if (std::regex_search(reason, m, std::regex("^Wort (\\d+) .*Davor steht ein Wort zu viel"))) {
        const size_t at = token(std::stoi(m[1]));
        return text.substr(0, at) + text.substr(token(std::stoi(m[1]) + 1));
    }
    // A reason for which a case expects a mend but none of the patterns matches fails the test.
    // The text comes back unchanged.
    ADD_FAILURE() << "no mend in: " << reason;
    return text;
}

TEST(FileReadReasons, EveryBrokenFileNamesItsCheckAndWhere) {
    // The five samples are read once. Every broken text below is one edit of one of them.
    const std::string fdt = Sample("grid.fdt");
    const std::string fde = Sample("grid.fde");
    const std::string fdw = Sample("grid.fdw");
    const std::string fdp = Sample("grid.fdp");
    const std::string cfg = Sample("doppelkeil.cfg");
    // The .pol contour runs from the trailing edge x = 1 over the upper side to the leading edge x
    // = 0, and back along the lower side to x = 1. The last three .pol cases break exactly these
    // three points.
    const std::string pol = "1 0\n0.5 0.04\n0 0\n0.5 -0.04\n1 0\n";
    // The samples themselves pass: each broken file differs from a good one by its one change.
    for (const auto& [read, text] :
         std::vector<std::pair<Reader, std::string>>{{LltReason, fdt},
                                                     {EtlReason, fde},
                                                     {VlmReason, fdw},
                                                     {PanelReason, fdp},
                                                     {PartsConfigReason, cfg},
                                                     {ContourReason, pol}}) {
        // Every untouched file reads, so any reason below comes from the one change in its case.
        EXPECT_EQ(read(text), "");
    }
    // Carries its own '\n' because it replaces text that ended in one, keeping the line break,
    // e.g. "4/40\n" becomes "4/40 (Beispiel)\n".
    const std::string extraWord = " (Beispiel)\n";
    // All texts are built once here, when the array is initialized. A case given "" as its fourth
    // value expects the mended file to read. A case without it gets no mend, either because its
    // reason names none or because a mend would need more than a word added or removed.
    const Case cases[] = {
        // *.fdt
        {"fdt wrong tag", LltReason, Replaced(fdt, "#dc", "#dd"),
         "Wort 11 (Zeile 3): Kennung „#dc“ erwartet, „#dd“ gefunden."},
        {"fdt title a word too many", LltReason, Replaced(fdt, "8 m\n", "8 m lang\n"),
         "Wort 9 (Zeile 1): Kennung „#b“ erwartet, „lang“ gefunden. Die Kennung folgt erst als "
         "Wort 10: davor steht ein Wort zu viel (vor „#b“ stehen genau 8 freie Wörter).",
         ""},
        {"fdt title a word too few", LltReason, Replaced(fdt, "8 m\n", "8m\n"),
         "Zeile 1: ein Wort zu wenig. Vor „#b“ stehen genau 8 freie Wörter, dort 7, daher wurde "
         "„#b“ (Wort 8, Zeile 2) als freies Wort gelesen. Die Folge: Wort 9 (Zeile 2): Kennung "
         "„#b“ erwartet, „8“ gefunden.",
         ""},
        // Neither one word early nor late: only the count is said.
        {"fdt title two words too many", LltReason, Replaced(fdt, "8 m\n", "8 m lang und\n"),
         "Wort 9 (Zeile 1): Kennung „#b“ erwartet, „lang“ gefunden. Vor „#b“ stehen genau 8 "
         "freie Wörter."},
        {"fdt a number missing", LltReason, WithoutLastToken(fdt),
         "Nach Wort 115 (Zeile 55): 104 Zahlen erwartet (Winkel und Tiefe der 52 Stationen), "
         "103 gefunden, dann endet die Datei."},
        {"fdt span out of range", LltReason, Replaced(fdt, "#b 8", "#b -8"),
         "Wort 10 (Zeile 2): Die Spannweite b ist -8, muss größer als 0 sein."},
        {"fdt not finite", LltReason, Replaced(fdt, "#dc 1", "#dc 1e999"),
         "Wort 12 (Zeile 3): „1e999“ liegt außerhalb des Zahlenbereichs (Auftriebsanstiegsfaktor "
         "f)."},
        {"fdt a pair too many", LltReason, fdt + "3.5 0.6\n",
         "Wort 117 (Zeile 56): Die Datei endet nach den 52 Stationen, hier folgen aber noch 2 "
         "Zahlen. Nach dem Ende sind nur Wörter erlaubt (ein Kommentar)."},
        {"fdt a comment after the end", LltReason, fdt + "Ende, 2 Zeilen Kommentar 3.5\n", ""},
        // *.fde
        {"fde wrong tag", EtlReason, Replaced(fde, "#de", "#d"),
         "Wort 15 (Zeile 4): Kennung „#de“ erwartet, „#d“ gefunden."},
        {"fde title a word too many", EtlReason, Replaced(fde, "15Grad\n", "15 Grad\n"),
         "Wort 11 (Zeile 1): Kennung „#b“ erwartet, „Grad“ gefunden. Die Kennung folgt erst als "
         "Wort 12: davor steht ein Wort zu viel (vor „#b“ stehen genau 10 freie Wörter).",
         ""},
        {"fde title a word too few", EtlReason, Replaced(fde, "Pfeilung Vorderkante", "Pfeilung"),
         "Zeile 1: ein Wort zu wenig. Vor „#b“ stehen genau 10 freie Wörter, dort 9, daher wurde "
         "„#b“ (Wort 10, Zeile 2) als freies Wort gelesen. Die Folge: Wort 11 (Zeile 2): Kennung "
         "„#b“ erwartet, „10“ gefunden.",
         ""},
        {"fde a number missing", EtlReason, WithoutLastToken(fde),
         "Nach Wort 57 (Zeile 15): 40 Zahlen erwartet (Länge, Winkel, Tiefe und Pfeilung der 10 "
         "Segmente), 39 gefunden, dann endet die Datei."},
        {"fde root chord out of range", EtlReason, Replaced(fde, "#de 2.0", "#de 0"),
         "Wort 16 (Zeile 4): Die Wurzeltiefe ist 0, muss größer als 0 sein."},
        {"fde not finite", EtlReason, Replaced(fde, "0.4 10.0", "0.4 nan"),
         "Wort 24 (Zeile 7): 40 Zahlen erwartet (Länge, Winkel, Tiefe und Pfeilung der 10 "
         "Segmente), 5 gefunden, dann „nan“, das ist keine endliche Zahl."},
        {"fde lengths short of 1", EtlReason, Replaced(fde, "0.1 10.0", "0.0 10.0"),
         "Wort 58 (Zeile 15): Die Segmentlängen ergeben zusammen 0.9, verlangt ist 1 (die halbe "
         "Spannweite)."},
        {"fde lengths 1 within 0.001", EtlReason, Replaced(fde, "0.1 10.0", "0.1009 10.0"), ""},
        {"fde a number too many", EtlReason, fde + "0.0\n",
         "Wort 59 (Zeile 16): Die Datei endet nach den 10 Segmenten, hier folgt aber noch eine "
         "Zahl. Nach dem Ende sind nur Wörter erlaubt (ein Kommentar)."},
        // *.fdw
        {"fdw wrong tag", VlmReason, Replaced(fdw, "#ss", "#s"),
         "Wort 14 (Zeile 4): Kennung „#ss“ erwartet, „#s“ gefunden."},
        {"fdw title a word too many", VlmReason, Replaced(fdw, "4/40\n", "4/40" + extraWord),
         "Wort 10 (Zeile 1): Kennung „#nw“ erwartet, „(Beispiel)“ gefunden. Die Kennung folgt "
         "erst als Wort 11: davor steht ein Wort zu viel (vor „#nw“ stehen genau 9 freie "
         "Wörter).",
         ""},
        {"fdw title a word too few", VlmReason, Replaced(fdw, "b=6m phi=32Grad", "b=6m,phi=32Grad"),
         "Zeile 1: ein Wort zu wenig. Vor „#nw“ stehen genau 9 freie Wörter, dort 8, daher wurde "
         "„#nw“ (Wort 9, Zeile 2) als freies Wort gelesen. Die Folge: Wort 10 (Zeile 2): Kennung "
         "„#nw“ erwartet, „25“ gefunden.",
         ""},
        {"fdw a number missing", VlmReason, WithoutLastToken(fdw),
         "Nach Wort 795 (Zeile 53): Zahl erwartet (A20 von Station 3), dann endet die Datei."},
        {"fdw a coefficient missing with its label", VlmReason,
         WithoutLastToken(WithoutLastToken(fdw)),
         "Nach Wort 794 (Zeile 53): Zahl erwartet (A20 von Station 3) nach einem freien Wort, "
         "dann endet die Datei."},
        {"fdw count out of range", VlmReason, Replaced(fdw, "nx 30", "nx 0"),
         "Wort 17 (Zeile 5): Elementzahl nx je Streifen ist 0, erlaubt sind 1 bis 100."},
        {"fdw strips that do not add up", VlmReason,
         Replaced(fdw, "Streifen = 15", "Streifen = 14"),
         "Wort 41 (Zeile 10): Die Streifenzahlen der Segmente ergeben 29 Streifen, ny = 30 "
         "verlangt die gleiche Zahl."},
        {"fdw not finite", VlmReason, Replaced(fdw, "nue 5", "nue 1e400"),
         "Wort 664 (Zeile 48): „1e400“ liegt außerhalb des Zahlenbereichs (V-Stellung von "
         "Segment 1)."},
        // Segments, stations and strip edges counted from 1, as the sample's labels count.
        {"fdw strips too many early", VlmReason, Replaced(fdw, "Streifen = 15", "Streifen = 16"),
         "Wort 41 (Zeile 10): Die Streifenzahlen der Segmente 1 bis 2 ergeben schon 31 Streifen, "
         "mehr als ny = 30."},
        {"fdw strip edge not finite", VlmReason, Replaced(fdw, "xv = 1.86433875666", "xv = nan"),
         "Wort 122 (Zeile 17): „nan“ ist keine endliche Zahl (Vorderkante x von Streifenrand 2)."},
        // A label with a word too many or too few before its number.
        {"fdw label a word too many", VlmReason, Replaced(fdw, "nx 30", "nx = 30"),
         "Wort 17 (Zeile 5): Zahl erwartet (Elementzahl nx je Streifen), „=“ gefunden. Die Zahl "
         "folgt erst als Wort 18: davor steht ein Wort zu viel (vor dieser Zahl steht genau ein "
         "freies Wort).",
         ""},
        {"fdw label a word too few", VlmReason, Replaced(fdw, "yv = 3 zv", "= 3 zv"),
         "Wort 50 (Zeile 12): Zahl erwartet (Vorderkante y von Station 1), „zv“ gefunden. Die Zahl "
         "steht schon als Wort 49: davor fehlt ein Wort (vor dieser Zahl stehen genau 2 freie "
         "Wörter).",
         ""},
        // A label short of words takes its number, and maybe the next line's first words, as
        // its own: the reason names the short line first, not where the reading failed.
        {"fdw segment line of 6 words", VlmReason,
         Replaced(fdw, "Segment 1 von 2: Anzahl der Streifen = 15",
                  "Segment 1: Anzahl der Streifen = 15"),
         "Zeile 9: 2 Wörter zu wenig. Vor der Zahl (Streifenzahl von Segment 1) stehen genau 8 "
         "freie Wörter, dort 6, daher wurde die Zahl „15“ (Wort 30) als freies Wort gelesen. Die "
         "Folge: Wort 41 (Zeile 11): Zahl erwartet (Streifenzahl von Segment 2), „der“ gefunden.",
         ""},
        {"fdw segment line a word short", VlmReason,
         Replaced(fdw, "Segment 1 von 2: Anzahl der Streifen = 15",
                  "Segment 1 rechter Spitze zur Wurzel Streifen: 15"),
         "Zeile 9: ein Wort zu wenig. Vor der Zahl (Streifenzahl von Segment 1) stehen genau 8 "
         "freie Wörter, dort 7, daher wurde die Zahl „15“ (Wort 31) als freies Wort gelesen. Die "
         "Folge: Wort 32 (Zeile 10): Zahl erwartet (Streifenzahl von Segment 1), „Segment“ "
         "gefunden.",
         ""},
        {"fdw block heading of one word", VlmReason,
         Replaced(fdw, "Grenzen der Streifen", "Streifenränder"),
         "Zeile 15: 2 Wörter zu wenig. Vor den Streifenrändern stehen genau 3 freie Wörter, dort "
         "eines, daher wurde „xv“ (Wort 100, Zeile 16) als freies Wort gelesen. Die Folge: Wort "
         "104 (Zeile 16): Zahl erwartet (Vorderkante x von Streifenrand 1), „=“ gefunden.",
         ""},
        {"fdw block heading a word too many", VlmReason,
         Replaced(fdw, "Grenzen der Streifen", "Grenzen der Streifen (31)"),
         "Zeile 15: ein Wort zu viel. Vor den Streifenrändern stehen genau 3 freie Wörter, dort 4, "
         "daher wurde „(31)“ (Wort 102) zu den freien Wörtern der nächsten Zeile gezählt. Die "
         "Folge: Wort 104 (Zeile 16): Zahl erwartet (Vorderkante x von Streifenrand 1), „=“ "
         "gefunden.",
         ""},
        {"fdw coefficient heading a word short", VlmReason,
         Replaced(fdw, "Birnbaum-Koeffizienten A0 bis A20", "Koeffizienten der Skelettlinien"),
         "Zeile 50: ein Wort zu wenig. Vor den Koeffizienten stehen genau 4 freie Wörter, dort 3, "
         "daher wurde „A0“ (Wort 670, Zeile 51) als freies Wort gelesen. Die Folge: Wort 672 "
         "(Zeile 51): Zahl erwartet (A0 von Station 1), „A1“ gefunden.",
         ""},
        {"fdw a number after the coefficients", VlmReason, fdw + "0.0\n",
         "Wort 797 (Zeile 54): Die Datei endet nach den Koeffizienten der 3 Stationen, hier folgt "
         "aber noch eine Zahl. Nach dem Ende sind nur Wörter erlaubt (ein Kommentar)."},
        // *.fdp
        {"fdp wrong tag", PanelReason, Replaced(fdp, "#wl", "#w"),
         "Wort 14 (Zeile 4): Kennung „#wl“ erwartet, „#w“ gefunden."},
        {"fdp title a word too many", PanelReason, Replaced(fdp, "Spitze\n", "Spitze" + extraWord),
         "Wort 10 (Zeile 1): Kennung „#nw“ erwartet, „(Beispiel)“ gefunden. Die Kennung folgt "
         "erst als Wort 11: davor steht ein Wort zu viel (vor „#nw“ stehen genau 9 freie "
         "Wörter).",
         ""},
        {"fdp title a word too few", PanelReason, Replaced(fdp, "NACA 4415", "NACA-4415"),
         "Zeile 1: ein Wort zu wenig. Vor „#nw“ stehen genau 9 freie Wörter, dort 8, daher wurde "
         "„#nw“ (Wort 9, Zeile 2) als freies Wort gelesen. Die Folge: Wort 10 (Zeile 2): Kennung "
         "„#nw“ erwartet, „25“ gefunden.",
         ""},
        {"fdp count label a word short", PanelReason,
         Replaced(fdp, "Anzahl der_Schnitte", "der_Schnitte"),
         "Zeile 7: ein Wort zu wenig. Vor der Zahl (Schnittzahl 2M + 1) stehen genau 2 freie "
         "Wörter, dort eines, daher wurde die Zahl „31“ (Wort 21) als freies Wort gelesen. Die "
         "Folge: Wort 22 (Zeile 8): Zahl erwartet (Schnittzahl 2M + 1), „Punkte:“ gefunden.",
         ""},
        {"fdp a word short before the points", PanelReason, Replaced(fdp, "x y z [m]", "x y z"),
         "Zeile 8: ein Wort zu wenig. Vor den Punkten stehen genau 5 freie Wörter, dort 4, daher "
         "wurde die Zahl „2.374608056“ (Wort 27, Zeile 9) als freies Wort gelesen. Die Folge: "
         "Nach Wort 5699 (Zeile 1929): 5673 Zahlen erwartet (x, y, z von 31 Schnitten zu je 61 "
         "Punkten), 5672 gefunden, dann endet die Datei.",
         ""},
        // Two slips: the mend of the first is read again, and the count it then finds misfitting
        // is taken from the mended text, not from the file's (a place outside the text read).
        {"fdp a word short before the points and a count too large", PanelReason,
         Replaced(Replaced(fdp, "x y z [m]", "x y z"), "der_Schnitte 31", "der_Schnitte 33"),
         "Nach Wort 5699 (Zeile 1929): 6039 Zahlen erwartet (x, y, z von 33 Schnitten zu je 61 "
         "Punkten), 5672 gefunden, dann endet die Datei."},
        {"fdp section count too large", PanelReason,
         Replaced(fdp, "der_Schnitte 31", "der_Schnitte 33"),
         "Wort 22 (Zeile 7): Die Schnittzahl 2M + 1 ist 33, die Punkte ergeben aber 31 Schnitte "
         "zu je 61 Punkten: nach Wort 27 folgen 5673 Zahlen, verlangt sind 6039."},
        {"fdp point count too large", PanelReason, Replaced(fdp, "Schnitt 61", "Schnitt 63"),
         "Wort 19 (Zeile 6): Die Punktzahl je Schnitt 2N + 1 ist 63, die Punkte ergeben aber 31 "
         "Schnitte zu je 61 Punkten: nach Wort 27 folgen 5673 Zahlen, verlangt sind 5859."},
        {"fdp counts swapped", PanelRunReason,
         Replaced(Replaced(fdp, "Schnitt 61", "Schnitt 31"), "der_Schnitte 31", "der_Schnitte 61"),
         "Wort 19 (Zeile 6): Die Punktzahl je Schnitt 2N + 1 = 31 und die Schnittzahl 2M + 1 = 61 "
         "in Wort 22 (Zeile 7) passen nicht zu den Punkten: Schnitt 1 endet nicht an der "
         "Hinterkante, an der er beginnt. Mit 61 Punkten je Schnitt und 31 Schnitten beginnt und "
         "endet jeder Schnitt dort: sind die beiden Zahlen vertauscht?"},
        {"fdp a word too many before the points", PanelReason,
         Replaced(fdp, "x y z [m]", "x y z in [m]"),
         "Wort 28 (Zeile 8): 5673 Zahlen erwartet (x, y, z von 31 Schnitten zu je 61 Punkten), 0 "
         "gefunden, dann „[m]“. Davor steht ein Wort zu viel (vor der ersten Zahl stehen genau 5 "
         "freie Wörter).",
         ""},
        // A word inside the block is no miscount of the words before it.
        {"fdp a word inside the points", PanelReason,
         Replaced(fdp, "2.364459552 3", "2.364459552 x3"),
         "Wort 32 (Zeile 10): 5673 Zahlen erwartet (x, y, z von 31 Schnitten zu je 61 Punkten), "
         "4 gefunden, dann „x3“."},
        {"fdp a number missing", PanelReason, WithoutLastToken(fdp),
         "Nach Wort 5699 (Zeile 1929): 5673 Zahlen erwartet (x, y, z von 31 Schnitten zu je 61 "
         "Punkten), 5672 gefunden, dann endet die Datei."},
        {"fdp count out of range", PanelReason, Replaced(fdp, "Schnitt 61", "Schnitt 60"),
         "Wort 19 (Zeile 6): Punktzahl je Schnitt 2N + 1 ist 60, muss ungerade und mindestens "
         "3 sein."},
        {"fdp not finite", PanelReason, Replaced(fdp, "2.364459552 3", "2.364459552 inf"),
         "Wort 32 (Zeile 10): 5673 Zahlen erwartet (x, y, z von 31 Schnitten zu je 61 Punkten), "
         "4 gefunden, dann „inf“, das ist keine endliche Zahl."},
        {"fdp section count too small", PanelReason,
         Replaced(fdp, "der_Schnitte 31", "der_Schnitte 29"),
         "Wort 5335 (Zeile 1807): Die Datei endet nach den 29 Schnitten (2M + 1 = 29), hier "
         "folgen aber noch 366 Zahlen. Nach dem Ende sind nur Wörter erlaubt (ein Kommentar)."},
        {"fdp symmetric root not at y = 0", PanelReason,
         Replaced(fdp, "\n1 0 -0.04366094291\n", "\n1 0.01 -0.04366094291\n"),
         "Wort 2774 (Zeile 939): Die Symmetrie-Kennzahl „#sf 1“ verlangt den mittleren Schnitt 16 "
         "bei y = 0, Punkt 1 hat y = 0.01."},
        // Decimal commas, in every reader.
        {"fdt decimal comma", LltReason, Replaced(fdt, "#dc 1", "#dc 1,0"),
         "Wort 12 (Zeile 3): Zahl erwartet (Auftriebsanstiegsfaktor f), „1,0“ gefunden. "
         "Dezimalkomma? Luvo liest Zahlen mit Punkt."},
        {"fde decimal comma in a segment", EtlReason,
         Replaced(fde, "0.5 10.0 2.0 15.0", "1,0 4 0,8 20"),
         "Wort 19 (Zeile 6): 40 Zahlen erwartet (Länge, Winkel, Tiefe und Pfeilung der 10 "
         "Segmente), 0 gefunden, dann „1,0“. Dezimalkomma? Luvo liest Zahlen mit Punkt."},
        {"fdw decimal comma", VlmReason, Replaced(fdw, "nue 5", "nue 5,0"),
         "Wort 664 (Zeile 48): Zahl erwartet (V-Stellung von Segment 1), „5,0“ gefunden. "
         "Dezimalkomma? Luvo liest Zahlen mit Punkt."},
        {"fdp decimal comma", PanelReason, Replaced(fdp, "#e 0.1", "#e 0,1"),
         "Wort 13 (Zeile 3): Zahl erwartet (Längenfaktor der Hinterkantenreihe), „0,1“ gefunden. "
         "Dezimalkomma? Luvo liest Zahlen mit Punkt."},
        {"pol decimal comma", ContourReason, Replaced(pol, "0.5 0.04", "0,5 0,04"),
         "Zeile 2: zwei Zahlen „x z“ erwartet, „0,5 0,04“ gefunden. Dezimalkomma? Luvo liest "
         "Zahlen mit Punkt."},
        // A control byte is shown, and the reason goes on after it.
        {"fdt NUL in a tag", LltReason, Replaced(fdt, "#dc", std::string("#d\0c", 4)),
         "Wort 11 (Zeile 3): Kennung „#dc“ erwartet, „#d\\x00c“ gefunden."},
        {"fdt ASCII controls in a tag", LltReason,
         Replaced(fdt, "#dc",
                  "#d\x01\x1B\x7F"
                  "c"),
         "Wort 11 (Zeile 3): Kennung „#dc“ erwartet, „#d\\x01\\x1B\\x7Fc“ gefunden."},
        // C1 controls: a cp1252 dash (a lone byte), and one in UTF-8 (two bytes). Letters of
        // either encoding stay letters.
        {"fde cp1252 dash in a tag", EtlReason,
         Replaced(fde, "#de",
                  "#d\x96"
                  "e"),
         "Wort 15 (Zeile 4): Kennung „#de“ erwartet, „#d\\x96e“ gefunden."},
        {"fdw UTF-8 C1 control in a tag", VlmReason, Replaced(fdw, "#ss", "#\xC2\x85s\xC3\xBC"),
         "Wort 14 (Zeile 4): Kennung „#ss“ erwartet, „#\\xC2\\x85sü“ gefunden."},
        {"fdp Latin-1 letter and C1 byte in a tag", PanelReason, Replaced(fdp, "#wl", "#\xFC\x9F"),
         "Wort 14 (Zeile 4): Kennung „#wl“ erwartet, „#ü\\x9F“ gefunden."},
        // *.cfg
        {"cfg key missing", PartsConfigReason, Replaced(cfg, "k_x1: 0\n", ""),
         "Die Zeile mit dem Schlüssel „k_x1“ fehlt."},
        {"cfg value out of range", PartsConfigReason, Replaced(cfg, "mach: 2.0", "mach: 0.5"),
         "Zeile 10: „mach“ ist 0.5, erlaubt ist 1 < mach <= 5."},
        {"cfg value no number", PartsConfigReason, Replaced(cfg, "kappa: 1.4", "kappa: 1,4"),
         "Zeile 12: Zahl erwartet für „kappa“, „1,4“ gefunden. Dezimalkomma? Luvo liest Zahlen "
         "mit Punkt."},
        {"cfg without mode", PartsConfigReason, Replaced(cfg, "mode: asym_sym\n", ""),
         "Die Zeile „mode: asym_sym“ oder „mode: profile“ fehlt."},
        {"cfg unknown mode", ContourConfigReason, Replaced(cfg, "mode: asym_sym", "mode: asym"),
         "Zeile 8: „mode: asym_sym“ oder „mode: profile“ erwartet, „mode: asym“ gefunden."},
        {"cfg point without bar", PartsConfigReason,
         Replaced(cfg, "0.75000000 | 0.02", "0.75 0.02"),
         "Zeile 33: Punkt „x | z“ erwartet für „sym_2“, „0.75 0.02000000“ gefunden."},
        {"cfg of the other window", ContourConfigReason, cfg,
         "Zeile 8: „mode: profile“ erwartet, „mode: asym_sym“ gefunden."},
        // *.pol
        {"pol bad line", ContourReason, Replaced(pol, "0.5 0.04\n", "0.5 0.04 x\n"),
         "Zeile 2: zwei Zahlen „x z“ erwartet, „0.5 0.04 x“ gefunden."},
        {"pol x out of range", ContourReason, Replaced(pol, "0.5 -0.04", "1.5 -0.04"),
         "Zeile 4: x liegt nicht zwischen 0 und 1: „1.5 -0.04“."},
        {"pol without leading edge", ContourReason, Replaced(pol, "0 0\n", ""),
         "Kein Punkt mit x = 0: die Vorderkante fehlt, an der die Oberseite endet und die "
         "Unterseite beginnt."},
        {"pol upper side short", ContourReason, "0.9 0\n0.5 0.04\n0 0\n0.5 -0.04\n1 0\n",
         "Die Oberseite (vor der Vorderkante x = 0) erreicht die Hinterkante x = 1 nicht."},
        {"pol lower side short", ContourReason, "1 0\n0.5 0.04\n0 0\n0.5 -0.04\n0.9 0\n",
         "Die Unterseite (nach der Vorderkante x = 0) erreicht die Hinterkante x = 1 nicht."},
    };
    // SCOPED_TRACE adds the case's name to every failure below, since all cases run in one test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole reason is compared, so a shifted word number, a changed count or changed
        // wording each fail.
        EXPECT_EQ(c.read(c.text), c.reason);
        if (c.mended != nullptr) {
            // The mend is made from the expected reason, not from the one the reader gave. A wrong
            // reason still gets the intended mend, and the mended file is then checked against
            // `mended` on its own.
            EXPECT_EQ(c.read(Mended(c.text, c.reason)), c.mended);
        }
    }
}

// Declared here because the tests below call it before its definition at the end of the file.
std::vector<std::pair<const char*, std::function<std::string(const std::string&)>>> FileReaders();

// Each way a file cannot be read has its own reason, and a size over the bound is never rounded
// down to it.
TEST(FileReadReasons, AFileThatCannotBeReadSaysWhy) {
    // All names below are relative, so the links, files and pipe are made in the scoped work
    // directory.
    luvo::test::ScopedWorkDir work;
    namespace fs = std::filesystem;
    // Two links that point at each other form a loop. Reading either gives the loop reason, not
    // "nicht vorhanden".
    fs::create_symlink("kreis2.fdw", "kreis1.fdw");
    fs::create_symlink("kreis1.fdw", "kreis2.fdw");
    // A link to a name that does not exist reads as a missing file, the same as "fehlt.fdw".
    fs::create_symlink("weg.fdw", "verwaist.fdw");
    // A regular file, so "datei/unter.fdw" uses a file as a directory, which also reads as "nicht
    // vorhanden".
    std::ofstream("datei").close();
    // Sparse: no disk space taken.
    const std::pair<const char*, unsigned long long> sizes[] = {{"knapp.fdw", (32ull << 20) + 1},
                                                                {"halb.fdw", (65ull << 20) / 2},
                                                                {"gross.fdw", 40ull << 20}};
    // Each file is created empty and then extended with zeros. With MB as 2^20 bytes, knapp is
    // 33554433 bytes, one byte over the bound, and must show as "32.1 MB", not "32 MB". halb is
    // 32.5 MB, and gross is 40 MB.
    for (const auto& [name, size] : sizes) {
        std::ofstream(name).close();
        fs::resize_file(name, size);
    }
    // A pipe that nobody writes is an empty file, read at once.
    ASSERT_EQ(mkfifo("leer.fdw", 0600), 0);
    // The sentence shared by all three size reasons. Each reason puts the file's own size before
    // it.
    const std::string bound =
        ": Luvo liest Dateien bis 32 MB, weit mehr als jede Datei dieser Art "
        "braucht.";
    // All names go to the same .fdw reader. Every way of not reading a file is checked before any
    // word of it is read.
    const struct {
        const char* name;
        std::string reason;
    } cases[] = {
        {"fehlt.fdw", "Die Datei ist nicht vorhanden."},
        {"verwaist.fdw", "Die Datei ist nicht vorhanden."},
        {"datei/unter.fdw", "Die Datei ist nicht vorhanden."},
        {".", "Der Name ist ein Ordner, keine Datei."},
        {"kreis1.fdw",
         "Die Datei kann nicht gelesen werden: ihre symbolischen Verknüpfungen führen im Kreis."},
        {"knapp.fdw", "Die Datei ist zu groß (32.1 MB)" + bound},
        {"halb.fdw", "Die Datei ist zu groß (32.5 MB)" + bound},
        {"gross.fdw", "Die Datei ist zu groß (40 MB)" + bound},
        {"leer.fdw",
         "Nach Wort 0 (Zeile 1): 9 freie Wörter erwartet, 0 gefunden, dann endet die "
         "Datei."},
    };
    // A fresh error per name, so no message can carry over from the previous case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        luvo::ReadError e;
        EXPECT_FALSE(ReadVlmGridFile(c.name, &e));
        // The reason names no path. It is the same sentence whichever name failed.
        EXPECT_EQ(e.message, c.reason);
    }
    // Bytes of another encoding are shown, not dropped.
    EXPECT_EQ(luvo::QuotedText("\xDC"
                               "berschall"),
              "„Überschall“");
}

// A file without permission to read, also for root.
TEST(FileReadReasons, ADeniedFileSaysSo) {
    // The denied file holds the .fdt sample, but every reader below is handed it. The refusal
    // comes before its words are read, so readers of other kinds give the same reason.
    luvo::test::TempDir dir;
    const luvo::test::ReadDeniedFile denied(dir.file("grid.fdt"), Sample("grid.fdt"));
    // Where this process can still read the file despite the denial, there is nothing to check and
    // the test is skipped.
    if (!denied.Denied()) GTEST_SKIP() << "no way to deny a read here";
    // Each kind's reader is called by the file's path, through the same table the endless-file
    // test uses.
    for (const auto& [kind, read] : FileReaders()) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(read(dir.file("grid.fdt")),
                  "Die Datei kann nicht gelesen werden: keine Berechtigung.");
    }
}

// The reason each reader gives for the file `name`; empty when it reads it.
std::vector<std::pair<const char*, std::function<std::string(const std::string&)>>> FileReaders() {
    // Order matters: entry 2 is the .fdw reader, which the pipe check below takes by index.
    return {
        {"fdt",
         [](const std::string& name) {
             // Reads the file by name through the same solver as the text reader above, so the
             // refusals of a file come from the file-reading path.
             LltSolver s;
             luvo::ReadError e;
             return s.ReadGridFile(name, &e) ? std::string() : e.message;
         }},
        {"fde",
         [](const std::string& name) {
             EtlSolver s;
             luvo::ReadError e;
             return s.ReadGridFile(name, &e) ? std::string() : e.message;
         }},
        {"fdw",
         [](const std::string& name) {
             luvo::ReadError e;
             return ReadVlmGridFile(name, &e) ? std::string() : e.message;
         }},
        {"fdp",
         [](const std::string& name) {
             // For .fdp only the header is read from the file. That is enough for every refusal
             // that happens before any word is read.
             luvo::ReadError e;
             return ReadPanel3dGridHeader(name, &e) ? std::string() : e.message;
         }},
        {"cfg",
         [](const std::string& name) {
             // The .cfg file is read as the Parts window, starting from that window's defaults.
             SupersonicSettings s = SupersonicDefaultSettings(SupersonicWindow::Parts);
             luvo::ReadError e;
             return ReadSupersonicConfigFile(name, SupersonicWindow::Parts, s, &e) ? std::string()
                                                                                   : e.message;
         }},
        {"pol",
         [](const std::string& name) {
             // The .pol reader fills `c` and reports its reason in `e`.
             SupersonicContour c;
             luvo::ReadError e;
             return ReadSupersonicContourFile(name, c, &e) ? std::string() : e.message;
         }},
    };
}

// A file that never ends (a device, a pipe written without end) or is far too large is refused
// by every reader, soon and without holding more than the bound. The readers run in a child
// process, so that one that would read on for ever is stopped and measured from outside.
TEST(FileReadReasons, AnEndlessOrHugeFileIsRefusedSoonAndInBoundedMemory) {
    // Every path below is given to every reader, whatever kind its name suggests. Each must refuse
    // it on size or time before looking at its words.
    luvo::test::TempDir dir;
    const std::string endless = dir.file("grid.fdw");
    // /dev/zero never ends: reading it yields zeros for as long as the reader asks.
    std::filesystem::create_symlink("/dev/zero", endless);
    const std::string pipe = dir.file("pipe.fdw");
    // A FIFO, so the writer thread in the child decides what arrives and when.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string huge = dir.file("huge.fdp");
    std::ofstream(huge).close();
    // A regular file 40 MB long, over the 32 MB bound, but taking no disk space.
    std::filesystem::resize_file(huge, 40ull << 20);  // sparse: no disk space taken

    // For a source whose stat shows no size, the bound is reached by reading, and the reason says
    // so instead of giving a size.
    const std::string endlessReason =
        "Die Datei endet nicht nach 32 MB (ein Gerät oder eine endlose Quelle?): Luvo liest "
        "Dateien bis 32 MB, weit mehr als jede Datei dieser Art braucht.";
    // The time bound, 5 s, for a source that delivers too slowly. It is accepted as well as the
    // endless reason below.
    const std::string stalledReason =
        "Die Datei ist nach 5 s noch nicht ganz gelesen (eine Pipe, ein Gerät oder ein "
        "Netzlaufwerk, das nichts mehr liefert?): Luvo wartet höchstens 5 s auf eine Datei.";
    // The same wording as "gross.fdw" in the test above: a size known beforehand is reported as
    // that size.
    const std::string hugeReason =
        "Die Datei ist zu groß (40 MB): Luvo liest Dateien bis 32 MB, weit mehr als jede Datei "
        "dieser Art braucht.";
    // Taken before the fork, so the 90 s limit covers the child's whole run.
    const auto start = std::chrono::steady_clock::now();
    // The child runs all readers. The parent only waits, measures the child's peak memory from
    // outside, and kills a child that runs on.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Each failure is printed; the exit code says whether there was one.
        int failures = 0;
        // The child cannot use gtest's expectations, so each mismatch is printed with the reason
        // it got and counted for the exit code.
        auto check = [&](const char* what, const std::string& got, const std::string& want) {
            if (got == want) return;
            ++failures;
            std::fprintf(stderr, "%s: „%s“\n", what, got.c_str());
        };
        // Both the endless source and the huge file go to every reader.
        for (const auto& [kind, read] : FileReaders()) {
            // The 32 MB of an endless source come well within the time bound, but a sanitizer
            // build on a busy machine may reach the time bound first: that refusal is bounded too.
            const std::string endlessGot = read(endless);
            // Either refusal is fine for the endless source. Any other reason is printed as a
            // mismatch against the endless reason.
            if (endlessGot != stalledReason) check(kind, endlessGot, endlessReason);
            check(kind, read(huge), hugeReason);
        }
        // A pipe that a writer fills without end. A first reader lets the writer's open return
        // before the reader under test comes; the writer stops when both have gone.
        std::signal(SIGPIPE, SIG_IGN);
        // Opening a FIFO for reading with O_NONBLOCK returns at once without a writer. With this
        // reader present, the writer's blocking open below also returns at once.
        const int holder = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        // Set by the writer once its open has returned, so the reader under test only starts when
        // the pipe has a writer.
        std::atomic<bool> opened{false};
        std::thread writer([&] {
            // On a failed open the flag is still set, so the main thread never waits for ever. The
            // writer then returns without writing.
            const int out = open(pipe.c_str(), O_WRONLY);
            opened = true;
            if (out < 0) return;
            // Static, so 64 KiB of zeros are not placed on the thread's stack.
            static const char zeros[65536] = {};
            // Each write blocks while the pipe is full, and the holder never reads. The loop ends
            // only when write fails, once both readers have closed and SIGPIPE is ignored.
            while (write(out, zeros, sizeof zeros) > 0) {
            }
            close(out);
        });
        while (!opened) std::this_thread::yield();
        // The .fdw reader on the pipe, which delivers zeros as fast as they are read.
        const std::string pipeReason = FileReaders()[2].second(pipe);
        // As with /dev/zero, the stall reason is accepted, and any other reason is checked against
        // the endless one.
        if (pipeReason != stalledReason) check("pipe", pipeReason, endlessReason);
        // Closing the holder leaves the pipe without readers, so the writer's next write fails and
        // its loop ends before the join.
        close(holder);
        writer.join();
        // _exit runs no exit handlers and does not flush stdio buffers, so stderr is flushed by
        // hand before it.
        std::fflush(stderr);
        // _exit also skips gtest's teardown in the child, so only the parent reports this test's
        // result.
        _exit(failures == 0 ? 0 : 1);
    }
    // A reader that reads on never ends; the bounded ones take well under a second each alone,
    // but up to tens of seconds together in the sanitizer build on a busy machine.
    constexpr auto kLimit = std::chrono::seconds(90);
    // `status` and `usage` are filled when the child is reaped. ru_maxrss is the child's own peak
    // memory.
    int status = 0;
    struct rusage usage {};
    pid_t done = 0;
    // Polls every 20 ms without blocking, until the child has exited or 90 s have passed since the
    // fork. wait4 returns 0 while the child still runs.
    while ((done = wait4(child, &status, WNOHANG, &usage)) == 0 &&
           std::chrono::steady_clock::now() - start < kLimit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The child is still running after 90 s: a reader kept reading.
    if (done == 0) {
        // The child is killed and then reaped, so no zombie is left behind and `usage` still gets
        // filled.
        kill(child, SIGKILL);
        wait4(child, &status, 0, &usage);
        FAIL() << "the readers did not refuse the endless files within 90 s";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "see the reasons above";
    // ru_maxrss in kB: the test binary's own size plus about the bound.
    EXPECT_LT(usage.ru_maxrss, 400L * 1024) << "kB at most";
}

}  // namespace
