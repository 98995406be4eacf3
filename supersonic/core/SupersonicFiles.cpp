/*
 * Reads and writes the supersonic method's configuration, result and coordinate files. A
 * configuration is a series of "key: value" lines: KeyTable maps each key of a window onto a field
 * of SupersonicSettings, ApplyEntry checks and stores one value, and ReadSupersonicConfigText
 * reads a whole text into a copy that replaces the settings only when the mode matches and every
 * key the writer writes is present. SupersonicConfigText writes those same keys, and
 * WriteSupersonicConfig reads its own text back before any file is opened. The result and
 * coordinate writers lay out a finished SupersonicProfile, and the contour reader splits a point
 * list at its leading edge into an upper and a lower side.
 */
#include "supersonic/core/SupersonicFiles.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "common/core/NumberText.h"
#include "common/core/ResultFile.h"
#include "common/core/TextScanner.h"
#include "common/core/TokenReader.h"
#include "supersonic/core/SupersonicSolver.h"

namespace {

// ---- reading ----

bool IsWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Only leading white space is cut: a trailing blank stays in the text and is left for WholeNumber
// to accept.
std::string_view TrimLeft(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && IsWhite(s[i])) ++i;
    return s.substr(i);
}

// The lines of a text, of any length, each without its LF and one CR before it; no line after a
// final LF.
class LineReader {
  public:
    // A UTF-8 byte order mark, as some editors write one, is no part of the first line.
    explicit LineReader(std::string_view text)
        : text_(luvo::StartsWith(text, kByteOrderMark) ? text.substr(kByteOrderMark.size())
                                                       : text) {}

    // Returns false once every byte is read, so "a\r\nb\n" gives "a", then "b", then false; a
    // final LF starts no empty line.
    bool Next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        const size_t end = text_.find('\n', pos_);
        line =
            text_.substr(pos_, end == std::string_view::npos ? std::string_view::npos : end - pos_);
        pos_ = end == std::string_view::npos ? text_.size() : end + 1;
        // Only one CR is dropped: "a\r\r\n" gives "a\r".
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++number_;
        return true;
    }

    // The number of the line read last, from 1.
    int Number() const { return number_; }

  private:
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string_view text_;
    size_t pos_ = 0;
    int number_ = 0;
};

std::string Quoted(std::string_view text) { return luvo::QuotedText(text); }

std::string LinePlace(int line) { return "Zeile " + std::to_string(line) + ": "; }

// Key and value of a configuration line; false for a line that begins with a blank or "#".
bool ConfigEntry(std::string_view line, std::string_view& key, std::string_view& value) {
    // An empty line is not refused here: it gives an empty key, which matches no table entry and
    // is skipped by the reader.
    if (!line.empty() && (line[0] == ' ' || line[0] == '#')) return false;
    const size_t colon = line.find(':');
    // The key is trimmed on the left only, so "mach :" gives the key "mach " and matches nothing;
    // the missing "mach" is then reported.
    key = TrimLeft(line.substr(0, colon));
    value = colon == std::string_view::npos ? std::string_view() : TrimLeft(line.substr(colon + 1));
    return true;
}

// A value that is one number and nothing else (blanks after it aside): "2.5 # Kommentar", "zz",
// "2,5" or an empty value is none.
bool WholeNumber(std::string_view text, double& value) {
    luvo::TextScanner in(text);
    std::string_view rest;
    return in.Number(value) && !in.Word(rest);
}

// The index of a key that is the prefix and one digit; -1 for any other key with the prefix
// (such a line addresses no slot).
int IndexAfter(std::string_view key, std::string_view prefix) {
    // "asym_3" with the prefix "asym_" gives 3; "asym_12" and "asym_" give -1.
    if (key.size() != prefix.size() + 1) return -1;
    const char c = key[prefix.size()];
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

// A point value "x | z": a number on either side of the one "|". A value without one is a line
// cut short, not a point on the chord.
bool PointValue(std::string_view value, SupersonicPoint& point) {
    // Only the first "|" splits: in "0.1 | 0.2 | 3" the right side "0.2 | 3" is not one number, so
    // the point is refused.
    const size_t bar = value.find('|');
    if (bar == std::string_view::npos) return false;
    return WholeNumber(value.substr(0, bar), point.x) &&
           WholeNumber(value.substr(bar + 1), point.z);
}

enum class KeyKind { Mach, Alpha, Kappa, Count, Point, Flag, Value, Coefficient };

struct KeySpec {
    const char* name;
    KeyKind kind;
    bool prefix;  // the key carries an index after the name
    // The pointers below address fields of the settings that KeyTable was given; each kind uses
    // only its own pointer, and the others stay null.
    SupersonicSide* side = nullptr;
    bool* flag = nullptr;
    std::string* text = nullptr;
    double* value = nullptr;
    double zLow = -kSupersonicSupportZLimit;  // lowest height of a support point
};

// The entries hold pointers into `s`, so the table is valid only while `s` lives, and it writes
// into `s` alone. Matching takes the first entry whose name fits, in the order pushed here.
std::vector<KeySpec> KeyTable(SupersonicWindow window, SupersonicSettings& s) {
    std::vector<KeySpec> keys = {{"mach", KeyKind::Mach, false},
                                 {"alpha*", KeyKind::Alpha, false},
                                 {"kappa", KeyKind::Kappa, false}};
    // Each side adds two entries: its count key, and a prefix key whose index names the support
    // slot.
    auto side = [&keys](const char* count, const char* point, SupersonicSide& part, double zLow) {
        keys.push_back({count, KeyKind::Count, false, &part});
        keys.push_back({point, KeyKind::Point, true, &part, nullptr, nullptr, nullptr, zLow});
    };
    auto value = [&keys](const char* name, std::string& text, double& number) {
        keys.push_back({name, KeyKind::Value, false, nullptr, nullptr, &text, &number});
    };
    auto flag = [&keys](const char* name, bool& on) {
        keys.push_back({name, KeyKind::Flag, false, nullptr, &on});
    };
    const double below = -kSupersonicSupportZLimit;
    if (window == SupersonicWindow::Parts) {
        side("anzahl_asym", "asym_", s.part1, below);
        flag("bbk_aktiv", s.coefficientMode);
        // The coefficient entry points at no field: ApplyEntry writes it into the settings'
        // coefficient arrays by its index.
        keys.push_back({"bbk_A", KeyKind::Coefficient, true});
        // The thickness part's drag keeps its points on or above the chord.
        side("anzahl_sym", "sym_", s.part2, 0.0);
        flag("spline", s.part2.spline);
        value("k_x0", s.part2.curvatureStartText, s.part2.curvatureStart);
        value("k_x1", s.part2.curvatureEndText, s.part2.curvatureEnd);
    } else {
        side("anzahl_os", "os_", s.part1, below);
        side("anzahl_us", "us_", s.part2, below);
        flag("spline_os", s.part1.spline);
        flag("spline_us", s.part2.spline);
        value("k_x0_o", s.part1.curvatureStartText, s.part1.curvatureStart);
        value("k_x1_o", s.part1.curvatureEndText, s.part1.curvatureEnd);
        value("k_x0_u", s.part2.curvatureStartText, s.part2.curvatureStart);
        value("k_x1_u", s.part2.curvatureEndText, s.part2.curvatureEnd);
    }
    return keys;
}

// Applies one entry; the reason, empty when it applied, why its value is not one the window's
// field or drag could give.
std::string ApplyEntry(const KeySpec& k, std::string_view key, std::string_view value,
                       SupersonicSettings& s) {
    const std::string name = Quoted(key);
    double v = 0.0;
    // A point value is two numbers around "|" and is checked by PointValue below; every other kind
    // must be exactly one number.
    if (k.kind != KeyKind::Point && !WholeNumber(value, v)) {
        return "Zahl erwartet für " + name + ", " + Quoted(value) + " gefunden." +
               luvo::CommaHint(value);
    }
    auto outside = [&](const char* range) {
        return name + " ist " + std::string(value) + ", erlaubt ist " + range + ".";
    };
    auto flow = [&](std::string& text, double& number, bool inRange, const char* range) {
        if (!inRange) return outside(range);
        text = std::string(value);
        number = v;
        return std::string();
    };
    switch (k.kind) {
        case KeyKind::Mach:
            return flow(s.machText, s.mach, v > 1.0 && v <= 5.0, "1 < mach <= 5");
        case KeyKind::Alpha:
            return flow(s.alphaText, s.alpha, v >= -15.0 && v <= 15.0, "-15 <= alpha* <= 15");
        case KeyKind::Kappa:
            return flow(s.kappaText, s.kappa, v > 1.0 && v <= 2.0, "1 < kappa <= 2");
        case KeyKind::Count:
            // The count field takes a fractional count and truncates it.
            if (!(v >= 0.0 && v <= 4.0)) return outside("0 bis 4");
            k.side->countText = std::string(value);
            k.side->count = static_cast<int>(v);
            return std::string();
        case KeyKind::Point: {
            // A prefix match such as "asym_x" or "asym_12" reaches this point and is refused here
            // because its index is not a single digit.
            const int slot = IndexAfter(key, k.name);
            SupersonicPoint p;
            if (slot < 1 || slot > SupersonicProfile::kSupportSlots) {
                return name + " nennt keinen Stützpunkt: erlaubt sind " + k.name + "1 bis " +
                       k.name + std::to_string(SupersonicProfile::kSupportSlots) + ".";
            }
            if (!PointValue(value, p)) {
                return "Punkt „x | z“ erwartet für " + name + ", " + Quoted(value) + " gefunden." +
                       luvo::CommaHint(value);
            }
            if (!(p.x >= 0.0 && p.x <= 1.0)) {
                return "x von " + name + " liegt nicht zwischen 0 und 1.";
            }
            if (!(p.z >= k.zLow && p.z <= kSupersonicSupportZLimit)) {
                return k.zLow == 0.0 ? "z von " + name + " liegt nicht zwischen 0 und 1."
                                     : "z von " + name + " liegt nicht zwischen -1 und 1.";
            }
            // Slots are named from 1 in the file and stored from 0, so "os_1" fills
            // supportPoints[0].
            k.side->supportPoints[slot - 1] = p;
            return std::string();
        }
        case KeyKind::Flag:
            // Only exactly 0 or 1 is allowed: "1.0" passes, "0.5" is refused.
            if (v != 0.0 && v != 1.0) return outside("0 oder 1");
            *k.flag = v == 1.0;
            return std::string();
        // The curvature values take any number; no range is checked here.
        case KeyKind::Value:
            *k.text = std::string(value);
            *k.value = v;
            return std::string();
        case KeyKind::Coefficient: {
            // Coefficients are numbered from 0, unlike the support slots: "bbk_A0" fills index 0.
            const int index = IndexAfter(key, k.name);
            if (index < 0 || index >= SupersonicProfile::kSupportSlots) {
                return name + " nennt keinen Koeffizienten: erlaubt sind bbk_A0 bis bbk_A" +
                       std::to_string(SupersonicProfile::kSupportSlots - 1) + ".";
            }
            s.coefficientTexts[index] = std::string(value);
            s.coefficients[index] = v;
            return std::string();
        }
    }
    return name + " ist unbekannt.";
}

// The value of the mode line that names the window.
std::string_view ModeOf(SupersonicWindow window) {
    return window == SupersonicWindow::Parts ? "asym_sym" : "profile";
}

constexpr const char* kBothModes = "„mode: asym_sym“ oder „mode: profile“";

// The indices of a key that the writers write, one bit each: support slots 1 to 4, coefficients
// 0 to 5, bit 0 for a key without an index.
unsigned WrittenIndices(const KeySpec& k) {
    // 0x1E sets bits 1 to 4 and 0x3F sets bits 0 to 5, which matches SideLines' four slots and the
    // writer's six coefficients.
    if (k.kind == KeyKind::Point) return 0x1Eu;
    if (k.kind == KeyKind::Coefficient) return 0x3Fu;
    return 1u;
}

// ---- writing ----

// A configuration's text, built whole before it is checked and written.
struct ConfigText {
    // ConfigText and luvo::ResultFile both have a Text method, so the templates below write the
    // same lines into a string or into a file.
    std::string text;
    void Text(std::string_view utf8) { text += utf8; }
};

std::string Fixed8(double v) { return luvo::FormatNumber("%.8f", v); }

std::string PointText(const SupersonicPoint& p) { return Fixed8(p.x) + " | " + Fixed8(p.z); }

// Lines 2 to 7 of every file: the shock-expansion results as the window shows them.
template <class Out>
void ResultHeader(Out& f, const SupersonicShockTexts& shock) {
    // The "#" lines are skipped by ConfigEntry, so the results in a configuration file are never
    // read back.
    f.Text("# \n");
    f.Text("# cWw:   " + shock.waveDrag + " \n");
    f.Text("# cA:    " + shock.lift + " \n");
    f.Text("# cM:    " + shock.moment + " \n");
    f.Text("# xA/t:  " + shock.pressurePoint + " \n");
    f.Text("\n");
}

template <class Out>
void FlowLines(Out& f, const SupersonicSettings& s) {
    f.Text("\n");
    f.Text("mach: " + s.machText + "\n");
    f.Text("alpha*: " + s.alphaText + "\n");
    f.Text("kappa: " + s.kappaText + "\n");
    f.Text("\n");
}

// The count line and always the first four support slots.
template <class Out>
void SideLines(Out& f, const char* countKey, const char* pointKey, const SupersonicSide& side) {
    // The count text is written as it was read, so a count read as "2.7" is written back as "2.7"
    // and not as 2.
    f.Text(std::string(countKey) + ": " + side.countText + "\n");
    for (int k = 1; k <= 4; ++k) {
        f.Text(pointKey + std::to_string(k) + ": " + PointText(side.supportPoints[k - 1]) + "\n");
    }
}

template <class Out>
void SplineLines(Out& f, const char* splineKey, const char* startKey, const char* endKey,
                 const SupersonicSide& side) {
    f.Text(std::string(splineKey) + ": " + (side.spline ? "1" : "0") + "\n");
    f.Text(std::string(startKey) + ": " + side.curvatureStartText + "\n");
    f.Text(std::string(endKey) + ": " + side.curvatureEndText + "\n");
}

// Writes items first to last, each preceded by a tab, all on one line and without a line end; the
// caller ends the line.
void Block(luvo::ResultFile& f, int first, int last, const std::function<double(int)>& item) {
    std::string line;
    for (int i = first; i <= last; ++i) line += "\t" + Fixed8(item(i));
    f.Text(line);
}

// Only the first place where `ending` occurs is looked at, and it must lie anywhere but at
// position 0. A path that merely begins with the ending, such as ".cfg", does not count.
bool Contains(std::string_view path, std::string_view ending) {
    const size_t at = path.find(ending);
    return at != std::string_view::npos && at > 0;
}

}  // namespace

// Later tests overwrite earlier ones, so "a.dat.pol" is a coordinate file and "a.cfg.dat" is a
// result file.
SupersonicFileType SupersonicSaveFileType(std::string_view path) {
    SupersonicFileType type = SupersonicFileType::None;
    if (Contains(path, ".cfg")) type = SupersonicFileType::Config;
    if (Contains(path, ".dat")) type = SupersonicFileType::Result;
    if (Contains(path, ".pol")) type = SupersonicFileType::Coordinates;
    return type;
}

SupersonicFileType SupersonicOpenFileType(std::string_view path) {
    SupersonicFileType type = SupersonicFileType::None;
    if (Contains(path, ".cfg")) type = SupersonicFileType::Config;
    if (Contains(path, ".pol")) type = SupersonicFileType::Coordinates;
    return type;
}

// The first mode line decides; any value but "asym_sym", and a text with no mode line at all,
// gives the contour window.
SupersonicWindow SupersonicProbeConfigText(std::string_view text) {
    LineReader lines(text);
    std::string_view line, key, value;
    while (lines.Next(line)) {
        if (ConfigEntry(line, key, value) && key == "mode") {
            return value == "asym_sym" ? SupersonicWindow::Parts : SupersonicWindow::Contour;
        }
    }
    return SupersonicWindow::Contour;
}

SupersonicWindow SupersonicProbeConfigFile(const std::string& path) {
    std::string text;
    // An unreadable file also gives the contour window; the read that follows reports the error.
    if (!luvo::ReadTextFile(path, text)) return SupersonicWindow::Contour;
    return SupersonicProbeConfigText(text);
}

bool ReadSupersonicConfigText(std::string_view text, SupersonicWindow window,
                              SupersonicSettings& settings, std::string* refusedKey,
                              luvo::ReadError* error, std::string* twice) {
    // Records the refused key for the caller and gives luvo::ReadFailed's result, which every
    // refusal below returns.
    auto refuse = [refusedKey, error](std::string_view key, std::string why) {
        if (refusedKey != nullptr) *refusedKey = std::string(key);
        return luvo::ReadFailed(error, std::move(why));
    };
    // Read into a copy: a file refused anywhere changes nothing.
    SupersonicSettings read = settings;
    // The table points into `read`, so the entries change only the copy until it is moved into
    // `settings` at the end.
    const std::vector<KeySpec> keys = KeyTable(window, read);
    // The indices found of each key of the table (bit 0 for a key without one).
    std::vector<unsigned> found(keys.size(), 0u);
    bool modeFound = false;
    // The line of each key read: a key given twice takes its later value, as every line sets
    // what it names, but a student who wrote it twice by mistake is told which line counts.
    std::map<std::string, int, std::less<>> lineOfKey;
    std::string firstTwice;
    // emplace keeps the first line of each key, so at->second is where the key first stood; only
    // the first repeated key is reported.
    auto note = [&lineOfKey, &firstTwice](std::string_view key, int line) {
        const auto [at, first] = lineOfKey.emplace(std::string(key), line);
        if (first || !firstTwice.empty()) return;
        firstTwice = LinePlace(line) + Quoted(key) + " steht schon in Zeile " +
                     std::to_string(at->second) + "; es gilt Zeile " + std::to_string(line) + ".";
    };
    LineReader lines(text);
    std::string_view line, key, value;
    while (lines.Next(line)) {
        if (!ConfigEntry(line, key, value)) continue;
        // The mode line may stand anywhere; keys read before it are already in `read`, which is
        // thrown away if the mode is wrong.
        if (key == "mode") {
            // A file of the other window, or of no window, is no configuration of this one. An
            // unknown mode may be a slip in either: both are named.
            if (value != ModeOf(window)) {
                const bool known = value == ModeOf(SupersonicWindow::Parts) ||
                                   value == ModeOf(SupersonicWindow::Contour);
                return refuse(
                    key, LinePlace(lines.Number()) +
                             (known ? "„mode: " + std::string(ModeOf(window)) + "“" : kBothModes) +
                             " erwartet, " + Quoted(line) + " gefunden.");
            }
            note(key, lines.Number());
            modeFound = true;
            continue;
        }
        // A key that matches no entry is skipped without a word; for a misspelt key, only the
        // missing key it should have been is reported.
        for (size_t i = 0; i < keys.size(); ++i) {
            const KeySpec& k = keys[i];
            const bool match = k.prefix ? luvo::StartsWith(key, k.name) : key == k.name;
            if (!match) continue;
            const std::string why = ApplyEntry(k, key, value, read);
            if (!why.empty()) return refuse(key, LinePlace(lines.Number()) + why);
            // ApplyEntry has already refused any prefix key without a valid index, so the shift is
            // never by -1.
            found[i] |= 1u << (k.prefix ? IndexAfter(key, k.name) : 0);
            note(key, lines.Number());
            break;
        }
    }
    if (!modeFound) return refuse("mode", std::string("Die Zeile ") + kBothModes + " fehlt.");
    // The writers write every key: a file without one is cut short or is no configuration.
    for (size_t i = 0; i < keys.size(); ++i) {
        // With the slots "asym_1" and "asym_2" found, found is 0b00110 and the written bits are
        // 0b11110, so missing is 0b11000; the loop below stops at bit 3 and reports "asym_3", the
        // lowest missing index.
        const unsigned missing = WrittenIndices(keys[i]) & ~found[i];
        if (missing == 0) continue;
        int index = 0;
        while ((missing & (1u << index)) == 0) ++index;
        const std::string name =
            keys[i].prefix ? keys[i].name + std::to_string(index) : keys[i].name;
        return refuse(name, "Die Zeile mit dem Schlüssel " + Quoted(name) + " fehlt.");
    }
    // The table's pointers into `read` are not used after this move.
    settings = std::move(read);
    // `twice` is set only on success, and it is empty when no key stood twice.
    if (twice != nullptr) *twice = std::move(firstTwice);
    return true;
}

bool ReadSupersonicConfigFile(const std::string& path, SupersonicWindow window,
                              SupersonicSettings& settings, luvo::ReadError* error,
                              std::string* twice) {
    std::string text;
    // No key is reported here: the refused key's name goes only into the error text.
    return luvo::ReadTextFile(path, text, error) &&
           ReadSupersonicConfigText(text, window, settings, nullptr, error, twice);
}

std::string SupersonicConfigText(SupersonicWindow window, const SupersonicSettings& s,
                                 const SupersonicShockTexts& shock) {
    ConfigText f;
    if (window == SupersonicWindow::Parts) {
        f.Text("# Luvo - Überschallberechnung - ANTIM/SYM\n");
        ResultHeader(f, shock);
        f.Text("mode: asym_sym\n");
        FlowLines(f, s);
        f.Text("# antimetrisch\n");
        SideLines(f, "anzahl_asym", "asym_", s.part1);
        f.Text("\n");
        f.Text("# birnbaum_koeff\n");
        f.Text(std::string("bbk_aktiv: ") + (s.coefficientMode ? "1" : "0") + "\n");
        // Exactly six coefficients are written, bbk_A0 to bbk_A5, which are the six bits that
        // WrittenIndices asks of the reader.
        for (int k = 0; k < 6; ++k) {
            f.Text("bbk_A" + std::to_string(k) + ": " + s.coefficientTexts[k] + "\n");
        }
        f.Text("\n");
        f.Text("# symmetrisch\n");
        SideLines(f, "anzahl_sym", "sym_", s.part2);
        SplineLines(f, "spline", "k_x0", "k_x1", s.part2);
    } else {
        f.Text("# Luvo - Überschallberechnung - direkt\n");
        ResultHeader(f, shock);
        f.Text("mode: profile\n");
        FlowLines(f, s);
        f.Text("# Stützpunkte Oberseite\n");
        SideLines(f, "anzahl_os", "os_", s.part1);
        SplineLines(f, "spline_os", "k_x0_o", "k_x1_o", s.part1);
        f.Text("\n");
        f.Text("# Stützpunkte Unterseite\n");
        SideLines(f, "anzahl_us", "us_", s.part2);
        SplineLines(f, "spline_us", "k_x0_u", "k_x1_u", s.part2);
    }
    return f.text;
}

luvo::WriteStatus WriteSupersonicConfig(const std::string& path, SupersonicWindow window,
                                        const SupersonicSettings& s,
                                        const SupersonicShockTexts& shock,
                                        std::string* refusedKey) {
    // The shock texts go only into "#" lines, so they never affect whether the text reads back.
    const std::string text = SupersonicConfigText(window, s, shock);
    // Only a configuration that reads back is written: a file the reader refuses is no file.
    SupersonicSettings back = s;
    std::string key;
    // The text is read into a copy, so the caller's settings stay as they are; the reader's error
    // text is not passed on, only the refused key.
    if (!ReadSupersonicConfigText(text, window, back, &key)) {
        if (refusedKey != nullptr) *refusedKey = key;
        // A refused text returns failure before the file is opened, so no file is created.
        return {false, 0};
    }
    luvo::ResultFile file(path);
    if (!file.IsOpen()) return {false, file.Error()};
    file.Text(text);
    return file.Commit();
}

luvo::WriteStatus WriteSupersonicResultFile(const std::string& path, const SupersonicProfile& p,
                                            const SupersonicShockTexts& shock) {
    luvo::ResultFile f(path);
    if (!f.IsOpen()) return {false, f.Error()};
    // The node blocks use indices 0 to n-1 of the curves, while the cell blocks and the table use
    // rows 1 to n-1 and 0 to n, so `rows` must hold at least n+1 entries.
    const int n = p.pointCount;
    const auto& rows = p.rows;
    f.Text("# Luvo - Überschallberechnung\n");
    ResultHeader(f, shock);
    f.Text("TITLE = \"LUVO-Überschallberechnung\" \n");
    if (p.partsMode) {
        f.Text(
            "VARIABLES = \"x\", \"z_o\" , \"z_u\", \"z_asym\", \"z_sym\",\"c_poL\", \"c_puL\", "
            "\"deltac_pL\", \"c_poE\", \"c_puE\", \"deltac_pE\" \n");
    } else {
        f.Text(
            "VARIABLES = \"x\", \"z_o\" , \"z_u\",\"c_poL\", \"c_puL\", \"deltac_pL\", \"c_poE\", "
            "\"c_puE\", \"deltac_pE\" \n");
    }
    f.Text("ZONE T=\"Daten\" \n");
    // The cell-centred variables follow the node variables: five node columns in parts mode put
    // the six pressure columns at 6 to 11, and three node columns put them at 4 to 9.
    f.Text("I=" + std::to_string(n) + ", J=1, K=1, DATAPACKING=BLOCK, VARLOCATION=(" +
           (p.partsMode ? "[6,11]" : "[4,9]") + "=CELLCENTERED)  \n");

    std::vector<std::function<double(int)>> nodes = {[&](int i) { return p.upper[i].x; },
                                                     [&](int i) { return p.upper[i].z; },
                                                     [&](int i) { return p.lower[i].z; }};
    if (p.partsMode) {
        nodes.push_back([&](int i) { return p.camberLine[i].z; });
        nodes.push_back([&](int i) { return p.thickness[i].z; });
    }
    const std::vector<std::function<double(int)>> cells = {
        [&](int r) { return rows[r].cpUpperLinear; },
        [&](int r) { return rows[r].cpLowerLinear; },
        [&](int r) { return rows[r].cpUpperLinear - rows[r].cpLowerLinear; },
        [&](int r) { return rows[r].cpUpperShockExpansion; },
        [&](int r) { return rows[r].cpLowerShockExpansion; },
        [&](int r) { return rows[r].cpUpperShockExpansion - rows[r].cpLowerShockExpansion; }};
    // Each variable is one block line of n values, in the order named in VARIABLES.
    for (const auto& item : nodes) {
        Block(f, 0, n - 1, item);
        f.Text("\n");
    }
    // The cell blocks hold n-1 values each, one per interval between neighbouring nodes, taken
    // from rows 1 to n-1.
    for (size_t b = 0; b < cells.size(); ++b) {
        Block(f, 1, n - 1, cells[b]);
        // The last block's line end is the first of the two blank-holding lines after it.
        f.Text(b + 1 < cells.size() ? "\n" : "\n \n \n");
    }

    f.Text("# TITLE = \"LUVO-Überschallberechnung\" \n");
    f.Text(
        "# VARIABLES = \"x\", \"c_poL\", \"c_puL\", \"deltac_pL\", \"c_poE\", \"c_puE\", "
        "\"deltac_pE\" \n");
    f.Text("# ZONE T=\"Ergebnisse\" \n");
    f.Text("# I=" + std::to_string(n + 1) + ", J=1, K=1, F=POINT  \n");
    // The commented table lists all n+1 rows, including rows 0 and n, which the cell blocks leave
    // out.
    for (int r = 0; r <= n; ++r) {
        const SupersonicResultRow& row = rows[r];
        std::string line = "# " + Fixed8(row.xLinear);
        for (double v :
             {row.cpUpperLinear, row.cpLowerLinear, row.cpUpperLinear - row.cpLowerLinear,
              row.cpUpperShockExpansion, row.cpLowerShockExpansion,
              row.cpUpperShockExpansion - row.cpLowerShockExpansion}) {
            line += "  " + Fixed8(v);
        }
        f.Text(line + "\n");
    }
    return f.Commit();
}

luvo::WriteStatus WriteSupersonicCoordinateFile(const std::string& path,
                                                const SupersonicProfile& p) {
    luvo::ResultFile f(path);
    if (!f.IsOpen()) return {false, f.Error()};
    const int n = p.pointCount;
    std::string text;
    auto line = [&text](const SupersonicPoint& q) {
        text += Fixed8(q.x) + "\t" + Fixed8(q.z) + "\n";
    };
    // Upper is written from index n-1 back to 0, and lower from 1 onward, so the line of upper[0]
    // is the only one for index 0 and the file holds 2n-1 lines. The contour reader splits the
    // list again at its last x = 0 line, which both sides share.
    for (int i = n - 1; i >= 0; --i) line(p.upper[i]);
    for (int i = 1; i < n; ++i) line(p.lower[i]);
    f.Text(text);
    return f.Commit();
}

bool ReadSupersonicContourText(std::string_view text, SupersonicContour& contour,
                               luvo::ReadError* error) {
    // The limit applies to each side; the total is checked while reading so that an endless file
    // is refused early.
    constexpr size_t kMaxSide = 100000;
    std::vector<SupersonicPoint> points;
    // When several lines have x = 0, the last one becomes the leading edge: everything before it
    // is upper side.
    size_t leadingEdge = std::string_view::npos;  // index of the last line whose x is 0
    LineReader lines(text);
    std::string_view line;
    while (lines.Next(line)) {
        // Empty lines and comments hold no point; every other line is x and z and nothing else.
        const std::string_view content = TrimLeft(line);
        if (content.empty() || content.front() == '#') continue;
        luvo::TextScanner in(content);
        SupersonicPoint p;
        std::string_view rest;
        // The point needs two numbers and nothing after them; "0,5 0,1" is refused with
        // CommaHint's note.
        if (!in.Number(p.x) || !in.Number(p.z) || in.Word(rest)) {
            return luvo::ReadFailed(error, LinePlace(lines.Number()) +
                                               "zwei Zahlen „x z“ erwartet, " + Quoted(line) +
                                               " gefunden." + luvo::CommaHint(line));
        }
        // Both sides lie on the chord from the leading edge (x 0) to the trailing edge (x 1).
        if (!(p.x >= 0.0 && p.x <= 1.0)) {
            return luvo::ReadFailed(error, LinePlace(lines.Number()) +
                                               "x liegt nicht zwischen 0 "
                                               "und 1: " +
                                               Quoted(line) + ".");
        }
        if (p.x == 0.0) leadingEdge = points.size();
        points.push_back(p);
        // Both sides share the leading edge: more lines than this make one side too long.
        if (points.size() >= 2 * kMaxSide) {
            return luvo::ReadFailed(error, LinePlace(lines.Number()) +
                                               "zu viele Punkte, höchstens " +
                                               std::to_string(kMaxSide) + " je Seite.");
        }
    }
    if (leadingEdge == std::string_view::npos) {
        return luvo::ReadFailed(error,
                                "Kein Punkt mit x = 0: die Vorderkante fehlt, an der die Oberseite "
                                "endet und die Unterseite beginnt.");
    }
    // For x values 1, 0.5, 0, 0.5, 1 the leading edge is index 2, which gives three upper points
    // (1, 0.5, 0) and three lower points (0, 0.5, 1).
    const size_t upperCount = leadingEdge + 1;
    const size_t lowerCount = points.size() - leadingEdge;
    if (upperCount < 2 || lowerCount < 2) {
        return luvo::ReadFailed(error, "Ober- und Unterseite brauchen je mindestens zwei Punkte: " +
                                           std::to_string(upperCount) + " oben, " +
                                           std::to_string(lowerCount) +
                                           " unten (die Vorderkante zählt zu beiden).");
    }
    // This repeats the total check for one side alone, for example 150000 upper points and 10
    // lower points.
    if (upperCount > kMaxSide || lowerCount > kMaxSide) {
        return luvo::ReadFailed(
            error, "Zu viele Punkte, höchstens " + std::to_string(kMaxSide) + " je Seite.");
    }
    // A side that stops short of the trailing edge is a cut-off file, not a profile.
    auto reachesTrailingEdge = [](auto first, auto last) {
        // The trailing edge must appear exactly as x == 1.0 on each side; 0.9999 does not count.
        return std::any_of(first, last, [](const SupersonicPoint& q) { return q.x == 1.0; });
    };
    if (!reachesTrailingEdge(points.begin(), points.begin() + upperCount)) {
        return luvo::ReadFailed(error,
                                "Die Oberseite (vor der Vorderkante x = 0) erreicht die "
                                "Hinterkante x = 1 nicht.");
    }
    if (!reachesTrailingEdge(points.begin() + leadingEdge, points.end())) {
        return luvo::ReadFailed(error,
                                "Die Unterseite (nach der Vorderkante x = 0) erreicht die "
                                "Hinterkante x = 1 nicht.");
    }
    // The leading-edge point is copied into both sides, so upper ends with it and lower begins
    // with it.
    contour.upper.assign(points.begin(), points.begin() + upperCount);
    contour.lower.assign(points.begin() + leadingEdge, points.end());
    // Each side is passed with its own count to SupersonicSolver::SortByX, so the file's order of
    // points along a side is not kept as written.
    SupersonicSolver::SortByX(static_cast<int>(upperCount), contour.upper);
    SupersonicSolver::SortByX(static_cast<int>(lowerCount), contour.lower);
    return true;
}

bool ReadSupersonicContourFile(const std::string& path, SupersonicContour& contour,
                               luvo::ReadError* error) {
    std::string text;
    return luvo::ReadTextFile(path, text, error) && ReadSupersonicContourText(text, contour, error);
}
