#pragma once
// A file this thread may not read, also when the tests run as root, whom permissions do not
// stop: no permissions at all and, for root, the thread's capabilities to pass by them dropped
// while the object lives (threads started meanwhile inherit the drop). Where that fails,
// Denied() is false and the test skips.

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <utility>

namespace luvo::test {

class ReadDeniedFile {
  public:
    ReadDeniedFile(std::string path, const std::string& bytes) : path_(std::move(path)) {
        std::ofstream(path_, std::ios::binary) << bytes;
        chmod(path_.c_str(), 0);
        if (geteuid() == 0 && Capabilities(false, saved_)) {
            __user_cap_data_struct dropped[2] = {saved_[0], saved_[1]};
            for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
                dropped[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
            }
            dropped_ = Capabilities(true, dropped);
        }
    }
    ~ReadDeniedFile() {
        if (dropped_) Capabilities(true, saved_);
        chmod(path_.c_str(), 0644);
    }
    ReadDeniedFile(const ReadDeniedFile&) = delete;
    ReadDeniedFile& operator=(const ReadDeniedFile&) = delete;

    bool Denied() const {
        const int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) close(fd);
        return fd < 0 && errno == EACCES;
    }

  private:
    // Reads (set false) or sets this thread's capabilities.
    static bool Capabilities(bool set, __user_cap_data_struct* data) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
    }

    std::string path_;
    __user_cap_data_struct saved_[2] = {};
    bool dropped_ = false;
};

}  // namespace luvo::test
