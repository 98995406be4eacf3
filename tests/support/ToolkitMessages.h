#pragma once
// The one recorder of the toolkit's complaints in the window tests: every warning and critical
// message that GTK, GDK, GLib, GObject, GIO, Pango or any other library logs through GLib while a
// test runs is recorded for that test instead of printed, and fails it, naming each message. What
// the test tools raise themselves is allowed in ToolkitMessages.cpp, by its exact text.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace luvo::test {

// Installs the recorder and the listener that fails the test owning a message; once, in the test
// program's main, after GoogleTest is set up and before the toolkit starts.
void InstallToolkitMessageRecorder();

// The messages of the running test so far, each as "domain: message".
std::vector<std::string> ToolkitMessages();

// The messages of the running test from this object's making on: a view of the one recorder, for
// a test that waits for a message or names its own. Each message fails the test anyway.
class GtkCriticalRecorder {
  public:
    GtkCriticalRecorder() : start_(ToolkitMessages().size()) {}
    std::vector<std::string> messages() const {
        std::vector<std::string> all = ToolkitMessages();
        all.erase(all.begin(), all.begin() + static_cast<long>(std::min(start_, all.size())));
        return all;
    }

  private:
    size_t start_;
};

// Whether the toolkit logged a warning or a critical while no test ran (start-up, clean-up): such a
// message is printed on standard error, and the run fails.
bool ToolkitMessagesOutsideTests();

}  // namespace luvo::test
