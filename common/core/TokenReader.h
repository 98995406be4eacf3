#pragma once
// Checked reading of the token files (wing and grid files): each read checks what the format
// asks for and, when it fails, keeps why and where in German, so that a read-error box can tell
// the student which token to mend ("Wort 9 (Zeile 1): Kennung „#b“ erwartet, „Flügel“
// gefunden."). Only the first failure is kept: after it the reading has no place any more.

#include <string>
#include <string_view>

#include "common/core/TextScanner.h"

namespace luvo {

// Why a file was not read: the first check that failed and where, one line in German (UTF-8).
struct ReadError {
    std::string message;
};

// The reason of a file whose numbers all pass but whose wing gives no finite results.
inline constexpr const char* kNoShowableWing =
    "Die Werte der Datei ergeben keinen Flügel mit endlichen Ergebnissen (Zahlen zu groß oder "
    "zu klein?).";

// Text of a file quoted in a reason, as valid UTF-8: bytes that are no UTF-8 are taken as Latin-1
// (the encoding of the files this program writes), and the text is cut after 40 characters.
std::string QuotedText(std::string_view text);

// Sets `error` (when given) to `message` and gives false, for the readers' early returns.
bool ReadFailed(ReadError* error, std::string message);

// The file's whole text; false, with "nicht vorhanden" or why it cannot be read, otherwise.
bool ReadTextFile(const std::string& fileName, std::string& text, ReadError* error);

class TokenReader {
  public:
    explicit TokenReader(std::string_view text) : text_(text), in_(text) {}

    // `count` free words (a title, labels): any words, but they must be there.
    bool Words(int count);
    // A tag: a word that begins with `prefix`. A miss that is one word early or late says so.
    bool Tag(std::string_view prefix);
    // A number, `what` naming it in a failure ("Spannweite b").
    bool Number(double& value, std::string_view what);
    // A whole number within the range of int.
    bool Count(int& value, std::string_view what);
    // Number `index` (from 0) of a block of `total` numbers: a failure counts those found.
    bool BlockNumber(double& value, int index, int total, std::string_view what);
    // A check of the token just read that failed, `rule` saying what it must be ("muss größer
    // als 0 sein"): always false.
    bool Refuse(std::string_view what, std::string_view rule);
    // A check of what was read up to here that failed: always false, `text` after the place of
    // the token just read.
    bool RefuseHere(std::string_view text);

    // The token read last.
    std::string_view Last() const { return last_; }
    // Copies the first failure into `error` (when given); false, for the readers' returns.
    bool Report(ReadError* error) const;

  private:
    // "Wort 9 (Zeile 1)" of `token`, the one read last or the next one.
    std::string Where(std::string_view token) const;
    // "Nach Wort 103 (Zeile 27)": where the text ends, after the last token.
    std::string WhereNext() const;
    bool Fail(std::string message);

    std::string_view text_;
    TextScanner in_;
    int read_ = 0;             // tokens read so far
    std::string_view last_;    // the token read last
    int freeWordsBefore_ = 0;  // free words read just before the next token
    std::string message_;
};

}  // namespace luvo
