#pragma once
// A file written whole or not at all. The text goes to a new file beside the one named (a hidden
// name of its own in the same folder) and replaces it only once everything was written: a full
// disk, a size limit or a write error leaves the earlier file as it was and no trace of the new
// one. A name that is a link replaces the file it points to, the link stays; a replaced file
// keeps its permissions, a new one gets the usual ones of the user's umask. A folder and a
// write-protected file are refused. A file that cannot be swapped for a new one without changing
// what it is (one of several names of the same file, another user's file, a device or a pipe, a
// file in a folder this user may not write) is overwritten in place, after the text was written
// in full into memory and the room for it was taken on the disk. Nothing here throws.

#include <memory>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>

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

    // Puts the new file in place of the earlier one; true when everything was written. After a
    // failure the earlier file is as it was.
    bool Commit();

  private:
    // Bytes into a file descriptor through a buffer of its own; a failed write stops the stream.
    class Buffer : public std::streambuf {
      public:
        void Attach(int fd);
        bool Drain();

      protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* s, std::streamsize n) override;
        int sync() override;

      private:
        int fd_ = -1;
        bool failed_ = false;
        std::unique_ptr<char[]> bytes_;
    };

    void Discard();
    bool CommitInPlace();

    std::string target_;     // the file replaced: the name given, or where its links lead
    std::string temporary_;  // the new file beside it until Commit()
    int fd_ = -1;
    int permissions_ = -1;  // of the file replaced; -1 for a new file
    bool inPlace_ = false;  // overwritten in place from memory, see above
    bool open_ = false;
    Buffer buffer_;
    std::stringbuf memory_;
    std::ostream out_;
};

// `bytes` as the whole contents of the file `fileName`; true when written.
bool WriteWholeFile(const std::string& fileName, std::string_view bytes);

}  // namespace luvo
