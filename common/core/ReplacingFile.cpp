#include "common/core/ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <locale>

namespace luvo {

namespace {

constexpr size_t kBufferSize = size_t{1} << 16;

// Where the links of `name` lead: the name that writing through them reaches (also when that
// file does not exist yet). False for a circle of links.
bool FollowLinks(std::string name, std::string& target) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {};
        if (lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            target = name;
            return true;
        }
        std::string link(256, '\0');
        for (;;) {
            const ssize_t length = readlink(name.c_str(), link.data(), link.size());
            if (length < 0) return false;
            if (static_cast<size_t>(length) < link.size()) {
                link.resize(static_cast<size_t>(length));
                break;
            }
            link.resize(2 * link.size());
        }
        if (link.empty()) return false;
        // A relative link counts from the folder that holds it.
        const size_t slash = name.rfind('/');
        name = link.front() == '/' || slash == std::string::npos ? link
                                                                 : name.substr(0, slash + 1) + link;
    }
    return false;
}

// Creates a new file of a name no other writer uses (other windows, other processes) in `folder`
// ("" for the working folder), its name starting with the hidden `base`; the descriptor, -1 with
// errno set on failure.
int CreateBeside(const std::string& folder, const std::string& base, std::string& name) {
    static std::atomic<unsigned long> counter{0};
    const std::string stem = folder + "." + base.substr(0, 64) + "." + std::to_string(getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem + "-" + std::to_string(counter++) + ".tmp";
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

void ReplacingFile::Buffer::Attach(int fd) {
    fd_ = fd;
    bytes_.reset(new char[kBufferSize]);
    setp(bytes_.get(), bytes_.get() + kBufferSize);
}

bool ReplacingFile::Buffer::Drain() {
    if (failed_) return false;
    const char* begin = pbase();
    const size_t size = static_cast<size_t>(pptr() - begin);
    setp(bytes_.get(), bytes_.get() + kBufferSize);
    failed_ = !WriteAll(fd_, begin, size);
    return !failed_;
}

ReplacingFile::Buffer::int_type ReplacingFile::Buffer::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize ReplacingFile::Buffer::xsputn(const char* s, std::streamsize n) {
    const auto size = static_cast<size_t>(n);
    if (size > static_cast<size_t>(epptr() - pptr())) {
        if (!Drain()) return 0;
        // A piece larger than the buffer goes straight out.
        if (size >= kBufferSize) {
            failed_ = !WriteAll(fd_, s, size);
            return failed_ ? 0 : n;
        }
    }
    std::memcpy(pptr(), s, size);
    pbump(static_cast<int>(size));
    return n;
}

int ReplacingFile::Buffer::sync() { return Drain() ? 0 : -1; }

ReplacingFile::ReplacingFile(const std::string& fileName) : out_(nullptr) {
    out_.imbue(std::locale::classic());
    if (fileName.empty() || !FollowLinks(fileName, target_)) return;
    const size_t slash = target_.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
    const std::string base = target_.substr(folder.size());
    if (base.empty() || base == "." || base == "..") return;

    struct stat status {};
    const bool exists = stat(target_.c_str(), &status) == 0;
    if (!exists && errno != ENOENT) return;
    if (exists) {
        // A folder and a file this user may not write are refused, as opening them would be.
        if (S_ISDIR(status.st_mode) ||
            faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
            return;
        }
        permissions_ = static_cast<int>(status.st_mode & 07777);
        inPlace_ = !S_ISREG(status.st_mode) || status.st_nlink > 1 || status.st_uid != geteuid();
    }
    if (!inPlace_) {
        fd_ = CreateBeside(folder, base, temporary_);
        if (fd_ < 0) {
            const int error = errno;
            temporary_.clear();
            // A writable file in a folder that takes no new file is still written.
            if (!exists || (error != EACCES && error != EPERM)) return;
            inPlace_ = true;
        }
    }
    if (inPlace_) {
        out_.rdbuf(&memory_);
    } else {
        buffer_.Attach(fd_);
        out_.rdbuf(&buffer_);
    }
    open_ = true;
}

ReplacingFile::~ReplacingFile() { Discard(); }

void ReplacingFile::Discard() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) unlink(temporary_.c_str());
    temporary_.clear();
    open_ = false;
}

bool ReplacingFile::Commit() {
    if (!open_) return false;
    if (inPlace_) {
        open_ = false;
        return CommitInPlace();
    }
    out_.flush();
    bool written = !out_.bad() && buffer_.Drain();
    // The new file takes the earlier one's permissions; a new name keeps those of the umask.
    if (written && permissions_ >= 0) {
        written = fchmod(fd_, static_cast<mode_t>(permissions_)) == 0;
    }
    // Closing can report what writing did not (a file system that writes out late). No fsync: it
    // costs milliseconds a file, and the lifting-line windows rewrite their file at every step of
    // a drag; the rename alone never shows a cut file under the name.
    const int closed = close(fd_);
    fd_ = -1;
    written = written && closed == 0 && rename(temporary_.c_str(), target_.c_str()) == 0;
    if (written) temporary_.clear();
    Discard();
    return written;
}

bool ReplacingFile::CommitInPlace() {
    if (out_.bad()) return false;
    const std::string text = memory_.str();
    const int fd = open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat status {};
    bool written = fstat(fd, &status) == 0;
    const bool regular = written && S_ISREG(status.st_mode);
    if (regular && !text.empty()) {
        // The room first: if the disk or the size limit has none, the file stays untouched.
        const auto size = static_cast<off_t>(text.size());
        const int taken = fallocate(fd, 0, 0, size);
        written = taken == 0 || errno == EOPNOTSUPP || errno == ENOSYS;
    }
    written = written && WriteAll(fd, text.data(), text.size());
    if (regular) {
        written = written && ftruncate(fd, static_cast<off_t>(text.size())) == 0;
    }
    const int closed = close(fd);
    return written && closed == 0;
}

bool WriteWholeFile(const std::string& fileName, std::string_view bytes) {
    ReplacingFile file(fileName);
    if (!file.IsOpen()) return false;
    file.Out().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.Commit();
}

}  // namespace luvo
