// A window is never deleted under a box of its own, and a window on its way out takes no input: a
// window closed while a box or chooser is open is deleted only after it; a window whose close is
// decided opens no box and takes no key or menu. Every window of every method.

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/weakref.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/gui/LuvoFrame.h"
#include "common/gui/WingFileInputFrame.h"
#include "tests/app/EveryMethodFixture.h"
#include "tests/app/EveryWindow.h"
#include "tests/support/GuiHarness.h"

namespace {

using namespace luvo::test;

// The modal loop of a box or chooser as the program runs it, in small: while it is open,
// `whileOpen` runs (what comes meanwhile, a close) and the program is idle, which is when the
// library deletes the windows closed before; then it is answered. Each is noted by its caption.
class BoxLoop : public wxModalDialogHook {
  public:
    explicit BoxLoop(std::function<void()> whileOpen = [] {}) : whileOpen_(std::move(whileOpen)) {
        Register();
    }
    ~BoxLoop() override { Unregister(); }
    const std::vector<wxString>& captions() const { return captions_; }

  protected:
    int Enter(wxDialog* dialog) override {
        captions_.push_back(dialog->GetTitle());
        whileOpen_();
        for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

  private:
    std::function<void()> whileOpen_;
    std::vector<wxString> captions_;
};

// Every window that has menus: all but the progress window, which its run closes.
std::vector<Window> WindowsWithMenus() {
    std::vector<Window> all;
    for (const std::vector<Window>& group :
         {MainAndProgressWindows(), ThinAirfoilWindows(), PanelMethodWindows(),
          LiftingLineWindows(), VortexLatticeWindows(), SupersonicWindows()}) {
        for (const Window& w : group) {
            if (std::string(w.name) != "progress") all.push_back(w);
        }
    }
    return all;
}

// The windows of these names, in this order.
std::vector<Window> Named(const std::vector<Window>& group, const std::vector<std::string>& names) {
    std::vector<Window> out;
    for (const std::string& name : names) {
        for (const Window& w : group) {
            if (name == w.name) out.push_back(w);
        }
    }
    return out;
}

// The entry of the window's "&Datei" menu: "&Schließen..." or "&Beenden...", as Alt+S or Alt+B
// runs it.
void RunCloseEntry(wxFrame* frame) {
    frame->ProcessCommand(frame->GetMenuBar()->GetMenu(0)->FindItemByPosition(0)->GetId());
}

std::string Joined(const std::vector<wxString>& texts) {
    std::string out;
    for (const wxString& t : texts) out += " \"" + t.utf8_string() + "\"";
    return out;
}

class ClosingWindows : public EveryMethodTest {};

// The close, then "&Info..." before the program is next idle, as keys typed ahead bring them: the
// window handles the menu no more, opens no box, and is deleted when the program is idle.
// Each window alone, as the last one shown.
TEST_F(ClosingWindows, AClosedWindowOpensNoBox) {
    for (const Window& w : WindowsWithMenus()) {
        SCOPED_TRACE(w.name);
        const BoxLoop boxes;
        wxWeakRef<wxFrame> frame(w.open());
        int infoHandled = 0;
        frame->Bind(
            wxEVT_MENU,
            [&](wxCommandEvent& event) {
                ++infoHandled;
                event.Skip();
            },
            luvo::kIdMenuInfo);
        RunCloseEntry(frame);
        frame->ProcessCommand(luvo::kIdMenuInfo);
        EXPECT_EQ(infoHandled, 0);
        EXPECT_TRUE(boxes.captions().empty()) << Joined(boxes.captions());
        wxTheApp->ProcessIdle();
        EXPECT_FALSE(frame);
    }
}

// A close that comes while the window's info box, or its chooser, is open: the window is not
// deleted until the box is answered, and is deleted when the program is next idle after it. The
// close comes by the window's close entry, and by a close request as the library's own close and
// the window manager send it.
TEST_F(ClosingWindows, ACloseWhileABoxIsOpenWaitsForTheBox) {
    struct Opening {
        const char* what;
        std::vector<Window> windows;
        std::function<void(wxFrame*)> open;
    };
    const Opening openings[] = {
        {"info box", WindowsWithMenus(), [](wxFrame* f) { SendMenu(f, luvo::kIdMenuInfo); }},
        {"chooser", Named(LiftingLineWindows(), {"llt_grid_input", "etl_grid_input"}),
         [](wxFrame* f) {
             Click(dynamic_cast<wxButton*>(f->FindWindow(luvo::WingFileInputFrame::kIdChooseGrid)));
         }},
    };
    const struct {
        const char* name;
        std::function<void(wxFrame*)> close;
    } closes[] = {
        {"close entry", RunCloseEntry},
        {"close request", [](wxFrame* f) { f->Close(); }},
    };
    for (const Opening& opening : openings) {
        for (const Window& w : opening.windows) {
            for (const auto& c : closes) {
                SCOPED_TRACE(std::string(w.name) + ", " + opening.what + ", " + c.name);
                wxWeakRef<wxFrame> frame(w.open());
                bool whole = false;
                const BoxLoop boxes([&] {
                    c.close(frame);
                    wxTheApp->ProcessIdle();
                    whole = frame;
                });
                opening.open(frame);
                EXPECT_EQ(boxes.captions().size(), 1u) << Joined(boxes.captions());
                EXPECT_TRUE(whole) << "closed under its box";
                ASSERT_TRUE(frame);
                wxTheApp->ProcessIdle();
                EXPECT_FALSE(frame);
            }
        }
    }
}

class ScreenClosingWindows : public EveryMethodTest {};

// Keys typed ahead of a close, as a student types them or a busy program queues them, each window
// alone on the screen: the keys after the close go nowhere (no box, no menu), and the window is
// deleted when the program is idle.
TEST_F(ScreenClosingWindows, KeysTypedAheadOfACloseGoNowhere) {
    const struct {
        const char* name;
        std::function<wxFrame*()> open;
        std::vector<std::string> keys;
    } cases[] = {
        {"main window: Datei, Beenden, Info",
         [] { return ShowMainWindow(); },
         {"alt+d", "Return", "alt+i"}},
        {"main window: Beenden, Info", [] { return ShowMainWindow(); }, {"alt+b", "alt+i"}},
        {"main window: Beenden, then the menu's mnemonic",
         [] { return ShowMainWindow(); },
         {"alt+b", "alt+d"}},
        {"lifting-line method window: Schließen, Info",
         [] { return OpenMethodWindow(2); },
         {"alt+s", "alt+i"}},
        {"vortex-lattice method window: Schließen, Info",
         [] { return OpenMethodWindow(4); },
         {"alt+s", "alt+i"}},
        {"supersonic method window: Schließen, then the menu's mnemonic",
         [] { return OpenMethodWindow(5); },
         {"alt+s", "alt+h"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BoxLoop boxes;
        wxWeakRef<wxFrame> frame(c.open());
        Present(frame);
        int menusOpenedAfterClose = 0;
        frame->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
            event.Skip();
            if (wxTheApp->IsScheduledForDestruction(frame.get()) || !frame->IsShown()) {
                ++menusOpenedAfterClose;
            }
        });
        RealKeyBurst(c.keys);
        EXPECT_TRUE(boxes.captions().empty()) << Joined(boxes.captions());
        EXPECT_EQ(menusOpenedAfterClose, 0);
        for (int i = 0; i < 10 && frame; ++i) wxTheApp->ProcessIdle();
        EXPECT_FALSE(frame);
    }
}

}  // namespace
