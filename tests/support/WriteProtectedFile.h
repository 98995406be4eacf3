#pragma once
// A file this process may not write, also when the tests run as root, whom permissions do not
// stop: read-only permissions and, for root, the file system's immutable flag. Both are undone
// when the object goes, so that the temporary folder can be removed. Where the flag cannot be
// set (a file system without it), Protected() is false and the test skips.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <utility>

namespace luvo::test {

class WriteProtectedFile {
  public:
    WriteProtectedFile(std::string path, const std::string& bytes) : path_(std::move(path)) {
        std::ofstream(path_, std::ios::binary) << bytes;
        chmod(path_.c_str(), 0444);
        if (geteuid() == 0) immutable_ = SetImmutable(true);
    }
    ~WriteProtectedFile() {
        if (immutable_) SetImmutable(false);
        chmod(path_.c_str(), 0644);
    }
    WriteProtectedFile(const WriteProtectedFile&) = delete;
    WriteProtectedFile& operator=(const WriteProtectedFile&) = delete;

    bool Protected() const { return access(path_.c_str(), W_OK) != 0; }

  private:
    bool SetImmutable(bool on) const {
        const int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        close(fd);
        return done;
    }

    std::string path_;
    bool immutable_ = false;
};

}  // namespace luvo::test
