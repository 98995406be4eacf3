#pragma once
// A limit on the size of every file this process writes, for as long as the object lives: a write
// beyond it fails part-way, as on a full disk, and the signal that would end the process is
// ignored meanwhile. Keep the scope to the writing under test; nothing else may write files then.

#include <sys/resource.h>

#include <csignal>

namespace luvo::test {

class ScopedFileSizeLimit {
  public:
    explicit ScopedFileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~ScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, handler_);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*handler_)(int);
};

}  // namespace luvo::test
