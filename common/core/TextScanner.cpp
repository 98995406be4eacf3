#include "common/core/TextScanner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <system_error>

namespace luvo {

namespace {

bool IsWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool TextScanner::Word(std::string_view& word) {
    SkipWhite();
    const size_t start = pos_;
    while (pos_ < text_.size() && !IsWhite(text_[pos_])) {
        ++pos_;
    }
    word = text_.substr(start, pos_ - start);
    return !word.empty();
}

bool TextScanner::Number(double& value) {
    SkipWhite();
    size_t end = pos_;
    bool negative = false;
    if (end < text_.size() && (text_[end] == '+' || text_[end] == '-')) {
        negative = text_[end] == '-';
        ++end;
    }
    const size_t mantissa = end;
    size_t digits = SkipDigits(end);
    if (end < text_.size() && text_[end] == '.') {
        ++end;
        digits += SkipDigits(end);
    }
    if (digits == 0) {
        return false;
    }
    // An exponent belongs to the number only when digits follow the "e" and its sign.
    if (end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
        size_t exponent = end + 1;
        if (exponent < text_.size() && (text_[exponent] == '+' || text_[exponent] == '-')) {
            ++exponent;
        }
        if (SkipDigits(exponent) > 0) {
            end = exponent;
        }
    }
    // Whatever is glued to the number makes the token a word.
    if (end < text_.size() && !IsWhite(text_[end])) {
        return false;
    }
    double parsed = 0.0;
    const char* first = text_.data() + mantissa;
    const char* last = text_.data() + end;
    const std::from_chars_result r =
        std::from_chars(first, last, parsed, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != last || !std::isfinite(parsed)) {
        return false;
    }
    value = negative ? -parsed : parsed;
    pos_ = end;
    return true;
}

void TextScanner::SkipWhite() {
    while (pos_ < text_.size() && IsWhite(text_[pos_])) {
        ++pos_;
    }
}

size_t TextScanner::SkipDigits(size_t& at) const {
    const size_t start = at;
    while (at < text_.size() && IsDigit(text_[at])) {
        ++at;
    }
    return at - start;
}

bool StartsWith(std::string_view word, std::string_view prefix) {
    return word.substr(0, prefix.size()) == prefix;
}

FileReadStatus ReadBoundedFile(const std::string& fileName, std::string& text,
                               unsigned long long* size) {
    text.clear();
    if (size != nullptr) *size = 0;
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return FileReadStatus::kNotRead;
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) return FileReadStatus::kNotRead;
    if (S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) > kMaxReadBytes) {
        if (size != nullptr) *size = static_cast<unsigned long long>(st.st_size);
        return FileReadStatus::kTooLarge;
    }
    // From here a read waits for data, as for any file.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return FileReadStatus::kNotRead;
    }
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            text.clear();
            return FileReadStatus::kNotRead;
        }
        if (n == 0) return FileReadStatus::kRead;
        if (text.size() + static_cast<size_t>(n) > kMaxReadBytes) {
            // A file that grew after fstat keeps its size; a stream has none.
            if (size != nullptr && S_ISREG(st.st_mode)) {
                *size = text.size() + static_cast<unsigned long long>(n);
            }
            text.clear();
            text.shrink_to_fit();
            return FileReadStatus::kTooLarge;
        }
        text.append(chunk, static_cast<size_t>(n));
    }
}

bool ReadTextFile(const std::string& fileName, std::string& text) {
    return ReadBoundedFile(fileName, text) == FileReadStatus::kRead;
}

}  // namespace luvo
