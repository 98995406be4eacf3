// The result-file rows of the 3D run windows. This file includes the result-file writer's header
// too: the kind of a result file and the writer are two names, so a unit may use both.
#include <wx/file.h>

#include <type_traits>

#include "common/core/ResultFile.h"
#include "common/gui/LuvoFrame.h"
#include "common/gui/RunInputRows.h"
#include "tests/support/GuiHarness.h"

namespace {

using namespace luvo::test;

static_assert(std::is_class_v<luvo::ResultFile> && std::is_enum_v<luvo::ResultFileKind>);

class RunInputRowsTest : public GuiTest {};

// Each row shows its built-in name, and the dialog of each kind proposes that name and puts the
// confirmed path into that row's label.
TEST_F(RunInputRowsTest, EachResultFileKindChoosesIntoItsRowWithItsName) {
    auto* frame = new luvo::LuvoFrame(wxS("Probe"), wxDefaultPosition, wxSize(420, 300));
    const luvo::ResultFileRows rows = luvo::AddResultFileRows(frame->GetPanel(), 10, 100);
    const struct {
        luvo::ResultFileKind kind;
        const luvo::FileChooserRow& row;
        const char* name;
    } cases[] = {
        {luvo::ResultFileKind::Wing3d, rows.wing3d, "3D.dat"},
        {luvo::ResultFileKind::CpOverX, rows.cpOverX, "cp-x.dat"},
        {luvo::ResultFileKind::CaOverY, rows.caOverY, "ca-y.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.row.label->GetLabel(), c.name);
        const wxString path = wxString::FromUTF8((dir().path() / "gewählt.dat").string());
        wxFile().Create(path,
                        true);  // GTK reports the path of a dialog only for a file that exists
        ShownFileDialog seen;
        wxTEST_DIALOG(luvo::ChooseResultFile(frame, c.row.label, c.kind),
                      ExpectFile(path, wxID_OK, &seen));
        EXPECT_EQ(seen.proposedName, c.name);
        EXPECT_EQ(c.row.label->GetLabel(), path);
    }
    frame->Destroy();
}

}  // namespace
