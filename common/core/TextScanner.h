#pragma once
// Reading of white-space separated input files (wing files and the like). The text is scanned in
// place: a word is any run of non-white characters, however long, and a number is a word that is
// one decimal number from its first to its last character ("10m" or "0,5" is none, so a file
// cannot be read as something it does not say). Always a decimal point, whatever the locale.

#include <cstddef>
#include <functional>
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

// Nor does any take long to read: a pipe, device or network file that has not given its whole
// content within this time (one that sends nothing, or a word now and then) is refused, so that
// no read holds up the window that asked for it.
inline constexpr int kMaxReadSeconds = 5;

enum class FileReadStatus {
    kRead,
    kNotRead,   // cannot be opened or read (missing, a directory, no permission)
    kTooLarge,  // more than kMaxReadBytes
    kStalled,   // not read whole within kMaxReadSeconds
};

struct FileReadOutcome {
    FileReadStatus status = FileReadStatus::kNotRead;
    int error = 0;                // errno of the step that failed, when not read
    unsigned long long size = 0;  // when too large: the file's size, 0 for a stream without end
};

// The whole content of a file as bytes, at most kMaxReadBytes of it, read within
// kMaxReadSeconds. The file is never created, and a pipe without a writer reads as empty instead
// of waiting for one. The read runs on a thread of its own; the caller waits for it and, while
// it waits, runs the read-wait handler.
FileReadOutcome ReadBoundedFile(const std::string& fileName, std::string& text);

// What a thread that waits for a read does every few hundredths of a second: the program's
// windows handle their events meanwhile. None by default.
void SetReadWaitHandler(std::function<void()> handler);

// As ReadBoundedFile: false when the file is not read whole.
bool ReadTextFile(const std::string& fileName, std::string& text);

}  // namespace luvo
