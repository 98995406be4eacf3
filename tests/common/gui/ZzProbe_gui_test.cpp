/*
 * Clicks near the bottom of a two-item radio box with a real pointer click, then prints the mouse,
 * radio-box and focus events seen on the way and the selection afterwards.
 */
#include <wx/eventfilter.h>
#include "common/gui/LuvoFrame.h"
#include "tests/support/GuiHarness.h"
namespace {
using namespace luvo::test;
struct Spy : wxEventFilter {
    Spy() { wxEvtHandler::AddFilter(this); }
    ~Spy() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& e) override {
        auto t = e.GetEventType();
        if (t == wxEVT_LEFT_DOWN || t == wxEVT_LEFT_UP || t == wxEVT_RADIOBOX || t == wxEVT_SET_FOCUS) {
            wxObject* o = e.GetEventObject();
            printf("event %d obj %s\n", (int)t, o ? wxString(o->GetClassInfo()->GetClassName()).utf8_str().data() : "-");
            if (auto* rb = dynamic_cast<wxRadioBox*>(o)) printf("  sel %d\n", rb->GetSelection());
        }
        // Event_Skip lets each event go on to its usual handlers, so the spy only watches and
        // changes nothing.
        return Event_Skip;
    }
};
class ScreenZzProbe : public GuiTest {};
TEST_F(ScreenZzProbe, Radio) {
    auto* f = new luvo::LuvoFrame(wxS("p"), wxDefaultPosition, wxSize(400, 300));
    const wxString items[] = {wxS("eins"), wxS("zwei")};
    auto* rb = new wxRadioBox(f->GetPanel(), 1, wxS("x"), wxPoint(10, 10), wxDefaultSize, 2, items, 1, wxRA_SPECIFY_COLS);
    f->Move(0,0);
    Present(f);
    // Made after Present, so the events of showing the frame are not printed.
    Spy spy;
    printf("click\n");
    RealClick(rb, wxPoint(20, rb->GetSize().y - 12));
    Pump(300);
    printf("sel now %d\n", rb->GetSelection());
    f->Destroy();
}
}
