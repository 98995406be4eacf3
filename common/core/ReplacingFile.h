#pragma once
// A file written whole or not at all. The text is gathered in memory and, once complete, goes to
// a new file beside the one named (a hidden name of its own in the same folder), which replaces
// it only once everything was written: a full disk, a size limit or a write error leaves the
// earlier file as it was and no trace of the new one. A name that is a link replaces the file it
// points to, the link stays; a replaced file keeps its permissions, a new one gets the usual ones
// of the user's umask. A folder and a write-protected file are refused. A file that cannot be
// swapped for a new one without changing what it is (one of several names of the same file,
// another user's file, a device or a pipe, a file in a folder this user may not write) is
// overwritten in place, after the room for the text was taken on the disk. A failure keeps the
// system's error number of the step that failed. Nothing here throws.
//
// A process killed while it writes leaves its hidden file behind
// (".3D.dat.cf7467651466fa55.29188-3.tmp": the name, cut to 64 bytes, a mark of the whole name,
// the process id, a number). The first write of a name in a process removes those of its hidden
// files whose process no longer runs here and that are older than ten minutes (a process on
// another machine sharing the folder may still be writing a fresh one), and no other file.
//
// Several files that belong together (the result files of one run) are written as a
// ReplacingFileSet: each goes to its hidden file first, and the earlier files are replaced only
// once every new one was written; a full disk on any one leaves every earlier file as it was.

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/core/WriteError.h"

namespace luvo {

class ReplacingFileSet;

class ReplacingFile {
  public:
    explicit ReplacingFile(const std::string& fileName);
    // Without Commit() the earlier file stays and the new text is thrown away.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // False when the name cannot be written (a folder, no such folder, write-protected).
    bool IsOpen() const { return open_; }

    // The stream for the file's text (bytes as given; the classic locale).
    std::ostream& Out() { return out_; }

    // Puts the new file in place of the earlier one; true when everything was written, else
    // with the error. After a failure the earlier file is as it was. A file of a set is only
    // written aside here (true when it was, and its text no longer held in memory); the set's
    // Commit() puts it in place.
    WriteStatus Commit();

    // The system's error number (errno) of the step that failed; 0 while none did.
    int Error() const { return error_; }

  private:
    friend class ReplacingFileSet;

    // The text as written so far, without a copy.
    class Memory : public std::stringbuf {
      public:
        std::string_view Text() const { return {pbase(), static_cast<size_t>(pptr() - pbase())}; }
    };

    void Discard();
    bool Fail(int error);
    // The new text written whole into the hidden file, which is closed (nothing yet for a file
    // overwritten in place); false with the error.
    bool Stage();
    // The staged file put in place, or the file overwritten in place; false with the error.
    bool Finish();
    bool CommitInPlace(std::string_view text);

    std::string target_;     // the file replaced: the name given, or where its links lead
    std::string temporary_;  // the new file beside it until Commit()
    int fd_ = -1;
    int permissions_ = -1;  // of the file replaced; -1 for a new file
    bool inPlace_ = false;  // overwritten in place, see above
    bool open_ = false;
    bool staged_ = false;  // written aside, waiting to be put in place
    bool inSet_ = false;   // Commit() only stages; the set puts the file in place
    int error_ = 0;
    Memory memory_;
    std::ostream out_;
};

// Files replaced together: every new file is written aside in full before the first earlier one
// is replaced. A file that can only be overwritten in place (see above) is overwritten after all
// others were written aside and before they are put in place. Between the renames a killed
// process leaves some files of the new set and the rest of the earlier one.
class ReplacingFileSet {
  public:
    ReplacingFileSet() = default;
    // Without Commit() every earlier file stays and the new texts are thrown away.
    ~ReplacingFileSet() = default;
    ReplacingFileSet(const ReplacingFileSet&) = delete;
    ReplacingFileSet& operator=(const ReplacingFileSet&) = delete;

    // A new file of the set; its stream as for a single file. The reference lives as long as
    // the set.
    ReplacingFile& Add(const std::string& fileName);
    // A new file of the set with `bytes` as its whole contents, staged at once: a large set is
    // not held in memory. Its status as ReplacingFile::Commit() gives it.
    WriteStatus AddText(const std::string& fileName, std::string_view bytes);

    // Replaces the earlier files when every new one was written; empty then. Otherwise no file
    // of the set is replaced, and the list names first the files that failed with their errors,
    // then the set's other files with ECANCELED (not replaced because another one failed).
    std::vector<WriteFailure> Commit();

  private:
    std::vector<std::pair<std::string, std::unique_ptr<ReplacingFile>>> files_;
};

// `bytes` as the whole contents of the file `fileName`.
WriteStatus WriteWholeFile(const std::string& fileName, std::string_view bytes);

}  // namespace luvo
