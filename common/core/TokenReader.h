#pragma once
// Checked reading of the token files (wing and grid files): each read checks what the format
// asks for and, when it fails, keeps why and where in German, so that a read-error box can tell
// the student which token to mend ("Wort 9 (Zeile 1): Kennung „#b“ erwartet, „Flügel“
// gefunden."). Only the first failure is kept: after it the reading has no place any more.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
// (the encoding of the files this program writes), every byte of a control character is shown
// escaped ("\x00", "\x96"), and the text is cut after 40 characters.
std::string QuotedText(std::string_view text);

// " Dezimalkomma? Luvo liest Zahlen mit Punkt." when a word of `text` would be a number with a
// decimal point in place of its comma ("1,0"); empty otherwise. Appended to a reason.
std::string CommaHint(std::string_view text);

// "ein freies Wort", "2 freie Wörter".
std::string FreeWords(int count);

// Sets `error` (when given) to `message` and gives false, for the readers' early returns.
bool ReadFailed(ReadError* error, std::string message);

// The file's whole text; false, with why it was not read, otherwise: missing, denied, links in
// a circle, far too large (with its size), or not read whole in time.
bool ReadTextFile(const std::string& fileName, std::string& text, ReadError* error);

class TokenReader {
  public:
    explicit TokenReader(std::string_view text) : text_(text), in_(text) {}

    // Reads `text` with `grammar`, a reader's checks, which fill results of their own and may be
    // run more than once. When they fail, the reason first names a line that seems to hold too
    // few free words (a label one word short, so that its number or the next line's first token
    // was read as one of them) or too many (a heading whose last word was read as the next
    // line's), but only when that line mended lets the grammar read further: the advice of the
    // box then leads to a file that reads, or to the next slip.
    static bool Read(std::string_view text, const std::function<bool(TokenReader&)>& grammar,
                     ReadError* error);

    // `count` free words (a title, labels): any words, but they must be there. `numberAfter`
    // names the number that follows them (a label's number), for a file that ends before it.
    bool Words(int count, std::string_view numberAfter = {});
    // `count` free words that open a part of the file, `before` naming it ("vor den Punkten").
    bool Heading(int count, std::string_view before);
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
    // A check of the earlier token `token`, word `word` of the file, that failed: always false.
    bool RefuseAt(std::string_view token, int word, std::string_view text);
    // The end of what the format asks for, `after` naming what was read last ("den 52
    // Stationen"): words may follow (a comment), numbers may not, since they show a count that
    // is too small.
    bool End(std::string_view after);

    // "Wort 22 (Zeile 7)": where token `token`, word `word` of the file, stands.
    std::string Place(std::string_view token, int word) const { return Where(token, word); }

    // Word number `word` (from 1) of this reader's own text; empty past its end. A grammar that
    // names an earlier word takes it from here: the reader may run on a mended copy of the file.
    std::string_view TokenAt(int word) const;

    // How many numbers follow directly, up to the next word or the end.
    int NumbersAhead() const;

    // The token read last, and how many were read.
    std::string_view Last() const { return last_; }
    int WordsRead() const { return read_; }

  private:
    // A line whose count of free words seems off: a run of free words took a token that ended
    // its line as a number or began the next line (the line lacks words), or a run began after
    // another on the same line and took that line's last words (the line holds too many).
    struct LineSlip {
        size_t at = 0;       // offset of the first token taken by the wrong run
        size_t end = 0;      // end of the last of them, for words too many
        size_t lineOf = 0;   // offset of a token on the line whose count is off
        int missing = 0;     // words the line lacks; less than 0: words too many
        int found = 0;       // free words the line holds
        int asked = 0;       // free words the line asks for
        int word = 0;        // the first token's word number
        std::string before;  // what the words precede: "vor der Zahl (…)", "vor „#b“"
    };

    bool ReadWords(int count, std::string_view numberAfter, std::string_view before);
    // Names what the free words just read precede, for a slip found among them.
    void NameWordsBefore(std::string before);
    // The reason with the line whose count is off named first; empty when none explains the
    // failure.
    std::string LineSlipReason(const std::function<bool(TokenReader&)>& grammar) const;
    long LineOf(size_t offset) const;

    // "Wort 9 (Zeile 1)" of `token`, the one read last or the next one.
    std::string Where(std::string_view token) const;
    std::string Where(std::string_view token, int word) const;
    // "Nach Wort 103 (Zeile 27)": where the text ends, after the last token.
    std::string WhereNext() const;
    // Keeps the first failure: `message`, the check and its place, and `hint`, a guess at the
    // slip behind it.
    bool Fail(std::string message, std::string hint = {});
    // What the file says where a number was expected and `token` was found: a decimal comma, or
    // a slip in the count of the free words before it.
    std::string NumberHint(std::string_view token, int freeWords) const;

    std::string_view text_;
    TextScanner in_;
    int read_ = 0;             // tokens read so far
    std::string_view last_;    // the token read last
    int freeWordsBefore_ = 0;  // free words read just before the next token
    // The first lines whose count of free words seems off; only a few, since the first slip
    // shifts everything after it.
    std::vector<LineSlip> lineSlips_;
    int unnamed_ = -1;  // the slip that still lacks what its words precede
    // The run of free words read last: where it ended, and what it asks for.
    int runEnd_ = -1;  // tokens read up to its end
    int runCount_ = 0;
    std::string runBefore_;
    std::string message_;
    std::string check_;  // the failure without its hint
};

}  // namespace luvo
