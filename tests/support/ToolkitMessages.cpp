#include "tests/support/ToolkitMessages.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <sstream>

namespace luvo::test {

namespace {

// What the test tools raise themselves, not the program: each allowed by its domain and exact text,
// with the reason. Nothing else is.
struct AllowedMessage {
    const char* domain;
    const char* text;
};
constexpr AllowedMessage kAllowed[] = {
    // wxUIActionSimulator's mouse moves scale the position by the factor of the active top-level
    // window and ask GTK for it even when no window is active (none open, or none with the
    // focus): GTK complains of the missing window and answers 1, the right factor under Xvfb.
    {"Gtk", "gtk_widget_get_scale_factor: assertion 'GTK_IS_WIDGET (widget)' failed"},
};

bool Allowed(const char* domain, const char* message) {
    for (const AllowedMessage& a : kAllowed) {
        if (domain != nullptr && message != nullptr && std::strcmp(domain, a.domain) == 0 &&
            std::strcmp(message, a.text) == 0) {
            return true;
        }
    }
    return false;
}

// The domains named here get a handler of their own, so that nothing set up for them later passes
// them by; every other domain reaches the default handler.
constexpr const char* kDomains[] = {"Gtk", "Gdk", "GLib", "GLib-GObject", "GLib-GIO", "Pango"};

constexpr auto kRecorded = static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING);

// Messages may come from the toolkit's worker threads as well.
std::mutex lock;
bool testRunning = false;
std::vector<std::string> messages;
bool outsideTests = false;

void Record(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer) {
    if ((level & kRecorded) == 0) {
        g_log_default_handler(domain, level, message, nullptr);
        return;
    }
    if (Allowed(domain, message)) return;
    // Under G_DEBUG=fatal-warnings or fatal-criticals GLib ends the program right after this
    // handler: the message says why.
    if ((level & G_LOG_FLAG_FATAL) != 0) g_log_default_handler(domain, level, message, nullptr);
    const std::string text =
        std::string(domain != nullptr ? domain : "") + ": " + (message != nullptr ? message : "");
    const std::lock_guard<std::mutex> guard(lock);
    if (testRunning) {
        messages.push_back(text);
    } else {
        std::fprintf(stderr, "toolkit message while no test ran: %s\n", text.c_str());
        outsideTests = true;
    }
}

// An allowed message does not end the program under fatal warnings or criticals either, so that
// the whole suite runs under them.
gboolean EndsTheProgram(const gchar* domain, GLogLevelFlags, const gchar* message, gpointer) {
    return !Allowed(domain, message);
}

// Fails the test that owns messages when it ends; appended after GoogleTest's printer, it is told
// of a test's end before the printer reports the result.
class Listener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        const std::lock_guard<std::mutex> guard(lock);
        messages.clear();
        testRunning = true;
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::vector<std::string> owned;
        {
            const std::lock_guard<std::mutex> guard(lock);
            owned.swap(messages);
            testRunning = false;
        }
        if (owned.empty()) return;
        std::ostringstream list;
        for (const std::string& m : owned) list << "\n  " << m;
        ADD_FAILURE() << owned.size() << " toolkit message(s) while the test ran:" << list.str();
    }
};

}  // namespace

void InstallToolkitMessageRecorder() {
    const auto levels =
        static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION);
    for (const char* domain : kDomains) g_log_set_handler(domain, levels, Record, nullptr);
    g_log_set_default_handler(Record, nullptr);
    g_test_log_set_fatal_handler(EndsTheProgram, nullptr);
    ::testing::UnitTest::GetInstance()->listeners().Append(new Listener);
}

std::vector<std::string> ToolkitMessages() {
    const std::lock_guard<std::mutex> guard(lock);
    return messages;
}

bool ToolkitMessagesOutsideTests() {
    const std::lock_guard<std::mutex> guard(lock);
    return outsideTests;
}

}  // namespace luvo::test
