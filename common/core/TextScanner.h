#pragma once
// Reading of white-space separated input files (wing files and the like). The text is scanned in
// place: a word is any run of non-white characters, however long, and a number is a word that is
// one decimal number from its first to its last character ("10m" or "0,5" is none, so a file
// cannot be read as something it does not say). Always a decimal point, whatever the locale.

#include <cstddef>
#include <string>
#include <string_view>

namespace luvo {

class TextScanner {
  public:
    explicit TextScanner(std::string_view text) : text_(text) {}

    // The next word; false at the end of the text.
    bool Word(std::string_view& word);

    // The next number; false, leaving the token unread, when the next token is not entirely a
    // number (or none is left), or when its value lies outside the range of a double. Words
    // such as "inf" or "nan" are none.
    bool Number(double& value);

  private:
    void SkipWhite();
    size_t SkipDigits(size_t& at) const;

    std::string_view text_;
    size_t pos_ = 0;
};

// Whether `word` begins with `prefix` (case counts).
bool StartsWith(std::string_view word, std::string_view prefix);

// No file this program reads comes near this size (the largest grid file holds about a megabyte):
// a larger one, or a device or pipe that never ends, is refused before it fills the memory.
inline constexpr unsigned long long kMaxReadBytes = 32ull << 20;

enum class FileReadStatus {
    kRead,
    kNotRead,   // cannot be opened or read (missing, a directory, no permission)
    kTooLarge,  // more than kMaxReadBytes
};

// The whole content of a file as bytes, at most kMaxReadBytes of it. `size`, when given, is set
// to the file's size when it is too large and has one (0 for a stream that would not end). The
// file is never created, and a pipe without a writer reads as empty instead of waiting for one.
FileReadStatus ReadBoundedFile(const std::string& fileName, std::string& text,
                               unsigned long long* size = nullptr);

// As ReadBoundedFile: false when the file is not read whole.
bool ReadTextFile(const std::string& fileName, std::string& text);

}  // namespace luvo
