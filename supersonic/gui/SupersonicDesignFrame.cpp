/*
 * Holds what the supersonic design windows share: the profile they own, the flow input fields, the
 * result rows, the display checkboxes, the subsonic warning and saving to files. Subclasses build
 * their layout by calling the Create methods and then call MarkBuilt. IsLive gates the handlers on
 * the window being built, not detached, holding a profile and being current. Results go into their
 * labels in full form; the value columns are then shifted left, or the numbers shortened, until
 * they fit the output box. Detach drops the profile and the module's pointer to it, either before
 * Destroy or in the destructor.
 */
#include "supersonic/gui/SupersonicDesignFrame.h"

#include <wx/statbox.h>

#include <algorithm>

#include "common/core/TextScanner.h"
#include "common/gui/FileBoxes.h"
#include "common/gui/FileChooser.h"
#include "common/gui/WxFileName.h"
#include "common/gui/WxNumber.h"
#include "supersonic/core/SupersonicResultTexts.h"
#include "supersonic/core/SupersonicSolver.h"
#include "supersonic/gui/SupersonicCanvases.h"
#include "supersonic/gui/SupersonicControls.h"
#include "supersonic/gui/SupersonicModule.h"

// Finds the design window above any control. Returns null for other top-level windows and for a
// design window that is not live, so callers need only one check.
SupersonicDesignFrame* DesignFrameOf(wxWindow* control) {
    auto* window = dynamic_cast<SupersonicDesignFrame*>(wxGetTopLevelParent(control));
    return window != nullptr && window->IsLive() ? window : nullptr;
}

// ---- design window ----

SupersonicDesignFrame::SupersonicDesignFrame(const wxString& title, const wxPoint& pos,
                                             const wxSize& size, long style,
                                             SupersonicWindow window)
    : luvo::LuvoFrame(title, pos, size, luvo::FileMenu::Close, 1, style), window_(window) {
    // Subclasses create all their controls on this panel.
    panel = GetPanel();
}

bool SupersonicDesignFrame::IsLive() const {
    // All four must hold. A window stops being live as soon as Detach runs, even before it is
    // destroyed.
    return built_ && !detached_ && profile_ != nullptr && IsCurrent();
}

SupersonicDesignFrame::~SupersonicDesignFrame() {
    // Also when the window goes without its close handler: the module names no freed profile.
    Detach();
}

void SupersonicDesignFrame::Detach() {
    // detached_ is set first, so IsLive is already false when the profile is freed.
    detached_ = true;
    // The module pointer is cleared only if it names this window's profile, so a profile published
    // by another window stays in place.
    if (supersonic::g_profile == profile_.get()) supersonic::g_profile = nullptr;
    profile_.reset();
}

void SupersonicDesignFrame::CloseWindow() {
    // Detach comes before Destroy because wx deletes top-level windows later, at idle time; events
    // arriving until then find the window not live.
    Detach();
    Destroy();
}

SupersonicSettings SupersonicDesignFrame::StartSettings(const wxString& fileName) {
    SupersonicSettings settings = SupersonicDefaultSettings(window_);
    if (fileName.empty()) return settings;
    // A file refused anywhere leaves the defaults whole.
    std::string twice;
    if (!ReadSupersonicConfigFile(luvo::FileSystemName(fileName), window_, settings,
                                  &unreadableReason_, &twice)) {
        unreadableFile_ = fileName;
    } else if (!twice.empty()) {
        // Once the window stands, its status line says which line of a key given twice counts.
        CallAfter([this, note = wxString::FromUTF8(twice)] { SetStatusText(note, 0); });
    }
    return settings;
}

void SupersonicDesignFrame::ReportFileProblems() {
    if (!unreadableFile_.empty()) {
        luvo::ShowUnreadableFileBox(this, unreadableFile_, unreadableReason_.message);
    }
    // Cleared in every case, so a second call shows nothing.
    unreadableFile_.clear();
}

void SupersonicDesignFrame::ReportRefusedText(const std::string& key) {
    // The three flow keys report through their range fields. Other keys go through the subclass's
    // FieldForKey: count fields report with their own message, other fields through
    // ReportNoNumber.
    if (key == "mach") {
        machField->ReportInvalid();
    } else if (key == "alpha*") {
        alphaField->ReportInvalid();
    } else if (key == "kappa") {
        kappaField->ReportInvalid();
    } else if (luvo::NumericField* field = FieldForKey(key)) {
        if (auto* count = dynamic_cast<SupersonicCountField*>(field)) {
            count->ReportInvalid();
        } else {
            ReportNoNumber(field);
        }
    } else {
        // No field holds it (the drags keep every support point readable): still never silent.
        luvo::ShowWriteErrorBox(this, luvo::UnwritableFileWords(), luvo::FileErrorCaption(), {});
    }
}

SupersonicPressureOptions SupersonicDesignFrame::PressureOptions() const {
    SupersonicPressureOptions options;
    // The order matches options.show: linear upper, lower and delta, then shock upper, lower and
    // delta. A box not made yet counts as unchecked.
    const SupersonicOptionCheckBox* boxes[6] = {showLinearUpperCheckBox, showLinearLowerCheckBox,
                                                showLinearDeltaCheckBox, showShockUpperCheckBox,
                                                showShockLowerCheckBox,  showShockDeltaCheckBox};
    for (int i = 0; i < 6; ++i) options.show[i] = boxes[i] != nullptr && boxes[i]->GetValue();
    return options;
}

// The mode pair that either radio belongs to; null for any control outside every pair.
SupersonicModePair* SupersonicDesignFrame::PairOf(const wxWindow* radio) {
    for (SupersonicModePair& pair : pairs_) {
        if (pair.linear == radio || pair.spline == radio) return &pair;
    }
    return nullptr;
}

void SupersonicDesignFrame::SwitchMode(const wxWindow* radio, bool selectedByToolkit) {
    SupersonicModePair* pair = PairOf(radio);
    if (pair == nullptr) return;
    // The toolkit has already selected the clicked radio, so the pair is first set back to how it
    // was before the click. A click on Spline (radio is not linear) means Linear was on.
    if (selectedByToolkit) {
        const bool linearWas = radio != pair->linear;
        pair->linear->SetValue(linearWas);
        pair->spline->SetValue(!linearWas);
    }
    // From there the mode flips. Example: clicking Spline while Linear is on restores Linear, so
    // toSpline is true and Spline ends up on. Clicking the already-selected Linear leaves Linear
    // on. Without the toolkit flag, each call just flips the current mode.
    const bool toSpline = pair->linear->GetValue();
    pair->spline->SetValue(toSpline);
    pair->linear->SetValue(!toSpline);
    pair->start->Enable(toSpline);
    pair->end->Enable(toSpline);
    Recalculate(SupersonicRedraw::Thickness);
    SetStatus(toSpline ? wxS("Gewählt: Spline Methode") : wxS("Gewählt: Lineare Methode"));
}

double SupersonicDesignFrame::ArrowAlpha() const {
    // 0 until the alpha field exists, so a canvas painted during construction still has an angle.
    return alphaField != nullptr ? alphaField->Number() : 0.0;
}

void SupersonicDesignFrame::ShowResults() {
    if (!IsLive()) return;
    ShowComputedInputs();
    const SupersonicResultForms f = SupersonicResultLabelForms(*profile_);
    // The warning shows only while the computed profile reports a subsonic region.
    subsonicWarningText->Show(profile_->subsonic);
    struct Shown {
        wxStaticText* label;
        const std::vector<std::string>& forms;
        ResultColumn column;
    };
    const Shown shown[] = {
        {camberText, f.camber, ResultColumn::Shape},
        {thicknessText, f.thickness, ResultColumn::Shape},
        {waveDragShockText, f.waveDragShock, ResultColumn::Shock},
        {liftShockText, f.liftShock, ResultColumn::Shock},
        {momentShockText, f.momentShock, ResultColumn::Shock},
        {pressurePointShockText, f.pressurePointShock, ResultColumn::Shock},
        {neutralPointShockText, f.neutralPointShock, ResultColumn::Shock},
        {waveDragLinearText, f.waveDragLinear, ResultColumn::Linear},
        {waveDragAntimetricText, f.waveDragAntimetric, ResultColumn::Linear},
        {waveDragSymmetricText, f.waveDragSymmetric, ResultColumn::Linear},
        {liftLinearText, f.liftLinear, ResultColumn::Linear},
        {momentLinearText, f.momentLinear, ResultColumn::Linear},
        {pressurePointLinearText, f.pressurePointLinear, ResultColumn::Linear},
    };
    // Every number in its own format first, the columns placed by the widths of their texts.
    for (const Shown& s : shown) {
        // forms.front() is the full form. A label is changed only when its text differs, which
        // avoids needless relabelling.
        const wxString text = wxString::FromUTF8(s.forms.front());
        if (s.label != nullptr && s.label->GetLabel() != text) s.label->SetLabel(text);
    }
    // If the full texts fit once the columns are shifted, nothing is shortened.
    if (LayoutResultColumns()) return;
    // Only a number grown too wide for the box at its tightest is shortened, to the room that
    // the box leaves its column.
    const std::array<int, 3> rooms = TightestRooms();
    for (const Shown& s : shown) {
        if (s.label == nullptr) continue;
        const int room = rooms[static_cast<size_t>(s.column)];
        // Each label gets all its forms and a right limit of its own x plus its column's room.
        luvo::SetFittingLabel(s.label, s.forms, s.label->GetPosition().x + room);
    }
    // A second layout places the shortened texts.
    LayoutResultColumns();
}

void SupersonicDesignFrame::RedrawCanvas(SupersonicPlotCanvas* canvas) {
    // Null for a canvas that this kind of window does not have.
    if (canvas != nullptr) canvas->Redraw();
}

// ---- layout ----

namespace {

wxStaticText* Label(wxWindow* panel, const wxString& text, int x, int y) {
    return new wxStaticText(panel, wxID_ANY, text, wxPoint(x, y));
}

}  // namespace

void SupersonicDesignFrame::CreateFlowFields(int boxX, int boxY, int labelX, int fieldX, int unitX,
                                             int firstY, const SupersonicSettings& s) {
    new wxStaticBox(panel, wxID_ANY, wxS("Strömungsrandbedingungen"), wxPoint(boxX, boxY),
                    wxSize(300, 90));
    const wxSize size(30, -1);
    Label(panel, wxS("Machzahl Ma: (1<Ma<=5)"), labelX, firstY);
    // Rows are 22 pixels apart, and each field sits 3 pixels above its label so that their texts
    // line up. The range bounds are 1 to 5 for Mach, -15 to 15 for alpha and 1 to 2 for kappa.
    machField = new SupersonicRangeField(panel, wxString::FromUTF8(s.machText),
                                         wxPoint(fieldX, firstY - 3), size, 1, 5, false, true,
                                         wxS("Machzahl"), wxS("Ma"), SupersonicFlowValue::Mach);
    Label(panel, wxS("[ - ]"), unitX, firstY);
    Label(panel, wxS("Anstellwinkel alpha*:"), labelX, firstY + 22);
    alphaField = new SupersonicRangeField(
        panel, wxString::FromUTF8(s.alphaText), wxPoint(fieldX, firstY + 19), size, -15, 15, true,
        true, wxS("Anstellwinkel"), wxS("alpha"), SupersonicFlowValue::Alpha);
    Label(panel, wxS("[ ° ]"), unitX, firstY + 22);
    Label(panel, wxS("Adiabatenkoeffizient: "), labelX, firstY + 44);
    kappaField = new SupersonicRangeField(panel, wxString::FromUTF8(s.kappaText),
                                          wxPoint(fieldX, firstY + 41), size, 1, 2, false, true,
                                          wxS("kappa"), wxS("kappa"), SupersonicFlowValue::Kappa);
    Label(panel, wxS("[ - ]"), unitX, firstY + 44);
}

void SupersonicDesignFrame::CreateResultRows(int boxX, int boxY, int boxHeight, int linX,
                                             int shockX, int unitX, bool neutralBothColumns) {
    new wxStaticBox(panel, wxID_ANY, wxS("Ausgabe"), wxPoint(boxX, boxY), wxSize(300, boxHeight));
    const int labelX = boxX + 15;
    const int shapeUnitX = linX + 35;
    ResultColumns& c = resultColumns_;
    // The groups are reset so that a second call does not add to the old ones.
    c = ResultColumns{};
    c.boxRight = boxX + 300;
    c.linX = linX;
    c.shapeUnitX = shapeUnitX;
    c.shockX = shockX;
    c.unitX = unitX;
    // Row labels are collected so LayoutResultColumns can keep the value columns to their right.
    auto rowLabel = [&](const wxString& text, int x, int y) {
        c.rowLabels.push_back(Label(panel, text, x, y));
    };
    int y = boxY + 20;
    rowLabel(wxS("Wölbung f/t:"), labelX, y);
    camberText = Label(panel, wxS("0"), linX, y);
    c.shapeValues.push_back(camberText);
    c.shapeUnits.push_back(Label(panel, wxS("[ % ]"), shapeUnitX, y));
    y += 20;
    rowLabel(wxS("Dicke d/t:"), labelX, y);
    thicknessText = Label(panel, wxS("0"), linX, y);
    c.shapeValues.push_back(thicknessText);
    c.shapeUnits.push_back(Label(panel, wxS("[ % ]"), shapeUnitX, y));
    y += 20;
    // The head starts 15 pixels left of the values; LayoutResultColumns keeps that offset.
    c.linHead = Label(panel, wxS("lin. Theorie"), linX - 15, y);
    c.shockHead = Label(panel, wxS("Stoss/Exp."), shockX, y);
    struct Row {
        const wxChar* name;
        int indent;
        wxStaticText** lin;
        wxStaticText** shock;  // null: the fixed text " - "
    };
    const Row rows[] = {
        {wxS("Beiwert des Wellenw. cwW:"), 0, &waveDragLinearText, &waveDragShockText},
        {wxS("- antimetrischer Anteil:"), 15, &waveDragAntimetricText, nullptr},
        {wxS("-  symmetrischer Anteil:"), 15, &waveDragSymmetricText, nullptr},
        {wxS("Auftriebsbeiwert ca:"), 0, &liftLinearText, &liftShockText},
        {wxS("Momentenbeiwert cm:"), 0, &momentLinearText, &momentShockText},
        {wxS("Druckpunkt xa/t:"), 0, &pressurePointLinearText, &pressurePointShockText},
    };
    for (const Row& row : rows) {
        y += 20;
        rowLabel(row.name, labelX + row.indent, y);
        *row.lin = Label(panel, wxS("0"), linX, y);
        c.linValues.push_back(*row.lin);
        if (row.shock != nullptr) {
            *row.shock = Label(panel, wxS("0"), shockX, y);
            c.shockColumn.push_back(*row.shock);
        } else {
            // The fixed " - " still joins shockColumn, so its width counts in the layout.
            c.shockColumn.push_back(Label(panel, wxS(" - "), shockX, y));
        }
        c.units.push_back(Label(panel, wxS("[ - ]"), unitX, y));
    }
    y += 20;
    rowLabel(wxS("Neutralpunkt xn/t:"), labelX, y);
    wxStaticText* neutral = Label(panel, wxS("0.5"), linX, y);
    // With false, as in the contour window, a fixed 0.5 goes to the shape column and no shock
    // label is made here; ShowResults skips null labels.
    if (neutralBothColumns) {
        c.linValues.push_back(neutral);
        neutralPointShockText = Label(panel, wxS("0"), shockX, y);
        c.shockColumn.push_back(neutralPointShockText);
        c.units.push_back(Label(panel, wxS("[ - ]"), unitX, y));
    } else {
        c.shapeValues.push_back(neutral);
        c.shapeUnits.push_back(Label(panel, wxS("[ - ]"), shapeUnitX, y));
    }
}

namespace {

constexpr int kColumnGap = 4;  // between the widest text of a column and the next column

// 0 for an empty group.
int Widest(const std::vector<wxStaticText*>& texts) {
    int w = 0;
    for (const wxStaticText* t : texts) w = std::max(w, t->GetSize().x);
    return w;
}

int RightOfRowLabels(const std::vector<wxStaticText*>& rowLabels) {
    int right = 0;
    // wxRect::GetRight is the last pixel column, so + 1 is the first free one.
    for (const wxStaticText* t : rowLabels) right = std::max(right, t->GetRect().GetRight() + 1);
    return right;
}

}  // namespace

// Returns true when no result rows were built, or when the columns, once moved, end within the
// box.
bool SupersonicDesignFrame::LayoutResultColumns() {
    const ResultColumns& c = resultColumns_;
    if (c.linHead == nullptr) return true;
    constexpr int kGap = kColumnGap;
    const int labelsRight = RightOfRowLabels(c.rowLabels);

    struct Places {
        int lin, shapeUnit, shock, unit, right;
    };
    // The columns with every place moved `left` pixels to the left.
    auto placesFor = [&](int left) {
        Places p{};
        p.lin = c.linX - left;
        // Each column sits at its design x less left, but never closer than the widest text of the
        // column before it plus the gap. The shock column also clears the linear head, which sits
        // 15 pixels left of lin.
        p.shapeUnit = std::max(c.shapeUnitX - left, p.lin + Widest(c.shapeValues) + kGap);
        p.shock = std::max({c.shockX - left, p.lin + Widest(c.linValues) + kGap,
                            p.lin - 15 + c.linHead->GetSize().x + kGap});
        p.unit = std::max(c.unitX - left, p.shock + Widest(c.shockColumn) + kGap);
        p.right = std::max({p.shapeUnit + Widest(c.shapeUnits), p.unit + Widest(c.units),
                            p.shock + c.shockHead->GetSize().x});
        return p;
    };
    Places p = placesFor(0);
    const int room = c.boxRight - kGap;
    if (p.right > room) {
        // Shifts by the overflow, but no further than lin reaching labelsRight plus the gap.
        // Example: room 796, right 810, linX 680, labelsRight 640 give min(14, 36) = 14, so lin
        // becomes 666.
        p = placesFor(std::min(p.right - room, c.linX - (labelsRight + kGap)));
    }
    auto moveTo = [](const std::vector<wxStaticText*>& texts, int x) {
        for (wxStaticText* t : texts) {
            if (t->GetPosition().x != x) t->Move(x, t->GetPosition().y);
        }
    };
    moveTo(c.shapeValues, p.lin);
    moveTo(c.linValues, p.lin);
    moveTo({c.linHead}, p.lin - 15);
    moveTo(c.shapeUnits, p.shapeUnit);
    moveTo(c.shockColumn, p.shock);
    moveTo({c.shockHead}, p.shock);
    moveTo(c.units, p.unit);
    // false means the texts are still too wide; ShowResults then shortens them.
    return p.right <= room;
}

std::array<int, 3> SupersonicDesignFrame::TightestRooms() const {
    const ResultColumns& c = resultColumns_;
    constexpr int kGap = kColumnGap;
    // The value columns as far left as the row labels allow, the units at the box's edge; a
    // pixel spared for the rounding of a text's width to its label's.
    const int lin = RightOfRowLabels(c.rowLabels) + kGap;
    const int right = c.boxRight - kGap - 1;
    // The shape column gets everything between lin and the shape units placed at the box's edge.
    const int shape = right - Widest(c.shapeUnits) - kGap - lin;
    // The two coefficient columns share what the units leave; a column that is not wider than
    // half of it keeps its width, the other takes the rest.
    const int shared = right - Widest(c.units) - kGap - lin - kGap;
    // Example: lin 654, right 795 and units 25 wide give shared 108 and a half of 54. A shock
    // column 40 wide leaves linear 68; linear values 70 wide are capped at 54, so shock gets 54.
    const int linear = shared - std::min(Widest(c.shockColumn), shared / 2);
    const int shock = shared - std::min(Widest(c.linValues), shared / 2);
    std::array<int, 3> rooms{};
    rooms[static_cast<size_t>(ResultColumn::Shape)] = shape;
    rooms[static_cast<size_t>(ResultColumn::Linear)] = linear;
    rooms[static_cast<size_t>(ResultColumn::Shock)] = shock;
    return rooms;
}

void SupersonicDesignFrame::CreateOptions(int boxY, int boxHeight, int linLabelY, int linY,
                                          int shockLabelY, int shockY) {
    new wxStaticBox(panel, wxID_ANY, wxS("Anzeigeoptionen"), wxPoint(10, boxY),
                    wxSize(480, boxHeight));
    Label(panel, wxS("linearisierte Theorie:"), 20, linLabelY);
    showLinearUpperCheckBox =
        new SupersonicOptionCheckBox(panel, 20, wxS("cp_OS"), wxPoint(160, linY));
    showLinearLowerCheckBox =
        new SupersonicOptionCheckBox(panel, 30, wxS("cp_US"), wxPoint(260, linY));
    showLinearDeltaCheckBox =
        new SupersonicOptionCheckBox(panel, 30, wxS("delta cp"), wxPoint(360, linY));
    Label(panel, wxS("Stoß/Expansionstheorie:"), 20, shockLabelY);
    showShockUpperCheckBox =
        new SupersonicOptionCheckBox(panel, 40, wxS("cp_OS"), wxPoint(160, shockY));
    showShockLowerCheckBox =
        new SupersonicOptionCheckBox(panel, 50, wxS("cp_US"), wxPoint(260, shockY));
    showShockDeltaCheckBox =
        new SupersonicOptionCheckBox(panel, 50, wxS("delta cp"), wxPoint(360, shockY));
    // Only the two linear cp curves are shown at the start.
    showLinearUpperCheckBox->SetValue(true);
    showLinearLowerCheckBox->SetValue(true);
}

void SupersonicDesignFrame::CreateWarning(const wxPoint& pos) {
    subsonicWarningText = new wxStaticText(panel, wxID_ANY, wxS("Achtung - Unterschallgebiet!"),
                                           pos, wxSize(250, 20));
    subsonicWarningText->SetForegroundColour(wxColour(255, 0, 0));
    subsonicWarningText->SetFont(wxFont(wxFontInfo(10)
                                            .Family(wxFONTFAMILY_SWISS)
                                            .Style(wxFONTSTYLE_NORMAL)
                                            .Bold()
                                            .FaceName(wxS("Verdana"))
                                            .Underlined(false)));
    // Hidden until ShowResults finds a subsonic region.
    subsonicWarningText->Hide();
}

// ---- files ----

SupersonicSettings SupersonicDesignFrame::FlowSettings() const {
    SupersonicSettings s;
    // The texts come from the fields as typed; the numbers come from the profile, as the last
    // computation used them.
    s.machText = luvo::PointText(machField->GetValue());
    s.alphaText = luvo::PointText(alphaField->GetValue());
    s.kappaText = luvo::PointText(kappaField->GetValue());
    s.mach = profile_->mach;
    s.alpha = profile_->alpha;
    s.kappa = profile_->kappa;
    return s;
}

int SupersonicDesignFrame::SupportCount(const luvo::NumericField* field) {
    // Clamps to 0 to 4, truncating. Example: 3.7 gives 3, 9 gives 4, -2 gives 0. A NaN fails both
    // comparisons and gives 0.
    const double v = field->Number();
    if (v > 4) return 4;
    return v >= 0 ? static_cast<int>(v) : 0;
}

void SupersonicDesignFrame::FillSide(SupersonicSide& side, const SupersonicCurve& curve,
                                     const wxTextCtrl* count, const SupersonicModePair* pair) {
    side.countText = luvo::PointText(count->GetValue());
    side.count = curve.supportCount;
    // Copies only the slots that the curve has and that the settings can hold.
    for (int i = 0; i < curve.capacity && i < SupersonicProfile::kSupportSlots; ++i) {
        side.supportPoints[i] = curve.supportPoints[i];
    }
    // A null pair leaves the spline flag and curvature texts as side already had them.
    if (pair != nullptr) {
        side.spline = pair->spline->GetValue();
        side.curvatureStartText = luvo::PointText(pair->start->GetValue());
        side.curvatureEndText = luvo::PointText(pair->end->GetValue());
    }
}

SupersonicShockTexts SupersonicDesignFrame::ShockTexts() const {
    // The results in their full form: a label may show a number shortened to fit its column.
    return SupersonicFormatResults(*profile_).shock;
}

void SupersonicDesignFrame::Save(const wxString& wildcard) {
    // No starting name: the toolkit takes one as a file name, and Return would write a file named
    // by a pattern. The wildcard offers the types.
    wxString path;
    if (!luvo::ChooseFile(this,
                          {wxS("Dateiname wählen"), wxEmptyString, wildcard, luvo::FileChoice::Save,
                           wxFD_OVERWRITE_PROMPT},
                          &path)) {
        return;
    }
    // The modal dialog lets other events run. If the window stopped being live meanwhile, nothing
    // is written.
    if (!IsLive()) return;
    const std::string name = luvo::FileSystemName(path);
    luvo::WriteStatus written;
    // The kind of file is chosen by the extension of the chosen path.
    switch (SupersonicSaveFileType(std::string(path.utf8_str()))) {
        case SupersonicFileType::Config: {
            // A text the reader would refuse gets its field's box, and no file is written.
            std::string refused;
            written =
                WriteSupersonicConfig(name, window_, CurrentSettings(), ShockTexts(), &refused);
            if (!refused.empty()) {
                ReportRefusedText(refused);
                return;
            }
            break;
        }
        case SupersonicFileType::Result:
            written = WriteSupersonicResultFile(name, *profile_, ShockTexts());
            break;
        case SupersonicFileType::Coordinates:
            written = WriteSupersonicCoordinateFile(name, *profile_);
            break;
        case SupersonicFileType::None:
            // A name whose extension is none of the types: the box names the file and the types.
            luvo::ShowFileErrorBox(
                this, wxS("Die Datei konnte nicht geschrieben werden, ungültiger Typ!\n\n"),
                luvo::FileErrorCaption(), path,
                wxS("\n\nZulässige Typen:\n") + luvo::WildcardTypes(wildcard));
            return;
    }
    // A configuration or contour is no result: the box speaks of a file.
    if (!written) {
        luvo::ShowWriteErrorBox(this, luvo::UnwritableFileWords(), luvo::WriteErrorCaption(),
                                {{name, written.error}});
    }
}
