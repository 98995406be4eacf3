#pragma once
// A plot area of one task window of the simple lifting-line method (common/gui/TaskCanvas.h), whose
// drags write the texts the method's drag relations give (llt/core/LltDesignTasks.h) for the
// handles that their press picked.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "common/gui/TaskCanvas.h"
#include "common/gui/WxNumber.h"
#include "llt/core/LltDesignTasks.h"

template <class Frame>
class LltTaskCanvas : public luvo::TaskCanvas<Frame> {
  public:
    using luvo::TaskCanvas<Frame>::TaskCanvas;

  protected:
    // On a circulation plot: the handle that a press at the plot's logical pixel `at` picks,
    // and the one that the drag step holds.
    static luvo::DragHandles PickCirculationHandle(wxPoint at) {
        const LltCirculationHandle h = LltPickCirculationHandle(at.x, at.y);
        return h == LltCirculationHandle::None ? 0 : luvo::DragHandle(static_cast<int>(h));
    }
    LltCirculationHandle HeldCirculationHandle() const {
        for (const LltCirculationHandle h :
             {LltCirculationHandle::Root, LltCirculationHandle::Station41,
              LltCirculationHandle::Station30}) {
            if (this->Holds(static_cast<int>(h))) return h;
        }
        return LltCirculationHandle::None;
    }

    // Writes each text into its field, in order; every write runs the checks, and with them the
    // window's recomputation, before the next one. A write that raises a check box ends the step.
    void WriteFields(const std::vector<LltWrite>& writes) {
        for (const LltWrite& w : writes) {
            if (!this->WriteField(this->frame_.Field(w.input), wxString::FromUTF8(w.text),
                                  Shown(w))) {
                return;
            }
        }
    }

    // The text of a write as its field shows it whole: the first of its forms that fits the
    // field's fixed width. The field keeps working with the write's full text.
    wxString Shown(const LltWrite& w) {
        wxTextCtrl* field = this->frame_.Field(w.input);
        if (w.forms.empty() || field == nullptr) return wxString::FromUTF8(w.text);
        return luvo::FittingFieldText(field, w.forms);
    }

    // The handles that one drag step moved, each on its own: the write, then the handle's 4 x 4
    // mark at the pointer on the plot (whose device origin is given) that the write has redrawn.
    void MoveHandles(const std::vector<LltHandleMove>& moves, wxPoint origin, const wxPen& pen,
                     const wxBrush& brush) {
        for (const LltHandleMove& move : moves) {
            if (!this->WriteField(this->frame_.Field(move.write.input),
                                  wxString::FromUTF8(move.write.text), Shown(move.write))) {
                return;
            }
            this->DrawHandleMark({move.markX, move.markY}, origin, pen, brush);
        }
    }
};

// A circulation plot of a design window (device origin (50, 110)) with its three red handles.
// A drag works from the fields as they were at its press: every step refits the series from
// those, with only the held handle moved to the pointer (held within the plot's height above the
// axis), and the plot keeps the scale it showed at the press (LltCirculationPlotScale), also
// after the release while the series is the one the drag left. The handle so ends under the
// pointer and the other two stay, however many motions the toolkit merged; refitting from the
// texts of the previous step would drift with every motion. `Frame` also holds circulationScale.
template <class Frame>
class LltCirculationCanvas : public LltTaskCanvas<Frame> {
  public:
    using LltTaskCanvas<Frame>::LltTaskCanvas;

  protected:
    using Inputs = decltype(std::declval<const Frame&>().ReadInputs());

    luvo::DragHandles PickHandles(wxPoint at) override {
        return this->PickCirculationHandle(at - wxPoint(50, 110));
    }

    // One mouse event: `refit(inputs, held, y, plotScale)` gives the texts of a step,
    // `series(inputs)` the circulation series of the inputs.
    template <class Refit, class Series>
    void CirculationMouse(const wxMouseEvent& event, Refit refit, Series series) {
        if (event.ButtonDown()) EndDrag(series);
        if (this->IsDragStep(event)) {
            if (!press_) {
                // The first step reads the fields, after whatever the press itself set off.
                press_ = this->frame_.ReadInputs();
                pressSeries_ = series(*press_);
                this->frame_.circulationScale.Press(pressSeries_);
            }
            const int y = event.GetPosition().y - 110;
            const LltCirculationHandle held = this->HeldCirculationHandle();
            // Up to four writes, each checked and recomputed at once.
            this->WriteFields(
                refit(*press_, held, y, this->frame_.circulationScale.For(pressSeries_)));
            this->frame_.SetInputStatus(wxS("Eingabe der Zirkulations-Parameter"));
            // The held handle's mark goes where the pointer set it, where the drag stopped when
            // the pointer has left the plot or the curve would have.
            if (!this->Stopped() && held != LltCirculationHandle::None) {
                const int row = LltHeldCirculationRow(
                    *press_, held, y, this->frame_.circulationScale.For(pressSeries_));
                this->DrawHandleMark({MarkColumn(held), row - 2}, wxPoint(50, 110), *wxRED_PEN,
                                     *wxWHITE_BRUSH);
            }
        }
        if (event.ButtonUp() || this->Stopped()) EndDrag(series);
    }

  private:
    // The left edges of the marks of the stations 51, 41 and 30.
    static int MarkColumn(LltCirculationHandle h) {
        return h == LltCirculationHandle::Root        ? -2
               : h == LltCirculationHandle::Station41 ? 59
                                                      : 119;
    }

    // The plot keeps the drag's scale for the series that the drag left.
    template <class Series>
    void EndDrag(Series series) {
        if (!press_) return;
        press_.reset();
        this->frame_.circulationScale.Release(series(this->frame_.ReadInputs()));
        this->frame_.RedrawLastAccepted();
    }

    std::optional<Inputs> press_;
    LltSeries pressSeries_;
};

// A chord plot (chords downwards from the plot's device origin, given by `ChordOrigin`) with the
// grey handles of the sections B, C and D. A drag holds the plot's chordwise factor of its first
// step, so that the chords it writes and the plot it redraws keep one scale; the release lets go
// of it, and the plot takes the scale of the chords the drag left. `Frame` also holds
// heldChordFactor.
template <class Frame>
class LltChordCanvas : public LltTaskCanvas<Frame> {
  public:
    using LltTaskCanvas<Frame>::LltTaskCanvas;

  protected:
    virtual wxPoint ChordOrigin() const = 0;

    luvo::DragHandles PickHandles(wxPoint at) override {
        const auto in = this->frame_.ReadInputs();
        const wxPoint p = at - ChordOrigin();
        const double factor = FactorOf(in);
        return LltPickSectionHandles(in.s1, in.s2, in.s3, kLltChordRows, p.x, p.y,
                                     {LltChordMarkRow(in.span, in.chordB, factor),
                                      LltChordMarkRow(in.span, in.chordC, factor),
                                      LltChordMarkRow(in.span, in.chordD, factor)});
    }

    void ChordMouse(const wxMouseEvent& event) {
        double& held = this->frame_.heldChordFactor;
        if (event.ButtonDown()) EndDrag();
        if (this->DragStep(event, wxS("Eingabe der Tiefenverteilung"))) {
            const auto in = this->frame_.ReadInputs();
            // The first step takes the scale of the fields, after whatever the press set off.
            if (!std::isfinite(held)) held = FactorOf(in);
            const wxPoint at = event.GetPosition() - ChordOrigin();
            // Handles that share a column were picked, and move, together.
            this->MoveHandles(LltChordDrag(in.span, in.s1, in.s2, in.s3, this->Held(), at.y, held),
                              ChordOrigin(), wxPen(wxColour(wxS("grey")), 0, wxPENSTYLE_SOLID),
                              *wxWHITE_BRUSH);
        }
        if (event.ButtonUp() || this->Stopped()) EndDrag();
    }

  private:
    template <class Inputs>
    static double FactorOf(const Inputs& in) {
        return LltChordPlotFactor(in.span, in.chordA, in.chordB, in.chordC, in.chordD);
    }

    void EndDrag() {
        double& held = this->frame_.heldChordFactor;
        if (!std::isfinite(held)) return;
        held = std::numeric_limits<double>::quiet_NaN();
        this->frame_.RedrawLastAccepted();
    }
};
