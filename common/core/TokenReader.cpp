#include "common/core/TokenReader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>

#include "common/core/WriteError.h"

namespace luvo {

namespace {

// Length of the UTF-8 sequence at `at`, 0 when none starts there.
size_t Utf8Length(std::string_view s, size_t at) {
    const auto c = static_cast<unsigned char>(s[at]);
    const size_t n = c < 0x80             ? 1
                     : (c & 0xE0) == 0xC0 ? 2
                     : (c & 0xF0) == 0xE0 ? 3
                     : (c & 0xF8) == 0xF0 ? 4
                                          : 0;
    if (n == 0 || at + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[at + k]) & 0xC0) != 0x80) return 0;
    }
    return n;
}

std::string Quoted(std::string_view word) { return QuotedText(word); }

// Whether the whole token reads as a number.
bool IsNumber(std::string_view token) {
    TextScanner in(token);
    double v = 0.0;
    std::string_view rest;
    return in.Number(v) && !in.Word(rest);
}

// Whether only blanks stand between the line's start and `at`.
bool BeginsLine(std::string_view text, size_t at) {
    while (at > 0 && (text[at - 1] == ' ' || text[at - 1] == '\t' || text[at - 1] == '\r')) --at;
    return at == 0 || text[at - 1] == '\n';
}

// Whether only blanks stand between `at` and the line's end (or the text's).
bool EndsLine(std::string_view text, size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r')) ++at;
    return at == text.size() || text[at] == '\n';
}

std::string Numbers(int count) {
    return count == 1 ? std::string("eine Zahl") : std::to_string(count) + " Zahlen";
}

// "steht genau ein freies Wort", "stehen genau 8 freie Wörter".
std::string StandExactly(int count) {
    return (count == 1 ? "steht genau " : "stehen genau ") + FreeWords(count);
}

std::string AfterFreeWords(int count) {
    return count == 1 ? std::string("nach einem freien Wort")
                      : "nach " + std::to_string(count) + " freien Wörtern";
}

// Why a token the scanner takes for no number is none: a number out of range or one of the
// words "inf" and "nan" is named as such, anything else is a word.
std::string NoNumberRule(std::string_view token) {
    std::string_view digits = token;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        digits.remove_prefix(1);
    }
    double v = 0.0;
    const std::from_chars_result r = std::from_chars(digits.data(), digits.data() + digits.size(),
                                                     v, std::chars_format::general);
    if (r.ptr == digits.data() + digits.size() && !digits.empty()) {
        if (r.ec == std::errc::result_out_of_range) return "liegt außerhalb des Zahlenbereichs";
        if (r.ec == std::errc() && !std::isfinite(v)) return "ist keine endliche Zahl";
    }
    return std::string();
}

}  // namespace

std::string QuotedText(std::string_view text) {
    // A word of a binary file may be long: the box shows its start.
    constexpr size_t kShown = 40;
    std::string shown;
    size_t count = 0;
    size_t at = 0;
    for (; at < text.size() && count < kShown; ++count) {
        const size_t n = Utf8Length(text, at);
        const auto c0 = static_cast<unsigned char>(text[at]);
        const auto c1 = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
        // A control character, of ASCII or C1 (0x80 to 0x9F, also as UTF-8 or as a lone byte of
        // cp1252, where it is a dash or a quote), would be invisible or end the box's line: each
        // of its bytes is shown as what it is.
        const size_t control = c0 < 0x20 || c0 == 0x7F || (c0 >= 0x80 && c0 <= 0x9F) ? 1
                               : n == 2 && c0 == 0xC2 && c1 <= 0x9F                  ? 2
                                                                                     : 0;
        if (control > 0) {
            static const char kHex[] = "0123456789ABCDEF";
            for (size_t k = 0; k < control; ++k) {
                const auto c = static_cast<unsigned char>(text[at++]);
                shown += "\\x";
                shown += kHex[c >> 4];
                shown += kHex[c & 0xF];
            }
        } else if (n > 0) {
            shown.append(text.substr(at, n));
            at += n;
        } else {
            const auto c = static_cast<unsigned char>(text[at++]);
            shown += static_cast<char>(0xC0 | (c >> 6));
            shown += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    if (at < text.size()) shown += "…";
    return "„" + shown + "“";
}

std::string CommaHint(std::string_view text) {
    TextScanner in(text);
    std::string_view word;
    while (in.Word(word)) {
        const size_t comma = word.find(',');
        if (comma == std::string_view::npos ||
            word.find(',', comma + 1) != std::string_view::npos) {
            continue;
        }
        std::string pointed(word);
        pointed[comma] = '.';
        if (IsNumber(pointed)) return " Dezimalkomma? Luvo liest Zahlen mit Punkt.";
    }
    return std::string();
}

std::string FreeWords(int count) {
    return count == 1 ? std::string("ein freies Wort") : std::to_string(count) + " freie Wörter";
}

bool ReadFailed(ReadError* error, std::string message) {
    if (error != nullptr) error->message = std::move(message);
    return false;
}

namespace {

// A size in MB with one decimal, rounded up, so that a size over a bound never reads as the
// bound ("32.1 MB" for a byte more than 32 MB); a whole number without one.
std::string Megabytes(unsigned long long bytes) {
    constexpr unsigned long long kMega = 1ull << 20;
    const unsigned long long tenths = (bytes * 10 + kMega - 1) / kMega;
    const std::string whole = std::to_string(tenths / 10);
    return tenths % 10 == 0 ? whole : whole + "." + std::to_string(tenths % 10);
}

// Why a file could not be opened or read, for the system's error number.
std::string NotReadReason(const std::string& fileName, int error) {
    switch (error) {
        case ENOENT:
            return "Die Datei ist nicht vorhanden.";
        case EISDIR:
            return "Der Name ist ein Ordner, keine Datei.";
        case EACCES:
        case EPERM:
            return "Die Datei kann nicht gelesen werden: keine Berechtigung.";
        case ELOOP:
            return "Die Datei kann nicht gelesen werden: ihre symbolischen Verknüpfungen führen im "
                   "Kreis.";
        default:
            break;
    }
    // A folder on the way that is a file, say.
    std::error_code ec;
    if (std::filesystem::status(fileName, ec).type() == std::filesystem::file_type::not_found) {
        return "Die Datei ist nicht vorhanden.";
    }
    return "Die Datei kann nicht gelesen werden: " + WriteErrorReason(error) + ".";
}

}  // namespace

bool ReadTextFile(const std::string& fileName, std::string& text, ReadError* error) {
    const FileReadOutcome read = ReadBoundedFile(fileName, text);
    const std::string bound = "Luvo liest Dateien bis " + Megabytes(kMaxReadBytes) +
                              " MB, weit mehr als jede Datei dieser Art braucht.";
    switch (read.status) {
        case FileReadStatus::kRead:
            return true;
        case FileReadStatus::kTooLarge:
            if (read.size == 0) {
                return ReadFailed(error, "Die Datei endet nicht nach " + Megabytes(kMaxReadBytes) +
                                             " MB (ein Gerät oder eine endlose Quelle?): " + bound);
            }
            return ReadFailed(error,
                              "Die Datei ist zu groß (" + Megabytes(read.size) + " MB): " + bound);
        case FileReadStatus::kStalled: {
            const std::string seconds = std::to_string(kMaxReadSeconds);
            return ReadFailed(error, "Die Datei ist nach " + seconds +
                                         " s noch nicht ganz gelesen (eine Pipe, ein Gerät oder "
                                         "ein Netzlaufwerk, das nichts mehr liefert?): Luvo "
                                         "wartet höchstens " +
                                         seconds + " s auf eine Datei.");
        }
        case FileReadStatus::kNotRead:
            break;
    }
    return ReadFailed(error, NotReadReason(fileName, read.error));
}

bool TokenReader::Read(std::string_view text, const std::function<bool(TokenReader&)>& grammar,
                       ReadError* error) {
    TokenReader in(text);
    if (grammar(in)) return true;
    const std::string slip = in.LineSlipReason(grammar);
    return ReadFailed(error, slip.empty() ? in.message_ : slip);
}

bool TokenReader::Words(int count, std::string_view numberAfter) {
    return ReadWords(
        count, numberAfter,
        numberAfter.empty() ? std::string() : "vor der Zahl (" + std::string(numberAfter) + ")");
}

bool TokenReader::Heading(int count, std::string_view before) {
    return ReadWords(count, {}, before);
}

bool TokenReader::ReadWords(int count, std::string_view numberAfter, std::string_view before) {
    // The first slip shifts every token after it, so the first few are enough.
    constexpr size_t kLineSlipsKept = 8;
    unnamed_ = -1;
    bool shortLine = false;
    size_t previous = 0;  // offset of the run's word before
    // Words on the line where the run before ended, which the samples end with that run.
    bool onRunsLine = read_ == runEnd_ && lineSlips_.size() < kLineSlipsKept;
    size_t first = 0;
    for (int k = 0; k < count; ++k) {
        std::string_view word;
        if (!in_.Word(word)) {
            if (!numberAfter.empty()) {
                const std::string found = k == 0   ? std::string()
                                          : k == 1 ? std::string(", ein Wort gefunden")
                                                   : ", " + std::to_string(k) + " Wörter gefunden";
                return Fail(WhereNext() + ": Zahl erwartet (" + std::string(numberAfter) + ") " +
                            AfterFreeWords(count) + found + ", dann endet die Datei.");
            }
            return Fail(WhereNext() + ": " + FreeWords(count) + " erwartet, " + std::to_string(k) +
                        " gefunden, dann endet die Datei.");
        }
        ++read_;
        last_ = word;
        const size_t at = static_cast<size_t>(word.data() - text_.data());
        if (k == 0) {
            first = at;
            onRunsLine = onRunsLine && !BeginsLine(text_, at);
        }
        // The samples write each label with its number on one line, and a heading alone: words
        // that go on on the next line, or a number that ends the line, show a label with words
        // missing; words after a heading on its line, one with words too many. Layout is free,
        // so the run is still read; only a failure later asks why.
        if (onRunsLine && EndsLine(text_, at + word.size())) {
            LineSlip s;
            s.at = first;
            s.end = at + word.size();
            s.lineOf = at;
            s.missing = -(k + 1);
            s.found = runCount_ + k + 1;
            s.asked = runCount_;
            s.word = read_ - k;
            s.before = runBefore_;
            lineSlips_.push_back(std::move(s));
            onRunsLine = false;
        }
        if (!shortLine && lineSlips_.size() < kLineSlipsKept) {
            const bool beginsLine = k > 0 && BeginsLine(text_, at);
            if (beginsLine || (IsNumber(word) && EndsLine(text_, at + word.size()))) {
                LineSlip s;
                s.at = at;
                s.lineOf = beginsLine ? previous : at;
                s.missing = count - k;
                s.found = k;
                s.asked = count;
                s.word = read_;
                s.before = std::string(before);
                lineSlips_.push_back(std::move(s));
                shortLine = true;
                if (before.empty()) unnamed_ = static_cast<int>(lineSlips_.size()) - 1;
            }
        }
        previous = at;
    }
    freeWordsBefore_ = count;
    runEnd_ = read_;
    runCount_ = count;
    runBefore_ = std::string(before);
    return true;
}

void TokenReader::NameWordsBefore(std::string before) {
    if (unnamed_ < 0) return;
    lineSlips_[static_cast<size_t>(unnamed_)].before = std::move(before);
    unnamed_ = -1;
}

std::string TokenReader::LineSlipReason(const std::function<bool(TokenReader&)>& grammar) const {
    for (const LineSlip& s : lineSlips_) {
        // The student's mend: the missing words on the line, or its words too many gone. It
        // must take the reading past the place where it failed.
        std::string mended(text_.substr(0, s.at));
        for (int k = 0; k < s.missing; ++k) mended += "Wort ";
        mended.append(text_.substr(s.missing > 0 ? s.at : s.end));
        TokenReader again(mended);
        if (!grammar(again) && again.read_ - s.missing <= read_) continue;

        const long line = LineOf(s.lineOf);
        std::string_view token = text_.substr(s.at);
        TextScanner(token).Word(token);
        const long tokenLine = LineOf(s.at);
        std::string before = s.before.empty() ? std::string("hier") : s.before;
        before[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(before[0])));
        const int off = std::abs(s.missing);
        const std::string taken =
            (IsNumber(token) ? "die Zahl " : "") + Quoted(token) + " (Wort " +
            std::to_string(s.word) +
            (tokenLine == line ? std::string() : ", Zeile " + std::to_string(tokenLine)) + ")";
        return "Zeile " + std::to_string(line) + ": " +
               (off == 1 ? std::string("ein Wort") : std::to_string(off) + " Wörter") +
               (s.missing > 0 ? " zu wenig. " : " zu viel. ") + before + " " +
               StandExactly(s.asked) + ", dort " +
               (s.found == 0   ? std::string("keines")
                : s.found == 1 ? std::string("eines")
                               : std::to_string(s.found)) +
               (s.missing > 0 ? ", daher wurde " + taken + " als freies Wort gelesen."
                : off == 1    ? ", daher wurde " + taken +
                                 " zu den freien Wörtern der nächsten Zeile gezählt."
                           : ", daher wurden " + taken +
                                 " und die Wörter danach zu den freien Wörtern der nächsten Zeile "
                                 "gezählt.") +
               " Die Folge: " + check_;
    }
    return std::string();
}

long TokenReader::LineOf(size_t offset) const {
    return 1 + std::count(text_.begin(), text_.begin() + static_cast<long>(offset), '\n');
}

bool TokenReader::Tag(std::string_view prefix) {
    const int freeWords = freeWordsBefore_;
    freeWordsBefore_ = 0;
    NameWordsBefore("vor „" + std::string(prefix) + "“");
    const std::string_view before = last_;
    std::string_view word;
    if (!in_.Word(word)) {
        return Fail(WhereNext() + ": Kennung „" + std::string(prefix) +
                    "“ erwartet, dann endet die Datei.");
    }
    ++read_;
    last_ = word;
    if (StartsWith(word, prefix)) return true;
    const std::string message = Where(word) + ": Kennung „" + std::string(prefix) + "“ erwartet, " +
                                Quoted(word) + " gefunden.";
    // The easiest slip: one word too many or too few before the tag, so that it stands one
    // place late or early.
    const std::string count =
        freeWords > 0 ? " (vor „" + std::string(prefix) + "“ " + StandExactly(freeWords) + ")"
                      : std::string();
    TextScanner peek = in_;
    std::string_view next;
    std::string hint;
    if (peek.Word(next) && StartsWith(next, prefix)) {
        hint = " Die Kennung folgt erst als Wort " + std::to_string(read_ + 1) +
               ": davor steht ein Wort zu viel" + count + ".";
    } else if (!before.empty() && StartsWith(before, prefix)) {
        hint = " Die Kennung steht schon als Wort " + std::to_string(read_ - 1) +
               ": davor fehlt ein Wort" + count + ".";
    } else if (freeWords > 0) {
        hint = " Vor „" + std::string(prefix) + "“ " + StandExactly(freeWords) + ".";
    }
    return Fail(message, hint);
}

bool TokenReader::Number(double& value, std::string_view what) {
    const int freeWords = freeWordsBefore_;
    freeWordsBefore_ = 0;
    NameWordsBefore("vor der Zahl (" + std::string(what) + ")");
    TextScanner peek = in_;
    std::string_view token;
    if (!peek.Word(token)) {
        return Fail(WhereNext() + ": Zahl erwartet (" + std::string(what) +
                    "), dann endet die Datei.");
    }
    if (!in_.Number(value)) {
        const std::string rule = NoNumberRule(token);
        if (!rule.empty()) {
            return Fail(Where(token) + ": " + Quoted(token) + " " + rule + " (" +
                        std::string(what) + ").");
        }
        return Fail(Where(token) + ": Zahl erwartet (" + std::string(what) + "), " + Quoted(token) +
                        " gefunden.",
                    NumberHint(token, freeWords));
    }
    ++read_;
    last_ = token;
    return true;
}

bool TokenReader::Count(int& value, std::string_view what) {
    double v = 0.0;
    if (!Number(v, what)) return false;
    if (v != std::floor(v) || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max()) {
        return Fail(Where(last_) + ": " + Quoted(last_) + " ist keine ganze Zahl (" +
                    std::string(what) + ").");
    }
    value = static_cast<int>(v);
    return true;
}

bool TokenReader::BlockNumber(double& value, int index, int total, std::string_view what) {
    const int freeWords = freeWordsBefore_;
    freeWordsBefore_ = 0;
    NameWordsBefore("vor der ersten Zahl (" + std::string(what) + ")");
    TextScanner peek = in_;
    std::string_view token;
    const bool any = peek.Word(token);
    if (any && in_.Number(value)) {
        ++read_;
        last_ = token;
        return true;
    }
    const std::string counted = std::to_string(total) + " Zahlen erwartet (" + std::string(what) +
                                "), " + std::to_string(index) + " gefunden";
    if (!any) return Fail(WhereNext() + ": " + counted + ", dann endet die Datei.");
    const std::string rule = NoNumberRule(token);
    if (!rule.empty()) {
        return Fail(Where(token) + ": " + counted + ", dann " + Quoted(token) + ", das " + rule +
                    ".");
    }
    const std::string found = Where(token) + ": " + counted + ", dann " + Quoted(token) + ".";
    const std::string comma = CommaHint(token);
    if (!comma.empty()) return Fail(found, comma);
    // A word where the first number belongs, with numbers after it: one free word too many. A
    // word inside the block is a slip of its own, not a miscount.
    double next = 0.0;
    TextScanner after = peek;
    if (index == 0 && after.Number(next)) {
        const std::string count = freeWords > 0
                                      ? " (vor der ersten Zahl " + StandExactly(freeWords) + ")"
                                      : std::string();
        return Fail(found, " Davor steht ein Wort zu viel" + count + ".");
    }
    return Fail(found);
}

bool TokenReader::Refuse(std::string_view what, std::string_view rule) {
    return Fail(Where(last_) + ": " + std::string(what) + " ist " + std::string(last_) + ", " +
                std::string(rule) + ".");
}

bool TokenReader::RefuseHere(std::string_view text) {
    return Fail(Where(last_) + ": " + std::string(text));
}

bool TokenReader::RefuseAt(std::string_view token, int word, std::string_view text) {
    return Fail(Where(token, word) + ": " + std::string(text));
}

bool TokenReader::End(std::string_view after) {
    std::string_view first;
    TextScanner(in_).Word(first);
    const int numbers = NumbersAhead();
    if (numbers == 0) return true;
    return Fail(Where(first) + ": Die Datei endet nach " + std::string(after) +
                (numbers == 1 ? ", hier folgt aber noch " : ", hier folgen aber noch ") +
                Numbers(numbers) + ". Nach dem Ende sind nur Wörter erlaubt (ein Kommentar).");
}

int TokenReader::NumbersAhead() const {
    TextScanner peek = in_;
    int numbers = 0;
    double v = 0.0;
    while (peek.Number(v)) ++numbers;
    return numbers;
}

std::string TokenReader::Where(std::string_view token) const {
    // The token's number: read_ counts it when it was read, else it is the next one.
    const bool read = !last_.empty() && token.data() == last_.data();
    return Where(token, read ? read_ : read_ + 1);
}

std::string_view TokenReader::TokenAt(int word) const {
    TextScanner in(text_);
    std::string_view token;
    for (int k = 0; k < word; ++k) {
        if (!in.Word(token)) return {};
    }
    return token;
}

std::string TokenReader::Where(std::string_view token, int word) const {
    // A token from any other text counts as the end, never as an offset outside this one.
    const auto begin = reinterpret_cast<std::uintptr_t>(text_.data());
    const auto at = reinterpret_cast<std::uintptr_t>(token.data());
    const size_t offset = token.empty() || at < begin || at > begin + text_.size()
                              ? text_.size()
                              : static_cast<size_t>(at - begin);
    const long line = 1 + std::count(text_.begin(), text_.begin() + offset, '\n');
    return "Wort " + std::to_string(word) + " (Zeile " + std::to_string(line) + ")";
}

std::string TokenReader::WhereNext() const {
    // Only called where no token is left: the place is after the last one read.
    const size_t offset = last_.empty() ? 0 : static_cast<size_t>(last_.data() - text_.data());
    const long line = 1 + std::count(text_.begin(), text_.begin() + offset, '\n');
    return "Nach Wort " + std::to_string(read_) + " (Zeile " + std::to_string(line) + ")";
}

bool TokenReader::Fail(std::string message, std::string hint) {
    if (!message_.empty()) return false;
    check_ = std::move(message);
    message_ = check_ + hint;
    return false;
}

std::string TokenReader::NumberHint(std::string_view token, int freeWords) const {
    std::string hint = CommaHint(token);
    if (!hint.empty() || freeWords == 0) return hint;
    const std::string count = "vor dieser Zahl " + StandExactly(freeWords);
    TextScanner peek = in_;
    std::string_view skipped;
    double next = 0.0;
    if (peek.Word(skipped) && peek.Number(next)) {
        return " Die Zahl folgt erst als Wort " + std::to_string(read_ + 2) +
               ": davor steht ein Wort zu viel (" + count + ").";
    }
    if (IsNumber(last_)) {
        return " Die Zahl steht schon als Wort " + std::to_string(read_) +
               ": davor fehlt ein Wort (" + count + ").";
    }
    return " V" + count.substr(1) + ".";
}

}  // namespace luvo
