#pragma once
// Window tests of the supersonic method: the design window left open by a test is closed through
// the module, so no later test finds a stale one.

#include <wx/app.h>
#include <wx/statusbr.h>
#include <wx/weakref.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/MainFrame.h"
#include "supersonic/core/SupersonicFiles.h"
#include "supersonic/gui/SupersonicCanvases.h"
#include "supersonic/gui/SupersonicContourFrame.h"
#include "supersonic/gui/SupersonicControls.h"
#include "supersonic/gui/SupersonicDesignWindows.h"
#include "supersonic/gui/SupersonicMethodFrame.h"
#include "supersonic/gui/SupersonicModule.h"
#include "supersonic/gui/SupersonicPartsFrame.h"
#include "tests/support/GuiHarness.h"

namespace supersonic_test {

class SupersonicGuiTest : public luvo::test::GuiTest {
  protected:
    void TearDown() override {
        CloseSupersonicDesignFrame();
        luvo::test::GuiTest::TearDown();
    }
    SupersonicMethodFrame* OpenMethod() {
        return dynamic_cast<SupersonicMethodFrame*>(OpenMethodWindow(5));
    }
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = dir().file(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

// The whole configuration that the window's writer writes from its defaults, followed by `lines`:
// a later line of a key replaces what the earlier one gave.
inline std::string CompleteConfig(SupersonicWindow window, const std::string& lines = "") {
    return SupersonicConfigText(window, SupersonicDefaultSettings(window), {"0", "0", "0", "0"}) +
           lines;
}

// `text` with its first `from` replaced by `to`.
inline std::string ReplacedOnce(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

inline wxString Status(wxFrame* frame) { return frame->GetStatusBar()->GetStatusText(0); }

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace supersonic_test
