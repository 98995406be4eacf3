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
// A process killed while it writes leaves its hidden file behind (".3D.dat.29188-3.tmp": the
// name, the process id, a number). Each new write of a name removes those of its hidden files
// whose process no longer runs, and no other file.

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "common/core/WriteError.h"

namespace luvo {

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
    // with the error. After a failure the earlier file is as it was.
    WriteStatus Commit();

    // The system's error number (errno) of the step that failed; 0 while none did.
    int Error() const { return error_; }

  private:
    // The text as written so far, without a copy.
    class Memory : public std::stringbuf {
      public:
        std::string_view Text() const { return {pbase(), static_cast<size_t>(pptr() - pbase())}; }
    };

    void Discard();
    bool Fail(int error);
    bool CommitBeside(std::string_view text);
    bool CommitInPlace(std::string_view text);

    std::string target_;     // the file replaced: the name given, or where its links lead
    std::string temporary_;  // the new file beside it until Commit()
    int fd_ = -1;
    int permissions_ = -1;  // of the file replaced; -1 for a new file
    bool inPlace_ = false;  // overwritten in place, see above
    bool open_ = false;
    int error_ = 0;
    Memory memory_;
    std::ostream out_;
};

// `bytes` as the whole contents of the file `fileName`.
WriteStatus WriteWholeFile(const std::string& fileName, std::string_view bytes);

}  // namespace luvo
