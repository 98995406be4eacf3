#pragma once
// Writer of Tecplot-style result files shared by the methods: the file under the name as given
// (created, or the earlier one replaced whole, see ReplacingFile), texts in Latin-1, lines ending
// in LF, numbers in the general format with a decimal point whatever the locale. Plotting programs
// must read every data row, so a row value that is not finite is written as 0; a summary value that
// is not finite reads "nan". Nothing here throws: a failure shows in IsOpen(), Commit()
// and Error().

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "common/core/ReplacingFile.h"

namespace luvo {

// UTF-8 text as Latin-1 bytes ("ü" becomes 0xFC); a character outside Latin-1 becomes '?'.
std::string ToLatin1(std::string_view utf8);

class ResultFile {
  public:
    explicit ResultFile(const std::string& fileName);
    // A file of `set`, put in place with the others by the set's Commit().
    ResultFile(ReplacingFileSet& set, const std::string& fileName);

    bool IsOpen() const { return file_.IsOpen(); }

    // The stream, for the parts of a layout that are plain ASCII text or integers.
    std::ostream& Out() { return out_; }

    // UTF-8 text written as Latin-1.
    void Text(std::string_view utf8);

    // `label`, the value at `precision` significant digits or "nan", LF.
    void SummaryLine(std::string_view label, double value, int precision);

    // The value at `precision` significant digits, 0 when it is not finite, then `after`.
    void RowValue(double value, int precision, std::string_view after);

    // Puts the file in place; true when everything was written, else with the error. Without
    // it, or when it fails, the earlier file stays as it was. A file of a set is only written
    // aside (see ReplacingFile::Commit()).
    WriteStatus Commit();

    // The system's error number of the step that failed; 0 while none did.
    int Error() const { return file_.Error(); }

  private:
    void Number(double value, int precision, std::string_view after);

    std::unique_ptr<ReplacingFile> own_;  // a file of its own; none for a file of a set
    ReplacingFile& file_;
    std::ostream& out_;
};

}  // namespace luvo
