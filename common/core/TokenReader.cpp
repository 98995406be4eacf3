#include "common/core/TokenReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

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
        if (n > 0) {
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

bool ReadFailed(ReadError* error, std::string message) {
    if (error != nullptr) error->message = std::move(message);
    return false;
}

bool ReadTextFile(const std::string& fileName, std::string& text, ReadError* error) {
    if (ReadTextFile(fileName, text)) return true;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(fileName, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        return ReadFailed(error, "Die Datei ist nicht vorhanden.");
    }
    if (status.type() == std::filesystem::file_type::directory) {
        return ReadFailed(error, "Der Name ist ein Ordner, keine Datei.");
    }
    return ReadFailed(error, "Die Datei kann nicht gelesen werden (keine Berechtigung?).");
}

bool TokenReader::Words(int count) {
    for (int k = 0; k < count; ++k) {
        std::string_view word;
        if (!in_.Word(word)) {
            return Fail(WhereNext() + ": " + std::to_string(count) + " freie Wörter erwartet, " +
                        std::to_string(k) + " gefunden, dann endet die Datei.");
        }
        ++read_;
        last_ = word;
    }
    freeWordsBefore_ = count;
    return true;
}

bool TokenReader::Tag(std::string_view prefix) {
    const int freeWords = freeWordsBefore_;
    freeWordsBefore_ = 0;
    const std::string_view before = last_;
    std::string_view word;
    if (!in_.Word(word)) {
        return Fail(WhereNext() + ": Kennung „" + std::string(prefix) +
                    "“ erwartet, dann endet die Datei.");
    }
    ++read_;
    last_ = word;
    if (StartsWith(word, prefix)) return true;
    std::string message = Where(word) + ": Kennung „" + std::string(prefix) + "“ erwartet, " +
                          Quoted(word) + " gefunden.";
    // The easiest slip: one word too many or too few before the tag, so that it stands one
    // place late or early.
    const std::string count = freeWords > 0 ? " (vor „" + std::string(prefix) + "“ stehen genau " +
                                                  std::to_string(freeWords) + " freie Wörter)"
                                            : std::string();
    TextScanner peek = in_;
    std::string_view next;
    if (peek.Word(next) && StartsWith(next, prefix)) {
        message += " Die Kennung folgt erst als Wort " + std::to_string(read_ + 1) +
                   ": davor steht ein Wort zu viel" + count + ".";
    } else if (!before.empty() && StartsWith(before, prefix)) {
        message += " Die Kennung steht schon als Wort " + std::to_string(read_ - 1) +
                   ": davor fehlt ein Wort" + count + ".";
    }
    return Fail(message);
}

bool TokenReader::Number(double& value, std::string_view what) {
    freeWordsBefore_ = 0;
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
                    " gefunden.");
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
    freeWordsBefore_ = 0;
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
    // A word where the first number belongs, with numbers after it: one free word too many.
    double next = 0.0;
    TextScanner after = peek;
    if (index == 0 && after.Number(next)) {
        return Fail(Where(token) + ": " + counted + ", dann " + Quoted(token) +
                    ". Davor steht ein Wort zu viel.");
    }
    return Fail(Where(token) + ": " + counted + ", dann " + Quoted(token) + ".");
}

bool TokenReader::Refuse(std::string_view what, std::string_view rule) {
    return Fail(Where(last_) + ": " + std::string(what) + " ist " + std::string(last_) + ", " +
                std::string(rule) + ".");
}

bool TokenReader::RefuseHere(std::string_view text) {
    return Fail(Where(last_) + ": " + std::string(text));
}

bool TokenReader::Report(ReadError* error) const {
    if (error != nullptr) error->message = message_;
    return false;
}

std::string TokenReader::Where(std::string_view token) const {
    const size_t offset =
        token.empty() ? text_.size() : static_cast<size_t>(token.data() - text_.data());
    const long line = 1 + std::count(text_.begin(), text_.begin() + offset, '\n');
    // The token's number: read_ counts it when it was read, else it is the next one.
    const bool read = !last_.empty() && token.data() == last_.data();
    return "Wort " + std::to_string(read ? read_ : read_ + 1) + " (Zeile " + std::to_string(line) +
           ")";
}

std::string TokenReader::WhereNext() const {
    // Only called where no token is left: the place is after the last one read.
    const size_t offset = last_.empty() ? 0 : static_cast<size_t>(last_.data() - text_.data());
    const long line = 1 + std::count(text_.begin(), text_.begin() + offset, '\n');
    return "Nach Wort " + std::to_string(read_) + " (Zeile " + std::to_string(line) + ")";
}

bool TokenReader::Fail(std::string message) {
    if (message_.empty()) message_ = std::move(message);
    return false;
}

}  // namespace luvo
