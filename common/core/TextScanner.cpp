#include "common/core/TextScanner.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace luvo {

namespace {

bool IsWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool TextScanner::Word(std::string_view& word) {
    SkipWhite();
    const size_t start = pos_;
    while (pos_ < text_.size() && !IsWhite(text_[pos_])) {
        ++pos_;
    }
    word = text_.substr(start, pos_ - start);
    return !word.empty();
}

bool TextScanner::Number(double& value) {
    SkipWhite();
    size_t end = pos_;
    bool negative = false;
    if (end < text_.size() && (text_[end] == '+' || text_[end] == '-')) {
        negative = text_[end] == '-';
        ++end;
    }
    const size_t mantissa = end;
    size_t digits = SkipDigits(end);
    if (end < text_.size() && text_[end] == '.') {
        ++end;
        digits += SkipDigits(end);
    }
    if (digits == 0) {
        return false;
    }
    // An exponent belongs to the number only when digits follow the "e" and its sign.
    if (end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
        size_t exponent = end + 1;
        if (exponent < text_.size() && (text_[exponent] == '+' || text_[exponent] == '-')) {
            ++exponent;
        }
        if (SkipDigits(exponent) > 0) {
            end = exponent;
        }
    }
    // Whatever is glued to the number makes the token a word.
    if (end < text_.size() && !IsWhite(text_[end])) {
        return false;
    }
    double parsed = 0.0;
    const char* first = text_.data() + mantissa;
    const char* last = text_.data() + end;
    const std::from_chars_result r =
        std::from_chars(first, last, parsed, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != last || !std::isfinite(parsed)) {
        return false;
    }
    value = negative ? -parsed : parsed;
    pos_ = end;
    return true;
}

void TextScanner::SkipWhite() {
    while (pos_ < text_.size() && IsWhite(text_[pos_])) {
        ++pos_;
    }
}

size_t TextScanner::SkipDigits(size_t& at) const {
    const size_t start = at;
    while (at < text_.size() && IsDigit(text_[at])) {
        ++at;
    }
    return at - start;
}

bool StartsWith(std::string_view word, std::string_view prefix) {
    return word.substr(0, prefix.size()) == prefix;
}

namespace {

using Clock = std::chrono::steady_clock;

std::function<void()>& ReadWaitHandler() {
    static std::function<void()> handler;
    return handler;
}

// The read itself, on the read's own thread. The descriptor stays non-blocking: a pipe or device
// that has nothing to give is waited for with poll, never longer than the deadline, so that the
// thread ends by itself.
FileReadOutcome ReadBefore(const std::string& fileName, std::string& text,
                           Clock::time_point deadline) {
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {FileReadStatus::kNotRead, errno, 0};
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return {FileReadStatus::kNotRead, errno, 0};
    if (S_ISDIR(st.st_mode)) return {FileReadStatus::kNotRead, EISDIR, 0};
    if (S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) > kMaxReadBytes) {
        return {FileReadStatus::kTooLarge, 0, static_cast<unsigned long long>(st.st_size)};
    }
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) break;
            pollfd p{fd, POLLIN, 0};
            ::poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 100)));
            continue;
        }
        if (n < 0) {
            text.clear();
            return {FileReadStatus::kNotRead, errno, 0};
        }
        if (n == 0) return {FileReadStatus::kRead, 0, 0};
        if (text.size() + static_cast<size_t>(n) > kMaxReadBytes) {
            // A file that grew after fstat keeps its size; a stream has none.
            const unsigned long long size =
                S_ISREG(st.st_mode) ? text.size() + static_cast<unsigned long long>(n) : 0;
            text.clear();
            text.shrink_to_fit();
            return {FileReadStatus::kTooLarge, 0, size};
        }
        text.append(chunk, static_cast<size_t>(n));
        // A source that gives a little now and then does not end in time either.
        if (Clock::now() >= deadline) break;
    }
    text.clear();
    text.shrink_to_fit();
    return {FileReadStatus::kStalled, 0, 0};
}

// A read and its outcome, shared by the thread that reads and the one that waits.
struct ReadJob {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::string text;
    FileReadOutcome outcome;
};

}  // namespace

void SetReadWaitHandler(std::function<void()> handler) { ReadWaitHandler() = std::move(handler); }

FileReadOutcome ReadBoundedFile(const std::string& fileName, std::string& text) {
    text.clear();
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(kMaxReadSeconds);
    auto job = std::make_shared<ReadJob>();
    try {
        std::thread([job, fileName, deadline] {
            std::string read;
            const FileReadOutcome outcome = ReadBefore(fileName, read, deadline);
            const std::lock_guard<std::mutex> lock(job->mutex);
            job->text = std::move(read);
            job->outcome = outcome;
            job->finished = true;
            job->done.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the read runs here, its bounds hold all the same.
        return ReadBefore(fileName, text, deadline);
    }
    // A read that the system holds up (a network file that does not answer) is left to end
    // whenever it does; its thread owns what it reads.
    const Clock::time_point givenUp = deadline + std::chrono::seconds(1);
    std::unique_lock<std::mutex> lock(job->mutex);
    while (!job->done.wait_for(lock, std::chrono::milliseconds(30),
                               [&job] { return job->finished; })) {
        if (Clock::now() >= givenUp) return {FileReadStatus::kStalled, 0, 0};
        if (const std::function<void()>& wait = ReadWaitHandler()) {
            lock.unlock();
            wait();
            lock.lock();
        }
    }
    text = std::move(job->text);
    return job->outcome;
}

bool ReadTextFile(const std::string& fileName, std::string& text) {
    return ReadBoundedFile(fileName, text).status == FileReadStatus::kRead;
}

}  // namespace luvo
