#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "supersonic/core/SupersonicFiles.h"
#include "supersonic/core/SupersonicSolver.h"
#include "tests/supersonic/gui/SupersonicGuiFixture.h"

namespace {

using namespace luvo::test;
using namespace supersonic_test;

class SupersonicPartsTest : public SupersonicGuiTest {
  protected:
    SupersonicPartsFrame* Open(const wxString& file = wxEmptyString) {
        return OpenSupersonicPartsFrame(file);
    }
};

TEST_F(SupersonicPartsTest, OpensWithItsDefaults) {
    SupersonicPartsFrame* f = Open();
    EXPECT_EQ(Status(f), wxS(""));
    EXPECT_EQ(f->machField->GetValue(), wxS("3.0"));
    EXPECT_EQ(f->alphaField->GetValue(), wxS("3"));
    EXPECT_EQ(f->kappaField->GetValue(), wxS("1.4"));
    EXPECT_EQ(f->antimetricCountField->GetValue(), wxS("1"));
    EXPECT_TRUE(f->antimetricCountField->IsEnabled());
    EXPECT_TRUE(f->linearRadio->GetValue());
    EXPECT_FALSE(f->splineRadio->GetValue());
    EXPECT_FALSE(f->curvatureStartField->IsEnabled());
    EXPECT_FALSE(f->curvatureEndField->IsEnabled());
    EXPECT_FALSE(f->coefficientCheckBox->GetValue());
    for (auto* field : f->coefficientFields) EXPECT_FALSE(field->IsEnabled());
    EXPECT_TRUE(f->showPartsCheckBox->GetValue());
    EXPECT_TRUE(f->showLinearUpperCheckBox->GetValue());
    EXPECT_TRUE(f->showLinearLowerCheckBox->GetValue());
    EXPECT_FALSE(f->showLinearDeltaCheckBox->GetValue());
    EXPECT_FALSE(f->showShockUpperCheckBox->GetValue());
    EXPECT_FALSE(f->subsonicWarningText->IsShown());
    EXPECT_EQ(f->Profile().part1.supportCount, 1);
    EXPECT_EQ(f->Profile().part2.supportCount, 1);
    EXPECT_EQ(f->subsonicWarningText->GetLabel(), wxS("Achtung - Unterschallgebiet!"));
    EXPECT_EQ(f->subsonicWarningText->GetForegroundColour(), wxColour(255, 0, 0));
}

TEST_F(SupersonicPartsTest, FlatPlateResultsOfBothTheories) {
    SupersonicPartsFrame* f = Open();
    SetText(f->antimetricCountField, wxS("0"));
    SetText(f->symmetricCountField, wxS("0"));
    EXPECT_EQ(f->liftLinearText->GetLabel(), wxS("0.0740"));
    EXPECT_EQ(f->waveDragLinearText->GetLabel(), wxS("0.0039"));
    EXPECT_EQ(f->momentLinearText->GetLabel(), wxS("-0.0370"));
    EXPECT_EQ(f->pressurePointLinearText->GetLabel(), wxS("0.500"));
    EXPECT_EQ(f->pressurePointShockText->GetLabel(), wxS("0.501"));
    SetText(f->alphaField, wxS("0"));
    EXPECT_EQ(f->pressurePointLinearText->GetLabel(), wxS(" - "));
    EXPECT_EQ(f->liftShockText->GetLabel(), wxS("0"));
    EXPECT_EQ(f->momentShockText->GetLabel(), wxS("0"));
    EXPECT_EQ(f->pressurePointShockText->GetLabel(), wxS("0"));
}

TEST_F(SupersonicPartsTest, SubsonicStateShowsTheWarningAndDashes) {
    SupersonicPartsFrame* f = Open();
    SetText(f->alphaField, wxS("15"));
    SetText(f->machField, wxS("1.2"));
    ASSERT_TRUE(f->Profile().subsonic);
    EXPECT_TRUE(f->subsonicWarningText->IsShown());
    for (wxStaticText* t :
         {f->waveDragShockText, f->liftShockText, f->momentShockText, f->pressurePointShockText}) {
        EXPECT_EQ(t->GetLabel(), wxS(" -"));
    }
    SetText(f->machField, wxS("3"));
    EXPECT_FALSE(f->subsonicWarningText->IsShown());
    EXPECT_NE(f->liftShockText->GetLabel(), wxS(" -"));
}

// The shock-expansion column's neutral point is that theory's own -dcm/dca at the window's Mach
// number and profile, taken here from its lift and moment at neighbouring angles of attack; the
// linearised column keeps 0.5. Without an attached solution the row shows " -" as the others do.
TEST_F(SupersonicPartsTest, ShockColumnShowsItsOwnNeutralPoint) {
    SupersonicPartsFrame* f = Open();
    ASSERT_NE(f->neutralPointShockText, nullptr);
    auto neutralPoint = [f] {
        SupersonicProfile below = f->Profile();
        SupersonicProfile above = f->Profile();
        below.alpha -= 0.05;
        above.alpha += 0.05;
        SupersonicSolver::ShockExpansion(below);
        SupersonicSolver::ShockExpansion(above);
        return -(above.seMoment - below.seMoment) / (above.seLift - below.seLift);
    };
    for (const wxString mach : {wxS("3.0"), wxS("2.2"), wxS("1.5")}) {
        SCOPED_TRACE(mach);
        SetText(f->machField, mach);
        const wxString shown = f->neutralPointShockText->GetLabel();
        double value = 0.0;
        ASSERT_TRUE(shown.ToCDouble(&value)) << shown;
        EXPECT_NEAR(value, neutralPoint(), 6e-4);
        EXPECT_LT(value, 0.49);  // not the linearised theory's figure
        EXPECT_EQ(shown.Find(wxS(".")), 1) << "three decimals with a point: " << shown;
        EXPECT_EQ(shown.length(), 5u);
    }
    // The row of the linearised theory keeps its fixed 0.5.
    const std::vector<wxString> texts = StaticTexts(f);
    const auto row = std::find(texts.begin(), texts.end(), wxS("Neutralpunkt xn/t:"));
    ASSERT_NE(row, texts.end());
    EXPECT_EQ(*(row + 1), wxS("0.5"));

    SetText(f->alphaField, wxS("15"));
    SetText(f->machField, wxS("1.2"));
    ASSERT_TRUE(f->Profile().subsonic);
    EXPECT_EQ(f->neutralPointShockText->GetLabel(), wxS(" -"));
    SetText(f->machField, wxS("3"));
    EXPECT_NE(f->neutralPointShockText->GetLabel(), wxS(" -"));
}

// Field checks with their exact texts.
TEST_F(SupersonicPartsTest, FieldsReportWrongInput) {
    SupersonicPartsFrame* f = Open();
    struct Row {
        luvo::NumericField* field;
        const char* text;
        const wchar_t* box;  // null: taken
        const wchar_t* status;
    };
    const Row rows[] = {
        {f->antimetricCountField, "5", L"Ungültige Eingabe!\n\nAnzahl der Stützpunkte: 0-4\n\n",
         L" Ungültige Anzahl"},
        {f->machField, "1", L"Ungültige Eingabe!\n\nBereich für Machzahl : 1 < Ma <= 5 \n\n",
         L" Ungültige Eingabe für Machzahl (Bereich: 1 < Ma <= 5 )"},
        {f->alphaField, "16",
         L"Ungültige Eingabe!\n\nBereich für Anstellwinkel : -15 <= alpha <= 15 \n\n",
         L" Ungültige Eingabe für Anstellwinkel (Bereich: -15 <= alpha <= 15 )"},
        {f->kappaField, "2.5", L"Ungültige Eingabe!\n\nBereich für kappa : 1 < kappa <= 2 \n\n",
         L" Ungültige Eingabe für kappa (Bereich: 1 < kappa <= 2 )"},
        {f->machField, "5", nullptr, L""},
        {f->alphaField, "-15", nullptr, L""},
        {f->kappaField, "1.0001", nullptr, L""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        if (row.box == nullptr) {
            BoxRecorder boxes;
            SetText(row.field, row.text);
            EXPECT_TRUE(boxes.boxes().empty());
            EXPECT_EQ(Status(f), wxString(row.status));
            continue;
        }
        ShownBox seen;
        wxTEST_DIALOG(SetText(row.field, row.text), ExpectBox(&seen));
        EXPECT_EQ(seen.message, wxString(row.box));
        EXPECT_EQ(seen.caption, wxS("Fehler"));
        EXPECT_TRUE(seen.HasIcon(wxICON_ERROR));
        EXPECT_EQ(Status(f), wxString(row.status));
    }
    // The count goes back to its last valid value; the range field reports once until a value
    // is taken.
    EXPECT_EQ(f->antimetricCountField->GetValue(), wxS("1"));
    SetText(f->antimetricCountField, wxS("2.7"));
    EXPECT_EQ(f->Profile().part1.supportCount, 2);
    {
        ShownBox seen;
        wxTEST_DIALOG(SetText(f->machField, wxS("0")), ExpectBox(&seen));
        BoxRecorder boxes;
        SetText(f->machField, wxS("0.9"));
        EXPECT_TRUE(boxes.boxes().empty());
        EXPECT_DOUBLE_EQ(f->Profile().mach, 5.0);
        SetText(f->machField, wxS("3"));
        EXPECT_EQ(Status(f), wxS(""));
        EXPECT_DOUBLE_EQ(f->Profile().mach, 3.0);
    }
}

TEST_F(SupersonicPartsTest, ModeRadiosAndCoefficientBoxSwitchOnEveryClick) {
    SupersonicPartsFrame* f = Open();
    // A click on the selected "Linear" switches too.
    SendMouse(f->linearRadio, wxEVT_LEFT_DOWN, wxPoint(3, 3), true);
    EXPECT_TRUE(f->splineRadio->GetValue());
    EXPECT_TRUE(f->curvatureStartField->IsEnabled());
    EXPECT_TRUE(f->Profile().part2.curved);
    EXPECT_EQ(Status(f), wxS("Gewählt: Spline Methode"));
    SendMouse(f->linearRadio, wxEVT_LEFT_DOWN, wxPoint(3, 3), true);
    EXPECT_TRUE(f->linearRadio->GetValue());
    EXPECT_FALSE(f->curvatureEndField->IsEnabled());
    EXPECT_EQ(Status(f), wxS("Gewählt: Lineare Methode"));

    // Coefficients typed while the box is clear change nothing.
    const std::vector<SupersonicPoint> camber = f->Profile().part1.points;
    f->coefficientFields[1]->Enable();
    SetText(f->coefficientFields[1], wxS("0.5"));
    EXPECT_EQ(f->Profile().part1.points[60].z, camber[60].z);
    f->coefficientFields[1]->Disable();

    SendMouse(f->coefficientCheckBox, wxEVT_LEFT_DOWN, wxPoint(3, 3), true);
    EXPECT_TRUE(f->coefficientCheckBox->GetValue());
    EXPECT_FALSE(f->antimetricCountField->IsEnabled());
    EXPECT_FALSE(f->alphaField->IsEnabled());
    for (auto* field : f->coefficientFields) EXPECT_TRUE(field->IsEnabled());
    // The camber line now follows the coefficients; alpha* is derived from them.
    SetText(f->coefficientFields[0], wxS("0.1"));
    SetText(f->coefficientFields[2], wxS("0"));
    EXPECT_EQ(f->alphaField->GetValue(), wxString::Format("%.2f", f->Profile().alpha));
    EXPECT_NEAR(f->Profile().alpha, 0.1 * 57.29577951307855, 0.01);
}

TEST_F(SupersonicPartsTest, DragsMoveThePickedPointAndRedrawOnlyTheirCanvases) {
    SupersonicPartsFrame* f = Open();
    // Camber point (0.5, 0.02) lies at pixel (240, 90): x0 + 380 x, y0 - 2500 z.
    Drag(f->camberCanvas, wxPoint(240, 90), wxPoint(278, 65));
    const SupersonicPoint c = f->Profile().part1.supportPoints[0];
    EXPECT_NEAR(c.x, 38 / 380.0 + 0.5, 1e-12);
    EXPECT_NEAR(c.z, 0.03, 1e-12);
    // 0.03 right of it: no pick.
    SendMouse(f->camberCanvas, wxEVT_LEFT_DOWN, wxPoint(278 + 11, 65), true);
    SendMouse(f->camberCanvas, wxEVT_MOTION, wxPoint(300, 60), true);
    EXPECT_EQ(Status(f), wxS("No point found to drag!"));
    SendMouse(f->camberCanvas, wxEVT_LEFT_UP, wxPoint(300, 60), false);
    EXPECT_TRUE(Status(f).StartsWith(wxS("Position: ")));
    // A thickness point dragged left of the nose and below the chord stays at (0.001, 0).
    Drag(f->thicknessCanvas, wxPoint(240, 60), wxPoint(20, 150));
    const SupersonicPoint t = f->Profile().part2.supportPoints[0];
    EXPECT_DOUBLE_EQ(t.x, 0.001);
    EXPECT_DOUBLE_EQ(t.z, 0.0);
    // A camber point beyond the trailing edge stays at x = 1.
    Drag(f->camberCanvas, wxPoint(278, 65), wxPoint(470, 65));
    EXPECT_DOUBLE_EQ(f->Profile().part1.supportPoints[0].x, 1.0);
}

// The steps of a drag on each editable canvas: the press picks the point, every motion with a
// button held moves it, and the release moves it only when it lies away from the last motion
// (motions merged while a recalculation ran); a click without motion leaves the point where it
// was, and a press that picks nothing does not end the drag. The motions go down and aft, where
// every curve stays inside its plot, so that the point ends under the pointer.
TEST_F(SupersonicPartsTest, DragStepsOnEveryEditableCanvas) {
    enum Buttons { None, Left, Right, Both };
    struct Event {
        wxEventType type;
        int dx, dy;  // from the point's pixel
        Buttons held;
    };
    struct Sequence {
        const char* name;
        std::vector<Event> events;
        bool moves;
        int dx, dy;  // where the point ends, from its pixel
    };
    const Sequence sequences[] = {
        {"a click beside the point without motion",
         {{wxEVT_LEFT_DOWN, 5, 2, Left}, {wxEVT_LEFT_UP, 5, 2, None}},
         false,
         0,
         0},
        {"a left drag released beyond its last motion",
         {{wxEVT_LEFT_DOWN, 0, 0, Left},
          {wxEVT_MOTION, 10, 10, Left},
          {wxEVT_LEFT_UP, 20, 20, None}},
         true,
         20,
         20},
        {"a right drag released beyond its last motion",
         {{wxEVT_RIGHT_DOWN, 0, 0, Right},
          {wxEVT_MOTION, 10, 10, Right},
          {wxEVT_RIGHT_UP, 20, 20, None}},
         true,
         20,
         20},
        {"a second press that picks nothing",
         {{wxEVT_LEFT_DOWN, 0, 0, Left},
          {wxEVT_RIGHT_DOWN, 60, 0, Both},
          {wxEVT_MOTION, 10, 10, Both},
          {wxEVT_RIGHT_UP, 10, 10, Left}},
         true,
         10,
         10},
    };
    struct Canvas {
        const char* name;
        bool contour;
        int y0;
        double zPixelsPerUnit;
    };
    const Canvas canvases[] = {{"camber", false, 140, 2500},
                               {"thickness", false, 100, 1000},
                               {"contour", true, 100, 1000}};
    for (const Canvas& c : canvases) {
        for (const Sequence& s : sequences) {
            SCOPED_TRACE(std::string(c.name) + ": " + s.name);
            wxWindow* canvas = nullptr;
            SupersonicPoint* point = nullptr;
            if (c.contour) {
                SupersonicContourFrame* f = OpenSupersonicContourFrame(wxEmptyString);
                canvas = f->contourCanvas;
                point = &f->Profile().part1.supportPoints[0];
            } else {
                SupersonicPartsFrame* f = Open();
                const bool camber = std::string(c.name) == "camber";
                canvas = camber ? static_cast<wxWindow*>(f->camberCanvas) : f->thicknessCanvas;
                point = camber ? &f->Profile().part1.supportPoints[0]
                               : &f->Profile().part2.supportPoints[0];
            }
            const SupersonicPoint before = *point;
            const wxPoint at(static_cast<int>(std::lround(50 + 380 * before.x)),
                             static_cast<int>(std::lround(c.y0 - c.zPixelsPerUnit * before.z)));
            for (const Event& e : s.events) {
                wxMouseEvent event(e.type);
                event.SetPosition(at + wxPoint(e.dx, e.dy));
                event.m_leftDown = e.held == Left || e.held == Both;
                event.m_rightDown = e.held == Right || e.held == Both;
                event.SetEventObject(canvas);
                canvas->ProcessWindowEvent(event);
            }
            if (!s.moves) {
                EXPECT_EQ(*point, before);
                continue;
            }
            EXPECT_NEAR(point->x, (at.x + s.dx - 50) / 380.0, 1e-12);
            EXPECT_NEAR(point->z, (c.y0 - (at.y + s.dy)) / c.zPixelsPerUnit, 1e-12);
        }
    }
}

TEST_F(SupersonicPartsTest, SaveRoutesByTypeAndAConfigurationReopensTheSameWindow) {
    SupersonicPartsFrame* f = Open();
    SetText(f->machField, wxS("2.5"));
    SetText(f->symmetricCountField, wxS("3"));
    SendMouse(f->splineRadio, wxEVT_LEFT_DOWN, wxPoint(3, 3), true);
    const std::string cfg = dir().file("teile.cfg");
    wxTEST_DIALOG(Click(FindButton(f, wxS("S&peichern"))), ExpectFile(wxString::FromUTF8(cfg)));
    EXPECT_NE(ReadAll(cfg).find("mode: asym_sym\n"), std::string::npos);
    const std::string pol = dir().file("k.cfg.pol");
    wxTEST_DIALOG(Click(FindButton(f, wxS("S&peichern"))), ExpectFile(wxString::FromUTF8(pol)));
    SupersonicContour contour;
    EXPECT_TRUE(ReadSupersonicContourFile(pol, contour));
    ShownBox seen;
    const std::string bad = dir().file("k.txt");
    wxTEST_DIALOG(Click(FindButton(f, wxS("S&peichern"))), ExpectFile(wxString::FromUTF8(bad)),
                  ExpectBox(&seen));
    // The box names the file and the types that can be saved.
    EXPECT_EQ(
        seen.message,
        FileBoxText(wxS("Die Datei konnte nicht geschrieben werden, ungültiger Typ!\n\n"), bad) +
            wxS("\n\nZulässige Typen:\nKonfiguration (*.cfg)\nErgebnisdatei (*.dat)\n"
                "Profilkoordinaten (*.pol)"));
    EXPECT_EQ(seen.caption, wxS("Datei-Fehler"));
    EXPECT_FALSE(std::filesystem::exists(bad));
    // A folder of that name cannot be written as a file.
    std::filesystem::create_directory(dir().file("ordner.dat"));
    const std::string cannot = dir().file("ordner.dat");
    wxTEST_DIALOG(Click(FindButton(f, wxS("S&peichern"))), ExpectFile(wxString::FromUTF8(cannot)),
                  ExpectBox(&seen));
    EXPECT_EQ(seen.message, wxS("Die Datei konnte nicht geschrieben werden!\n\n") +
                                wxString::FromUTF8(cannot) + wxS(": Der Name ist ein Ordner\n"));

    const wxString lift = f->liftLinearText->GetLabel();
    SupersonicPartsFrame* again = Open(wxString::FromUTF8(cfg));
    EXPECT_EQ(again->machField->GetValue(), wxS("2.5"));
    EXPECT_EQ(again->symmetricCountField->GetValue(), wxS("3"));
    EXPECT_TRUE(again->splineRadio->GetValue());
    EXPECT_TRUE(again->curvatureStartField->IsEnabled());
    EXPECT_EQ(again->liftLinearText->GetLabel(), lift);
}

// The save dialogs of both design windows offer the three types as filters and start with no
// name: the toolkit takes a starting name as the file's name, so that Return on a pattern such as
// "*.cfg" would write a file of that name. A save that fails names its file in the box the other
// windows show for files they could not write.
TEST_F(SupersonicPartsTest, SaveDialogsOfferTheTypesAndStartWithoutAPattern) {
    struct Case {
        const char* name;
        std::function<SupersonicDesignFrame*()> open;
        wxString wildcard;
    };
    const Case cases[] = {
        {"parts", [this] { return static_cast<SupersonicDesignFrame*>(Open()); },
         wxS("Konfiguration (*.cfg)|*.cfg|Ergebnisdatei (*.dat)|*.dat|Profilkoordinaten "
             "(*.pol)|*.pol")},
        {"contour",
         [] { return static_cast<SupersonicDesignFrame*>(OpenSupersonicContourFrame(wxS(""))); },
         wxS("Konfiguration (*.cfg)|*.cfg|Ergebnis (*.dat)|*.dat|Profilkoordianten "
             "(*.pol)|*.pol")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SupersonicDesignFrame* f = c.open();
        wxButton* save = FindButton(f, wxS("S&peichern"));
        ShownFileDialog shown;
        wxTEST_DIALOG(Click(save),
                      ExpectFile(wxString::FromUTF8(dir().file("egal.cfg")), wxID_CANCEL, &shown));
        EXPECT_EQ(shown.message, wxS("Dateiname wählen"));
        EXPECT_EQ(shown.wildcard, c.wildcard);
        EXPECT_EQ(shown.proposedName.find_first_of(wxS("*?[")), wxString::npos)
            << shown.proposedName;
        EXPECT_TRUE(shown.style & wxFD_SAVE);
        EXPECT_TRUE(shown.style & wxFD_OVERWRITE_PROMPT);

        // A folder of the chosen name cannot be written as a file: each type's box names it,
        // as a file (a configuration or contour is no result).
        for (const char* name : {"ordner.cfg", "ordner.dat", "ordner.pol"}) {
            SCOPED_TRACE(name);
            const std::string folder = dir().file(std::string(c.name) + "-" + name);
            std::filesystem::create_directory(folder);
            ShownBox seen;
            wxTEST_DIALOG(Click(save), ExpectFile(wxString::FromUTF8(folder)), ExpectBox(&seen));
            EXPECT_EQ(seen.caption, wxS("Fehler beim Schreiben der Datei"));
            EXPECT_EQ(seen.message, wxS("Die Datei konnte nicht geschrieben werden!\n\n") +
                                        wxString::FromUTF8(folder) +
                                        wxS(": Der Name ist ein Ordner\n"));
            EXPECT_TRUE(seen.HasIcon(wxICON_ERROR));
            EXPECT_TRUE(std::filesystem::is_directory(folder));
        }
    }
}

// A name typed without an extension is saved with the extension of the type chosen in the
// dialog, in both design windows and for each type; a name with another extension still gets the
// box, which names the file and the types.
TEST_F(SupersonicPartsTest, ABareNameIsSavedWithTheChosenTypesExtension) {
    struct Window {
        const char* name;
        std::function<SupersonicDesignFrame*()> open;
        wxString types;  // as the box lists them
    };
    const Window windows[] = {
        {"parts", [this] { return static_cast<SupersonicDesignFrame*>(Open()); },
         wxS("Konfiguration (*.cfg)\nErgebnisdatei (*.dat)\nProfilkoordinaten (*.pol)")},
        {"contour",
         [] { return static_cast<SupersonicDesignFrame*>(OpenSupersonicContourFrame(wxS(""))); },
         wxS("Konfiguration (*.cfg)\nErgebnis (*.dat)\nProfilkoordianten (*.pol)")},
    };
    // What each type's file holds, told apart by its own reader or its own heading.
    const std::function<bool(const std::string&, SupersonicWindow)> holds[] = {
        [](const std::string& path, SupersonicWindow window) {
            SupersonicSettings settings = SupersonicDefaultSettings(window);
            return ReadAll(path).find("mode:") != std::string::npos &&
                   ReadSupersonicConfigFile(path, window, settings);
        },
        [](const std::string& path, SupersonicWindow) {
            return ReadAll(path).find("ZONE T=\"Daten\"") != std::string::npos;
        },
        [](const std::string& path, SupersonicWindow) {
            SupersonicContour contour;
            return ReadSupersonicContourFile(path, contour);
        },
    };
    const char* extensions[] = {"cfg", "dat", "pol"};
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        SupersonicDesignFrame* f = w.open();
        const SupersonicWindow window =
            std::string(w.name) == "parts" ? SupersonicWindow::Parts : SupersonicWindow::Contour;
        wxButton* save = FindButton(f, wxS("S&peichern"));
        for (int type = 0; type < 3; ++type) {
            SCOPED_TRACE(extensions[type]);
            const std::string bare = dir().file(std::string(w.name) + "1");
            const std::string full = bare + "." + extensions[type];
            wxTEST_DIALOG(Click(save),
                          ExpectFile(wxString::FromUTF8(bare), wxID_OK, nullptr, type));
            EXPECT_FALSE(std::filesystem::exists(bare));
            ASSERT_TRUE(std::filesystem::exists(full));
            EXPECT_TRUE(holds[type](full, window));
        }
        // The file of the full name exists now: the dialog comes again with it, so that its
        // question before overwriting is asked about the file that will be written.
        const std::string bare = dir().file(std::string(w.name) + "1");
        std::filesystem::remove(bare + ".cfg");
        std::ofstream(bare + ".cfg") << "alt\n";
        wxTEST_DIALOG(Click(save), ExpectFile(wxString::FromUTF8(bare), wxID_OK, nullptr, 0),
                      ExpectFile(wxString::FromUTF8(bare + ".cfg"), wxID_OK, nullptr, 0));
        EXPECT_TRUE(holds[0](bare + ".cfg", window));
        EXPECT_FALSE(std::filesystem::exists(bare));

        // Another extension: no file, and the box names the file and the types.
        const std::string other = dir().file(std::string(w.name) + ".txt");
        ShownBox seen;
        wxTEST_DIALOG(Click(save), ExpectFile(wxString::FromUTF8(other), wxID_OK, nullptr, 1),
                      ExpectBox(&seen));
        EXPECT_EQ(seen.caption, wxS("Datei-Fehler"));
        EXPECT_EQ(seen.message,
                  FileBoxText(wxS("Die Datei konnte nicht geschrieben werden, ungültiger Typ!\n\n"),
                              other) +
                      wxS("\n\nZulässige Typen:\n") + w.types);
        EXPECT_FALSE(std::filesystem::exists(other));
        CloseSupersonicDesignFrame();
        wxTheApp->ProcessIdle();
    }
}

// A file its reader refuses (here: a Mach number out of range and a count that is no number)
// gives the reading box once the window is shown, and the window starts with its defaults.
TEST_F(SupersonicPartsTest, AFileTheReaderRefusesOpensTheDefaultsWithTheReadingBox) {
    const std::string path =
        Write("falsch.cfg", CompleteConfig(SupersonicWindow::Parts,
                                           "mach: 2.5\nbbk_aktiv: 1\nmach: 7\nanzahl_sym: zz\n"));
    const std::pair<std::string, const char*> files[] = {
        {path, "„mach“ ist 7, erlaubt ist 1 < mach <= 5."},
        {dir().file("fehlt.cfg"), "Die Datei ist nicht vorhanden."}};
    for (const auto& [file, reason] : files) {
        SCOPED_TRACE(file);
        BoxRecorder boxes;
        SupersonicPartsFrame* f = Open(wxString::FromUTF8(file));
        ASSERT_EQ(boxes.boxes().size(), 1u);
        // The first line refused is named with its number.
        EXPECT_NE(ReadReason(boxes.boxes()[0].message,
                             wxS("Die Datei konnte nicht gelesen werden!\n\n"), file)
                      .find(reason),
                  std::string::npos)
            << boxes.boxes()[0].message;
        EXPECT_EQ(boxes.boxes()[0].caption, wxS("Datei-Fehler"));
        EXPECT_EQ(f->machField->GetValue(), wxS("3.0"));
        EXPECT_DOUBLE_EQ(f->Profile().mach, 3.0);
        EXPECT_EQ(f->symmetricCountField->GetValue(), wxS("1"));
        EXPECT_FALSE(f->coefficientCheckBox->GetValue());
        EXPECT_TRUE(f->antimetricCountField->IsEnabled());
    }
}

// A configuration is saved only when its reader takes it back: a field text it would refuse gets
// that field's box, and no file is written.
TEST_F(SupersonicPartsTest, SaveRefusesATextTheReaderWouldRefuse) {
    SupersonicPartsFrame* f = Open();
    const std::string cfg = dir().file("teile.cfg");
    struct Row {
        wxTextCtrl* field;
        wxString text;
        wxString box;  // the start of the box's text
    };
    const Row rows[] = {
        {f->coefficientFields[2], wxS("-"), wxS("Ungültige Eingabe!\n\nHier ist nur eine Zahl")},
        {f->curvatureEndField, wxS(""), wxS("Ungültige Eingabe!\n\nHier ist nur eine Zahl")},
        {f->symmetricCountField, wxS("2-"), wxS("Ungültige Eingabe!\n\nAnzahl der Stützpunkte")},
        {f->alphaField, wxS("2.5-"), wxS("Ungültige Eingabe!\n\nBereich für Anstellwinkel")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const wxString before = row.field->GetValue();
        {
            BoxRecorder quiet;  // whatever the field says while the text is set
            SetText(row.field, row.text);
        }
        ShownBox seen;
        wxTEST_DIALOG(Click(FindButton(f, wxS("S&peichern"))), ExpectFile(wxString::FromUTF8(cfg)),
                      ExpectBox(&seen));
        EXPECT_TRUE(seen.message.StartsWith(row.box)) << seen.message;
        EXPECT_EQ(seen.caption, wxS("Fehler"));
        EXPECT_TRUE(seen.HasIcon(wxICON_ERROR));
        EXPECT_FALSE(std::filesystem::exists(cfg));
        SetText(row.field, before);
    }
    // With every text a number again the file is written and reads back.
    wxTEST_DIALOG(Click(FindButton(f, wxS("S&peichern"))), ExpectFile(wxString::FromUTF8(cfg)));
    SupersonicSettings back = SupersonicDefaultSettings(SupersonicWindow::Parts);
    EXPECT_TRUE(ReadSupersonicConfigFile(cfg, SupersonicWindow::Parts, back));
}

}  // namespace
