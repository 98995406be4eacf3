/*
 * Builds the rows that the run-input windows share, each on the given panel, which owns the
 * widgets it creates. Parameter rows go down one column at fixed steps; the three result-file rows
 * and their later save dialogs both read one text table indexed by ResultFileKind, so the enum
 * order and the table order must match. The grid-file row and its open dialog, the wake radio box
 * with the switch it drives, and the shared info and error boxes complete the set.
 */
#include "common/gui/RunInputRows.h"

#include <wx/stattext.h>

#include "common/core/RangeCheck.h"
#include "common/gui/LuvoFrame.h"

namespace luvo {

// Every row's label and field share that row's y: with top 20 and step 30 the rows stand at 20, 50
// and 80, each label `labelDrop` pixels lower. An empty `rows` creates nothing and returns an
// empty vector.
std::vector<NumericField*> AddParameterRows(wxWindow* panel, const ParameterColumns& columns,
                                            const std::vector<ParameterRow>& rows) {
    std::vector<NumericField*> fields;
    int y = columns.top;
    for (const ParameterRow& row : rows) {
        // The label is not kept; its parent panel owns it.
        new wxStaticText(panel, wxID_ANY, row.label,
                         wxPoint(columns.labelX, y + columns.labelDrop));
        auto* field = new NumericField(panel, wxID_ANY, row.value, wxPoint(columns.fieldX, y),
                                       wxSize(columns.fieldWidth, -1));
        if (!row.toolTip.empty()) field->SetToolTip(row.toolTip);
        field->Enable(row.enabled);
        fields.push_back(field);
        y += columns.step;
    }
    return fields;
}

namespace {

// The texts of one result-file row: its label text, its button text with mnemonic, the button's
// tooltip, and the default file name.
struct ResultFileText {
    const wchar_t* box;
    const wchar_t* button;
    const wchar_t* toolTip;
    const wchar_t* name;
};

// Indexed by ResultFileKind.
const ResultFileText kResultFiles[] = {
    {L"Auswahl der Ergebnisdatei 3D:", L"D&atei wählen",
     L"Festlegen des Dateinamens für 3D-Ergebnisdaten", L"3D.dat"},
    {L"Auswahl der Ergebnisdatei cp über x:", L"Da&tei wählen",
     L"Festlegen des Dateinamens für cp-Verlauf", L"cp-x.dat"},
    {L"Auswahl der Ergebnisdatei ca über y:", L"Dat&ei wählen",
     L"Festlegen des Dateinamens für ca-Verlauf", L"ca-y.dat"},
};

// `file` must name one of the three table entries. The row is placed first and then shifted, so a
// zero `drop` leaves it where AddFileChooserRow put it.
FileChooserRow AddResultFileRow(wxWindow* panel, int top, wxWindowID id, ResultFileKind file,
                                int drop) {
    const ResultFileText& text = kResultFiles[static_cast<int>(file)];
    FileChooserRow row =
        AddFileChooserRow(panel, top, id, text.box, text.button, text.toolTip, text.name);
    if (drop != 0) {
        // The shift adds to the current position: a button at y 40 with drop 5 ends at y 45.
        row.button->Move(row.button->GetPosition() + wxPoint(0, drop));
        row.label->Move(row.label->GetPosition() + wxPoint(0, drop));
    }
    return row;
}

}  // namespace

// With top 60 and firstId 100 the rows stand at y 60, 110 and 160 with ids 100, 101 and 102.
ResultFileRows AddResultFileRows(wxWindow* panel, int top, wxWindowID firstId, int drop) {
    ResultFileRows rows;
    rows.wing3d = AddResultFileRow(panel, top, firstId, ResultFileKind::Wing3d, drop);
    rows.cpOverX = AddResultFileRow(panel, top + 50, firstId + 1, ResultFileKind::CpOverX, drop);
    rows.caOverY = AddResultFileRow(panel, top + 100, firstId + 2, ResultFileKind::CaOverY, drop);
    return rows;
}

void Unpack(const ResultFileRows& rows, wxButton*& button3d, wxStaticText*& label3d,
            wxButton*& buttonCp, wxStaticText*& labelCp, wxButton*& buttonCa,
            wxStaticText*& labelCa) {
    button3d = rows.wing3d.button;
    label3d = rows.wing3d.label;
    buttonCp = rows.cpOverX.button;
    labelCp = rows.cpOverX.label;
    buttonCa = rows.caOverY.button;
    labelCa = rows.caOverY.label;
}

void ChooseResultFile(wxWindow* parent, wxStaticText* label, ResultFileKind file) {
    // The dialog proposes the same default name that the row was built with, from the same table
    // entry.
    ChooseFileInto(parent, label, ResultFileChoice(kResultFiles[static_cast<int>(file)].name));
}

FileChooserRow AddGridFileRow(wxWindow* panel, wxWindowID id, const wxString& defaultName) {
    return AddFileChooserRow(panel, 10, id, wxS("Auswahl der Flügelnetzdatei:"),
                             wxS("&Datei wählen"), wxS("Netzdatei auswählen"), defaultName);
}

void ChooseGridFile(wxWindow* parent, wxStaticText* label, const wxString& defaultName) {
    // The filter comes from the default name's extension: "wing.grd" gives "*.grd"; a name without
    // a dot gives "*." followed by the whole name.
    ChooseFileInto(parent, label,
                   GridFileChoice(defaultName, wxS("*.") + defaultName.AfterLast('.')));
}

wxRadioBox* AddWakeRadioBox(wxWindow* panel, wxWindowID id, const wxString& flat,
                            const wxString& relaxed, const wxPoint& at, const wxSize& size) {
    // The order of the two labels fixes the selection indexes, flat 0 and relaxed 1, which
    // ApplyWakeChoice relies on.
    const wxString wakes[] = {flat, relaxed};
    auto* box =
        new wxRadioBox(panel, id, wxS("Nachlauf:"), at, size, 2, wakes, 1, wxRA_SPECIFY_COLS);
    box->SetSelection(0);
    return box;
}

void ApplyWakeChoice(int selection, NumericField* iterations, wxWindow* alsoRelaxed) {
    // Any selection other than 1, including -1 for none, counts as flat.
    const bool relaxed = selection == 1;
    iterations->SetValue(relaxed ? wxS("8") : wxS("0"));
    iterations->Enable(relaxed);
    if (alsoRelaxed != nullptr) alsoRelaxed->Enable(relaxed);
}

void ShowRunInputInfo(wxFrame* frame, const wxString& text, const wxString& caption,
                      const wxString& during, const wxString& after) {
    // The status text is set before the box opens and replaced only after ShowInfoBox returns.
    frame->SetStatusText(during, 0);
    ShowInfoBox(frame, text, caption);
    frame->SetStatusText(after, 0);
}

void ShowGeometryMissing(wxWindow* parent) {
    ShowErrorBox(parent,
                 wxS("Die Flügelgeometrie fehlt:\n\nDas Geometriefenster ist geschlossen.\n"),
                 wxString::FromUTF8(kInvalidInputCaption));
}

}  // namespace luvo
