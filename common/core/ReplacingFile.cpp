#include "common/core/ReplacingFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <locale>
#include <mutex>
#include <unordered_set>

namespace luvo {

namespace {

// Where the links of `name` lead: the name that writing through them reaches (also when that
// file does not exist yet). False, with errno set, for a circle of links or an unreadable one.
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
        if (link.empty()) {
            errno = ENOENT;
            return false;
        }
        // A relative link counts from the folder that holds it.
        const size_t slash = name.rfind('/');
        name = link.front() == '/' || slash == std::string::npos ? link
                                                                 : name.substr(0, slash + 1) + link;
    }
    errno = ELOOP;
    return false;
}

// The start of the hidden names of the new files for `base`: ".<base>.<mark>." with the base cut
// to 64 bytes (at a character's start, so that the hidden name stays readable) and the mark of
// the whole base, which keeps apart long names that begin alike; the process id, '-', a number
// and ".tmp" follow. At most 1 + 64 + 1 + 16 + 1 + 10 + 1 + 20 + 4 bytes, far below NAME_MAX.
std::string HiddenStem(const std::string& base) {
    size_t cut = std::min<size_t>(base.size(), 64);
    while (cut > 0 && cut < base.size() && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    // FNV-1a: the same mark in every process and on every machine.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : base) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    char mark[17];
    std::snprintf(mark, sizeof mark, "%016llx", static_cast<unsigned long long>(hash));
    return "." + base.substr(0, cut) + "." + mark + ".";
}

// A writer's hidden file lives for milliseconds; one older than this was left by a killed one.
// A younger one may belong to a writer whose process id means nothing here (another machine
// sharing the folder, another process namespace).
constexpr time_t kLeftoverAge = 10 * 60;

// Digits at the start of `text` as the writer spells a number (no sign, no leading zero): the
// value, and `text` advanced past them. False when there are none or the value passes `limit`.
bool TakeNumber(std::string_view& text, long long limit, long long& value) {
    size_t length = 0;
    value = 0;
    while (length < text.size() && text[length] >= '0' && text[length] <= '9') {
        value = value * 10 + (text[length] - '0');
        if (value > limit) return false;
        ++length;
    }
    if (length == 0 || (length > 1 && text[0] == '0')) return false;
    text.remove_prefix(length);
    return true;
}

// The process id of a hidden name's rest "<pid>-<number>.tmp"; 0 when the rest is spelt
// otherwise.
pid_t LeftoverProcess(std::string_view rest) {
    long long pid = 0;
    long long number = 0;
    if (!TakeNumber(rest, INT_MAX, pid) || pid <= 0 || rest.empty() || rest.front() != '-') {
        return 0;
    }
    rest.remove_prefix(1);
    if (!TakeNumber(rest, LLONG_MAX / 10, number) || rest != ".tmp") return 0;
    return static_cast<pid_t>(pid);
}

// Removes from `folder` ("" for the working folder) the new files that writers of `base` left
// when they were killed: regular files of the exact hidden name whose process does not run here
// and that were last changed more than kLeftoverAge ago. A process that runs, of this user or
// another, may still be writing its file.
void RemoveLeftovers(const std::string& folder, const std::string& base) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return;
    const std::string stem = HiddenStem(base);
    const time_t now = time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) continue;
        const pid_t pid = LeftoverProcess(name.substr(stem.size()));
        if (pid == 0 || kill(pid, 0) == 0 || errno != ESRCH) continue;
        struct stat status {};
        if (fstatat(dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(status.st_mode) || now - status.st_mtime <= kLeftoverAge) {
            continue;
        }
        unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}

// True the first time this process writes the file `target` (as named to the writer): only then
// is its folder searched for leftovers, so that writing a name again and again (a drag rewrites
// its file at every step) does not read a large folder each time.
bool FirstWriteOf(const std::string& target) {
    static std::mutex lock;
    static std::unordered_set<std::string> written;
    const std::lock_guard<std::mutex> hold(lock);
    // Thousands of numbered names (the XFOIL files) must not grow it without end; a name
    // forgotten is only searched for once more.
    if (written.size() >= 10000) written.clear();
    return written.insert(target).second;
}

// Creates a new file of a name no other writer uses (other windows, other processes) in `folder`
// ("" for the working folder), its name starting with the hidden stem of `base`; the descriptor,
// -1 with errno set on failure.
int CreateBeside(const std::string& folder, const std::string& base, std::string& name) {
    static std::atomic<unsigned long> counter{0};
    const std::string stem = folder + HiddenStem(base) + std::to_string(getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem + "-" + std::to_string(counter++) + ".tmp";
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// 0 when all of `text` was written to `fd`, else the error number.
int WriteAll(int fd, std::string_view text) {
    const char* data = text.data();
    size_t size = text.size();
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

}  // namespace

ReplacingFile::ReplacingFile(const std::string& fileName) : out_(&memory_) {
    out_.imbue(std::locale::classic());
    if (fileName.empty()) {
        Fail(ENOENT);
        return;
    }
    if (!FollowLinks(fileName, target_)) {
        Fail(errno);
        return;
    }
    const size_t slash = target_.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
    const std::string base = target_.substr(folder.size());
    if (base.empty() || base == "." || base == "..") {
        Fail(EISDIR);
        return;
    }

    struct stat status {};
    const bool exists = stat(target_.c_str(), &status) == 0;
    if (!exists && errno != ENOENT) {
        Fail(errno);
        return;
    }
    if (exists) {
        // A folder and a file this user may not write are refused, as opening them would be.
        if (S_ISDIR(status.st_mode)) {
            Fail(EISDIR);
            return;
        }
        if (faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
            Fail(errno);
            return;
        }
        permissions_ = static_cast<int>(status.st_mode & 07777);
        inPlace_ = !S_ISREG(status.st_mode) || status.st_nlink > 1 || status.st_uid != geteuid();
    }
    // Before the new file: what killed writers left takes room on the disk.
    if (FirstWriteOf(target_)) RemoveLeftovers(folder, base);
    if (!inPlace_) {
        fd_ = CreateBeside(folder, base, temporary_);
        if (fd_ < 0) {
            const int error = errno;
            temporary_.clear();
            // A writable file in a folder that takes no new file is still written.
            if (!exists || (error != EACCES && error != EPERM)) {
                Fail(error);
                return;
            }
            inPlace_ = true;
        }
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

bool ReplacingFile::Fail(int error) {
    error_ = error;
    Discard();
    return false;
}

WriteStatus ReplacingFile::Commit() {
    bool written = Stage();
    if (written && !inSet_) written = Finish();
    return {written, error_};
}

bool ReplacingFile::Stage() {
    if (!open_) return false;
    if (staged_) return true;
    // The memory ran out while the text grew.
    if (out_.bad()) return Fail(ENOMEM);
    if (!inPlace_) {
        if (const int error = WriteAll(fd_, memory_.Text())) return Fail(error);
        // The new file takes the earlier one's permissions; a new name keeps those of the umask.
        if (permissions_ >= 0 && fchmod(fd_, static_cast<mode_t>(permissions_)) != 0) {
            return Fail(errno);
        }
        // Closing can report what writing did not (a file system that writes out late). No fsync:
        // it costs milliseconds a file, and the lifting-line windows rewrite their file at every
        // step of a drag; the rename alone never shows a cut file under the name.
        const int closed = close(fd_);
        fd_ = -1;
        if (closed != 0) return Fail(errno);
        // The text is on the disk: a set need not hold every file's text at once.
        memory_.str(std::string());
    }
    staged_ = true;
    return true;
}

bool ReplacingFile::Finish() {
    if (!staged_) return false;
    staged_ = false;
    if (inPlace_) return CommitInPlace(memory_.Text());
    if (rename(temporary_.c_str(), target_.c_str()) != 0) return Fail(errno);
    temporary_.clear();
    Discard();
    return true;
}

bool ReplacingFile::CommitInPlace(std::string_view text) {
    open_ = false;
    const int fd = open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Fail(errno);
    int error = 0;
    struct stat status {};
    if (fstat(fd, &status) != 0) error = errno;
    const bool regular = error == 0 && S_ISREG(status.st_mode);
    if (regular && !text.empty()) {
        // The room first: if the disk or the size limit has none, the file stays untouched.
        const int taken = fallocate(fd, 0, 0, static_cast<off_t>(text.size()));
        if (taken != 0 && errno != EOPNOTSUPP && errno != ENOSYS) error = errno;
    }
    if (error == 0) error = WriteAll(fd, text);
    if (error == 0 && regular && ftruncate(fd, static_cast<off_t>(text.size())) != 0) {
        error = errno;
    }
    if (close(fd) != 0 && error == 0) error = errno;
    return error == 0 || Fail(error);
}

ReplacingFile& ReplacingFileSet::Add(const std::string& fileName) {
    files_.emplace_back(fileName, std::make_unique<ReplacingFile>(fileName));
    ReplacingFile& file = *files_.back().second;
    file.inSet_ = true;
    return file;
}

std::vector<WriteFailure> ReplacingFileSet::Commit() {
    std::vector<WriteFailure> failed;
    std::vector<bool> done(files_.size(), false);
    auto fail = [&](size_t k) {
        failed.push_back({files_[k].first, files_[k].second->Error()});
        done[k] = true;
    };
    for (size_t k = 0; k < files_.size(); ++k) {
        if (!files_[k].second->Stage()) fail(k);
    }
    // A file overwritten in place cannot wait aside: it goes first, so that its failure still
    // leaves every other earlier file. Then the renames, each of which does not fail for want
    // of room.
    for (const bool inPlace : {true, false}) {
        for (size_t k = 0; k < files_.size() && failed.empty(); ++k) {
            if (files_[k].second->inPlace_ != inPlace) continue;
            if (files_[k].second->Finish()) {
                done[k] = true;
            } else {
                fail(k);
            }
        }
    }
    if (!failed.empty()) {
        for (size_t k = 0; k < files_.size(); ++k) {
            if (done[k]) continue;
            files_[k].second->Discard();
            failed.push_back({files_[k].first, ECANCELED});
        }
    }
    return failed;
}

WriteStatus ReplacingFileSet::AddText(const std::string& fileName, std::string_view bytes) {
    ReplacingFile& file = Add(fileName);
    if (file.IsOpen()) file.Out().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.Commit();
}

WriteStatus WriteWholeFile(const std::string& fileName, std::string_view bytes) {
    ReplacingFile file(fileName);
    if (file.IsOpen()) file.Out().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.Commit();
}

}  // namespace luvo
