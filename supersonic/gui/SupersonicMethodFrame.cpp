/*
 * Offers the three ways to start a supersonic calculation (reading a file, designing by
 * antimetric/symmetric parts, designing the contour directly) and opens the matching design
 * window. Each open function first ends any design window through CloseSupersonicDesignFrame, then
 * creates the frame, stores it in the module's reference and shows it. OnStart either raises a
 * design window that is already open or opens a new one; for a file, it first checks that the file
 * can be read and only then opens the window that will read it again by path.
 */
#include "supersonic/gui/SupersonicMethodFrame.h"

#include <wx/stattext.h>

#include "common/core/TokenReader.h"
#include "common/gui/FileBoxes.h"
#include "common/gui/FileChooser.h"
#include "common/gui/WxFileName.h"
#include "supersonic/core/SupersonicFiles.h"
#include "supersonic/gui/SupersonicContourFrame.h"
#include "supersonic/gui/SupersonicDesignFrame.h"
#include "supersonic/gui/SupersonicModule.h"
#include "supersonic/gui/SupersonicPartsFrame.h"

namespace {

const wxSize kPartsSize(830, 810);
const wxSize kContourSize(830, 670);
const wxChar* const kDesignTitle = wxS("Interaktives Erstellen eines Profils");

// Showing comes first, so the results are filled into a visible window and a box about an
// unreadable file stands over the window it concerns.
template <class Frame>
Frame* ShowDesignFrame(Frame* frame) {
    frame->Centre(wxBOTH);
    frame->Show(true);
    frame->ShowResults();
    frame->ReportFileProblems();
    return frame;
}

// Ends the window a reference names without its close handler. The reference is released
// first, so the window counts as closed at once.
template <class Frame>
void CloseAtOnce(wxWeakRef<Frame>& reference) {
    Frame* frame = reference.get();
    if (frame == nullptr) return;
    // Destroy on a top-level window is delayed until the toolkit is idle, so releasing the
    // reference first makes the window count as closed during that delay, and Detach keeps its
    // handlers from running in the meantime.
    reference.Release();
    frame->Detach();
    frame->Destroy();
}

}  // namespace

// A reference that is already null is skipped, so with no design window open only the module's
// profile reference is cleared.
void CloseSupersonicDesignFrame() {
    CloseAtOnce(supersonic::g_partsFrame);
    CloseAtOnce(supersonic::g_contourFrame);
    supersonic::g_profile = nullptr;
}

SupersonicPartsFrame* OpenSupersonicPartsFrame(const wxString& fileName) {
    CloseSupersonicDesignFrame();
    auto* frame = new SupersonicPartsFrame(kDesignTitle, wxDefaultPosition, kPartsSize,
                                           wxDEFAULT_FRAME_STYLE, fileName);
    // The reference is set before the window is shown, so it already names the open parts window
    // while its results and any file box come up.
    supersonic::g_partsFrame = frame;
    return ShowDesignFrame(frame);
}

SupersonicContourFrame* OpenSupersonicContourFrame(const wxString& fileName) {
    CloseSupersonicDesignFrame();
    auto* frame = new SupersonicContourFrame(kDesignTitle, wxDefaultPosition, kContourSize,
                                             wxDEFAULT_FRAME_STYLE, fileName);
    // As for the parts window: the reference is set before the window is shown.
    supersonic::g_contourFrame = frame;
    return ShowDesignFrame(frame);
}

wxBEGIN_EVENT_TABLE(SupersonicMethodFrame, luvo::LuvoFrame)
    EVT_MENU(luvo::kIdMenuClose, SupersonicMethodFrame::OnClose)
    EVT_BUTTON(luvo::kIdButtonClose, SupersonicMethodFrame::OnClose)
    EVT_MENU(luvo::kIdMenuInfo, SupersonicMethodFrame::OnInfo)
    EVT_RADIOBOX(1, SupersonicMethodFrame::OnRadioBox)
    EVT_BUTTON(luvo::kIdButtonStart, SupersonicMethodFrame::OnStart)
wxEND_EVENT_TABLE()

SupersonicMethodFrame::SupersonicMethodFrame(const wxString& title, const wxPoint& pos,
                                             const wxSize& size)
    : luvo::LuvoFrame(title, pos, size) {
    panel = GetPanel();
    SetStatusText(wxS("Überschallberechnung"), 0);
    new wxStaticText(panel, wxID_ANY,
                     wxS("Es stehen folgende Möglichkeiten zur Berechnung\nvon "
                         "Profilumströmungen im Überschall zur Verfügung.\n\n"),
                     wxPoint(50, 50));
    const wxString choices[] = {wxS("Einlesen der Daten aus &Datei"),
                                wxS("&Erzeugung eines Profils durch antim./sym. Anteil"),
                                wxS("direkte Erzeugung des &Profils")};
    // The selection index picks the branch in OnStart and the status text: 0 reads a file, 1 opens
    // the parts window, 2 opens the contour window.
    choiceBox = new wxRadioBox(panel, 1, wxS("Möglichkeiten"), wxPoint(50, 175), wxSize(300, 75), 3,
                               choices, 1, wxRA_SPECIFY_COLS);
    choiceBox->SetSelection(0);
    okButton = new wxButton(panel, luvo::kIdButtonStart, wxS("&OK"), wxPoint(110, 280));
    cancelButton = new wxButton(panel, luvo::kIdButtonClose, wxS("&Abbrechen"), wxPoint(210, 280));
}

void SupersonicMethodFrame::OnClose(wxCommandEvent&) {
    // Closing the method window also ends any design window without its close handler.
    CloseSupersonicDesignFrame();
    Destroy();
}

void SupersonicMethodFrame::OnInfo(wxCommandEvent&) {
    SetStatusText(wxS("Gewählt: Info"), 0);
    luvo::ShowInfoBox(
        this,
        wxS("Es werden Widerstands- und Auftriebsbeiwerte mit Hilfe der\nlinearisierten Theorie "
            "als Näherungsverfahren und durch die \nStoß-Expansions-Theorie exakt berechnet.\n\n"
            "Im Rahmen dieses Programmes gibt es 3 Möglichkeiten zur Erzeugung eines "
            "Flügels:\n\n   1. Einlesen der Profil-Punkte im ASCII Format\n\n   2. Interaktives "
            "Erzeugen eines Profils durch\n       Angabe des symmetrischen und antimetrischen "
            "Anteiles\n\n   3. Interaktives Erzeugen eines Profils durch\n       Gestaltung der "
            "Ober- und Unterseite"),
        wxS("Info Überschallberechnung"));
    // The status line was overwritten with the info text above, so it goes back to the text of the
    // current choice.
    ShowChoiceStatus();
}

void SupersonicMethodFrame::OnRadioBox(wxCommandEvent&) { ShowChoiceStatus(); }

void SupersonicMethodFrame::ShowChoiceStatus() {
    static const wxChar* const kTexts[] = {
        wxS("Gewählt: Einlesen der Daten aus Datei"),
        wxS("Gewählt: Interaktive Erzeugung eines Profils mit Hilfe antim./sym. Anteile"),
        wxS("Gewählt: Interaktive Erzeugung durch direkte Modellierung der Profilkontur")};
    const int choice = choiceBox->GetSelection();
    // GetSelection can return wxNOT_FOUND (-1), and the range check keeps the index inside kTexts.
    if (choice >= 0 && choice < 3) SetStatusText(kTexts[choice], 0);
}

void SupersonicMethodFrame::OnStart(wxCommandEvent&) {
    const int choice = choiceBox->GetSelection();
    // An open design window of either kind is raised instead of opening a second one, whichever
    // kind was chosen. For example, with the contour window open, choice 1 only raises the contour
    // window.
    if (choice == 1 || choice == 2) {
        if (supersonic::g_partsFrameOpen()) {
            supersonic::g_partsFrame->Raise();
            return;
        }
        if (supersonic::g_contourFrameOpen()) {
            supersonic::g_contourFrame->Raise();
            return;
        }
        if (choice == 1) {
            OpenSupersonicPartsFrame(wxEmptyString);
        } else {
            OpenSupersonicContourFrame(wxEmptyString);
        }
        return;
    }
    // Choice 0 (or no selection) asks for a file; cancelling the dialog leaves everything as it
    // is.
    wxString path;
    const luvo::FileChoice fileChoice{
        wxS("Dateiname wählen"), wxS("*.cfg"),
        wxS("Konfiguration (*.cfg)|*.cfg|Profilkoordinaten (*.pol)|*.pol"), luvo::FileChoice::Open,
        wxFD_FILE_MUST_EXIST};
    if (!luvo::ChooseFile(this, fileChoice, &path)) return;
    // The type that SupersonicOpenFileType reports for the chosen path picks the reader.
    switch (SupersonicOpenFileType(std::string(path.utf8_str()))) {
        case SupersonicFileType::Coordinates: {
            // A file that is not a whole contour opens nothing, and the open window stays.
            SupersonicContour contour;
            luvo::ReadError why;
            // The contour read here is only a test and is discarded; the new window reads the file
            // again from its path.
            if (!ReadSupersonicContourFile(luvo::FileSystemName(path), contour, &why)) {
                luvo::ShowUnreadableFileBox(this, path, why.message);
                return;
            }
            OpenSupersonicContourFrame(path);
            return;
        }
        case SupersonicFileType::Config: {
            // A configuration its window's reader refuses opens nothing, and the open window
            // stays. The file is read once for both, so a pipe that stalls is waited for once.
            std::string text;
            luvo::ReadError why;
            if (!luvo::ReadTextFile(luvo::FileSystemName(path), text, &why)) {
                luvo::ShowUnreadableFileBox(this, path, why.message);
                return;
            }
            // The window kind is probed from the text, and its defaults are what the reader fills.
            // The settings read here are discarded, and the window builds its own from the file in
            // StartSettings.
            const SupersonicWindow window = SupersonicProbeConfigText(text);
            SupersonicSettings settings = SupersonicDefaultSettings(window);
            if (!ReadSupersonicConfigText(text, window, settings, nullptr, &why)) {
                luvo::ShowUnreadableFileBox(this, path, why.message);
                return;
            }
            if (window == SupersonicWindow::Parts) {
                OpenSupersonicPartsFrame(path);
            } else {
                OpenSupersonicContourFrame(path);
            }
            return;
        }
        // Any other file type opens nothing, and a window that is already open stays.
        default:
            luvo::ShowUnreadableFileBox(
                this, path,
                "Nur Konfigurationen „*.cfg“ und Profilkoordinaten „*.pol“ lassen "
                "sich öffnen.");
            return;
    }
}
