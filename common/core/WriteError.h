#pragma once
// Why a file could not be written: the system's error number (errno) of the step that failed,
// kept by the whole-file writer and carried to the box that names the file, which adds the reason
// in German.

#include <string>

namespace luvo {

// The outcome of writing one file. Converts to true when the file was written.
struct WriteStatus {
    bool written = false;
    int error = 0;  // errno of the failing step; 0 when written or when the system gave none
    explicit operator bool() const { return written; }
};

// A file that could not be written, and why.
struct WriteFailure {
    std::string fileName;
    int error = 0;
};

inline bool operator==(const WriteFailure& a, const WriteFailure& b) {
    return a.fileName == b.fileName && a.error == b.error;
}

// The reason for the error number in German (UTF-8): the common causes by name, any other by its
// number. ECANCELED is a file of a set left as it was because another file of the set failed.
std::string WriteErrorReason(int error);

}  // namespace luvo
